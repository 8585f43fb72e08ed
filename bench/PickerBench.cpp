// Timings of the picker's main widget on the demo data and on a synthetic collection of
// 50,000 chips, offscreen, printed as a table. Build in Release.

#include "BenchTable.h"
#include "CardQueries.h"
#include "CardRollerWidget.h"
#include "ChipLabValues.h"
#include "CollectionMatchesPopup.h"
#include "CollectionRegistry.h"
#include "CollectionSettings.h"
#include "DemoCollections.h"
#include "MainWidget.h"
#include "ModuleValues.h"
#include "SearchWidget.h"
#include "SearchWidgetDropDown.h"
#include "StateStore.h"
#include "StatusCodes.h"

#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <numeric>

namespace {

using namespace Corvane;

// Rejects every dialog as it is shown, so that a modal dialog does not stop the run.
class DialogRejecter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (QDialog *dialog = qobject_cast<QDialog *>(watched);
            dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }
};
using Bench::Measurement;

constexpr int kSyntheticChips = 50000;
constexpr int kRepeats = 40;
constexpr int kConstructionRepeats = 10;
constexpr double kFrameBudget = 16.0;
constexpr double kFirstPaintBudget = 150.0;
constexpr double kDemoSwitchBudget = 10.0;
constexpr double kNearestBudget = 5.0;
constexpr double kCompletionBudget = 100.0;
constexpr double kManyMatchesBudget = 50.0;
// Ten collections of 5,000 chips besides the one whose chips are matched.
constexpr int kManyCollections = 11;
constexpr int kManyChips = 5000;
// How long a wait for the completer may take, and the moment a picker has before a first
// switch, in milliseconds.
constexpr qint64 kCompletionWait = 5000;
constexpr qint64 kSettleTime = 1000;
// Sorts after the demo files, so the demo's system-wide theme is the one registered.
const QString kSyntheticFile = QStringLiteral("Zz-Synthetic.db");

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The CPU time this thread has used, in nanoseconds: unlike the wall clock it leaves out the
// time other processes take the processor away, which on a shared machine dominates.
qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Runs `action` `repeats` times. The table gets the mean wall time; the note the median wall
// time; the slowest call in CPU time is held against the budget.
Measurement measure(const QString &name, int repeats, double budget,
                    const std::function<void(int)> &action)
{
    QElapsedTimer timer;
    QVector<double> wall;
    double worstCpu = 0.0;
    for (int i = 0; i < repeats; ++i) {
        const qint64 cpuStart = threadCpuNanoseconds();
        timer.start();
        action(i);
        wall.append(timer.nsecsElapsed() / 1e6);
        worstCpu = std::max(worstCpu, (threadCpuNanoseconds() - cpuStart) / 1e6);
    }
    Measurement measurement;
    measurement.name = name;
    measurement.calls = repeats;
    measurement.milliseconds = std::accumulate(wall.cbegin(), wall.cend(), 0.0) / repeats;
    std::sort(wall.begin(), wall.end());
    measurement.budget = Bench::Budget {budget, false};
    measurement.figure = worstCpu;
    measurement.note = QStringLiteral("slowest in CPU time held; median wall %1 ms")
                           .arg(wall.at(repeats / 2), 0, 'f', 2);
    return measurement;
}

// Paints `widget` as a repaint of its shown window does: into a surface kept from one paint to
// the next, as the window's backing store is, not into a new one each time as grab() does.
class Repaint
{
public:
    void operator()(QWidget &widget)
    {
        const qreal ratio = widget.devicePixelRatioF();
        if (m_surface.size() != widget.size() * ratio) {
            m_surface = QPixmap(widget.size() * ratio);
            m_surface.setDevicePixelRatio(ratio);
        }
        widget.render(&m_surface);
    }

private:
    QPixmap m_surface;
};

void openCollection(const QUuid &collection)
{
    StateStore().setUuidOfLastUsedCollection(collection);
    DB::loadDisplayOrders(collection);
    CollectionSettings::setCurrentCollection(collection);
}

// Spins the event loop until the search box has a completer other than `before`; the wall
// time from `start` in milliseconds, or the time waited when none came.
double completionReady(MainWidget &main, const QCompleter *before, const QElapsedTimer &start)
{
    const QLineEdit *edit = main.searchWidget()->lineEdit();
    while (edit->completer() == before && start.elapsed() < kCompletionWait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return start.nsecsElapsed() / 1e6;
}

// The first switch to `collection`, from the picker on `other`: nothing of the collection was
// read yet but what the picker gathers ahead off its thread.
void measureFirstSwitch(Bench::BenchTable &table, const QString &label, const QUuid &collection,
                        const QUuid &other)
{
    openCollection(other);
    MainWidget main(&currentMainWidget);
    main.grab();
    // What the picker gathers ahead at its start has a moment, as a user's first switch gives.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < kSettleTime)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QCompleter *before = main.searchWidget()->lineEdit()->completer();
    Repaint repaint;
    repaint(main);
    QElapsedTimer start;
    start.start();
    table.add(measure(label + QStringLiteral(": first switch to it, with repaint"), 1, kFrameBudget,
                      [&](int) {
                          main.collectionChangedInteractively(collection);
                          repaint(main);
                      }));
    Measurement ready;
    ready.name = label + QStringLiteral(": completion ready after that switch (wall)");
    ready.calls = 1;
    ready.milliseconds = completionReady(main, before, start);
    table.add(Bench::withBudget(ready, kCompletionBudget));
}

// Typing in the search box, whose completer holds every code and name, and a search for a
// chip's code with the repaint.
void measureSearch(Bench::BenchTable &table, const QString &label, MainWidget &main)
{
    QLineEdit *edit = main.searchWidget()->lineEdit();
    QElapsedTimer waited;
    waited.start();
    completionReady(main, nullptr, waited);
    const QString code = main.cardRoller()->shownPage(CardRollerWidget::MiddleCard).rows.empty()
        ? QStringLiteral("SY")
        : main.cardRoller()->shownPage(CardRollerWidget::MiddleCard).rows.front().code();
    Repaint repaint;
    table.add(measure(label + QStringLiteral(": a key typed in the search box"), kRepeats,
                      kFrameBudget, [&](int i) {
                          if (i % code.size() == 0)
                              edit->clear();
                          const QString text = code.mid(i % code.size(), 1);
                          QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
                          QCoreApplication::sendEvent(edit, &press);
                          repaint(*edit);
                      }));
    table.add(measure(label + QStringLiteral(": search for a chip's code, with repaint"), kRepeats,
                      kFrameBudget, [&](int) {
                          main.searchForPhrase(code);
                          repaint(main);
                      }));
}

// Typing a chip's name key by key into the search box of a shown picker: after each key the
// list of matching chips follows, held with the list's repaint. The first keys match the most
// chips.
void measureSearchList(Bench::BenchTable &table, const QString &label, MainWidget &main,
                       const QString &name)
{
    main.show();
    main.activateWindow();
    QLineEdit *edit = main.searchWidget()->lineEdit();
    QElapsedTimer waited;
    waited.start();
    // The list follows the typing of a box with the focus, in the active window.
    while (!edit->hasFocus() && waited.elapsed() < kCompletionWait) {
        edit->setFocus();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    completionReady(main, nullptr, waited);
    // The inline completion would select what follows the typed text: the list searches the
    // typed part alone, and a measurement of it should type every key.
    edit->setCompleter(nullptr);
    Repaint repaint;
    int listed = 0;
    const int keys = int(name.size());
    Measurement typing = measure(
        label + QStringLiteral(": a key typed, the list of matches follows, with its repaint"),
        kRepeats, kFrameBudget, [&](int i) {
            if (i % keys == 0)
                edit->clear();
            const QString text = name.mid(i % keys, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QCoreApplication::sendEvent(edit, &press);
            if (main.searchWidget()->isDropDownShown()) {
                repaint(*main.searchWidget()->dropDown());
                listed = std::max(listed, main.searchWidget()->dropDown()->total());
            }
        });
    typing.note += QStringLiteral("; typing \"%1\", up to %2 chips matched")
                       .arg(name.toLower())
                       .arg(listed);
    table.add(typing);
    edit->clear();
    main.hide();
}

// The measurements of one collection; `other` is the collection switched to and back.
void measureCollection(Bench::BenchTable &table, const QString &label, const QUuid &collection,
                       const QUuid &other, double switchBudget)
{
    measureFirstSwitch(table, label, collection, other);
    openCollection(collection);
    table.add(measure(label + QStringLiteral(": construction to first paint"), kConstructionRepeats,
                      kFirstPaintBudget, [](int) {
                          MainWidget main(&currentMainWidget);
                          main.grab();
                      }));

    // A hidden widget does not repaint: Repaint renders the widget as a repaint would.
    auto main = std::make_unique<MainWidget>(&currentMainWidget);
    Repaint repaint;
    Repaint repaintRoller;
    repaint(*main);
    CardRollerWidget *roller = main->cardRoller();
    table.add(measure(label + QStringLiteral(": rollCards with the roller's repaint"), kRepeats,
                      kFrameBudget, [&](int i) {
                          main->rollCards(i % 2 ? DirectionBackward : DirectionForward);
                          repaintRoller(*roller);
                      }));
    table.add(measure(label + QStringLiteral(": rowChangedInteractively with repaint"), kRepeats,
                      kFrameBudget, [&](int i) {
                          main->rowChangedInteractively(1 + i % 3);
                          repaintRoller(*roller);
                      }));
    table.add(measure(label + QStringLiteral(": switch back and forth, with repaint"), kRepeats,
                      switchBudget, [&](int i) {
                          main->collectionChangedInteractively(i % 2 ? collection : other);
                          repaint(*main);
                      }));
    measureSearch(table, label, *main);
    const DB::ColorEntry chip
        = main->cardRoller()->shownPage(CardRollerWidget::MiddleCard).rows.empty()
        ? DB::ColorEntry()
        : main->cardRoller()->shownPage(CardRollerWidget::MiddleCard).rows.back();
    const QVector<qint64> &names = DB::rowNameDisplayOrder();
    measureSearchList(table, label, *main,
                      names.isEmpty() ? chip.code() : chip.name(int(names.first())));
    // The first nearest-colour search reads every chip's Lab values unless they are kept; it
    // runs when the picker opens on the host's colour, so it is held against the opening
    // budget. Later searches only search. A dialog among several near chips is closed.
    main = std::make_unique<MainWidget>(&currentMainWidget);
    DialogRejecter rejecter;
    qApp->installEventFilter(&rejecter);
    table.add(measure(label + QStringLiteral(": selectNearestColor, first (at opening)"), 1,
                      kFirstPaintBudget,
                      [&](int) { main->selectNearestColor(QColor(90, 140, 30)); }));
    table.add(measure(label + QStringLiteral(": selectNearestColor, later"), kRepeats,
                      kNearestBudget,
                      [&](int i) { main->selectNearestColor(QColor(90 + i % 7, 140, 31 + i)); }));
    openCollection(collection);
}

// The first `count` chips of `collection` by its CIELAB values' order.
std::vector<DB::ColorEntry> someChips(const QUuid &collection, int count)
{
    std::vector<DB::ColorEntry> chips;
    for (const DB::LabEntry &lab : ChipLabValues::of(collection)->entries()) {
        DB::ColorEntry chip;
        if (DB::loadRowById(collection, lab.rowId, chip) == DB::StatusOk)
            chips.push_back(chip);
        if (int(chips.size()) == count)
            break;
    }
    return chips;
}

// "Matches in other collections" opened on chips of `collection` as a right click opens it:
// made, shown and painted. The first opening reads the values of the collections not read yet.
void measureMatchesPopup(Bench::BenchTable &table, const QString &label, const QUuid &collection,
                         double budget)
{
    const std::vector<DB::ColorEntry> chips = someChips(collection, kRepeats + 1);
    if (int(chips.size()) <= kRepeats) {
        std::fprintf(stderr, "tessary_picker_bench: too few chips to match\n");
        std::exit(2);
    }
    Repaint repaint;
    const auto open = [&](int i) {
        CollectionMatchesPopup popup(collection, chips.at(size_t(i)));
        popup.show();
        repaint(popup);
    };
    table.add(measure(label + QStringLiteral(": matches in other collections, first opening"), 1,
                      budget, open));
    table.add(measure(label + QStringLiteral(": matches in other collections, later"), kRepeats,
                      budget, [&](int i) { open(1 + i); }));
}

// The matches among many collections, in a folder of their own that nothing has read yet.
void measureManyCollections(Bench::BenchTable &table, const QString &folder)
{
    const QDir resources(QDir(folder).filePath(QStringLiteral("Contents/Resources")));
    resources.mkpath(QStringLiteral("."));
    QString error;
    for (int variant = 1; variant <= kManyCollections; ++variant) {
        const QString file
            = resources.filePath(QStringLiteral("Many%1.db").arg(variant, 2, 10, QLatin1Char('0')));
        if (!Builder::buildSyntheticCollection(file, kManyChips, &error, variant)) {
            std::fprintf(stderr, "tessary_picker_bench: %s\n", qPrintable(error));
            std::exit(2);
        }
    }
    setDatabaseFolder(folder);
    DB::enumerateCollections(DB::collectionRegistry(), true);
    const QUuid first = DB::orderedCollectionUuids().value(0);
    openCollection(first);
    measureMatchesPopup(table,
                        QStringLiteral("%1 other collections of %2 chips")
                            .arg(kManyCollections - 1)
                            .arg(kManyChips),
                        first, kManyMatchesBudget);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool markdown = application.arguments().contains(QStringLiteral("--markdown"));

    QTemporaryDir data;
    QString error;
    QTextStream(stderr) << "Building the demo data and a synthetic collection of "
                        << kSyntheticChips << " chips...\n";
    if (!Builder::buildDemoFolder(data.path(), &error)
        || !Builder::buildSyntheticCollection(
            QDir(data.path()).filePath(QStringLiteral("Contents/Resources/") + kSyntheticFile),
            kSyntheticChips, &error)) {
        std::fprintf(stderr, "tessary_picker_bench: %s\n", qPrintable(error));
        return 2;
    }
    setDatabaseFolder(data.path());
    DB::ensureCollections();

    QUuid demo;
    QUuid demoOther;
    QUuid synthetic;
    for (const QUuid &collection : DB::orderedCollectionUuids()) {
        const QString file = DB::collectionRegistry().value(collection).fileName;
        if (file.endsWith(kSyntheticFile))
            synthetic = collection;
        else if (demo.isNull())
            demo = collection;
        else if (demoOther.isNull())
            demoOther = collection;
    }
    if (demo.isNull() || demoOther.isNull() || synthetic.isNull()) {
        std::fprintf(stderr, "tessary_picker_bench: the collections were not all found\n");
        return 2;
    }

    Bench::BenchTable table;
    measureCollection(table, QStringLiteral("demo"), demo, demoOther, kDemoSwitchBudget);
    measureCollection(table, QStringLiteral("50,000 chips"), synthetic, demo, kFrameBudget);
    openCollection(demo);
    measureMatchesPopup(table, QStringLiteral("demo"), demo, kFrameBudget);
    QTemporaryDir many;
    measureManyCollections(table, many.path());
    out() << (markdown ? table.toMarkdown() : table.toText());
    out().flush();
    return table.allHold() ? 0 : 1;
}
