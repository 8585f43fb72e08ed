#include "UnicodeCase.h"

#include "SqliteStatement.h"

#include <QByteArrayView>
#include <QLatin1String>

#include <sqlite3.h>

#include <algorithm>
#include <array>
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

// Compares a comparison form with ASCII text, whose form is its lower case, without making a
// string of it.
int compareWithAscii(QStringView form, QByteArrayView ascii)
{
    const qsizetype common = std::min(form.size(), ascii.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t mine = form.at(i).unicode();
        const char16_t theirs = asciiLower(char16_t(ascii.at(i)));
        if (mine != theirs)
            return mine < theirs ? -1 : 1;
    }
    return form.size() == ascii.size() ? 0 : (form.size() < ascii.size() ? -1 : 1);
}

// The comparison form of a UTF-8 text. The last two are kept: a statement compares one phrase
// with every row, and folding the phrase anew each time would be most of a search's work.
QString formOfUtf8(QByteArrayView bytes)
{
    struct Kept
    {
        QByteArray bytes;
        QString form;
    };
    thread_local std::array<Kept, 2> kept;
    thread_local size_t next = 0;
    for (const Kept &entry : kept) {
        if (entry.bytes == bytes)
            return entry.form;
    }
    Kept &entry = kept[next];
    next = (next + 1) % kept.size();
    entry.bytes = bytes.toByteArray();
    entry.form = comparisonForm(QString::fromUtf8(bytes));
    return entry.form;
}

// The collation's callback on two UTF-8 texts. Two ASCII texts, most codes and names, are
// compared in place; other texts are compared by their forms.
int compareUtf8IgnoringCase(void *, int leftSize, const void *left, int rightSize,
                            const void *right)
{
    const QByteArrayView leftBytes(static_cast<const char *>(left), leftSize);
    const QByteArrayView rightBytes(static_cast<const char *>(right), rightSize);
    const bool leftAscii = isAsciiBytes(leftBytes);
    const bool rightAscii = isAsciiBytes(rightBytes);
    if (leftAscii && rightAscii)
        return QLatin1String(leftBytes.data(), leftBytes.size())
            .compare(QLatin1String(rightBytes.data(), rightBytes.size()), Qt::CaseInsensitive);
    if (rightAscii)
        return compareWithAscii(formOfUtf8(leftBytes), rightBytes);
    if (leftAscii)
        return -compareWithAscii(formOfUtf8(rightBytes), leftBytes);
    return formOfUtf8(leftBytes).compare(formOfUtf8(rightBytes));
}

} // namespace

QString caseFoldedForm(QStringView text)
{
    // ASCII, most codes and names, folds to its lower case; the full folding makes three
    // strings.
    if (isAscii(text))
        return text.toString().toLower();
    return comparisonForm(text);
}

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
        forms.emplace_back(caseFoldedForm(text), text);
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

bool isAsciiBytes(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

QString noCaseForm(QStringView text)
{
    QString form = text.toString();
    for (QChar &character : form)
        character = QChar(asciiLower(character.unicode()));
    return form;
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
