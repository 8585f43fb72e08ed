#pragma once

#include "ChipLocator.h"
#include "Enums.h"

#include <QScrollArea>
#include <QUuid>

namespace Corvane {

namespace DB {
class ColorEntry;
class ColorVistralEntry;
} // namespace DB

class ColorVistralViewport;

// The trend colours tab page: a vertically scrolling list of the collection's trend-colour
// groups, drawn by its content widget over the main widget's background. The arrow keys go
// from chip to chip; Insert or Ctrl+Return puts the chip of the collection that the trend
// colour stands for into My Palette.
class ColorVistralWidget : public QScrollArea, public ChipLocator
{
    Q_OBJECT

public:
    explicit ColorVistralWidget(QWidget *parent = nullptr);

    ColorVistralViewport *content() const { return m_content; }
    // The content's chips, in the page's coordinates.
    std::optional<ChipRef> chipRefAt(const QPoint &position) const override;
    std::optional<ChipRef> keyboardChipRef() const override;
    // Sets the background and lays the content out; run whenever the page is shown.
    void updateLayout();
    // What Insert does for a trend colour: asks for the chip it stands for in My Palette.
    void insertChipOf(const DB::ColorVistralEntry *entry,
                      ChipPlacement placement = AddToFirstEmptyCell);

public slots:
    void selectedCollectionChanged(const QUuid &collectionId);

signals:
    // Insert or Ctrl+Return (add), Shift+Insert (onto the selected cells): the chip of the
    // marked trend colour is to go into My Palette.
    void insertChipInteractively(const QUuid &collection, const DB::ColorEntry &chip,
                                 Corvane::ChipPlacement placement);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ColorVistralViewport *m_content = nullptr;
};

} // namespace Corvane
