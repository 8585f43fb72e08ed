/*
 * Builds the demo collections into a temporary folder once and points the engine at it. For each
 * demo system id it then checks that helpPageUrl gives a local file URL under help/ beside the
 * program path set through setModuleFilePath. Rows cover both the extension module and the
 * command-line program. The expected language is read from the page's html lang attribute.
 * cleanupTestCase resets the engine and clears the module path so later tests do not see either.
 */
#include "HelpPagesTest.h"

#include "CollectionRegistry.h"
#include "DemoCollections.h"
#include "HelpPage.h"
#include "ModuleValues.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Corvane;

void HelpPagesTest::initTestCase()
{
    // The temporary folder must exist before the demo is built into it.
    QVERIFY(m_demo.isValid());
    QString error;
    QVERIFY2(Builder::buildDemoFolder(m_demo.path(), &error), qPrintable(error));
    setDatabaseFolder(m_demo.path());
    // Loading the demo collections must not give a negative status, or no system id below would
    // resolve.
    QVERIFY(DB::ensureCollections() >= 0);
}

void HelpPagesTest::cleanupTestCase()
{
    Test::resetEngineState();
    setModuleFilePath(QString());
}

void HelpPagesTest::pageNextToTheProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("systemId");
    QTest::addColumn<QString>("language");

    // Both program paths come from build-defined string macros.
    const QString extension = QStringLiteral(HALVORN_MODULE);
    const QString commandLine = QStringLiteral(HALVORN_PROGRAM);
    QTest::newRow("Halvorn.so, Tessary Classic") << extension << "CLASSIC"
                                                 << "en";
    QTest::newRow("Halvorn.so, Tessary Duvalin") << extension << "DUVALIN"
                                                 << "en";
    QTest::newRow("Halvorn.so, Nordlys") << extension << "NORDLYS"
                                         << "nb";
    QTest::newRow("halvorn, Tessary Classic") << commandLine << "CLASSIC"
                                              << "en";
    QTest::newRow("halvorn, Nordlys") << commandLine << "NORDLYS"
                                      << "nb";
}

// A file URL of three slashes to a page in the collection's language.
void HelpPagesTest::pageNextToTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, systemId);
    QFETCH(QString, language);

    QUuid collection;
    // Resolves the system id to its collection uuid; 0 means it was found.
    QCOMPARE(DB::collectionUuidForSystemId(systemId, collection), 0);
    // The help folder is looked for beside this path, so it is set anew for each row.
    setModuleFilePath(program);
    const QUrl url = helpPageUrl(collection);
    QVERIFY2(url.isValid() && url.isLocalFile(), qPrintable(url.toString()));
    // Requires an empty host followed by an absolute path, with no extra slash between them.
    QVERIFY2(url.toString().startsWith(QLatin1String("file:///"))
                 && !url.toString().startsWith(QLatin1String("file:////")),
             qPrintable(url.toString()));
    const QString page = url.toLocalFile();
    // The page must sit in help/ under the program's canonical folder.
    QVERIFY2(page.startsWith(QFileInfo(program).canonicalPath() + QStringLiteral("/help/")),
             qPrintable(page));
    QFile file(page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
    // The page's html lang attribute shows it was chosen in the collection's language.
    QVERIFY(file.readAll().contains(QStringLiteral("<html lang=\"%1\">").arg(language).toUtf8()));
}

TESSARY_REGISTER_TEST(HelpPagesTest);
