/*
 * Supplies the browser window with folder and table lists, statements and texts, and keeps no
 * state of its own. prikazTabulky and tabulkaPrikazu are a pair: the first builds the whole-table
 * statement, the second recognises it and gives the name back. The password functions pass on to
 * the framework with one fixed section and key, so they all speak of the same entry.
 */
#include "service/tablebrowser/table_browser.h"

#include "framework/store/passwords.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace service {

namespace {

QString dopln(const QString &text, int delka)
{
    return text.leftJustified(delka, QLatin1Char(' '));
}

} // namespace

QStringList nacti_slozky(const QString &dir)
{
    QStringList s;
    for (const QString &n : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        s << n.toUpper();
    // Sorted after the change to upper case, so the letter case on disk has no effect on the
    // order.
    std::sort(s.begin(), s.end());
    return s;
}

QStringList nacti_tabulky(const QString &dir)
{
    // Asked before the Database object is made, so that listing a folder does not open a database
    // where there is none.
    if (!db::Database::existsIn(dir))
        return {};
    QStringList t = db::Database(dir).tables();
    std::sort(t.begin(), t.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return t;
}

QString prikazTabulky(const QString &tabulka)
{
    QString q = tabulka;
    // Doubling keeps a quote inside the identifier: the name a"b becomes SELECT * FROM "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("SELECT * FROM \"%1\"").arg(q);
}

bool jeVysledek(const QString &text)
{
    return text.startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

QString tabulkaPrikazu(const QString &text)
{
    // Group 1 takes a quoted name, group 2 a bare word. "select * from ZBOZI;" gives ZBOZI, while
    // a WHERE, a join or a column list breaks the match and gives an empty name.
    static const QRegularExpression re(QStringLiteral("^select\\s+\\*\\s+from\\s+(?:\"((?:[^\"]|\"\")+)\"|(\\w+))\\s*;?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    // Undoes the doubling of prikazTabulky, so "a""b" comes back as a"b.
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

void overUpravy(const db::Query &q, bool upravy)
{
    // Judges the prepared query, not its wording, so it has to be called after preparing and
    // before exec.
    if (!upravy && !q.isReadOnly())
        throw db::Error(QStringLiteral("Příkaz mění data: nejdříve povolte Možnost úprav."));
}

QString tridaPole(db::FieldType typ)
{
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // FieldType; a value outside the list gives an empty text.
    switch (typ) {
    case db::FieldType::Alpha: return QStringLiteral("TStringField");
    case db::FieldType::Short: return QStringLiteral("TSmallintField");
    case db::FieldType::Long: return QStringLiteral("TIntegerField");
    case db::FieldType::AutoInc: return QStringLiteral("TAutoIncField");
    case db::FieldType::Number: return QStringLiteral("TFloatField");
    case db::FieldType::Money: return QStringLiteral("TCurrencyField");
    case db::FieldType::Date: return QStringLiteral("TDateField");
    case db::FieldType::Time: return QStringLiteral("TTimeField");
    case db::FieldType::Timestamp: return QStringLiteral("TDateTimeField");
    case db::FieldType::Logical: return QStringLiteral("TBooleanField");
    case db::FieldType::Memo: return QStringLiteral("TMemoField");
    case db::FieldType::Blob: return QStringLiteral("TBlobField");
    }
    return {};
}

QString struktura(const db::TableDef &def, const QString &modul)
{
    const QChar tab(QLatin1Char('\t'));
    QStringList radky{QStringLiteral("Zorvat 7 (%1) - %2.DB").arg(modul, def.name).toUpper(), QString(),
                      dopln(QStringLiteral("Name"), 25) + tab + dopln(QStringLiteral("Type"), 15) + tab
                          + dopln(QStringLiteral("Size"), 5) + tab + dopln(QStringLiteral("Prec"), 5),
                      QString(61, QLatin1Char('-'))};
    for (const db::FieldDef &f : def.fields) {
        // Only Alpha fields show their size; the other types print 0. dopln pads but never cuts,
        // so a name longer than 25 characters pushes the rest of its row to the right.
        const int velikost = f.type == db::FieldType::Alpha ? f.size : 0;
        radky << dopln(f.name, 25) + tab + dopln(tridaPole(f.type), 15) + tab + dopln(QString::number(velikost), 5) + tab
                     + dopln(QStringLiteral("0"), 5);
    }
    return radky.join(QLatin1Char('\n'));
}

QString souborHesla(const QString &dirAplikace)
{
    return framework::souborInstalace(dirAplikace);
}

bool hesloNastaveno(const QString &iniFile)
{
    return framework::hesloNastaveno(iniFile, QStringLiteral("Tabulky"), QStringLiteral("heslo"));
}

bool overHeslo(const QString &iniFile, const QString &heslo)
{
    return framework::overHeslo(iniFile, QStringLiteral("Tabulky"), QStringLiteral("heslo"), heslo);
}

void ulozHeslo(const QString &iniFile, const QString &heslo)
{
    (void)framework::ulozHeslo(iniFile, QStringLiteral("Tabulky"), QStringLiteral("heslo"), heslo);
}

} // namespace service
