/*
 * Tests the nearest-colour dialog and the capture selection dialog on chips built in memory rather
 * than read from a database. The nearest-colour tests check the layout arithmetic of up to six
 * swatches, the frames, which mouse presses and keys choose a chip, and the texts under the
 * swatches; the capture tests check the list's texts, the swatch following the selection, OK,
 * Cancel and an empty list. Pixels are read from grab() images, and keepShot is given each image
 * under a name. m_deck is reset before every test; nearestTexts adds locale rows to its fixture
 * and resets it again with the row's collection before building its dialog.
 */
#include "CaptureDialogsTest.h"

#include "CapsureSelectDialog.h"
#include "SelectNearestColorDialog.h"
#include "TaskButton.h"
#include "TestMain.h"
#include "TestShots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;

// Registers DB::ColorEntry with Qt's meta-type system, so QVector<DB::ColorEntry> can be a data
// column and a QFETCH type.
Q_DECLARE_METATYPE(Corvane::DB::ColorEntry)
using Corvane::Test::keepShot;
using Corvane::Test::WidgetDeck;

namespace {

// Passed to the nearest-colour dialog as its colour; the pixel checks expect it on the ground and
// at any position without a chip.
const QColor kReference(200, 180, 40);
// Colour of the line at a framed swatch's edge.
const QColor kFrameLine(64, 64, 64);
// The capture dialog's ground, seen wherever neither list nor swatch covers it.
const QColor kGround(123, 123, 123);

// A chip that needs no database: row id, code, collection id and colour.
DB::ColorEntry chip(qint64 id, const QString &code, qint64 collectionId, const QColor &color)
{
    // Only id, code, collection and RGB are set; every other field keeps its default.
    DB::ColorEntry entry;
    entry.id = id;
    entry.setCode(code);
    entry.collectionId = collectionId;
    entry.red = color.red();
    entry.green = color.green();
    entry.blue = color.blue();
    return entry;
}

// Chip i has id 100 + i, code N-i, collection 1 and colour (20 + 30 i, 200 - 30 i, 90): chip 2 is
// id 102, N-2, (80, 140, 90).
QVector<DB::ColorEntry> chips(int count)
{
    QVector<DB::ColorEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append(
            chip(100 + i, QStringLiteral("N-%1").arg(i), 1, QColor(20 + 30 * i, 200 - 30 * i, 90)));
    return entries;
}

int fontHeight(const QWidget &dialog)
{
    return QFontMetrics(dialog.font()).height();
}

QStringList itemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Sends a single press straight to the widget, with no release; `buttons` is the set held down,
// which may hold more than `button`.
void press(QWidget *widget, const QPoint &position, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseButtonPress, position, widget->mapToGlobal(position), button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void CaptureDialogsTest::init()
{
    // Resets the deck before every test; nearestTexts resets it once more with its own collection.
    m_deck.reset();
}

void CaptureDialogsTest::nearestSwatchLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("two chips") << 2;
    QTest::newRow("six chips") << 6;
    QTest::newRow("more than six") << 8;
}

// The question along the top, under it three columns of 120 pixels in two rows, reading
// order, each swatch with three lines of text under it; positions without a chip stay the
// reference colour.
void CaptureDialogsTest::nearestSwatchLayout()
{
    QFETCH(int, count);

    SelectNearestColorDialog dialog(kReference, chips(count));
    const int f = QFontMetrics(dialog.font()).height();
    const int lines = 2 + 3 * f;
    const int box = dialog.framedChipsBox()->minimumSizeHint().height();
    // The swatches keep the size they had without the lines and the check box's band.
    const int height = 200 + 2 * lines + box;
    // The dialog is 440 wide and grows by the two rows' text lines and the check box's height.
    QCOMPARE(dialog.size(), QSize(440, height));
    // Worked for a font height f of 16: lines is 50, h is (200 - 16 - 48) / 2 = 68 and top is 40,
    // so the first row spans y 40 to 107 and the second starts at 40 + 68 + 50 + 8 = 166; columns
    // start at x 32, 160 and 288.
    const int h = (200 - f - 48) / 2;
    const int top = f + 8 + 16;
    const QVector<QRect> rects = dialog.swatchRects();
    // At most six swatches are laid out; the row with eight chips still gets six.
    QCOMPARE(rects.size(), qMin(count, 6));
    for (int i = 0; i < rects.size(); ++i) {
        QCOMPARE(rects.at(i), QRect(32 + (i % 3) * 128, top + (i / 3) * (h + lines + 8), 120, h));
        // The three text lines start two pixels below the swatch's last row and are 120 wide.
        QCOMPARE(dialog.labelRects().at(i),
                 QRect(rects.at(i).left(), rects.at(i).bottom() + 3, 120, 3 * f));
    }
    // Only the bottom line of the question's frame shows.
    QCOMPARE(dialog.hintLabel()->geometry(), QRect(QPoint(-1, -1), QPoint(440, f + 7)));
    // The check box's last row is four rows above the dialog's last one.
    QCOMPARE(dialog.framedChipsBox()->geometry().bottom(), height - 4 - 1);
    // The lowest lines stay clear of the check box.
    if (!rects.isEmpty())
        QVERIFY(dialog.labelRects().last().bottom() < dialog.framedChipsBox()->geometry().top());

    const QImage image = dialog.grab().toImage();
    keepShot(image, QStringLiteral("nearest-%1").arg(count));
    // x 4 is left of the first column, which starts at 32, just under the question band, so it
    // shows the dialog's ground in the reference colour.
    QCOMPARE(image.pixelColor(4, f + 12), kReference);
    for (int i = 0; i < 6; ++i) {
        // Centre of position i: i = 4 is x 32 + 128 + 60 = 220 on the second row. Positions at or
        // beyond count must show the reference colour.
        const QPoint centre(32 + (i % 3) * 128 + 60, top + (i / 3) * (h + lines + 8) + h / 2);
        const QColor expected = i < count ? QColor(20 + 30 * i, 200 - 30 * i, 90) : kReference;
        QCOMPARE(image.pixelColor(centre), expected);
    }
}

// The dialog opens with the chips framed; unchecking the box removes the frames at once.
void CaptureDialogsTest::nearestFrames()
{
    const QVector<DB::ColorEntry> entries = chips(3);
    SelectNearestColorDialog dialog(kReference, entries);
    const QRect swatch = dialog.swatchRects().at(1);
    // The swatch's last column, where the frame is drawn.
    const QPoint edge(swatch.right(), swatch.center().y());
    QVERIFY(dialog.framedChipsBox()->isChecked());
    QCOMPARE(dialog.grab().toImage().pixelColor(edge), kFrameLine);

    dialog.framedChipsBox()->setChecked(false);
    const QImage plain = dialog.grab().toImage();
    // Unframed, that column shows the chip's own colour, and two columns further right the gap
    // shows the reference colour.
    QCOMPARE(plain.pixelColor(edge), entries.at(1).color());
    QCOMPARE(plain.pixelColor(swatch.right() + 2, swatch.center().y()), kReference);
}

void CaptureDialogsTest::nearestClicks_data()
{
    // Taken from the top of the question band: the swatches begin 16 rows under it.
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("chosen"); // index of the chip, -1 when the dialog stays open

    const int left = Qt::LeftButton;
    const int both = Qt::LeftButton | Qt::RightButton;
    // Columns span x 32 to 151, 160 to 279 and 288 to 407, so x 155 lies in a gap. Only a press of
    // the left button alone, inside a chip's swatch, accepts.
    QTest::newRow("left on the first swatch") << QPoint(40, 30) << left << left << 0;
    QTest::newRow("left on the fourth swatch (second row)") << QPoint(33, 150) << left << left << 3;
    QTest::newRow("left on the lines under a swatch") << QPoint(40, 100) << left << left << -1;
    QTest::newRow("right button") << QPoint(40, 30) << int(Qt::RightButton) << int(Qt::RightButton)
                                  << -1;
    QTest::newRow("left and right together") << QPoint(40, 30) << left << both << -1;
    QTest::newRow("gap between swatches") << QPoint(155, 30) << left << left << -1;
    QTest::newRow("empty position") << QPoint(250, 100) << left << left << -1;
}

void CaptureDialogsTest::nearestClicks()
{
    QFETCH(QPoint, position);
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(int, chosen);

    const QVector<DB::ColorEntry> entries = chips(4);
    SelectNearestColorDialog dialog(kReference, entries);
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Moves the row's y below the question band, whose height follows the font, so the table's
    // positions hold for any font.
    position.ry() += dialog.questionRect().bottom() + 1;
    press(&dialog, position, Qt::MouseButton(button), Qt::MouseButtons(buttons));
    QCOMPARE(accepted.count(), chosen < 0 ? 0 : 1);
    // Accepting hides the dialog; any other press leaves it open.
    QCOMPARE(dialog.isVisible(), chosen < 0);
    if (chosen >= 0)
        QCOMPARE(dialog.chosenChip().id, entries.at(chosen).id);
}

void CaptureDialogsTest::nearestKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("framed"); // the swatch framed afterwards
    QTest::addColumn<int>("chosen"); // index of the chip, -1 when none is chosen

    // Five chips: three in the first row, two in the second.
    const int left = Qt::Key_Left;
    const int right = Qt::Key_Right;
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    const int ret = Qt::Key_Return;
    // Five chips fill positions 0 to 4. The first arrow, of any direction, only frames swatch 0
    // and each further arrow moves one step without wrapping: Right, Right, Right, Down stays on 2
    // because position 5 holds no chip. Return, Enter and Space choose the framed chip; Return
    // with nothing framed chooses none, and Escape leaves without a choice.
    QTest::newRow("the first arrow frames the first swatch") << QList<int> {down, ret} << 0 << 0;
    QTest::newRow("right, return") << QList<int> {right, right, ret} << 1 << 1;
    QTest::newRow("down to the second row")
        << QList<int> {right, right, down, Qt::Key_Enter} << 4 << 4;
    QTest::newRow("down where the second row ends")
        << QList<int> {right, right, right, down} << 2 << -1;
    QTest::newRow("right stops at the row's end")
        << QList<int> {right, right, right, right, Qt::Key_Space} << 2 << 2;
    QTest::newRow("left and up stop at the edges") << QList<int> {right, left, up, ret} << 0 << 0;
    QTest::newRow("up from the second row") << QList<int> {right, down, right, up, ret} << 1 << 1;
    QTest::newRow("return before any arrow") << QList<int> {ret} << -1 << -1;
    QTest::newRow("escape") << QList<int> {right, Qt::Key_Escape} << 0 << -1;
}

// The dialog takes the keyboard focus as it opens; the keys go where the focus is.
void CaptureDialogsTest::nearestKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, framed);
    QFETCH(int, chosen);

    const QVector<DB::ColorEntry> entries = chips(5);
    SelectNearestColorDialog dialog(kReference, entries);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The dialog itself holds the focus once active; each key below goes to whatever
    // QApplication::focusWidget is at that moment.
    QCOMPARE(QApplication::focusWidget(), &dialog);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(dialog.keyboardSwatch(), framed);
    QCOMPARE(accepted.count(), chosen < 0 ? 0 : 1);
    if (chosen >= 0)
        QCOMPARE(dialog.chosenChip().id, entries.at(chosen).id);
    // The dotted line is looked for only while a swatch is framed and the dialog is still open.
    if (framed >= 0 && chosen < 0 && dialog.isVisible()) {
        // The framed swatch shows the dotted line in its gap.
        const QRect swatch = dialog.swatchRects().at(framed);
        const QImage image = dialog.grab().toImage();
        keepShot(image, QStringLiteral("nearest-keyboard"));
        int dotted = 0;
        for (int x = swatch.left(); x <= swatch.right(); ++x)
            dotted += image.pixelColor(x, swatch.top() - 3) != kReference;
        QVERIFY(dotted > swatch.width() / 3);
    }
}

void CaptureDialogsTest::nearestTexts_data()
{
    QTest::addColumn<QUuid>("collection");
    QTest::addColumn<QColor>("reference");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QColor>("ink"); // the text under the swatches

    // Black and white are both 50 in lightness from the chips, a difference of 36.52.
    QTest::newRow("texts in English where the collection has none, on black")
        << WidgetDeck::normal << QColor(Qt::black) << "Which of these colours do you mean?"
        << "Frames" << QString::fromUtf8("\u0394E 36.52") << QColor(Qt::white);
    QTest::newRow("the collection's own texts, on white")
        << WidgetDeck::duvalin << QColor(Qt::white) << "Hvilken av disse fargene mener du?"
        << "Rammer" << QString::fromUtf8("Avvik 36.52") << QColor(Qt::black);
}

// The dialog asks its own question, names its check box, and writes each chip's code, its name
// and its CIEDE2000 difference to the colour under the swatch, readable on the colour.
void CaptureDialogsTest::nearestTexts()
{
    QFETCH(QUuid, collection);
    QFETCH(QColor, reference);
    QFETCH(QString, hint);
    QFETCH(QString, frames);
    QFETCH(QString, difference);
    QFETCH(QColor, ink);

    // The deck file the locale rows are added to.
    const QString deck = QStringLiteral("widgets.db");
    const QList<std::pair<QString, QString>> texts {
        {QStringLiteral("colormatcher.dialog.todo"),
         QStringLiteral("Hvilken av disse fargene mener du?")},
        {QStringLiteral("colormatcher.dialog.frames"), QStringLiteral("Rammer")},
        {QStringLiteral("colormatcher.dialog.difference"), QStringLiteral("Avvik %1")}};
    for (const auto &[key, text] : texts) {
        // Only the second collection, id 2, gets its own texts; the first keeps the English
        // defaults.
        if (collection == WidgetDeck::duvalin)
            m_deck.fixture.insert(deck, QStringLiteral("LOCALE"),
                                  {{QStringLiteral("COLLECTION_ID"), 2},
                                   {QStringLiteral("KEY"), key},
                                   {QStringLiteral("STRING"), text}});
    }
    // The deck is reset with the row's collection after the rows are added.
    m_deck.reset(collection);
    QVector<DB::ColorEntry> entries = chips(2);
    for (int i = 0; i < entries.size(); ++i) {
        // Lightness 50 for both chips makes the difference under them equal for a black and for a
        // white reference.
        entries[i].l = 50.0;
        entries[i].names = QStringList {QStringLiteral("Name %1").arg(i)};
    }
    SelectNearestColorDialog dialog(reference, entries);
    QCOMPARE(dialog.hintLabel()->text(), hint);
    QCOMPARE(dialog.framedChipsBox()->text(), frames);
    // The second chip's three lines: code, first name, and the difference filled into the
    // collection's pattern.
    QCOMPARE(dialog.swatchLabel(1),
             (QStringList {QStringLiteral("N-1"), QStringLiteral("Name 1"), difference}));

    const QImage image = dialog.grab().toImage();
    // name() gives #rrggbb; dropping the # names the shots nearest-texts-000000 and
    // nearest-texts-ffffff.
    keepShot(image, QStringLiteral("nearest-texts-%1").arg(reference.name().mid(1)));
    const QRect lines = dialog.labelRects().at(0);
    int inked = 0;
    for (int y = lines.top(); y <= lines.bottom(); ++y)
        for (int x = lines.left(); x <= lines.right(); ++x)
            inked += image.pixelColor(x, y) == ink;
    QVERIFY(inked > 10);
}

void CaptureDialogsTest::captureListTexts_data()
{
    QTest::addColumn<QVector<DB::ColorEntry>>("matches");
    QTest::addColumn<bool>("multiCollection");
    QTest::addColumn<QStringList>("texts");

    const DB::ColorEntry n1 = chip(1, QStringLiteral("N1-1"), 1, Qt::red);
    const DB::ColorEntry n2 = chip(2, QStringLiteral("N1-2"), 1, Qt::green);
    const DB::ColorEntry d1 = chip(7, QStringLiteral("D1-1"), 2, Qt::blue);
    // Same id and code as n1, but under collection 2.
    DB::ColorEntry sharedInDuvalin = n1;
    sharedInDuvalin.collectionId = 2;
    // Collection 42 is not in the deck, so its name comes out empty.
    const DB::ColorEntry unknown = chip(9, QStringLiteral("X-9"), 42, Qt::gray);

    // Codes alone when the list covers one collection; with two, each item gets its collection's
    // name in brackets. A chip met through two collections is listed once, under the first. An
    // unloadable collection shows empty brackets beside two loaded ones, but beside a single
    // loaded one the list counts as one collection.
    QTest::newRow("one match") << QVector<DB::ColorEntry> {n1} << false << QStringList {"N1-1"};
    QTest::newRow("one collection: codes alone")
        << QVector<DB::ColorEntry> {n1, n2} << false << QStringList {"N1-1", "N1-2"};
    QTest::newRow("two collections: every item names its collection")
        << QVector<DB::ColorEntry> {d1, n1, n2} << true
        << QStringList {"D1-1 (Duvalin)", "N1-1 (Normal)", "N1-2 (Normal)"};
    QTest::newRow("same chip through two collections: listed once, first collection")
        << QVector<DB::ColorEntry> {sharedInDuvalin, n1, n2} << true
        << QStringList {"N1-1 (Duvalin)", "N1-2 (Normal)"};
    QTest::newRow("collection that does not load")
        << QVector<DB::ColorEntry> {n1, d1, unknown} << true
        << QStringList {"N1-1 (Normal)", "D1-1 (Duvalin)", "X-9 ()"};
    QTest::newRow("only an unloadable collection beside one other")
        << QVector<DB::ColorEntry> {n1, unknown} << false << QStringList {"N1-1", "X-9"};
}

void CaptureDialogsTest::captureListTexts()
{
    QFETCH(QVector<DB::ColorEntry>, matches);
    QFETCH(bool, multiCollection);
    QFETCH(QStringList, texts);

    // Whatever the list, the first item is current, OK is enabled and the chosen chip is the first
    // match, collection included.
    CapsureSelectDialog dialog(matches);
    QCOMPARE(dialog.multiCollection(), multiCollection);
    QCOMPARE(itemTexts(dialog.chipList()), texts);
    QCOMPARE(dialog.chipList()->currentIndex(), 0);
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(dialog.chosenChip().id, matches.first().id);
    QCOMPARE(dialog.chosenChip().collectionId, matches.first().collectionId);
}

// The swatch shows the selected chip at once; OK ends the dialog with that chip.
void CaptureDialogsTest::captureSelection()
{
    const QVector<DB::ColorEntry> matches {chip(1, QStringLiteral("N1-1"), 1, QColor(200, 30, 40)),
                                           chip(7, QStringLiteral("D1-1"), 2, QColor(20, 90, 210))};
    CapsureSelectDialog dialog(matches);
    // Worked layout: the 224-wide list at x 48 leaves 48 on each side of 320; two 80-wide buttons
    // with 8 between them take 168, so OK starts at (320 - 168) / 2 = 76 and Cancel at 164.
    QCOMPARE(dialog.size(), QSize(320, 200));
    const QRect list = dialog.chipList()->geometry();
    QCOMPARE(list.left(), 48);
    QCOMPARE(list.width(), 224);
    // OK and Cancel side by side, centred.
    QCOMPARE(dialog.okButton()->geometry(), QRect(76, 200 - fontHeight(dialog) - 8 - 34, 80, 22));
    QCOMPARE(dialog.cancelButton()->geometry(), dialog.okButton()->geometry().translated(88, 0));
    // The swatch fills the space between the list and the buttons, 12 pixels from each.
    QCOMPARE(dialog.swatch()->geometry().top(), list.bottom() + 12);
    QCOMPARE(dialog.swatch()->geometry().bottom(), dialog.okButton()->geometry().top() - 12);

    const QPoint swatchCentre = dialog.swatch()->geometry().center();
    QImage image = dialog.grab().toImage();
    keepShot(image, QStringLiteral("capture-select"));
    QCOMPARE(image.pixelColor(swatchCentre), matches.at(0).color());
    // x 10 lies left of the list, on the dialog's ground.
    QCOMPARE(image.pixelColor(10, 100), kGround);

    // Changing the list's current index alone is enough for the next grab to show the new chip.
    dialog.chipList()->setCurrentIndex(1);
    QCOMPARE(dialog.grab().toImage().pixelColor(swatchCentre), matches.at(1).color());
    QCOMPARE(dialog.chosenChip().id, qint64(7));

    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The accepted chip belongs to the second collection, the one selected above.
    QCOMPARE(dialog.chosenChip().collectionId, qint64(2));
}

// A chip that the measured colour found says how far it lies; one found by name does not.
// Cancel ends the dialog without a chip.
void CaptureDialogsTest::captureByColourAndCancel()
{
    const DB::ColorEntry byName = chip(1, QStringLiteral("N1-1"), 1, Qt::red);
    const DB::ColorEntry byColour = chip(2, QStringLiteral("N1-2"), 1, Qt::green);
    // The second and third fields mark a chip found by colour and its difference: the name match
    // carries none, the colour match 1.236.
    CapsureSelectDialog dialog(QVector<CaptureMatch> {
        {byName, false, 0.0, QString()}, {byColour, true, 1.236, QStringLiteral("x")}});
    // Only the colour match gets a dash and ΔE, rounded to two decimals: 1.236 shows as 1.24.
    QCOMPARE(itemTexts(dialog.chipList()),
             (QStringList {"N1-1", QString::fromUtf8("N1-2 \u2014 \u0394E 1.24")}));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(dialog.cancelButton()->isEnabled());

    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Nothing to choose: the grey ground shows through the swatch and OK stays disabled.
void CaptureDialogsTest::captureEmptyList()
{
    // Braces, because with parentheses this line would declare a function named dialog.
    CapsureSelectDialog dialog {QVector<DB::ColorEntry>()};
    QCOMPARE(dialog.chipList()->count(), 0);
    QVERIFY(!dialog.okButton()->isEnabled());
    // With nothing to choose, chosenChip() reports id -1.
    QCOMPARE(dialog.chosenChip().id, qint64(-1));
    const QImage image = dialog.grab().toImage();
    keepShot(image, QStringLiteral("capture-select-empty"));
    QCOMPARE(image.pixelColor(dialog.swatch()->geometry().center()), kGround);
}

TESSARY_REGISTER_TEST(CaptureDialogsTest);
