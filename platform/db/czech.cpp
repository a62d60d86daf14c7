// Czech order and case for SQL: SQLite's own UPPER, LOWER and LIKE know ASCII only.
#include "platform/db/engine.h"

#include <QCollator>
#include <QLocale>

namespace db {

namespace {

// Both comparers use the Czech locale and differ in case sensitivity alone: ci gives the main
// order, cs separates texts that ci calls equal.
struct Collators {
    QCollator ci;
    QCollator cs;
    Collators() : ci(QLocale(QLocale::Czech, QLocale::CzechRepublic)), cs(QLocale(QLocale::Czech, QLocale::CzechRepublic))
    {
        ci.setCaseSensitivity(Qt::CaseInsensitive);
        cs.setCaseSensitivity(Qt::CaseSensitive);
    }
};

Collators &threadCollators()
{
    // Each thread builds its pair on first use and keeps it, so a sort doesn't construct collators
    // per comparison and threads don't share one.
    thread_local Collators c;
    return c;
}

QString argText(sqlite3_value *v)
{
    // The text call must precede the bytes call: it may convert the value to UTF-8, and the length
    // has to be that of the converted form. A number 12 arrives as "12".
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as b is destroyed on return.
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Texts of digits and blanks only (line numbers, codes) sort alike by bytes and by the collator,
// which costs a conversion and a lookup per comparison.
bool jenCislice(int n, const void *p)
{
    const auto *c = static_cast<const unsigned char *>(p);
    for (int i = 0; i < n; ++i)
        if ((c[i] < '0' || c[i] > '9') && c[i] != ' ')
            return false;
    return true;
}

int bajtove(int n1, const void *p1, int n2, const void *p2)
{
    // The common length decides first, then the shorter text sorts before the longer: "12" and
    // "123" agree in two bytes, so 2 - 3 gives -1.
    const int r = memcmp(p1, p2, size_t(qMin(n1, n2)));
    const int d = r != 0 ? r : n1 - n2;
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// Case-insensitive order first; case and then bytes only break ties, so equality stays exact.
int collateCzech(void *, int n1, const void *p1, int n2, const void *p2)
{
    if (n1 == n2 && memcmp(p1, p2, size_t(n1)) == 0)
        return 0;
    if (jenCislice(n1, p1) && jenCislice(n2, p2))
        return bajtove(n1, p1, n2, p2);
    const QString a = QString::fromUtf8(static_cast<const char *>(p1), n1);
    const QString b = QString::fromUtf8(static_cast<const char *>(p2), n2);
    Collators &c = threadCollators();
    int r = c.ci.compare(a, b);
    if (r == 0)
        r = c.cs.compare(a, b);
    // Different byte sequences can still collate as equal. Comparing bytes leaves 0 for identical
    // texts alone, which = and UNIQUE on a CZECH column rely on.
    if (r == 0) {
        r = memcmp(p1, p2, size_t(qMin(n1, n2)));
        if (r == 0)
            r = n1 - n2;
    }
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// There is no tie-break here, so under this collation texts that differ in case alone are equal
// for =, DISTINCT and GROUP BY.
int collateCzechCi(void *, int n1, const void *p1, int n2, const void *p2)
{
    if (n1 == n2 && memcmp(p1, p2, size_t(n1)) == 0)
        return 0;
    const QString a = QString::fromUtf8(static_cast<const char *>(p1), n1);
    const QString b = QString::fromUtf8(static_cast<const char *>(p2), n2);
    const int r = threadCollators().ci.compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void upperFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toUpper());
}

void lowerFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toLower());
}

// Walks both texts once and backtracks to the latest % alone. starP is the pattern position after
// it, starT the text position where its run ends. For "%ab" on "aab", b fails against the second
// a, so % takes one character and "ab" then matches the rest.
bool likeMatch(QStringView pattern, QStringView text, QChar escape)
{
    qsizetype p = 0, t = 0, starP = -1, starT = -1;
    while (t < text.size()) {
        if (p < pattern.size()) {
            QChar pc = pattern[p];
            // An escaped character must match literally; if it doesn't, control drops to the
            // backtracking below and it isn't tried as a wildcard.
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                if (pattern[p + 1] == text[t]) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == QLatin1Char('%')) {
                starP = ++p;
                starT = t;
                continue;
            } else if (pc == QLatin1Char('_') || pc == text[t]) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    // The text is used up, so trailing % signs match nothing: "ab%" accepts "ab", while "ab_"
    // doesn't.
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

void likeFn(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // SQLite passes X LIKE Y as like(Y, X), so argv[0] is the pattern and argv[1] the text.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        // The pattern is folded as well, so an unfolded 'X' would not be found in it.
        escape = e.at(0).toCaseFolded();
    }
    const QString pattern = argText(argv[0]).toCaseFolded();
    const QString text = argText(argv[1]).toCaseFolded();
    sqlite3_result_int(ctx, likeMatch(pattern, text, escape) ? 1 : 0);
}

// Only a to z folded, byte by byte: the letters of a UTF-8 text's other characters are all
// bytes above 127, so a search that folds ASCII alone can run inside the engine.
void asciiUpperFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const auto *p = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    // Works on a copy, since the buffer belongs to SQLite. Folding keeps the length, so n still
    // holds for the result.
    QByteArray out(reinterpret_cast<const char *>(p), n);
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    sqlite3_result_text(ctx, out.constData(), n, SQLITE_TRANSIENT);
}

} // namespace

void registerCzech(sqlite3 *handle)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Collations and functions belong to one connection, so a handle needs this call before it
    // sorts or compares COLLATE CZECH columns.
    sqlite3_create_collation(handle, "CZECH", SQLITE_UTF8, nullptr, collateCzech);
    sqlite3_create_collation(handle, "CZECH_CI", SQLITE_UTF8, nullptr, collateCzechCi);
    // The same name and argument count replace SQLite's built-in function on this handle; LIKE
    // with ESCAPE calls the three-argument form.
    sqlite3_create_function(handle, "upper", 1, flags, nullptr, upperFn, nullptr, nullptr);
    sqlite3_create_function(handle, "lower", 1, flags, nullptr, lowerFn, nullptr, nullptr);
    sqlite3_create_function(handle, "like", 2, flags, nullptr, likeFn, nullptr, nullptr);
    sqlite3_create_function(handle, "like", 3, flags, nullptr, likeFn, nullptr, nullptr);
    sqlite3_create_function(handle, "ascii_upper", 1, flags | SQLITE_INNOCUOUS, nullptr, asciiUpperFn, nullptr, nullptr);
}

// Uses the same comparer as CZECH_CI, so lists sorted in memory agree with SQL; texts differing in
// case alone give 0.
int compareCzech(const QString &a, const QString &b)
{
    const int r = threadCollators().ci.compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QString upperCzech(const QString &s)
{
    return s.toUpper();
}

} // namespace db
