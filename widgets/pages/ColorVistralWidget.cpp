#include "ColorVistralWidget.h"

#include "CardQueries.h"
#include "ColorEntry.h"
#include "ColorVistralViewport.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TabPageHelpers.h"
#include "WidgetShortcuts.h"

#include <QKeyEvent>

namespace Corvane {

namespace {

constexpr int kFontStep = 2;
constexpr int kViewportMargin = 10;

} // namespace

ColorVistralWidget::ColorVistralWidget(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ColorVistralWidget"));
    m_content = new ColorVistralViewport(this);
    setUpScrollingPage(this, m_content);
    setViewportMargins(kViewportMargin, kViewportMargin, kViewportMargin, kViewportMargin);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    m_content->reload(StateStore().uuidOfLastUsedCollection());
    setFont(normalFont(kFontStep));
    m_content->setFont(normalFont(kFontStep));
}

void ColorVistralWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    m_content->reload(collectionId);
    if (!hiddenByOwner(this))
        m_content->layoutContent();
}

void ColorVistralWidget::updateLayout()
{
    m_content->setMinimumSize(maximumViewportSize());
    // The viewport sits inside the margins; each continues the main background seamlessly.
    setBackgroundBehind(this);
    setBackgroundBehind(viewport());
    m_content->layoutContent();
}

void ColorVistralWidget::mouseMoveEvent(QMouseEvent *) { }

// The margins around the viewport are the page's own pixels; they carry the focus mark. The
// chip the arrow keys went to is marked while the page has the focus.
bool ColorVistralWidget::event(QEvent *event)
{
    const bool handled = QScrollArea::event(event);
    paintFocusMarkAfter(*this, *event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        m_content->setKeyboardMarkShown(hasFocus());
    return handled;
}

// Without chips to go to, the arrow keys scroll as in any scroll area.
void ColorVistralWidget::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<ChipPlacement> placement = chipInsertKey(*event)) {
        insertChipOf(m_content->keyboardEntry(), *placement);
        return;
    }
    if (arrowKeyStep(*event) != 0 && m_content->moveKeyboardChip(event->key())) {
        const QRect chip = m_content->keyboardChipRect();
        ensureVisible(chip.center().x(), chip.center().y(), chip.width() / 2 + kViewportMargin,
                      chip.height() / 2 + kViewportMargin);
        return;
    }
    QScrollArea::keyPressEvent(event);
}

// A trend colour names the chip it stands for; one without such a chip gives none.
void ColorVistralWidget::insertChipOf(const DB::ColorVistralEntry *entry, ChipPlacement placement)
{
    if (!entry)
        return;
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    DB::ColorEntry chip;
    if (entry->rowId > 0 && DB::loadRowById(collection, entry->rowId, chip) == DB::StatusOk)
        emit insertChipInteractively(collection, chip, placement);
}

void ColorVistralWidget::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    updateLayout();
}

namespace {

// A chip of `content` as it stands in `page`.
std::optional<ChipRef> inPage(const QWidget *page, const QWidget *content,
                              std::optional<ChipRef> chip)
{
    if (chip)
        chip->rect.moveTopLeft(content->mapTo(page, chip->rect.topLeft()));
    return chip;
}

} // namespace

std::optional<ChipRef> ColorVistralWidget::chipRefAt(const QPoint &position) const
{
    return inPage(this, m_content, m_content->chipRefAt(m_content->mapFrom(this, position)));
}

// The context-menu key reaches the page, which has the focus, not its content.
std::optional<ChipRef> ColorVistralWidget::keyboardChipRef() const
{
    return inPage(this, m_content, m_content->keyboardChipRef());
}

} // namespace Corvane
