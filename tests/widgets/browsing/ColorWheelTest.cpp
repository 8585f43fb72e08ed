/*
 * Tests ColorWheelWidget in four ways: how angles map to segments under collection settings, mouse
 * presses and drags, stepping by wheel and arrow keys under a mood filter, and how the pointer is
 * painted. segmentRanges builds its own eight-segment collection with buildWheelCollection. The
 * other tests reset the shared WidgetDeck and write StateStore values before constructing the
 * widget. Every interaction is checked by recording the segments emitted by
 * segmentChangedInteractively.
 */
#include "ColorWheelTest.h"

#include "CollectionFixture.h"
#include "CollectionSettings.h"
#include "ColorWheelWidget.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace Corvane;
using Corvane::Test::CollectionFixture;
using Corvane::Test::WidgetDeck;

namespace {

const QString kFile = QStringLiteral("wheel.db");
const QUuid kWheelCollection
    = QUuid::fromString(QStringLiteral("{33333333-0000-4000-8000-000000000003}"));

// Converts degrees to radians, because segmentAtAngle takes radians while the data rows are
// written in degrees.
double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// A collection of `segments` segments, each with one card, laid out from `firstAngle`.
void buildWheelCollection(CollectionFixture &fixture, int segments, double firstAngle,
                          const QString &orientation)
{
    // Writes the segment count, the first segment's angle in degrees and the orientation string as
    // collection settings, then adds one page per segment.
    fixture.createFile(kFile);
    fixture.addCollection(kFile, 1, kWheelCollection.toString(), QStringLiteral("W"),
                          QStringLiteral("Wheel"), 1);
    fixture.addSetting(kFile, 1, QStringLiteral("num.of.segments"), QString::number(segments));
    fixture.addSetting(kFile, 1, QStringLiteral("first.segment.angle"),
                       QString::number(firstAngle));
    fixture.addSetting(kFile, 1, QStringLiteral("segment.increment.orientation"), orientation);
    for (int segment = 1; segment <= segments; ++segment)
        fixture.addPage(kFile, 1, segment, segment);
    fixture.activate();
    StateStore().setUuidOfLastUsedCollection(kWheelCollection);
    // Each data row rebuilds the collection under the same uuid: drop the cached settings.
    CollectionSettings::setCurrentCollection(QUuid());
    CollectionSettings::setCurrentCollection(kWheelCollection);
}

// Sends a vertical wheel event at the widget's centre synchronously. The event has an angle delta
// of (0, delta), no pixel delta, no buttons and no modifiers.
void sendWheel(QWidget &widget, int delta)
{
    const QPointF center = QRectF(widget.rect()).center();
    QWheelEvent event(center, widget.mapToGlobal(center), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void ColorWheelTest::segmentRanges_data()
{
    QTest::addColumn<double>("firstAngle");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QList<double>>("inside");
    QTest::addColumn<QList<double>>("outside");

    // With 8 segments each sector spans 45°. Counter-clockwise from 90°, segment 1 covers 67.5° to
    // 112.5°, so 67.6 and 112.4 fall inside and 67.4 and 112.6 fall outside. Segment 2 follows at
    // 112.5° to 157.5°, while clockwise it lies at 22.5° to 67.5°.
    QTest::newRow("counter-clockwise, segment 1")
        << 90.0 << "CCW" << 1 << QList<double> {67.6, 90.0, 112.4} << QList<double> {67.4, 112.6};
    QTest::newRow("counter-clockwise, segment 2")
        << 90.0 << "CCW" << 2 << QList<double> {112.6, 157.4} << QList<double> {112.4, 157.6};
    QTest::newRow("clockwise, segment 2")
        << 90.0 << "CW" << 2 << QList<double> {22.6, 67.4} << QList<double> {22.4, 67.6};
    // From 45° counter-clockwise, segment 8 is centred at 45 + 7 × 45 = 360°, so its sector runs
    // from 337.5° across 0° to 22.5°. The clockwise row starting at 0° gives segment 1 the same
    // span.
    QTest::newRow("counter-clockwise sector across 3 o'clock")
        << 45.0 << "CCW" << 8 << QList<double> {337.6, 359.9, 0.0, 22.4} << QList<double> {22.6};
    QTest::newRow("clockwise sector across 3 o'clock")
        << 0.0 << "CW" << 1 << QList<double> {337.6, 359.9, 0.0, 22.4} << QList<double> {22.6};
    // An orientation other than "CCW" or "CW" gives the same segment 2 as the clockwise row.
    QTest::newRow("unknown orientation turns clockwise")
        << 90.0 << "sideways" << 2 << QList<double> {22.6, 67.4} << QList<double> {112.6};
}

void ColorWheelTest::segmentRanges()
{
    QFETCH(double, firstAngle);
    QFETCH(QString, orientation);
    QFETCH(int, segment);
    QFETCH(QList<double>, inside);
    QFETCH(QList<double>, outside);

    CollectionFixture fixture;
    buildWheelCollection(fixture, 8, firstAngle, orientation);
    ColorWheelWidget wheel;
    for (double degrees : inside)
        QCOMPARE(wheel.segmentAtAngle(radians(degrees)), segment);
    for (double degrees : outside)
        QVERIFY(wheel.segmentAtAngle(radians(degrees)) != segment);
    // The pointer of the segment stands inside its own sector.
    double pointer = std::fmod(wheel.segmentAngle(segment), 2.0 * M_PI);
    if (pointer < 0.0)
        pointer += 2.0 * M_PI;
    QCOMPARE(wheel.segmentAtAngle(pointer), segment);
}

void ColorWheelTest::press_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QList<int>>("segments");

    // The deck lays out 4 segments from 90° counter-clockwise; segment 4 has no card.
    QTest::newRow("on the rim, radius 57") << QPoint(60, 4) << QPoint() << QList<int> {1};
    QTest::newRow("outside, radius 58") << QPoint(60, 3) << QPoint(60, 20) << QList<int> {};
    QTest::newRow("centre, then left") << QPoint(60, 61) << QPoint(20, 61) << QList<int> {2};
    QTest::newRow("down, then right into the segment without cards")
        << QPoint(60, 100) << QPoint(100, 61) << QList<int> {3};
}

void ColorWheelTest::press()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(QList<int>, segments);

    m_deck.reset();
    ColorWheelWidget wheel;
    QSignalSpy spy(&wheel, &ColorWheelWidget::segmentChangedInteractively);
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, pressAt);
    // A null moveTo means no drag, and the release happens where the press did.
    if (!moveTo.isNull())
        QTest::mouseMove(&wheel, moveTo);
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, moveTo.isNull() ? pressAt : moveTo);

    QList<int> emitted;
    for (const QList<QVariant> &arguments : std::as_const(spy))
        emitted.append(arguments.first().toInt());
    QCOMPARE(emitted, segments);
}

void ColorWheelTest::wheelSteps_data()
{
    QTest::addColumn<int>("storedSegment");
    QTest::addColumn<int>("mood");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("key"); // 0: the mouse wheel turned by delta
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("segments");

    const int wheel = 0;
    const int none = Qt::NoModifier;
    // A negative delta steps toward the user, from 1 to 2. A positive delta steps away, from 1
    // back round past the empty segment 4 to 3. A delta of 0 steps away, from 2 to 1.
    QTest::newRow("toward the user")
        << 1 << int(MoodAll) << -120 << wheel << none << QList<int> {2};
    QTest::newRow("away skips the empty segment 4")
        << 1 << int(MoodAll) << 120 << wheel << none << QList<int> {3};
    QTest::newRow("no delta counts as away")
        << 2 << int(MoodAll) << 0 << wheel << none << QList<int> {1};
    // Under the off-white filter the row expects segment 2 to be skipped, and under the rich
    // filter it expects no step at all.
    QTest::newRow("filter skips segments")
        << 1 << int(MoodOffwhite) << -120 << wheel << none << QList<int> {3};
    QTest::newRow("no card passes: one turn, nothing")
        << 1 << int(MoodRich) << -120 << wheel << none << QList<int> {};
    // The arrow keys step as the wheel does: Right and Down toward the user.
    QTest::newRow("right key") << 1 << int(MoodAll) << 0 << int(Qt::Key_Right) << none
                               << QList<int> {2};
    QTest::newRow("down key") << 1 << int(MoodAll) << 0 << int(Qt::Key_Down) << none
                              << QList<int> {2};
    QTest::newRow("left key skips the empty segment 4")
        << 1 << int(MoodAll) << 0 << int(Qt::Key_Left) << none << QList<int> {3};
    QTest::newRow("up key") << 2 << int(MoodAll) << 0 << int(Qt::Key_Up) << none << QList<int> {1};
    QTest::newRow("right key under a filter")
        << 1 << int(MoodOffwhite) << 0 << int(Qt::Key_Right) << none << QList<int> {3};
    // Ctrl with an arrow key, and keys other than the arrows, emit nothing.
    QTest::newRow("ctrl+right") << 1 << int(MoodAll) << 0 << int(Qt::Key_Right)
                                << int(Qt::ControlModifier) << QList<int> {};
    QTest::newRow("other key") << 1 << int(MoodAll) << 0 << int(Qt::Key_A) << none << QList<int> {};
}

void ColorWheelTest::wheelSteps()
{
    QFETCH(int, storedSegment);
    QFETCH(int, mood);
    QFETCH(int, delta);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, segments);

    m_deck.reset();
    // The stored segment and mood filter are written for the deck's normal collection before the
    // widget is built.
    StateStore().setSegmentIndex(WidgetDeck::normal, storedSegment);
    StateStore().setMoodFilter(WidgetDeck::normal, Mood(mood));
    ColorWheelWidget wheel;
    QSignalSpy spy(&wheel, &ColorWheelWidget::segmentChangedInteractively);
    // A key of 0 selects the wheel event instead of a key press.
    if (key == 0)
        sendWheel(wheel, delta);
    else
        QTest::keyClick(&wheel, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QList<int> emitted;
    for (const QList<QVariant> &arguments : std::as_const(spy))
        emitted.append(arguments.first().toInt());
    QCOMPARE(emitted, segments);
}

void ColorWheelTest::pointer()
{
    // Segment 2 is selected. The grabbed image is sampled at polar points, 25 pixels out along the
    // shaft and 48 pixels out on the arc. Each point is checked along segment 2's angle and along
    // a segment that is not selected.
    m_deck.reset();
    StateStore().setSegmentIndex(WidgetDeck::normal, 2);
    ColorWheelWidget wheel;
    const QImage image = wheel.grab().toImage();
    const QColor background(20, 30, 40);
    // Along the shaft of segment 2 (to the left) the pointer is white; where segment 1's
    // pointer would stand (up) the background shows.
    QCOMPARE(image.pixelColor(wheel.pointAt(25.0, wheel.segmentAngle(2)).toPoint()),
             QColor(Qt::white));
    QCOMPARE(image.pixelColor(wheel.pointAt(25.0, wheel.segmentAngle(1)).toPoint()), background);
    // The arc over segment 2's sector, and none over segment 3's.
    QCOMPARE(image.pixelColor(wheel.pointAt(48.0, wheel.segmentAngle(2)).toPoint()),
             QColor(Qt::white));
    QCOMPARE(image.pixelColor(wheel.pointAt(48.0, wheel.segmentAngle(3)).toPoint()), background);
}

TESSARY_REGISTER_TEST(ColorWheelTest);
