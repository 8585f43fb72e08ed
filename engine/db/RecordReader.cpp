/*
 * Reads typed values out of a QSqlRecord by column name, forgiving SQLite's loose typing. Each
 * read* returns false only when the column is absent, and then leaves the field untouched.
 * Otherwise it always writes a value, with NULL and unparsable text giving 0. readNameColumns
 * gathers the ten NAME and ten EXTRA columns in one pass. The *OrZero and listElement helpers
 * apply the same defaulting to bare values.
 */
#include "RecordReader.h"

#include <QSqlRecord>
#include <QVariant>

namespace Corvane::DB {

namespace {

constexpr int kFirstMood = 1;
constexpr int kLastMood = 6;
constexpr int kNameColumns = 10;

// The value at `index`: NULL is present but carries no value, so it reads as 0 or empty text.
QVariant valueOrZero(const QSqlRecord &record, int index)
{
    const QVariant value = record.value(index);
    return value.isNull() ? QVariant(0) : value;
}

} // namespace

// Tries an integer first, then a real truncated toward zero: "12.7" gives 12, "-3.9" gives -3, and
// "abc" gives 0 while still returning true.
bool readInt64(const QSqlRecord &record, const QString &column, qint64 &field)
{
    const int index = record.indexOf(column);
    if (index < 0)
        return false;
    const QVariant value = valueOrZero(record, index);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (ok) {
        field = number;
        return true;
    }
    // Text such as "12.0" is a number all the same; other text gives 0.
    const double real = value.toDouble(&ok);
    field = ok ? static_cast<qint64>(real) : 0;
    return true;
}

bool readInt(const QSqlRecord &record, const QString &column, int &field)
{
    qint64 value = 0;
    if (!readInt64(record, column, value))
        return false;
    field = static_cast<int>(value);
    return true;
}

bool readDouble(const QSqlRecord &record, const QString &column, double &field)
{
    const int index = record.indexOf(column);
    if (index < 0)
        return false;
    bool ok = false;
    const double value = valueOrZero(record, index).toDouble(&ok);
    field = ok ? value : 0.0;
    return true;
}

bool readFlag(const QSqlRecord &record, const QString &column, bool &field)
{
    qint64 value = 0;
    // Goes through readInt64, so text is read as a number first: "0.5" truncates to 0 and reads as
    // false, while "2" reads as true.
    if (!readInt64(record, column, value))
        return false;
    field = value != 0;
    return true;
}

bool readText(const QSqlRecord &record, const QString &column, QString &field)
{
    const int index = record.indexOf(column);
    if (index < 0)
        return false;
    // Unlike the numeric reads, this skips valueOrZero, so NULL becomes an empty QString rather
    // than "0".
    field = record.value(index).toString();
    return true;
}

QString textOrEmpty(const QSqlRecord &record, const QString &column)
{
    QString text;
    readText(record, column, text);
    return text;
}

int readMood(const QSqlRecord &record)
{
    int mood = 0;
    readInt(record, QStringLiteral("MOOD"), mood);
    // A missing column, NULL and moods outside 1..6 all give 0.
    return (mood >= kFirstMood && mood <= kLastMood) ? mood : 0;
}

// One pass over the record's columns instead of a search of them by name for each of the
// twenty: the first column of each name counts, as for QSqlRecord::indexOf.
void readNameColumns(const QSqlRecord &record, QStringList &names, QStringList &extras)
{
    static const QLatin1String namePrefix("NAME");
    static const QLatin1String extraPrefix("EXTRA");
    QVector<int> nameIndexes(kNameColumns, -1);
    QVector<int> extraIndexes(kNameColumns, -1);
    for (int column = 0; column < record.count(); ++column) {
        const QString field = record.fieldName(column);
        // isDigit also accepts non-ASCII digits, and all of them lie above '9', so only names
        // ending in 0 to 9 go on.
        const QChar last = field.isEmpty() ? QChar() : field.back();
        if (!last.isDigit() || last.unicode() > '9')
            continue;
        const int number = last.unicode() - '0';
        // The stem compares without case, so "name3" fills slot 3. "NAME10" has the stem "NAME1",
        // matches neither prefix and is ignored.
        const QStringView stem = QStringView(field).chopped(1);
        QVector<int> *indexes = stem.compare(namePrefix, Qt::CaseInsensitive) == 0 ? &nameIndexes
            : stem.compare(extraPrefix, Qt::CaseInsensitive) == 0                  ? &extraIndexes
                                                                                   : nullptr;
        // Only the first column of a name fills its slot; a later duplicate does not replace it.
        if (indexes && (*indexes)[number] < 0)
            (*indexes)[number] = column;
    }
    const auto textAt = [&record](int column) {
        return column < 0 ? QString() : record.value(column).toString();
    };
    // Appends rather than replaces, so callers pass empty lists to get exactly ten of each; absent
    // columns give empty entries.
    for (int i = 0; i < kNameColumns; ++i) {
        names.append(textAt(nameIndexes.at(i)));
        extras.append(textAt(extraIndexes.at(i)));
    }
}

qint64 int64OrZero(const QVariant &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? number : 0;
}

double doubleOrZero(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0.0;
}

QString listElement(const QStringList &list, int i)
{
    // Negative or too-large indexes give an empty string instead of failing.
    return (i >= 0 && i < list.size()) ? list.at(i) : QString();
}

} // namespace Corvane::DB
