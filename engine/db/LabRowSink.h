#pragma once

#include "LabEntry.h"

#include <QSqlDatabase>
#include <QVector>

namespace Corvane::DB {

// Gathers chips' CIELAB values inside SQLite's own pass over the chips: the statement hands
// each chip to a function of the connection instead of returning it as a row, which saves a
// step and five column calls per chip. Of the chips handed over, those on one of the given
// cards are kept, in the order of the pass.
class LabRowSink
{
public:
    // The statement that hands every chip of the file to the sink bound as ?1, card by card
    // through the narrow index IDX_ROW_LAB where the file has it.
    static constexpr char kStatement[]
        = "SELECT COUNT(tessary_lab_row(?1, R.PAGE_ID, R.ID, R.L, R.A, R.B)) FROM \"ROW\" R";
    // The type the sink is bound as (sqlite3_bind_pointer): the function takes no other.
    static constexpr char kPointerType[] = "Corvane::DB::LabRowSink";

    // Registers the statement's function on an open connection; false when that fails.
    static bool install(const QSqlDatabase &database);

    // Keeps chips on one of `sortedCards` (ascending) in `out`; both must outlive the sink.
    LabRowSink(const QVector<qint64> &sortedCards, QVector<LabEntry> &out);

    void add(qint64 card, const LabEntry &entry);

private:
    const QVector<qint64> &m_cards;
    QVector<LabEntry> &m_out;
    qint64 m_card = -1;
    bool m_cardKept = false;
};

} // namespace Corvane::DB
