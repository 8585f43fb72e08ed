/*
 * Builds the picture shown under the pointer while a chip or a bare colour is dragged, packs the
 * drag's MIME data and runs the drag. Both start functions go through runDrag. runDrag uses QDrag
 * unless setDragRunner has put a function in place, and that function then gets the MIME data in
 * place of a real drag.
 */
#include "ChipDrag.h"

#include "ColorEntry.h"
#include "DragPayload.h"
#include "InterfaceFonts.h"

#include <QDrag>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QTextOption>
#include <QWidget>

#include <memory>

namespace Corvane {

namespace {

constexpr QSize kPixmapSize(128, 64);
constexpr int kTextMargin = 2;
constexpr int kFontStep = 2;
constexpr QPointF kGradientEnd(16, 63);
constexpr qreal kMiddleStop = 0.65;
constexpr int kMiddleAlpha = 208;
constexpr int kEndAlpha = 160;

// Takes the colour by value and returns the changed copy.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

DragRunner &dragRunner()
{
    // A function-local static, so the runner exists on first use. It starts as an empty
    // std::function, which tests false.
    static DragRunner runner;
    return runner;
}

Qt::DropAction runDrag(QWidget *source, const QPixmap &pixmap, QMimeData *mime)
{
    if (dragRunner()) {
        // The runner only borrows the data, so it is deleted here once the runner returns.
        const std::unique_ptr<QMimeData> owned(mime);
        return dragRunner()(source, *owned);
    }
    // With no runner, QDrag takes ownership of the MIME data. The hot spot is the pixmap's
    // top-left corner, and copying is both the only allowed action and the default one.
    auto *drag = new QDrag(source);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(0, 0));
    drag->setMimeData(mime);
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace

QPixmap dragPixmap(const QColor &color, const QString &text)
{
    QPixmap pixmap(kPixmapSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The gradient runs from the top-left corner towards (16,63). It is fully opaque at the start,
    // alpha 208 at 65% and 160 at the end, so the colour fades mostly downwards.
    QLinearGradient gradient(QPointF(0, 0), kGradientEnd);
    gradient.setColorAt(0, withAlpha(color, 255));
    gradient.setColorAt(kMiddleStop, withAlpha(color, kMiddleAlpha));
    gradient.setColorAt(1, withAlpha(color, kEndAlpha));
    painter.fillRect(pixmap.rect(), gradient);

    painter.setFont(italicFont(kFontStep));
    painter.setPen(Qt::black);
    QTextOption option(Qt::AlignRight | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    // The text is word-wrapped, aligned to the top right and kept 2 pixels inside each edge.
    const QRectF textRect(
        pixmap.rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin));
    // Drawn twice, so that the antialiased edges come out darker.
    painter.drawText(textRect, text, option);
    painter.drawText(textRect, text, option);
    return pixmap;
}

Qt::DropAction startChipDrag(QWidget *source, DragSource from, const QUuid &collection,
                             const DB::ColorEntry &entry)
{
    // The pixmap shows the entry's RGB colour and its code.
    return runDrag(source, dragPixmap(QColor(entry.red, entry.green, entry.blue), entry.code()),
                   chipMimeData(from, collection, entry));
}

Qt::DropAction startColorDrag(QWidget *source, DragSource from, const QColor &color,
                              const QString &label, const QString &name1, const QString &name2)
{
    return runDrag(source, dragPixmap(color, label), colorMimeData(from, color, name1, name2));
}

void setDragRunner(const DragRunner &runner)
{
    // Stores a copy. Passing an empty function sends drags back through QDrag.
    dragRunner() = runner;
}

} // namespace Corvane
