/*
 * Builds the demo colour-collection databases for the picker. Each collection is assembled in
 * memory as a CollectionData: generateDeck fills its chips and cards, then helpers add settings,
 * texts in one language, products, trend groups and textures, and writeCollectionFile stores the
 * result. buildDemoFolder writes two files under Contents/Resources. The main file holds the
 * system-wide entry plus the Classic and Duvalin collections, and the second holds Nordlys alone.
 * buildSyntheticCollection writes one generated collection of any chip count to a chosen path.
 * Helpers that walk c.chips or c.cards must run after generateDeck, or they find nothing to work
 * on.
 */
#include "DemoCollections.h"

#include "CollectionWriter.h"
#include "ColorRules.h"
#include "ThemeImages.h"

#include <QDir>

namespace Corvane::Builder {

namespace {

// The order of a variant-0 synthetic collection. It sits one above the highest demo order (Nordlys
// has 3), so variant n gets 4 + n and never meets the demo orders 1 to 3.
constexpr int kSyntheticOrder = 4;

// File name of the database holding the system-wide, Classic and Duvalin collections. It is
// written inside Contents/Resources and returned first by demoFileNames.
const QString kMainFile = QStringLiteral("Tessary.db");
// File name of the database that holds only the Nordlys collection. It is written after the main
// file, in the same folder.
const QString kNordicFile = QStringLiteral("TessaryNordic.db");
// Used three ways: as the folder buildDemoFolder creates at the root, as the tail of every
// selectable collection's watched capture path, and as the value of demoCaptureFolderName.
// Changing it changes all three together.
const QString kCaptureFolder = QStringLiteral("Capsure");
// Fixed UUID of the system-wide collection, parsed once during static initialisation; only
// systemWideCollection uses it.
const QUuid kSystemWideUuid = QUuid::fromString(u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
// Deck sizes are derived as 12 segments × cards per segment × this value; for example Nordlys gets
// 12 × 5 × 7 = 420 chips. Nordlys also uses it as its max.chips.on.a.page.
constexpr int kChipsPerCard = 7;
// Chips per scheme line, passed to addWheelSchemes. Classic also stores it as its
// max.chips.on.a.page, so its pages and scheme lines match.
constexpr int kSchemeChipsPerLine = 5;

// Every text the picker asks for: key, English, Norwegian.
struct Text
{
    // Stored under this key through QLatin1String, so keys must stay plain ASCII.
    const char *key;
    // Raw UTF-8 literal, converted with QString::fromUtf8 in addTexts, so curly quotes, ellipses
    // and ΔE survive.
    const char *english;
    // Also UTF-8; letters such as å, ø and æ rely on that conversion in addTexts.
    const char *norwegian;
};

// addTexts copies every row into each collection, in either English or Norwegian. Placeholders
// such as %1 and %2 are stored literally, so both columns of a row should carry the same ones.
// Keys ending in .one and .many pair a singular and a plural wording of the same message, for
// example the import and load notes.
const Text kTexts[] = {
    {"common.cancel.button", "Cancel", "Avbryt"},
    {"color.palette.caption", "Tessary colour picker", "Tessary fargevelger"},
    {"sketchup.selectcolor.button", "Select", "Velg"},
    {"help.page.caption", "Help", "Hjelp"},
    {"help.page.missing", "The help page %1 cannot be found.", "Finner ikke hjelpesiden %1."},
    {"help.page.not.opened", "The help page %1 could not be opened.",
     "Hjelpesiden %1 kunne ikke åpnes."},
    {"color.palette.motto", "Colour for every room", "Farge til hvert rom"},
    {"color.palette.copyright", "© Veltra Marnik", "© Veltra Marnik"},
    {"motto",
     "<html><body style=\"font-family: sans-serif\"><h2>Colour for every room</h2><p>Browse the "
     "cards, compare schemes and gather your palette.</p></body></html>",
     "<html><body style=\"font-family: sans-serif\"><h2>Farge til hvert rom</h2><p>Bla i "
     "kortene, sammenlign fargeskjemaer og samle paletten din.</p></body></html>"},
    {"license.copyright",
     "<html><body style=\"font-family: sans-serif\"><h2>Tessary</h2><p>Demo colour data made by "
     "the Tessary project. Colours on screen may differ from the painted surface.</p></body>"
     "</html>",
     "<html><body style=\"font-family: sans-serif\"><h2>Tessary</h2><p>Demofarger laget av "
     "Tessary-prosjektet. Farger på skjermen kan avvike fra den malte flaten.</p></body></html>"},
    {"mypalette.palette.load", "Load palette…", "Åpne palett…"},
    {"mypalette.palette.save", "Save palette…", "Lagre palett…"},
    {"common.filedialog.palettefile.filtername", "Palette files", "Palettfiler"},
    {"common.filedialog.textfile.filtername", "Text files", "Tekstfiler"},
    {"mood.filter.all.moods", "All moods", "Alle stemninger"},
    {"mood.filter.exterior.colors", "Exterior colours", "Utefarger"},
    {"do.not.show.mto", "Hide made-to-order colours", "Skjul farger på bestilling"},
    {"tiptext.mood.fresh.button", "Fresh\nClear greens and blues", "Frisk\nKlare grønne og blå"},
    {"tiptext.mood.calm.button", "Calm\nQuiet, cool colours", "Rolig\nStille, kjølige farger"},
    {"tiptext.mood.warm.button", "Warm\nSun-baked reds and yellows", "Varm\nSolvarme røde og gule"},
    {"tiptext.mood.rich.button", "Rich\nDeep, saturated colours", "Fyldig\nDype, mettede farger"},
    {"tiptext.mood.offwhite.button", "Off-whites\nSoft, tinted whites",
     "Brukket hvitt\nMyke, tonede hvite"},
    {"tiptext.mood.neutral.button", "Neutrals\nGreys and stones", "Nøytrale\nGrå og stein"},
    {"color.palette.enter.search.text", "Colour name or code", "Fargenavn eller kode"},
    {"tiptext.screenpick.button", "Pick a colour from the screen (Ctrl+E)",
     "Hent en farge fra skjermen (Ctrl+E)"},
    {"tiptext.screenpick.unavailable.display", "Picking a colour from the screen needs a display",
     "Å hente en farge fra skjermen krever en skjerm"},
    {"tiptext.screenpick.unavailable.wayland",
     "Under Wayland this program cannot read the screen's colours",
     "Under Wayland kan ikke dette programmet lese fargene på skjermen"},
    // The collection bar's note on collection files that could not be used.
    {"collection.file.notes.caption",
     "Not every collection file could be used:", "Ikke alle fargesamlingsfilene kunne brukes:"},
    {"collection.file.problem.open", "does not open as a collection database (%1)",
     "kan ikke åpnes som fargesamlingsdatabase (%1)"},
    {"collection.file.problem.nocollection", "has no COLLECTION table",
     "har ingen COLLECTION-tabell"},
    {"collection.file.problem.view", "is refused: its table %1 is a view",
     "er avvist: tabellen %1 er en visning"},
    {"collection.file.problem.trigger", "is refused: its table %1 carries a trigger",
     "er avvist: tabellen %1 har en utløser"},
    {"collection.file.problem.unreadable", "its collections cannot be read (%1)",
     "fargesamlingene i den kan ikke leses (%1)"},
    {"collection.file.problem.uuid", "a collection is left out: its UUID \"%1\" is not a uuid",
     "en fargesamling er utelatt: UUID-en «%1» er ikke gyldig"},
    {"collection.file.problem.duplicate", "the collection %1 is left out: %2 holds it already",
     "fargesamlingen %1 er utelatt: %2 har den allerede"},
    {"collection.file.problem.slow", "is refused: a query ran longer than %1 s",
     "er avvist: en spørring varte lenger enn %1 s"},
    {"collection.file.problem.image", "the theme image %1 is not shown: it is too large (%2)",
     "temabildet %1 vises ikke: det er for stort (%2)"},
    // The tool tips of the buttons that show only an image or a sign, and of a chip that
    // cannot be taken.
    {"tiptext.mypalette.zoom", "Show My Palette large", "Vis Min palett stor"},
    {"tiptext.mypalette.erase", "Erase the selected colours (Delete)",
     "Slett de valgte fargene (Delete)"},
    {"tiptext.mypalette.clear", "Remove every colour from My Palette",
     "Fjern alle farger fra Min palett"},
    {"tiptext.mypalette.grid", "Show or hide the grid", "Vis eller skjul rutenettet"},
    {"tiptext.mypalette.back", "Back to My Palette", "Tilbake til Min palett"},
    {"tiptext.collection.list.button", "Choose a collection", "Velg en kolleksjon"},
    {"tiptext.capture.button", "Import the measured colour", "Hent den målte fargen"},
    {"tiptext.roll.backward", "Previous card", "Forrige kort"},
    {"tiptext.roll.forward", "Next card", "Neste kort"},
    {"tiptext.help.button", "Open the help page", "Åpne hjelpesiden"},
    {"tiptext.about.button", "About Tessary", "Om Tessary"},
    {"tiptext.chip.made.to.order",
     "A made-to-order colour, hidden while “Hide made-to-order colours” is ticked: untick it to "
     "take this colour",
     "En farge på bestilling, skjult så lenge «Skjul farger på bestilling» er krysset av: fjern "
     "krysset for å ta denne fargen"},
    {"search.phrase.not.found", "No colour named \"%1\"", "Ingen farge heter «%1»"},
    {"search.color.not.found", "No colour near %1", "Ingen farge i nærheten av %1"},
    // The search box's list of matching chips.
    {"search.list.more", "%1 more: type more to narrow the list",
     "%1 til: skriv mer for å snevre inn listen"},
    {"search.list.accessible.name", "Matching colours", "Farger som passer"},
    {"tab.bar.textures.caption", "Textures", "Strukturer"},
    {"tab.bar.color.vistral.caption", "Trend colours", "Trendfarger"},
    {"tab.bar.products.caption", "Products", "Produkter"},
    {"tab.bar.color.schemes.caption", "Colour schemes", "Fargeskjemaer"},
    {"mypalette.note.instructions", "Describe your palette here", "Beskriv paletten din her"},
    {"mypalette.clearpalettebutton.question", "Remove every colour from My Palette?",
     "Fjerne alle farger fra Min palett?"},
    {"common.confirmation.dialog.caption", "Please confirm", "Bekreft"},
    {"common.filedialog.palettefile.defaultfilename", "My palette", "Min palett"},
    {"common.filedialog.palettefile.opendialogcaption", "Open a palette", "Åpne en palett"},
    {"common.filedialog.palettefile.savedialogcaption", "Save the palette", "Lagre paletten"},
    {"common.filedialog.gplfile.filtername", "GIMP palette", "GIMP-palett"},
    {"common.filedialog.asefile.filtername", "Adobe Swatch Exchange", "Adobe Swatch Exchange"},
    {"common.filedialog.cssfile.filtername", "CSS custom properties", "CSS-egenskaper"},
    {"common.filedialog.jsonfile.filtername", "JSON palette", "JSON-palett"},
    {"common.filedialog.swatchfile.filtername", "GIMP palettes and Adobe Swatch Exchange files",
     "GIMP-paletter og Adobe Swatch Exchange-filer"},
    {"common.yes.button", "Yes", "Ja"},
    {"common.no.button", "No", "Nei"},
    {"mypalette.import.action", "Import colours from another program…",
     "Importer farger fra et annet program…"},
    {"mypalette.import.caption", "Import colours", "Importer farger"},
    {"mypalette.import.far.one",
     "%1 colour has no chip closer than ΔE %2; it was still replaced by its nearest chip.",
     "%1 farge har ingen fargeprøve nærmere enn ΔE %2; den ble likevel erstattet av den "
     "nærmeste fargeprøven."},
    {"mypalette.import.far.many",
     "%1 of the colours have no chip closer than ΔE %2; each was still replaced by its nearest "
     "chip.",
     "%1 av fargene har ingen fargeprøve nærmere enn ΔE %2; hver ble likevel erstattet av den "
     "nærmeste fargeprøven."},
    {"mypalette.import.leftout.one", "%1 more colour did not fit into My Palette and was left out.",
     "%1 farge til fikk ikke plass i Min palett og ble utelatt."},
    {"mypalette.import.leftout.many",
     "%1 more colours did not fit into My Palette and were left out.",
     "%1 farger til fikk ikke plass i Min palett og ble utelatt."},
    {"mypalette.import.error", "No colours could be imported from “%1”.",
     "Ingen farger kunne importeres fra «%1»."},
    {"mypalette.save.error", "The palette could not be saved as “%1”.",
     "Paletten kunne ikke lagres som «%1»."},
    {"mypalette.load.error.notopened", "“%1” cannot be opened: it is missing, read-only or in use.",
     "«%1» kan ikke åpnes: filen mangler, er skrivebeskyttet eller i bruk."},
    {"mypalette.load.error.notapalette", "“%1” is not a palette file.",
     "«%1» er ikke en palettfil."},
    {"common.filedialog.allpalettes.filtername", "All palettes", "Alle paletter"},
    {"mypalette.save.replace.question", "“%1” already exists. Do you want to replace it?",
     "«%1» finnes allerede. Vil du erstatte den?"},
    {"mypalette.load.skipped.one", "%1 chip of the file could not be loaded; its cell stays empty.",
     "%1 fargeprøve i filen kunne ikke lastes; ruten forblir tom."},
    {"mypalette.load.skipped.many",
     "%1 chips of the file could not be loaded; their cells stay empty.",
     "%1 fargeprøver i filen kunne ikke lastes; rutene forblir tomme."},
    {"mypalette.load.skipped.notinstalled", "Collection not installed: %1",
     "Samlingen er ikke installert: %1"},
    {"mypalette.load.skipped.unreadable", "Collection file cannot be read: %1",
     "Samlingsfilen kan ikke leses: %1"},
    {"mypalette.load.skipped.colourgone", "Colour no longer in its collection: %1",
     "Fargen finnes ikke lenger i samlingen: %1"},
    {"mypalette.load.skipped.outside", "Cell outside My Palette: %1",
     "Ruten ligger utenfor Min palett: %1"},
    {"mypalette.load.skipped.nocolour", "No colour named: %1", "Ingen farge oppgitt: %1"},
    {"mypalette.load.skipped.beyond", "Beyond the first %2 chips of the file: %1",
     "Etter de første %2 fargeprøvene i filen: %1"},
    {"mypalette.load.skipped.cell", "row %1, column %2", "rad %1, kolonne %2"},
    {"mypalette.import.question",
     "My Palette already holds colours. Replace them with the imported colours, or put the "
     "imported colours into the empty cells?",
     "Min palett har allerede farger. Vil du erstatte dem med de importerte fargene, eller "
     "legge de importerte fargene i de tomme rutene?"},
    {"mypalette.import.replace", "Replace", "Erstatt"},
    {"mypalette.import.fill", "Fill empty cells", "Fyll tomme ruter"},
    // The note when Insert finds My Palette full.
    {"mypalette.full.note",
     "My Palette is full: erase a colour first, or replace one by dropping onto it or with "
     "Shift+Insert.",
     "Min palett er full: slett en farge først, eller erstatt en ved å slippe en farge på den "
     "eller med Shift+Insert."},
    {"harmonizer.palette.scheme.harmonic", "Harmonic", "Harmonisk"},
    {"harmonizer.palette.scheme.contrast", "Contrast", "Kontrast"},
    {"harmonizer.palette.scheme.wide.contrast", "Wide contrast", "Bred kontrast"},
    {"harmonizer.palette.scheme.dynamic", "Dynamic", "Dynamisk"},
    {"harmonizer.palette.scheme.dramatic", "Dramatic", "Dramatisk"},
    {"harmonizer.palette.scheme.tonal.neutral", "Tonal neutral", "Tonal nøytral"},
    {"harmonizer.palette.scheme.complementary.neutral", "Complementary neutral",
     "Komplementær nøytral"},
    {"harmonizer.palette.scheme.natural.neutral", "Natural neutral", "Naturlig nøytral"},
    {"tiptext.harmonizer.palette.scheme.harmonic", "Harmonic\nNeighbours on the colour wheel",
     "Harmonisk\nNaboer på fargesirkelen"},
    {"tiptext.harmonizer.palette.scheme.contrast", "Contrast\nThe opposite side of the wheel",
     "Kontrast\nMotsatt side av sirkelen"},
    {"tiptext.harmonizer.palette.scheme.wide.contrast",
     "Wide contrast\nBoth neighbours of the opposite colour",
     "Bred kontrast\nBegge naboene til motfargen"},
    {"tiptext.harmonizer.palette.scheme.dynamic", "Dynamic\nThree vivid colours a third apart",
     "Dynamisk\nTre klare farger med en tredjedels avstand"},
    {"tiptext.harmonizer.palette.scheme.dramatic", "Dramatic\nStrong accents for a neutral",
     "Dramatisk\nSterke aksenter til en nøytral"},
    {"tiptext.harmonizer.palette.scheme.tonal.neutral", "Tonal neutral\nNeutrals of the same hue",
     "Tonal nøytral\nNøytrale i samme fargetone"},
    {"tiptext.harmonizer.palette.scheme.complementary.neutral",
     "Complementary neutral\nNeutrals of the opposite hue\nClick again for tonal neutrals",
     "Komplementær nøytral\nNøytrale i motsatt fargetone\nKlikk igjen for tonale nøytrale"},
    {"tiptext.harmonizer.palette.scheme.natural.neutral", "Natural neutral\nEarth and stone",
     "Naturlig nøytral\nJord og stein"},
    {"harmonizer.drag.drop.message", "Drag a colour into My Palette",
     "Dra en farge inn i Min palett"},
    {"textures.select.message", "Choose a texture to see the colour on it",
     "Velg en struktur for å se fargen på den"},
    {"colormatcher.dialog.caption", "Nearest colours", "Nærmeste farger"},
    {"colormatcher.dialog.todo", "Which of these colours do you mean?",
     "Hvilken av disse fargene mener du?"},
    {"colormatcher.dialog.frames", "Frames", "Rammer"},
    {"colormatcher.dialog.difference", "ΔE %1", "ΔE %1"},
    {"matches.popup.caption", "Matches in other collections", "Treff i andre kolleksjoner"},
    {"matches.popup.none", "No other collection is installed",
     "Ingen annen kolleksjon er installert"},
    {"matches.popup.unreadable", "Its colours cannot be read", "Fargene kan ikke leses"},
    {"matches.popup.match", "match", "treff"},
    {"matches.popup.close", "close", "nær"},
    {"matches.popup.far", "far", "fjern"},
    {"harmonizer.scheme.no.colors.message", "This scheme has no colours for this chip",
     "Dette fargeskjemaet har ingen farger for denne fargen"},
    {"capsure.dialog.todo", "Choose the colour you measured", "Velg fargen du målte"},
    {"capsure.dialog.caption", "Measured colour", "Målt farge"},
    {"aboutbox.caption", "About Tessary", "Om Tessary"},
    {"aboutbox.main", "Tessary colour picker", "Tessary fargevelger"},
    {"aboutbox.copyright", "© Veltra Marnik. Demo colours made by the Tessary project.",
     "© Veltra Marnik. Demofarger laget av Tessary-prosjektet."},
    {"aboutbox.version", "Version", "Versjon"},
    {"aboutbox.qt.license.button", "Qt licence", "Qt-lisens"},
    {"aboutbox.close.button", "Close", "Lukk"},
    // What a screen reader says of the browsing widgets.
    {"accessible.cards", "Colour cards", "Fargekort"},
    {"accessible.card.one", "Card %1, 1 colour", "Kort %1, 1 farge"},
    {"accessible.card.many", "Card %1, %2 colours", "Kort %1, %2 farger"},
    {"accessible.chip.made.to.order", "Made to order", "På bestilling"},
    {"accessible.wheel", "Colour wheel", "Fargesirkel"},
    {"accessible.wheel.segment", "Segment %1 of %2", "Segment %1 av %2"},
    {"accessible.filters", "Colour filters", "Fargefiltre"},
    {"accessible.tab.bar", "Pages", "Sider"},
    {"accessible.collection.list.button", "Choose a collection", "Velg en kolleksjon"},
    {"accessible.capture.button", "Import the measured colour", "Hent den målte fargen"},
    {"accessible.roll.backward", "Previous card", "Forrige kort"},
    {"accessible.roll.forward", "Next card", "Neste kort"},
    // What a screen reader says of the tab pages and My Palette.
    {"accessible.schemes", "Colour schemes", "Fargeskjemaer"},
    {"accessible.trends", "Trend colours", "Trendfarger"},
    {"accessible.textures", "Textures", "Teksturer"},
    {"accessible.products", "Products", "Produkter"},
    {"accessible.mypalette", "My Palette", "Min palett"},
    {"accessible.mypalette.cell", "%1, row %2 column %3, %4", "%1, rad %2 kolonne %3, %4"},
    {"accessible.mypalette.cell.empty", "empty", "tom"},
    {"accessible.mypalette.back", "Back to My Palette", "Tilbake til Min palett"},
    {"accessible.select.disabled", "Put a colour into My Palette to select it",
     "Legg en farge i Min palett for å velge den"},
    {"accessible.mypalette.zoom", "Show My Palette large", "Vis Min palett stor"},
    {"accessible.mypalette.erase", "Erase the selected colours", "Slett de valgte fargene"},
    {"accessible.mypalette.clear", "Remove every colour from My Palette",
     "Fjern alle farger fra Min palett"},
    {"accessible.mypalette.grid", "Show the grid", "Vis rutenettet"},
    {"accessible.mypalette.background", "Background brightness", "Bakgrunnens lysstyrke"},
    // What a screen reader says of the dialogs and popups.
    {"accessible.loupe.nocolor", "No colour under the pointer", "Ingen farge under pekeren"},
    {"accessible.capture.nochip", "No chip selected", "Ingen farge valgt"},
    // The readout of the chip on show and the help page shown in the picker.
    {"readout.caption", "Colour on show", "Valgt farge"},
    {"readout.no.chip", "No colour on show", "Ingen farge vises"},
    {"readout.lrv", "LRV %1", "LRV %1"},
    {"readout.lab", "L* %1  a* %2  b* %3", "L* %1  a* %2  b* %3"},
    {"help.dialog.close", "Close", "Lukk"},
    {"help.dialog.back", "Back", "Tilbake"},
    {"help.link.not.opened", "The link %1 could not be opened.", "Lenken %1 kunne ikke åpnes."},
};

// The texts and the help page in the collection's language; the help pages lie next to the
// program that shows the picker ("%APP%").
void addTexts(CollectionData &collection, bool norwegian)
{
    // The language code is "nb" for Norwegian and "en" otherwise. The help folder below uses "no",
    // not "nb", so the two are not interchangeable.
    collection.language = norwegian ? QStringLiteral("nb") : QStringLiteral("en");
    // %APP% is stored unexpanded in the setting, and only the language folder differs between the
    // two links.
    collection.setSetting(QStringLiteral("help.link"),
                          norwegian ? QStringLiteral("file:///%APP%/help/no/index.html")
                                    : QStringLiteral("file:///%APP%/help/en/index.html"));
    // Walks the whole table, so adding a row to kTexts is enough to give every collection the new
    // key.
    for (const Text &text : kTexts)
        collection.setText(QLatin1String(text.key),
                           QString::fromUtf8(norwegian ? text.norwegian : text.english));
}

// Builds the id-0 system-wide entry. It holds the shared theme images, font and selector colours,
// and English texts. It gets no generateDeck call and no addCommonSettings, so it has no chips and
// none of the selectable-collection settings.
CollectionData systemWideCollection()
{
    CollectionData system;
    system.id = 0;
    system.uuid = kSystemWideUuid;
    // A fixed system id, unlike the deck collections, whose ids name their card range.
    system.systemId = QStringLiteral("VIRTUAL");
    system.name = QStringLiteral("SystemWide Collection");
    system.theme = systemThemeImages();
    // Colours in theme items are written as comma-separated red, green and blue values.
    system.setThemeItem(QStringLiteral("color.widget.collectionselector.text"), "236,240,244");
    // Semicolon-separated entries, each a font face followed by a comma and a point size; the list
    // keeps its order.
    system.setThemeItem(QStringLiteral("list.of.preferred.font.faces"),
                        "Liberation Sans,8;DejaVu Sans,8");
    // Only the textures page flag is set here. The other page flags come from each selectable
    // collection.
    system.setSetting(QStringLiteral("has.textures.page"), QStringLiteral("1"));
    // Width and height as "148,96", the same size addTextures renders its images at and the same
    // value addCommonSettings stores.
    system.setSetting(QStringLiteral("texture.size"), QStringLiteral("148,96"));
    // The system-wide entry always gets the English texts, whichever language the other
    // collections in the file use.
    addTexts(system, false);
    return system;
}

// Settings every selectable demo collection shares.
void addCommonSettings(CollectionData &c, const QString &cardType, int capturePriority)
{
    // Every value is stored as a string: flags as "1" or "0", and numbers through their text form.
    c.setSetting(QStringLiteral("collection.enabled"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("card.type"), cardType);
    // Twelve wheel segments, matching the factor 12 used in every chip count. The wheel starts at
    // 90 degrees and numbers segments clockwise.
    c.setSetting(QStringLiteral("num.of.segments"), QStringLiteral("12"));
    c.setSetting(QStringLiteral("first.segment.angle"), QStringLiteral("90"));
    c.setSetting(QStringLiteral("segment.increment.orientation"), QStringLiteral("CW"));
    c.setSetting(QStringLiteral("mode.mood"), QStringLiteral("MoodModeNormal"));
    c.setSetting(QStringLiteral("has.exterior.filter"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("mood.visible"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("has.color.schemes.page"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("color.tooltip.show.collection.name"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("color.tooltip.show.page.name"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("color.tooltip.show.row.name"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("color.tooltip.show.row.code"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("color.tooltip.show.row.auxiliary.info"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("color.tooltip.show.page.index"), QStringLiteral("0"));
    c.setSetting(QStringLiteral("color.tooltip.show.row.row.index"), QStringLiteral("0"));
    // List-valued settings are passed as braced string lists; "0", "1" gives the search and
    // display order of the two name fields.
    c.setSetting(QStringLiteral("page.name.search.order"), {"0", "1"});
    c.setSetting(QStringLiteral("page.name.display.order"), {"0", "1"});
    c.setSetting(QStringLiteral("row.name.search.order"), {"0", "1"});
    c.setSetting(QStringLiteral("row.name.display.order"), {"0", "1"});
    c.setSetting(QStringLiteral("row.extra.display.order"), {"0", "1"});
    c.setSetting(QStringLiteral("export.color.name.append.product.code"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("save.palette.text.format"), QStringLiteral("0"));
    // Three ascending ΔE bounds stored as one comma-separated string.
    c.setSetting(QStringLiteral("cie2000.delta.intervals"), QStringLiteral("1.0,2.5,5.0"));
    c.setSetting(QStringLiteral("capsure.enabled"), QStringLiteral("1"));
    // Each caller passes its own priority: Classic and the synthetic collection 1, Duvalin 2,
    // Nordlys 3.
    c.setSetting(QStringLiteral("capsure.priority"), QString::number(capturePriority));
    // "%PROGRAMDATA%" is the common data folder above "Veltra Marnik/Tessary/SQLite".
    c.setSetting(QStringLiteral("capsure.folder.to.watch.windows"),
                 QStringLiteral("%PROGRAMDATA%/Veltra Marnik/Tessary/SQLite/") + kCaptureFolder);
    // The file name watched inside that capture folder.
    c.setSetting(QStringLiteral("capsure.filename.to.watch"), QStringLiteral("capsure.cxf"));
    c.setSetting(QStringLiteral("header.link"), QStringLiteral("https://example.org/tessary"));
    c.setSetting(QStringLiteral("widget.color.vistral.chip.width"), QStringLiteral("64"));
    c.setSetting(QStringLiteral("widget.color.vistral.chip.height"), QStringLiteral("48"));
    // Same texture size as the system-wide entry and as the rendered texture images.
    c.setSetting(QStringLiteral("texture.size"), QStringLiteral("148,96"));
    // The ":string" suffix is part of the key itself. The value keeps its trailing space, so a
    // product reads as name, colon, space, code.
    c.setSetting(QStringLiteral("product.group.productname.productcode.separator:string"),
                 QStringLiteral(": "));
}

// Products by use: interior ones for every chip, exterior ones for exterior cards, gloss for
// the mid and deep shades; groups likewise.
void addProducts(CollectionData &c, bool norwegian)
{
    // Chooses the Norwegian or English label and decodes it as UTF-8, needed for labels such as
    // "Værbestandig".
    const auto label = [norwegian](const char *english, const char *other) {
        return QString::fromUtf8(norwegian ? other : english);
    };
    // The third member is a list of indexes into c.chips, not chip ids, so the products stay valid
    // only while c.chips keeps its order.
    ProductData matt {label("Silk Matt Emulsion", "Silkematt veggmaling"), "SME-10", {}};
    ProductData eggshell {
        label("Kitchen & Bath Eggshell", "Kjøkken og bad halvmatt"), "KBE-25", {}};
    ProductData masonry {label("Weatherproof Masonry", "Værbestandig murmaling"), "WPM-40", {}};
    ProductData gloss {label("Wood & Metal Gloss", "Tre og metall blank"), "WMG-80", {}};
    // The three groups have no product code, only a label, and collect chips in the same way as
    // the products.
    ProductData walls {label("Interior walls", "Innevegger"), QString(), {}};
    ProductData outside {label("Exterior", "Utendørs"), QString(), {}};
    ProductData trim {label("Wood and metal", "Tre og metall"), QString(), {}};
    // Every chip goes into matt and walls, and the other lists depend on position and exterior.
    // For example, an exterior chip at position 5 joins all seven lists, while an interior chip at
    // position 2 joins only matt and walls.
    for (int i = 0; i < c.chips.size(); ++i) {
        const ChipData &chip = c.chips.at(i);
        matt.chips.append(i);
        walls.chips.append(i);
        // Odd positions only: 1, 3, 5 and so on take eggshell.
        if (chip.position % 2 == 1)
            eggshell.chips.append(i);
        if (chip.exterior) {
            masonry.chips.append(i);
            outside.chips.append(i);
        }
        // Positions 4 and above count as the mid and deep shades for gloss and trim.
        if (chip.position >= 4) {
            gloss.chips.append(i);
            trim.chips.append(i);
        }
    }
    // Products and groups are replaced, not appended to, so calling this twice leaves one set. If
    // c.chips is empty, every list stays empty.
    c.products = {matt, eggshell, masonry, gloss};
    c.productGroups = {walls, outside, trim};
}

// Trend groups: each takes chips of a few segments at a chosen depth.
void addTrendGroups(CollectionData &c)
{
    // A trend names three wheel segments and the one chip position (depth) it takes from them.
    struct Trend
    {
        const char *name;
        int segments[3];
        int position;
    };
    // Four fixed trends. The first one is opened by default below, and its index t also picks
    // which cards it samples.
    const Trend trends[] = {{"Quiet Earth 2027", {1, 2, 3}, 4},
                            {"Coastal Light", {7, 8, 9}, 2},
                            {"Urban Botanics", {5, 6, 7}, 5},
                            {"Heritage Jewels", {10, 11, 12}, 6}};
    // The bound 4 is the size of trends; adding a trend means raising it too.
    for (int t = 0; t < 4; ++t) {
        TrendGroupData group;
        group.name = QLatin1String(trends[t].name);
        // Only the first trend group starts open.
        group.defaultOpen = t == 0;
        // Scans chips in deck order and stops once a group holds 8 entries, so the earliest
        // matching chips win.
        for (int i = 0; i < c.chips.size() && group.entries.size() < 8; ++i) {
            const ChipData &chip = c.chips.at(i);
            // Checks whether the chip's segment is one of the trend's three segments.
            const bool segmentMatches = std::find(std::begin(trends[t].segments),
                                                  std::end(trends[t].segments), chip.segment)
                != std::end(trends[t].segments);
            // Every fourth card of a segment, to spread the group over the segment's range.
            if (segmentMatches && chip.position == trends[t].position && chip.card % 4 == t % 4)
                group.entries.append(
                    {i, chip.names.value(0), chip.code, QColor(chip.red, chip.green, chip.blue)});
        }
        // A group is appended even when no chip matched, for instance in a deck with too few
        // cards.
        c.trendGroups.append(group);
    }
}

// Adds one texture per kind, each linked to the cards it may be shown on. The language index is
// passed through to textureName, and Classic passes 0. Only Classic calls this, which matches its
// textures page being on.
void addTextures(CollectionData &c, int language)
{
    for (int kind = 0; kind < textureKinds(); ++kind) {
        TextureData texture;
        texture.name = textureName(kind, language);
        // Each image is rendered at 148×96 and stored as PNG bytes, the same size as the
        // texture.size setting.
        texture.image = pngData(textureImage(kind, QSize(148, 96)));
        texture.baseAlpha = 0.8;
        // Iterates c.cards, so this must run after generateDeck; with no cards every texture keeps
        // an empty card list.
        for (const CardData &card : c.cards) {
            // Exterior surfaces only on exterior cards; plaster and linen everywhere.
            const bool outdoor = kind == 3 || kind == 5;
            // Kinds 3 and 5 attach only to exterior cards. Kinds 0 and 1 get weight 1.0 and all
            // others 0.85.
            if (!outdoor || card.exterior)
                texture.cards.append({card.pageIndex, kind < 2 ? 1.0 : 0.85});
        }
        c.textures.append(texture);
    }
}

// Builds the largest demo collection with all four tab pages. The deck must exist before schemes,
// products, trend groups and textures are added, which sets the call order below.
CollectionData classicCollection()
{
    CollectionData c;
    c.id = 1;
    c.uuid = QUuid::fromString(u"{6A1C3E52-8D0B-4F6E-9A47-1C2D3E4F5A61}");
    c.systemId = QStringLiteral("CLASSIC");
    c.name = QStringLiteral("Tessary Classic");
    c.order = 1;
    DeckShape shape;
    shape.codePrefix = QStringLiteral("TC");
    shape.cardsPerSegment = 15;
    // Fifteen cards per segment across 12 segments gives 180 cards, the figure shown in the theme
    // subtitle below.
    shape.chipCount = 12 * shape.cardsPerSegment * kChipsPerCard; // 1260 chips
    shape.vocabulary = englishGermanVocabulary();
    generateDeck(shape, c);
    // Wheel schemes with kSchemeChipsPerLine chips per line, which matches max.chips.on.a.page set
    // below.
    addWheelSchemes(c, kSchemeChipsPerLine);
    addCommonSettings(c, QStringLiteral("normal"), 1);
    c.setSetting(QStringLiteral("mode.card"), QStringLiteral("ModeColorToColor"));
    c.setSetting(QStringLiteral("max.chips.on.a.page"), QString::number(kSchemeChipsPerLine));
    // Six scheme names, in the order the list is stored.
    c.setSetting(QStringLiteral("schemes"),
                 {"harmonic", "contrast", "wide contrast", "dynamic", "dramatic", "neutral"});
    c.setSetting(QStringLiteral("has.product.groups.page"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("has.textures.page"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("has.color.vistral.page"), QStringLiteral("1"));
    // The four pages in tab order. Each has its has.*.page flag set to "1" above it.
    c.setSetting(QStringLiteral("tab.bar.page"),
                 {"PageOfColorSchemes", "PageOfColorVistral", "PageOfTextures", "PageOfProducts"});
    c.setSetting(QStringLiteral("product.groups.mode"), QStringLiteral("GroupsWithProductTooltip"));
    addTexts(c, false);
    // Theme images are drawn from the name, a subtitle, an accent colour and the "MTO" label.
    c.theme = collectionThemeImages(c.name, QStringLiteral("1260 colours on 180 cards"),
                                    QColor(196, 120, 72), QStringLiteral("MTO"));
    addProducts(c, false);
    addTrendGroups(c);
    // Language index 0 for the texture names, matching this collection's English texts.
    addTextures(c, 0);
    return c;
}

// Builds the mid-sized demo collection: 12 × 8 × 7 = 672 chips. Only this collection sets
// deepVividMadeToOrder and exteriorEvery. It uses contrast schemes instead of wheel schemes and
// sets no mode.card, schemes or max.chips.on.a.page settings.
CollectionData duvalinCollection()
{
    CollectionData c;
    c.id = 2;
    c.uuid = QUuid::fromString(u"{3F8B2D14-5C6A-4B7E-8D90-2E3F4A5B6C72}");
    c.systemId = QStringLiteral("DUVALIN");
    c.name = QStringLiteral("Tessary Duvalin");
    c.order = 2;
    DeckShape shape;
    shape.codePrefix = QStringLiteral("DV");
    shape.cardsPerSegment = 8;
    shape.chipCount = 12 * shape.cardsPerSegment * kChipsPerCard;
    shape.deepVividMadeToOrder = true;
    shape.exteriorEvery = 2;
    shape.vocabulary = englishGermanVocabulary();
    generateDeck(shape, c);
    addContrastSchemes(c);
    // Card type "duvalin" instead of "normal", with capture priority 2.
    addCommonSettings(c, QStringLiteral("duvalin"), 2);
    c.setSetting(QStringLiteral("has.product.groups.page"), QStringLiteral("1"));
    // The textures and vistral pages are off, and the tab bar below lists only schemes and
    // products, so no trend groups or textures are built.
    c.setSetting(QStringLiteral("has.textures.page"), QStringLiteral("0"));
    c.setSetting(QStringLiteral("has.color.vistral.page"), QStringLiteral("0"));
    c.setSetting(QStringLiteral("tab.bar.page"), {"PageOfColorSchemes", "PageOfProducts"});
    c.setSetting(QStringLiteral("product.groups.mode"), QStringLiteral("Products"));
    addTexts(c, false);
    c.theme = collectionThemeImages(c.name, QStringLiteral("Contrast cards, mixed to order"),
                                    QColor(72, 132, 196), QStringLiteral("MTO"));
    addProducts(c, false);
    return c;
}

// Builds the Norwegian collection written alone to its own file. It shares id 1 with Classic, but
// the two are written to different files.
CollectionData nordicCollection()
{
    CollectionData c;
    c.id = 1;
    c.uuid = QUuid::fromString(u"{9D4E6F70-1A2B-4C3D-8E5F-607182930A4B}");
    c.systemId = QStringLiteral("NORDLYS");
    c.name = QStringLiteral("Nordlys");
    c.order = 3;
    DeckShape shape;
    shape.codePrefix = QStringLiteral("NL");
    shape.cardsPerSegment = 5;
    shape.chipCount = 12 * shape.cardsPerSegment * kChipsPerCard;
    // Norwegian-English vocabulary, unlike the English-German one the other decks use.
    shape.vocabulary = norwegianEnglishVocabulary();
    generateDeck(shape, c);
    addWheelSchemes(c, kSchemeChipsPerLine);
    addCommonSettings(c, QStringLiteral("normal"), 3);
    c.setSetting(QStringLiteral("mode.card"), QStringLiteral("ModeCardToCard"));
    // Seven chips per page, one full card, where Classic uses five.
    c.setSetting(QStringLiteral("max.chips.on.a.page"), QString::number(kChipsPerCard));
    c.setSetting(QStringLiteral("schemes"), {"harmonic", "contrast", "wide contrast", "neutral"});
    c.setSetting(QStringLiteral("has.product.groups.page"), QStringLiteral("1"));
    c.setSetting(QStringLiteral("has.textures.page"), QStringLiteral("0"));
    c.setSetting(QStringLiteral("has.color.vistral.page"), QStringLiteral("0"));
    c.setSetting(QStringLiteral("tab.bar.page"), {"PageOfColorSchemes", "PageOfProducts"});
    c.setSetting(QStringLiteral("product.groups.mode"), QStringLiteral("Products"));
    // Both the texts and, below, the product labels are Norwegian.
    addTexts(c, true);
    c.theme = collectionThemeImages(c.name, QStringLiteral("Farger fra nordisk lys og landskap"),
                                    QColor(96, 168, 150), QStringLiteral("BEST."));
    addProducts(c, true);
    return c;
}

// Leaves *error untouched when the caller passed a null pointer, so every error argument here is
// optional.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

// Main file first, then the Nordic file, matching the order buildDemoFolder writes them.
QStringList demoFileNames()
{
    return {kMainFile, kNordicFile};
}

QString demoCaptureFolderName()
{
    return kCaptureFolder;
}

// Creates folder/Contents/Resources and folder/Capsure, then writes both databases into Resources.
// It returns false when a folder cannot be made or a write fails. On a write failure the error
// text comes from writeCollectionFile.
bool buildDemoFolder(const QString &folder, QString *error)
{
    const QDir root(folder);
    const QString resources = root.filePath(QStringLiteral("Contents/Resources"));
    // mkpath creates missing parents and succeeds when the folder already exists, so rebuilding
    // into an existing folder is allowed.
    if (!QDir().mkpath(resources) || !QDir().mkpath(root.filePath(kCaptureFolder))) {
        setError(error, QStringLiteral("%1: cannot create the folder").arg(resources));
        return false;
    }
    const QDir files(resources);
    // && short-circuits, so the Nordic file is written only if the main file was written. Within
    // the main file the collections go in list order, system-wide first.
    return writeCollectionFile(files.filePath(kMainFile),
                               {systemWideCollection(), classicCollection(), duvalinCollection()},
                               error)
        && writeCollectionFile(files.filePath(kNordicFile), {nordicCollection()}, error);
}

// Writes one generated collection with chipCount chips to path. A different variant gives a
// different UUID, system id, name and order, so several synthetic files can sit in one folder.
bool buildSyntheticCollection(const QString &path, int chipCount, QString *error, int variant)
{
    // Zero or negative counts are refused before anything is built or written.
    if (chipCount <= 0) {
        setError(error, QStringLiteral("the number of chips must be above 0"));
        return false;
    }
    CollectionData c;
    c.id = 1;
    c.uuid = QUuid::fromString(u"{5E7A9C1B-2D3F-4A5B-9C6D-7E8F9A0B1C2D}");
    // Variant 0 keeps the base UUID, and variant 3 adds 3 to its first 32-bit field. The addition
    // is unsigned, so it wraps modulo 2^32.
    c.uuid.data1 += uint(variant);
    // "SYNTHETIC" for variant 0, otherwise for example "SYNTHETIC-2".
    c.systemId
        = variant == 0 ? QStringLiteral("SYNTHETIC") : QStringLiteral("SYNTHETIC-%1").arg(variant);
    // With 500 chips, variant 0 gives "Synthetic 500" and variant 2 gives "Synthetic 500 (2)".
    c.name = variant == 0 ? QStringLiteral("Synthetic %1").arg(chipCount)
                          : QStringLiteral("Synthetic %1 (%2)").arg(chipCount).arg(variant);
    // Listed after the three demo collections: with the same order as one of them, the
    // collection list would show only one of the two in a folder that holds both.
    c.order = kSyntheticOrder + variant;
    DeckShape shape;
    shape.codePrefix = QStringLiteral("SY");
    shape.chipCount = chipCount;
    // Enough cards per segment for the chips, with the two neutral cards at the end.
    shape.cardsPerSegment
        = std::max(3, (chipCount + 12 * kChipsPerCard - 1) / (12 * kChipsPerCard));
    shape.vocabulary = englishGermanVocabulary();
    // Only the deck, common settings and English texts are added: no schemes, products, trend
    // groups, textures or theme images.
    generateDeck(shape, c);
    addCommonSettings(c, QStringLiteral("normal"), 1);
    addTexts(c, false);
    // The file holds this single collection, and any write error is passed through unchanged.
    return writeCollectionFile(path, {c}, error);
}

} // namespace Corvane::Builder
