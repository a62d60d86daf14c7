/*
 * Builds the printed lists of the registers from tables of column descriptions. Each public
 * function puts together its columns and hands them with the list's own statement and bound values
 * to seznam(), which lays out title, header and detail line and attaches the query. The print
 * therefore selects its rows with the same statement as the grid. Nothing is previewed here; the
 * finished report goes back to the caller.
 */
#include "common/registers/register_prints.h"

#include "platform/report/dbsource.h"

namespace common {

namespace {

// One printed column; the order in the vector is the order from left to right. maska is applied
// only to columns without tecky, because those with it are formatted by stredisko().
struct Sloupec {
    QString titulek;
    QString pole;
    double sirka; // mm
    bool vpravo = false;
    bool tecky = false; // -1 printed as "..."
    QString maska{};
};

// Twelve columns of 10 mm, 120 mm together, which the chart of accounts and the performances
// append after their own columns.
std::vector<Sloupec> sloupceStredisek()
{
    std::vector<Sloupec> s;
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("St%1").arg(i), QStringLiteral("St%1").arg(i), 10, true, true});
    s.push_back({QStringLiteral("StOd"), QStringLiteral("Stod"), 10, true, true});
    s.push_back({QStringLiteral("StDo"), QStringLiteral("Stdo"), 10, true, true});
    return s;
}

// Centre 0 is a real value and prints as "0"; only null and -1 become dots.
QString stredisko(const QVariant &v)
{
    return v.isNull() || v.toInt() == -1 ? QStringLiteral("...") : QString::number(v.toInt());
}

std::unique_ptr<report::Report> seznam(db::Database &db, const Dotaz &dotaz, const QString &nazev,
                                       const QString &formular, const std::vector<Sloupec> &sloupce, bool nasirku)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(formular);
    r->setTitle(nazev);
    r->page().landscape = nasirku;
    r->title(12).text(0, 0, 150, 9, nazev).bold().sized(14);
    auto &hlavicka = r->columnHeader(7);
    auto &radek = r->detail(5);
    double x = 0;
    for (const Sloupec &s : sloupce) {
        // Both items are 1 mm narrower than the column, which leaves a gap between neighbours: a
        // 10 mm column prints into 9 mm.
        report::Item &h = hlavicka.text(x, 0, s.sirka - 1, 6, s.titulek).bold();
        // The field name is captured by value, since the column vector belongs to the calling
        // print function and is gone once that returns.
        report::Item &d = s.tecky ? radek.expr(x, 0, s.sirka - 1, 5,
                                               [p = s.pole](const report::Context &c) { return stredisko(c.value(p)); })
                                  : radek.field(x, 0, s.sirka - 1, 5, s.pole, s.maska);
        if (s.vpravo) {
            h.right();
            d.right();
        }
        // After the loop x holds the sum of the widths, so the rule under the header spans exactly
        // the printed columns.
        x += s.sirka;
    }
    hlavicka.line(0, 6.5, x, 6.5);
    db::Query q = db.query(dotaz.sql);
    q.bindAll(dotaz.params);
    report::QuerySource zdroj(q);
    r->setData(zdroj);
    return r;
}

} // namespace

std::unique_ptr<report::Report> tiskOsnovy(db::Database &ucet, const Dotaz &dotaz)
{
    // These columns take 134 mm, with the centres 254 mm, which is too wide for an upright A4
    // sheet; hence the landscape flag.
    std::vector<Sloupec> s{{QStringLiteral("SU"), QStringLiteral("Su"), 10, true},
                           {QStringLiteral("AU"), QStringLiteral("Au"), 10, true},
                           {QStringLiteral("Název"), QStringLiteral("Nazev"), 80},
                           {QStringLiteral("Aktivní"), QStringLiteral("Aktivni"), 16},
                           {QStringLiteral("Přiznání"), QStringLiteral("Priznani"), 18}};
    for (const Sloupec &st : sloupceStredisek())
        s.push_back(st);
    return seznam(ucet, dotaz, QStringLiteral("Účtová osnova"), QStringLiteral("frmUctovaOsnovaTisk"), s, true);
}

std::unique_ptr<report::Report> tiskVykonu(db::Database &ucet, const Dotaz &dotaz)
{
    // 70 mm here and 120 mm of centres make 190 mm, so this list is printed in portrait. A wider
    // name column would have to respect that sum.
    std::vector<Sloupec> s{{QStringLiteral("Výkon"), QStringLiteral("Vykon"), 14, true},
                           {QStringLiteral("Název"), QStringLiteral("Text"), 56}};
    for (const Sloupec &st : sloupceStredisek())
        s.push_back(st);
    return seznam(ucet, dotaz, QStringLiteral("Výkony"), QStringLiteral("frmVykonyTisk"), s, false);
}

std::unique_ptr<report::Report> tiskStroju(db::Database &mzdy, const Dotaz &dotaz)
{
    const QString maska = QStringLiteral("###,##0.00");
    // A machine has a single centre, printed as a plain field, so the dots for -1 do not apply
    // here. Only the rate carries a number mask.
    return seznam(mzdy, dotaz, QStringLiteral("Stroje"), QStringLiteral("frmStrojeTisk"),
                  {{QStringLiteral("Stroj"), QStringLiteral("Stroj"), 20, true},
                   {QStringLiteral("SU"), QStringLiteral("Su"), 12, true},
                   {QStringLiteral("AU"), QStringLiteral("Au"), 12, true},
                   {QStringLiteral("Stř."), QStringLiteral("St"), 12, true},
                   {QStringLiteral("Výkon"), QStringLiteral("Vykon"), 14, true},
                   {QStringLiteral("Sazba"), QStringLiteral("Sazba"), 30, true, false, maska}},
                  false);
}

} // namespace common
