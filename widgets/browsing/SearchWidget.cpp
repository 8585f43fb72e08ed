#include "SearchWidget.h"

#include "CollectionRegistry.h"
#include "ColorArrival.h"
#include "ColorText.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "RectCorners.h"
#include "RichToolTip.h"
#include "RollButton.h"
#include "SearchQueries.h"
#include "SearchWidgetDropDown.h"
#include "SearchWords.h"
#include "StateStore.h"
#include "ThemeResources.h"
#include "ToUpperCaseValidator.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace Corvane {

namespace {

constexpr QSize kSearchSize(210, 26);
constexpr int kFontStep = 2;
constexpr int kGlassLeft = 7;
constexpr int kEditGlassGap = 2;
constexpr int kEditButtonGap = 15;
constexpr int kFrameOverhang = 6;
constexpr qreal kFrameRadius = 7.0;

const QColor kFrameShadeColor(45, 45, 45, 96);
const QColor kFrameColor(45, 45, 45);
// A search that found nothing: the frame in a warning orange.
const QColor kMissShadeColor(255, 152, 0, 128);
const QColor kMissColor(255, 152, 0);
const QColor kPlaceholderColor(255, 255, 255, 128);
const QString kGlassKey = QStringLiteral("image.widget.search.magnifying.glass");
const QString kPlaceholderKey = QStringLiteral("color.palette.enter.search.text");
const QString kPhraseMissKey = QStringLiteral("search.phrase.not.found");
const QString kPhraseMissText = QStringLiteral("No colour named \"%1\"");
const QString kColorMissKey = QStringLiteral("search.color.not.found");
const QString kColorMissText = QStringLiteral("No colour near %1");
const QString kListMoreKey = QStringLiteral("search.list.more");
const QString kListMoreText = QStringLiteral("%1 more: type more to narrow the list");
const QString kListNameKey = QStringLiteral("search.list.accessible.name");
const QString kListNameText = QStringLiteral("Matching colours");
// The most chips the list holds; Up and Down step through all of them.
constexpr int kListedMatches = 500;
// The list's left edge lies under the edit's.
constexpr int kListGap = 2;
// A sample with an accent above and a descender below: the height a line of text needs.
const QString kTallSample = QStringLiteral("\u00C3\u0081g");

} // namespace

SearchWidget::SearchWidget(QWidget *parent) : QWidget(parent)
{
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setFocusPolicy(Qt::StrongFocus);
    m_lineEdit->setFrame(false);
    m_lineEdit->setTextMargins(0, 0, 0, 0);
    m_lineEdit->setValidator(new ToUpperCaseValidator(m_lineEdit));
    m_lineEdit->setFont(italicFont(kFontStep));

    m_backwardButton = new RollButton(RollButton::Backward, this);
    m_forwardButton = new RollButton(RollButton::Forward, this);

    setMinimumSize(kSearchSize);
    setMaximumSize(kSearchSize);
    setFixedSize(kSearchSize);
    m_lineEdit->installEventFilter(this);

    connect(m_forwardButton, &QAbstractButton::clicked, this,
            &SearchWidget::rollForwardButtonClicked);
    connect(m_backwardButton, &QAbstractButton::clicked, this,
            &SearchWidget::rollBackwardButtonClicked);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &SearchWidget::searchPhraseReturnPressed);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchWidget::clearMiss);
    // An inline completion selects the completed tail after the text changed.
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchWidget::updateDropDown);
    connect(m_lineEdit, &QLineEdit::selectionChanged, this, &SearchWidget::updateDropDown);

    m_dropDown = new SearchWidgetDropDown(this);
    connect(m_dropDown, &SearchWidgetDropDown::rowChosen, this, &SearchWidget::chooseRow);

    connect(m_wordsWatcher, &QFutureWatcherBase::finished, this, [this] {
        m_words = m_wordsWatcher->result();
        if (m_words)
            setCompletionWords(m_words->completionWords());
        m_listedPhrase.clear();
        updateDropDown();
    });
    reload(StateStore().uuidOfLastUsedCollection());
    // The words of the other collections are gathered ahead, so that a switch finds them.
    DB::SearchWords::prepareAhead(DB::orderedCollectionUuids());
}

SearchWidget::~SearchWidget()
{
    // The list may live on the window, which outlives this widget.
    delete m_dropDown;
}

QSize SearchWidget::sizeHint() const
{
    return kSearchSize;
}

void SearchWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    reload(collectionId);
}

// A collection without completion words keeps the completer of the one before.
void SearchWidget::reload(const QUuid &collection)
{
    clearMiss();
    m_glassImage = DB::systemThemeImage(kGlassKey, size());
    m_lineEdit->setPlaceholderText(DB::localeString(collection, kPlaceholderKey));
    // The placeholder is what the box is for; the roll buttons show only arrows.
    m_lineEdit->setAccessibleName(m_lineEdit->placeholderText());
    m_backwardButton->setAccessibleName(DB::localeString(
        collection, QStringLiteral("accessible.roll.backward"), QStringLiteral("Previous card")));
    m_forwardButton->setAccessibleName(DB::localeString(
        collection, QStringLiteral("accessible.roll.forward"), QStringLiteral("Next card")));
    // The words of a large collection take a while; they are gathered off this thread, and
    // the completer follows when they are ready. A new future replaces the watched one, so
    // the words of a collection switched away from never arrive; the watcher goes with this
    // widget, so nothing arrives after it.
    m_words.reset();
    hideDropDown();
    m_dropDown->setMoreText(DB::localeString(collection, kListMoreKey, kListMoreText));
    m_dropDown->setAccessibleName(DB::localeString(collection, kListNameKey, kListNameText));
    m_wordsWatcher->setFuture(DB::SearchWords::prepare(collection));
    layoutChildren();
}

void SearchWidget::setCompletionWords(const QStringList &words)
{
    if (words.isEmpty())
        return;
    auto *completer = new QCompleter(words, m_lineEdit);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_lineEdit->setCompleter(completer);
}

void SearchWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void SearchWidget::layoutChildren()
{
    const int w = width();
    const int h = height();
    m_glassRect = QRect(QPoint(kGlassLeft, (h - m_glassImage.height()) / 2), m_glassImage.size());

    const QSize buttonSize = m_forwardButton->size();
    const int buttonTop = (h - buttonSize.height()) / 2;
    m_forwardButton->setGeometry(QRect(QPoint(w - buttonSize.width(), buttonTop), buttonSize));
    m_backwardButton->setGeometry(
        QRect(QPoint(m_forwardButton->x() - buttonSize.width(), buttonTop), buttonSize));

    const int textHeight
        = QFontMetrics(m_lineEdit->font()).size(Qt::TextSingleLine, kTallSample).height();
    const int top = (h - textHeight) / 2;
    m_lineEdit->setGeometry(rectFromCorners(m_glassRect.right() + kEditGlassGap, top,
                                            m_backwardButton->x() - kEditButtonGap,
                                            top + textHeight - 1));

    QPalette palette = m_lineEdit->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(backgroundUnderEdit()));
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::white));
    // The placeholder in the text colour at half strength, readable on the dark background.
    palette.setBrush(QPalette::All, QPalette::PlaceholderText, QBrush(kPlaceholderColor));
    m_lineEdit->setPalette(palette);
}

QPixmap SearchWidget::backgroundUnderEdit() const
{
    return QPixmap::fromImage(m_backgroundImage.copy(m_lineEdit->geometry()));
}

// The edit shows the window's background under it, so it looks transparent.
void SearchWidget::setBackgroundImage(const QImage &image)
{
    m_backgroundImage = image;
    const QPixmap under = backgroundUnderEdit();
    if (under.isNull())
        return;
    QPalette palette = m_lineEdit->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(under));
    m_lineEdit->setPalette(palette);
}

void SearchWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(m_glassRect, m_glassImage);
    const int right = m_lineEdit->geometry().right() + kFrameOverhang;
    const int h = height();
    const QRect inner = rectFromCorners(1, 1, right - 1, h - 3);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const bool missed = !m_missNote.isEmpty();
    painter.setPen(missed ? kMissShadeColor : kFrameShadeColor);
    painter.drawRoundedRect(inner, kFrameRadius, kFrameRadius);
    painter.drawRoundedRect(rectFromCorners(0, 0, right, h - 2), kFrameRadius, kFrameRadius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(missed ? kMissColor : kFrameColor, 0));
    painter.drawRoundedRect(inner, kFrameRadius, kFrameRadius);
    // Escape and Return leave the focus on the strip.
    paintFocusMark(painter, *this);
}

// The placeholder shows in italics; typed text in the normal font.
bool SearchWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lineEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        m_lineEdit->setFont(normalFont(kFontStep));
        // Back in a box that holds a miss: a new phrase typed or pasted replaces the old one.
        // After the click that brought the focus, which would place the cursor.
        if (!m_missNote.isEmpty())
            QTimer::singleShot(0, m_lineEdit, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut:
        if (m_lineEdit->text().isEmpty())
            m_lineEdit->setFont(italicFont(kFontStep));
        hideDropDown();
        break;
    case QEvent::KeyPress:
        if (dropDownKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        // Escape closes the list first (above), then empties the edit; only from the strip
        // does it reach the window.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_lineEdit->clear();
            event->accept();
            setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The strip keeps the focus after a search: typing or pasting there starts the next phrase in
// the edit, as if the edit had kept the focus.
void SearchWidget::keyPressEvent(QKeyEvent *event)
{
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typed && !event->matches(QKeySequence::Paste)) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_lineEdit, event);
}

void SearchWidget::rollForwardButtonClicked()
{
    emit roll(DirectionForward);
}

void SearchWidget::rollBackwardButtonClicked()
{
    emit roll(DirectionBackward);
}

// The validator keeps the phrase in upper case; an empty phrase is emitted as well. A colour
// text, as a chip's Ctrl+C copies it, is handed on with its label's code, to land as every
// arriving colour does. The receiver reports a miss through searchMissed before the signal
// returns.
void SearchWidget::searchPhraseReturnPressed()
{
    const QString phrase = m_lineEdit->text().trimmed();
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    hideDropDown();
    clearMiss();
    m_missReported = false;
    QColor color;
    QStringList codes;
    QString note;
    if (ColorArrival::readColorText(phrase, color, codes)) {
        note = DB::localeString(collection, kColorMissKey, kColorMissText).arg(colorText(color));
        emit searchForColor(color, codes);
    } else {
        note = DB::localeString(collection, kPhraseMissKey, kPhraseMissText).arg(phrase);
        emit searchForPhrase(phrase);
    }
    finishSearch(m_missReported && !phrase.isEmpty(), note);
    m_missReported = false;
}

void SearchWidget::searchMissed()
{
    m_missReported = true;
}

void SearchWidget::finishSearch(bool missed, const QString &note)
{
    if (!missed) {
        m_lineEdit->clear();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    m_missNote = note;
    // Typing or pasting anew replaces the text; the arrow keys keep it for editing.
    m_lineEdit->selectAll();
    m_lineEdit->setToolTip(richToolTip(note.toHtmlEscaped()));
    update();
    showRichToolTip(m_lineEdit->mapToGlobal(QPoint(0, m_lineEdit->height())), note.toHtmlEscaped(),
                    m_lineEdit);
}

// Editing the text, or another collection, takes the mark away.
void SearchWidget::clearMiss()
{
    if (m_missNote.isEmpty())
        return;
    m_missNote.clear();
    m_lineEdit->setToolTip(QString());
    QToolTip::hideText();
    update();
}

QString SearchWidget::typedPhrase() const
{
    const QString text = m_lineEdit->text();
    if (m_lineEdit->hasSelectedText() && m_lineEdit->selectionEnd() == text.size())
        return text.left(m_lineEdit->selectionStart());
    return text;
}

SearchWidgetDropDown *SearchWidget::dropDown() const
{
    return m_dropDown;
}

bool SearchWidget::isDropDownShown() const
{
    return m_dropDown && m_dropDown->isVisible();
}

void SearchWidget::updateDropDown()
{
    const QString phrase = typedPhrase().trimmed();
    if (phrase == m_listedPhrase && (phrase.isEmpty() || isDropDownShown()))
        return;
    m_listedPhrase = phrase;
    QColor color;
    // A colour text goes its own way on Return.
    if (!m_words || phrase.isEmpty() || !m_lineEdit->hasFocus() || parseColorText(phrase, color)) {
        hideDropDown();
        return;
    }
    int total = 0;
    const QVector<DB::SearchWords::Match> matches
        = m_words->matches(phrase, kListedMatches, &total);
    if (matches.isEmpty()) {
        hideDropDown();
        return;
    }
    m_dropDown->setMatches(matches, total);
    showDropDown();
}

// On the window when the strip stands in one, so that the list lies over the window's other
// children and moves with it: under the edit, or above the strip when the window has more
// room there (the strip stands at the bottom of the picker).
void SearchWidget::showDropDown()
{
    QWidget *host = window();
    const int left = m_lineEdit->x() - kListGap;
    if (host == this) {
        if (m_dropDown->parentWidget() || !m_dropDown->isWindow()) {
            m_dropDown->setParent(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
            m_dropDown->setFocusPolicy(Qt::NoFocus);
        }
        m_dropDown->move(mapToGlobal(QPoint(left, height())));
    } else {
        if (m_dropDown->parentWidget() != host) {
            m_dropDown->setParent(host);
            m_dropDown->setFocusPolicy(Qt::NoFocus);
        }
        const QPoint top = mapTo(host, QPoint(left, 0));
        const int roomBelow = host->height() - top.y() - height();
        const int roomAbove = top.y();
        m_dropDown->fitHeight(QWIDGETSIZE_MAX);
        const bool below = roomBelow >= m_dropDown->sizeHint().height() || roomBelow >= roomAbove;
        m_dropDown->fitHeight(below ? roomBelow : roomAbove);
        m_dropDown->move(below ? QPoint(top.x(), top.y() + height())
                               : QPoint(top.x(), top.y() - m_dropDown->sizeHint().height()));
    }
    m_dropDown->resize(m_dropDown->sizeHint());
    m_dropDown->raise();
    m_dropDown->show();
}

void SearchWidget::hideDropDown()
{
    if (m_dropDown)
        m_dropDown->hide();
}

bool SearchWidget::dropDownKey(QKeyEvent *event)
{
    if (!isDropDownShown())
        return false;
    const int page = std::max(1, m_dropDown->rowsShown());
    switch (event->key()) {
    case Qt::Key_Down:
        m_dropDown->step(1);
        return true;
    case Qt::Key_Up:
        m_dropDown->step(-1);
        return true;
    case Qt::Key_PageDown:
        m_dropDown->step(page);
        return true;
    case Qt::Key_PageUp:
        m_dropDown->step(-page);
        return true;
    case Qt::Key_Escape:
        hideDropDown();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_dropDown->currentRow() < 0)
            return false;
        chooseRow(m_dropDown->currentRow());
        return true;
    default:
        return false;
    }
}

// As a search that found its chip: the edit empties and the strip keeps the focus.
void SearchWidget::chooseRow(int row)
{
    if (row < 0 || row >= m_dropDown->matches().size())
        return;
    const DB::SearchWords::Hit hit = m_dropDown->matches().at(row).hit;
    hideDropDown();
    clearMiss();
    finishSearch(false, QString());
    emit chipChosen(hit);
}

} // namespace Corvane
