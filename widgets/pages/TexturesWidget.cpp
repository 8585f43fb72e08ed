#include "TexturesWidget.h"

#include "FocusMark.h"
#include "StateStore.h"
#include "TabPageHelpers.h"
#include "TexturesViewport.h"

namespace Corvane {

namespace {

constexpr int kViewportMargin = 16;

} // namespace

TexturesWidget::TexturesWidget(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("TexturesWidget"));
    m_content = new TexturesViewport(this);
    setUpScrollingPage(this, m_content);
    setViewportMargins(kViewportMargin, kViewportMargin, kViewportMargin, kViewportMargin);
    // The page's own background shows through the viewport and the content.
    viewport()->setAutoFillBackground(false);

    m_content->loadTextures(StateStore().uuidOfLastUsedCollection());
}

// A hidden page reads and decodes its textures, and lays them out, when it is shown.
void TexturesWidget::selectedCollectionChanged(const QUuid &collectionId)
{
    if (hiddenByOwner(this)) {
        m_stale = true;
        return;
    }
    m_content->loadTextures(collectionId);
    selectedPageChanged();
}

void TexturesWidget::selectedPageChanged()
{
    if (hiddenByOwner(this))
        return;
    m_content->layoutContent();
    m_content->update();
}

void TexturesWidget::selectedRowChanged()
{
    m_content->update();
}

void TexturesWidget::updateLayout()
{
    if (hiddenByOwner(this)) {
        m_stale = true;
        return;
    }
    m_content->setMinimumSize(maximumViewportSize());
    setBackgroundBehind(this);
    m_content->layoutContent();
    m_content->update();
}

void TexturesWidget::mouseMoveEvent(QMouseEvent *) { }

void TexturesWidget::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    if (!m_stale)
        return;
    m_stale = false;
    m_content->loadTextures(StateStore().uuidOfLastUsedCollection());
    updateLayout();
}

// The margins around the viewport are the page's own pixels; they carry the focus mark.
bool TexturesWidget::event(QEvent *event)
{
    const bool handled = QScrollArea::event(event);
    paintFocusMarkAfter(*this, *event);
    return handled;
}

void TexturesWidget::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    updateLayout();
}

} // namespace Corvane
