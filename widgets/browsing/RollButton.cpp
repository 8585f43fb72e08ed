/*
 * Builds a push button that repeats its clicks while held and takes its fixed size from the
 * theme's normal image for its direction. It paints the down or the normal image and then the
 * focus mark. Its accessible name and tool tip come from the selected collection, first in the
 * constructor and then on each change.
 */
#include "RollButton.h"

#include "FocusMark.h"
#include "ShownText.h"
#include "StateStore.h"
#include "ThemeResources.h"

#include <QPainter>

namespace Corvane {

namespace {

const QString kImageKey = QStringLiteral("image.widget.roll.%1.%2");

} // namespace

RollButton::RollButton(int kind, QWidget *parent) : QPushButton(parent), m_kind(kind)
{
    setAutoRepeat(true);
    const QString way = kind == Backward ? QStringLiteral("backward") : QStringLiteral("forward");
    m_normalImage = DB::systemThemeImage(kImageKey.arg(way, QStringLiteral("normal")), size());
    m_downImage = DB::systemThemeImage(kImageKey.arg(way, QStringLiteral("down")), size());
    setFixedSize(m_normalImage.size());
    // Names the button at once from the last used collection, before any change signal arrives.
    selectedCollectionChanged(StateStore().uuidOfLastUsedCollection());
}

// The theme images are shared by every collection; the words are the collection's.
void RollButton::selectedCollectionChanged(const QUuid &collectionId)
{
    if (m_kind == Backward)
        nameIconButton(this, collectionId,
                       {"accessible.roll.backward", "Previous card", "tiptext.roll.backward",
                        "Previous card"});
    else
        nameIconButton(
            this, collectionId,
            {"accessible.roll.forward", "Next card", "tiptext.roll.forward", "Next card"});
}

void RollButton::paintEvent(QPaintEvent *)
{
    const QImage &image = isDown() ? m_downImage : m_normalImage;
    QPainter painter(this);
    // A missing theme image leaves only the focus mark drawn.
    if (!image.isNull())
        painter.drawImage(
            rect().translated((width() - image.width()) / 2, (height() - image.height()) / 2),
            image);
    paintFocusMark(painter, *this);
}

} // namespace Corvane
