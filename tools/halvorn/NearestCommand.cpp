#include "CardQueries.h"
#include "CollectionMatches.h"
#include "CollectionOption.h"
#include "CollectionSettings.h"
#include "ColorMath.h"
#include "CommandLine.h"
#include "Commands.h"
#include "NearestChips.h"
#include "ScreenGrab.h"
#include "StatusCodes.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace Corvane::Cli {

namespace {

constexpr int kDefaultCount = 6;
constexpr int kDecimals = 4;

constexpr double kMinimumLightness = 0.0;
constexpr double kMaximumLightness = 100.0;
// The range a collection file admits for a* and b*; colours of any paint lie well within it.
constexpr double kMinimumAxis = -128.0;
constexpr double kMaximumAxis = 127.0;

// An unquoted "#RRGGBB" never reaches the program: the shell drops it and what follows as a
// comment, so a missing or empty value says how to write one.
const QString kRgbHint = QStringLiteral(
    "quote the colour, --rgb '#336699', or leave out the #: an unquoted # starts a comment "
    "in the shell");

// "#RRGGBB" or "RRGGBB" as a colour; anything else is a usage error.
QColor parseRgb(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (text.isEmpty())
        throw UsageError(QStringLiteral("--rgb needs a value (%1)").arg(kRgbHint));
    if (!match.hasMatch())
        throw UsageError(QStringLiteral("--rgb expects #RRGGBB or RRGGBB, not \"%1\"").arg(text));
    return QColor::fromString(QLatin1Char('#') + match.captured(1));
}

// One of the three numbers of "L,a,b" within its range, or a usage error that names it.
double labComponent(const QString &text, const QString &name, double minimum, double maximum)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw UsageError(
            QStringLiteral("--lab expects %1 as a %2number, not \"%3\"")
                .arg(name, ok ? QStringLiteral("finite ") : QString(), text.trimmed()));
    if (value < minimum || value > maximum)
        throw UsageError(QStringLiteral("--lab expects %1 from %2 to %3, not %4")
                             .arg(name)
                             .arg(minimum)
                             .arg(maximum)
                             .arg(text.trimmed()));
    return value;
}

// "L,a,b" as a CIELAB colour: L* from 0 to 100, a* and b* from -128 to 127.
DB::LabEntry parseLab(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        throw UsageError(
            QStringLiteral("--lab expects L,a,b as three numbers, not \"%1\"").arg(text));
    DB::LabEntry lab;
    lab.l = labComponent(parts.at(0), QStringLiteral("L*"), kMinimumLightness, kMaximumLightness);
    lab.a = labComponent(parts.at(1), QStringLiteral("a*"), kMinimumAxis, kMaximumAxis);
    lab.b = labComponent(parts.at(2), QStringLiteral("b*"), kMinimumAxis, kMaximumAxis);
    return lab;
}

// The colour of the screen pixel at "X,Y"; malformed text, no readable screen or a point off
// the screen is a usage error.
QColor screenColor(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(-?\\d+)\\s*,\\s*(-?\\d+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    bool xOk = false;
    bool yOk = false;
    const QPoint point(match.captured(1).toInt(&xOk), match.captured(2).toInt(&yOk));
    if (!match.hasMatch() || !xOk || !yOk)
        throw UsageError(
            QStringLiteral("--screen expects X,Y as two integers, not \"%1\"").arg(text));
    switch (screenAccess()) {
    case ScreenAccess::NoDisplay:
        throw UsageError(QStringLiteral("--screen needs a display: set DISPLAY to a running X "
                                        "server (the offscreen and minimal platforms have no "
                                        "screen to read)"));
    case ScreenAccess::Wayland:
        throw UsageError(QStringLiteral("--screen cannot read the screen under Wayland"));
    case ScreenAccess::Readable:
        break;
    }
    if (!QGuiApplication::screenAt(point))
        throw UsageError(
            QStringLiteral("--screen %1,%2 is outside the screen").arg(point.x()).arg(point.y()));
    const QColor color = screenPixel(point);
    if (!color.isValid())
        throw UsageError(QStringLiteral("--screen: the screen could not be read"));
    return color;
}

// The reference colour from exactly one of --rgb, --lab and --screen.
DB::LabEntry takeReference(CommandLine &commandLine)
{
    const std::optional<QString> rgb = commandLine.takeOption(QStringLiteral("--rgb"), kRgbHint);
    const std::optional<QString> lab = commandLine.takeOption(QStringLiteral("--lab"));
    const std::optional<QString> screen = commandLine.takeOption(QStringLiteral("--screen"));
    if (int(rgb.has_value()) + int(lab.has_value()) + int(screen.has_value()) != 1)
        throw UsageError(QStringLiteral("give either --rgb or --lab (or --screen)"));
    if (screen)
        return labFromColor(screenColor(*screen));
    return rgb ? labFromColor(parseRgb(*rgb)) : parseLab(*lab);
}

// "-n N" as a positive integer, 6 when absent.
int takeCount(CommandLine &commandLine)
{
    const std::optional<QString> text = commandLine.takeOption(QStringLiteral("-n"));
    if (!text)
        return kDefaultCount;
    bool ok = false;
    const int count = text->toInt(&ok);
    if (!ok || count <= 0)
        throw UsageError(QStringLiteral("-n expects a positive integer, not \"%1\"").arg(*text));
    return count;
}

// One line per chip: difference, code, name, #RRGGBB, row id; each after `prefix`.
void printMatches(const QUuid &collection, const QVector<ChipMatch> &matches,
                  const QString &prefix = QString())
{
    for (const ChipMatch &match : matches) {
        const DB::ColorEntry &entry = match.chip;
        out() << prefix << QString::number(match.deltaE, 'f', kDecimals) << '\t' << entry.code()
              << '\t' << chipDisplayName(collection, entry) << '\t'
              << entry.color().name(QColor::HexRgb).toUpper() << '\t' << entry.id << '\n';
    }
}

// The nearest chips of every selectable collection, each line led by the collection's name. A
// collection that cannot be read is reported and passed over; the exit status then says so.
int printNearestInEachCollection(const DB::LabEntry &reference, int count)
{
    int exitStatus = 0;
    for (const CollectionNearest &nearest : nearestInEachCollection(reference, count)) {
        if (nearest.status != DB::StatusOk) {
            err() << "halvorn nearest: " << nearest.collectionName << ": "
                  << describeStatus(nearest.status) << '\n';
            exitStatus = 2;
            continue;
        }
        printMatches(nearest.collection, nearest.matches,
                     fieldText(nearest.collectionName) + QLatin1Char('\t'));
    }
    out().flush();
    err().flush();
    return exitStatus;
}

} // namespace

// The N chips nearest to a colour by CIEDE2000: difference, code, name, #RRGGBB, row id.
int runNearest(CommandLine &commandLine)
{
    commandLine.applyDataDir();
    const DB::LabEntry reference = takeReference(commandLine);
    const int count = takeCount(commandLine);
    const bool allCollections = commandLine.takeFlag(QStringLiteral("--all-collections"));
    if (allCollections && commandLine.takeOption(QStringLiteral("--collection")))
        throw UsageError(QStringLiteral("give either --collection or --all-collections"));
    const QUuid collection = allCollections ? QUuid() : resolveCollectionOption(commandLine);
    commandLine.positionals(0, QStringLiteral("no arguments besides the options"));
    if (allCollections)
        return printNearestInEachCollection(reference, count);

    int status = DB::StatusOk;
    const std::shared_ptr<const ChipLabValues> values = ChipLabValues::of(collection, &status);
    if (status != DB::StatusOk) {
        err() << "halvorn nearest: " << describeStatus(status) << '\n';
        err().flush();
        return 2;
    }
    CollectionSettings::setCurrentCollection(collection);

    QVector<ChipMatch> matches;
    // More places than chips change nothing but the cost.
    const int loaded
        = nearestChips(collection, *values, reference,
                       int(std::min<qint64>(count, values->entries().size())), matches);
    // The list is printed whole or not at all: a chip that does not load is an error.
    if (loaded != DB::StatusOk) {
        err() << "halvorn nearest: " << describeStatus(loaded) << '\n';
        err().flush();
        return 2;
    }
    printMatches(collection, matches);
    out().flush();
    return 0;
}

} // namespace Corvane::Cli
