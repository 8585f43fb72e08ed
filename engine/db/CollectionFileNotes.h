#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace Corvane::DB {

// Why a collection file, or a part of it, is not used.
enum class FileProblem {
    DoesNotOpen, // details: SQLite's message
    NoCollectionTable,
    ViewForTable, // details: the table's name
    TriggerOnTable, // details: the table's name
    CollectionsUnreadable, // details: SQLite's message
    InvalidUuid, // details: the UUID text of the row
    DuplicateUuid, // details: the uuid, the file that holds it already
    QueryTooLong, // details: the time limit in seconds
    ImageTooLarge, // details: the theme key, its size
};

// One thing discovery or a query found wrong with a collection file.
struct CollectionFileNote
{
    QString fileName;
    FileProblem problem = FileProblem::DoesNotOpen;
    QStringList details;

    // Whether none of the file's collections is offered because of it.
    bool refusesFile() const;
    // What is wrong, in the language of `collection`'s texts (English without one).
    QString text(const QUuid &collection = QUuid()) const;

    bool operator==(const CollectionFileNote &other) const;
};

// The notes gathered since the process started, in the order they arose, each once. A file
// scanned again loses the notes of its earlier scan first.
QList<CollectionFileNote> collectionFileNotes();
void addCollectionFileNote(const CollectionFileNote &note);
// Forgets the notes that a scan of `fileName` (of every file when empty) gives, not those of
// its queries and images.
void clearScanNotes(const QString &fileName);
void clearCollectionFileNotes();

// The notes as the picker tells them, in the language of `collection`'s texts: a caption, then
// one line per note led by the file's name; empty when there is none.
QString collectionFileReport(const QUuid &collection);

} // namespace Corvane::DB
