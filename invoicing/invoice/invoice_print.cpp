/*
 * Builds the printed invoice as a report whose item lines come from a work table, while the header
 * and totals are laid out from the invoice data directly. The constructor does it in one pass: it
 * sums the items into m_rek, copies them into the table, sets up a query over it and then lays out
 * the title, the item columns and the totals. The totals read m_rek, so the recap has to come
 * first. The callbacks on the item bands read the current row while the report runs, so the table,
 * query and source must live as long as the report.
 */
#include "invoicing/invoice/invoice_print.h"

#include "framework/base/numbers.h"
#include "invoicing/invoice/invoice_check.h"
#include "invoicing/invoice/invoice_print_lines.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/report/dbsource.h"
#include "platform/report/report.h"

#include <cmath>

namespace invoicing {

namespace {

// Height of one small text line. The boxes, the item rows, the advance cells and the tax summary
// step by it, so changing it moves them together.
constexpr double kRadek = 4.5;

// Every amount of the print in one form, with the decimal comma and grouped thousands, as the
// prices are.
QString c2(long double x)
{
    return framework::format_castky(double(x));
}

// An amount of at most 0.0001 in size prints as dots instead of 0,00, so a sum that came out empty
// stands out from a real one.
QString tecNeboCastka(long double x)
{
    return std::fabs(x) <= 0.0001L ? QStringLiteral("...   ") : c2(x);
}

// An invalid date gives an empty string, so its label still prints with nothing after it. Day and
// month carry no leading zeros.
QString datum(const QDate &d)
{
    return d.isValid() ? QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()) : QString();
}

// A box with a title and its lines under it; returns the height used.
double blok(report::Band &b, double x, double y, double w, const QString &titulek, const QStringList &radky)
{
    b.text(x + 2, y + 1, w - 4, 5, titulek).bold();
    double yy = y + 7;
    for (const QString &r : radky) {
        b.text(x + 2, yy, w - 4, kRadek, r);
        yy += kRadek;
    }
    const double h = yy - y + 1;
    // Drawn after the texts because the height is known only once the lines are counted.
    b.box(x, y, w, h);
    return h;
}

// Gives six lines whether or not the fields are filled, so the boxes of the two parties come out
// equally high.
QStringList adresa(const QString &r1, const QString &r2, const QString &r3, const QString &psc, const QString &obec,
                   const QString &ico, const QString &dic)
{
    return {r1, r2, r3, psc + QStringLiteral("   ") + obec, QStringLiteral("IČO: ") + ico, QStringLiteral("DIČ: ") + dic};
}

} // namespace

// The invoice is copied into m_f, so the layout methods and later calls of report() do not depend
// on the caller's object.
TiskFaktury::TiskFaktury(db::Database &faktury, const TiskovaFaktura &f) : m_f(f)
{
    // Sums the typed cells of the items, not the work table, so the rows left out below have no
    // effect on the totals.
    m_rek = spocitej_koruny_do_rekapitulace(m_f.z.polozky, m_f.rezim, m_f.sazby);
    // Pocitadlo grows with each insert and is what the query sorts by to keep the order of the
    // items. The other names are read again as fields in polozky() and must match there.
    m_tabulka = std::make_unique<db::WorkTable>(
        faktury, QStringLiteral("faktura"),
        std::vector<db::FieldDef>{db::autoinc("Pocitadlo"), db::alpha("text", 50), db::alpha("MJ", 5),
                                  db::amount("mnozstvi"), db::amount("cena"), db::amount("Kcs_bez_DPH"),
                                  db::amount("sleva"), db::amount("proc_DPH")});
    const QString t = m_tabulka->name();
    for (const RadekPolozky &r : m_f.z.polozky) {
        // A line with just a text prints as a note and one with just an amount still prints. With
        // both blank the line is dropped, even if its quantity or price is filled.
        const bool text = !r.sloupec(1).trimmed().isEmpty();
        const bool castka = !r.sloupec(5).trimmed().isEmpty();
        if (!text && !castka)
            continue;
        // An empty cell becomes NULL rather than 0, which lets the print tell a missing VAT
        // percent from a typed 0.
        const auto cislo = [&r](int s) {
            return r.sloupec(s).trimmed().isEmpty() ? QVariant() : QVariant(double(text_na_real(r.sloupec(s))));
        };
        // The amount is stored after the discount: 200,00 with a discount of 0,1 gives 180,00 in
        // Kcs_bez_DPH and 20,00 in sleva. In the mode with VAT it still includes the tax, despite
        // the column name. The cell values are bound as parameters, so quotes in an item text
        // cannot break the statement.
        faktury.exec(QStringLiteral("INSERT INTO \"%1\" (text, MJ, mnozstvi, cena, Kcs_bez_DPH, sleva, proc_DPH) "
                                    "VALUES (:t, :mj, :m, :c, :k, :s, :p)")
                         .arg(t),
                     {{QStringLiteral("t"), r.sloupec(1)},
                      {QStringLiteral("mj"), r.sloupec(2)},
                      {QStringLiteral("m"), cislo(3)},
                      {QStringLiteral("c"), cislo(4)},
                      {QStringLiteral("k"), castka ? QVariant(double(koruny_beze_slevy(r))) : QVariant()},
                      {QStringLiteral("s"), double(sleva_v_korunach(r))},
                      {QStringLiteral("p"), cislo(7)}});
    }
    m_dotaz = std::make_unique<db::Query>(faktury, QStringLiteral("SELECT * FROM \"%1\" ORDER BY Pocitadlo").arg(t));
    m_zdroj = std::make_unique<report::QuerySource>(*m_dotaz);

    m_report = std::make_unique<report::Report>();
    m_report->setFormName(m_f.z.inverzni ? QStringLiteral("Form41") : QStringLiteral("Form6"));
    // druh counts from 1 and the list from 0. For a number outside the list value() gives an empty
    // string instead of failing.
    m_report->setTitle(druhy_faktur().value(m_f.z.druh - 1));
    const double sirka = m_report->page().printableWidth();
    hlavicka(sirka);
    polozky(sirka);
    soucty(sirka);
    m_report->setData(*m_zdroj);
}

// Takes the chain down from the top: report, source, query, each before the object it was built
// from. The work table goes last, as a member, after this body. The destructor is defined here
// because the header only forward-declares these types and unique_ptr needs them complete to
// delete them.
TiskFaktury::~TiskFaktury()
{
    m_report.reset();
    m_zdroj.reset();
    m_dotaz.reset();
}

// Stacks the boxes in two half-width columns, with y as the lower edge of what is already placed.
// The inverse layout swaps the titles of the parties and moves the bank details into the partner's
// box.
void TiskFaktury::hlavicka(double sirka)
{
    const ZadaniFaktury &z = m_f.z;
    const bool inv = z.inverzni;
    report::Band &b = m_report->title(10);
    const QString druh = druhy_faktur().value(z.druh - 1);
    b.text(0, 0, sirka, 8, druh + (inv ? QStringLiteral("  ") : QStringLiteral("  č. ")) + z.cislo)
        .center()
        .bold()
        .sized(14)
        .wrapped();
    double y = 10;
    if (m_f.prijeti_platby) {
        b.text(0, y, sirka, 5, QStringLiteral("na  přijatou  platbu")).center();
        y += 6;
    }
    const double pul = sirka / 2;
    const ledger::Adresa &v = m_f.vlastni;
    const QStringList vlastni = adresa(v.Radek1, v.Radek2, v.Radek3, v.Psc, v.Radek4, v.Ico, v.Dic);
    const QStringList partner = adresa(z.adresa[0], z.adresa[1], z.adresa[2], z.psc, z.obec, z.ico, z.dic);
    // The inverse invoice takes its register lines from the partner's short name, the ordinary one
    // from the data passed in. Both give exactly three strings, so the indexes used for the bank
    // box hold either way.
    const std::array<QString, 3> evidence = inv ? Najdi_zapis_v_evidenci(m_f.zkraceny_nazev) : m_f.evidence;
    // No IBAN is built for the inverse invoice; its label prints there without a value.
    const QString iban = inv ? QString() : Vytvor_IBAN(z.kod_statu, z.kod_banky, z.cislo_uctu);
    const QStringList banka = {QStringLiteral("peněžní ústav: ") + z.banka_slovy,
                               QStringLiteral("kód banky: ") + z.kod_banky,
                               QStringLiteral("účet: ") + z.cislo_uctu,
                               QStringLiteral("IBAN: ") + iban,
                               QStringLiteral("konst.symbol: ") + z.ks,
                               QStringLiteral("způsob úhrady: ") + z.zpusob_uhrady,
                               QStringLiteral("Zápis v evidenci: ") + evidence[0],
                               evidence[1],
                               evidence[2]};
    QStringList data;
    // The first date appears just on tax documents. The label depends on whether a payment was
    // received, but the date comes from datum_plneni in both cases.
    if (danovy_doklad(z.druh))
        data << (m_f.prijeti_platby ? QStringLiteral("den přijetí platby: ")
                                    : QStringLiteral("den uskutečnění zdanitelného plnění: "))
                    + datum(z.datum_plneni);
    data << QStringLiteral("datum vystavení: ") + datum(z.vystaveno)
         << QStringLiteral("datum splatnosti: ") + datum(z.splatno);
    QStringList zbozi(z.prijemce_zbozi.begin(), z.prijemce_zbozi.end());

    if (!inv) {
        // The two calls may run in either order, which does not matter because each box has its
        // own x and the same y. The larger height decides where the next row starts.
        const double h = std::max(blok(b, 0, y, pul - 1, QStringLiteral("DODAVATEL"), vlastni),
                                  blok(b, pul + 1, y, pul - 1, QStringLiteral("ODBĚRATEL"), partner));
        y += h + 2;
        // The bank box has nine lines, so it is 7 + 40.5 + 1 = 48.5 high. The dates go under the
        // goods box on the right, and the column that reaches lower sets y.
        const double hb = blok(b, 0, y, pul - 1, QStringLiteral("bankovní spojení"), banka);
        const double hz = blok(b, pul + 1, y, pul - 1, QStringLiteral("PŘÍJEMCE  ZBOŽÍ"), zbozi);
        double yd = y + hz + 2;
        for (const QString &d : data) {
            b.text(pul + 1, yd, pul - 1, kRadek, d).right();
            yd += kRadek;
        }
        y = std::max(y + hb, yd) + 2;
    } else {
        const double hv = blok(b, 0, y, pul - 1, QStringLiteral("ODBĚRATEL"), vlastni);
        // The address and bank lines share one box of fifteen lines, 75.5 high. Our own address,
        // the goods box and the dates therefore stack on the left beside it.
        const double hp = blok(b, pul + 1, y, pul - 1, QStringLiteral("DODAVATEL"), partner + banka);
        double yl = y + hv + 2;
        yl += blok(b, 0, yl, pul - 1, QStringLiteral("PŘÍJEMCE  ZBOŽÍ"), zbozi) + 2;
        for (const QString &d : data) {
            b.text(0, yl, pul - 1, kRadek, d);
            yl += kRadek;
        }
        y = std::max(y + hp, yl) + 2;
    }
    // The 10 given to title() is just a starting value. The real height depends on the boxes and
    // the optional payment line, so it is set once y is final.
    b.setHeight(y);
}

// The heading and the item band repeat the same x positions and widths, so a column must be
// changed in both. The last column takes what is left of sirka: a width of 190 leaves it 16.
void TiskFaktury::polozky(double sirka)
{
    // Prices and amounts print in the mode they were typed in, so the heading has to say whether
    // they include VAT.
    const bool s = m_f.rezim == RezimCen::VcetneDph;
    const QString mode = s ? QStringLiteral("včetně  DPH") : QStringLiteral("bez  DPH");
    report::Band &h = m_report->columnHeader(11);
    h.text(0, 0, 80, 10, QStringLiteral("t   e   x   t")).center();
    h.text(80, 0, 18, 5, QStringLiteral("měrná")).center();
    h.text(80, 5, 18, 5, QStringLiteral("jednotka")).center();
    h.text(98, 0, 22, 10, QStringLiteral("množství")).right();
    h.text(120, 0, 24, 5, QStringLiteral("cena")).right();
    h.text(120, 5, 24, 5, mode).right();
    h.text(144, 0, 30, 5, QStringLiteral("celkem  ") + m_f.z.mena).right();
    h.text(144, 5, 30, 5, mode).right();
    h.text(174, 0, sirka - 174, 5, QStringLiteral("procento")).right();
    h.text(174, 5, sirka - 174, 5, QStringLiteral("DPH")).right();
    h.line(0, 10.5, sirka, 10.5);

    report::Band &d = m_report->detail(kRadek);
    d.text(0, 0, 80, kRadek, {}).named(QStringLiteral("text"));
    d.text(80, 0, 18, kRadek, {}).named(QStringLiteral("MJ")).center();
    d.text(98, 0, 22, kRadek, {}).named(QStringLiteral("mnozstvi")).right();
    d.text(120, 0, 24, kRadek, {}).named(QStringLiteral("cena")).right();
    d.text(144, 0, 30, kRadek, {}).named(QStringLiteral("Kcs_bez_DPH")).right();
    d.text(174, 0, sirka - 174, kRadek, {}).named(QStringLiteral("proc_DPH")).right();
    // Captures nothing and takes its values from the current row through the context, so it needs
    // no access to this object when it runs.
    d.beforePrint([](report::Context &c) {
        const auto v = [&c](const char *n) { return c.value(QString::fromLatin1(n)); };
        // NULL turns into 0 here, so a missing and a zero quantity, price or amount both end up
        // blank.
        const double m = v("mnozstvi").toDouble(), cena = v("cena").toDouble(), k = v("Kcs_bez_DPH").toDouble();
        c.setText(QStringLiteral("text"), v("text").toString());
        c.setText(QStringLiteral("MJ"), v("MJ").toString());
        c.setText(QStringLiteral("mnozstvi"), m == 0 ? QString() : framework::desetinny_text(m));
        c.setText(QStringLiteral("cena"), cena == 0 ? QString() : framework::format_cisla(cena));
        c.setText(QStringLiteral("Kcs_bez_DPH"), k == 0 ? QString() : c2(k));
        // Tested for NULL and not for zero, so that a typed 0 % is printed.
        c.setText(QStringLiteral("proc_DPH"),
                  v("proc_DPH").isNull() ? QString() : framework::desetinny_text(v("proc_DPH").toDouble()));
    });
    report::Band &sleva = d.child(kRadek);
    sleva.text(10, 0, sirka - 10, kRadek, {}).named(QStringLiteral("sleva"));
    sleva.beforePrint([](report::Context &c) {
        const double s = c.value(QStringLiteral("sleva")).toDouble();
        // Items without a discount have 0 in this column, and hiding the band keeps the note from
        // appearing under them.
        if (std::fabs(s) <= 0.001)
            return c.hide();
        c.setText(QStringLiteral("sleva"), QStringLiteral("(Poskytnuta sleva ve výši ") + c2(s) + QStringLiteral(" Kč)"));
    });
}

// The blocks print in the order of the pas() calls, so moving a call moves its block on the paper.
void TiskFaktury::soucty(double sirka)
{
    const ZadaniFaktury &z = m_f.z;
    const QString mena = z.mena;
    const auto &k = m_rek.castky;
    const long double zalohy = zalohy_celkem(z.zalohy);
    const KUhrade u = spocitej_k_uhrade(m_rek.celkem(), zalohy, m_f.zaokrouhleni);
    int cisel = 0;
    // Advances are counted by their filled first column. The count decides whether the advance
    // table appears and whether its heading is singular or plural.
    for (const RadekZalohy &r : z.zalohy)
        cisel += r.sloupec(1).trimmed().isEmpty() ? 0 : 1;
    const bool rozdil = std::fabs(u.zaokrouhlovaci_rozdil) > 0.001L;
    // Decides which amount gets the large red frame. With a total of 1210,40, no advance and
    // rounding up, the difference is 0,60, so the total prints small and 1211,00 to pay prints
    // large. Without advances and difference the total itself is the large one.
    const bool kUhrade = cisel > 0 || rozdil;

    report::Band *posledni = nullptr;
    // The first call creates the summary band and each later one hangs a child under the previous
    // band, which gives a chain of any length with its own height for each link.
    const auto pas = [&](double vyska) -> report::Band & {
        posledni = posledni ? &posledni->child(vyska) : &m_report->summary(vyska);
        return *posledni;
    };
    const auto radek = [&](const QString &popis, const QString &castka) {
        report::Band &b = pas(6);
        b.text(70, 0, 70, 5, popis).right();
        b.text(140, 0, 35, 5, castka).right();
        b.text(176, 0, sirka - 176, 5, mena);
    };
    const auto velky = [&](const QString &popis, const QString &castka) {
        report::Band &b = pas(12);
        b.line(60, 0.5, sirka, 0.5).colored(Qt::red);
        b.text(60, 2, 80, 8, popis).bold().sized(12).right();
        b.text(140, 2, 35, 8, castka).bold().sized(12).right();
        b.text(176, 2, sirka - 176, 8, mena).bold().sized(12);
        b.line(60, 11, sirka, 11).colored(Qt::red);
    };
    pas(2).line(0, 1, sirka, 1);
    // In the mode with VAT the typed amounts already contain the tax, so the subtotal and tax rows
    // are left out.
    if (m_f.rezim == RezimCen::BezDph) {
        radek(QStringLiteral("Součet:"), tecNeboCastka(k[Zaklad][Celkem]));
        if (std::fabs(k[Dan][Celkem]) > 0.001L)
            radek(QStringLiteral("DPH celkem:"), tecNeboCastka(k[Dan][Celkem]));
    }
    if (kUhrade)
        radek(QStringLiteral("Fakturováno s DPH celkem:"), tecNeboCastka(k[Spolu][Celkem]));
    else
        velky(z.druh == int(DruhFaktury::Insolvence) ? QStringLiteral("OPRAVA CELKEM")
                                                     : QStringLiteral("FAKTUROVÁNO CELKEM"),
              tecNeboCastka(k[Spolu][Celkem]));
    if (cisel > 0) {
        const auto sloupce = sloupce_zaloh(z.zalohy);
        // The columns can differ in length because empty cells are not listed, so the longest one
        // sets the height: two cells give 12 + 9 = 21.
        const int radku = int(std::max({sloupce[0].size(), sloupce[1].size(), sloupce[2].size(), sloupce[3].size(),
                                         sloupce[4].size()}));
        report::Band &b = pas(12 + radku * kRadek);
        b.text(0, 0, sirka, 5,
               cisel == 1 ? QStringLiteral("údaje o odečítané zálohové platbě:")
                          : QStringLiteral("údaje o odečítaných zálohových platbách:"));
        const QString nadpisy[kSloupcuZaloh] = {QStringLiteral("číslo faktury"), QStringLiteral("% DPH"),
                                               QStringLiteral("Kč základ"), QStringLiteral("DPH Kč"),
                                               QStringLiteral("celkem Kč")};
        for (int s = 0; s < kSloupcuZaloh; ++s) {
            // Columns 30 wide at a step of 32, so the five of them span 20 to 178 with gaps of 2.
            const double x = 20 + s * 32;
            b.text(x, 6, 30, 5, nadpisy[s]).right();
            for (int i = 0; i < sloupce[size_t(s)].size(); ++i)
                b.text(x, 11 + i * kRadek, 30, kRadek, sloupce[size_t(s)][i]).right();
        }
    }
    if (rozdil)
        radek(QStringLiteral("Zaokrouhlovací rozdíl:"), c2(u.zaokrouhlovaci_rozdil));
    if (kUhrade)
        velky(QStringLiteral("CELKEM  K  ÚHRADĚ :"), c2(u.k_uhrade));
    if (danovy_doklad(z.druh)) {
        // The advances are first summed by rate, because the summary subtracts them from the
        // invoice rate by rate.
        const std::vector<RadekSumarizace> dane = dej_do_faktury_udaje_o_dani(
            z.inverzni, m_rek, Sumarizuj_udaje_o_dani(z.zalohy, m_f.sazby), m_f.sazby);
        // The rows start at 12 and 2 is left below them, so three rows make a band of 27.5.
        report::Band &b = pas(14 + double(dane.size()) * kRadek);
        b.text(0, 1, sirka, 6, QStringLiteral("DAŇOVÁ  SUMARIZACE")).bold();
        const QString hl[3] = {QStringLiteral("základ  ") + mena + QStringLiteral(" :"),
                               QStringLiteral("DPH  ") + mena + QStringLiteral(" :"),
                               QStringLiteral("Celkem  ") + mena + QStringLiteral(" :")};
        for (int i = 0; i < 3; ++i)
            b.text(80 + i * 37, 7, 36, 5, hl[i]).right();
        double y = 12;
        for (const RadekSumarizace &d : dane) {
            b.text(0, y, 80, kRadek, d.text);
            b.text(80, y, 36, kRadek, c2(d.zaklad)).right();
            b.text(117, y, 36, kRadek, c2(d.dan)).right();
            b.text(154, y, 36, kRadek, c2(d.celkem)).right();
            y += kRadek;
        }
    }
    // For information only: the sums above were made from amounts already reduced by the discount.
    if (std::fabs(m_rek.sleva_celkem) > 0.001L) {
        report::Band &b = pas(6);
        b.text(0, 0, sirka, 5,
               QStringLiteral("Sleva celkem:  ") + c2(m_rek.sleva_celkem) + QStringLiteral("  ") + mena);
    }
    // Trailing empty footer lines are not printed; an empty one before a filled one is a band.
    int posledniText = -1;
    for (int i = 0; i < 5; ++i)
        if (!z.texty_paty[size_t(i)].trimmed().isEmpty())
            posledniText = i;
    for (int i = 0; i <= posledniText; ++i)
        pas(5).text(0, 0, sirka, 5, z.texty_paty[size_t(i)]).named(QStringLiteral("pata%1").arg(i + 1));
}

} // namespace invoicing
