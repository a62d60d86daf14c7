/*
 * Supplies the data and the common building blocks for printed subledger reports. nacti_podklady
 * gathers the settings, the addresses and the sorted rows, and TiskSalda puts the rows into a
 * landscape report. The helpers then add the title, nested groups and column texts to it. Unpaid
 * balances are passed invoice by invoice into a recapitulation by age, which konecSRekapitulaci
 * prints as two tables after the last row. Rows have to be in the report before groups are
 * defined, since a group finds its field among them.
 */
#include "ledger/saldokonto/print_parts.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "ledger/journal/registers.h"
#include "ledger/saldokonto/subledger_run.h"
#include "platform/report/dbsource.h"

#include <cmath>
#include <stdexcept>

namespace ledger::saldokonto {

report::RowSet radky_sa(db::Database &ucet, const QString &tabulka, const QString &poradi)
{
    // One statement in the index's order: a cursor would page through the table.
    const db::TableDef sa = saldoSaDef();
    QStringList klic;
    // An empty or unknown index name leaves the key to rowid alone. For an index over an Alpha
    // field F1 and a numeric field F2 the order becomes F1 COLLATE CZECH_CI,F2,rowid, so text
    // sorts by Czech rules regardless of case.
    if (const db::IndexDef *i = sa.index(poradi))
        for (const QString &f : i->fields)
            klic << f + (sa.field(f)->type == db::FieldType::Alpha ? QStringLiteral(" COLLATE CZECH_CI") : QString());
    // Gives rows with equal keys a fixed order and keeps the ORDER BY valid when there is no
    // index.
    klic << QStringLiteral("rowid");
    db::Query q = ucet.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabulka, klic.join(QLatin1Char(','))));
    report::QuerySource zdroj(q);
    return report::RowSet::read(zdroj);
}

Podklady nacti_podklady(db::Database &ucet, const framework::FiremniUdaje &firma, const Predani &p)
{
    const io::Result<RidUcet> rid = cti_ridici_soubor(ucet.folder());
    // An unreadable control file ends the whole preparation with an exception, before the
    // addresses and rows are read.
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    Podklady k;
    k.predani = p;
    k.firma = firma;
    k.rid = *rid;
    k.adresy = nacti_adresar(ucet);
    k.radky = radky_sa(ucet, p.tabulka, p.poradi);
    return k;
}

TiskSalda::TiskSalda(Podklady p) : m_p(std::move(p)), m_report(std::make_unique<report::Report>(QStringLiteral("QuickRep1")))
{
    m_report->page().landscape = true;
    // p was moved from in the initialiser list, so the rows must be taken from m_p.
    m_report->setRows(m_p.radky);
}

// Pads to three digits: 7 gives 007, while 1234 keeps its four.
QString tri(int cislo)
{
    return QStringLiteral("%1").arg(cislo, 3, 10, QLatin1Char('0'));
}

// A value that is null or not a number reads as 0, which callers can't tell from a real zero.
int cele(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toInt();
}

double cislo(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toDouble();
}

bool faktura(const report::Context &c)
{
    return c.value(QStringLiteral("FaPl")).toString() == QLatin1String("FA");
}

// x holds the column edges, and eight of them are needed for the seven columns: each caption spans
// from edge s to edge konec. The heading takes two lines of vyskaRadku, with one caption stretched
// over the three posting columns.
void hlavickaStavu(report::Band &h, const double *x, double vyskaRadku)
{
    const auto text = [&](int s, int konec, double y, const char *t) {
        h.text(x[s], y, x[konec] - x[s], vyskaRadku, QString::fromUtf8(t)).sized(7);
    };
    text(0, 1, 0, "SU / AU");
    text(1, 2, 0, "dodavatel");
    text(1, 2, vyskaRadku, "odběratel");
    text(2, 3, 0, "číslo");
    text(2, 3, vyskaRadku, "faktury");
    text(3, 6, 0, "z  ú  č  t  o  v  á  n  o");
    text(3, 4, vyskaRadku, "měsíc-rok");
    text(4, 5, vyskaRadku, "doklad");
    text(5, 6, vyskaRadku, "položka");
    text(6, 7, 0, "faktura");
    text(6, 7, vyskaRadku, "platba");
}

// Fills the items of a row by name, so the band must use these names. An invoice shows its due
// date and dots for the payment, and any other row the reverse. Su 311 with Au 5 prints 311/005,
// and with Au 0 it prints 311/ followed by dots.
void spolecneSloupce(report::Context &c)
{
    const auto datum = [&](const char *pole) {
        return c.value(QString::fromLatin1(pole)).toDate().toString(QStringLiteral("d.M.yyyy"));
    };
    const int au = cele(c, "Au");
    const bool fa = faktura(c);
    const QString prazdne = QStringLiteral("...      ");
    c.setText(QStringLiteral("Ucet"), QString::number(cele(c, "Su")) + QLatin1Char('/') + (au == 0 ? QStringLiteral(" ...") : tri(au)));
    c.setText(QStringLiteral("Dod"), QString::number(cele(c, "Dod_odb")));
    c.setText(QStringLiteral("Cfa"), framework::desetinny_text(cislo(c, "Cfa")));
    c.setText(QStringLiteral("Obdobi"), QStringLiteral("%1/%2").arg(cele(c, "Mesic_zuctovani"), 2, 10, QLatin1Char('0'))
                                             .arg(cele(c, "Rok_zuctovani")));
    c.setText(QStringLiteral("Doklad"), QString::number(cele(c, "Doklad")));
    c.setText(QStringLiteral("Polozka"), QString::number(cele(c, "Polozka")));
    c.setText(QStringLiteral("FaPl"), c.value(QStringLiteral("FaPl")).toString());
    c.setText(QStringLiteral("Splatnost"), fa ? datum("Datum_splatnosti") : prazdne);
    c.setText(QStringLiteral("Platba"), fa ? prazdne : datum("Datum_zuctovani"));
}

QString tecky(double castka)
{
    const QString t = framework::cislo_na_text(0, 2, castka);
    // Compares the formatted text, not the amount, so a remainder that rounds to 0.00 is shown as
    // dots as well.
    return t == QLatin1String("0.00") ? QStringLiteral("...") : t;
}

// Remembers the last valid month for the whole program: after 5, a call with 0 or 13 still returns
// 5. Until a valid month has been given the result is 0.
int mesic_tisku(int mesic)
{
    static int posledni = 0;
    if (mesic >= 1 && mesic <= 12)
        posledni = mesic;
    return posledni;
}

// Last day of the month as text: month 4 of 2023 gives 30.4.2023.
QString konec_mesice(int m, int y)
{
    return QStringLiteral("%1.%2.%3").arg(framework::dni_v_mesici(m, y)).arg(m).arg(y);
}

void titulniPas(report::Report &r, double sirka, const Podklady &p, const QString &titulek, bool omezeni)
{
    // The restriction line lies between 22 and 27 mm and needs the higher band; without it the
    // address block ends at 20 mm.
    report::Band &t = r.title(omezeni ? 30 : 25);
    t.text(0, 0, 80, 5, p.firma.Adr1).bold();
    t.text(0, 5, 80, 5, p.firma.Adr2);
    t.text(0, 10, 80, 5, p.firma.Adr3);
    t.text(0, 15, 80, 5, QStringLiteral("IČ ") + p.firma.ICO);
    t.text(sirka / 2 - 75, 2, 150, 7, titulek).named(QStringLiteral("QRLabel2")).center().bold().sized(11);
    t.text(sirka - 45, 0, 45, 5, p.predani.rok).named(QStringLiteral("QRLabel1")).right();
    t.system(sirka - 45, 5, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    if (omezeni)
        t.text(0, 22, sirka, 5, p.predani.omezeni).named(QStringLiteral("QRLabel22"));
}

void patickaStranky(report::Report &r, double sirka)
{
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("strana ")).right();
}

// Call it once an invoice is complete. Its balance and due date go into the recapitulation as of
// month m of year y, and the message appears only if pridej refuses them and a handler is set.
void zapocti_fakturu(const Podklady &p, Rekapitulace &rek, FakturaVRekapitulaci &f, int su, int m, int y)
{
    if (!rek.pridej(p.rid, su, f.zustatek(), f.splatnost(), m, y) && p.hlaseni)
        p.hlaseni(QStringLiteral("Sem by počítač neměl dojít."));
    // Must follow pridej, which reads the values cleared here. It runs after a refusal too, so
    // nothing carries over into the next invoice.
    f.vycisti();
}

report::Group &skupina(report::Report &r, const QString &pole, double hlavicka, double paticka)
{
    // Looked up once and captured by value, so the rows must already be set and their field order
    // must not change afterwards.
    const int i = r.rows().fields ? r.rows().fields->indexOf(pole) : -1;
    report::Group &g = r.group([i](const report::Row &row) { return row.value(i); }, hlavicka, paticka);
    g.field = pole;
    return g;
}

SkupinyStavu skupinyStavu(report::Report &r, const Volby &v, double vyskaPartnera, double vyskaFaktury)
{
    // Groups are created from the outermost to the innermost, and that order must match the sort
    // order of the rows, or one invoice would break into several groups. The partner members keep
    // their initial value when the options ask for no partner group, so callers have to check
    // them.
    SkupinyStavu s{};
    s.su = skupina(r, QStringLiteral("Su"), 0, 10).footer;
    s.au = skupina(r, QStringLiteral("Au"), 0, 10).footer;
    if (skupinaPartnera(v)) {
        report::Group &p = skupina(r, QStringLiteral("Dod_Odb"), 0, vyskaPartnera);
        s.partner = p.footer;
        s.partnerHlavicka = p.header;
    }
    s.faktura = skupina(r, QStringLiteral("Cfa"), 0, vyskaFaktury).footer;
    return s;
}

void adresaDrobnych(report::Band &detail, double x, double vyskaRadku)
{
    report::Band &ch = detail.child(4 * vyskaRadku);
    for (int i = 0; i < 4; ++i)
        ch.text(x, vyskaRadku * i, 80, vyskaRadku, {}).named(QStringLiteral("A%1").arg(i + 1)).sized(7);
    ch.beforePrint([](report::Context &c) {
        // Only rows with partner number 0 carry their own address in A1 to A4; for the others the
        // extra band is hidden and takes no four lines.
        if (cele(c, "Dod_odb") != 0) {
            c.hide();
            return;
        }
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("A%1").arg(i + 1), c.value(QStringLiteral("A%1").arg(i + 1)).toString());
    });
}

namespace {

using Radek = std::array<QString, 7>;

Radek oddelovac(int carek)
{
    Radek r;
    r[0] = QString(5, QLatin1Char('-'));
    for (size_t i = 1; i < r.size(); ++i)
        r[i] = QString(carek, QLatin1Char('-'));
    return r;
}

Radek radek(const char *const (&texty)[7])
{
    Radek r;
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = QString::fromUtf8(texty[i]);
    return r;
}

// Adds a line for each account that the recapitulation marks for printing, with six neighbouring
// amounts: prvniSloupec 1 takes columns 1 to 6, and 7 takes columns 7 to 12.
void radkyUctu(std::vector<Radek> &v, const RidUcet &rid, const Rekapitulace &rek, int prvniSloupec, int mezer)
{
    for (int u = 0; u < Rekapitulace::kRadku; ++u) {
        if (!rek.tiskne(u))
            continue;
        Radek r;
        r[0] = tri(ucetRekapitulace(rid, u)) + QLatin1Char(':');
        for (int s = 0; s < 6; ++s) {
            const double c = rek.castka(u, prvniSloupec + s);
            // Amounts within 0.001 of zero become dots. The cells are right-aligned, so the
            // trailing spaces push the dots to the left.
            r[size_t(s + 1)] = std::fabs(c) <= 0.001 ? QStringLiteral("...") + QString(mezer, QLatin1Char(' '))
                                                     : framework::cislo_na_text(0, 2, c);
        }
        v.push_back(r);
    }
}

// Rebuilds the band's items from its lines: a hook may run again when the preview lays out anew.
void vypis(report::Band &b, double sirka, const std::vector<Radek> &radky, const QString &nadpis = {})
{
    // The account column has a fixed width and the six amounts share the rest: a width of 254 mm
    // leaves 240, or 40 mm each.
    const double vyska = 3.5, prvni = 14, sloupec = (sirka - prvni) / 6;
    // The heading takes two line heights, its own and an empty one below it.
    const int odsazeni = nadpis.isEmpty() ? 0 : 2;
    b.items().clear();
    if (!nadpis.isEmpty())
        b.text(0, 0, sirka, vyska, nadpis).center().bold();
    for (size_t i = 0; i < radky.size(); ++i) {
        const double y = double(i + size_t(odsazeni)) * vyska;
        b.text(0, y, prvni, vyska, radky[i][0]).family(QStringLiteral("DejaVu Sans Mono")).sized(7);
        for (size_t s = 1; s < 7; ++s)
            b.text(prvni + double(s - 1) * sloupec, y, sloupec, vyska, radky[i][s])
                .family(QStringLiteral("DejaVu Sans Mono")).sized(7).right();
    }
    // The band was created with zero height and grows with the accounts: eight lines and a heading
    // make (8 + 2) * 3.5 = 35 mm.
    b.setHeight(double(radky.size() + size_t(odsazeni)) * vyska);
}

} // namespace

// Each heading cell stands above the amount of the same position, so the second table's first cell
// belongs to column 7 and its next to column 8. Trailing spaces matter, because the cells are
// right-aligned. The object is static, which lets the report hooks keep a reference to it.
const TextyRekapitulace &rekapitulaceStavu()
{
    static const TextyRekapitulace t{
        28, 13,
        {{"", "nezaplacené   ", "termín     ", "po lhůtě        ", "po lhůtě        ", "po lhůtě        ", "po lhůtě        "},
         {"SU:", "faktury  celkem ", "neprošel   ", "do 1 měsíce    ", "nad 1 do 2 měs.", "nad 2 do 3 měs.", "nad 3 do 6 měs."}},
        {{"", "po lhůtě        ", "po lhůtě        ", "po lhůtě        ", "po lhůtě        ", "po lhůtě        ", "po lhůtě        "},
         {"SU:", "nad 6 do 12 měs.", "nad 12 do 18 měs.", "nad 18 do 24 měs.", "nad 24 do 30 měs.", "nad 30 do 36 měs.",
          "nad 36 měsíců  "}}};
    return t;
}

const TextyRekapitulace &rekapitulaceUcetni()
{
    static const TextyRekapitulace t{
        23, 10,
        {{"", "nezaplacené   ", "termín    ", "po lhůtě      ", "po lhůtě      ", "po lhůtě      ", "po lhůtě      "},
         {"SU:", "faktury  celkem ", "neprošel   ", "do 1 měsíce    ", "nad 1 do 2 měs.", "nad 2 do 3 měs.", "nad 3 do 6 měs."}},
        {{"", "po lhůtě    ", "po lhůtě    ", "po lhůtě    ", "po lhůtě    ", "po lhůtě    ", "po lhůtě      "},
         {"SU:", "6 až 12 měs.", "12 až 18 měs.", "18 až 24 měs.", "24 až 30 měs.", "30 až 36 měs.", "nad 36 měsíců  "}}};
    return t;
}

void konecSRekapitulaci(report::Report &r, double sirka, const RidUcet &rid, const Rekapitulace &rek,
                        const TextyRekapitulace &texty)
{
    report::Band &s = r.summary(8);
    s.text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    report::Band &prvni = s.child(0);
    prvni.newPage();
    // The lines are built when the band is about to print, so they show the recapitulation as it
    // stands then, not as it was during set-up. rid, rek and texty are captured by reference and
    // must outlive every preview or print of the report.
    prvni.beforePrint([sirka, &rid, &rek, &texty](report::Context &c) {
        std::vector<Radek> v{oddelovac(texty.carek), radek(texty.prvni[0]), radek(texty.prvni[1]), oddelovac(texty.carek)};
        radkyUctu(v, rid, rek, 1, texty.mezer);
        v.push_back(oddelovac(texty.carek));
        vypis(c.band(), sirka, v, QStringLiteral("REKAPITULACE  POHLEDÁVEK  A  ZÁVAZKŮ  PODLE  LHŮTY  SPLATNOSTI"));
    });
    // Hangs on the first table's band and so follows it; the three empty lines at its start leave
    // a gap of 10.5 mm.
    report::Band &druhy = prvni.child(0);
    druhy.beforePrint([sirka, &rid, &rek, &texty](report::Context &c) {
        std::vector<Radek> v{Radek{}, Radek{}, Radek{}, oddelovac(texty.carek), radek(texty.druhy[0]), radek(texty.druhy[1]),
                             oddelovac(texty.carek)};
        radkyUctu(v, rid, rek, 7, texty.mezer);
        v.push_back(oddelovac(texty.carek));
        vypis(c.band(), sirka, v);
    });
}

} // namespace ledger::saldokonto
