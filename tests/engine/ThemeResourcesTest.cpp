/*
 * Checks how locale texts, theme colours, theme images and raw theme data are read back from a
 * test collection file. Each test builds a CollectionFixture and fills it with createDecks. It
 * then writes rows into the LOCALE or THEME table through the two helpers below and only then
 * calls activate, before asking the engine through localeString, themeColor, themeImage, themeData
 * or their system-wide forms. Data-driven tests pair a _data slot with the test of the same name,
 * and cleanup calls resetEngineState after each one.
 */
#include "ThemeResourcesTest.h"

#include "CollectionFileNotes.h"
#include "CollectionFixture.h"
#include "ImageBytes.h"
#include "TestDecks.h"
#include "TestMain.h"
#include "ThemeResources.h"

#include <QTest>

using namespace Corvane;
using namespace Corvane::DB;
using namespace Corvane::Test;

namespace {

// A colour that no stored theme value in these rows produces, with an alpha of 4, so the tests can
// tell a returned default from a parsed colour.
const QColor kDefault(1, 2, 3, 4);

// Writes one LOCALE row into the deck file; every test here calls it before fixture.activate. The
// text is a QVariant so a row can hold bytes instead of text.
void addLocale(CollectionFixture &fixture, qint64 collectionId, const QString &key,
               const QVariant &text)
{
    fixture.insert(kDeckFile, QStringLiteral("LOCALE"),
                   {{QStringLiteral("COLLECTION_ID"), collectionId},
                    {QStringLiteral("KEY"), key},
                    {QStringLiteral("STRING"), text}});
}

// Writes one THEME row; data may be bytes (colour text or image files) or a QString, and the tests
// check that only bytes are read as colours or images.
void addTheme(CollectionFixture &fixture, qint64 collectionId, const QString &key,
              const QVariant &data)
{
    fixture.insert(kDeckFile, QStringLiteral("THEME"),
                   {{QStringLiteral("COLLECTION_ID"), collectionId},
                    {QStringLiteral("ITEM_KEY"), key},
                    {QStringLiteral("ITEM_DATA"), data}});
}

// A PPM image whose header claims `size` but that holds the pixels of one: the header is all
// a reader looks at before it decodes.
QByteArray ppmClaiming(const QSize &size)
{
    // For QSize(8193, 2) this gives the header "P6\n8193 2\n255\n" followed by three bytes of
    // 0x7f, one RGB pixel, so the data stays a few bytes long whatever size it claims.
    return QStringLiteral("P6\n%1 %2\n255\n").arg(size.width()).arg(size.height()).toLatin1()
        + QByteArray(3, '\x7f');
}

} // namespace

// Qt Test calls this after every row of every test function, so each row starts from reset engine
// state.
void ThemeResourcesTest::cleanup()
{
    resetEngineState();
}

void ThemeResourcesTest::localeStrings_data()
{
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("askedKey");
    QTest::addColumn<QString>("expected"); // empty: nothing found, the key or fallback shows

    QTest::newRow("text") << "color.palette.caption" << QVariant("My Palette")
                          << "color.palette.caption"
                          << "My Palette";
    // The stored key differs from the asked one only in ASCII case and is still found.
    QTest::newRow("key ignores case")
        << "Color.Palette.CAPTION" << QVariant("My Palette") << "color.palette.caption"
        << "My Palette";
    QTest::newRow("missing") << "other.key" << QVariant("Other") << "motto" << QString();
    // A value stored as bytes is not taken as text, even when the bytes read "42".
    QTest::newRow("text that is no text")
        << "motto" << QVariant(QByteArray("42")) << "motto" << QString();
    QTest::newRow("key with a quote") << "it's.key" << QVariant("Quoted") << "it's.key"
                                      << "Quoted";
    // Together with the quoted-key row, this shows that the asked key is matched as literal text:
    // the quote and the OR clause find no row.
    QTest::newRow("crafted key finds nothing")
        << "motto" << QVariant("Motto") << "x' OR '1'='1" << QString();
    // As SQL compares keys: only ASCII letters are folded.
    QTest::newRow("other letters keep their case")
        << QString::fromUtf8("Æble.key") << QVariant("Apple") << QString::fromUtf8("æble.key")
        << QString();
}

// Of two keys that differ in case only, the first written is the text.
void ThemeResourcesTest::firstOfKeysDifferingInCase()
{
    CollectionFixture fixture;
    createDecks(fixture);
    // Both rows belong to collection 1. "Motto" is written before "motto", so asking for "MOTTO"
    // must give "First".
    addLocale(fixture, 1, QStringLiteral("Motto"), QStringLiteral("First"));
    addLocale(fixture, 1, QStringLiteral("motto"), QStringLiteral("Second"));
    fixture.activate();
    QCOMPARE(localeString(kDeckA, QStringLiteral("MOTTO")), QStringLiteral("First"));
}

// A text the collection lacks shows its key, or the caller's fallback.
void ThemeResourcesTest::localeStrings()
{
    QFETCH(QString, storedKey);
    QFETCH(QVariant, stored);
    QFETCH(QString, askedKey);
    QFETCH(QString, expected);

    CollectionFixture fixture;
    createDecks(fixture);
    addLocale(fixture, 1, storedKey, stored);
    // Texts of the system-wide collection are not the collection's texts.
    addLocale(fixture, kSystemWideId, askedKey, QStringLiteral("system-wide"));
    fixture.activate();

    const QString fallback = QStringLiteral("English");
    // For the "missing" row, expected is empty, so the first lookup must give "motto" itself and
    // the second "English".
    QCOMPARE(localeString(kDeckA, askedKey), expected.isEmpty() ? askedKey : expected);
    QCOMPARE(localeString(kDeckA, askedKey, fallback), expected.isEmpty() ? fallback : expected);
}

void ThemeResourcesTest::themeColors_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("opaque") << QVariant(QByteArray("12,34,56")) << QColor(12, 34, 56);
    QTest::newRow("with alpha") << QVariant(QByteArray("12,34,56,128")) << QColor(12, 34, 56, 128);
    // The empty part between the commas is skipped, so "12,,34,56" reads as three parts.
    QTest::newRow("empty part dropped") << QVariant(QByteArray("12,,34,56")) << QColor(12, 34, 56);
    // Only three or four parts make a colour; any other count gives the default.
    QTest::newRow("two parts") << QVariant(QByteArray("12,34")) << kDefault;
    QTest::newRow("five parts") << QVariant(QByteArray("1,2,3,4,5")) << kDefault;
    // Each part must lie in 0..255, so 300 rejects the whole value.
    QTest::newRow("out of range") << QVariant(QByteArray("12,34,300")) << kDefault;
    QTest::newRow("negative") << QVariant(QByteArray("-1,34,56")) << kDefault;
    QTest::newRow("not a number") << QVariant(QByteArray("12,x,56")) << kDefault;
    QTest::newRow("hexadecimal") << QVariant(QByteArray("0x10,34,56")) << kDefault;
    // The same text stored as a QString is not parsed; only bytes are.
    QTest::newRow("stored as text") << QVariant(QStringLiteral("12,34,56")) << kDefault;
}

void ThemeResourcesTest::themeColors()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, expected);

    CollectionFixture fixture;
    createDecks(fixture);
    addTheme(fixture, kSystemWideId, QStringLiteral("color.widget.collectionselector.text"),
             stored);
    fixture.activate();

    // The key is asked with "COLOR." in upper case while it was stored in lower case, so theme
    // keys fold case as locale keys do.
    const QColor color
        = systemThemeColor(QStringLiteral("COLOR.widget.collectionselector.text"), kDefault);
    QCOMPARE(color, expected);
    QCOMPARE(color.alpha(), expected.alpha());
    // Deck A's own lookup of the same key gives the default, because the row belongs to the
    // system-wide collection.
    QCOMPARE(themeColor(kDeckA, QStringLiteral("color.widget.collectionselector.text"), kDefault),
             kDefault);
}

void ThemeResourcesTest::doubleSizeIcons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("imageRatio");

    QTest::newRow("HiDPI screen: the double-size image")
        << "image.tick.normal" << 2.0 << QSize(8, 6) << 2.0;
    // Any ratio above 1, here 1.25, picks the @2x image rather than the plain one.
    QTest::newRow("fractional ratio: the double-size image")
        << "image.tick.normal" << 1.25 << QSize(8, 6) << 2.0;
    QTest::newRow("plain screen: the plain image")
        << "image.tick.normal" << 1.0 << QSize(4, 3) << 1.0;
    // image.mood.disabled has no @2x row, so a ratio of 2 still gives the 4 × 3 plain image.
    QTest::newRow("no double-size image: the plain one")
        << "image.mood.disabled" << 2.0 << QSize(4, 3) << 1.0;
    // With no row at all, the placeholder comes back at the asked 16 × 16 with ratio 1.
    QTest::newRow("no image at all: the placeholder")
        << "image.missing" << 2.0 << QSize(16, 16) << 1.0;
}

// A double-size image stands in for the plain one at the same logical size.
void ThemeResourcesTest::doubleSizeIcons()
{
    QFETCH(QString, key);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    QFETCH(double, imageRatio);
    QImage plain(4, 3, QImage::Format_ARGB32);
    plain.fill(Qt::red);
    QImage doubled(8, 6, QImage::Format_ARGB32);
    doubled.fill(Qt::blue);
    CollectionFixture fixture;
    createDecks(fixture);
    addTheme(fixture, kSystemWideId, QStringLiteral("image.tick.normal"), pngOf(plain));
    // The double-size image is a row of its own, keyed by the plain key plus "@2x".
    addTheme(fixture, kSystemWideId, QStringLiteral("image.tick.normal@2x"), pngOf(doubled));
    addTheme(fixture, kSystemWideId, QStringLiteral("image.mood.disabled"), pngOf(plain));
    fixture.activate();

    const QImage icon = systemThemeIcon(key, QSize(16, 16), ratio);
    QCOMPARE(icon.size(), pixels);
    QCOMPARE(icon.devicePixelRatio(), imageRatio);
    // Logical size is pixels over ratio: 8 × 6 at ratio 2 gives 4 × 3, the size of the plain
    // image, so both images fill the same space on screen.
    QCOMPARE(logicalSize(icon), pixels / imageRatio);
}

void ThemeResourcesTest::themeImages()
{
    QImage red(3, 2, QImage::Format_ARGB32);
    red.fill(Qt::red);
    CollectionFixture fixture;
    createDecks(fixture);
    // Stored under an upper-case key for collection 1 and asked for in lower case below.
    addTheme(fixture, 1, QStringLiteral("IMAGE.BANNER"), pngOf(red));
    addTheme(fixture, kSystemWideId, QStringLiteral("image.tick.normal"), pngOf(red));
    addTheme(fixture, 1, QStringLiteral("image.as.text"), QStringLiteral("not an image"));
    addTheme(fixture, 1, QStringLiteral("image.broken"), QByteArray("not an image"));
    fixture.activate();

    // Although 10 × 10 is asked for, the stored 3 × 2 image comes back unscaled.
    const QImage banner = themeImage(kDeckA, QStringLiteral("image.banner"), QSize(10, 10));
    QCOMPARE(banner.size(), QSize(3, 2));
    QCOMPARE(banner.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(systemThemeImage(QStringLiteral("image.tick.normal"), QSize()).size(), QSize(3, 2));
    // The system-wide lookup does not see collection 1's banner.
    QVERIFY(systemThemeImage(QStringLiteral("image.banner"), QSize()).isNull());

    QByteArray data("stale");
    // On success the result is 0 and data holds exactly the stored bytes, with "stale" replaced.
    QCOMPARE(themeData(kDeckA, QStringLiteral("image.banner"), data), 0);
    QCOMPARE(data, pngOf(red));
    // A row stored as text gives -1 and leaves data empty.
    QCOMPARE(themeData(kDeckA, QStringLiteral("image.as.text"), data), -1);
    QVERIFY(data.isEmpty());
    QCOMPARE(themeData(kUnknownDeck, QStringLiteral("image.banner"), data), -4);

    // Text and undecodable bytes give the placeholder.
    QCOMPARE(themeImage(kDeckA, QStringLiteral("image.as.text"), QSize(8, 6)).size(), QSize(8, 6));
    // Both text and undecodable bytes give the placeholder at the asked 8 × 6.
    QCOMPARE(themeImage(kDeckA, QStringLiteral("image.broken"), QSize(8, 6)).size(), QSize(8, 6));

    // Decoded images are kept, but a changed file is read again.
    QImage blue(5, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    // The file changes after activate; the next lookup must give the new 5 × 4 blue image, not the
    // red one decoded earlier.
    fixture.exec(kDeckFile,
                 QStringLiteral("UPDATE THEME SET ITEM_DATA = ? WHERE ITEM_KEY = 'IMAGE.BANNER'"),
                 {pngOf(blue)});
    const QImage changed = themeImage(kDeckA, QStringLiteral("image.banner"), QSize(10, 10));
    QCOMPARE(changed.size(), QSize(5, 4));
    QCOMPARE(changed.pixelColor(1, 1), QColor(Qt::blue));
}

void ThemeResourcesTest::placeholder_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("96 x 50") << QSize(96, 50);
    // At 5 × 5, right and bottom are 4, the outline lies on rows and columns 1 and 3, and the
    // centre pixel (2, 2) stays white.
    QTest::newRow("smallest with a white centre") << QSize(5, 5);
}

void ThemeResourcesTest::placeholder()
{
    QFETCH(QSize, size);

    CollectionFixture fixture;
    createDecks(fixture);
    fixture.activate();

    // Deck A has no row for this key, so the placeholder is returned at the asked size.
    const QImage image = themeImage(kDeckA, QStringLiteral("image.missing"), size);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    const QColor red(255, 0, 0);
    const QColor white(Qt::white);
    // The outline runs one pixel inside the border on all four sides.
    for (int x = 1; x < right; ++x) {
        QCOMPARE(image.pixelColor(x, 1), red);
        QCOMPARE(image.pixelColor(x, bottom - 1), red);
        QCOMPARE(image.pixelColor(x, 0), white);
        QCOMPARE(image.pixelColor(x, bottom), white);
    }
    for (int y = 1; y < bottom; ++y) {
        QCOMPARE(image.pixelColor(1, y), red);
        QCOMPARE(image.pixelColor(right - 1, y), red);
        QCOMPARE(image.pixelColor(0, y), white);
        QCOMPARE(image.pixelColor(right, y), white);
    }
    // Integer halves of the size give the centre, for example (48, 25) for 96 × 50.
    QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2), white);

    // A zero or negative side gives a null image, not a placeholder.
    QVERIFY(themeImage(kDeckA, QStringLiteral("image.missing"), QSize(0, 50)).isNull());
    QVERIFY(themeImage(kDeckA, QStringLiteral("image.missing"), QSize(50, -1)).isNull());
}

void ThemeResourcesTest::unopenableCollection()
{
    CollectionFixture fixture;
    createDecks(fixture);
    addLocale(fixture, 1, QStringLiteral("motto"), QStringLiteral("Motto"));
    addTheme(fixture, 1, QStringLiteral("color"), QByteArray("1,1,1"));
    QVERIFY(discoverThenRemoveDeckFile(fixture));

    // With the deck file gone, each lookup answers as if nothing were stored: the key or the
    // fallback, the default colour, and a placeholder at the asked size.
    QCOMPARE(localeString(kDeckA, QStringLiteral("motto")), QStringLiteral("motto"));
    QCOMPARE(localeString(kDeckA, QStringLiteral("motto"), QStringLiteral("Motto")),
             QStringLiteral("Motto"));
    QCOMPARE(themeColor(kDeckA, QStringLiteral("color"), kDefault), kDefault);
    QCOMPARE(themeImage(kDeckA, QStringLiteral("image"), QSize(4, 4)).size(), QSize(4, 4));
    QByteArray data;
    // themeData gives -5 here, unlike the -4 for an unknown deck.
    QCOMPARE(themeData(kDeckA, QStringLiteral("color"), data), -5);
}

void ThemeResourcesTest::oversizedImages_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QString>("note"); // empty: none

    // The asked size, so any refused image shows up as an 8 × 6 result.
    const QSize placeholder(8, 6);
    QTest::newRow("header of 30000 × 30000 pixels")
        << ppmClaiming(QSize(30000, 30000)) << placeholder
        << "the theme image image.banner is not shown: it is too large (30000 × 30000 pixels)";
    // 8193 is one pixel over the 8192 limit on a side, though the image holds only 16386 pixels.
    QTest::newRow("wider than 8192 pixels")
        << ppmClaiming(QSize(8193, 2)) << placeholder
        << "the theme image image.banner is not shown: it is too large (8193 × 2 pixels)";
    // 4097 × 4096 = 16,781,312 pixels, just over 16 × 1024 × 1024 = 16,777,216, while each side
    // stays under 8192.
    QTest::newRow("more than 16 megapixels")
        << ppmClaiming(QSize(4097, 4096)) << placeholder
        << "the theme image image.banner is not shown: it is too large (4097 × 4096 pixels)";
    // The bytes are not even read: a picker would spend seconds on hundreds of megabytes.
    QTest::newRow("more than 16 MiB")
        << pngBytes(QSize(2, 2)) + QByteArray(16 * 1024 * 1024, '\0') << placeholder
        << QStringLiteral("the theme image image.banner is not shown: it is too large (%1 bytes)")
               .arg(pngBytes(QSize(2, 2)).size() + 16 * 1024 * 1024);
    // Exactly 8192 wide is accepted, so the side limit is inclusive. The image comes back at its
    // own size with no note.
    QTest::newRow("8192 pixels wide") << pngBytes(QSize(8192, 2)) << QSize(8192, 2) << "";
}

// Theme images are measured before they are decoded; one too large shows the placeholder and
// is named with its file.
void ThemeResourcesTest::oversizedImages()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, shown);
    QFETCH(QString, note);

    CollectionFixture fixture;
    createDecks(fixture);
    addTheme(fixture, 1, QStringLiteral("image.banner"), data);
    fixture.activate();

    QCOMPARE(themeImage(kDeckA, QStringLiteral("image.banner"), QSize(8, 6)).size(), shown);
    QStringList notes;
    // Each note must name the deck file and must not refuse it.
    for (const CollectionFileNote &found : collectionFileNotes()) {
        QCOMPARE(found.fileName, fixture.filePath(kDeckFile));
        QVERIFY(!found.refusesFile());
        notes.append(found.text());
    }
    // The list must match exactly: one note for each refused row and none for the accepted one.
    QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList {note});
}

TESSARY_REGISTER_TEST(ThemeResourcesTest);
