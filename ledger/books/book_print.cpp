/*
 * Prints the general ledger from a prepared work table, in a narrow or a wide layout, with account
 * totals and a recapitulation of the result. The constructor sets up the page, lets stavba lay out
 * the bands and attach their handlers, and then supplies the rows. While printing, the detail
 * handler adds each row to running totals held in members; the account footers print and clear
 * theirs, and the summary and recapitulation use those gathered over the whole run. This works
 * only with rows sorted by account and with each handler run once for its band, as a repeated call
 * would add the amounts again.
 */
#include "ledger/books/book_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "ledger/books/print_parts.h"
#include "platform/report/mask.h"

#include <cmath>

namespace ledger::books {

namespace {

constexpr int kMezer = 4; // "...    "

// A loss prints red; a result that prints as 0.00 is no loss.
QColor barvaVysledku(long double vysledek)
{
    // Rounding to hundredths first keeps the colour in step with the printed figure: -0.004 rounds
    // to zero and stays black, while -0.006 becomes -0.01 and turns red.
    return std::round(vysledek * 100) < 0 ? QColor(Qt::red) : QColor(Qt::black);
}

} // namespace

TiskKnihy::TiskKnihy(db::Database &ucet, const VstupKnihy &vstup) : m_v(vstup), m_osnova(ucet)
{
    m_report = std::make_unique<report::Report>();
    m_report->setFormName(m_v.siroka ? QStringLiteral("Form28") : QStringLiteral("Form27"));
    m_report->setTitle(QStringLiteral("hlavní kniha"));
    m_report->setPeriod(m_v.obdobi.rok, m_v.obdobi.od, m_v.obdobi.do_);
    if (m_v.siroka) {
        // Set before stavba(), which takes the printable width from the page for its boxes, lines
        // and texts.
        m_report->page().width = 340;
        m_report->page().length = 305;
    }
    // Also needed before stavba(): the recapitulation heading reads m_d while the bands are being
    // built, not later in a handler.
    m_d = datumKonce(m_v.mesicDo, m_v.obdobi.rok);
    stavba();
    // Su and Au come first so that an account's rows stay together in one group. The month follows
    // so that the opening row, month 0, precedes the movements. The handlers fetch columns by
    // name, so the work table must keep those names.
    m_report->setRows(radky(
        ucet, QStringLiteral("SELECT * FROM %1 ORDER BY Su, Au, Mesic_zuctovani, Doklad, Pocitadlo").arg(m_v.tabulka)));
}

TiskKnihy::~TiskKnihy() = default;

// Runs at the start of a print through onStart; without it, a second run of the same report would
// add to the totals of the first.
void TiskKnihy::vynuluj()
{
    for (Par *p : {&m_pocatekSu, &m_zustatekSu, &m_obratSu, &m_zustatekAu, &m_obratAu, &m_celkem})
        p->vynuluj();
    m_vysledek = {};
}

// Returns how many of the two cost ranges hold the account, bounds included: 0, 1 or 2. The
// callers multiply by it, so with ranges 500 to 599 and 580 to 589, account 585 enters the costs
// twice.
int TiskKnihy::vNakladechKrat(int s) const
{
    const RidUcet &r = m_v.rid;
    return int(s >= r.naklady_od && s <= r.naklady_do) + int(s >= r.intervaly2[0] && s <= r.intervaly2[1]);
}

// The same count for revenues, whose second range is the latter half of intervaly2.
int TiskKnihy::veVynosechKrat(int s) const
{
    const RidUcet &r = m_v.rid;
    return int(s >= r.vynosy_od && s <= r.vynosy_do) + int(s >= r.intervaly2[2] && s <= r.intervaly2[3]);
}

// The handlers attached here run after this method has returned, so they capture its locals by
// value. They also hold this, so the object must stay at its address while the report is in use.
void TiskKnihy::stavba()
{
    report::Report &r = *m_report;
    const bool w = m_v.siroka;
    const double sirka = r.page().printableWidth();
    const int rok = m_v.obdobi.rok;
    const QString m1 = m_v.mesicOd.trimmed(), m2 = m_v.mesicDo.trimmed();
    const bool jedenMesic = m_v.obdobi.prvni() == m_v.obdobi.posledni();
    r.onStart([this] { vynuluj(); });

    framework::titulniPas(r, sirka, m_v.firma, QStringLiteral("HLAVNÍ  KNIHA"),
               obdobiNadpis(m_v.obdobi.od, m_v.obdobi.do_, rok), rok);

    // Cell positions: month, SU, AU, st, performance, item, batch, date, document, MD, DAL, text, origin, invoice.
    struct Sloupce { double mes, su, au, st, vyk, pol, dav, dat, dok, md, dal, cfa, text, puv; };
    // A text after a right-aligned neighbour starts a millimetre after it, or the two read as one.
    const Sloupce s = w ? Sloupce{0, 7, 16, 29, 37, 45, 62, 73, 93, 113, 148, 290, 184, 243}
                        : Sloupce{0, 5, 13, 22, 29, 36, -1, 51, 68, 84, 111, 139, 159, -1};
    // The width ties in with the positions above. Wide: MD at 113 plus 35 ends at 148, where DAL
    // starts. Narrow: 84 plus 27 ends at 111, again the start of DAL. A position of -1 marks a
    // column the narrow layout does not have, so its texts must be created only when w is set.
    const double sirkaCastky = w ? 35 : 27;

    report::Band &hlava = r.columnHeader(w ? 11 : 6);
    if (w) {
        hlava.text(0, 0, 44, 5, QStringLiteral("účetní předpis")).center();
        hlava.text(0, 5, 44, 5, QStringLiteral("měs.SU/AU    st výkon"));
        hlava.text(s.pol, 0, 17, 5, QStringLiteral("polož-"));
        hlava.text(s.pol, 5, 17, 5, QStringLiteral("ka"));
        hlava.text(s.dav, 5, 11, 5, QStringLiteral("dávka"));
        hlava.text(s.dat, 5, 20, 5, QStringLiteral("datum"));
        hlava.text(s.dok, 5, 20, 5, QStringLiteral("doklad"));
        hlava.text(s.md, 0, 2 * sirkaCastky, 5, QStringLiteral("z ú č t o v a n á   č á s t k a")).center();
        hlava.text(s.md, 5, sirkaCastky, 5, QStringLiteral("MÁ DÁTI")).right();
        hlava.text(s.dal, 5, sirkaCastky, 5, QStringLiteral("DAL")).right();
        hlava.text(s.text, 5, s.puv - s.text, 5, QStringLiteral("t e x t"));
        hlava.text(s.puv, 0, 45, 5, QStringLiteral("p ů v o d"));
        hlava.text(s.puv, 5, 45, 5, QStringLiteral("účetní položky"));
        hlava.text(s.cfa, 0, 30, 5, QStringLiteral("číslo"));
        hlava.text(s.cfa, 5, 30, 5, QStringLiteral("faktury"));
    } else {
        hlava.text(0, 0, 36, 5, QStringLiteral("měs-SU/AU  st  výk."));
        hlava.text(s.pol, 0, 15, 5, QStringLiteral("položka"));
        hlava.text(s.dat, 0, 17, 5, QStringLiteral("datum"));
        hlava.text(s.dok, 0, 16, 5, QStringLiteral("doklad"));
        hlava.text(s.md, 0, sirkaCastky, 5, QStringLiteral("MÁ DÁTI")).right();
        hlava.text(s.dal, 0, sirkaCastky, 5, QStringLiteral("DAL")).right();
        hlava.text(s.cfa, 0, s.text - s.cfa, 5, QStringLiteral("číslo fa"));
        hlava.text(s.text, 0, sirka - s.text, 5, QStringLiteral("t e x t"));
    }
    hlava.box(0, 0, sirka, hlava.height());

    // Synthetic account: header of height 0, its footer carries the account's totals.
    report::Group &gSyn = r.group(QStringLiteral("Su"), 0, 24);
    report::Group &gAn = r.group(QStringLiteral("Au"), 6, 12);

    report::Band &hlAn = *gAn.header;
    hlAn.text(0, 1, sirka, 5, {}).named(QStringLiteral("Ucet")).bold();
    // An account missing from the chart still gets its heading, with the substitute name from
    // najdi_ucet.
    hlAn.beforePrint([this](report::Context &c) {
        const int su = c.value(QStringLiteral("Su")).toInt(), au = c.value(QStringLiteral("Au")).toInt();
        c.setText(QStringLiteral("Ucet"), tri(su) + QStringLiteral(" / ") + tri(au) + QStringLiteral(": ") +
                                              m_osnova.najdi_ucet(su, au).nazev);
    });

    // Detail: a journal row, or on month 0 the account's opening state.
    report::Band &det = r.detail(5);
    // A journal row and an opening row share one band. These lists name the texts belonging to
    // each, and the handler shows one set and hides the other. Md and Dal are in neither list
    // because both kinds of row use them. A new detail text must be added to the right list, or it
    // will not be switched.
    const QStringList radek{QStringLiteral("Mes"), QStringLiteral("Su"), QStringLiteral("Au"), QStringLiteral("St"),
                            QStringLiteral("Vykon"), QStringLiteral("Polozka"), QStringLiteral("Davka"),
                            QStringLiteral("Datum"), QStringLiteral("Doklad"), QStringLiteral("Text"),
                            QStringLiteral("Cfa"), QStringLiteral("Puvod")};
    const QStringList pocatek{QStringLiteral("Pocatek")};
    det.text(s.mes, 0, 6, 5, {}).named(QStringLiteral("Mes")).right();
    det.text(s.su, 0, s.au - 1 - s.su, 5, {}).named(QStringLiteral("Su")).right();
    det.text(s.au, 0, s.st - s.au, 5, {}).named(QStringLiteral("Au"));
    det.text(s.st, 0, 7, 5, {}).named(QStringLiteral("St"));
    det.text(s.vyk, 0, 7, 5, {}).named(QStringLiteral("Vykon"));
    det.text(s.pol, 0, 14, 5, {}).named(QStringLiteral("Polozka")).right();
    // The lists and setText calls name Davka and Puvod in both layouts, although only the wide
    // band contains them.
    if (w)
        det.text(s.dav, 0, 9, 5, {}).named(QStringLiteral("Davka")).right();
    det.text(s.dat, 0, 17, 5, {}).named(QStringLiteral("Datum")).right();
    det.text(s.dok, 0, 16, 5, {}).named(QStringLiteral("Doklad")).right();
    det.text(s.text, 0, w ? s.puv - s.text : sirka - s.text, 5, {}).named(QStringLiteral("Text"));
    det.text(s.cfa, 0, w ? 30 : s.text - 1 - s.cfa, 5, {}).named(QStringLiteral("Cfa")).right();
    if (w)
        det.text(s.puv, 0, 45, 5, {}).named(QStringLiteral("Puvod"));
    // Lies across the same space as the columns left of MD, so it must not be visible together
    // with them.
    det.text(0, 0, s.md, 5, {}).named(QStringLiteral("Pocatek"));
    det.text(s.md, 0, sirkaCastky, 5, {}).named(QStringLiteral("Md")).right();
    det.text(s.dal, 0, sirkaCastky, 5, {}).named(QStringLiteral("Dal")).right();
    det.beforePrint([this, radek, pocatek, w, m1, rok](report::Context &c) {
        const int su = c.value(QStringLiteral("Su")).toInt(), au = c.value(QStringLiteral("Au")).toInt();
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        // Opening rows and movements alike go into the grand total and both balances. Below, the
        // openings and the turnovers are also gathered separately, so a balance equals opening
        // plus turnover.
        m_celkem.pricti(md, dal);
        m_zustatekSu.pricti(md, dal);
        m_zustatekAu.pricti(md, dal);
        const int mesic = c.value(QStringLiteral("Mesic_zuctovani")).toInt();
        if (mesic == 0) {
            ukazPolozky(c.band(), pocatek, radek);
            // Only the printed pair is moved to one side: a passive account with 100/150 shows
            // 0/50. The synthetic account's opening receives the raw amounts, because its footer
            // nets them once over its analytic accounts.
            const Par p = m_osnova.uprav_stavy(su, au, {md, dal});
            c.setText(QStringLiteral("Pocatek"), QStringLiteral("Počáteční stav účtu %1 / %2 k 1.%3.%4:")
                                                     .arg(tri(su), tri(au), m1).arg(rok));
            c.setText(QStringLiteral("Md"), tecky(p.md, kMezer));
            c.setText(QStringLiteral("Dal"), tecky(p.dal, kMezer));
            m_pocatekSu.pricti(md, dal);
            // m_vysledek has rows for costs, revenues and result, and columns for opening, period
            // and closing. Using p instead of the raw amounts changes nothing here, since
            // uprav_stavy keeps the difference of the two sides.
            m_vysledek[0][0] += vNakladechKrat(su) * (p.md - p.dal);
            m_vysledek[1][0] += veVynosechKrat(su) * (p.dal - p.md);
            return;
        }
        ukazPolozky(c.band(), radek, pocatek);
        m_obratSu.pricti(md, dal);
        m_obratAu.pricti(md, dal);
        // Costs grow with MD and revenues with Dal, hence the opposite signs below: 200 MD on a
        // cost account adds 200 to the costs, and 500 Dal on a revenue account gives x = -500 and
        // adds 500 to the revenues. The cast makes the subtraction run in extended precision.
        const long double x = (long double)md - dal;
        m_vysledek[0][1] += vNakladechKrat(su) * x;
        m_vysledek[1][1] -= veVynosechKrat(su) * x;
        const int st = c.value(QStringLiteral("St")).toInt(), vykon = c.value(QStringLiteral("Vykon")).toInt();
        const double cfa = c.value(QStringLiteral("Cfa")).toDouble();
        c.setText(QStringLiteral("Mes"), QString::number(mesic));
        c.setText(QStringLiteral("Su"), tri(su));
        c.setText(QStringLiteral("Au"), au == 0 ? QStringLiteral(" ...") : (w ? QStringLiteral(" / ") : QStringLiteral("/")) + tri(au));
        c.setText(QStringLiteral("St"), st == 0 ? QString() : QStringLiteral("-") + dve(st));
        c.setText(QStringLiteral("Vykon"), vykon == 0 ? QString() : tri(vykon));
        c.setText(QStringLiteral("Polozka"), c.value(QStringLiteral("Polozka")).toString());
        c.setText(QStringLiteral("Davka"), c.value(QStringLiteral("Davka")).toString());
        c.setText(QStringLiteral("Datum"), c.value(QStringLiteral("Datum_Zuctovani")).toString());
        c.setText(QStringLiteral("Doklad"), c.value(QStringLiteral("Doklad")).toString());
        c.setText(QStringLiteral("Md"), tecky(md, kMezer));
        c.setText(QStringLiteral("Dal"), tecky(dal, kMezer));
        // Fifteen significant digits keep a long invoice number whole; the default of six would
        // print 1234567 as 1.23457e+06.
        c.setText(QStringLiteral("Cfa"), cfa == 0 ? QString() : QString::number(cfa, 'g', 15));
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("Text")).toString());
        c.setText(QStringLiteral("Puvod"), c.value(QStringLiteral("Puvod")).toString());
    });

    // Analytic account's turnover and balance.
    report::Band &patAn = *gAn.footer;
    patAn.text(0, 1, s.md, 5, {}).named(QStringLiteral("ObratText"));
    patAn.text(s.md, 1, sirkaCastky, 5, {}).named(QStringLiteral("ObratMd")).right();
    patAn.text(s.dal, 1, sirkaCastky, 5, {}).named(QStringLiteral("ObratDal")).right();
    patAn.text(0, 6, s.md, 5, {}).named(QStringLiteral("ZustText"));
    patAn.text(s.md, 6, sirkaCastky, 5, {}).named(QStringLiteral("ZustMd")).right();
    patAn.text(s.dal, 6, sirkaCastky, 5, {}).named(QStringLiteral("ZustDal")).right();
    patAn.line(0, 11.5, sirka, 11.5);
    // Turnover is printed with both sides as summed, the balance on one side. An active account
    // opening with 100 MD and moving 50 MD and 30 Dal shows a turnover of 50/30 and a balance of
    // 120 MD.
    patAn.beforePrint([this](report::Context &c) {
        const int su = c.value(QStringLiteral("Su")).toInt(), au = c.value(QStringLiteral("Au")).toInt();
        c.setText(QStringLiteral("ObratText"), QStringLiteral("Obrat účtu %1 / %2 k %3").arg(su).arg(au).arg(m_d));
        c.setText(QStringLiteral("ObratMd"), castka(m_obratAu.md));
        c.setText(QStringLiteral("ObratDal"), castka(m_obratAu.dal));
        const Par z = m_osnova.uprav_stavy(su, au, m_zustatekAu);
        c.setText(QStringLiteral("ZustText"), QStringLiteral("Zůstatek účtu %1 / %2 k %3").arg(su).arg(au).arg(m_d));
        c.setText(QStringLiteral("ZustMd"), tecky(z.md, kMezer));
        c.setText(QStringLiteral("ZustDal"), tecky(z.dal, kMezer));
        // Cleared only after printing, so that the next analytic account starts from zero. The
        // synthetic totals carry on until their own footer.
        m_zustatekAu.vynuluj();
        m_obratAu.vynuluj();
    });

    // Synthetic account's opening state, turnover of the period and balance.
    report::Band &patSu = *gSyn.footer;
    patSu.text(0, 1, 20, 4, QStringLiteral("SU")).center();
    patSu.text(0, 5, 20, 10, {}).named(QStringLiteral("SuL")).center().bold().sized(16);
    patSu.text(sirka - 20, 1, 20, 4, QStringLiteral("SU")).center();
    patSu.text(sirka - 20, 5, 20, 10, {}).named(QStringLiteral("SuP")).center().bold().sized(16);
    const QStringList radky{QStringLiteral("Pocatek"), QStringLiteral("Obrat"), QStringLiteral("Zustatek")};
    // Three lines at heights 1, 7 and 13, starting at 22 to clear the account number on the left.
    // The names are put together from this list, so they must match those the handler below writes
    // to. Within this method the list hides the radky() function that the constructor calls.
    for (int i = 0; i < 3; ++i) {
        patSu.text(22, 1 + 6 * i, s.md - 22, 5, {}).named(radky[i] + QStringLiteral("Text"));
        patSu.text(s.md, 1 + 6 * i, sirkaCastky, 5, {}).named(radky[i] + QStringLiteral("Md")).right();
        patSu.text(s.dal, 1 + 6 * i, sirkaCastky, 5, {}).named(radky[i] + QStringLiteral("Dal")).right();
    }
    patSu.line(0, 23.5, sirka, 23.5, 0.5);
    const QString obratText = m1 == m2 ? QStringLiteral("Obrat za období %1 / %2:").arg(m1).arg(rok)
                                       : QStringLiteral("Obrat za období %1 až %2 / %3:").arg(m1, m2).arg(rok);
    patSu.beforePrint([this, m1, rok, obratText](report::Context &c) {
        const int su = c.value(QStringLiteral("Su")).toInt();
        c.setText(QStringLiteral("SuL"), tri(su));
        c.setText(QStringLiteral("SuP"), tri(su));
        // With -1 the kind comes from the first chart row of the synthetic account and applies to
        // its whole sum. For kind Zustatkovy, analytic balances of 100 MD and 150 Dal become a
        // single 50 Dal here, although each analytic footer showed its own side.
        const Par p = m_osnova.uprav_stavy(su, -1, m_pocatekSu);
        c.setText(QStringLiteral("PocatekText"), QStringLiteral("Počáteční stav SU %1 k 1.%2.%3:").arg(su).arg(m1).arg(rok));
        c.setText(QStringLiteral("PocatekMd"), tecky(p.md, kMezer));
        c.setText(QStringLiteral("PocatekDal"), tecky(p.dal, kMezer));
        c.setText(QStringLiteral("ObratText"), obratText);
        c.setText(QStringLiteral("ObratMd"), castka(m_obratSu.md));
        c.setText(QStringLiteral("ObratDal"), castka(m_obratSu.dal));
        const Par z = m_osnova.uprav_stavy(su, -1, m_zustatekSu);
        c.setText(QStringLiteral("ZustatekText"), QStringLiteral("Zůstatek účtu %1 k %2").arg(su).arg(m_d));
        c.setText(QStringLiteral("ZustatekMd"), tecky(z.md, kMezer));
        c.setText(QStringLiteral("ZustatekDal"), tecky(z.dal, kMezer));
        m_pocatekSu.vynuluj();
        m_zustatekSu.vynuluj();
        m_obratSu.vynuluj();
    });

    // Summary of the whole table, on a page of its own.
    report::Band &celkem = r.summary(22).newPage();
    celkem.text(0, 2, 60, 6, QStringLiteral("CELKOVÝ SOUČET:")).bold().sized(11);
    celkem.text(60, 2, 70, 6, {}).named(QStringLiteral("SumMd")).right().bold();
    celkem.text(60, 8, 70, 6, {}).named(QStringLiteral("SumDal")).right().bold();
    celkem.text(0, 16, sirka, 6, QStringLiteral("<<<  konec tisku  >>>")).center();
    // Both sides are printed as summed, openings included, without netting. The totals are
    // complete at this point because the summary follows the last detail row.
    celkem.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("SumMd"), report::formatMask(double(m_celkem.md), QStringLiteral("###,###,###,###,###.00 MD")));
        c.setText(QStringLiteral("SumDal"), report::formatMask(double(m_celkem.dal), QStringLiteral("###,###,###,###,###.00 Dal")));
    });

    // Result recapitulation, on the page after the summary.
    report::Band &rek = celkem.child(40).newPage();
    rek.text(0, 0, sirka, 7, QStringLiteral("REKAPITULACE  HOSPODÁŘSKÉHO  VÝSLEDKU")).center().bold().sized(11);
    const double x0 = 40, sl = 40;
    rek.text(x0, 10, sl, 5, QStringLiteral("Stav k 1.%1.%2").arg(m1).arg(rok)).right();
    rek.text(x0 + sl, 10, sl, 5,
             jedenMesic ? QStringLiteral("Zúčtováno v %1/%2").arg(m1).arg(rok)
                        : QStringLiteral("Zúčtováno %1 - %2/%3").arg(m1, m2).arg(rok))
        .right();
    // chopped(1) leaves out the last character of m_d, which the footers print in full.
    rek.text(x0 + 2 * sl, 10, sl, 5, QStringLiteral("Stav k ") + m_d.chopped(1)).right();
    rek.text(0, 17, x0, 5, QStringLiteral("Náklady celkem:"));
    rek.text(0, 23, x0, 5, QStringLiteral("Výnosy celkem:"));
    rek.text(0, 29, x0, 5, QStringLiteral("HOSPODÁŘSKÝ")).bold();
    rek.text(0, 34, x0, 5, QStringLiteral("VÝSLEDEK")).bold();
    // Cells are named V, row, column, so V20 is the opening result. Costs stand at 17 and revenues
    // at 23; the result at 31.5 lies midway between the two lines of its label at 29 and 34.
    for (int radek = 0; radek < 3; ++radek)
        for (int sloupec = 0; sloupec < 3; ++sloupec)
            rek.text(x0 + sloupec * sl, radek == 2 ? 31.5 : 17 + 6 * radek, sl, 5, {})
                .named(QStringLiteral("V%1%2").arg(radek).arg(sloupec))
                .right()
                .bold(radek == 2);
    // Derives what the detail rows did not fill: closing is opening plus period, result is
    // revenues minus costs. Costs of 100 and 200 with revenues of 150 and 500 close at 300 and
    // 650, giving results of 50, 300 and 350. The closing column must be computed before the
    // result row, which reads it.
    rek.beforePrint([this](report::Context &c) {
        auto &v = m_vysledek;
        v[0][2] = v[0][0] + v[0][1];
        v[1][2] = v[1][0] + v[1][1];
        for (int sloupec = 0; sloupec < 3; ++sloupec)
            v[2][size_t(sloupec)] = v[1][size_t(sloupec)] - v[0][size_t(sloupec)];
        for (int radek = 0; radek < 3; ++radek)
            for (int sloupec = 0; sloupec < 3; ++sloupec)
                c.setText(QStringLiteral("V%1%2").arg(radek).arg(sloupec), castka(v[size_t(radek)][size_t(sloupec)]));
        // Each column is coloured by its own result, so an opening loss can be red beside a black
        // closing profit.
        for (int sloupec = 0; sloupec < 3; ++sloupec)
            c.setColor(QStringLiteral("V2%1").arg(sloupec), barvaVysledku(v[2][size_t(sloupec)]));
    });

    framework::patickaStranky(r, sirka, QStringLiteral("Konec stránky: "));
}

} // namespace ledger::books
