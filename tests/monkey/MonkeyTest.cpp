/*
 * Drives a live main widget with a long seeded sequence of random user actions. Each action is
 * followed by processing events and re-reading the stored state file, and the test fails on the
 * first value outside its allowed range. It first builds a demo collection folder and clears the
 * state file. The Monkey class picks and performs each action, writing its description to a global
 * buffer first; a signal handler prints that buffer if the process crashes. DialogCloser polls on
 * a timer and dismisses every modal dialog or popup, so actions that open one return instead of
 * waiting for a user. The seed is printed, and TESSARY_MONKEY_SEED repeats a run.
 */
#include "MonkeyTest.h"

#include "CardQueries.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "DemoCollections.h"
#include "DragPayload.h"
#include "Enums.h"
#include "ItemIndex.h"
#include "LabEntry.h"
#include "MainWidget.h"
#include "ModuleValues.h"
#include "StateStore.h"
#include "TestMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>

using namespace Corvane;

namespace {

// Used when TESSARY_MONKEY_ACTIONS is unset, not a number, or not positive.
constexpr int kDefaultActions = 2000;
// A QTimer on the main thread also fires inside the nested event loops that dialogs run, which is
// how they get closed.
constexpr int kDialogPollMs = 5;
// The state file group holding the palette; paletteProblems checks it, and every other group is
// checked as one collection's settings.
const QString kPaletteGroup = QStringLiteral("MyPalette");

// The action under way, written out when the process dies on a signal.
char g_currentAction[256] = "before the first action";

// Only calls to write() are made here, since the heap and Qt may be in a broken state during a
// crash. The handler then restores the default action and raises the signal again, so the process
// still dies with the original signal.
void reportCrash(int signalNumber)
{
    // sizeof counts the terminating null, hence the minus one in the write below.
    const char prefix[] = "\ntest_monkey: died during ";
    ssize_t ignored = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
    ignored = ::write(STDERR_FILENO, g_currentAction, std::strlen(g_currentAction));
    ignored = ::write(STDERR_FILENO, "\n", 1);
    (void)ignored;
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Gives the fallback for an unset, non-numeric, zero or negative value; for example "0" or "abc"
// gives 2000 for the action count.
int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Both bounds are inclusive; text that does not parse as an integer fails through ok.
bool isIntIn(const QVariant &value, int low, int high)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number >= low && number <= high;
}

// Compares the text, so only the literal "true" or "false" that QSettings writes for a bool pass;
// "1" or "yes" are reported.
bool isBool(const QVariant &value)
{
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("false");
}

// The problems with one collection group's stored values; empty when all are in range.
QStringList collectionProblems(QSettings &settings)
{
    QStringList problems;
    // Only keys that are present are checked, so a value never stored is not a problem.
    const auto check = [&](const QString &key, bool valid) {
        if (settings.contains(key) && !valid)
            problems << key + QLatin1Char('=') + settings.value(key).toString();
    };
    check(QStringLiteral("SegmentIndex"), isIntIn(settings.value("SegmentIndex"), 1, 360));
    check(QStringLiteral("PageIndex"), isIntIn(settings.value("PageIndex"), 1, 1000000));
    check(QStringLiteral("RowIndex"), isIntIn(settings.value("RowIndex"), 1, 1000));
    check(QStringLiteral("MoodFilter"), isIntIn(settings.value("MoodFilter"), MoodFresh, MoodAll));
    // An absent key would read as 0 here, but the check below skips absent keys, so that 0 never
    // gets reported.
    const int tab = settings.value("TabPageIndex").toInt();
    check(QStringLiteral("TabPageIndex"),
          tab == PageOfColorSchemes || tab == PageOfProducts || tab == PageOfColorVistral
              || tab == PageOfTextures);
    check(QStringLiteral("SchemeKind"), isIntIn(settings.value("SchemeKind"), 0, NaturalNeutral));
    check(QStringLiteral("SchemeNeutralSubKind"),
          isIntIn(settings.value("SchemeNeutralSubKind"), TonalNeutral, NaturalNeutral));
    check(QStringLiteral("ExteriorColors"), isBool(settings.value("ExteriorColors")));
    check(QStringLiteral("ShowMto"), isBool(settings.value("ShowMto")));
    return problems;
}

QStringList paletteProblems(QSettings &settings)
{
    QStringList problems;
    // Keys matching none of the patterns keep valid at true, so unknown palette keys are never
    // reported.
    for (const QString &key : settings.childKeys()) {
        const QVariant value = settings.value(key);
        bool valid = true;
        if (key.endsWith(QLatin1String(".Entry")))
            valid = DB::ItemIndex::fromText(value.toString()).rowId > 0;
        else if (key.endsWith(QLatin1String(".Selected")))
            valid = value.toString() == QLatin1String("true");
        else if (key == QLatin1String("MyPaletteSaveFileFormat"))
            valid = isIntIn(value, XmlPalette, PlainText);
        else if (key == QLatin1String("MyPaletteFullBackgroundColor"))
            valid = isIntIn(value, 0, 255);
        else if (key == QLatin1String("MyPaletteGridVisible"))
            valid = isBool(value);
        if (!valid)
            problems << key + QLatin1Char('=') + value.toString();
    }
    return problems;
}

// Every stored value outside its allowed range, as "group/key=value"; empty when all are valid.
QString stateProblems()
{
    // Opened fresh on each call, so values written since the last action are read back from the
    // file rather than from a cache.
    QSettings settings(StateStore().fileName(), QSettings::IniFormat);
    QStringList problems;
    const QString lastUsed = settings.value("UuidOfLastUsedCollection").toString();
    // The last-used collection must still be one of the collections the registry offers.
    if (settings.contains("UuidOfLastUsedCollection")
        && !DB::orderedCollectionUuids().contains(QUuid::fromString(lastUsed)))
        problems << QStringLiteral("UuidOfLastUsedCollection=") + lastUsed;
    for (const QString &group : settings.childGroups()) {
        settings.beginGroup(group);
        const QStringList found
            = group == kPaletteGroup ? paletteProblems(settings) : collectionProblems(settings);
        for (const QString &problem : found)
            problems << group + QLatin1Char('/') + problem;
        settings.endGroup();
    }
    return problems.join(QStringLiteral(", "));
}

// Closes every modal dialog and popup as soon as it runs its own event loop, so no action
// waits for a user: the nearest-colour and capture dialogs, message boxes and file dialogs.
class DialogCloser : public QObject
{
public:
    // The timer starts at construction and keeps polling for as long as the closer lives.
    DialogCloser()
    {
        m_timer.setInterval(kDialogPollMs);
        connect(&m_timer, &QTimer::timeout, this, &DialogCloser::closeOpen);
        m_timer.start();
    }
    // How many of each widget class were closed, keyed by class name and printed at the end of the
    // run.
    QMap<QString, int> closed;

private:
    void closeOpen()
    {
        // A popup and a modal dialog can both be handled in the same tick; a QDialog gets reject()
        // so its exec() returns as if cancelled.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            ++closed[QString::fromLatin1(popup->metaObject()->className())];
            popup->close();
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ++closed[QString::fromLatin1(modal->metaObject()->className())];
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }
    QTimer m_timer;
};

// One run of random actions over a live main widget.
class Monkey
{
public:
    // The collections and each one's row ids are read once here, so later drops name rows that
    // really exist.
    Monkey(MainWidget &main, quint32 seed, const QString &paletteFolder)
        : m_main(main), m_random(seed), m_paletteFolder(paletteFolder)
    {
        m_collections = DB::orderedCollectionUuids();
        for (const QUuid &collection : std::as_const(m_collections)) {
            QVector<DB::LabEntry> entries;
            DB::loadLabEntries(collection, entries);
            for (const DB::LabEntry &entry : std::as_const(entries))
                m_rowIds[collection].append(entry.rowId);
        }
    }

    // Performs one random action and returns what it did.
    QString act()
    {
        // Ten equal outcomes: click 3 in 10, key 2 in 10, and wheel, drop, collection switch, tab
        // switch and palette file 1 in 10 each.
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            return click();
        case 3:
            return wheel();
        case 4:
        case 5:
            return key();
        case 6:
            return drop();
        case 7:
            return switchCollection();
        case 8:
            return switchTab();
        default:
            return savedOrLoadedPalette();
        }
    }

private:
    // Uniform over 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    QWidget *randomWidget()
    {
        // m_main is always included, so the list is never empty; children in other top-level
        // windows, such as popups or dialogs, are left out.
        QList<QWidget *> widgets {&m_main};
        for (QWidget *child : m_main.findChildren<QWidget *>()) {
            if (child->isVisible() && child->window() == m_main.window())
                widgets.append(child);
        }
        return widgets.at(pick(int(widgets.size())));
    }

    QPoint randomPoint(const QWidget *widget)
    {
        // qMax keeps the range non-empty for a widget of zero width or height, giving coordinate
        // 0.
        return {pick(qMax(1, widget->width())), pick(qMax(1, widget->height()))};
    }

    static QString describe(const QString &what, const QWidget *widget, const QPoint &point)
    {
        return QStringLiteral("%1 on %2 \"%3\" at (%4,%5)")
            .arg(what, QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
            .arg(point.x())
            .arg(point.y());
    }

    QString click()
    {
        QWidget *widget = randomWidget();
        const QPoint point = randomPoint(widget);
        // Right button 1 time in 5, and a double click 1 time in 6.
        const Qt::MouseButton button = pick(5) == 0 ? Qt::RightButton : Qt::LeftButton;
        const bool twice = pick(6) == 0;
        QString what = button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right");
        what += twice ? QStringLiteral(" double click") : QStringLiteral(" click");
        const QString description = describe(what, widget, point);
        // Marked before the event is delivered, so a crash during delivery reports this action.
        mark(description);
        if (twice)
            QTest::mouseDClick(widget, button, Qt::NoModifier, point);
        else
            QTest::mouseClick(widget, button, Qt::NoModifier, point);
        return description;
    }

    QString wheel()
    {
        QWidget *widget = randomWidget();
        const QPoint point = randomPoint(widget);
        // One to three notches of 120 in either direction; for example pick(2) = 0 and pick(3) = 2
        // give -1 * 120 * 3 = -360.
        const int delta = (pick(2) ? 1 : -1) * 120 * (1 + pick(3));
        const QString description = describe(QStringLiteral("wheel %1").arg(delta), widget, point);
        mark(description);
        // The delta is set as the vertical angle delta with no pixel delta; the event is sent
        // straight to the widget, bypassing the window.
        QWheelEvent event(QPointF(point), QPointF(widget->mapToGlobal(point)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
        return description;
    }

    QString key()
    {
        static const Qt::Key keys[]
            = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageUp,
               Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,       Qt::Key_Return, Qt::Key_Escape,
               Qt::Key_Tab,      Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A,
               Qt::Key_E,        Qt::Key_R,     Qt::Key_1,         Qt::Key_0,      Qt::Key_Minus};
        QWidget *focus = QApplication::focusWidget();
        // Half the time the key goes to the widget that has focus, when there is one; otherwise it
        // goes to a random widget.
        QWidget *widget = focus && pick(2) ? focus : randomWidget();
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        const Qt::KeyboardModifiers modifiers
            = pick(4) == 0 ? Qt::ControlModifier : Qt::KeyboardModifiers(Qt::NoModifier);
        const QString description = describe(QStringLiteral("key 0x%1 modifiers 0x%2")
                                                 .arg(int(key), 0, 16)
                                                 .arg(int(modifiers), 0, 16),
                                             widget, QPoint());
        mark(description);
        QTest::keyClick(widget, key, modifiers);
        return description;
    }

    // A drag between widgets, delivered as the drop events a QDrag would send: QDrag::exec
    // runs its own loop that waits for a real mouse, which offscreen never comes.
    QString drop()
    {
        QList<QWidget *> targets;
        for (QWidget *child : m_main.findChildren<QWidget *>()) {
            if (child->isVisible() && child->acceptDrops())
                targets.append(child);
        }
        // With no drop target the action becomes a click, so every step still performs something.
        if (targets.isEmpty())
            return click();
        QWidget *target = targets.at(pick(int(targets.size())));
        const QPoint point = randomPoint(target);
        // One of the values 1 to 4 cast to DragSource.
        const auto source = DragSource(1 + pick(4));
        // Assumes at least one collection, which the test verifies before building the Monkey.
        const QUuid collection = m_collections.at(pick(int(m_collections.size())));
        QByteArray payload;
        QString kind;
        const QList<qint64> rows = m_rowIds.value(collection);
        // Outcome 0 is a colour with random RGB, 1 is random digits that form no valid payload,
        // and 2 or 3 is a chip, half of all drops.
        switch (pick(4)) {
        case 0:
            payload = colorPayload(source, QColor::fromRgb(quint32(m_random())),
                                   QStringLiteral("Name"), QString());
            kind = QStringLiteral("colour");
            break;
        case 1:
            payload = QByteArray::number(qulonglong(m_random()));
            kind = QStringLiteral("garbage");
            break;
        default: {
            DB::ColorEntry entry;
            // With no cached rows for the collection, row 1 is used.
            const qint64 row = rows.isEmpty() ? 1 : rows.at(pick(int(rows.size())));
            DB::loadRowById(collection, row, entry);
            payload = chipPayload(source, collection, entry);
            kind = QStringLiteral("chip %1").arg(row);
        }
        }
        const QString description = describe(
            QStringLiteral("drop of %1 from %2").arg(kind).arg(int(source)), target, point);
        mark(description);
        // The events only borrow the mime data, which this pointer owns until the function
        // returns.
        const std::unique_ptr<QMimeData> mime(payloadMimeData(payload));
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(point, actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the enter event gets no move or drop, as with a real drag.
        if (!enter.isAccepted())
            return description;
        QDragMoveEvent move(point, actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        // One drag in five leaves instead of dropping, so the leave path is exercised too.
        if (pick(5) == 0) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
            return description + QStringLiteral(" (left)");
        }
        QDropEvent dropEvent(QPointF(point), actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropEvent);
        return description;
    }

    QString switchCollection()
    {
        const QUuid collection = m_collections.at(pick(int(m_collections.size())));
        const QString description = QStringLiteral("switch to collection ") + collection.toString();
        mark(description);
        // Called directly, as an interactive collection change would call it.
        m_main.collectionChangedInteractively(collection);
        return description;
    }

    QString switchTab()
    {
        static const TabBarPage pages[]
            = {PageOfColorSchemes, PageOfProducts, PageOfColorVistral, PageOfTextures};
        const TabBarPage page = pages[pick(4)];
        const QString description = QStringLiteral("tab page %1").arg(int(page));
        mark(description);
        m_main.tabPageSelected(page);
        return description;
    }

    QString savedOrLoadedPalette()
    {
        // Only three file names per format, so loads often find a file that an earlier action
        // saved.
        const auto format = PaletteFileFormat(pick(2));
        const QString path = QDir(m_paletteFolder)
                                 .filePath(QStringLiteral("palette%1.%2")
                                               .arg(pick(3))
                                               .arg(format == XmlPalette ? "xml" : "txt"));
        const bool save = pick(2) == 0;
        const QString description
            = (save ? QStringLiteral("save palette to ") : QStringLiteral("load palette from "))
            + path;
        mark(description);
        if (save)
            emit m_main.savePaletteTo(format, path);
        else
            emit m_main.loadPaletteFrom(XmlPalette, path);
        return description;
    }

    static void mark(const QString &description)
    {
        // qstrncpy truncates to 255 bytes and always ends with a null, so the crash handler's
        // strlen stays inside the buffer.
        qstrncpy(g_currentAction, description.toUtf8().constData(), sizeof g_currentAction);
    }

    MainWidget &m_main;
    // Seeded once, so the same seed yields the same sequence of picks.
    std::mt19937 m_random;
    QString m_paletteFolder;
    QList<QUuid> m_collections;
    QHash<QUuid, QList<qint64>> m_rowIds;
};

} // namespace

// Does nothing; registered below as the URL handler so clicked links open no outside program
// during the run.
void MonkeyTest::openUrl(const QUrl &) { }

void MonkeyTest::randomActionsKeepStateInRange()
{
    const int actions = environmentNumber("TESSARY_MONKEY_ACTIONS", kDefaultActions);
    bool seedGiven = false;
    const quint32 givenSeed = qEnvironmentVariable("TESSARY_MONKEY_SEED").toUInt(&seedGiven);
    // Without a parsable TESSARY_MONKEY_SEED, a fresh seed comes from random_device.
    const quint32 seed = seedGiven ? givenSeed : std::random_device()();
    // Printed before any action, so a run that crashes still shows the seed that reproduces it.
    std::fprintf(stderr, "test_monkey: seed %u, %d actions (TESSARY_MONKEY_SEED=%u reproduces)\n",
                 seed, actions, seed);

    QTemporaryDir data;
    QTemporaryDir palettes;
    QString error;
    QVERIFY2(Builder::buildDemoFolder(data.path(), &error), qPrintable(error));
    setDatabaseFolder(data.path());
    // The registry is cleared so ensureCollections reads the demo folder just set, not collections
    // from an earlier test.
    DB::collectionRegistry().clear();
    DB::ensureCollections();
    const QList<QUuid> collections = DB::orderedCollectionUuids();
    QVERIFY(!collections.isEmpty());
    const StateStore store;
    // Clears the state file, so values left by earlier runs are not reported as problems from this
    // one.
    QSettings(store.fileName(), QSettings::IniFormat).clear();
    // The stored state, the display orders and the current collection all start on the first
    // collection.
    store.setUuidOfLastUsedCollection(collections.first());
    DB::loadDisplayOrders(collections.first());
    CollectionSettings::setCurrentCollection(collections.first());

    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    // The crash handlers report the action marked last before the process dies.
    std::signal(SIGSEGV, reportCrash);
    std::signal(SIGABRT, reportCrash);
    std::signal(SIGFPE, reportCrash);

    // Thousands of actions: the widgets' debug output would bury the result.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Created before the widget, so the polling is already running when the first action opens a
    // dialog.
    DialogCloser closer;
    MainWidget main(&currentMainWidget);
    main.resize(main.sizeHint());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    Monkey monkey(main, seed, palettes.path());
    QElapsedTimer clock;
    clock.start();
    for (int action = 1; action <= actions; ++action) {
        const QString description = monkey.act();
        // Lets queued work from the action finish before the state file is checked.
        QApplication::processEvents();
        const QString problems = stateProblems();
        if (!problems.isEmpty()) {
            // The message carries the seed, the action number and its description, which with the
            // seed variable replays the run up to the failure.
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): out of range: %4")
                                 .arg(seed)
                                 .arg(action)
                                 .arg(description, problems)));
        }
    }
    std::fprintf(stderr, "test_monkey: %d actions survived in %lld ms\n", actions,
                 static_cast<long long>(clock.elapsed()));
    for (auto it = closer.closed.cbegin(); it != closer.closed.cend(); ++it)
        std::fprintf(stderr, "test_monkey: closed %d x %s\n", it.value(), qPrintable(it.key()));
    // Handlers and signal actions are restored so tests run after this one see the defaults.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGFPE, SIG_DFL);
}

TESSARY_REGISTER_TEST(MonkeyTest);
