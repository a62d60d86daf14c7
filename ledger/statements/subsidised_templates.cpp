/*
 * Carries the statement templates from text to database tables and back into sorted rows. The
 * parsing functions check pipe-separated lines, zapisSablony stores the result, and the loading
 * functions read it again through tabulka. A level number of zero means that the level is not
 * used: it may be blank in the text, is NULL in the table and is 0 again in memory. Bad lines and
 * absent tables come back as failed results with a message for the user. The amount columns are
 * defined in the tables, but the code here neither writes nor reads them.
 */
#include "ledger/statements/subsidised_templates.h"

#include "platform/db/definitions.h"
#include "platform/db/sql.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace ledger::statements {

namespace {

// Appends the amount columns behind the given fields, so both table definitions describe amounts
// alike.
std::vector<db::FieldDef> castky(std::vector<db::FieldDef> pole, const QStringList &nazvy)
{
    for (const QString &n : nazvy)
        pole.push_back({n, db::FieldType::Number, 0, false});
    return pole;
}

// The text's rows split into fields, comments and blank lines left out.
template <class T>
io::Result<std::vector<T>> rozeber(const QString &text, int poli, const std::function<std::optional<T>(const QStringList &)> &radek)
{
    std::vector<T> radky;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a Windows line end, which would otherwise
        // stick to the last field.
        const QString l = lines[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = l.split(QLatin1Char('|'));
        // The field count is checked before the callback runs, so the callbacks may index f
        // without checks of their own. Empty fields count too: "A|1|2||Text" has five.
        const std::optional<T> r = f.size() == poli ? radek(f) : std::nullopt;
        // The first bad line ends the parsing and no rows are returned. Its number starts at 1 and
        // includes comments and blank lines, so it matches the line in the text file.
        if (!r)
            return io::Result<std::vector<T>>::failure(QStringLiteral("Chybný řádek %1 šablony: %2").arg(i + 1).arg(l));
        radky.push_back(*r);
    }
    return radky;
}

// A blank is a valid 0, whereas a negative number or other text gives no value and makes the whole
// line invalid.
std::optional<int> cislo(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 0 ? std::optional<int>(v) : std::nullopt;
}

// The counterpart of the loading functions, where toInt turns the NULL back into 0.
QVariant nebo(int v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

int porovnej(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

QString slozkaPlus(const QString &dirProgram)
{
    return QDir(dirProgram).filePath(QStringLiteral("Plus"));
}

// The table name is a parameter, so the same layout can serve a table under another name.
db::TableDef smRozvahaDef(const QString &nazev)
{
    return {nazev,
            castky({db::autoinc("Id"), db::alpha("P0", 1), db::alpha("P1", 1), db::smallint("P2"), db::smallint("P3"),
                    db::alpha("Nazev", 100), db::alpha("Ucty", 100), db::alpha("Ucty_Korekce", 100),
                    db::logical("Podle_zustatku")},
                   {QStringLiteral("Brutto"), QStringLiteral("Korekce"), QStringLiteral("Netto"),
                    QStringLiteral("Brutto_minule"), QStringLiteral("Korekce_minule"), QStringLiteral("Netto_minule")}),
            {db::primaryIndex({QStringLiteral("Id")}), db::index("ByP", "P0;P1;P2;P3", true)}};
}

db::TableDef smVykazDef(const QString &nazev)
{
    return {nazev,
            castky({db::autoinc("Id"), db::alpha("P0", 1), db::smallint("P1"), db::smallint("P2"),
                    db::alpha("Nazev", 100), db::alpha("Ucet", 3)},
                   {QStringLiteral("Hlavni"), QStringLiteral("Hosp"), QStringLiteral("Hlavni_minule"),
                    QStringLiteral("Hosp_minule")}),
            {db::primaryIndex({QStringLiteral("Id")}), db::index("ByP", "P0;P1;P2", true)}};
}

io::Result<std::vector<RadekRozvahy>> rozeberSmRozvaha(const QString &text)
{
    // The fields are P0, P1, P2, P3, accounts, correction accounts, flag and name.
    // "A|B|2||261||1|Pokladna" gives P2 2, P3 0, no correction accounts and Podle_zustatku true.
    return rozeber<RadekRozvahy>(text, 8, [](const QStringList &f) -> std::optional<RadekRozvahy> {
        const auto p2 = cislo(f[2]), p3 = cislo(f[3]);
        const QString p0 = f[0].trimmed(), z = f[6].trimmed();
        // The side must be a capital A or P, P1 has at most one character, the flag is blank or
        // "1", and the name may not be empty.
        if (!p2 || !p3 || (p0 != QLatin1String("A") && p0 != QLatin1String("P")) || f[1].trimmed().size() > 1
            || (!z.isEmpty() && z != QLatin1String("1")) || f[7].trimmed().isEmpty())
            return std::nullopt;
        RadekRozvahy r;
        r.P0 = p0;
        r.P1 = f[1].trimmed();
        r.P2 = *p2;
        r.P3 = *p3;
        r.Ucty = f[4].trimmed();
        r.Ucty_Korekce = f[5].trimmed();
        r.Podle_zustatku = !z.isEmpty();
        r.Nazev = f[7].trimmed();
        return r;
    });
}

io::Result<std::vector<RadekVykazu>> rozeberSmVykaz(const QString &text)
{
    // The fields are P0, P1, P2, account and name. Only the length of the account is checked here,
    // up to the three characters of its column; whether it is a number is decided in
    // spocitejVykaz.
    return rozeber<RadekVykazu>(text, 5, [](const QStringList &f) -> std::optional<RadekVykazu> {
        const auto p1 = cislo(f[1]), p2 = cislo(f[2]);
        const QString p0 = f[0].trimmed();
        if (!p1 || !p2 || p0.size() != 1 || f[3].trimmed().size() > 3 || f[4].trimmed().isEmpty())
            return std::nullopt;
        RadekVykazu r;
        r.P0 = p0;
        r.P1 = *p1;
        r.P2 = *p2;
        r.Ucet = f[3].trimmed();
        r.Nazev = f[4].trimmed();
        return r;
    });
}

void zapisSablony(db::Database &plus, const std::vector<RadekRozvahy> &rozvaha, const std::vector<RadekVykazu> &vykaz)
{
    // Both tables and their rows belong to one transaction, committed after the last insert, so
    // the two templates are replaced together.
    db::Transaction t(plus);
    plus.createTable(smRozvahaDef(), true);
    plus.createTable(smVykazDef(), true);
    // Rows are inserted in the order of the text, which tabulka recovers by sorting on Id.
    for (const RadekRozvahy &r : rozvaha)
        plus.exec(QStringLiteral("INSERT INTO SmRozvaha (P0, P1, P2, P3, Nazev, Ucty, Ucty_Korekce, Podle_zustatku) "
                                 "VALUES (:p0, :p1, :p2, :p3, :n, :u, :k, :z)"),
                  {{QStringLiteral(":p0"), r.P0}, {QStringLiteral(":p1"), r.P1}, {QStringLiteral(":p2"), nebo(r.P2)},
                   {QStringLiteral(":p3"), nebo(r.P3)}, {QStringLiteral(":n"), r.Nazev}, {QStringLiteral(":u"), r.Ucty},
                   {QStringLiteral(":k"), r.Ucty_Korekce}, {QStringLiteral(":z"), r.Podle_zustatku}});
    for (const RadekVykazu &r : vykaz)
        plus.exec(QStringLiteral("INSERT INTO SmVykaz (P0, P1, P2, Nazev, Ucet) VALUES (:p0, :p1, :p2, :n, :u)"),
                  {{QStringLiteral(":p0"), r.P0}, {QStringLiteral(":p1"), nebo(r.P1)}, {QStringLiteral(":p2"), nebo(r.P2)},
                   {QStringLiteral(":n"), r.Nazev}, {QStringLiteral(":u"), r.Ucet}});
    t.commit();
}

namespace {
// The template table, or the message that it is missing.
io::Result<std::vector<db::Record>> tabulka(const QString &dirPlus, const QString &nazev)
{
    using R = io::Result<std::vector<db::Record>>;
    // The folder and the database in it are tested before opening. An absent folder, database or
    // table gives the same message, naming the template and the folder.
    if (!QFileInfo(dirPlus).isDir() || !db::Database::existsIn(dirPlus))
        return R::failure(QStringLiteral("Nenalezena šablona výkazu %1 (složka %2).").arg(nazev, QDir::toNativeSeparators(dirPlus)));
    db::Database plus(dirPlus);
    if (!plus.tableExists(nazev))
        return R::failure(QStringLiteral("Nenalezena šablona výkazu %1 (složka %2).").arg(nazev, QDir::toNativeSeparators(dirPlus)));
    db::Sql sql(QStringLiteral("SELECT * FROM "));
    // The table name is added through name() because it is an identifier, not a value.
    sql.name(nazev).add(QStringLiteral(" ORDER BY Id"));
    return sql.select(plus);
}
} // namespace

io::Result<std::vector<RadekRozvahy>> nactiSmRozvaha(const QString &dirPlus)
{
    const auto t = tabulka(dirPlus, QStringLiteral("SmRozvaha"));
    if (!t.ok())
        return io::Result<std::vector<RadekRozvahy>>::failure(t.error());
    std::vector<RadekRozvahy> radky;
    // The amounts are left as the row type initialises them, since the template supplies only the
    // structure of the statement.
    for (const db::Record &z : t.value()) {
        RadekRozvahy r;
        r.Id = z.value(QStringLiteral("Id")).toInt();
        r.P0 = z.value(QStringLiteral("P0")).toString();
        r.P1 = z.value(QStringLiteral("P1")).toString();
        r.P2 = z.value(QStringLiteral("P2")).toInt();
        r.P3 = z.value(QStringLiteral("P3")).toInt();
        r.Nazev = z.value(QStringLiteral("Nazev")).toString();
        r.Ucty = z.value(QStringLiteral("Ucty")).toString();
        r.Ucty_Korekce = z.value(QStringLiteral("Ucty_Korekce")).toString();
        r.Podle_zustatku = z.value(QStringLiteral("Podle_zustatku")).toBool();
        radky.push_back(r);
    }
    // The caller gets the rows in statement order even if the text listed them differently.
    seradRozvahu(radky);
    return radky;
}

io::Result<std::vector<RadekVykazu>> nactiSmVykaz(const QString &dirPlus)
{
    const auto t = tabulka(dirPlus, QStringLiteral("SmVykaz"));
    if (!t.ok())
        return io::Result<std::vector<RadekVykazu>>::failure(t.error());
    std::vector<RadekVykazu> radky;
    for (const db::Record &z : t.value()) {
        RadekVykazu r;
        r.Id = z.value(QStringLiteral("Id")).toInt();
        r.P0 = z.value(QStringLiteral("P0")).toString();
        r.P1 = z.value(QStringLiteral("P1")).toInt();
        r.P2 = z.value(QStringLiteral("P2")).toInt();
        r.Nazev = z.value(QStringLiteral("Nazev")).toString();
        r.Ucet = z.value(QStringLiteral("Ucet")).toString();
        radky.push_back(r);
    }
    seradVykaz(radky);
    return radky;
}

// Zero sorts first, so a heading stands before its own lines: with the same P0 and P1, the pairs
// (2, 0), (2, 1), (3, 0) come in that order. Rows with equal keys keep their previous order
// because the sort is stable.
void seradRozvahu(std::vector<RadekRozvahy> &radky)
{
    std::stable_sort(radky.begin(), radky.end(), [](const RadekRozvahy &a, const RadekRozvahy &b) {
        if (const int c = porovnej(a.P0, b.P0))
            return c < 0;
        if (const int c = porovnej(a.P1, b.P1))
            return c < 0;
        return std::pair(a.P2, a.P3) < std::pair(b.P2, b.P3);
    });
}

// By the same rule a total (0, 0) comes first, then group (1, 0), its details (1, 1) and (1, 2),
// then group (2, 0).
void seradVykaz(std::vector<RadekVykazu> &radky)
{
    std::stable_sort(radky.begin(), radky.end(), [](const RadekVykazu &a, const RadekVykazu &b) {
        if (const int c = porovnej(a.P0, b.P0))
            return c < 0;
        return std::pair(a.P1, a.P2) < std::pair(b.P1, b.P2);
    });
}

} // namespace ledger::statements
