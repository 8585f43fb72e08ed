#include "UnicodeCase.h"

#include "SqliteStatement.h"

#include <QByteArrayView>
#include <QLatin1String>

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Corvane::DB {

namespace {

// The form two texts are compared in: simple case folding first turns "ẞ" into "ß", full
// upper-casing then turns "ß" into "SS" as the search box's upper-casing does, and folding
// again gives lower case, the order SQLite's NOCASE has for ASCII.
QString comparisonForm(QStringView text)
{
    return text.toString().toCaseFolded().toUpper().toCaseFolded();
}

bool isAsciiBytes(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// The collation's callback on two UTF-8 texts. ASCII texts, most codes and names, are
// compared in place; others are decoded first.
int compareUtf8IgnoringCase(void *, int leftSize, const void *left, int rightSize,
                            const void *right)
{
    const QByteArrayView leftBytes(static_cast<const char *>(left), leftSize);
    const QByteArrayView rightBytes(static_cast<const char *>(right), rightSize);
    if (isAsciiBytes(leftBytes) && isAsciiBytes(rightBytes))
        return QLatin1String(leftBytes.data(), leftBytes.size())
            .compare(QLatin1String(rightBytes.data(), rightBytes.size()), Qt::CaseInsensitive);
    return compareIgnoringCase(QString::fromUtf8(leftBytes), QString::fromUtf8(rightBytes));
}

} // namespace

int compareIgnoringCase(QStringView left, QStringView right)
{
    return comparisonForm(left).compare(comparisonForm(right));
}

void sortIgnoringCase(QStringList &texts)
{
    // Each text's form is made once, not at every comparison.
    std::vector<std::pair<QString, QString>> forms;
    forms.reserve(size_t(texts.size()));
    for (const QString &text : std::as_const(texts))
        forms.emplace_back(comparisonForm(text), text);
    std::sort(forms.begin(), forms.end(),
              [](const auto &left, const auto &right) { return left.first < right.first; });
    texts.clear();
    for (auto &form : forms)
        texts.append(std::move(form.second));
}

bool startsWithIgnoringCase(const QString &text, const QString &prefix)
{
    return comparisonForm(text).startsWith(comparisonForm(prefix));
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool installUnicodeNoCase(const QSqlDatabase &database)
{
    sqlite3 *handle = database.isOpen() ? sqliteHandle(database) : nullptr;
    return handle
        && sqlite3_create_collation(handle, kUnicodeNoCase, SQLITE_UTF8, nullptr,
                                    compareUtf8IgnoringCase)
        == SQLITE_OK;
}

} // namespace Corvane::DB
