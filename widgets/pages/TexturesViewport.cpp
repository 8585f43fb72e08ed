/*
 * Lays out and paints the textures page's content: one tile per texture-map entry of the current
 * card, tinted by the current chip's colour, or, after a click, the chosen texture alone over the
 * page. layoutContent reads the card through the state store, fills m_tileRects and m_chosenRect
 * and resizes the widget. Painting and hit testing only read those members, so layout must run
 * after the card, the width or the choice changes. loadTextures decodes a collection's textures
 * once into m_textures, and painting looks them up by id.
 */
#include "TexturesViewport.h"

#include "AccessiblePaintedWidget.h"
#include "CardQueries.h"
#include "CollectionSettings.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "RectCorners.h"
#include "StateStore.h"
#include "StatusCodes.h"
#include "TabPageHelpers.h"
#include "ThemeResources.h"
#include "VistralQueries.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace Corvane {

namespace {

constexpr int kTitleFontStep = 4;
constexpr int kNameFontStep = 2;
constexpr int kTitleGap = 8;
constexpr int kRowGap = 16;
constexpr int kNameGap = 5;
constexpr int kTilesPerRow = 3;
constexpr QSize kDefaultTextureSize(148, 96);
const QString kMessageKey = QStringLiteral("textures.select.message");

// One channel: the chip and texture mixed by `alpha`, kept to 8 bits, times the texture.
int tintChannel(int chip, int texture, double alpha)
{
    // Example: chip 200, texture 100, alpha 0.5 gives mixed 150, then (150 * 100) >> 8 = 58. The
    // shift divides by 256, so even texture 255 with mixed 255 comes out as 254.
    const int mixed = int(chip * alpha + texture * (1.0 - alpha)) & 0xff;
    return (mixed * texture) >> 8;
}

// Four copies of `image`, the right ones mirrored left to right and the lower ones top to
// bottom: repeated, its copies meet at matching edges, without seams.
QImage mirroredBlock(const QImage &image)
{
    QImage block(image.width() * 2, image.height() * 2, QImage::Format_ARGB32);
    QPainter painter(&block);
    painter.drawImage(0, 0, image);
    painter.drawImage(image.width(), 0, image.mirrored(true, false));
    painter.drawImage(0, image.height(), image.mirrored(false, true));
    painter.drawImage(image.width(), image.height(), image.mirrored(true, true));
    return block;
}

} // namespace

TexturesViewport::TexturesViewport(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TexturesViewport"));
    setAttribute(Qt::WA_MouseTracking);
}

void TexturesViewport::loadTextures(const QUuid &collection)
{
    DB::loadTextures(collection, m_textures);
}

void TexturesViewport::resizeEvent(QResizeEvent *)
{
    // resize() inside layoutContent sends a resize event; the flag keeps that event from starting
    // a second layout while the first still runs.
    if (!m_layingOut)
        layoutContent();
}

void TexturesViewport::layoutContent()
{
    m_layingOut = true;
    m_tileRects.clear();
    const QUuid collection = currentCollection();
    const QSize tile = CollectionSettings::textureSize(collection, kDefaultTextureSize);
    const int titleHeight = QFontMetrics(boldFont(kTitleFontStep)).height();
    const int nameHeight = QFontMetrics(italicFont(kNameFontStep)).height();
    const int w = width();

    DB::ColorPage card;
    // A failed load leaves `card` invalid, and the texture map is then read for card id 0.
    DB::loadPageByIndex(collection, StateStore().pageIndex(collection), card);
    std::vector<DB::TextureMapEntry> entries;
    DB::loadTextureMap(collection, card.isValid() ? card.id : 0, entries);

    // Tiles sit at multiples of `step`, so the first is flush left and the third ends at the right
    // edge. Example: width 500 and tile width 148 give (500 - 444) / 2 = 28 and a step of 176,
    // with tiles at x 0, 176 and 352 (right 499).
    const int step = tile.width() + (w - kTilesPerRow * tile.width()) / 2;
    const int rowStep = tile.height() + nameHeight + kRowGap;
    QRect rect(QPoint(0, titleHeight + kTitleGap), tile);
    for (const DB::TextureMapEntry &entry : entries) {
        // Wrapping is checked before a tile is placed. In the example, the fourth tile at x 528
        // (right 675) moves back to x 0, one rowStep lower.
        if (rect.right() > w - 1)
            rect.moveTopLeft(QPoint(0, rect.top() + rowStep));
        m_tileRects.emplace_back(rect, entry);
        rect.translate(step, 0);
    }
    // With no tiles, the bottom of the first, unused tile position is taken, so the height still
    // covers the title and one row.
    const int lastBottom = m_tileRects.empty() ? rect.bottom() : m_tileRects.back().first.bottom();
    m_chosenRect = QRect();
    if (chosenEntry()) {
        // The chosen texture fills the visible page below its name; nothing scrolls.
        resize(minimumSize().expandedTo(QSize(w, 1)));
        // m_chosenRect is set only here, when chosenEntry() found the entry among the tiles just
        // laid out; paintChosen relies on this when it reads that entry.
        m_chosenRect = rectFromCorners(0, titleHeight + kTitleGap, width() - 1, height() - 1);
    } else {
        // A card without the chosen texture shows the tiles, and the choice is over.
        m_chosenTexture = -1;
        // The height reaches the last tile's bottom plus one name line and a row gap, so the
        // scroll area can scroll down to the last names.
        resize(w, lastBottom + nameHeight + kRowGap);
    }

    m_layingOut = false;
    // The chosen texture comes first, then the tile ids in layout order, so a change in the choice
    // or in the tiles alone is enough to notify.
    std::vector<qint64> spoken {m_chosenTexture};
    for (const auto &[tile, entry] : m_tileRects)
        spoken.push_back(entry.textureId);
    if (spoken != m_spokenTiles) {
        m_spokenTiles = spoken;
        AccessiblePaintedWidget::notifyItemsChanged(this);
    }
}

QColor TexturesViewport::chipColor(const QUuid &collection)
{
    DB::ColorEntry chip;
    return currentChip(collection, chip) ? QColor(chip.red, chip.green, chip.blue)
                                         : QColor(255, 0, 0);
}

QImage TexturesViewport::tintedImage(const QImage &texture, const QColor &chip, double alpha)
{
    if (texture.isNull())
        return QImage();
    // Converting to ARGB32 lets each scan line be read as QRgb values; qRgb then drops alpha,
    // making every output pixel opaque.
    const QImage source = texture.convertToFormat(QImage::Format_ARGB32);
    QImage tinted(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(tinted.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            out[x] = qRgb(tintChannel(chip.red(), qRed(pixel), alpha),
                          tintChannel(chip.green(), qGreen(pixel), alpha),
                          tintChannel(chip.blue(), qBlue(pixel), alpha));
        }
    }
    return tinted;
}

void TexturesViewport::paintEvent(QPaintEvent *)
{
    // The chip colour is read through the store at every paint, so a row change needs only
    // update(), not a new layout.
    const QColor chip = chipColor(currentCollection());
    QPainter painter(this);
    painter.setRenderHints(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(boldFont(kTitleFontStep));
    painter.setPen(Qt::white);
    // In the chosen view the message is not drawn, because paintChosen writes the texture's name
    // in its place.
    if (!m_chosenRect.isNull()) {
        paintChosen(painter, chip);
        return;
    }
    painter.drawText(rect(), Qt::TextSingleLine,
                     DB::localeString(currentCollection(), kMessageKey));
    for (const auto &[tile, entry] : m_tileRects)
        paintTile(painter, tile, entry, chip);
}

// The chosen texture's name in place of the message, and the texture, tinted, repeated over
// the rest of the page.
void TexturesViewport::paintChosen(QPainter &painter, const QColor &chip) const
{
    const DB::TextureMapEntry *entry = chosenEntry();
    const auto texture = m_textures.constFind(entry->textureId);
    painter.drawText(rect(), Qt::TextSingleLine, entry->name);
    // A texture id missing from m_textures, or an empty image, leaves only the name and the frame.
    if (texture != m_textures.cend()) {
        const QImage tinted = tintedImage(texture->image, chip, entry->alpha);
        if (!tinted.isNull())
            painter.drawTiledPixmap(m_chosenRect, QPixmap::fromImage(mirroredBlock(tinted)));
    }
    paintFrame(painter, m_chosenRect);
}

void TexturesViewport::paintFrame(QPainter &painter, const QRect &area) const
{
    // Three nested rectangles: faint one pixel outside the area, the frame on its edge, light one
    // pixel inside.
    painter.setPen(kTextureFrameFaint);
    painter.drawRect(area.adjusted(-1, -1, 1, 1));
    painter.setPen(kTextureFrame);
    painter.drawRect(area);
    painter.setPen(kTextureFrameLight);
    painter.drawRect(area.adjusted(1, 1, -1, -1));
}

void TexturesViewport::paintTile(QPainter &painter, const QRect &tile,
                                 const DB::TextureMapEntry &entry, const QColor &chip) const
{
    const auto texture = m_textures.constFind(entry.textureId);
    if (texture == m_textures.cend())
        return;
    const QImage tinted = tintedImage(texture->image, chip, entry.alpha);
    // The source rectangle clips the image to the tile size; a smaller image draws only its own
    // size.
    painter.drawImage(tile.topLeft(), tinted, QRect(QPoint(0, 0), tile.size()));
    paintFrame(painter, tile);

    painter.setFont(italicFont(kNameFontStep));
    painter.setPen(Qt::white);
    // The name box starts kNameGap below the tile and is as tall as the tile. Example: a tile from
    // top 40 to bottom 135 gives a name box from 140 to 235, 96 pixels high.
    const QRect name = rectFromCorners(tile.left(), tile.bottom() + kNameGap, tile.right(),
                                       2 * tile.bottom() - tile.top() + kNameGap);
    painter.drawText(name, Qt::TextSingleLine, entry.name);
    painter.drawText(name, Qt::TextSingleLine, entry.name);
}

const DB::TextureMapEntry *TexturesViewport::tileAt(const QPoint &position) const
{
    for (const auto &[tile, entry] : m_tileRects) {
        // Returns the first tile containing the point, in layout order.
        if (tile.contains(position))
            return &entry;
    }
    return nullptr;
}

const DB::TextureMapEntry *TexturesViewport::chosenEntry() const
{
    // Linear search by texture id over the tiles of the current layout, so a choice the card no
    // longer offers finds nothing.
    for (const auto &[tile, entry] : m_tileRects) {
        if (entry.textureId == m_chosenTexture)
            return &entry;
    }
    return nullptr;
}

// The tiles, and the chosen texture, answer a click.
void TexturesViewport::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const bool clickable
        = m_chosenRect.isNull() ? tileAt(position) != nullptr : m_chosenRect.contains(position);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TexturesViewport::mousePressEvent(QMouseEvent *event)
{
    // Only the left button held alone counts; a left press with another button already down does
    // nothing.
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    // In the chosen view any left click, wherever it lands, ends the choice and returns to the
    // tiles.
    if (!m_chosenRect.isNull()) {
        m_chosenTexture = -1;
    } else {
        const DB::TextureMapEntry *entry = tileAt(position);
        if (!entry)
            return;
        m_chosenTexture = entry->textureId;
    }
    // Layout runs first, so m_chosenRect matches the new state. The cursor is then set as for a
    // move over the new layout.
    layoutContent();
    update();
    mouseMoveEvent(event);
}

} // namespace Corvane
