#pragma once

#include <QLabel>

namespace Corvane {

// The readout of the chip on show, always in view: its code and name, its "#RRGGBB" with its
// light reflectance value and, where the collection keeps them, its CIELAB values. The text
// can be selected and copied with the mouse or the keyboard; assistive technology speaks it
// with its caption. It reads the chip from the state of the collection on show.
class ChipReadoutLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ChipReadoutLabel(QWidget *parent = nullptr);

    // Reads the chip on show again, after the card, the chip or the collection changed.
    void refresh();
    // The height the readout needs for its lines in its font.
    static int heightFor(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Corvane
