/*
 * Chooses the interface font family and base size once per process and makes fonts from them at
 * five size steps. The theme's preference list is read from the system-wide collection, parsed,
 * and matched against the installed families; when nothing matches, the toolkit's own font is
 * used. The result is kept in one static record until forgetInterfaceFont clears it, and every
 * font made is kept in a static cache keyed by all of its attributes.
 */
#include "InterfaceFonts.h"

#include "CollectionRegistry.h"
#include "StatusCodes.h"
#include "ThemeResources.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Corvane {

namespace {

const QString kPreferencesKey = QStringLiteral("list.of.preferred.font.faces");
const QString kWindowsSuffix = QStringLiteral(".windows");
// The step that gives the base size itself; steps run from 0 to kLastStep.
constexpr int kDefaultStep = 2;
constexpr int kLastStep = 4;
// 100 percent letter spacing and 100 stretch leave the font's own spacing and width unchanged.
constexpr int kLetterSpacing = 100;
constexpr int kStretch = 100;
// The base size when no preferred family is installed and the toolkit reports none.
constexpr int kReadableBaseSize = 9;

QList<FontPreference> builtInPreferences()
{
    // Used when the theme's list is missing, empty, malformed throughout or names a family twice.
    return {{QStringLiteral("Myriad Pro"), 10}, {QStringLiteral("Arial"), 8}};
}

struct InterfaceFont
{
    QString family;
    int basePointSize = 0;
};

InterfaceFont &interfaceFont()
{
    // Empty family and size 0 mean nothing has been chosen yet; interfaceFontFamily fills both at
    // once.
    static InterfaceFont font;
    return font;
}

QByteArray preferenceData()
{
    const QUuid systemWide = DB::systemWideCollectionUuid();
    QByteArray data;
    // The plain key is tried first, then the same key with ".windows"; if neither is found, the
    // empty result makes parseFontPreferences return the built-in list.
    if (DB::themeData(systemWide, kPreferencesKey, data) == DB::StatusOk)
        return data;
    if (DB::themeData(systemWide, kPreferencesKey + kWindowsSuffix, data) == DB::StatusOk)
        return data;
    return QByteArray();
}

// No preferred family is installed: the toolkit's own family at a readable size, rather
// than an empty family at a size near zero.
FontPreference fallbackFont()
{
    const QFont applicationFont = QGuiApplication::font();
    // pointSize() is -1 for a font set in pixels, which the comparison below also replaces with 9.
    const int pointSize = applicationFont.pointSize();
    return {applicationFont.family(),
            pointSize >= kReadableBaseSize ? pointSize : kReadableBaseSize};
}

int pointSizeForStep(int sizeStep)
{
    const int base = interfaceFont().basePointSize;
    // Out-of-range steps give the base size; within range, with base 10, step 0 gives 8 and step 4
    // gives 12.
    if (sizeStep < 0 || sizeStep > kLastStep)
        return base;
    return base + sizeStep - kDefaultStep;
}

QFont interfaceFontAt(int sizeStep, QFont::Weight weight, bool italic)
{
    // Called before pointSizeForStep on purpose: it makes the choice on first use, which sets the
    // base size that pointSizeForStep reads.
    const QString family = interfaceFontFamily();
    return cachedFont(family, pointSizeForStep(sizeStep), weight, italic, kLetterSpacing, kStretch);
}

} // namespace

QList<FontPreference> parseFontPreferences(const QByteArray &data)
{
    // Anything after the first NUL byte is ignored.
    const int end = data.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? data : data.left(end));
    QList<FontPreference> preferences;
    QSet<QString> families;
    bool duplicate = false;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList pieces = entry.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // An entry must be exactly "family,size"; "Arial" or "Arial,8,x" is skipped.
        if (pieces.size() != 2)
            continue;
        bool ok = false;
        const int pointSize = pieces.at(1).toInt(&ok);
        if (pieces.at(0).isEmpty() || !ok || pointSize <= 0)
            continue;
        // The check is case-sensitive, so "Arial,9;Arial,10" gives the built-in list but
        // "Arial,9;arial,10" keeps both entries.
        duplicate = duplicate || families.contains(pieces.at(0));
        families.insert(pieces.at(0));
        preferences.append({pieces.at(0), pointSize});
    }
    // E.g. "Myriad Pro,10;Arial,8" gives two entries in that order; ";;" gives the built-in list.
    if (preferences.isEmpty() || duplicate)
        return builtInPreferences();
    return preferences;
}

FontPreference chooseInstalledFont(const QList<FontPreference> &preferences,
                                   const QStringList &installedFamilies)
{
    // List order is priority: the first installed family wins even when a later one is also
    // installed.
    for (const FontPreference &preference : preferences) {
        const bool installed = std::any_of(
            installedFamilies.cbegin(), installedFamilies.cend(), [&](const QString &family) {
                return family.compare(preference.family, Qt::CaseInsensitive) == 0;
            });
        if (installed)
            return preference;
    }
    return FontPreference();
}

QString interfaceFontFamily()
{
    InterfaceFont &font = interfaceFont();
    // Once chosen, the family and its base size stay fixed until forgetInterfaceFont.
    if (!font.family.isEmpty())
        return font.family;
    FontPreference chosen
        = chooseInstalledFont(parseFontPreferences(preferenceData()), QFontDatabase::families());
    // An empty family means no preference is installed.
    if (chosen.family.isEmpty())
        chosen = fallbackFont();
    font.family = chosen.family;
    font.basePointSize = chosen.pointSize;
    return font.family;
}

void forgetInterfaceFont()
{
    // Does not empty the font cache; its keys include the family and size, so fonts for a new
    // choice are simply made anew.
    interfaceFont() = InterfaceFont();
}

QFont cachedFont(const QString &family, int pointSize, int weight, bool italic, int letterSpacing,
                 int stretch)
{
    static QHash<QString, QFont> cache;
    // E.g. "Arial,8,50,0,100,100"; two requests that differ in any one value get separate fonts.
    const QString key = QStringLiteral("%1,%2,%3,%4,%5,%6")
                            .arg(family)
                            .arg(pointSize)
                            .arg(weight)
                            .arg(italic ? 1 : 0)
                            .arg(letterSpacing)
                            .arg(stretch);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QFont font(family, pointSize, weight, italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
    font.setStretch(stretch);
    cache.insert(key, font);
    return font;
}

QFont normalFont(int sizeStep)
{
    return interfaceFontAt(sizeStep, QFont::Normal, false);
}

QFont italicFont(int sizeStep)
{
    return interfaceFontAt(sizeStep, QFont::Normal, true);
}

QFont boldFont(int sizeStep)
{
    return interfaceFontAt(sizeStep, QFont::Bold, false);
}

} // namespace Corvane
