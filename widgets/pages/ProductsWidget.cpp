/*
 * Shows the current chip's code in a one-line label and, below it, a wrapping list of the product
 * group or product names loaded for that chip. Changing the collection or the colour, and showing
 * the page, all go through refresh, which reloads both from the last used collection. Resizing
 * goes through layoutItems, which places the label and the list inside the margins and gives the
 * list the main background behind it. The page itself takes the focus and turns the arrow keys
 * into sideways scrolls of the list.
 */
#include "ProductsWidget.h"

#include "CollectionSettings.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "MainBackground.h"
#include "RectCorners.h"
#include "StateStore.h"
#include "TabPageHelpers.h"
#include "VeltraCustomStyle.h"
#include "VistralQueries.h"
#include "WidgetShortcuts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

#include <vector>

namespace Corvane {

namespace {

constexpr int kFontStep = 4;
constexpr int kMargin = 8;
constexpr int kListGap = 8;
const QColor kCodeColor(228, 228, 228);
const QColor kListTextColor(189, 189, 189);

} // namespace

ProductsWidget::ProductsWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProductsWidget"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);

    m_scrollBarStyle = new VeltraCustomStyle;
    m_scrollBarStyle->setParent(this);
    m_codeLabel = new QLabel(this);
    m_productList = new QListWidget(this);
    m_productList->setFrameShape(QFrame::NoFrame);
    // The list never takes the focus, so key presses reach the page and its keyPressEvent.
    m_productList->setFocusPolicy(Qt::NoFocus);
    m_productList->setViewMode(QListView::ListMode);
    m_productList->setFlow(QListView::TopToBottom);
    // With top-to-bottom flow and wrapping, the names fill a column and go on in the next, so the
    // list scrolls sideways; hence the custom style goes on the horizontal scroll bar.
    m_productList->setWrapping(true);
    m_productList->setSelectionMode(QAbstractItemView::NoSelection);
    m_productList->horizontalScrollBar()->setStyle(m_scrollBarStyle);

    setFont(normalFont(kFontStep));
    QPalette palette = this->palette();
    // WindowText carries the code colour, which the label inherits from the page's palette.
    palette.setBrush(QPalette::All, QPalette::WindowText, kCodeColor);
    setPalette(palette);
}

void ProductsWidget::selectedCollectionChanged(const QUuid &)
{
    refresh();
}

void ProductsWidget::selectedColorChanged()
{
    refresh();
}

void ProductsWidget::showEvent(QShowEvent *)
{
    refresh();
}

void ProductsWidget::resizeEvent(QResizeEvent *)
{
    layoutItems(rect());
}

// The page paints nothing itself but its focus mark, in the margin around the list.
void ProductsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFocusMark(painter, *this);
}

// The names run in columns: the arrow keys scroll the list a step back or forward.
void ProductsWidget::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowKeyStep(*event);
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A negative step scrolls the list one step back, a positive one a step forward.
    m_productList->horizontalScrollBar()->triggerAction(
        step < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

void ProductsWidget::layoutItems(const QRect &rect)
{
    const QRect area = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Measuring "Xg" covers both a capital and a descender; the label is exactly one such line
    // tall.
    const int lineHeight
        = QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("Xg")).height();
    m_codeLabel->setGeometry(
        rectFromCorners(area.left(), area.top(), area.right(), area.top() + lineHeight - 1));
    // The list starts kListGap pixels below the label's last row: with the area's top at 8 and a
    // line height of 20, the label spans rows 8 to 27 and the list starts at row 36.
    m_productList->setGeometry(rectFromCorners(
        area.left(), m_codeLabel->geometry().bottom() + kListGap + 1, area.right(), area.bottom()));

    QPalette palette = m_productList->palette();
    // The background brush is taken only when there is a parent; the text colour is set either
    // way.
    if (parentWidget())
        palette.setBrush(QPalette::All, QPalette::Base, mainBackgroundBrushBehind(m_productList));
    palette.setBrush(QPalette::All, QPalette::Text, kListTextColor);
    m_productList->setPalette(palette);
}

void ProductsWidget::refresh()
{
    // Showing the page refreshes it.
    if (hiddenByOwner(this))
        return;
    // Updates stay off while the label and the list are emptied and refilled, so no half-filled
    // state gets painted.
    setUpdatesEnabled(false);
    // Without a current chip, the label keeps this single space and the list stays empty.
    m_codeLabel->setText(QStringLiteral(" "));
    m_productList->clear();
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    DB::ColorEntry chip;
    if (currentChip(collection, chip)) {
        m_codeLabel->setText(chip.code());
        std::vector<QString> names;
        // The collection's product groups mode decides which names are loaded; any other mode
        // shows the code with an empty list.
        switch (int(CollectionSettings::productGroupsMode(collection))) {
        case GroupsWithProductTooltip:
            DB::loadProductGroupNames(collection, chip.id, names);
            break;
        case Products:
            DB::loadProductNames(collection, chip.id, names);
            break;
        default:
            break;
        }
        for (const QString &name : names)
            m_productList->addItem(name);
        // Lay the names out now, so that an immediate grab or paint shows them.
        m_productList->doItemsLayout();
    }
    setUpdatesEnabled(true);
}

} // namespace Corvane
