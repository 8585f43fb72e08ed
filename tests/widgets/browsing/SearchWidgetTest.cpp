#include "SearchWidgetTest.h"

#include "CollectionRegistry.h"
#include "RollButton.h"
#include "SearchQueries.h"
#include "SearchWidget.h"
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
    edit->setText(QStringLiteral("N2"));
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
