#include "ModalCancelTest.h"

#include "CollectionFixture.h"
#include "CollectionRegistry.h"
#include "HostDialogs.h"
#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

using namespace Corvane;

namespace {

constexpr int kCancelAfterMs = 300;

// A visible dialog other than `other`, or null.
QDialog *shownDialog(const QDialog *other = nullptr)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog != other && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

void ModalCancelTest::cleanup()
{
    armModalCancel();
    DB::collectionRegistry().clear();
}

void ModalCancelTest::cancelFromAnotherThreadEndsTheLoop_data()
{
    QTest::addColumn<bool>("beforeTheLoop");
    QTest::addColumn<bool>("dialogOverIt");

    QTest::newRow("while the dialog shows") << false << false;
    QTest::newRow("before the loop runs") << true << false;
    QTest::newRow("with a dialog shown over it") << false << true;
}

// What an interrupt of the host does: cancelModalDialogs, called on another thread, closes the
// about box and a dialog running its own loop over it; the next modal run is not ended by
// anything the cancel left behind.
void ModalCancelTest::cancelFromAnotherThreadEndsTheLoop()
{
    QFETCH(bool, beforeTheLoop);
    QFETCH(bool, dialogOverIt);

    Test::CollectionFixture fixture;
    fixture.createFile(QStringLiteral("deck.db"));
    fixture.addCollection(QStringLiteral("deck.db"), 1,
                          QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}"),
                          QStringLiteral("DECK"), QStringLiteral("Deck"), 1);
    fixture.activate();

    armModalCancel();
    bool nestedReturned = false;
    if (dialogOverIt) {
        QTimer::singleShot(100, qApp, [&nestedReturned] {
            QDialog over(shownDialog());
            over.exec();
            nestedReturned = true;
        });
    }
    std::thread canceller([beforeTheLoop] {
        if (!beforeTheLoop)
            std::this_thread::sleep_for(std::chrono::milliseconds(kCancelAfterMs));
        cancelModalDialogs();
    });
    if (beforeTheLoop)
        canceller.join();
    QElapsedTimer clock;
    clock.start();
    runAboutDialog();
    if (canceller.joinable())
        canceller.join();
    QVERIFY(modalCancelRequested());
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(nestedReturned, dialogOverIt);
    QVERIFY(!shownDialog());

    // The next run lasts until its dialog is closed.
    armModalCancel();
    QTimer::singleShot(kCancelAfterMs, qApp, [] {
        if (QDialog *about = shownDialog())
            about->reject();
    });
    clock.restart();
    runAboutDialog();
    QVERIFY(clock.elapsed() >= kCancelAfterMs - 50);
    QVERIFY(!modalCancelRequested());
}

TESSARY_REGISTER_TEST(ModalCancelTest);
