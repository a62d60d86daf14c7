/*
 * Rebuilds table rows from the fixed-width lines of the exported files and prints them as the
 * paper form, so the print shows what the files contain. A row is either an event or a holding's
 * sow count, told apart by a flag. The detail band holds the fields of both kinds in the same
 * space, and each field stays blank for the kind it does not belong to. Page and row counters are
 * shared by the callbacks, as in the cattle form.
 */
#include "livestock/registry/pig_print.h"

#include "livestock/registry/cattle_print.h"
#include "livestock/reports/report_inputs.h"
#include "platform/db/definitions.h"

namespace livestock::registr {

std::unique_ptr<sestavy::PracovniTabulka> tabulka_UE_prasat(db::Database &z, const std::vector<SouborUEPrasat> &soubory)
{
    using namespace db;
    // Counts and numbers are kept as text so that their leading zeros reach the printed boxes.
    auto t = std::make_unique<sestavy::PracovniTabulka>(
        z, QStringLiteral("UEP"),
        std::vector<FieldDef>{amount("Staj_UE"), alpha("Datum", 6), alpha("Kod_udalosti", 2), alpha("Pocet_zvirat", 5),
                              alpha("Registracni_cislo", 8), alpha("Kod_zeme", 3), alpha("Konecny_stav", 5),
                              logical("Jsou_to_prasnice")},
        QStringList{QStringLiteral("Staj_UE")});
    for (const SouborUEPrasat &s : soubory)
        for (const QByteArray &veta : s.vety) {
            // Latin-1 gives one character per byte, so the positions below are also byte
            // positions: holding 0 to 7, date 8 to 15, code 16 and 17, count 18 to 22,
            // registration number 23 to 30, final state 39 to 43.
            const QString v = QString::fromLatin1(veta);
            // The date drops the century: "05032024" is cut to "0503" and "24" and stored as
            // "050324". A sow row is recognised by zeros in all 21 characters from 18 to 38, that
            // is the count, the registration number and the eight characters after it, which are
            // not stored.
            t->pridej({{QStringLiteral("Staj_UE"), v.left(8).toDouble()},
                       {QStringLiteral("Datum"), v.mid(8, 4) + v.mid(14, 2)},
                       {QStringLiteral("Kod_udalosti"), v.mid(16, 2)},
                       {QStringLiteral("Pocet_zvirat"), v.mid(18, 5)},
                       {QStringLiteral("Registracni_cislo"), v.mid(23, 8)},
                       {QStringLiteral("Kod_zeme"), QStringLiteral("000")},
                       {QStringLiteral("Konecny_stav"), v.mid(39, 5)},
                       {QStringLiteral("Jsou_to_prasnice"), v.mid(18, 21) == QString(21, QLatin1Char('0'))}});
        }
    return t;
}

// Month and year are parameters because they are the same on every page; the holding number is
// read from the data.
std::unique_ptr<report::Report> tisk_UE_prasat(sestavy::PracovniTabulka &tabulka, int mesicDo, int rok)
{
    auto r = std::make_unique<report::Report>();
    r->setTitle(QStringLiteral("hlášení pro ÚE prasat"));
    report::PageSetup &p = r->page();
    p.left = p.right = p.top = p.bottom = 10;
    const double sirka = p.printableWidth();

    // The page counts the pages of one holding; the row number the records of one page.
    auto strana = std::make_shared<int>(0);
    // Shared pointers keep the counters alive for the callbacks, which are used after this
    // function has ended.
    auto radek = std::make_shared<int>(1);
    r->onStart([strana, radek] {
        *strana = 0;
        *radek = 1;
    });
    // Raised before the header prints, so the first page of a holding shows "0 1". Row numbers
    // start again on each page.
    report::Band &h = r->pageHeader(50).beforePrint([strana, radek](report::Context &) {
        ++*strana;
        *radek = 1;
    });
    h.text(0, 0, sirka, 6, QStringLiteral("Hlášení o narození prasat nebo divokých prasat ve farmovém chovu, jejich"))
        .bold()
        .center();
    h.text(0, 6, sirka, 6, QStringLiteral("úhynu, ztrátě a přemístění")).bold().center();
    h.text(0, 14, 35, 5, QStringLiteral("Registrační číslo:"));
    // Reads the holding from the current row, which suits the whole page because each holding
    // starts on a new one.
    h.expr(36, 14, 40, 5, [](const report::Context &c) {
         return do_policek(drzitel_UE(c.value(QStringLiteral("Staj_UE")).toDouble()));
     }).bold();
    h.text(80, 14, 14, 5, QStringLiteral("měsíc:"));
    h.text(94, 14, 12, 5, do_policek(QStringLiteral("%1").arg(mesicDo, 2, 10, QLatin1Char('0'))));
    h.text(110, 14, 10, 5, QStringLiteral("rok:"));
    h.text(120, 14, 20, 5, do_policek(QString::number(rok)));
    h.text(150, 14, 16, 5, QStringLiteral("Strana:"));
    h.expr(166, 14, 14, 5, [strana](const report::Context &) {
        return do_policek(QStringLiteral("%1").arg(*strana, 2, 10, QLatin1Char('0')));
    });
    h.text(0, 22, 60, 5, QStringLiteral("Vyhotovil"));
    h.text(70, 22, 50, 5, QStringLiteral("Dne"));
    h.text(130, 22, 60, 5, QStringLiteral("Podpis"));
    h.line(0, 32, sirka, 32);
    h.text(0, 34, 8, 5, QStringLiteral("č."));
    h.text(10, 34, 40, 5, QStringLiteral("Datum")).center();
    h.text(10, 39, 40, 5, QStringLiteral("den - měsíc - rok")).center();
    h.text(52, 34, 14, 5, QStringLiteral("kód"));
    h.text(68, 34, 30, 5, QStringLiteral("Počet zvířat")).center();
    h.text(100, 34, 44, 5, QStringLiteral("Registrační číslo")).center();
    h.text(146, 34, 14, 5, QStringLiteral("země"));
    h.text(160, 34, sirka - 160, 5, QStringLiteral("Konečný stav")).center();
    h.line(0, 48, sirka, 48);

    report::Group &drzitel = r->group(QStringLiteral("Staj_UE"), 0, 0);
    drzitel.header->newPage();
    // Zeroed after the holding's last row, so the next holding's first page counts from 1 again.
    drzitel.footer->afterPrint([strana](report::Context &) { *strana = 0; });

    // Makes a callback that prints a field only in rows of the given kind. It keeps the bare
    // pointer to the name, so the name has to be a string literal or something else that outlives
    // the report.
    const auto pole = [](const char *jmeno, bool prasnice) {
        return [jmeno, prasnice](const report::Context &c) {
            if (c.value(QStringLiteral("Jsou_to_prasnice")).toBool() != prasnice)
                return QString();
            return do_policek(c.value(QString::fromLatin1(jmeno)).toString());
        };
    };
    // The counter goes up after every row, sow rows included, although those print no number.
    report::Band &d = r->detail(6).afterPrint([radek](report::Context &) { ++*radek; });
    d.expr(0, 0, 8, 5, [radek](const report::Context &c) {
        return c.value(QStringLiteral("Jsou_to_prasnice")).toBool() ? QString() : QString::number(*radek);
    });
    // Cuts the six stored characters into pairs, so "050324" prints as "0 5  0 3  2 4".
    d.expr(10, 0, 40, 5, [](const report::Context &c) {
         if (c.value(QStringLiteral("Jsou_to_prasnice")).toBool())
             return QString();
         const QString datum = c.value(QStringLiteral("Datum")).toString();
         return do_policek(datum.left(2)) + QStringLiteral("  ") + do_policek(datum.mid(2, 2)) + QStringLiteral("  ")
             + do_policek(datum.mid(4, 2));
     }).center();
    d.expr(52, 0, 14, 5, pole("Kod_udalosti", false));
    d.expr(68, 0, 30, 5, pole("Pocet_zvirat", false)).center();
    d.expr(100, 0, 44, 5, pole("Registracni_cislo", false)).center();
    d.expr(146, 0, 14, 5, pole("Kod_zeme", false));
    d.expr(160, 0, sirka - 160, 5, pole("Konecny_stav", false)).center();
    // This caption takes the place of the date, code, count and registration number, which are all
    // blank in a sow row.
    d.expr(10, 0, 130, 5, [](const report::Context &c) {
        return c.value(QStringLiteral("Jsou_to_prasnice")).toBool()
            ? QStringLiteral("Počet prasnic ke konci měsíce v hospodářství:")
            : QString();
    });
    // Lies exactly over the other final state field. The flags are opposite, so only one of the
    // two gives text in a row.
    d.expr(160, 0, sirka - 160, 5, pole("Konecny_stav", true)).center();

    r->pageFooter(6).system(0, 0, sirka, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    // TForm50 releases the table as soon as this function returns, so the report must not depend
    // on it after this call.
    sestavy::dataZTabulky(*r, tabulka);
    return r;
}

} // namespace livestock::registr
