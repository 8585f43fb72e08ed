#include "MyPaletteFullViewTest.h"

#include "ImageButton.h"
#include "MainWidget.h"
#include "MyPaletteFullWidget.h"
#include "MyPaletteWidget.h"
#include "PaletteDriving.h"
#include "StateStore.h"
#include "TaskButton.h"
#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <array>

using namespace Corvane;
using Corvane::Test::dropChip;
using Corvane::Test::normalChip;
using Corvane::Test::WidgetDeck;

namespace {

constexpr QSize kFullSize(800, 600);
const QString kDescription = QStringLiteral("Kitchen");

using StoredEntries = std::array<DB::ItemIndex, PaletteModel::cellCount>;

StoredEntries storedEntries()
{
    StoredEntries entries;
    for (int index = 0; index < PaletteModel::cellCount; ++index)
        entries[index] = StateStore().myPaletteEntry(PaletteModel::cellAt(index));
    return entries;
}

// The picker as the host shows it: the main widget in a dialog whose Select button accepts it
// and whose Cancel button and Escape reject it.
struct Picker
{
    Picker() : main(new MainWidget(&currentMainWidget, &dialog))
    {
        const quint16 select = main->addTaskButton(main->taskButtonOrder().last());
        const quint16 cancel = main->addTaskButton(select);
        QObject::connect(main->taskButton(select), &QAbstractButton::clicked, &dialog,
                         &QDialog::accept);
        QObject::connect(main->taskButton(cancel), &QAbstractButton::clicked, &dialog,
                         &QDialog::reject);
        dialog.setFixedSize(main->size());
    }

    MyPaletteWidget *palette() const { return main->myPalette(); }
    MyPaletteFullWidget *full() const
    {
        return static_cast<MyPaletteFullWidget *>(main->myPaletteFull());
    }

    QDialog dialog;
    MainWidget *main;
};

void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Two chips, the first selected, a confirmed description; then the full view, opened from the
// keyboard and slid in.
void openFullView(Picker &picker)
{
    MyPaletteWidget *palette = picker.palette();
    dropChip(*palette, QPoint(0, 0), normalChip(1, 1));
    dropChip(*palette, QPoint(1, 0), normalChip(2, 2));
    palette->selectCellAlone(QPoint(0, 0));
    palette->descriptionEdit()->setFocus();
    QTest::keyClicks(palette->descriptionEdit(), kDescription);
    QTest::keyClick(palette->descriptionEdit(), Qt::Key_Return);
    palette->zoomButton()->setFocus();
    QTRY_VERIFY(palette->zoomButton()->hasFocus());
    QTest::keyClick(palette->zoomButton(), Qt::Key_Space);
    QVERIFY(picker.full()->isVisible());
    QTRY_COMPARE(picker.full()->pos(), QPoint(0, 0));
    QTRY_VERIFY(picker.full()->hasFocus());
}

// The full view alone at the picker's size, shown and active, as the store has the palette.
struct LoneFullView
{
    LoneFullView() : full(new MyPaletteFullWidget(&window))
    {
        window.resize(kFullSize);
        full->resize(kFullSize);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the full view's window did not become active");
    }

    // The grey the view is painted on.
    QColor ground() const
    {
        const int gray = full->backgroundSlider()->value();
        return QColor(gray, gray, gray);
    }

    QWidget window;
    MyPaletteFullWidget *full;
};

bool inFullView(const Picker &picker, const QWidget *widget)
{
    return widget && (widget == picker.full() || picker.full()->isAncestorOf(widget));
}

// Whether `area` of `image` holds a pixel other than `ground`: something is drawn there.
bool drawnIn(const QImage &image, const QRect &area, const QColor &ground)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != ground)
                return true;
        }
    }
    return false;
}

} // namespace

void MyPaletteFullViewTest::init()
{
    m_deck.reset();
}

void MyPaletteFullViewTest::keysStayInFullView_data()
{
    QTest::addColumn<bool>("backwards");

    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Tab goes round the view, its back button and its slider, each showing the focus; Space,
// Return, Delete, typing and the picker's shortcuts on each of them reach nothing of the
// picker underneath: no chip is erased, Select and Cancel stay unpressed, the description and
// the tab page stay as they were.
void MyPaletteFullViewTest::keysStayInFullView()
{
    QFETCH(bool, backwards);

    Picker picker;
    activate(picker.dialog);
    openFullView(picker);
    const StoredEntries entries = storedEntries();
    const int tabPage = StateStore().tabPageIndex(WidgetDeck::normal);
    QSignalSpy accepted(&picker.dialog, &QDialog::accepted);
    QSignalSpy rejected(&picker.dialog, &QDialog::rejected);
    MyPaletteFullWidget *full = picker.full();

    QList<QWidget *> visited;
    for (int step = 0; step < 7; ++step) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(inFullView(picker, focused), qPrintable(focused ? focused->objectName() : "none"));
        if (!visited.contains(focused))
            visited.append(focused);
        // The focused control shows it.
        const QImage shown = focused->grab().toImage();
        focused->clearFocus();
        QVERIFY(focused->grab().toImage() != shown);
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        // Space and Return press the back button, which closes the view: its job.
        if (focused != full->backButton()) {
            QTest::keyClick(focused, Qt::Key_Space);
            QTest::keyClick(focused, Qt::Key_Return);
        }
        QTest::keyClick(focused, Qt::Key_Delete);
        QTest::keyClicks(focused, QStringLiteral("xy"));
        QTest::keyClick(focused, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(focused, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(full->isVisible());
        QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    const QList<QWidget *> stops {full, full->backButton(), full->backgroundSlider()};
    QCOMPARE(visited.size(), stops.size());
    for (QWidget *stop : stops)
        QVERIFY(visited.contains(stop));

    QVERIFY(storedEntries() == entries);
    QCOMPARE(picker.palette()->model().selection(), QList<QPoint> {QPoint(0, 0)});
    QCOMPARE(picker.palette()->descriptionEdit()->text(), kDescription);
    QCOMPARE(StateStore().myPaletteDescription(), kDescription);
    QCOMPARE(StateStore().tabPageIndex(WidgetDeck::normal), tabPage);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(rejected.count(), 0);
    QVERIFY(picker.dialog.isVisible());
}

// Escape on a single colour goes back to the grid, on the grid closes the view and gives the
// focus back to the zoom button; it never reaches the dialog, which a further Escape, in the
// picker, rejects.
void MyPaletteFullViewTest::escapeClosesInnermostFirst()
{
    Picker picker;
    activate(picker.dialog);
    openFullView(picker);
    QSignalSpy rejected(&picker.dialog, &QDialog::rejected);
    MyPaletteFullWidget *full = picker.full();

    QTest::mouseClick(full, Qt::LeftButton, Qt::NoModifier, full->cellRect(QPoint(1, 0)).center());
    QVERIFY(full->zoomColor() != QColor(Qt::transparent));
    full->backgroundSlider()->setFocus();
    QTRY_VERIFY(full->backgroundSlider()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(full->zoomColor(), QColor(Qt::transparent));
    QVERIFY(full->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!full->isVisible());
    QCOMPARE(rejected.count(), 0);
    QVERIFY(picker.dialog.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), picker.palette()->zoomButton());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
}

// Under each chip its code, in bold, and its name, centred and cut to the chip's width; an
// empty cell has no lines. The geometry is the one the clicks use.
void MyPaletteFullViewTest::chipLabels()
{
    StateStore().setMyPaletteEntry(QPoint(2, 1),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(2, 3)));
    LoneFullView view;
    MyPaletteFullWidget *full = view.full;
    const QImage image = full->grab().toImage();
    const QColor ground = view.ground();

    for (const QPoint &cell : {QPoint(2, 1), QPoint(3, 1)}) {
        const QRect chip = full->cellRect(cell);
        const QRect code = full->codeRect(cell);
        const QRect name = full->nameRect(cell);
        QVERIFY(code.top() > chip.bottom() && name.top() > code.bottom());
        QCOMPARE(code.width(), chip.width());
        QVERIFY(full->gridRect().contains(name));
        QCOMPARE(full->cellAt(name.bottomRight()), cell);
        const PaletteModel::CellContents contents = PaletteModel::storedCell(StateStore(), cell);
        QCOMPARE(contents.hasChip(), cell == QPoint(2, 1));
        QCOMPARE(drawnIn(image, code, ground), contents.hasChip());
        QCOMPARE(drawnIn(image, name, ground), !PaletteModel::labelName(contents.label).isEmpty());
    }
    // Between the cells, beyond the chips' soft frames, nothing is drawn.
    const QRect chip = full->cellRect(QPoint(2, 1));
    const QRect gap(chip.right() + 4, chip.top(), 2,
                    full->nameRect(QPoint(2, 1)).bottom() - chip.top() + 1);
    QVERIFY(gap.right() < full->cellRect(QPoint(3, 1)).left() - 2);
    QVERIFY(!drawnIn(image, gap, ground));
    QCOMPARE(full->cellAt(gap.center()), QPoint(-1, -1));
}

// Hovering a chip, or its labels, shows the chip's tool tip; an empty cell shows none.
void MyPaletteFullViewTest::chipTooltip()
{
    StateStore().setMyPaletteEntry(QPoint(4, 2),
                                   DB::ItemIndex(WidgetDeck::normal, normalChip(3, 1)));
    LoneFullView view;
    MyPaletteFullWidget *full = view.full;

    const auto hover = [full](const QPoint &point) {
        QHelpEvent help(QEvent::ToolTip, point, full->mapToGlobal(point));
        QApplication::sendEvent(full, &help);
    };
    hover(full->nameRect(QPoint(4, 2)).center());
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("N3-1")), qPrintable(QToolTip::text()));
    hover(full->cellRect(QPoint(0, 0)).center());
    QTRY_VERIFY(!QToolTip::isVisible());
}

void MyPaletteFullViewTest::description_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("shown");

    QTest::newRow("a short description") << QStringLiteral("North light, warm greys") << true;
    QTest::newRow("a long one is cut to two lines") << QString(5000, QLatin1Char('w')) << true;
    QTest::newRow("none") << QString() << false;
}

// The palette's description stands above the chips, as My Palette stored it; it never runs
// into them.
void MyPaletteFullViewTest::description()
{
    QFETCH(QString, description);
    QFETCH(bool, shown);

    StateStore().setMyPaletteDescription(description);
    LoneFullView view;
    MyPaletteFullWidget *full = view.full;
    const QImage image = full->grab().toImage();
    const QColor ground = view.ground();

    const QRect text = full->descriptionRect();
    QVERIFY(text.bottom() < full->gridRect().top());
    QVERIFY(text.top() > full->barRect().bottom());
    QCOMPARE(drawnIn(image, text, ground), shown);
    const QRect between(text.left(), text.bottom() + 1, text.width(),
                        full->gridRect().top() - text.bottom() - 1);
    QVERIFY(!drawnIn(image, between, ground));
}

TESSARY_REGISTER_TEST(MyPaletteFullViewTest);
