/*
 * Lays out the book of receivables or payables as a landscape report, with one detail line for
 * each row it is given. priprav builds the bands from a single list of column edges, turns the
 * rows into texts and binds them to the detail fields by name. The small functions before it
 * settle how dates, accounts and remaining amounts look, including the empty cases. The side
 * changes the headings only; choosing and sorting the rows is done before they get here.
 */
#include "ledger/subledger_books/receivables_book_print.h"

#include "framework/base/numbers.h"
#include "platform/report/datasource.h"

#include <cmath>

namespace ledger::subledger_books {

namespace {

// A missing date prints as "..", and so does a date before 1900.
QString datum(const QDate &d)
{
    return d.isValid() && d.year() >= 1900 ? d.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("..");
}

// Pads to three digits with zeros: 5 gives 005, and 311 stays 311.
QString tri(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

QString zbyva_text(double zbyva)
{
    // The tolerance covers the tiny remainder that adding and subtracting doubles can leave, so a
    // paid invoice does not print as 0.00. An overpaid one, say -20, is outside it and prints as a
    // negative amount.
    return std::fabs(zbyva) <= 0.001 ? QStringLiteral("...") + QString(10, QLatin1Char(' '))
                                     : framework::cislo_na_text(15, 2, zbyva).trimmed();
}

QString ucet_text(int su, int au)
{
    // An analytic account of 0 means none and is left out together with the slash.
    return tri(su) + (au != 0 ? QStringLiteral(" / ") + tri(au) : QString());
}

report::Report &TForm128::priprav(const std::vector<RadekKnihy> &radky, Kniha kniha, const QString &omezeni, int rok,
                                  const framework::FiremniUdaje &firma)
{
    const bool pohledavky = kniha == Kniha::Pohledavky;
    // Each call replaces the previous report, so a reference kept from an earlier call or from
    // QuickRep1 is no longer valid. QuickRep1 may be used only after the first call.
    m_report = std::make_unique<report::Report>();
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form128"));
    r.setTitle(pohledavky ? QStringLiteral("kniha pohledávek") : QStringLiteral("kniha závazků"));
    r.page().landscape = true;
    // Read after the page is turned to landscape, as the right-hand texts and the last column are
    // placed from this width.
    const double sirka = r.page().printableWidth();

    report::Band &t = r.title(32);
    t.text(0, 0, 90, 5, firma.Adr1).bold();
    t.text(0, 5, 90, 5, firma.Adr2);
    t.text(0, 10, 90, 5, firma.Adr3);
    t.text(0, 15, 90, 5, QStringLiteral("IČ ") + firma.ICO);
    t.system(sirka - 50, 0, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 50, 5, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 50, 10, 50, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(sirka / 2 - 60, 2, 120, 8, pohledavky ? QStringLiteral("KNIHA  POHLEDÁVEK") : QStringLiteral("KNIHA  ZÁVAZKŮ"))
        .center().bold().sized(12);
    t.text(0, 24, sirka, 5, omezeni).named(QStringLiteral("lbOmezeni"));

    // Left edges of the columns.
    const double x[] = {0, 20, 50, 62, 80, 102, 124, 154, 184, 206, sirka};
    report::Band &h = r.columnHeader(12);
    // Writes a two-line heading centred in column i, between x[i] and x[i + 1]. This is why x has
    // eleven edges for ten columns, the last being the page width; column 1 runs from 20 to 50.
    auto dva = [&](int i, const QString &a, const QString &b) {
        h.text(x[i], 0, x[i + 1] - x[i], 5, a).center();
        h.text(x[i], 5, x[i + 1] - x[i], 5, b).center();
    };
    dva(0, pohledavky ? QStringLiteral("odběratel") : QStringLiteral("dodavatel"), QString());
    dva(1, QStringLiteral("číslo"), QStringLiteral("faktury"));
    // A shared heading over columns 2 and 3, from 50 to 80, with their own captions on the line
    // below.
    h.text(x[2], 0, x[4] - x[2], 5, QStringLiteral("z ú č t o v á n o")).center();
    h.text(x[2], 5, x[3] - x[2], 5, QStringLiteral("měsíc")).center();
    h.text(x[3], 5, x[4] - x[3], 5, QStringLiteral("doklad")).center();
    dva(4, QStringLiteral("datum"), QStringLiteral("splatnosti"));
    dva(5, QStringLiteral("datum"), QStringLiteral("vystavení"));
    dva(6, QStringLiteral("fakturováno"), QStringLiteral("Kč"));
    dva(7, QStringLiteral("zbývá"), QStringLiteral("uhradit"));
    dva(8, QStringLiteral("faktura účtovaná"), QStringLiteral("SU / AU"));
    h.text(x[9] + 2, 2, x[10] - x[9] - 2, 5, QStringLiteral("a d r e s a"));
    h.line(0, 11.5, sirka, 11.5);

    // The names are the link to the detail fields below, and the values added in the loop must
    // keep exactly this order, since they are matched by position.
    report::ListSource zdroj({QStringLiteral("Dod_odb"), QStringLiteral("Cfa"), QStringLiteral("Mesic"),
                              QStringLiteral("Doklad"), QStringLiteral("Splatnost"), QStringLiteral("Vystaveni"),
                              QStringLiteral("Fakturovano"), QStringLiteral("Zbyva"), QStringLiteral("Ucet"),
                              QStringLiteral("Adresa")});
    for (const RadekKnihy &k : radky)
        zdroj.add({QString::number(k.dodOdb), QString::number(k.cfa, 'f', 0), QString::number(k.mesic),
                   QString::number(k.doklad), datum(k.splatnost), datum(k.vystaveni),
                   framework::cislo_na_text(15, 2, k.fakturovano).trimmed(), zbyva_text(k.zbyva),
                   ucet_text(k.su, k.au), k.adresa});
    report::Band &d = r.detail(5);
    // Right-aligned columns end 2 short of the next edge so that neighbouring numbers do not
    // touch: column 0 is 20 wide and its text ends at 18. The account and the address are
    // left-aligned and get the gap at their start instead.
    d.field(x[0], 0, x[1] - x[0] - 2, 5, QStringLiteral("Dod_odb")).right();
    d.field(x[1], 0, x[2] - x[1] - 2, 5, QStringLiteral("Cfa")).right();
    d.field(x[2], 0, x[3] - x[2] - 2, 5, QStringLiteral("Mesic")).right();
    d.field(x[3], 0, x[4] - x[3] - 2, 5, QStringLiteral("Doklad")).right();
    d.field(x[4], 0, x[5] - x[4] - 2, 5, QStringLiteral("Splatnost")).right();
    d.field(x[5], 0, x[6] - x[5] - 2, 5, QStringLiteral("Vystaveni")).right();
    d.field(x[6], 0, x[7] - x[6] - 2, 5, QStringLiteral("Fakturovano")).right();
    d.field(x[7], 0, x[8] - x[7] - 2, 5, QStringLiteral("Zbyva")).right();
    d.field(x[8] + 2, 0, x[9] - x[8] - 2, 5, QStringLiteral("Ucet"));
    d.field(x[9] + 2, 0, x[10] - x[9] - 2, 5, QStringLiteral("Adresa"));

    // The closing notice goes on a page of its own after the last line.
    r.summary(8).newPage().text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    r.setData(zdroj);
    return r;
}

} // namespace ledger::subledger_books
