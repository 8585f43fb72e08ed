#include "LabRowSink.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>

namespace Corvane::DB {

namespace {

constexpr char kFunction[] = "tessary_lab_row";
enum Argument { SinkArgument, CardArgument, ChipArgument, LArgument, AArgument, BArgument, Count };

// tessary_lab_row(sink, card, chip, L, A, B): hands one chip to the sink; 1 when there was one.
void addToSink(sqlite3_context *context, int, sqlite3_value **arguments)
{
    auto *sink = static_cast<LabRowSink *>(
        sqlite3_value_pointer(arguments[SinkArgument], LabRowSink::kPointerType));
    if (sink) {
        sink->add(sqlite3_value_int64(arguments[CardArgument]),
                  {sqlite3_value_double(arguments[LArgument]),
                   sqlite3_value_double(arguments[AArgument]),
                   sqlite3_value_double(arguments[BArgument]),
                   sqlite3_value_int64(arguments[ChipArgument])});
    }
    sqlite3_result_int(context, sink ? 1 : 0);
}

} // namespace

bool LabRowSink::install(const QSqlDatabase &database)
{
    sqlite3 *handle = database.isOpen() ? sqliteHandle(database) : nullptr;
    // Only our own statements may call it: a pointer argument is nothing a file's SQL can give.
    return handle
        && sqlite3_create_function_v2(handle, kFunction, Count, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                      nullptr, addToSink, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

LabRowSink::LabRowSink(const QVector<qint64> &sortedCards, QVector<LabEntry> &out)
    : m_cards(sortedCards), m_out(out)
{ }

void LabRowSink::add(qint64 card, const LabEntry &entry)
{
    // A card's chips come one after another: its membership is looked up once.
    if (card != m_card) {
        m_card = card;
        m_cardKept = std::binary_search(m_cards.cbegin(), m_cards.cend(), card);
    }
    if (m_cardKept)
        m_out.append(entry);
}

} // namespace Corvane::DB
