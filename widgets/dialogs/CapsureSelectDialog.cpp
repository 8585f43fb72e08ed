/*
 * Builds a fixed-size chip picker: the constructor splits the matches into chips and differences,
 * fills a combo box and wires its selection to the swatch and the OK button. fillChipList builds
 * the item texts, keyed by chip row id. itemSelectionChanged maps the selected item back to its
 * chip, recolours the swatch and keeps m_chosenChip for chosenChip(). resizeEvent places the list,
 * the swatch and the buttons relative to the hint line, and the constructor runs it once itself,
 * so the children have their geometry before the dialog shows.
 */
#include "CapsureSelectDialog.h"

#include "Collection.h"
#include "CollectionRegistry.h"
#include "InterfaceFonts.h"
#include "PickerDialogChrome.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TaskButton.h"
#include "ThemeResources.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QResizeEvent>

namespace Corvane {

namespace {

constexpr QSize kDialogSize(320, 200);
constexpr int kFontStep = 2;
constexpr int kListMargin = 48;
constexpr int kListTop = 20;
constexpr int kGap = 12;
constexpr QSize kOkSize(80, 22);
constexpr int kOkAboveHint = 34;
constexpr int kButtonGap = 8;
constexpr int kDifferenceDecimals = 2;
const QString kCaptionKey = QStringLiteral("capsure.dialog.caption");
const QString kHintKey = QStringLiteral("capsure.dialog.todo");
const QString kCancelKey = QStringLiteral("common.cancel.button");
const QString kCancelEnglish = QStringLiteral("Cancel");
const QString kDifferenceKey = QStringLiteral("colormatcher.dialog.difference");
const QString kDifferenceEnglish = QStringLiteral("\u0394E %1");
const QString kWithDifferenceText = QStringLiteral("%1 \u2014 %2");
const QString kBackgroundStyle = QStringLiteral("background-color: rgb(123, 123, 123);");
const QString kInitialSwatchStyle = QStringLiteral("background-color: rgb(255, 0, 0);");
const QString kSwatchStyle = QStringLiteral("background-color: rgba(%1, %2, %3, %4);");
const QString kHintStyle = QStringLiteral("color:rgb(240,240,240);border-color:rgb(255,255,255);");
const QString kMultiCollectionText = QStringLiteral("%1 (%2)");

// The name of each collection of `chips` whose record loads, by collection id.
QMap<qint64, QString> collectionNames(const QVector<DB::ColorEntry> &chips)
{
    QMap<qint64, QString> names;
    for (const DB::ColorEntry &chip : chips) {
        // Each collection is loaded once, for its first chip. A collection whose record fails to
        // load gets no name, so its chips later show an empty name in the parentheses.
        if (names.contains(chip.collectionId))
            continue;
        QSharedPointer<DB::Collection> collection;
        if (DB::loadCollection(DB::collectionUuidForDbId(chip.collectionId), collection)
            == DB::StatusOk)
            names.insert(chip.collectionId, collection->name());
    }
    return names;
}

// Chips found by name.
QVector<CaptureMatch> matchesByName(const QVector<DB::ColorEntry> &chips)
{
    QVector<CaptureMatch> matches;
    // Matches by name carry byColor false, so the dialog shows no difference for them.
    for (const DB::ColorEntry &chip : chips)
        matches.append({chip, false, 0.0, QString()});
    return matches;
}

} // namespace

CapsureSelectDialog::CapsureSelectDialog(const QVector<DB::ColorEntry> &chips, QWidget *parent)
    : CapsureSelectDialog(matchesByName(chips), parent)
{ }

CapsureSelectDialog::CapsureSelectDialog(const QVector<CaptureMatch> &matches, QWidget *parent)
    : QDialog(parent)
{
    for (const CaptureMatch &match : matches) {
        m_chips.append(match.chip);
        // A negative value marks "no difference"; fillChipList appends a difference only at zero
        // or above, so a by-colour match with a difference of 0.0 still shows "0.00".
        m_differences.append(match.byColor ? match.deltaE : -1.0);
    }
    // Every text of the dialog comes from the last used collection's locale, not from the chips'
    // collections.
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    setWindowTitle(DB::localeString(collection, kCaptionKey));
    showOnlyCloseButton(this);
    setWindowOpacity(1.0);
    setFont(normalFont(kFontStep));

    m_background = new QWidget(this);
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setStyleSheet(kBackgroundStyle);

    m_chipList = new QComboBox(this);
    m_chipList->setFont(font());
    m_chipList->setEditable(false);
    m_chipList->setInsertPolicy(QComboBox::InsertAtBottom);
    m_chipList->raise();

    m_swatch = new QWidget(this);
    m_swatch->setAttribute(Qt::WA_StyledBackground);
    m_swatch->setStyleSheet(kInitialSwatchStyle);
    m_swatch->raise();

    m_okButton = new TaskButton(this);
    m_okButton->setText(QStringLiteral("OK"));
    // OK starts disabled; itemSelectionChanged enables it once an item is selected.
    m_okButton->setEnabled(false);
    m_okButton->setDefault(true);
    m_okButton->adjustSize();
    m_okButton->raise();

    m_cancelButton = new TaskButton(this);
    m_cancelButton->setText(DB::localeString(collection, kCancelKey, kCancelEnglish));
    m_cancelButton->raise();

    m_hintLabel = createHintLabel(this, DB::localeString(collection, kHintKey), kHintStyle);
    m_hintLabel->raise();

    // The list is filled before the slot is connected, so the index QComboBox selects on the first
    // addItem fires nothing; the direct call after it brings swatch and OK up to date. With no
    // chips the index is -1: the swatch turns transparent and OK stays disabled.
    fillChipList();
    itemSelectionChanged(m_chipList->currentIndex());
    connect(m_chipList, &QComboBox::currentIndexChanged, this,
            &CapsureSelectDialog::itemSelectionChanged);
    connect(m_okButton, &QPushButton::clicked, this, &CapsureSelectDialog::okBtnClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The layout runs once here at the fixed size, so the children are placed before the dialog is
    // shown.
    setFixedSize(kDialogSize);
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
}

// One item per chip, by code; with the collection's name when the chips come from several
// collections, and with its difference to the measured colour when the colour found it.
void CapsureSelectDialog::fillChipList()
{
    const QMap<qint64, QString> names = collectionNames(m_chips);
    // Only distinct collections whose names loaded count: chips from two collections, one of them
    // failing to load, give one name and no collection suffix.
    m_multiCollection = names.size() >= 2;
    const QString difference = DB::localeString(StateStore().uuidOfLastUsedCollection(),
                                                kDifferenceKey, kDifferenceEnglish);
    for (int i = 0; i < m_chips.size(); ++i) {
        const DB::ColorEntry &chip = m_chips.at(i);
        // A chip whose row id is already listed is skipped, so the list can hold fewer items than
        // m_chips, and an item index need not equal its chip's index.
        if (m_chipList->findData(QVariant::fromValue<qint64>(chip.id), Qt::UserRole,
                                 Qt::MatchExactly | Qt::MatchCaseSensitive)
            >= 0)
            continue;
        QString text = m_multiCollection
            ? kMultiCollectionText.arg(chip.code(), names.value(chip.collectionId))
            : chip.code();
        // Example: a difference of 1.236 is formatted with two decimals as 1.24 in the localised
        // difference text, which follows the code after a dash.
        if (m_differences.at(i) >= 0.0)
            text = kWithDifferenceText.arg(
                text, difference.arg(m_differences.at(i), 0, 'f', kDifferenceDecimals));
        m_chipList->addItem(text, QVariant::fromValue<qint64>(chip.id));
    }
}

void CapsureSelectDialog::itemSelectionChanged(int itemIndex)
{
    // Fully transparent black is the colour shown when no item is selected.
    QColor color(0, 0, 0, 0);
    if (itemIndex >= 0) {
        // The item is mapped back to its chip through the stored row id, because skipped
        // duplicates shift item indices. If no chip has that id, the swatch stays transparent and
        // m_chosenChip keeps its previous chip.
        const qint64 rowId = m_chipList->itemData(itemIndex, Qt::UserRole).toLongLong();
        for (const DB::ColorEntry &chip : m_chips) {
            if (chip.id == rowId) {
                m_chosenChip = chip;
                color = QColor(chip.red, chip.green, chip.blue, 255);
                break;
            }
        }
    }
    m_swatch->setStyleSheet(
        kSwatchStyle.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha()));
    m_okButton->setEnabled(itemIndex >= 0);
    // Assistive technology names the swatch by its chip.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(m_swatch, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CapsureSelectDialog::okBtnClicked()
{
    accept();
}

void CapsureSelectDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int hintTop = hintLabelTop(this);
    // The list keeps 48 pixels to each side and is as tall as its minimum size hint plus two; at
    // the width of 320 it spans x 48 to 271.
    const QRect list(
        QPoint(kListMargin, kListTop),
        QPoint(w - kListMargin - 1, m_chipList->minimumSizeHint().height() + kListTop + 1));
    m_chipList->setGeometry(list);
    m_hintLabel->setGeometry(hintLabelRect(this));
    // OK and Cancel side by side, centred.
    const QRect ok(QPoint((w - 2 * kOkSize.width() - kButtonGap) / 2, hintTop - kOkAboveHint),
                   kOkSize);
    m_okButton->setGeometry(ok);
    m_cancelButton->setGeometry(ok.translated(kOkSize.width() + kButtonGap, 0));
    // The swatch fills the height between the list and the buttons, keeping a 12-pixel gap to
    // each, as wide as the list.
    m_swatch->setGeometry(
        QRect(QPoint(list.left(), list.bottom() + kGap), QPoint(list.right(), ok.top() - kGap)));
    // The grey ground covers the whole dialog; the children were raised above it, so it stays
    // behind them.
    m_background->setGeometry(rect());
}

} // namespace Corvane
