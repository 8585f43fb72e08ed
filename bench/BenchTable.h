#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace Corvane::Bench {

// What a measurement must reach: at most `limit` milliseconds, or, for a speed-up, at least
// `limit` times the reference.
struct Budget
{
    double limit = 0.0;
    bool atLeast = false;

    QString toText() const;
    bool holds(double figure) const { return atLeast ? figure >= limit : figure <= limit; }
};

// One named timing: the time per call, and for a measurement against a reference
// implementation the reference's time per call as well. A measurement with a budget holds
// `figure` (the slowest call, or the speed-up) against it; `failed` marks a result that is
// wrong whatever its time.
struct Measurement
{
    QString name;
    int calls = 0;
    double milliseconds = 0.0;
    std::optional<double> referenceMilliseconds;
    QString note;
    std::optional<Budget> budget;
    double figure = 0.0;
    bool failed = false;

    bool holds() const { return !failed && (!budget || budget->holds(figure)); }
};

// Runs `call` once to warm up, then `calls` times, and reports the mean time per call.
Measurement timeCalls(const QString &name, int calls, const std::function<void()> &call);

// A measurement of `milliseconds` per call, held against at most `budget` milliseconds.
Measurement withBudget(Measurement measurement, double budget);

// The results of one run, printed as an aligned table, or as a Markdown table for the
// README.
class BenchTable
{
public:
    void add(const Measurement &measurement);
    QString toText() const;
    QString toMarkdown() const;
    // Whether every measurement with a budget holds it, and no result is wrong.
    bool allHold() const;

private:
    QList<Measurement> m_measurements;
};

} // namespace Corvane::Bench
