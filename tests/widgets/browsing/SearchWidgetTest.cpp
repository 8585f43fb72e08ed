#include "SearchWidgetTest.h"

#include "CollectionRegistry.h"
#include "RollButton.h"
#include "SearchQueries.h"
#include "SearchWidget.h"
#include "SearchWidgetDropDown.h"
#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QCompleter>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using namespace Corvane;
using Corvane::Test::WidgetDeck;

namespace {

// The completer comes when the collection's words are ready; it is taken away then, so that
// no completion extends what a test types. False when it never came.
bool withoutCompletion(QLineEdit *edit)
{
    if (!QTest::qWaitFor([edit] { return edit->completer() != nullptr; }))
        return false;
    edit->setCompleter(nullptr);
    return true;
}

// Types `text` into the edit key by key, as a keyboard sends it.
void typeInto(QLineEdit *edit, const QString &text)
{
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

QStringList listedCodes(const SearchWidget &search)
{
    QStringList codes;
    for (const DB::SearchWords::Match &match : search.dropDown()->matches())
        codes.append(match.code);
    return codes;
}

// A window with the search strip, shown and with the focus in the edit, its words ready and
// its completer taken away (so that no completion extends what a test types).
struct SearchWindow
{
    QWidget window;
    SearchWidget *search = new SearchWidget(&window);

    bool open()
    {
        window.resize(420, 320);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !withoutCompletion(search->lineEdit()))
            return false;
        search->lineEdit()->setFocus();
        return search->lineEdit()->hasFocus();
    }
};

// Counts the Escape keys that reach a widget.
class EscapeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++count;
        return false;
    }
};

} // namespace

// The words are gathered off the user-interface thread; the completer then offers the
// collection's codes, inline and ignoring case.
void SearchWidgetTest::completerComesWithTheWords()
{
    m_deck.reset();
    SearchWidget search;
    QLineEdit *edit = search.lineEdit();
    QTRY_VERIFY(edit->completer() != nullptr);
    QStringList words;
    QCOMPARE(DB::loadCompletionWords(WidgetDeck::normal, words), 0);
    QCOMPARE(edit->completer()->model()->rowCount(), int(words.size()));
    QCOMPARE(edit->completer()->completionMode(), QCompleter::InlineCompletion);
    QCOMPARE(edit->completer()->caseSensitivity(), Qt::CaseInsensitive);
}

// A search box that goes while its collection's words are still being gathered is told
// nothing: the words arrive at no widget.
void SearchWidgetTest::wordsArriveAtNoBoxThatWent()
{
    m_deck.reset();
    // A new state of the file, whose words are not kept yet.
    QFile file(DB::collectionRegistry().value(WidgetDeck::normal).fileName);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                             QFileDevice::FileModificationTime));
    file.close();
    delete new SearchWidget;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    SearchWidget search;
    QTRY_VERIFY(search.lineEdit()->completer() != nullptr);
}

void SearchWidgetTest::upperCase_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed") << false << "warm grey 2"
                           << "WARM GREY 2";
    QTest::newRow("typed accents") << false << "blé"
                                   << "BLÉ";
    QTest::newRow("pasted mixed case") << true << "Rosewood Velvet"
                                       << "ROSEWOOD VELVET";
}

void SearchWidgetTest::upperCase()
{
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    m_deck.reset();
    SearchWidget search;
    QLineEdit *edit = search.lineEdit();
    // No completion may extend what was typed.
    QVERIFY(withoutCompletion(edit));
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        edit->paste();
    } else {
        // Each character as the key event a keyboard sends; keyClicks takes ASCII only.
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    QCOMPARE(edit->text(), shown);
}

void SearchWidgetTest::escapeClears()
{
    m_deck.reset();
    QWidget window;
    auto *search = new SearchWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(search, &SearchWidget::searchForPhrase);
    QLineEdit *edit = search->lineEdit();
    edit->setFocus();
    // A text that matches no chip opens no list, which Escape would close first.
    edit->setText(QStringLiteral("Q9"));
    QVERIFY(!search->isDropDownShown());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!edit->hasFocus());
    QCOMPARE(spy.count(), 0);
    // The strip keeps the focus and marks it.
    QVERIFY(search->hasFocus());
    const QImage marked = search->grab().toImage();
    search->clearFocus();
    QVERIFY(search->grab().toImage() != marked);
}

void SearchWidgetTest::keysOnTheStripGoToTheEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter") << int(Qt::Key_R) << "r" << int(Qt::NoModifier) << "R";
    QTest::newRow("a letter outside ASCII")
        << int(Qt::Key_unknown) << "ø" << int(Qt::NoModifier) << "Ø";
    QTest::newRow("paste") << int(Qt::Key_V) << "" << int(Qt::ControlModifier) << "ROSE";
    QTest::newRow("an arrow key stays") << int(Qt::Key_Left) << "" << int(Qt::NoModifier) << "";
    QTest::newRow("a shortcut stays") << int(Qt::Key_T) << "t" << int(Qt::ControlModifier) << "";
}

// After a search the strip has the focus; the next phrase can be typed or pasted at once.
void SearchWidgetTest::keysOnTheStripGoToTheEdit()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    m_deck.reset();
    QWidget window;
    auto *search = new SearchWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit *edit = search->lineEdit();
    QVERIFY(withoutCompletion(edit));
    QGuiApplication::clipboard()->setText(QStringLiteral("rose"));
    search->setFocus();
    QTest::sendKeyEvent(QTest::Click, search, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->hasFocus(), !shown.isEmpty());
}

void SearchWidgetTest::returnHandsPhrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("trimmed") << "  N2-1 \t"
                             << "N2-1";
    QTest::newRow("empty") << ""
                           << "";
}

void SearchWidgetTest::returnHandsPhrase()
{
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    m_deck.reset();
    SearchWidget search;
    QSignalSpy spy(&search, &SearchWidget::searchForPhrase);
    search.lineEdit()->setText(text);
    QTest::keyClick(search.lineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), phrase);
    QVERIFY(search.lineEdit()->text().isEmpty());
}

void SearchWidgetTest::colorTextSearchesColor_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QColor>("color"); // invalid: a phrase search
    QTest::newRow("colour alone") << "#a1b2c3" << QColor(0xA1, 0xB2, 0xC3);
    QTest::newRow("chip text as Ctrl+C copies it")
        << "#A1B2C3\tTC 022-4 - Mid Terracotta Ember" << QColor(0xA1, 0xB2, 0xC3);
    QTest::newRow("with blanks around") << "  #A1B2C3 " << QColor(0xA1, 0xB2, 0xC3);
    QTest::newRow("label without a tab is a phrase") << "#A1B2C3 Ember" << QColor();
    QTest::newRow("five digits are a phrase") << "#A1B2C" << QColor();
}

// A colour text pasted into the box gets through the edit and searches for its colour.
void SearchWidgetTest::colorTextSearchesColor()
{
    QFETCH(QString, pasted);
    QFETCH(QColor, color);
    m_deck.reset();
    SearchWidget search;
    QSignalSpy colors(&search, &SearchWidget::searchForColor);
    QSignalSpy phrases(&search, &SearchWidget::searchForPhrase);
    QGuiApplication::clipboard()->setText(pasted);
    search.lineEdit()->paste();
    QCOMPARE(search.lineEdit()->text(), pasted.toUpper());
    QTest::keyClick(search.lineEdit(), Qt::Key_Return);
    QCOMPARE(colors.count(), color.isValid() ? 1 : 0);
    QCOMPARE(phrases.count(), color.isValid() ? 0 : 1);
    if (color.isValid())
        QCOMPARE(colors.first().first().value<QColor>(), color);
}

void SearchWidgetTest::missIsMarked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("note"); // empty: nothing marked, the edit is emptied
    QTest::newRow("found") << "n2-1" << true << "";
    QTest::newRow("phrase not found") << "nowhere" << false << "No colour named \"NOWHERE\"";
    QTest::newRow("colour not found") << "#123456\tx" << false << "No colour near #123456";
    QTest::newRow("empty phrase") << "" << false << "";
}

// A miss keeps the text (selected) and the focus in the edit, turns the frame orange and explains
// itself in a tool tip (in English where the collection lacks the text); editing takes it away.
void SearchWidgetTest::missIsMarked()
{
    QFETCH(QString, typed);
    QFETCH(bool, found);
    QFETCH(QString, note);
    m_deck.reset();
    QWidget window;
    auto *search = new SearchWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto reportMiss = [search, found]() {
        if (!found)
            search->searchMissed();
    };
    connect(search, &SearchWidget::searchForPhrase, search, reportMiss);
    connect(search, &SearchWidget::searchForColor, search, reportMiss);
    QLineEdit *edit = search->lineEdit();
    QVERIFY(withoutCompletion(edit));
    edit->setFocus();
    edit->setText(typed);
    const QPoint framePoint(1, search->height() / 2);
    const QColor frame = search->grab().toImage().pixelColor(framePoint);

    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(search->missNote(), note);
    const QColor marked = search->grab().toImage().pixelColor(framePoint);
    if (note.isEmpty()) {
        QVERIFY(edit->text().isEmpty());
        QVERIFY(search->hasFocus());
        QCOMPARE(marked, frame);
        return;
    }
    QCOMPARE(edit->text(), typed.toUpper());
    // Selected, so that a new phrase typed or pasted replaces it.
    QCOMPARE(edit->selectedText(), edit->text());
    QVERIFY(edit->hasFocus());
    QVERIFY(edit->toolTip().contains(note.toHtmlEscaped()));
    QVERIFY2(marked.red() > 200 && marked.blue() < 100, qPrintable(marked.name()));
    // Clicked into again after the focus went elsewhere, the box offers the text for replacing.
    search->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, edit->height() / 2));
    QTRY_COMPARE(edit->selectedText(), edit->text());

    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), typed.toUpper().chopped(1));
    QVERIFY(search->missNote().isEmpty());
    QVERIFY(edit->toolTip().isEmpty());
    QCOMPARE(search->grab().toImage().pixelColor(framePoint), frame);
}

void SearchWidgetTest::dropDownFollowsTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("a letter") << "N2" << QStringList {"N2-1", "N2-2", "N2-3", "N2-4"};
    QTest::newRow("the start of a code, lower case")
        << "n3-" << QStringList {"N3-1", "N3-2", "N3-3"};
    QTest::newRow("a whole code first") << "N1-1" << QStringList {"N1-1"};
    QTest::newRow("the part after the mark") << "N4 2" << QStringList {"N4-2"};
    QTest::newRow("no chip") << "N9" << QStringList {};
    QTest::newRow("a colour text goes its own way") << "#4050AA" << QStringList {};
}

// The list shows the chips the typed text matches, best first, while the text matches any.
void SearchWidgetTest::dropDownFollowsTyping()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    m_deck.reset();
    SearchWindow shown;
    QVERIFY(shown.open());
    typeInto(shown.search->lineEdit(), typed);
    QCOMPARE(shown.search->isDropDownShown(), !codes.isEmpty());
    if (!codes.isEmpty())
        QCOMPARE(listedCodes(*shown.search), codes);
    shown.search->lineEdit()->clear();
    QVERIFY(!shown.search->isDropDownShown());
}

// Down and Up step through the list (up from the first row back to the typed text), Return
// chooses the current chip: the strip hands its card and row on and empties the edit.
void SearchWidgetTest::dropDownKeys()
{
    m_deck.reset();
    SearchWindow shown;
    QVERIFY(shown.open());
    SearchWidget *search = shown.search;
    QLineEdit *edit = search->lineEdit();
    QSignalSpy chosen(search, &SearchWidget::chipChosen);
    QSignalSpy phrases(search, &SearchWidget::searchForPhrase);
    typeInto(edit, QStringLiteral("N2"));
    QVERIFY(search->isDropDownShown());
    SearchWidgetDropDown *list = search->dropDown();
    QCOMPARE(list->currentRow(), -1);
    const QList<std::pair<Qt::Key, int>> steps {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1},     {Qt::Key_Up, 0},   {Qt::Key_Up, -1},
        {Qt::Key_Down, 0}, {Qt::Key_PageDown, 3}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}};
    for (const auto &[key, row] : steps) {
        QTest::keyClick(edit, key);
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(edit->text(), QStringLiteral("N2"));
    }
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    const auto hit = chosen.first().first().value<DB::SearchWords::Hit>();
    QCOMPARE(hit.pageIndex, 2);
    QCOMPARE(hit.rowIndex, 3);
    QCOMPARE(hit.segment, 2);
    QCOMPARE(phrases.count(), 0);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!search->isDropDownShown());
    QVERIFY(search->hasFocus());

    // A click on a row chooses it as well.
    edit->setFocus();
    typeInto(edit, QStringLiteral("N3"));
    QVERIFY(search->isDropDownShown());
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->rowRect(2).center());
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.last().first().value<DB::SearchWords::Hit>().rowIndex, 3);
    QVERIFY(!search->isDropDownShown());
}

// Escape closes the list first and keeps the text; the next empties the edit; only then does
// an Escape reach the window, which cancels the pick.
void SearchWidgetTest::escapeClosesTheInnermostFirst()
{
    m_deck.reset();
    SearchWindow shown;
    QVERIFY(shown.open());
    EscapeCounter window;
    shown.window.installEventFilter(&window);
    SearchWidget *search = shown.search;
    QLineEdit *edit = search->lineEdit();
    typeInto(edit, QStringLiteral("N1"));
    QVERIFY(search->isDropDownShown());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!search->isDropDownShown());
    QCOMPARE(edit->text(), QStringLiteral("N1"));
    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(search->hasFocus());
    QCOMPARE(window.count, 0);
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(window.count, 1);
}

// Each row shows the chip's swatch, its code and its name; the list lies under the edit, over
// the window's other children.
void SearchWidgetTest::dropDownShowsTheChips()
{
    m_deck.reset();
    SearchWindow shown;
    QVERIFY(shown.open());
    SearchWidget *search = shown.search;
    typeInto(search->lineEdit(), QStringLiteral("N2"));
    SearchWidgetDropDown *list = search->dropDown();
    QCOMPARE(list->parentWidget(), &shown.window);
    QCOMPARE(list->y(), search->geometry().bottom() + 1);
    QCOMPARE(list->rowsShown(), 4);
    QTest::keyClick(search->lineEdit(), Qt::Key_Down);
    const QImage image = list->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("TESSARY_SHOTS"))
        image.save(qEnvironmentVariable("TESSARY_SHOTS") + QStringLiteral("/search-list.png"));
    for (int row = 0; row < 4; ++row) {
        const QRect line = list->rowRect(row);
        // The swatch: a few pixels in from the row's left edge, in the middle of the row.
        const QPoint inSwatch(line.left() + 14, line.center().y());
        QCOMPARE(QColor(image.pixel(inSwatch * image.devicePixelRatio())),
                 Corvane::Test::WidgetDeck::deckColor(2, row + 1));
    }
    // The current row stands out from the others.
    const QPoint first(list->rowRect(0).right() - 4, list->rowRect(0).center().y());
    const QPoint second(list->rowRect(1).right() - 4, list->rowRect(1).center().y());
    QVERIFY(image.pixel(first * image.devicePixelRatio())
            != image.pixel(second * image.devicePixelRatio()));

    // A strip at the bottom of the window, as in the picker, opens the list above it.
    search->lineEdit()->clear();
    search->move(0, shown.window.height() - search->height());
    search->lineEdit()->setFocus();
    typeInto(search->lineEdit(), QStringLiteral("N2"));
    QVERIFY(search->isDropDownShown());
    QCOMPARE(list->geometry().bottom(), search->y() - 1);
    QCOMPARE(list->rowsShown(), 4);
}

void SearchWidgetTest::rollButtons()
{
    m_deck.reset();
    SearchWidget search;
    QSignalSpy spy(&search, &SearchWidget::roll);
    QTest::mouseClick(search.forwardButton(), Qt::LeftButton);
    QTest::mouseClick(search.backwardButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).first().value<Direction>(), DirectionForward);
    QCOMPARE(spy.at(1).first().value<Direction>(), DirectionBackward);
}

void SearchWidgetTest::rollButtonRepeats()
{
    m_deck.reset();
    QWidget window;
    auto *search = new SearchWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(search, &SearchWidget::roll);
    RollButton *button = search->forwardButton();
    const int hold = button->autoRepeatDelay() + 3 * button->autoRepeatInterval();
    QTest::mousePress(button, Qt::LeftButton);
    QTest::qWait(hold);
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY2(spy.count() >= 3, qPrintable(QString::number(spy.count())));
}

// The edit sits between the glass and the roll buttons; the buttons end at the right edge.
void SearchWidgetTest::layout()
{
    m_deck.reset();
    SearchWidget search;
    QCOMPARE(search.size(), QSize(210, 26));
    const QRect forward = search.forwardButton()->geometry();
    const QRect backward = search.backwardButton()->geometry();
    QCOMPARE(forward.right(), 209);
    QCOMPARE(backward.right(), forward.left() - 1);
    QCOMPARE(backward.top(), forward.top());
    const QRect edit = search.lineEdit()->geometry();
    QCOMPARE(edit.left(), search.glassRect().right() + 2);
    QCOMPARE(edit.right(), backward.left() - 15);
    QCOMPARE(edit.top(), (26 - edit.height()) / 2);
}

TESSARY_REGISTER_TEST(SearchWidgetTest);
