/*
 * Shows the chip on show as selectable plain text, with a matching accessible name, and draws a
 * focus mark while it holds the focus. The constructor styles the label and calls refresh once;
 * refresh reads the last used collection from a StateStore and builds the text from ChipReadout,
 * or the no-chip text when there is no chip. heightFor measures a throwaway label set up like this
 * one, so the layout can reserve the height before any chip is shown.
 */
#include "ChipReadoutLabel.h"

#include "ChipReadout.h"
#include "ColorEntry.h"
#include "FocusMark.h"
#include "InterfaceFonts.h"
#include "PickerColors.h"
#include "StateStore.h"
#include "TabPageHelpers.h"

#include <QPainter>

namespace Corvane {

namespace {

constexpr int kFontStep = 2;
// Code and name, "#RRGGBB" and LRV, CIELAB.
constexpr int kLines = 3;
// Shared by the constructor and heightFor; the two must match or the measured height differs from
// the real one.
constexpr int kMargin = 2;

} // namespace

ChipReadoutLabel::ChipReadoutLabel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ChipReadout"));
    setFont(normalFont(kFontStep));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(kMargin);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, kReadoutText);
    colors.setColor(QPalette::Text, kReadoutText);
    setPalette(colors);
    // Selectable text changes the label's size hint, which is why heightFor sets the same flags.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // StrongFocus lets the Tab key reach the label so keyboard selection works; paintEvent then
    // marks the focus.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    refresh();
}

// Measured as the label lays its text out, with the margins of its selectable text, so that
// the descenders of the last line (the comma of "60,00") are not cut off.
int ChipReadoutLabel::heightFor(const QFont &font)
{
    QLabel sample;
    sample.setFont(font);
    sample.setMargin(kMargin);
    sample.setTextFormat(Qt::PlainText);
    sample.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // "Ág," holds an accented capital, a descender and a comma; with kLines = 3 the sample reads
    // "Ág,\nÁg,\nÁg,".
    sample.setText(QStringList(kLines, QStringLiteral("Ág,")).join(QLatin1Char('\n')));
    return sample.sizeHint().height();
}

void ChipReadoutLabel::refresh()
{
    // The collection is read afresh on each call, so the readout follows whatever state was stored
    // last.
    const QUuid collection = StateStore().uuidOfLastUsedCollection();
    DB::ColorEntry chip;
    QString shown;
    QString spoken;
    if (currentChip(collection, chip)) {
        const ChipReadout readout = ChipReadout::of(collection, chip);
        shown = readout.lines(collection).join(QLatin1Char('\n'));
        spoken = readout.spoken(collection);
    } else {
        shown = noChipReadoutText(collection);
        spoken = chipReadoutCaption(collection) + QStringLiteral(": ") + shown;
    }
    // Setting only changed text avoids relaying out and resetting the label when the chip stayed
    // the same.
    if (shown != text())
        setText(shown);
    if (spoken != accessibleName())
        setAccessibleName(spoken);
}

void ChipReadoutLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Drawn after the base paint, so the mark lies on top of the text.
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusMark(painter, *this);
    }
}

} // namespace Corvane
