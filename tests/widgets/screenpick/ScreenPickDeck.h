#pragma once

#include "CardQueries.h"
#include "ColorMath.h"
#include "StateStore.h"
#include "WidgetDeck.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QMetaType>

namespace Corvane::Test {

// What the screen pick tests share.

// A chip added to card 4 of the widget deck with true CIELAB values, unlike the deck's made-up
// ones: the colour kTrueLabTwin is more than 2 away from it in RGB but has exactly its CIELAB
// values, so it is its nearest chip, 0.00 away.
inline const QColor kTrueLabChip(10, 200, 60);
inline const QColor kTrueLabTwin(14, 196, 60);
inline const QString kTrueLabCode = QStringLiteral("N4-3");
constexpr int kTrueLabPage = 4;
constexpr int kTrueLabRow = 3;
constexpr int kTrueLabSegment = 3;

inline void addTrueLabChip(WidgetDeck &deck)
{
    deck.reset();
    const DB::LabEntry lab = labFromColor(kTrueLabTwin);
    deck.fixture.addRow(QStringLiteral("widgets.db"), 1,
                        WidgetDeck::chip(WidgetDeck::normal, kTrueLabPage, 1).pageId, kTrueLabRow,
                        kTrueLabChip,
                        {{QStringLiteral("CODE"), kTrueLabCode},
                         {QStringLiteral("SEGMENT"), kTrueLabSegment},
                         {QStringLiteral("L"), lab.l},
                         {QStringLiteral("A"), lab.a},
                         {QStringLiteral("B"), lab.b}});
}

// The wheel segment, card and row the normal collection has stored, as one value.
struct ChipPlace
{
    int segment;
    int page;
    int row;

    static ChipPlace stored()
    {
        const StateStore store;
        return {store.segmentIndex(WidgetDeck::normal), store.pageIndex(WidgetDeck::normal),
                store.rowIndex(WidgetDeck::normal)};
    }
    bool operator==(const ChipPlace &other) const
    {
        return segment == other.segment && page == other.page && row == other.row;
    }
};

inline char *toString(const ChipPlace &place)
{
    return qstrdup(QStringLiteral("segment %1 page %2 row %3")
                       .arg(place.segment)
                       .arg(place.page)
                       .arg(place.row)
                       .toUtf8()
                       .constData());
}

// The per-user settings file as it is on disk.
inline QByteArray settingsBytes()
{
    QFile file(StateStore().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Corvane::Test

Q_DECLARE_METATYPE(Corvane::Test::ChipPlace)
