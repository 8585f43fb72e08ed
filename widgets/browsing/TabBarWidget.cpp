/*
 * Draws the tabs of the pages a collection offers and turns clicks, shortcuts and arrow keys into
 * tabPageSelected requests; it never changes the page itself. reload fills the captions and the
 * visible pages from the collection's settings. paintEvent lays the tabs out left to right and
 * records each tab's rectangle, and pageAt tests against those recorded rectangles, so clicks only
 * land after a paint. The current page is read from StateStore on every use rather than kept here,
 * so it follows whatever was stored after a request was handled.
 */
#include "TabBarWidget.h"

#include "CollectionSettings.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "StateStore.h"
#include "ThemeResources.h"
#include "WidgetShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Corvane {

namespace {

constexpr int kFontStep = 3;
constexpr QSize kBackgroundPlaceholder(30, 30);
// Added to each caption's text width to give the tab's width.
constexpr int kTabPadding = 31;

const QString kBackgroundKey = QStringLiteral("image.widget.bar.background");

struct PageCaption
{
    TabBarPage page;
    const char *key;
};

// In the order in which the captions are loaded.
constexpr PageCaption kCaptions[] = {
    {PageOfTextures, "tab.bar.textures.caption"},
    {PageOfColorVistral, "tab.bar.color.vistral.caption"},
    {PageOfProducts, "tab.bar.products.caption"},
    {PageOfColorSchemes, "tab.bar.color.schemes.caption"},
};

// The second key of the Ctrl+T, Ctrl+digit chord, by tab number.
constexpr Qt::Key kDigitKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

} // namespace

TabBarWidget::TabBarWidget(QWidget *parent) : QWidget(parent)
{
    // StrongFocus lets the arrow keys reach keyPressEvent. Mouse tracking delivers moves with no
    // button held, so the cursor can follow hovering.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    // Loads the last used collection until selectedCollectionChanged reports another.
    reload(StateStore().uuidOfLastUsedCollection());
    setFont(normalFont(kFontStep));

    // The slots in tab order, indexed alongside kDigitKeys, one action per tab.
    void (TabBarWidget::*const switchSlots[])()
        = {&TabBarWidget::switchToTab1, &TabBarWidget::switchToTab2, &TabBarWidget::switchToTab3,
           &TabBarWidget::switchToTab4};
    for (int i = 0; i < 4; ++i) {
        auto *action = new QAction(this);
        action->setShortcut(QKeySequence(QKeyCombination(Qt::CTRL, Qt::Key_T),
                                         QKeyCombination(Qt::CTRL, kDigitKeys[i])));
        connect(action, &QAction::triggered, this, switchSlots[i]);
        addAction(action);
    }
    // As in browsers and tabbed editors: Ctrl+Tab and Ctrl+Page Down go to the next page,
    // Ctrl+Shift+Tab and Ctrl+Page Up to the previous one.
    const QList<QKeySequence> nextKeys {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                        QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
    // Shift+Tab is listed both as Backtab and as Tab, so the shortcut matches whichever key the
    // press is reported with.
    const QList<QKeySequence> previousKeys {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                            QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
    // One action per direction; the lambda captures its step by value.
    for (const auto &[keys, step] : {std::pair(nextKeys, 1), std::pair(previousKeys, -1)}) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this,
                [this, step = step] { switchToNeighbour(step); });
        addAction(action);
    }
}

void TabBarWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    reload(collectionId);
}

QVector<TabBarPage> TabBarWidget::offeredPages(const QVector<TabBarPage> &order, int available)
{
    QVector<TabBarPage> pages;
    for (TabBarPage page : order) {
        // NoPage is offered only when the collection offers nothing. Any other page needs all of
        // its bits in available: page 6 with available 4 gives 6 & 4 = 4, not 6, so it is left
        // out.
        const bool offered = page == NoPage ? available == 0 : (page & available) == page;
        if (offered)
            pages.append(page);
    }
    return pages;
}

void TabBarWidget::reload(const QUuid &collection)
{
    m_backgroundImage = DB::systemThemeImage(kBackgroundKey, kBackgroundPlaceholder);
    // The insert also resets each recorded rectangle to null, so pageAt finds no tab until the
    // next paint.
    for (const PageCaption &caption : kCaptions)
        m_tabs.insert(caption.page,
                      {QRect(), DB::localeString(collection, QLatin1String(caption.key))});
    m_visiblePages = offeredPages(CollectionSettings::tabBarPages(collection),
                                  CollectionSettings::availableTabBarPages(collection));
}

void TabBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The image is tiled across the width; the check keeps the loop from never advancing on an
    // empty image.
    if (m_backgroundImage.width() > 0) {
        for (int x = 0; x < width(); x += m_backgroundImage.width())
            painter.drawImage(x, 0, m_backgroundImage);
    }
    painter.setPen(kCaptionGrey);
    painter.drawLine(0, 0, 0, height());

    const TabBarPage current = currentPage();
    const QFontMetrics metrics = fontMetrics();
    int left = 1;
    const int top = 0;
    const int bottom = height() - 1;
    for (TabBarPage page : m_visiblePages) {
        // operator[] adds an empty entry for a visible page that has no caption.
        TabInfo &tab = m_tabs[page];
        // Tabs grow with their captions: from left 1, a 60-pixel caption gives right 92, a divider
        // there, and the next tab from 93.
        const int right
            = left + metrics.size(Qt::TextSingleLine, tab.caption).width() + kTabPadding;
        const QRect tabRect = rectFromCorners(left, top, right, bottom);
        if (page == current) {
            painter.fillRect(tabRect, kTabCurrentFill);
            painter.setPen(kTabCurrentText);
        } else {
            painter.setPen(kTabOtherText);
        }
        // Drawn twice at the same place: a heavier caption.
        const QRect textRect = rectFromCorners(left, top, right - 1, bottom);
        for (int pass = 0; pass < 2; ++pass)
            painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, tab.caption);
        painter.setPen(kCaptionGrey);
        painter.drawLine(right, top, right, bottom);
        // Recorded for pageAt and tab().
        tab.rect = tabRect;
        left = right + 1;
    }
    paintFocusMark(painter, *this);
    QStringList captions;
    for (TabBarPage page : std::as_const(m_visiblePages))
        captions << m_tabs.value(page).caption;
    m_spoken.painted(this, captions.join(QLatin1Char('|')));
}

TabBarPage TabBarWidget::pageAt(const QPoint &position) const
{
    for (TabBarPage page : m_visiblePages) {
        if (m_tabs.value(page).rect.contains(position))
            return page;
    }
    return NoPage;
}

// A click on the current tab is reported as well; the main widget ignores it.
void TabBarWidget::mousePressEvent(QMouseEvent *event)
{
    const TabBarPage page = pageAt(event->position().toPoint());
    if (page != NoPage)
        pressTab(page);
}

void TabBarWidget::pressTab(TabBarPage page)
{
    emit tabPageSelected(page);
}

void TabBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    const bool overTab = pageAt(event->position().toPoint()) != NoPage;
    // The hand cursor shows only over a tab.
    setCursor(overTab ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TabBarWidget::switchToTab(int number)
{
    // Shortcuts do nothing while the bar is hidden. The number counts from 1 and the position from
    // 0.
    if (isVisible())
        selectVisiblePage(number - 1);
}

// Left and Right (or Up and Down) go to the neighbouring tab; there is no wrapping.
void TabBarWidget::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowKeyStep(*event);
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // When the current page is not visible, indexOf gives -1: Right then selects position 0, and
    // Left gives -2, which selectVisiblePage ignores, just as it ignores a step past either end.
    selectVisiblePage(int(m_visiblePages.indexOf(currentPage())) + step);
}

void TabBarWidget::switchToNeighbour(int step)
{
    const int count = int(m_visiblePages.size());
    if (!isVisible() || count == 0)
        return;
    const int current = int(m_visiblePages.indexOf(currentPage()));
    // From no current page, forward starts at the first page and backward at the last.
    const int from = current >= 0 ? current : (step > 0 ? -1 : count);
    // The double modulo keeps negative steps in range: with 3 pages, from 0 with -1 gives ((-1 %
    // 3) + 3) % 3 = 2, and from 2 with 1 gives 0.
    selectVisiblePage(((from + step) % count + count) % count);
}

void TabBarWidget::selectVisiblePage(int position)
{
    // Out-of-range positions do nothing, whether from arrow keys past an end or from a shortcut
    // beyond the visible count.
    if (position < 0 || position >= m_visiblePages.size())
        return;
    const TabBarPage page = m_visiblePages.at(position);
    // Unlike pressTab, asking again for the current page is not reported.
    if (page != currentPage())
        emit tabPageSelected(page);
}

TabBarPage TabBarWidget::currentPage()
{
    // The stored page of the last used collection.
    return StateStore().tabPageIndex(StateStore().uuidOfLastUsedCollection());
}

void TabBarWidget::switchToTab1()
{
    switchToTab(1);
}

void TabBarWidget::switchToTab2()
{
    switchToTab(2);
}

void TabBarWidget::switchToTab3()
{
    switchToTab(3);
}

void TabBarWidget::switchToTab4()
{
    switchToTab(4);
}

} // namespace Corvane
