// Which field a positional parameter of a write statement stores into, read from the statement's
// text: SQLite tells the name of a parameter but not where it stands.
#include "platform/db/engine.h"

#include <map>

namespace db {

namespace {

// Maps the numbers of "?" parameters to the table fields they are stored into. The SQL is first
// cut into tokens, with comments dropped and literals reduced to contentless placeholders, so that
// nothing inside them can look like a keyword or a parameter. Scan numbers the parameters over the
// whole token list before it walks the INSERT or UPDATE grammar by token index. Both paths find
// where a value expression ends and record a field only if that expression is a lone parameter. A
// statement that begins with another word leaves the caller's vector as it was.
struct Token {
    enum Kind { Word, Param, Punct, Other } kind = Other;
    QString text;       // a word without its quotes, a parameter as written, one punctuation sign
    // Lets keyword() tell a column written as "set" in quotes from the keyword SET.
    bool quoted = false;
};

bool wordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80;
}

bool wordChar(QChar c)
{
    return wordStart(c) || c.isDigit() || c == QLatin1Char('$');
}

std::vector<Token> tokens(const QString &sql)
{
    std::vector<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Entered with i on the opening quote, left with i just past the closing one, or at the end of
    // the text if it is missing. A doubled quote stands for one character: "a""b" gives a"b.
    // Square brackets have no such doubling.
    auto quotedUntil = [&](QChar close) {
        QString t;
        ++i;
        while (i < n) {
            if (sql[i] == close) {
                if (close != QLatin1Char(']') && i + 1 < n && sql[i + 1] == close) {
                    t += close;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            t += sql[i++];
        }
        return t;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment swallows the rest of the text.
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'')) {
            // Called only to move i past the literal; its text is dropped, but a token must remain
            // so that the expression still counts as having one.
            quotedUntil(c);
            out.push_back({Token::Other, {}, false});
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QString t = quotedUntil(c == QLatin1Char('[') ? QLatin1Char(']') : c);
            out.push_back({Token::Word, t, true});
        } else if (c == QLatin1Char('?') || ((c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$'))
                                             && i + 1 < n && wordChar(sql[i + 1]))) {
            // c still holds the first character after i moves on: "?" takes digits only, the named
            // forms take word characters.
            const qsizetype from = i++;
            while (i < n && (c == QLatin1Char('?') ? sql[i].isDigit() : wordChar(sql[i])))
                ++i;
            out.push_back({Token::Param, sql.mid(from, i - from), false});
        } else if (wordStart(c)) {
            const qsizetype from = i;
            while (i < n && wordChar(sql[i]))
                ++i;
            out.push_back({Token::Word, sql.mid(from, i - from), false});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('.')))
                ++i;
            out.push_back({Token::Other, {}, false});
        } else {
            out.push_back({Token::Punct, QString(c), false});
            ++i;
        }
    }
    return out;
}

class Scan {
public:
    Scan(const std::vector<Token> &t, const TableDef &def, std::vector<const FieldDef *> &params)
        : m_t(t), m_def(def), m_params(params)
    {
        // SQLite's numbering: a bare "?" takes the next number after the highest so far, a name
        // keeps the number of its first use.
        std::map<QString, int> names;
        int highest = 0;
        // For "?, ?5, ?, :a, :a" the numbers are 1, 5, 6, 7, 7. Names keep their prefix as part of
        // the key, so :a and @a count as two parameters.
        for (const Token &k : m_t) {
            int number = 0;
            if (k.kind == Token::Param) {
                if (k.text == QLatin1String("?")) {
                    number = ++highest;
                } else if (k.text.startsWith(QLatin1Char('?'))) {
                    number = k.text.mid(1).toInt();
                    highest = std::max(highest, number);
                } else if (const auto seen = names.find(k.text); seen != names.end()) {
                    number = seen->second;
                } else {
                    number = names[k.text] = ++highest;
                }
            }
            // Pushed for non-parameters too, so that m_numbers and m_t share one index.
            m_numbers.push_back(number);
        }
    }

    void run()
    {
        if (keyword(0, "INSERT") || keyword(0, "REPLACE"))
            insert();
        else if (keyword(0, "UPDATE"))
            update();
    }

private:
    bool keyword(size_t i, const char *word) const
    {
        // An index past the end is simply no match, here and in punct(), so callers may look ahead
        // without checking the length.
        return i < m_t.size() && m_t[i].kind == Token::Word && !m_t[i].quoted
               && m_t[i].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool punct(size_t i, char c) const
    {
        return i < m_t.size() && m_t[i].kind == Token::Punct && m_t[i].text == QLatin1Char(c);
    }

    // A positional parameter that is the whole of tokens [from, to) stores into `field`.
    void target(size_t from, size_t to, const FieldDef *field)
    {
        // "? + 1" or "(?)" is more than one token and is not recorded, since the bound value is
        // not necessarily what gets stored. An empty expression has to == from and returns before
        // m_t[from] is read.
        if (!field || to != from + 1 || m_t[from].kind != Token::Param || !m_t[from].text.startsWith(QLatin1Char('?')))
            return;
        const int number = m_numbers[from];
        // The vector is indexed by parameter number, so slot 0 stays unused and N parameters need
        // N + 1 entries; numbers beyond it are ignored.
        if (number > 0 && number < int(m_params.size()))
            m_params[size_t(number)] = field;
    }

    // The end of the expression starting at i: the next comma or closing bracket outside brackets,
    // or a word in `stops`.
    size_t expressionEnd(size_t i, std::initializer_list<const char *> stops) const
    {
        // Commas and stop words within brackets belong to the expression: in "max(a, ?), ?" the
        // first end is the second comma. The index returned is that of the terminator itself, or
        // m_t.size() if none is found.
        int depth = 0;
        for (; i < m_t.size(); ++i) {
            if (punct(i, '('))
                ++depth;
            else if (punct(i, ')')) {
                if (depth == 0)
                    return i;
                --depth;
            } else if (depth == 0 && (punct(i, ',') || punct(i, ';')))
                return i;
            else if (depth == 0)
                for (const char *w : stops)
                    if (keyword(i, w))
                        return i;
        }
        return i;
    }

    // [schema.]table [[AS] alias]: the index after it.
    size_t skipTableName(size_t i) const
    {
        if (punct(i + 1, '.'))
            i += 2;
        ++i;
        if (keyword(i, "AS"))
            i += 2;
        return i;
    }

    void insert()
    {
        size_t i = 1;
        // Steps over a conflict clause such as OR REPLACE.
        while (i < m_t.size() && !keyword(i, "INTO"))
            ++i;
        i = skipTableName(i + 1);
        std::vector<const FieldDef *> columns;
        if (punct(i, '(')) {
            // A column's place in this list is matched with a value's place in the row, so a null
            // result of field() must keep its slot as well.
            for (++i; i < m_t.size() && !punct(i, ')'); ++i)
                if (m_t[i].kind == Token::Word)
                    columns.push_back(m_def.field(m_t[i].text));
            ++i;
        } else {
            // Without a column list, values go by the order of the fields in the definition.
            for (const FieldDef &f : m_def.fields)
                columns.push_back(&f);
        }
        if (keyword(i, "VALUES")) {
            ++i;
            // One pass per row, with k starting again at the first column: "(a, b) VALUES (?, ?),
            // (?, 0)" gives 1 to a, 2 to b and 3 to a.
            while (punct(i, '(')) {
                ++i;
                for (size_t k = 0; i < m_t.size(); ++k) {
                    const size_t end = expressionEnd(i, {});
                    target(i, end, k < columns.size() ? columns[k] : nullptr);
                    i = end + 1;
                    if (end >= m_t.size() || punct(end, ')'))
                        break;
                }
                if (!punct(i, ','))
                    break;
                ++i;
            }
        }
        // An upsert's own assignments.
        for (; i < m_t.size(); ++i)
            if (keyword(i, "SET"))
                assignments(i + 1);
    }

    void update()
    {
        size_t i = 1;
        while (i < m_t.size() && !keyword(i, "SET"))
            ++i;
        assignments(i + 1);
    }

    // field = expression, ... up to the clause after them.
    void assignments(size_t i)
    {
        // Anything but a plain "name =" ends the walk, such as a bracketed column list.
        while (i + 1 < m_t.size() && m_t[i].kind == Token::Word && punct(i + 1, '=')) {
            const FieldDef *field = m_def.field(m_t[i].text);
            // Without the stop words, the last value would run on into the next clause. In "SET a
            // = ?, b = b + ?, c = ? WHERE id = ?" parameter 1 goes to a and 3 to c, while 2 and 4
            // get no field.
            const size_t end = expressionEnd(i + 2, {"FROM", "WHERE", "RETURNING", "ORDER", "LIMIT"});
            target(i + 2, end, field);
            if (!punct(end, ','))
                return;
            i = end + 1;
        }
    }

    // References only: the tokens, the definition and the vector must outlive the Scan.
    const std::vector<Token> &m_t;
    const TableDef &m_def;
    std::vector<const FieldDef *> &m_params;
    std::vector<int> m_numbers; // by token: a parameter's number, 0 for other tokens
};

} // namespace

// Fills only the slots it finds a field for, so the caller sets the size and the initial values of
// params. The stored pointers come from def and are good only as long as its fields stay in place.
void positionalTargets(const QString &sql, const TableDef &def, std::vector<const FieldDef *> &params)
{
    const std::vector<Token> t = tokens(sql);
    Scan(t, def, params).run();
}

} // namespace db
