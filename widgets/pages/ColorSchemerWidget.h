#pragma once

#include "ChipLocator.h"
#include "ChipStrip.h"
#include "Enums.h"
#include "SchemeChipBuilder.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QFontMetrics;
class QPainter;

namespace Corvane {

namespace DB {
class ColorEntry;
} // namespace DB

// How far a button's captions reach left and right of the button's centre, in pixels.
struct CaptionReach
{
    int left = 0;
    int right = 0;
};

// The colour-schemes tab page for "normal" cards: one button per scheme kind the collection
// offers, and under them up to three lines of chips of the selected scheme for the current
// chip or card. The navigation state is read from the state store at every paint; a choice
// is only reported through the two signals. The arrow keys go from chip to chip, and Insert
// or Ctrl+Return asks for the chip they went to in My Palette.
class ColorSchemerWidget : public QWidget, public ChipLocator
{
    Q_OBJECT

public:
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    explicit ColorSchemerWidget(QWidget *parent = nullptr);

    // Geometry of the last layout.
    QRect buttonRect(int kind) const { return m_buttonRects.value(kind); }
    QRect captionRect(int kind) const { return m_captionRects.value(kind); }
    // Where the caption of a kind (or neutral sub-kind) is drawn, and the text drawn there:
    // the caption, or its start with an ellipsis when the row of buttons cannot fit it.
    QRect captionTextRect(int kind) const { return m_captionTextRects.value(kind); }
    QString shownCaption(int kind) const { return m_shownCaptions.value(kind); }
    // The marker of a complementary neutral scheme beside the neutral caption of `shownKind`.
    QRect markerRect(int shownKind, bool selected) const;
    QRect schemeArea() const { return m_schemeArea; }
    QUuid schemeCollection() const { return m_schemeCollection; }
    const QVector<int> &schemeKinds() const { return m_schemeKinds; }
    // The chips as the last paint built them.
    const ChipStrip &chips() const { return m_builder.chips().chips; }
    bool complementaryAvailable() const { return m_builder.chips().complementaryAvailable; }
    // The index in chips() of the chip the arrow keys went to; -1 before the first arrow key.
    int keyboardChip() const { return m_keyboardChip; }
    // The kind chosen for the collection on show, and the full caption of a kind's button (the
    // neutral button's: that of the neutral sub-kind it shows).
    int currentKind() const;
    QString kindCaption(int kind) const;
    // What a click on the button of `kind` does: chooses it, or toggles the neutral sub-kind
    // when the neutral kind is already chosen.
    void chooseKind(int kind);
    // What Insert does for chip `index`: asks for it in My Palette.
    void insertChip(int index, ChipPlacement placement = AddToFirstEmptyCell);

signals:
    void schemeKindChangedInteractively(SchemeKind scheme);
    void schemeNeutralSubKindChangedInteractively(SchemeKind scheme);
    // Insert or Ctrl+Return (add), Shift+Insert (onto the selected cells): the chip the arrow
    // keys went to is to go into My Palette.
    void insertChipInteractively(const QUuid &collection, const DB::ColorEntry &chip,
                                 Corvane::ChipPlacement placement);

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);

protected slots:
    void switchToScheme1();
    void switchToScheme2();
    void switchToScheme3();
    void switchToScheme4();
    void switchToScheme5();
    void switchToScheme6();
    void switchToScheme7();
    void switchToScheme8();
    void switchToScheme9();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reload(const QUuid &collection);
    static void decodeAllKindImages();
    void loadKindResources(const QUuid &collection, int kind);
    void layoutItems(const QRect &rect);
    QVector<int> captionKindsUnder(int kind) const;
    std::vector<CaptionReach> captionReaches(const QFontMetrics &metrics, int textCap) const;
    std::vector<int> buttonCentres(const std::vector<CaptionReach> &reaches) const;
    std::pair<int, int> buttonRowExtent(const std::vector<CaptionReach> &reaches,
                                        const std::vector<int> &centres) const;
    int buttonRowWidth(const std::vector<CaptionReach> &reaches) const;
    void fitCaptions(const QFontMetrics &metrics, int room);
    void switchToScheme(int number);
    int hitKind(const QPoint &position) const;
    void showHoverToolTip(const QPoint &position);
    void startDragOf(const StripChip &chip);
    // Assistive technology hears of new chips or a new kind once a paint laid them out.
    void notifyChipsChanged(int kind, int neutralSubKind);

    // Brings the chips up to date for the navigation state; returns the neutral sub-kind
    // to draw with.
    int updateChips(const QUuid &current, int kind, int neutralSubKind);

    void drawButtons(QPainter &painter, int selectedKind, int neutralSubKind) const;
    void drawChips(QPainter &painter) const;
    void drawNote(QPainter &painter, const QUuid &current) const;

    QUuid m_schemeCollection;
    QVector<int> m_schemeKinds;
    QHash<int, QImage> m_normalImages;
    QHash<int, QImage> m_selectedImages;
    int m_maxImageWidth = 0;
    int m_maxImageHeight = 0;
    QHash<int, QString> m_captions;
    QHash<int, QString> m_shownCaptions;
    QHash<int, QRect> m_buttonRects;
    QHash<int, QPainterPath> m_hitAreas;
    QHash<int, QRect> m_captionRects;
    QHash<int, QRect> m_captionTextRects;
    QRect m_schemeArea;
    QImage m_markerImage;
    QImage m_markerSelectedImage;
    SchemeChipBuilder m_builder;
    // The chip under the last press, which a drag carries.
    ChipPress<StripChip> m_press;
    int m_keyboardChip = -1;
    // The kind and chips as assistive technology was last told them.
    std::pair<int, int> m_spokenKind {SchemeNone, SchemeNone};
    std::vector<qint64> m_spokenChips;
};

} // namespace Corvane
