#include "ScreenPickX11Test.h"

#include "CollectionSelectWidget.h"
#include "ImageButton.h"
#include "LoupeWidget.h"
#include "MainWidget.h"
#include "ScreenColorPicker.h"
#include "ScreenGrab.h"
#include "ScreenPickDeck.h"
#include "TestMain.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Corvane;
using namespace Corvane::Test;

namespace {

// A window of other colours than the picker's, left of it: kTrueLabTwin in the left half,
// black in the right half.
class Blocks : public QWidget
{
public:
    Blocks()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(900, 100, 200, 100);
    }
    QRect twinBlock() const { return QRect(geometry().topLeft(), QSize(100, 100)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(QRect(0, 0, 100, 100), kTrueLabTwin);
    }
};

// Runs xdotool with `arguments` on the test's display.
bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The picker and the blocks shown on the display, the blocks on the screen.
struct Desktop
{
    Desktop() : main(&currentMainWidget)
    {
        main.move(0, 0);
        main.show();
        blocks.show();
        QApplication::setActiveWindow(&main);
        main.setFocus();
    }

    bool ready()
    {
        return QTest::qWaitForWindowExposed(&main) && QTest::qWaitForWindowExposed(&blocks)
            && QTest::qWaitFor(
                   [this] { return screenPixel(blocks.twinBlock().center()) == kTrueLabTwin; });
    }

    ScreenColorPicker *picker() const { return main.screenColorPicker(); }

    MainWidget main;
    Blocks blocks;
};

} // namespace

void ScreenPickX11Test::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
    addTrueLabChip(m_deck);
}

// The button starts picking; the loupe follows the real pointer over another program's window
// and names the pixel and its chip; a real click there goes to that chip.
void ScreenPickX11Test::pickFromAnotherWindow()
{
    m_deck.reset();
    Desktop desktop;
    QVERIFY(desktop.ready());
    ImageButton *button = desktop.main.collectionSelector()->screenPickButton();
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(desktop.picker()->isActive());

    const QPoint over = desktop.blocks.twinBlock().center();
    QCursor::setPos(over);
    LoupeWidget *loupe = desktop.picker()->loupe();
    QTRY_COMPARE(loupe->colorText(), kTrueLabTwin.name(QColor::HexRgb).toUpper());
    QCOMPARE(loupe->chipText(), kTrueLabCode);
    QCOMPARE(loupe->deltaEText(), QStringLiteral("ΔE2000 0.00"));
    QVERIFY(loupe->isVisible());
    QVERIFY(!loupe->geometry().intersects(ScreenColorPicker::sampleArea(over, 1.0)));

    // Moving on over the black half: the loupe follows.
    QCursor::setPos(over + QPoint(100, 0));
    QTRY_COMPARE(loupe->colorText(), QStringLiteral("#000000"));
    QCursor::setPos(over);
    QTRY_COMPARE(loupe->colorText(), kTrueLabTwin.name(QColor::HexRgb).toUpper());

    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(!desktop.picker()->isActive());
    QVERIFY(!loupe->isVisible());
    QCOMPARE(ChipPlace::stored(), (ChipPlace {kTrueLabSegment, kTrueLabPage, kTrueLabRow}));
}

// A real Escape ends picking with the settings file untouched.
void ScreenPickX11Test::escapeCancels()
{
    m_deck.reset();
    Desktop desktop;
    QVERIFY(desktop.ready());
    const QByteArray settings = settingsBytes();
    const ChipPlace before = ChipPlace::stored();
    QTest::keyClick(&desktop.main, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(desktop.picker()->isActive());
    QCursor::setPos(desktop.blocks.twinBlock().center());
    QTRY_COMPARE(desktop.picker()->loupe()->chipText(), kTrueLabCode);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!desktop.picker()->isActive());
    QCOMPARE(ChipPlace::stored(), before);
    QCOMPARE(settingsBytes(), settings);
}

void ScreenPickX11Test::nearestCommandReadsTheScreen_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::newRow("a pixel of the blocks") << true;
    QTest::newRow("off the screen") << false;
}

// `halvorn nearest --screen X,Y` reads the pixel of another window; a point off the screen is
// bad input.
void ScreenPickX11Test::nearestCommandReadsTheScreen()
{
    QFETCH(bool, onScreen);

    m_deck.reset();
    Desktop desktop;
    QVERIFY(desktop.ready());
    const QPoint at = onScreen ? desktop.blocks.twinBlock().center() : QPoint(5000, 10);
    QProcess halvorn;
    halvorn.start(QStringLiteral(HALVORN_PATH),
                  {QStringLiteral("nearest"), QStringLiteral("--screen"),
                   QStringLiteral("%1,%2").arg(at.x()).arg(at.y()), QStringLiteral("-n"),
                   QStringLiteral("1"), QStringLiteral("--collection"), QStringLiteral("N"),
                   QStringLiteral("--data-dir"), m_deck.fixture.databaseFolder()});
    QVERIFY(halvorn.waitForFinished(60000));
    const QString out = QString::fromUtf8(halvorn.readAllStandardOutput());
    const QString err = QString::fromUtf8(halvorn.readAllStandardError());
    if (onScreen) {
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(halvorn.exitCode(), 0);
        QVERIFY2(out.startsWith(QStringLiteral("0.0000\t") + kTrueLabCode + QLatin1Char('\t')),
                 qPrintable(out));
    } else {
        QCOMPARE(halvorn.exitCode(), 2);
        QVERIFY2(err.contains(QStringLiteral("outside the screen")), qPrintable(err));
        QVERIFY(out.isEmpty());
    }
}

TESSARY_REGISTER_TEST(ScreenPickX11Test);
