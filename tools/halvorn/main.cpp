/*
 * Runs the halvorn command-line tool: main turns the arguments into a string list, answers usage,
 * help and version requests itself, and otherwise looks the first argument up in the command
 * table. runCommand prints a command's own usage when asked, before any Qt application exists, so
 * help works without a display. Otherwise it builds the Qt application that the table row asks
 * for, hands the remaining arguments to the row's run function, and turns a UsageError into status
 * 2 followed by the usage line. checkedExitStatus then raises a zero status to 1 when output could
 * not be written.
 */
#include "CollectionFileNotes.h"
#include "CommandLine.h"
#include "Commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using namespace Corvane;
using namespace Corvane::Cli;

// Which Qt application a subcommand needs: drawing needs a GUI application, windows a
// widgets application.
enum class Application { Core, Gui, Widgets };

// One row per subcommand; name is compared exactly, with case, against the first argument, and
// usage is printed both in the general usage and after a usage error.
struct Command
{
    const char *name;
    Application application;
    // Receives only the arguments after the command name; its return value becomes the exit
    // status, unless checkedExitStatus raises a zero to 1.
    int (*run)(CommandLine &);
    const char *usage;
    // What the command does, for "halvorn COMMAND --help".
    const char *summary;
    // The option that makes the subcommand read the screen, if it has one.
    const char *screenOption = nullptr;
};

// The rows' order is the order of the usage lines. findCommand returns the first row whose name
// matches, so a repeated name would hide the later row. Only "nearest" sets screenOption.
const Command kCommands[] = {
    {"collections", Application::Core, runCollections, "collections [--data-dir DIR]",
     "Lists the selectable collections in list order: uuid, id, order, system id, name, file."},
    {"search", Application::Core, runSearch,
     "search PHRASE [--collection UUID|SYSTEMID] [--data-dir DIR]",
     "Finds the card or chip that a code or name names."},
    {"complete", Application::Core, runComplete,
     "complete PREFIX [--collection UUID|SYSTEMID] [--data-dir DIR]",
     "Prints the completion words that start with PREFIX, ignoring case."},
    {"pick", Application::Widgets, runPick,
     "pick [--initial-color 0x00BBGGRR] [--screenshot FILE.png] [--data-dir DIR]",
     "Opens the picker window; on Select it prints the picked colours as #RRGGBB<TAB>name."},
    {"nearest", Application::Core, runNearest,
     "nearest (--rgb '#RRGGBB' | --lab L,a,b | --screen X,Y) "
     "[--collection UUID|SYSTEMID | --all-collections] [-n N] [--data-dir DIR]",
     "Prints the N (6) chips nearest to a colour by CIEDE2000: difference, code, name, "
     "#RRGGBB, row id.\n--rgb takes #RRGGBB or RRGGBB (quote the #: the shell reads an unquoted "
     "# as a comment);\n--lab takes L* from 0 to 100 and a*, b* from -128 to 127.",
     "--screen"},
    {"build-collection", Application::Gui, runBuildCollection,
     "build-collection (--demo DIR | --csv DECK.csv --json COLLECTION.json --out FILE.db | "
     "--synthetic N --out FILE.db)",
     "Writes collection files: the demo folder, a deck or a synthetic collection."},
    {"palette", Application::Core, runPalette,
     "palette (show FILE | convert IN OUT.palette|OUT.txt|OUT.gpl|OUT.ase|OUT.css|OUT.json "
     "[--collection UUID|SYSTEMID]) [--data-dir DIR]",
     "Lists the chips of a palette file, or converts palette and swatch files."},
    {"capture", Application::Core, runCapture,
     "capture FILE [--collection UUID|SYSTEMID] [--data-dir DIR]",
     "Lists the chips that the colours of a CxF3 capture file find."},
};

// Help and version are recognised only as exact strings; "help" counts as a word only when it is
// the first argument.
const QString kHelp = QStringLiteral("--help");
const QString kShortHelp = QStringLiteral("-h");
const QString kVersion = QStringLiteral("--version");
const QString kHelpCommand = QStringLiteral("help");

// Writes to the stream it is given: err() when the arguments were wrong, out() when help was asked
// for.
void printUsage(QTextStream &stream)
{
    stream << "usage: halvorn COMMAND [OPTIONS]\n";
    for (const Command &command : kCommands)
        stream << "  halvorn " << command.usage << '\n';
    stream << "  halvorn help [COMMAND]\n"
              "  halvorn --version\n"
              "Give --help (or -h) after a command for its own usage; see also man halvorn.\n";
    stream.flush();
}

void printCommandUsage(const Command &command)
{
    out() << "usage: halvorn " << command.usage << '\n' << command.summary << '\n';
}

// Linear, case-sensitive search; returns nullptr for an unknown name, which both callers check.
const Command *findCommand(const QString &name)
{
    for (const Command &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Whether the arguments ask for help before "--" ends the options.
bool asksForHelp(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // Once "--" is seen, nothing after it asks for help, so "halvorn search -- --help" runs
        // the search instead of printing the usage.
        if (argument == QLatin1String("--"))
            return false;
        if (argument == kHelp || argument == kShortHelp)
            return true;
    }
    return false;
}

bool readsScreen(const Command &command, const QStringList &arguments)
{
    if (!command.screenOption)
        return false;
    const QString option = QLatin1String(command.screenOption);
    return std::any_of(arguments.begin(), arguments.end(), [&option](const QString &argument) {
        // Matches both forms of the option: "--screen 10,20" and "--screen=10,20".
        return argument == option || argument.startsWith(option + QLatin1Char('='));
    });
}

std::unique_ptr<QCoreApplication>
makeApplication(const Command &command, const QStringList &arguments, int &argc, char **argv)
{
    // Only the screen-reading case can return a GUI application for a Core row; otherwise the
    // row's kind decides.
    const Application kind = command.application;
    // Reading the screen needs the display's own platform. Without any display there is no GUI
    // application, and a display that does not answer falls back to the offscreen platform
    // instead of ending the process: the subcommand finds no screen to read and says so.
    if (readsScreen(command, arguments)) {
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        // A platform the user chose is left alone. Otherwise the list is tried in order: with
        // WAYLAND_DISPLAY set it is "wayland;xcb;offscreen", and offscreen is the last resort.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            if (qEnvironmentVariableIsEmpty("DISPLAY") && !wayland)
                return std::make_unique<QCoreApplication>(argc, argv);
            qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb;offscreen" : "xcb;offscreen");
        }
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    // Core commands never touch QT_QPA_PLATFORM.
    if (kind == Application::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Drawing needs no display: without one, use the offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Gui rows draw without widgets; the rest, such as pick, need a widgets application.
    if (kind == Application::Gui)
        return std::make_unique<QGuiApplication>(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}

// Answers "halvorn", "halvorn --help", "halvorn help [COMMAND]" and "halvorn --version";
// nullopt when the arguments name a command to run.
std::optional<int> answerGeneralRequest(const QStringList &arguments)
{
    // No arguments at all is a usage error: the usage goes to standard error with status 2.
    if (arguments.isEmpty()) {
        printUsage(err());
        return 2;
    }
    const QString first = arguments.first();
    // "help" alone behaves like --help; "help" followed by more arguments falls through to the
    // checks below.
    if (first == kHelp || first == kShortHelp || (first == kHelpCommand && arguments.size() == 1)) {
        printUsage(out());
        return 0;
    }
    if (first == kVersion) {
        out() << "halvorn " << TESSARY_VERSION << '\n';
        return 0;
    }
    // Any other first argument is taken for a command name and left for main to look up.
    if (first != kHelpCommand)
        return std::nullopt;
    // "help pick" prints pick's usage and summary; "help foo" reports an unknown command and "help
    // a b" reports too many, both with status 2.
    const Command *command = arguments.size() == 2 ? findCommand(arguments.at(1)) : nullptr;
    if (!command) {
        err() << "halvorn help: "
              << (arguments.size() == 2 ? QStringLiteral("unknown command %1").arg(arguments.at(1))
                                        : QStringLiteral("expected at most one COMMAND"))
              << '\n';
        printUsage(err());
        return 2;
    }
    printCommandUsage(*command);
    return 0;
}

// Notes on the collection files that were passed over, one line each.
void reportCollectionFileNotes(const QString &context)
{
    // Called on success and after a usage error, so notes about collection files that were skipped
    // are shown either way, each line prefixed with the context, such as "halvorn search".
    for (const DB::CollectionFileNote &note : DB::collectionFileNotes())
        err() << context << ": " << note.fileName << ": " << note.text() << '\n';
}

// Output that never arrived is a failure however the command ended: said on standard error
// (when that still works), with a non-zero exit status.
int checkedExitStatus(int status, const QString &context)
{
    // A non-empty text means output failed to be written.
    const QString failure = outputError();
    if (!failure.isEmpty()) {
        err() << context << ": write error: " << failure << '\n';
        err().flush();
    }
    const bool failed = !failure.isEmpty() || err().status() == QTextStream::WriteFailed;
    // A failed write turns status 0 into 1 but keeps an existing failure, so a usage error stays
    // 2.
    return failed && status == 0 ? 1 : status;
}

int runCommand(const Command &command, const QStringList &arguments, int &argc, char **argv)
{
    // Checked before the application is made and before CommandLine parses anything, so "--help"
    // works without a display and whatever other options are present.
    if (asksForHelp(arguments)) {
        printCommandUsage(command);
        return 0;
    }
    // Lives until runCommand returns, so the command and the file notes both run while the
    // application exists.
    const std::unique_ptr<QCoreApplication> application
        = makeApplication(command, arguments, argc, argv);
    const QString context = QStringLiteral("halvorn %1").arg(QLatin1String(command.name));
    try {
        // Built inside the try so that a UsageError thrown while parsing is reported like one from
        // the command; other exceptions are not caught here.
        CommandLine commandLine(arguments);
        const int status = command.run(commandLine);
        reportCollectionFileNotes(context);
        return status;
    } catch (const UsageError &error) {
        reportCollectionFileNotes(context);
        err() << context << ": " << error.message() << '\n';
        err() << "usage: halvorn " << command.usage << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    // Skips argv[0]; each argument is decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Help, version and usage answers also pass through checkedExitStatus, so output that could
    // not be written still fails.
    if (const std::optional<int> answered = answerGeneralRequest(arguments))
        return checkedExitStatus(*answered, QStringLiteral("halvorn"));
    // The list cannot be empty here, because an empty list was answered above; takeFirst removes
    // the name so the command sees only its own arguments.
    const Command *command = findCommand(arguments.takeFirst());
    if (!command) {
        // argv[1] is the same name that was just taken; this path returns 2 without
        // checkedExitStatus.
        err() << "halvorn: unknown command " << argv[1] << '\n';
        printUsage(err());
        return 2;
    }
    // argc is passed by reference because the Qt application constructor takes it by reference.
    const int status = runCommand(*command, arguments, argc, argv);
    return checkedExitStatus(status,
                             QStringLiteral("halvorn %1").arg(QLatin1String(command->name)));
}
