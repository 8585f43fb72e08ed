#pragma once

#include "ChipLocator.h"
#include "ChipStrip.h"
#include "ColorEntry.h"
#include "ColorPage.h"
#include "CurrentItemTracker.h"
#include "Enums.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include <array>
#include <optional>

class QMimeData;

namespace Corvane {

// Three cards of the collection side by side: the previous card, the current card (wider,
// in the middle) and the next card, each a stack of chips under a one-line title. The
// current card and row, and the filters, are read from the state store at every paint;
// clicks and wheel turns are only reported through signals.
class CardRollerWidget : public QWidget, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    enum Card { LeftCard = 0, MiddleCard = 1, RightCard = 2 };
    static constexpr int kCardCount = 3;

    explicit CardRollerWidget(QWidget *parent = nullptr);

    // Geometry, set on resize.
    QRect cardRect(int card) const { return m_cardRects.at(card); }
    QRect titleRect(int card) const { return m_titleRects.at(card); }
    QRect dropArea() const { return m_dropArea; }
    // The dotted frame around the current card while the roller has the keyboard focus.
    QRect focusRect() const { return m_focusRect; }
    // The chips of a card as the last paint laid them out, in row order.
    const ChipStrip &chips(int card) const { return m_chips.at(card); }
    QVector<QRect> chipRects(int card) const;
    // The pages the last paint showed.
    const DB::ColorPage &shownPage(int card) const { return m_shownPages.at(card); }
    // The title over a card as the last paint showed it: its name, else its number.
    QString cardTitle(int card) const;
    // Whether the chip at `row` (from 0) of a shown card hides behind the made-to-order
    // overlay.
    bool chipHidden(int card, int row) const;
    // What the pointer on such a chip shows: why it cannot be taken.
    static QString madeToOrderToolTip();

    // What a click on the chip at `row` (from 0) of a shown card does: a side card rolls
    // into the middle, and the chip becomes the current one unless it hides.
    void pressChip(int card, int row);
    // What Insert does, for the chip at `row` of the current card: reports it for My Palette
    // unless it hides; false when it does.
    bool insertShownChip(int row, ChipPlacement placement = AddToFirstEmptyCell);

    // The chips of `rowCount` rows stacked in a card rectangle: one pixel between chips,
    // the last chip taking the remainder. A card without rows has no chips.
    static QVector<QRect> chipLayout(const QRect &cardRect, int rowCount);

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);

signals:
    void roll(Direction dir);
    void pageChangedInteractively(int newPage);
    void rowChangedInteractively(int newRow);
    void collectionSelectedInteractively(const QUuid &collectionId);
    // A colour text pasted (Ctrl+V) or dropped onto the cards, with the code of its label;
    // where it lands is the receiver's rule.
    void colorArrivedInteractively(const QColor &color, const QStringList &codes);
    // Insert or Ctrl+Return (add), Shift+Insert (onto the selected cells): the current chip
    // is to go into My Palette.
    void insertChipInteractively(const QUuid &collection, const DB::ColorEntry &chip,
                                 Corvane::ChipPlacement placement);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct ChipHit
    {
        int card = -1;
        int row = -1;
    };

    void loadMtoPixmap(const QUuid &collection);
    void updateGeometryRects();
    // Loads the middle page and its neighbours; false when one of them does not load.
    bool loadShownPages(const QUuid &collection);
    void paintFrames(QPainter &painter) const;
    // The chips of the shown page of `card`, laid out in its card rectangle.
    ChipStrip cardChips(int card, const QUuid &collection) const;
    void paintCard(QPainter &painter, int card, bool maskMto, int currentRow,
                   QRect &selection) const;
    QPixmap scaledMtoPixmap(const QSize &chipSize) const;
    ChipHit chipAt(const QPoint &position) const;
    // Made-to-order chips hide behind an overlay for "duvalin" cards unless "ShowMto" is on.
    bool mtoMasked() const;
    bool isMaskedChip(const ChipHit &hit, bool maskMto) const;
    // The chips of the current card as the store names it; false when it does not load.
    bool loadCurrentCard(DB::ColorPage &page) const;
    // Up and Down step to the neighbouring chip, Home and End go to the first and last;
    // chips hidden behind the made-to-order overlay are passed over.
    void moveRowByKey(int key);
    // The current chip unless it hides behind the made-to-order overlay.
    bool currentUnmaskedChip(DB::ColorEntry &chip) const;
    void copyCurrentChip() const;
    void pasteColor();
    // The chip of the current card under a press, which a drag then carries; none for a
    // press elsewhere.
    std::optional<DB::ColorEntry> draggableChip(const ChipHit &hit) const;
    // The chip a drop names: its own collection and row, else a row whose code is one of the
    // colour's names or whose colour is exactly the colour, else the nearest chip of the
    // collection on show when it is close enough.
    bool dropTarget(const QMimeData *mime, QUuid &collection, DB::ColorEntry &row) const;
    // The chip a colour names (chipForColor), near chips sought among the main widget's
    // CIELAB values of the collection on show.
    bool colorTarget(const QColor &color, const QStringList &codes, QUuid &collection,
                     DB::ColorEntry &row) const;
    // Brings the chip's card and row into view, switching collection first when needed.
    void goToChip(const QUuid &collection, const DB::ColorEntry &row);

    QPixmap m_mtoPixmap;
    QVector<int> m_paintOrder;
    std::array<DB::ColorPage, kCardCount> m_shownPages;
    // The cards shown lately, by what chose them (the collection's file, the card and the
    // filters), most recent first: paints that do not move the cards, and coming back to a
    // collection, read nothing.
    QList<std::pair<QString, std::array<DB::ColorPage, kCardCount>>> m_keptPages;
    std::array<QRect, kCardCount> m_cardRects;
    QRect m_dropArea;
    QRect m_focusRect;
    std::array<QRect, kCardCount> m_titleRects;
    std::array<ChipStrip, kCardCount> m_chips;
    ChipPress<DB::ColorEntry> m_press;
    CurrentItemTracker m_spoken;
};

} // namespace Corvane
