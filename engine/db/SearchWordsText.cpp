/*
 * Turns codes, names and typed phrases into the forms the search compares. searchForm folds case
 * and drops accents, and searchTokens splits the result at white space. searchWordsOf and
 * wholeSearchFormsOf build on those tokens to give the single words and the whole forms a chip is
 * listed under. wholeSearchForm gives a typed phrase the same whole form, so a phrase and a stored
 * form compare equal.
 */
#include "SearchWordsText.h"

#include "UnicodeCase.h"

namespace Corvane::DB {

namespace {

// Letters with no accent to drop, and what they are typed as.
const char16_t *spelledOut(char16_t letter)
{
    switch (letter) {
    case u'\u00F8': // ø
        return u"o";
    case u'\u00E6': // æ
        return u"ae";
    case u'\u0153': // œ
        return u"oe";
    case u'\u00F0': // ð
    case u'\u0111': // đ
        return u"d";
    case u'\u0142': // ł
        return u"l";
    case u'\u00FE': // þ
        return u"th";
    case u'\u0131': // ı
        return u"i";
    case u'\u0127': // ħ
        return u"h";
    default:
        return nullptr;
    }
}

bool isMark(QChar character)
{
    const QChar::Category category = character.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

void appendUnique(QStringList &list, const QString &text)
{
    if (!text.isEmpty() && !list.contains(text))
        list.append(text);
}

} // namespace

QString searchForm(QStringView text)
{
    // ASCII text has no accents or spelled-out letters, so lowering each character gives the same
    // form without normalizing.
    if (isAscii(text)) {
        QString form(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            form[i] = QChar(asciiLower(text.at(i).unicode()));
        return form;
    }
    // Decomposed, an accented letter is its base letter and the marks that follow it.
    const QString decomposed = caseFoldedForm(text).normalized(QString::NormalizationForm_KD);
    QString form;
    form.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        // Dropping the marks leaves the base letter: "é" decomposes to "e" followed by a combining
        // acute, which is skipped here.
        if (isMark(character))
            continue;
        // Letters such as "ø" do not decompose into a base letter and a mark, so they are replaced
        // by their typed spelling instead.
        if (const char16_t *spelled = spelledOut(character.unicode()))
            form.append(QString::fromUtf16(spelled));
        else
            form.append(character);
    }
    // Folded a second time, since decomposing and spelling out can give characters the first fold
    // did not reach.
    return caseFoldedForm(form);
}

QStringList searchTokens(QStringView text)
{
    QStringList tokens;
    qsizetype start = -1;
    // The loop runs one past the end and treats that position as blank, so a token reaching the
    // end of the text is still closed: " ab c" gives "ab" (started at 1, closed at 3) and "c"
    // (started at 4, closed at 5).
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text.at(i).isSpace();
        if (blank && start >= 0) {
            tokens.append(text.mid(start, i - start).toString());
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return tokens;
}

QStringList searchWordsOf(const QString &text, bool isCode)
{
    const QStringList tokens = searchTokens(searchForm(text));
    QStringList words;
    for (const QString &token : tokens) {
        // The whole token comes before its parts, and appendUnique keeps each word once across all
        // tokens.
        appendUnique(words, token);
        // The parts between the marks inside a word.
        qsizetype start = 0;
        bool marked = false;
        // Splits at each character that is neither letter nor number. For "047-6", the '-' at i =
        // 3 sets marked and adds "047", and the end at i = 5 adds "6". A token with no such
        // character never sets marked, so only the token itself is kept. For "a-", the empty part
        // after the mark is dropped by appendUnique.
        for (qsizetype i = 0; i <= token.size(); ++i) {
            if (i < token.size() && token.at(i).isLetterOrNumber())
                continue;
            if (i < token.size())
                marked = true;
            if (marked)
                appendUnique(words, token.mid(start, i - start));
            start = i + 1;
        }
    }
    // Only with two or more tokens: with one, the joined form would equal the token already added.
    if (isCode && tokens.size() > 1)
        appendUnique(words, tokens.join(QString()));
    return words;
}

QStringList wholeSearchFormsOf(const QString &text, bool isCode)
{
    const QStringList tokens = searchTokens(searchForm(text));
    QStringList forms;
    // For blank text, the join is empty and appendUnique skips it, so the list stays empty.
    appendUnique(forms, tokens.join(QLatin1Char(' ')));
    if (isCode && tokens.size() > 1)
        appendUnique(forms, tokens.join(QString()));
    return forms;
}

QString wholeSearchForm(const QString &phrase)
{
    // Uses the same tokens and single-blank join as wholeSearchFormsOf, so a phrase typed with
    // extra or other white space still equals the stored form.
    return searchTokens(searchForm(phrase)).join(QLatin1Char(' '));
}

} // namespace Corvane::DB
