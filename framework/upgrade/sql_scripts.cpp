/*
 * Turns the text of an upgrade script into changes of one folder's tables. rozdelPrikazy cuts the
 * text into statements, and provedPrikaz takes them one at a time and matches each against a few
 * fixed forms. Table, column and index definitions become db::TableDef, db::FieldDef and
 * db::IndexDef values for Slozka, with typSloupce translating the SQL type names; a statement of
 * no known form goes to Slozka::exec as plain SQL. A definition that is recognised but can't be
 * understood throws ChybaKroku with the statement in the message.
 */
#include "framework/upgrade/sql_scripts.h"

#include "platform/db/definitions.h"

#include <QRegularExpression>

namespace framework::upgrade {

QStringList rozdelPrikazy(const QString &text)
{
    QStringList out;
    QString current;
    // A null quote means the scan is outside quotes; otherwise it holds the character that will
    // close the quoted part. A doubled quote, as in 'it''s', closes and at once reopens the part,
    // so the text still comes through unchanged.
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char('-') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('-')) {
            // The loop stops on the line end and the for loop then steps over it, so a newline is
            // added by hand below. Without it "a--x" followed by "b" on the next line would join
            // into "ab".
            while (i < text.size() && text.at(i) != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char(';')) {
            // Blank pieces are dropped, so ";;" or a semicolon after a comment alone gives no
            // empty statement.
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // The last statement needs no closing semicolon.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

bool typSloupce(const QString &text, db::FieldDef &out)
{
    // Takes one word with an optional length and an optional second number: "NUMERIC(15,2)" gives
    // NUMERIC and 15, and the 2 is matched but not captured. A type of two words doesn't match.
    static const QRegularExpression re(QStringLiteral("^(\\w+)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const QString t = m.captured(1).toUpper();
    // Only the text types carry a size. The others keep 0 even when a length was written, so
    // NUMERIC(15,2) ends as Number with size 0.
    out.size = 0;
    if (t == QLatin1String("VARCHAR") || t == QLatin1String("CHAR") || t == QLatin1String("ALPHA")) {
        out.type = db::FieldType::Alpha;
        // A text type without a length gets 255.
        out.size = m.captured(2).isEmpty() ? 255 : m.captured(2).toInt();
    } else if (t == QLatin1String("SMALLINT")) out.type = db::FieldType::Short;
    else if (t == QLatin1String("INTEGER") || t == QLatin1String("INT")) out.type = db::FieldType::Long;
    else if (t == QLatin1String("AUTOINC") || t == QLatin1String("AUTOINCREMENT")) out.type = db::FieldType::AutoInc;
    else if (t == QLatin1String("FLOAT") || t == QLatin1String("DOUBLE") || t == QLatin1String("NUMERIC")
             || t == QLatin1String("REAL") || t == QLatin1String("NUMBER")) out.type = db::FieldType::Number;
    else if (t == QLatin1String("MONEY")) out.type = db::FieldType::Money;
    else if (t == QLatin1String("DATE")) out.type = db::FieldType::Date;
    else if (t == QLatin1String("TIME")) out.type = db::FieldType::Time;
    else if (t == QLatin1String("TIMESTAMP") || t == QLatin1String("DATETIME")) out.type = db::FieldType::Timestamp;
    else if (t == QLatin1String("BOOLEAN")) out.type = db::FieldType::Logical;
    else if (t == QLatin1String("MEMO") || t == QLatin1String("TEXT")) out.type = db::FieldType::Memo;
    else if (t == QLatin1String("BLOB")) out.type = db::FieldType::Blob;
    else return false;
    return true;
}

namespace {

QStringList nazvy(const QString &list)
{
    // Quotes are removed because the table layer is given bare names: "\"a\", b" becomes a and b.
    QStringList out;
    for (QString n : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        n = n.trimmed();
        n.remove(QLatin1Char('"'));
        out << n;
    }
    return out;
}

// Splits on commas outside parentheses.
QStringList polozky(const QString &body)
{
    QStringList out;
    QString cur;
    // Depth keeps the comma of a type or key inside its item: "x NUMERIC(15,2), PRIMARY KEY (a,
    // b)" gives two items, not four.
    int depth = 0;
    for (QChar c : body) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

db::FieldDef sloupec(const QString &name, QString type, const QString &sql)
{
    db::FieldDef f;
    f.name = name;
    static const QRegularExpression notNull(QStringLiteral("\\s+NOT\\s+NULL\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // NOT NULL has to be cut off before typSloupce, whose pattern covers the whole text:
    // "VARCHAR(38) NOT NULL" sets required and leaves "VARCHAR(38)". Other additions, such as
    // DEFAULT or a PRIMARY KEY written after the type, end in the exception below.
    if (type.contains(notNull)) {
        f.required = true;
        type.remove(notNull);
    }
    if (!typSloupce(type, f))
        throw ChybaKroku(QStringLiteral("Neznámý typ pole %1 v příkazu %2").arg(type.trimmed(), sql.simplified()));
    return f;
}

} // namespace

void provedPrikaz(Slozka &slozka, const QString &sql)
{
    using Opt = QRegularExpression;
    // The dot must match line ends too, since a CREATE TABLE usually spans several lines.
    const auto flags = Opt::CaseInsensitiveOption | Opt::DotMatchesEverythingOption;
    static const Opt createTable(QStringLiteral("^CREATE\\s+TABLE\\s+\"?(\\w+)\"?\\s*\\((.*)\\)$"), flags);
    static const Opt addColumn(QStringLiteral("^ALTER\\s+TABLE\\s+\"?(\\w+)\"?\\s+ADD\\s+(?:COLUMN\\s+)?\"?(\\w+)\"?\\s+(.+)$"), flags);
    static const Opt dropColumn(QStringLiteral("^ALTER\\s+TABLE\\s+\"?(\\w+)\"?\\s+DROP\\s+(?:COLUMN\\s+)?\"?(\\w+)\"?$"), flags);
    static const Opt createIndex(QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?INDEX\\s+\"?(\\w+)\"?\\s+ON\\s+\"?(\\w+)\"?\\s*\\(([^)]*)\\)$"), flags);
    static const Opt primaryKey(QStringLiteral("^PRIMARY\\s+KEY\\s*\\(([^)]*)\\)$"), flags);
    static const Opt column(QStringLiteral("^\"?(\\w+)\"?\\s+(.+)$"), flags);

    const QString s = sql.trimmed();
    if (auto m = createTable.match(s); m.hasMatch()) {
        db::TableDef def;
        def.name = m.captured(1);
        for (const QString &item : polozky(m.captured(2))) {
            // The key has to be tried before the column pattern, which would read "PRIMARY KEY
            // (a)" as a column named PRIMARY with the type "KEY (a)".
            if (auto pk = primaryKey.match(item); pk.hasMatch()) {
                def.indexes.push_back(db::primaryIndex(nazvy(pk.captured(1))));
            } else if (auto c = column.match(item); c.hasMatch()) {
                def.fields.push_back(sloupec(c.captured(1), c.captured(2), s));
            } else {
                throw ChybaKroku(QStringLiteral("Nesrozumitelná definice %1 v příkazu %2").arg(item, s.simplified()));
            }
        }
        slozka.vytvor(def);
    } else if (auto m = addColumn.match(s); m.hasMatch()) {
        // Adding to a missing table is an error here. The other branches make no such check and
        // leave a missing table to Slozka. One statement adds one column, because all text after
        // its name is taken as the type.
        if (slozka.ma(m.captured(1)))
            slozka.pridej(m.captured(1), sloupec(m.captured(2), m.captured(3), s));
        else
            throw ChybaKroku(QStringLiteral("Tabulka %1 neexistuje (příkaz %2)").arg(m.captured(1), s.simplified()));
    } else if (auto m = dropColumn.match(s); m.hasMatch()) {
        slozka.odeber(m.captured(1), m.captured(2));
    } else if (auto m = createIndex.match(s); m.hasMatch()) {
        db::IndexDef index = db::index(m.captured(2), nazvy(m.captured(4)));
        index.unique = !m.captured(1).isEmpty();
        slozka.pridejIndex(m.captured(3), index);
    } else {
        slozka.exec(s);
    }
}

} // namespace framework::upgrade
