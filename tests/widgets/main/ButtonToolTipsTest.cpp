#include "ButtonToolTipsTest.h"

#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "DemoFolder.h"
#include "MainWidget.h"
#include "StateStore.h"
#include "TaskButton.h"
#include "TestDecks.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTest>

using namespace Corvane;

namespace {

enum Demo { Classic = 0, Nordlys = 2 };

QUuid demo(int which)
{
    return DB::orderedCollectionUuids().value(which);
}

// A button whose face has no word on it: an image, or a sign such as "?" or "…".
bool showsNoWord(const QAbstractButton &button)
{
    for (const QChar c : button.text()) {
        if (c.isLetter())
            return false;
    }
    return true;
}

// The tool tips of every such button in the picker, the hidden ones included (the full view's,
// the capture button), by the button's class and place in the widget tree.
QList<std::pair<QString, QString>> iconButtonTips(const MainWidget &main)
{
    QList<std::pair<QString, QString>> tips;
    // The stand-in the main widget answers for unknown task button ids is never shown.
    const QAbstractButton *standIn = main.taskButton(0);
    for (const QAbstractButton *button : main.findChildren<QAbstractButton *>()) {
        if (button == standIn || !showsNoWord(*button))
            continue;
        const QWidget *parent = button->parentWidget();
        tips.append({QStringLiteral("%1 in %2 at %3,%4")
                         .arg(QLatin1String(button->metaObject()->className()),
                              QLatin1String(parent->metaObject()->className()))
                         .arg(button->x())
                         .arg(button->y()),
                     button->toolTip()});
    }
    return tips;
}

} // namespace

void ButtonToolTipsTest::initTestCase()
{
    m_data = std::make_unique<QTemporaryDir>();
    const QString problem = Test::openDemoFolder(m_data->path());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(DB::orderedCollectionUuids().size(), 3);
}

void ButtonToolTipsTest::cleanupTestCase()
{
    Test::resetEngineState();
    m_data.reset();
}

void ButtonToolTipsTest::iconButtonsHaveToolTips_data()
{
    QTest::addColumn<int>("collection");
    QTest::newRow("English") << int(Classic);
    QTest::newRow("Norwegian") << int(Nordlys);
}

// The picker opens on the other collection and switches to this one: the tips follow the
// switch. Each is the collection's own text: none is a key, none stayed in the other language.
void ButtonToolTipsTest::iconButtonsHaveToolTips()
{
    QFETCH(int, collection);
    const QUuid shown = demo(collection);
    const QUuid other = demo(collection == Classic ? Nordlys : Classic);
    const StateStore store;
    QSettings(store.fileName(), QSettings::IniFormat).clear();
    store.setUuidOfLastUsedCollection(other);
    DB::loadDisplayOrders(other);
    CollectionSettings::setCurrentCollection(other);

    MainWidget main(&currentMainWidget);
    const QList<std::pair<QString, QString>> before = iconButtonTips(main);
    main.collectionChangedInteractively(shown);
    const QList<std::pair<QString, QString>> after = iconButtonTips(main);

    // Zoom, erase, clear, grid, back, the collection list, capture, eyedropper, both roll
    // buttons and help at least.
    QVERIFY2(after.size() >= 11, qPrintable(QString::number(after.size())));
    QCOMPARE(after.size(), before.size());
    QStringList problems;
    for (int i = 0; i < after.size(); ++i) {
        const QString &tip = after.at(i).second;
        if (tip.trimmed().isEmpty())
            problems << after.at(i).first + QStringLiteral(": no tool tip");
        else if (tip.startsWith(QLatin1String("tiptext."))
                 || tip.startsWith(QLatin1String("accessible.")))
            problems << after.at(i).first + QStringLiteral(": the key ") + tip;
        else if (tip == before.at(i).second)
            problems << after.at(i).first + QStringLiteral(": still ") + tip;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

TESSARY_REGISTER_TEST(ButtonToolTipsTest);
