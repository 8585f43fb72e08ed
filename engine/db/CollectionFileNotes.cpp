/*
 * Keeps one process-wide list of problems found with collection files and renders it as localized
 * text. Every access to the list goes through a mutex, readers get a copy, and a note equal to one
 * already held by file, problem and details is dropped. clearScanNotes removes only the notes a
 * scan produces, so a rescan keeps query-time and image notes. Text is looked up in kTexts by
 * problem, localized through localeString with the English as fallback, then filled with up to two
 * details.
 */
#include "CollectionFileNotes.h"

#include "ThemeResources.h"

#include <QFileInfo>
#include <QMutex>

#include <algorithm>

namespace Corvane::DB {

namespace {

// Each entry's English may hold %1 and %2, which are filled from the note's details in order.
struct ProblemText
{
    FileProblem problem;
    const char *key;
    const char *english;
};

// The locale keys of the texts, with the English a collection without them shows.
const ProblemText kTexts[] = {
    {FileProblem::DoesNotOpen, "collection.file.problem.open",
     "does not open as a collection database (%1)"},
    {FileProblem::NoCollectionTable, "collection.file.problem.nocollection",
     "has no COLLECTION table"},
    {FileProblem::ViewForTable, "collection.file.problem.view",
     "is refused: its table %1 is a view"},
    {FileProblem::TriggerOnTable, "collection.file.problem.trigger",
     "is refused: its table %1 carries a trigger"},
    {FileProblem::CollectionsUnreadable, "collection.file.problem.unreadable",
     "its collections cannot be read (%1)"},
    {FileProblem::InvalidUuid, "collection.file.problem.uuid",
     "a collection is left out: its UUID \"%1\" is not a uuid"},
    {FileProblem::DuplicateUuid, "collection.file.problem.duplicate",
     "the collection %1 is left out: %2 holds it already"},
    {FileProblem::QueryTooLong, "collection.file.problem.slow",
     "is refused: a query ran longer than %1 s"},
    {FileProblem::ImageTooLarge, "collection.file.problem.image",
     "the theme image %1 is not shown: it is too large (%2)"},
};

// A statement interrupted on another thread's connection adds its note there.
struct Notes
{
    QMutex mutex;
    QList<CollectionFileNote> list;
};

Notes &notes()
{
    static Notes all;
    return all;
}

// Query time limits and oversized images are noted outside a scan, so a rescan must not forget
// them; every other problem is one a scan finds.
bool comesFromScan(FileProblem problem)
{
    return problem != FileProblem::QueryTooLong && problem != FileProblem::ImageTooLarge;
}

const char kReportCaptionKey[] = "collection.file.notes.caption";
const char kReportCaptionEnglish[] = "Not every collection file could be used:";

} // namespace

// Only the problems that leave out a single collection or a single image spare the file;
// NoCollectionTable, a view, a trigger, an unreadable file or a slow query refuse it whole.
bool CollectionFileNote::refusesFile() const
{
    switch (problem) {
    case FileProblem::InvalidUuid:
    case FileProblem::DuplicateUuid:
    case FileProblem::ImageTooLarge:
        return false;
    default:
        return true;
    }
}

QString CollectionFileNote::text(const QUuid &collection) const
{
    const auto found
        = std::find_if(std::begin(kTexts), std::end(kTexts),
                       [this](const ProblemText &text) { return text.problem == problem; });
    const QString text
        = localeString(collection, QLatin1String(found->key), QString::fromUtf8(found->english));
    // Filled at once, so that a detail holding "%2" stays as it is.
    switch (details.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(details.at(0));
    default:
        // With details {"{a…}", "/r/b.db"}, DuplicateUuid reads "the collection {a…} is left out:
        // /r/b.db holds it already".
        return text.arg(details.at(0), details.at(1));
    }
}

bool CollectionFileNote::operator==(const CollectionFileNote &other) const
{
    return fileName == other.fileName && problem == other.problem && details == other.details;
}

QList<CollectionFileNote> collectionFileNotes()
{
    const QMutexLocker locker(&notes().mutex);
    return notes().list;
}

void addCollectionFileNote(const CollectionFileNote &note)
{
    const QMutexLocker locker(&notes().mutex);
    // Compared with operator==, so the same problem met again by a later scan or query is kept
    // once.
    if (!notes().list.contains(note))
        notes().list.append(note);
}

void clearScanNotes(const QString &fileName)
{
    const QMutexLocker locker(&notes().mutex);
    notes().list.removeIf([&fileName](const CollectionFileNote &note) {
        // An empty fileName matches every file, so only the problem decides.
        return (fileName.isEmpty() || note.fileName == fileName) && comesFromScan(note.problem);
    });
}

void clearCollectionFileNotes()
{
    const QMutexLocker locker(&notes().mutex);
    notes().list.clear();
}

QString collectionFileReport(const QUuid &collection)
{
    // Works on a copy, so the mutex is not held while the texts are localized.
    const QList<CollectionFileNote> all = collectionFileNotes();
    if (all.isEmpty())
        return QString();
    QStringList lines {localeString(collection, QLatin1String(kReportCaptionKey),
                                    QString::fromUtf8(kReportCaptionEnglish))};
    for (const CollectionFileNote &note : all)
        lines.append(QFileInfo(note.fileName).fileName() + QStringLiteral(": ")
                     + note.text(collection));
    return lines.join(QLatin1Char('\n'));
}

} // namespace Corvane::DB
