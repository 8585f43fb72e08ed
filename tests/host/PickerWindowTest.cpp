/*
 * Checks that Escape pressed on the picker window first dismisses whatever lies over it, the
 * matches popup or a tool tip, and that only a later Escape rejects the window. The data function
 * supplies three rows, and the test runs once per row. The cleanup runs after each row, so a tip
 * or engine state from one row does not carry into the next.
 */
#include "PickerWindowTest.h"

#include "CollectionFixture.h"
#include "CollectionMatchesPopup.h"
#include "MainWidget.h"
#include "SKUPluginMainWindow.h"
#include "StateStore.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolTip>

using namespace Corvane;

void PickerWindowTest::cleanup()
{
    // Runs after every data row, so a tip shown by the "tool tip" row cannot still be visible when
    // a later row checks QToolTip::isVisible.
    QToolTip::hideText();
    Test::resetEngineState();
}

void PickerWindowTest::escapeClosesTheInnermostFirst_data()
{
    // The "open" column names what is put over the picker before the first Escape; the empty
    // string means nothing, so that single Escape alone must reject the window.
    QTest::addColumn<QString>("open");
    QTest::newRow("nothing open") << QString();
    QTest::newRow("matches popup") << QStringLiteral("popup");
    QTest::newRow("tool tip") << QStringLiteral("tool tip");
}

// Escape closes what lies over the picker first; only an Escape that nothing else takes
// cancels the pick. The key comes in through the window, as the keyboard delivers it.
void PickerWindowTest::escapeClosesTheInnermostFirst()
{
    QFETCH(QString, open);
    Test::CollectionFixture fixture;
    Test::createDecks(fixture);
    fixture.activate();
    // Stored before the window is built, so the window starts from a known collection, the same
    // one the popup below is made for.
    StateStore().setUuidOfLastUsedCollection(Test::kDeckA);

    SKUPluginMainWindow window(nullptr);
    window.show();
    window.activateWindow();
    // Keys sent to the window handle follow the normal focus routing, so the window must really be
    // active first or the Escape could go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *main = window.mainWidget();

    // A QPointer turns null if closing the popup deletes it, so the check after Escape accepts a
    // popup that is either hidden or gone without touching freed memory.
    QPointer<CollectionMatchesPopup> popup;
    if (open == QLatin1String("popup")) {
        DB::ColorEntry chip;
        chip.id = 1;
        popup = new CollectionMatchesPopup(Test::kDeckA, chip, main);
        popup->popUp(main->mapToGlobal(QPoint(100, 100)));
        QTRY_VERIFY(popup->isVisible());
    } else if (open == QLatin1String("tool tip")) {
        QToolTip::showText(main->mapToGlobal(QPoint(100, 100)), QStringLiteral("A tip"), main);
        QTRY_VERIFY(QToolTip::isVisible());
    }

    // Sent to the window handle rather than to a widget, so Qt decides which of the popup, the tip
    // or the window takes the key.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    if (!open.isEmpty()) {
        QTRY_VERIFY(popup.isNull() || !popup->isVisible());
        QTRY_VERIFY(!QToolTip::isVisible());
        // The window still being shown proves that the first Escape went to the inner item and not
        // to the pick.
        QVERIFY2(window.isVisible(), "the pick ended with something open over it");
        // The next Escape has nothing inner to close.
        if (popup)
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!window.isVisible());
    // Rejected, not Accepted: an Escape with nothing open cancels the pick.
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

TESSARY_REGISTER_TEST(PickerWindowTest);
