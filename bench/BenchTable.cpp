/*
 * Formats benchmark measurements as an aligned plain-text table or a Markdown table, and decides
 * whether a run met its budgets. timeCalls makes a Measurement of the mean time per call, and
 * withBudget holds that mean against an upper limit. BenchTable keeps the measurements in the
 * order they were added, and toText, toMarkdown and allHold each read that list. The helpers below
 * build the figure and verdict columns that both formats share.
 */
#include "BenchTable.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace Corvane::Bench {

namespace {

// Column widths in characters. Longer text is padded to nothing but never cut, so a long name
// pushes the rest of its row to the right.
constexpr int kNameWidth = 62;
constexpr int kNumberWidth = 11;
constexpr int kBudgetWidth = 10;

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals).rightJustified(kNumberWidth);
}

// An at-least budget shows a speed-up, so 62.345 prints "62.3x". Otherwise the figure shows
// milliseconds, so 3.14159 prints "3.14 ms". Without a budget the column stays empty.
QString figureText(const Measurement &measurement)
{
    if (!measurement.budget)
        return QString();
    return measurement.budget->atLeast ? QString::number(measurement.figure, 'f', 1) + 'x'
                                       : QString::number(measurement.figure, 'f', 2) + " ms";
}

// A wrong result reads WRONG even without a budget, and this check comes before the budget is
// checked.
QString verdict(const Measurement &measurement)
{
    if (measurement.failed)
        return QStringLiteral("WRONG");
    if (!measurement.budget)
        return QString();
    return measurement.holds() ? QStringLiteral("holds") : QStringLiteral("OVER");
}

} // namespace

QString Budget::toText() const
{
    // arg(double) uses its default format, so a limit of 16 gives "<= 16 ms" and an at-least limit
    // of 50 gives ">= 50x".
    return atLeast ? QStringLiteral(">= %1x").arg(limit) : QStringLiteral("<= %1 ms").arg(limit);
}

Measurement timeCalls(const QString &name, int calls, const std::function<void()> &call)
{
    // This first call is left out of the timing, so first-time setup and cold caches don't raise
    // the mean.
    call();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        call();
    Measurement measurement;
    measurement.name = name;
    measurement.calls = calls;
    // The mean per call: 200 calls in 40,000,000 ns give 40 ms / 200 = 0.2 ms.
    measurement.milliseconds = timer.nsecsElapsed() / 1e6 / calls;
    return measurement;
}

Measurement withBudget(Measurement measurement, double budget)
{
    // This replaces any earlier budget or figure, so holds() compares the mean time against
    // `budget` as an upper limit.
    measurement.budget = Budget {budget, false};
    measurement.figure = measurement.milliseconds;
    return measurement;
}

void BenchTable::add(const Measurement &measurement)
{
    m_measurements.append(measurement);
}

QString BenchTable::toText() const
{
    QStringList lines;
    lines.append(QStringLiteral("measurement").leftJustified(kNameWidth)
                 + QStringLiteral("calls").rightJustified(kNumberWidth)
                 + QStringLiteral("ms/call").rightJustified(kNumberWidth)
                 + QStringLiteral("ref. ms").rightJustified(kNumberWidth)
                 + QStringLiteral("speed-up").rightJustified(kNumberWidth)
                 + QStringLiteral("held").rightJustified(kNumberWidth)
                 + QStringLiteral("budget").rightJustified(kBudgetWidth + 2)
                 + QStringLiteral("  verdict  note"));
    for (const Measurement &measurement : m_measurements) {
        QString line = measurement.name.leftJustified(kNameWidth)
            + QString::number(measurement.calls).rightJustified(kNumberWidth)
            + number(measurement.milliseconds, 4);
        // The speed-up is the reference time divided by this time, so 12 ms against 0.2 ms prints
        // "60.0x".
        if (measurement.referenceMilliseconds) {
            line += number(*measurement.referenceMilliseconds, 4);
            line += (QString::number(*measurement.referenceMilliseconds / measurement.milliseconds,
                                     'f', 1)
                     + QLatin1Char('x'))
                        .rightJustified(kNumberWidth);
        } else {
            // Without a reference, both columns are filled with blanks so that the later columns
            // stay aligned.
            line += QString(2 * kNumberWidth, QLatin1Char(' '));
        }
        line += figureText(measurement).rightJustified(kNumberWidth);
        line += (measurement.budget ? measurement.budget->toText() : QString())
                    .rightJustified(kBudgetWidth + 2);
        line += QStringLiteral("  ") + verdict(measurement).leftJustified(7);
        if (!measurement.note.isEmpty())
            line += QStringLiteral("  ") + measurement.note;
        // trimmed drops the trailing padding that an empty verdict or an empty note leaves.
        lines.append(line.trimmed());
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString BenchTable::toMarkdown() const
{
    QStringList lines {QStringLiteral("| measurement | calls | ms per call | reference ms | held | "
                                      "budget | verdict | note |"),
                       QStringLiteral("|---|---:|---:|---:|---:|---:|---|---|")};
    for (const Measurement &measurement : m_measurements) {
        const QString reference = measurement.referenceMilliseconds
            ? QString::number(*measurement.referenceMilliseconds, 'f', 3)
            : QString();
        // Unlike the text table, this one has no speed-up column. The call with several strings
        // fills %4 to %8 in one pass.
        lines.append(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |")
                         .arg(measurement.name)
                         .arg(measurement.calls)
                         .arg(measurement.milliseconds, 0, 'f', 3)
                         .arg(reference, figureText(measurement),
                              measurement.budget ? measurement.budget->toText() : QString(),
                              verdict(measurement), measurement.note));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool BenchTable::allHold() const
{
    // A measurement without a budget holds unless it is marked failed, and an empty table gives
    // true.
    return std::all_of(m_measurements.cbegin(), m_measurements.cend(),
                       [](const Measurement &measurement) { return measurement.holds(); });
}

} // namespace Corvane::Bench
