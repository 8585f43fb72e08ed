#pragma once

#include "NearestChips.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

namespace Corvane {

// The window that follows the pointer while picking a colour from the screen: the pixels
// around the pointer magnified, the pointer's pixel framed, its colour as #RRGGBB and the
// nearest chip of the collection on show with its label and CIEDE2000 difference. It takes
// no input; the pick session moves and feeds it.
class LoupeWidget : public QWidget
{
    Q_OBJECT

public:
    // The loupe shows kSamplePixels × kSamplePixels screen pixels, each kZoom wide.
    static constexpr int kSamplePixels = 11;
    static constexpr int kCentre = kSamplePixels / 2;
    static constexpr int kZoom = 8;
    // How far the loupe stays from the pointer, beyond the pixels it samples.
    static constexpr int kPointerOffset = 24;

    explicit LoupeWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Shows `pixels` (kSamplePixels square, the pointer's pixel in the middle) and `nearest`,
    // the chip nearest to the middle pixel (not loaded when there is none).
    void setSample(const QImage &pixels, const ChipMatch &nearest);

    QColor color() const { return m_color; }
    QString colorText() const { return m_colorText; }
    QString chipText() const { return m_chipText; }
    QString deltaEText() const { return m_deltaEText; }

    // Geometry, shared by painting and tests.
    QRect magnifierRect() const { return m_magnifier; }
    // The magnified screen pixel at `column`, `row` of the sample.
    QRect cellRect(int column, int row) const;
    QRect colorSwatchRect() const { return m_colorSwatch; }
    QRect colorTextRect() const { return m_colorTextRect; }
    QRect chipSwatchRect() const { return m_chipSwatch; }
    QRect chipTextRect() const { return m_chipTextRect; }
    QRect deltaETextRect() const { return m_deltaETextRect; }

    // The loupe's top-left for the pointer at `pointer`: right of and below it by
    // kPointerOffset, flipped to the other side where `bounds` (the screen) ends, so that it
    // never covers the pixels sampled around the pointer.
    static QPoint placement(const QPoint &pointer, const QSize &size, const QRect &bounds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutParts();

    QImage m_pixels;
    QColor m_color;
    QColor m_chipColor;
    QString m_colorText;
    QString m_chipText;
    QString m_deltaEText;
    QSize m_size;
    QRect m_magnifier;
    QRect m_colorSwatch;
    QRect m_colorTextRect;
    QRect m_chipSwatch;
    QRect m_chipTextRect;
    QRect m_deltaETextRect;
};

} // namespace Corvane
