/*
 * The picker dialog. It builds the main widget with Select and Cancel task buttons, and keeps
 * their texts and the title in the language of the collection on show. Select is enabled only
 * while My Palette holds a colour. Shortly after the first show it selects the chip nearest the
 * host's initial colour, once. On Select it copies My Palette's colours and names into the shared
 * PickResult and accepts, or rejects when none were copied.
 */
#include "SKUPluginMainWindow.h"

#include "HostNames.h"
#include "MainWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteModel.h"
#include "PickResult.h"
#include "ShownText.h"
#include "StateStore.h"
#include "TaskButton.h"
#include "ThemeResources.h"
#include "ToolTipEscape.h"
#include "WindowIcon.h"

#include <QCoreApplication>
#include <QTimer>

using namespace Corvane;

namespace {

constexpr QSize kWindowSize(800, 600);
constexpr int kShowDelay = 100;
constexpr quint16 kLoadButtonId = 2;

const QString kSelectKey = QStringLiteral("sketchup.selectcolor.button");
const QString kSelectDisabledKey = QStringLiteral("accessible.select.disabled");
const QString kCancelKey = QStringLiteral("common.cancel.button");
const QString kCaptionKey = QStringLiteral("color.palette.caption");

} // namespace

SKUPluginMainWindow::SKUPluginMainWindow(PickResult *result, QWidget *parent)
    : QDialog(parent), m_result(result)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(pickerWindowIcon());
    setFixedSize(kWindowSize);
    m_mainWidget = new MainWidget(&currentMainWidget, this);
    // Escape closes the innermost thing first: a widget, popup or dialog that has something to
    // close takes the key; only a key nobody took reaches the dialog and cancels the pick.
    hideToolTipsFirstOnEscape(this);
    m_selectButtonId = m_mainWidget->addTaskButton(kLoadButtonId);
    m_cancelButtonId = m_mainWidget->addTaskButton(m_selectButtonId);
    // Called before the connections are made, so the texts, title and Select state are right for
    // the collection on show when the dialog opens.
    collectionChanged(currentCollection());

    connect(m_mainWidget, &MainWidget::selectedCollectionChanged, this,
            &SKUPluginMainWindow::collectionChanged);
    connect(m_mainWidget->taskButton(m_selectButtonId), &QAbstractButton::clicked, this,
            &SKUPluginMainWindow::selectColor);
    connect(m_mainWidget->taskButton(m_cancelButtonId), &QAbstractButton::clicked, this,
            &QDialog::reject);
    connect(m_mainWidget, &MainWidget::myPaletteChanged, this,
            &SKUPluginMainWindow::onMyPaletteChanged);
    connect(m_mainWidget, &MainWidget::myPaletteSelectionChanged, this,
            &SKUPluginMainWindow::onMyPaletteChanged);

    // The host gives 0x00BBGGRR, with red in the low byte: 0x00336699 becomes red 0x99, green
    // 0x66, blue 0x33.
    if (m_result && m_result->hasInitialColor) {
        const quint32 initial = m_result->initialColor;
        m_initialColor
            = QColor::fromRgb(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    }
}

void SKUPluginMainWindow::collectionChanged(const QUuid &collectionId)
{
    m_mainWidget->taskButton(m_selectButtonId)->setText(DB::localeString(collectionId, kSelectKey));
    m_mainWidget->taskButton(m_cancelButtonId)->setText(DB::localeString(collectionId, kCancelKey));
    setWindowTitle(DB::localeString(collectionId, kCaptionKey));
    onMyPaletteChanged();
}

// A disabled Select button tells assistive technology why it is disabled.
void SKUPluginMainWindow::onMyPaletteChanged()
{
    const bool empty = m_mainWidget->myPalette()->isEmpty();
    QAbstractButton *select = m_mainWidget->taskButton(m_selectButtonId);
    // Also run on My Palette's selection changes. The description is cleared when the button is
    // enabled, so a stale reason is never announced.
    select->setEnabled(!empty);
    select->setAccessibleDescription(
        empty ? shownText(kSelectDisabledKey,
                          QStringLiteral("Put a colour into My Palette to select it"))
              : QString());
}

void SKUPluginMainWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!isVisible() || m_initialColorApplied)
        return;
    // A transparent initial colour means there is nothing to select; the settled signal is still
    // emitted, from the event loop.
    if (m_initialColor == QColor(Qt::transparent)) {
        QTimer::singleShot(0, this, &SKUPluginMainWindow::initialColorSettled);
        return;
    }
    // Pending events are handled first so the shown widgets are laid out before the delay starts;
    // selecting the nearest colour waits kShowDelay milliseconds after that.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SKUPluginMainWindow::showTimerExhausted);
    timer->start(kShowDelay);
}

void SKUPluginMainWindow::showTimerExhausted()
{
    // Every show before the colour is applied starts its own timer; this guard makes every timeout
    // after the first do nothing.
    if (m_initialColorApplied)
        return;
    m_mainWidget->selectNearestColor(m_initialColor);
    m_initialColorApplied = true;
    Q_EMIT initialColorSettled();
}

void SKUPluginMainWindow::selectColor()
{
    if (!m_result) {
        reject();
        return;
    }
    // The record is refilled from empty on each press, so a second Select does not add to the
    // first.
    m_result->count = 0;
    const MyPaletteWidget &palette = *m_mainWidget->myPalette();
    for (int index = 0; index < PaletteModel::cellCount; ++index) {
        const QPoint cell = PaletteModel::cellAt(index);
        const QColor color = palette.colorAt(cell);
        // Transparent marks an empty cell; cells are walked in reading order, so the host receives
        // the colours in that order.
        if (color == QColor(Qt::transparent))
            continue;
        const QString name = hostColorName(palette.model().itemAt(cell), palette.nameAt(cell));
        // Names go in the locale's 8-bit encoding, the encoding the Ruby side declares when it
        // hands them out.
        m_result->addColor(color.rgb(), name.toLocal8Bit());
    }
    // With nothing copied the pick ends as rejected, so the host never gets an accepted pick
    // without colours.
    if (m_result->count != 0)
        accept();
    else
        reject();
}
