/*
 * Tests AccessiblePaintedWidget against a small widget, Squares, whose items are 20-pixel squares
 * spaced 40 pixels apart in a 100-pixel-wide widget. initTestCase installs a factory that wraps
 * each Squares in a SquaresAccessible, and that interface reads item count, rectangles, focus and
 * actions straight from the widget's fields. The tests then check that items come out as stable
 * child interfaces with screen rectangles, that hit testing and focus find them, that actions
 * reach the widget, and that a child whose index falls out of range turns invalid.
 */
#include "AccessiblePaintedWidgetTest.h"

#include "AccessiblePaintedWidget.h"
#include "TestMain.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

using namespace Corvane;

namespace {

// A widget of `count` squares in a row, the last one outside the widget.
class Squares : public QWidget
{
public:
    // With a width of 100, squares 0 to 2 fit, but square 3 starts at x 120 and lies outside,
    // which is why its state is invisible.
    Squares() { resize(100, 20); }

    // Index 2 gives QRect(80, 0, 20, 20); the 20-pixel gaps between squares hold no item, so a
    // point such as x 30 finds none.
    QRect square(int index) const { return QRect(index * 40, 0, 20, 20); }

    // These fields are read each time the interface is asked, so a test changes the items just by
    // assigning to them.
    int count = 4;
    int current = 1;
    // Each action that reaches the widget is stored as "<action> <index>".
    QStringList pressed;
};

class SquaresAccessible : public AccessiblePaintedWidget
{
public:
    explicit SquaresAccessible(QWidget *widget)
        : AccessiblePaintedWidget(widget, QAccessible::List, QStringLiteral("Squares"))
    { }

    int itemCount() const override { return squares()->count; }
    QRect itemRect(int index) const override { return squares()->square(index); }
    QString itemName(int index) const override { return QStringLiteral("Square %1").arg(index); }
    QAccessible::Role itemRole(int) const override { return QAccessible::ListItem; }
    int focusedItem() const override { return squares()->current; }
    QStringList itemActionNames(int) const override
    {
        return {QAccessibleActionInterface::pressAction()};
    }
    void doItemAction(int index, const QString &action) override
    {
        squares()->pressed << QStringLiteral("%1 %2").arg(action).arg(index);
    }

private:
    // The factory builds this interface only for a Squares, so widget() is one.
    Squares *squares() const { return static_cast<Squares *>(widget()); }
};

// Returns null for any other object, which leaves that object to the other factories.
QAccessibleInterface *squaresFactory(const QString &, QObject *object)
{
    auto *squares = dynamic_cast<Squares *>(object);
    return squares ? new SquaresAccessible(squares) : nullptr;
}

QAccessibleInterface *interfaceOf(Squares &squares)
{
    return QAccessible::queryAccessibleInterface(&squares);
}

} // namespace

// Before any widget is shown: a shown widget may get its interface at once.
void AccessiblePaintedWidgetTest::initTestCase()
{
    QAccessible::installFactory(squaresFactory);
}

void AccessiblePaintedWidgetTest::itemsAsChildren()
{
    Squares squares;
    squares.show();
    QAccessibleInterface *list = interfaceOf(squares);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Squares"));
    QCOMPARE(list->childCount(), 4);
    QAccessibleInterface *second = list->child(1);
    QVERIFY(second && second->isValid());
    QCOMPARE(second->role(), QAccessible::ListItem);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Square 1"));
    QCOMPARE(second->parent(), list);
    QCOMPARE(list->indexOfChild(second), 1);
    // Item rectangles are in screen coordinates: square 1 at (40, 0) in the widget, mapped to
    // global.
    QCOMPARE(second->rect(), QRect(squares.mapToGlobal(QPoint(40, 0)), QSize(20, 20)));
    // The same child each time: screen readers keep it by identity.
    QCOMPARE(list->child(1), second);
    // Asking again for the widget gives back the same interface it gave before.
    QCOMPARE(QAccessible::queryAccessibleInterface(&squares), list);
    // Index 4 equals count, one past the last item, so there is no child there.
    QVERIFY(!list->child(4));
    QVERIFY(list->child(3)->state().invisible);
    QVERIFY(!second->state().invisible);
}

void AccessiblePaintedWidgetTest::childAtAndFocus()
{
    Squares squares;
    squares.show();
    squares.setFocusPolicy(Qt::StrongFocus);
    QAccessibleInterface *list = interfaceOf(squares);
    // x 85 falls inside square 2, which covers 80 to 100.
    const QPoint inThird = squares.mapToGlobal(QPoint(85, 10));
    QCOMPARE(list->childAt(inThird.x(), inThird.y()), list->child(2));
    const QPoint between = squares.mapToGlobal(QPoint(30, 10));
    QVERIFY(!list->childAt(between.x(), between.y()));
    // focusedItem() returns the widget's current, which is 1.
    QCOMPARE(list->focusChild(), list->child(1));
}

void AccessiblePaintedWidgetTest::actionsReachTheWidget()
{
    Squares squares;
    // The widget is never shown here: actions work without it.
    QAccessibleInterface *item = interfaceOf(squares)->child(2);
    QAccessibleActionInterface *actions = item->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Toggle is not among the item's action names, so it never reaches doItemAction and only the
    // press gets recorded.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(squares.pressed, QStringList {QAccessibleActionInterface::pressAction() + " 2"});
}

// An item whose place is gone says so instead of answering for another.
void AccessiblePaintedWidgetTest::itemGoneIsInvalid()
{
    Squares squares;
    QAccessibleInterface *list = interfaceOf(squares);
    QAccessibleInterface *last = list->child(3);
    // Shrinking the count leaves child 3, fetched earlier, pointing at an index that is now out of
    // range.
    squares.count = 2;
    QVERIFY(!last->isValid());
    QVERIFY(last->state().invalid);
    QVERIFY(last->text(QAccessible::Name).isEmpty());
    QCOMPARE(list->indexOfChild(last), -1);
    QCOMPARE(list->childCount(), 2);
}

TESSARY_REGISTER_TEST(AccessiblePaintedWidgetTest);
