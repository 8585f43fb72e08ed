#include "ScreenPickTest.h"

#include "CollectionSelectWidget.h"
#include "DialogAnswer.h"
#include "ImageButton.h"
#include "LoupeWidget.h"
#include "MainWidget.h"
#include "ScreenColorPicker.h"
#include "ScreenPickDeck.h"
#include "SelectNearestColorDialog.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;
using namespace Corvane::Test;

namespace {

// Where the fake screen shows kTrueLabTwin.
const QRect kTwinBlock(300, 200, 40, 40);

// Sends a mouse event at the global point `at` to the picker's window, as the window system
// does while the pointer is grabbed, wherever the pointer is.
void sendMouse(QWidget *window, QEvent::Type type, const QPoint &at, Qt::MouseButton button)
{
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent event(type, window->mapFromGlobal(QPointF(at)), QPointF(at), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// The pointer moved to `at`: the position the poll reads and the event the window gets.
void movePointer(QWidget *window, const QPoint &at)
{
    QCursor::setPos(at);
    sendMouse(window, QEvent::MouseMove, at, Qt::NoButton);
}

void clickAt(QWidget *window, const QPoint &at, Qt::MouseButton button)
{
    sendMouse(window, QEvent::MouseButtonPress, at, button);
    sendMouse(window, QEvent::MouseButtonRelease, at, button);
}

// The main widget shown, focused and reading the fake screen `screen`.
struct ShownPicker
{
    explicit ShownPicker(const QImage &screen) : main(&currentMainWidget)
    {
        main.screenColorPicker()->setGrabber(
            [screen](const QRect &area) { return screen.copy(area); });
        main.show();
        QApplication::setActiveWindow(&main);
        main.setFocus();
    }

    ScreenColorPicker *picker() const { return main.screenColorPicker(); }

    MainWidget main;
};

} // namespace

// The fake screen: every pixel a colour of its own, and a block of kTrueLabTwin.
void ScreenPickTest::initTestCase()
{
    addTrueLabChip(m_deck);
    m_screen = QImage(800, 600, QImage::Format_ARGB32);
    for (int y = 0; y < m_screen.height(); ++y) {
        for (int x = 0; x < m_screen.width(); ++x) {
            const bool twin = kTwinBlock.contains(x, y);
            m_screen.setPixel(
                x, y, twin ? kTrueLabTwin.rgb() : qRgb(x % 256, y % 256, 40 + 60 * (x / 256)));
        }
    }
}

void ScreenPickTest::loupe_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("chip"); // empty: not checked

    QTest::newRow("on the colour of a chip's CIELAB values") << kTwinBlock.center() << kTrueLabCode;
    QTest::newRow("on a block's edge") << kTwinBlock.topLeft() << QString();
    QTest::newRow("in the screen's corner: the pixels off the screen dark")
        << QPoint(2, 3) << QString();
}

// The loupe magnifies the 11 × 11 pixels around the pointer, each 8 wide, the pointer's in
// the middle, and names its colour and nearest chip.
void ScreenPickTest::loupe()
{
    QFETCH(QPoint, pointer);
    QFETCH(QString, chip);

    m_deck.reset();
    ShownPicker shown(m_screen);
    QTest::keyClick(&shown.main, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(shown.picker()->isActive());
    movePointer(&shown.main, pointer);
    LoupeWidget *loupe = shown.picker()->loupe();
    QVERIFY(loupe->isVisible());
    QCOMPARE(loupe->magnifierRect().size(), QSize(88, 88));

    const QImage image = loupe->grab().toImage();
    for (int row = 0; row < LoupeWidget::kSamplePixels; ++row) {
        for (int column = 0; column < LoupeWidget::kSamplePixels; ++column) {
            const QPoint source = pointer + QPoint(column - 5, row - 5);
            const QColor expected = m_screen.rect().contains(source) ? m_screen.pixelColor(source)
                                                                     : QColor(Qt::black);
            const QRect cell = loupe->cellRect(column, row);
            QCOMPARE(cell.size(), QSize(8, 8));
            QCOMPARE(image.pixelColor(cell.center()), expected);
        }
    }
    // The middle pixel framed: white on its edge, black around it.
    const QRect centre = loupe->cellRect(5, 5);
    QCOMPARE(image.pixelColor(centre.topLeft()), QColor(Qt::white));
    QCOMPARE(image.pixelColor(centre.topLeft() - QPoint(1, 1)), QColor(Qt::black));

    const QColor color = m_screen.pixelColor(pointer);
    QCOMPARE(loupe->colorText(), color.name(QColor::HexRgb).toUpper());
    QCOMPARE(image.pixelColor(loupe->colorSwatchRect().center()), color);
    if (!chip.isEmpty()) {
        QCOMPARE(loupe->chipText(), chip);
        QCOMPARE(loupe->deltaEText(), QStringLiteral("ΔE2000 0.00"));
        QCOMPARE(image.pixelColor(loupe->chipSwatchRect().center()), kTrueLabChip);
    }
    QVERIFY(!loupe->geometry().intersects(ScreenColorPicker::sampleArea(pointer, 1.0)));
    QTest::keyClick(&shown.main, Qt::Key_Escape);
}

void ScreenPickTest::loupePlacement_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("above");

    QTest::newRow("room everywhere: below right") << QPoint(100, 100) << false << false;
    QTest::newRow("at the right edge: left") << QPoint(790, 100) << true << false;
    QTest::newRow("at the bottom: above") << QPoint(100, 595) << false << true;
    QTest::newRow("in the bottom right corner") << QPoint(799, 599) << true << true;
}

// The loupe stays on the screen and off the pixels it samples.
void ScreenPickTest::loupePlacement()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, left);
    QFETCH(bool, above);

    const QRect screen(0, 0, 800, 600);
    const LoupeWidget loupe;
    const QRect placed(LoupeWidget::placement(pointer, loupe.size(), screen), loupe.size());
    QVERIFY(screen.contains(placed));
    QCOMPARE(placed.right() < pointer.x(), left);
    QCOMPARE(placed.bottom() < pointer.y(), above);
    QCOMPARE(left ? pointer.x() - placed.right() - 1 : placed.left() - pointer.x(),
             LoupeWidget::kPointerOffset);
    QVERIFY(!placed.intersects(ScreenColorPicker::sampleArea(pointer, 1.0)));
    QVERIFY(!placed.intersects(ScreenColorPicker::sampleArea(pointer, 0.5)));
}

// The offscreen platform has no screen to read: the button says so and stays off, Ctrl+E
// does nothing.
void ScreenPickTest::unavailableWithoutScreen()
{
    m_deck.reset();
    MainWidget main(&currentMainWidget);
    main.show();
    QApplication::setActiveWindow(&main);
    main.setFocus();
    QCOMPARE(main.screenColorPicker()->access(), ScreenAccess::NoDisplay);
    ImageButton *button = main.collectionSelector()->screenPickButton();
    QVERIFY(button->isVisible());
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Picking a colour from the screen needs a display"));

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!main.screenColorPicker()->isActive());
    QVERIFY(!main.screenColorPicker()->loupe()->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

void ScreenPickTest::cancel_data()
{
    QTest::addColumn<bool>("escape"); // else a right click

    QTest::newRow("Escape") << true;
    QTest::newRow("right click") << false;
}

// Cancelling leaves everything as it was: no navigation, the settings file untouched, the
// pointer and keyboard free; the keys and clicks of the session reach no widget.
void ScreenPickTest::cancel()
{
    QFETCH(bool, escape);

    m_deck.reset();
    ShownPicker shown(m_screen);
    const ChipPlace before = ChipPlace::stored();
    const QByteArray settings = settingsBytes();
    QVERIFY(!settings.isEmpty());
    QSignalSpy picked(shown.picker(), &ScreenColorPicker::colorPicked);
    QSignalSpy canceled(shown.picker(), &ScreenColorPicker::canceled);

    shown.main.collectionSelector()->screenPickButton()->setEnabled(true);
    QTest::mouseClick(shown.main.collectionSelector()->screenPickButton(), Qt::LeftButton);
    QVERIFY(shown.picker()->isActive());
    QCOMPARE(QWidget::mouseGrabber(), &shown.main);
    QCOMPARE(QWidget::keyboardGrabber(), &shown.main);
    movePointer(&shown.main, kTwinBlock.center());
    // Keys of the picker do nothing while picking: Page Down would roll the cards.
    QTest::keyClick(&shown.main, Qt::Key_PageDown);
    if (escape)
        QTest::keyClick(&shown.main, Qt::Key_Escape);
    else
        clickAt(&shown.main, kTwinBlock.center(), Qt::RightButton);

    QVERIFY(!shown.picker()->isActive());
    QVERIFY(!shown.picker()->loupe()->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(ChipPlace::stored(), before);
    QCOMPARE(settingsBytes(), settings);
}

void ScreenPickTest::click_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("choice"); // swatch clicked in the dialog; -1 closes it
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<ChipPlace>("after");

    const ChipPlace start {1, 1, 1};
    const QColor chip = WidgetDeck::deckColor(2, 3);
    const QColor near(chip.red() + 3, chip.green(), chip.blue());
    QTest::newRow("within 2 of a chip") << QColor(chip.red() + 2, chip.green() - 2, chip.blue())
                                        << -1 << false << ChipPlace {2, 2, 3};
    QTest::newRow("CIELAB values of a chip: no choice")
        << kTrueLabTwin << -1 << false << ChipPlace {kTrueLabSegment, kTrueLabPage, kTrueLabRow};
    // By CIEDE2000 the chip with true CIELAB values is the nearest, listed first.
    QTest::newRow("3 away, several candidates: chosen in the dialog")
        << near << 0 << true << ChipPlace {kTrueLabSegment, kTrueLabPage, kTrueLabRow};
    QTest::newRow("3 away, several candidates: dialog closed") << near << -1 << true << start;
}

// A left click takes the colour under the pointer and goes where selectNearestColor goes.
void ScreenPickTest::click()
{
    QFETCH(QColor, color);
    QFETCH(int, choice);
    QFETCH(bool, dialog);
    QFETCH(ChipPlace, after);

    m_deck.reset();
    QImage screen = m_screen;
    const QPoint at(500, 400);
    screen.setPixelColor(at, color);
    ShownPicker shown(screen);
    QSignalSpy picked(shown.picker(), &ScreenColorPicker::colorPicked);
    Corvane::Test::DialogAnswer<SelectNearestColorDialog> answer(
        [choice](SelectNearestColorDialog *shownDialog) {
            if (choice < 0) {
                shownDialog->reject();
                return;
            }
            QTest::mouseClick(shownDialog, Qt::LeftButton, Qt::NoModifier,
                              shownDialog->swatchRects().at(choice).center());
        });

    QTest::keyClick(&shown.main, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(shown.picker()->isActive());
    movePointer(&shown.main, at + QPoint(30, 30));
    clickAt(&shown.main, at, Qt::LeftButton);

    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().value<QColor>(), color);
    QVERIFY(!shown.picker()->isActive());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(answer.answered(), dialog);
    QCOMPARE(ChipPlace::stored(), after);
}

TESSARY_REGISTER_TEST(ScreenPickTest);
