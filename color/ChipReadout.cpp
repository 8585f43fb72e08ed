/*
 * Builds the readout of one chip and renders it either as display lines or as one spoken string.
 * ChipReadout::of fixes whether the chip has its own CIELAB values and takes the light reflectance
 * from them, or else from its sRGB colour. lines and spoken both go through textsOf, so their
 * labels and number formats always agree.
 */
#include "ChipReadout.h"

#include "CollectionMatches.h"
#include "ColorEntry.h"
#include "ColorMath.h"
#include "ColorText.h"
#include "ThemeResources.h"

#include <QLocale>

#include <cmath>

namespace Corvane {

namespace {

constexpr int kLabDecimals = 2;
constexpr double kPercent = 100.0;

const QString kCaptionKey = QStringLiteral("readout.caption");
const QString kCaptionEnglish = QStringLiteral("Colour on show");
const QString kNoChipKey = QStringLiteral("readout.no.chip");
const QString kNoChipEnglish = QStringLiteral("No colour on show");
const QString kLightReflectanceKey = QStringLiteral("readout.lrv");
const QString kLightReflectanceEnglish = QStringLiteral("LRV %1");
const QString kLabKey = QStringLiteral("readout.lab");
const QString kLabEnglish = QStringLiteral("L* %1  a* %2  b* %3");
const QString kPartGap = QStringLiteral("  ");
const QString kSpokenSeparator = QStringLiteral(", ");

// Numbers as the collection's language writes them ("45,21" in Norwegian); without a
// language, as C does.
QLocale numberLocale(const QUuid &collection)
{
    const QString language = DB::localeLanguage(collection);
    // An empty language picks the C locale, so 45.214 is written "45.21" with a dot. Group
    // separators are dropped in every language.
    QLocale locale = language.isEmpty() ? QLocale::c() : QLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString codeAndName(const ChipReadout &readout)
{
    QStringList parts;
    // An empty code or name is skipped, so no leading or doubled gap appears. When both are empty
    // the result is empty.
    for (const QString &part : {readout.code, readout.name}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(kPartGap);
}

// The readout's parts as they read in the collection's language.
struct Texts
{
    QString codeAndName;
    QString hex;
    QString lightReflectance;
    QString lab; // empty without CIELAB values
};

Texts textsOf(const ChipReadout &readout, const QUuid &collection)
{
    const QLocale locale = numberLocale(collection);
    Texts texts;
    texts.codeAndName = codeAndName(readout);
    texts.hex = readout.hex;
    texts.lightReflectance
        = DB::localeString(collection, kLightReflectanceKey, kLightReflectanceEnglish)
              .arg(locale.toString(std::lround(readout.lightReflectance)));
    if (readout.hasLab) {
        const auto number
            = [&locale](double value) { return locale.toString(value, 'f', kLabDecimals); };
        texts.lab = DB::localeString(collection, kLabKey, kLabEnglish)
                        .arg(number(readout.lab.l), number(readout.lab.a), number(readout.lab.b));
    }
    return texts;
}

} // namespace

bool ChipReadout::hasStoredLab(const DB::ColorEntry &chip)
{
    // Any non-zero component counts as stored. All zeros count only for a chip whose colour is
    // exactly black. A white chip whose file leaves L, A and B empty reads 0, 0, 0 and so gives
    // false.
    const bool zero = chip.l == 0.0 && chip.a == 0.0 && chip.b == 0.0;
    return !zero || chip.color() == QColor(Qt::black);
}

ChipReadout ChipReadout::of(const QUuid &collection, const DB::ColorEntry &chip)
{
    ChipReadout readout;
    readout.code = chip.code();
    readout.name = chipDisplayName(collection, chip);
    readout.hex = colorText(chip.color());
    readout.hasLab = hasStoredLab(chip);
    // The values are copied even without hasLab. The texts leave them out because texts.lab stays
    // empty.
    readout.lab = chip.lab();
    // Lab with L* 50 gives fy 0.569 and cube 0.184, so the LRV is about 18.4.
    readout.lightReflectance = kPercent
        * (readout.hasLab ? relativeLuminance(readout.lab) : relativeLuminance(chip.color()));
    return readout;
}

QStringList ChipReadout::lines(const QUuid &collection) const
{
    const Texts texts = textsOf(*this, collection);
    // The hex and the LRV share the second line, split by the same two-space gap as code and name.
    QStringList lines {texts.codeAndName, texts.hex + kPartGap + texts.lightReflectance};
    if (!texts.lab.isEmpty())
        lines << texts.lab;
    return lines;
}

QString ChipReadout::spoken(const QUuid &collection) const
{
    const Texts texts = textsOf(*this, collection);
    QStringList parts {texts.codeAndName, texts.hex, texts.lightReflectance};
    if (!texts.lab.isEmpty())
        parts << texts.lab;
    // A chip without CIELAB values, code 123, name Sand and colour #C2B280 reads "Colour on show:
    // 123  Sand, #C2B280, LRV 45".
    return chipReadoutCaption(collection) + QStringLiteral(": ") + parts.join(kSpokenSeparator);
}

QString chipReadoutCaption(const QUuid &collection)
{
    return DB::localeString(collection, kCaptionKey, kCaptionEnglish);
}

QString noChipReadoutText(const QUuid &collection)
{
    return DB::localeString(collection, kNoChipKey, kNoChipEnglish);
}

} // namespace Corvane
