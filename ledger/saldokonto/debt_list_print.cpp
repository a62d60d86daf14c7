/*
 * Lays out two printed lists and hangs handlers on their report bands. In both, the detail handler
 * adds a row to running totals and hides it, and the group footers turn the totals into printed
 * lines and clear them for the next group. The first list passes sums upwards from invoice to side
 * to partner; the second adds a row to the partner and the account at once. Both need rows sorted
 * in group order, otherwise a group would break into several partial totals. Layout is built in
 * the constructors, while start handlers reset the totals for a new run.
 */
#include "ledger/saldokonto/debt_list_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"

#include <cmath>

namespace ledger::saldokonto {

namespace {

constexpr double kRadek = 4;

// Amounts within 0.001 of zero come out as dots, the same tolerance by which an invoice counts as
// settled further down.
QString castka(double c)
{
    return std::fabs(c) <= 0.001 ? QStringLiteral("...") : framework::cislo_na_text(0, 2, c);
}

// Anything not starting with P, an empty value included, falls on the issued side.
bool prijata(const report::Context &c)
{
    return c.value(QStringLiteral("PV")).toString().startsWith(QLatin1Char('P'));
}

// Columns of the current list.
enum Sloupec { cDod, cCfa, cVystaveno, cSplatnost, cDny, cFakturovano, cUhrazeno, cZbyva, cStrana, kSloupcu };
// Left edges of the columns plus one closing edge, so the width of column s is kX[s + 1] - kX[s];
// cZbyva starts at 138 and is 28 wide. A new column needs an entry here, in the enum and in both
// text arrays of stavba().
constexpr double kX[kSloupcu + 1] = {0, 16, 38, 56, 74, 86, 112, 138, 166, 180};

report::Item &sloupec(report::Band &b, int s, double y, const QString &text = {})
{
    // The indent is also taken off the width, so the right edge stays put: the side column starts
    // at 169, is 11 wide and ends at 180.
    const double odsazeni = s == cStrana ? 3 : 0;
    report::Item &it = b.text(kX[s] + odsazeni, y, kX[s + 1] - kX[s] - odsazeni, kRadek, text).sized(7);
    // The range test relies on the amount columns standing next to each other in the enum.
    if (s == cDny || (s >= cFakturovano && s <= cZbyva))
        it.right();
    return it;
}

} // namespace

TForm94::TForm94(Podklady p) : TiskSalda(std::move(p))
{
    // The orientation has to be set before stavba(), which reads the printable width to place
    // lines and centred texts.
    m_report->page().landscape = false;
    m_report->setFormName(QStringLiteral("Form94"));
    m_report->setTitle(QStringLiteral("soupis pohledávek a dluhů"));
    stavba();
}

bool TForm94::posledniFakturaPartnera(const report::Context &c) const
{
    // The look-ahead row: the one after the invoice's last row.
    const std::vector<report::Row> &radky = m_report->rows().rows;
    // The row number serves here as the zero-based index of the following row. Past the end of the
    // data there is no such row, which counts as a change of partner.
    const size_t dalsi = size_t(c.rowNumber());
    return dalsi >= radky.size()
        || radky[dalsi].value(QStringLiteral("Dod_Odb")).toInt() != c.value(QStringLiteral("Dod_Odb")).toInt();
}

void TForm94::stavba()
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    const Volby &v = m_p.predani.volby;
    // polozkove and den are copied because the handlers that capture them run after this method
    // has returned.
    const bool polozkove = v.aktualni.polozkove;
    const QDate den = v.keDni;
    titulniPas(r, w, m_p, m_p.predani.titulek, false);
    // The note is left out when meze.su is 0; a meze.au of -1 leaves the place after the slash
    // blank, whereas 0 would be printed.
    if (v.meze.su != 0) {
        const QString au = v.meze.au == -1 ? QString() : QString::number(v.meze.au);
        r.band(report::BandType::Title)
            ->text(0, 21, w, 4, QStringLiteral("( zahrnuje pouze účet %1 / %2 )").arg(v.meze.su).arg(au))
            .named(QStringLiteral("QRLabel33"))
            .center();
    }

    report::Band &h = r.columnHeader(10);
    const char *const hlavicka[][2] = {{"dodavatel", "odběratel"}, {"číslo", "faktury"}, {"datum", "vystavení"},
                                       {"datum", "splatnosti"},   {"dny", "prodl."},     {"fakturováno", "Kč"},
                                       {"uhrazeno", "Kč"},        {"zbývá", "uhradit Kč"}, {"přijatá", "vydaná"}};
    for (int s = 0; s < kSloupcu; ++s) {
        sloupec(h, s, 0, QString::fromUtf8(hlavicka[s][0]));
        sloupec(h, s, 4, QString::fromUtf8(hlavicka[s][1]));
    }
    h.line(0, 9.5, w, 9.5);

    // Groups are created from the outside in: partner, side, invoice. The footers count on closing
    // in the opposite order, since the invoice footer feeds m_strana and the side footer feeds
    // m_partner before the partner footer prints it.
    report::Group &gPartner = skupina(r, QStringLiteral("Dod_Odb"), 22, 10);
    report::Band &ph = *gPartner.header;
    ph.text(0, 1, 30, kRadek, {}).named(QStringLiteral("Cislo")).sized(7).bold();
    for (int i = 0; i < 4; ++i)
        ph.text(30, 1 + kRadek * i, 80, kRadek, {}).named(QStringLiteral("Radek%1").arg(i + 1)).sized(7);
    const char *const osoby[] = {"ředitel:", "ekonom:", "telefon:"};
    for (int i = 0; i < 3; ++i)
        ph.text(120, 1 + kRadek * i, 20, kRadek, QString::fromUtf8(osoby[i])).sized(7);
    ph.beforePrint([this](report::Context &c) {
        const int dod = cele(c, "Dod_Odb");
        c.setText(QStringLiteral("Cislo"), QString::number(dod));
        // The address comes from one of three places: fixed wording for partner 0, the directory
        // loaded in m_p.adresy, or, for a number missing there, columns A1 to A4 of the row
        // itself.
        Adresa a;
        if (dod == 0) {
            a = {QString(), QStringLiteral("    drobní"), QStringLiteral("odběratelé"), QString()};
        } else if (const auto it = m_p.adresy.find(dod); it != m_p.adresy.end()) {
            a = it->second;
        } else {
            for (int i = 0; i < 4; ++i)
                a[size_t(i)] = c.value(QStringLiteral("A%1").arg(i + 1)).toString();
        }
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("Radek%1").arg(i + 1), a[size_t(i)]);
    });

    report::Group &gStrana = skupina(r, QStringLiteral("PV"), 0, kRadek + 1);
    report::Group &gFaktura = skupina(r, QStringLiteral("Cfa"), 0, kRadek);

    report::Band &d = r.detail(kRadek);
    d.beforePrint([this](report::Context &c) {
        if (faktura(c)) {
            // The dates come from the invoice's first invoice row; later ones add their amount but
            // leave the dates alone. The flag is set even when those dates are empty, and stays
            // false for a payment without an invoice row.
            if (!m_maFakturu) {
                m_maFakturu = true;
                m_vystaveno = c.value(QStringLiteral("Datum_vystaveni")).toDate();
                m_splatnost = c.value(QStringLiteral("Datum_splatnosti")).toDate();
            }
            m_faktura.fakturovano += cislo(c, "Fakturovano");
        } else {
            m_faktura.zaplaceno += cislo(c, "Zaplaceno");
        }
        c.hide();
    });

    report::Band &f = *gFaktura.footer;
    const char *const pole[] = {"Dod", "Cfa", "Vystaveno", "Splatnost", "Dny", "Fakturovano", "Uhrazeno", "Zbyva", "Strana"};
    for (int s = 0; s < kSloupcu; ++s)
        sloupec(f, s, 0).named(QString::fromLatin1(pole[s]));
    f.beforePrint([this, polozkove, den](report::Context &c) {
        // A settled invoice is neither printed nor added to the side totals, so those sums cover
        // unpaid invoices alone. With 1000 invoiced and 400 paid, 1000 and 400 go into the side
        // and 600 is shown as remaining.
        const bool tisk = std::fabs(m_faktura.fakturovano - m_faktura.zaplaceno) > 0.001;
        if (tisk) {
            const auto datum = [this](const QDate &d) {
                return m_maFakturu && d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("...");
            };
            c.setText(QStringLiteral("Dod"), QString::number(cele(c, "Dod_Odb")));
            c.setText(QStringLiteral("Cfa"), framework::desetinny_text(cislo(c, "Cfa")));
            c.setText(QStringLiteral("Vystaveno"), datum(m_vystaveno));
            c.setText(QStringLiteral("Splatnost"), datum(m_splatnost));
            // Without an invoice row an invalid date is passed, which kolik_je_to_dni() turns into
            // a question mark.
            c.setText(QStringLiteral("Dny"), kolik_je_to_dni(m_maFakturu ? m_splatnost : QDate(), den));
            c.setText(QStringLiteral("Fakturovano"), castka(m_faktura.fakturovano));
            c.setText(QStringLiteral("Uhrazeno"), castka(m_faktura.zaplaceno));
            c.setText(QStringLiteral("Zbyva"), castka(m_faktura.zbyva()));
            // Red marks a partner with a single invoice: m_prvni has not been cleared yet and the
            // next row belongs to somebody else. In the itemised list such a partner gets no total
            // line below, so this amount stands for the total.
            c.setColor(QStringLiteral("Zbyva"), m_prvni && posledniFakturaPartnera(c) ? Qt::red : Qt::black);
            c.setText(QStringLiteral("Strana"), prijata(c) ? QStringLiteral("PŘ") : QStringLiteral("VYD"));
            // Adding happens before the line may be hidden, so the list without items still gets
            // its side totals.
            m_strana.fakturovano += m_faktura.fakturovano;
            m_strana.zaplaceno += m_faktura.zaplaceno;
            ++m_fakturStrany;
            ++(prijata(c) ? m_prijatych : m_vydanych);
        }
        if (!tisk || !polozkove)
            c.hide();
        // Cleared for hidden invoices too; otherwise the amounts and dates of a settled invoice
        // would run into the next one.
        m_faktura = {};
        m_maFakturu = false;
        m_vystaveno = m_splatnost = QDate();
        m_prvni = false;
    });

    report::Band &s = *gStrana.footer;
    s.text(kX[cVystaveno], 0.5, kX[cFakturovano] - kX[cVystaveno], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    sloupec(s, cFakturovano, 0.5).named(QStringLiteral("Fakturovano")).bold();
    sloupec(s, cUhrazeno, 0.5).named(QStringLiteral("Uhrazeno")).bold();
    sloupec(s, cZbyva, 0.5).named(QStringLiteral("Zbyva")).bold();
    s.beforePrint([this, polozkove](report::Context &c) {
        // Received invoices count as plus and issued ones as minus, so the partner total is what
        // we owe after offsetting. With 500 left to pay and 200 to receive it is 300; a negative
        // result means the partner owes us.
        const double znamenko = prijata(c) ? 1 : -1;
        m_partner.fakturovano += znamenko * m_strana.fakturovano;
        m_partner.zaplaceno += znamenko * m_strana.zaplaceno;
        c.setText(QStringLiteral("Popis"), prijata(c) ? QStringLiteral("celkem máme platit :") : QStringLiteral("celkem máme dostat :"));
        c.setText(QStringLiteral("Fakturovano"), castka(m_strana.fakturovano));
        c.setText(QStringLiteral("Uhrazeno"), castka(m_strana.zaplaceno));
        c.setText(QStringLiteral("Zbyva"), castka(m_strana.zbyva()));
        // With one printed invoice the total would only repeat its line. Without items this line
        // is all that shows the side, so it stays.
        if (polozkove && m_fakturStrany <= 1)
            c.hide();
        m_strana = {};
        m_fakturStrany = 0;
    });

    report::Band &p = *gPartner.footer;
    p.text(kX[cVystaveno], 3, kX[cZbyva] - kX[cVystaveno], kRadek, QStringLiteral("Celkem za dodavatele - odběratele"))
        .named(QStringLiteral("Celkem")).sized(7).bold();
    sloupec(p, cZbyva, 3).named(QStringLiteral("Zbyva")).bold();
    p.line(0, 0.5, w, 0.5);
    p.beforePrint([this](report::Context &c) {
        // The counters hold unpaid invoices, so the net total appears when both sides have
        // something open. Otherwise the band shrinks to the height of its ruled line.
        const bool obe = m_prijatych > 0 && m_vydanych > 0;
        // Height and visibility are set for each partner because the same band and items are used
        // again for the next one.
        c.band().setHeight(obe ? 11 : 2.5);
        c.item(QStringLiteral("Celkem"))->visible = obe;
        c.item(QStringLiteral("Zbyva"))->visible = obe;
        c.setText(QStringLiteral("Zbyva"), castka(m_partner.zbyva()));
        m_partner = {};
        m_prijatych = m_vydanych = 0;
        // Set again here so that the next partner's first invoice can qualify for the red amount.
        m_prvni = true;
    });

    r.summary(8).text(0, 2, w, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    patickaStranky(r, w);

    r.onStart([this] {
        m_faktura = m_strana = m_partner = {};
        m_maFakturu = false;
        m_fakturStrany = m_prijatych = m_vydanych = 0;
        m_prvni = true;
    });
}

namespace {

enum SloupecU { uSu, uDod, uR1, uR4, uPMd, uPDal, uOMd, uODal, uZustatek, kSloupcuU };
constexpr double kXU[kSloupcuU + 1] = {0, 12, 26, 86, 146, 172, 198, 224, 250, 277};

report::Item &sloupecU(report::Band &b, int s, double y, const QString &text = {})
{
    report::Item &it = b.text(kXU[s], y, kXU[s + 1] - kXU[s], kRadek, text).sized(7);
    // The amount columns close the enum, so one comparison covers them; a text column added after
    // uPMd would be right-aligned as well.
    if (s >= uPMd)
        it.right();
    return it;
}

// The opening state netted to the larger side.
void spocitej_zustatek(double &md, double &dal)
{
    // Netting keeps the difference: 500 and 300 become 200 and 0, while 300 and 500 become 0 and
    // 200. A second call changes nothing, which matters because the partner footer nets before it
    // calls radek(), which nets again.
    if (std::fabs(md - dal) < 0.001) {
        md = dal = 0;
    } else if (md > dal) {
        md -= dal;
        dal = 0;
    } else {
        dal -= md;
        md = 0;
    }
}

// The order must match the enum from uPMd on, as castkyRadku() pairs entry i with column uPMd + i.
// radek() fills the items by these names in both footers.
const char *const kCastkyU[] = {"PMd", "PDal", "OMd", "ODal", "Zustatek"};

void castkyRadku(report::Band &b, double y)
{
    for (int i = 0; i < 5; ++i)
        sloupecU(b, uPMd + i, y).named(QString::fromLatin1(kCastkyU[i]));
}

} // namespace

TForm95::TForm95(Podklady p) : TiskSalda(std::move(p))
{
    m_report->setFormName(QStringLiteral("Form95"));
    m_report->setTitle(QStringLiteral("účetní soupis pohledávek a dluhů"));
    stavba();
}

void TForm95::radek(report::Context &c, Soucty &s) const
{
    // Changes the caller's totals in place; both callers clear them afterwards. Opening sums of
    // 500 and 300 with turnovers of 100 and 50 print as 200 and dots, then 100 and 50, and a
    // balance of 250.
    spocitej_zustatek(s.pm, s.pd);
    c.setText(QStringLiteral("PMd"), framework::castka_nebo_tecky(s.pm));
    c.setText(QStringLiteral("PDal"), framework::castka_nebo_tecky(s.pd));
    c.setText(QStringLiteral("OMd"), tecky(s.om));
    c.setText(QStringLiteral("ODal"), tecky(s.od));
    c.setText(QStringLiteral("Zustatek"), framework::cislo_na_text(0, 2, s.pm - s.pd + s.om - s.od));
}

void TForm95::stavba()
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    const Volby &v = m_p.predani.volby;
    titulniPas(r, w, m_p, QStringLiteral("ÚČETNÍ  SOUPIS  POHLEDÁVEK  A  DLUHŮ"), false);
    report::Band &t = *r.band(report::BandType::Title);
    t.text(w / 2 - 40, 9, 80, 5, {}).named(QStringLiteral("KDni")).center();

    report::Band &h = r.columnHeader(10);
    const char *const hlavicka[][2] = {{"SU", ""}, {"dodavatel", "odběratel"}, {"první řádek adresy", ""},
                                       {"čtvrtý  řádek adresy", ""}};
    for (int s = 0; s <= uR4; ++s) {
        sloupecU(h, s, 0, QString::fromUtf8(hlavicka[s][0]));
        sloupecU(h, s, 4, QString::fromUtf8(hlavicka[s][1]));
    }
    h.text(kXU[uPMd], 0, kXU[uOMd] - kXU[uPMd], kRadek, {}).named(QStringLiteral("Stav")).sized(7).center();
    h.text(kXU[uOMd], 0, kXU[uZustatek] - kXU[uOMd], kRadek, {}).named(QStringLiteral("Obraty")).sized(7).center();
    sloupecU(h, uPMd, 4, QStringLiteral("má dáti"));
    sloupecU(h, uPDal, 4, QStringLiteral("dal"));
    sloupecU(h, uOMd, 4, QStringLiteral("má dáti"));
    sloupecU(h, uODal, 4, QStringLiteral("dal"));
    sloupecU(h, uZustatek, 0, QStringLiteral("zůstatek"));
    sloupecU(h, uZustatek, 4).named(QStringLiteral("KDni"));
    h.line(0, 9.5, w, 9.5);

    report::Group &gSu = skupina(r, QStringLiteral("Su"), 0, kRadek + 2);
    report::Group &gDod = skupina(r, QStringLiteral("Dod_odb"), 0, kRadek);

    r.detail(kRadek).beforePrint([this](report::Context &c) {
        const double md = cislo(c, "Md"), dal = cislo(c, "Dal");
        // Rows posted in the report's month and year are turnover; the rest go into the opening
        // state. m_m and m_y therefore have to be set by the start handler before the first row
        // arrives.
        const bool obrat = cele(c, "Mesic_zuctovani") == m_m && cele(c, "Rok_zuctovani") == m_y;
        for (Soucty *s : {&m_partner, &m_ucet}) {
            (obrat ? s->om : s->pm) += md;
            (obrat ? s->od : s->pd) += dal;
        }
        c.hide();
    });

    report::Band &p = *gDod.footer;
    const char *const pole[] = {"Su", "Dod", "R1", "R4"};
    for (int s = 0; s <= uR4; ++s)
        sloupecU(p, s, 0).named(QString::fromLatin1(pole[s]));
    castkyRadku(p, 0);
    p.beforePrint([this](report::Context &c) {
        Soucty &s = m_partner;
        // Netting comes before the test, so a partner with 500 on both opening sides and no
        // turnover is left out. Turnovers are tested separately, so 100 against 100 in the month
        // still prints.
        spocitej_zustatek(s.pm, s.pd);
        const bool tisk = std::fabs(s.pm) > 0.001 || std::fabs(s.pd) > 0.001 || std::fabs(s.om) > 0.001
            || std::fabs(s.od) > 0.001;
        if (tisk) {
            const int dod = cele(c, "Dod_odb");
            // Partner 0 gets fixed wording even if the directory holds an entry 0. A number not
            // found there is still listed, with a notice instead of the name and an empty fourth
            // line.
            const auto it = m_p.adresy.find(dod);
            const QString r1 = dod == 0 ? QStringLiteral("drobní odběratelé (dodavatelé)")
                : it != m_p.adresy.end() ? it->second[0] : QStringLiteral("adresa není v adresáři");
            c.setText(QStringLiteral("Su"), QString::number(cele(c, "Su")));
            c.setText(QStringLiteral("Dod"), QString::number(dod));
            c.setText(QStringLiteral("R1"), r1);
            c.setText(QStringLiteral("R4"), dod != 0 && it != m_p.adresy.end() ? it->second[3] : QString());
            radek(c, s);
        } else {
            c.hide();
        }
        s = {};
    });

    report::Band &u = *gSu.footer;
    u.text(0, 1, kXU[uR1], kRadek, {}).named(QStringLiteral("Su")).sized(7).bold();
    sloupecU(u, uR1, 1, QStringLiteral("celkem:")).bold();
    castkyRadku(u, 1);
    u.line(0, 0.5, w, 0.5);
    u.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Su"), QStringLiteral("SU  %1").arg(cele(c, "Su")));
        // The account is netted from its own raw sums, so its opening columns need not equal the
        // sum of the partner lines: partners with 200 debit and 300 credit give an account line of
        // 100 credit.
        radek(c, m_ucet);
        m_ucet = {};
    });

    r.summary(8).text(0, 2, w, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    patickaStranky(r, w);

    // v, t and h are references to the options in m_p and to bands of the report, not to locals of
    // stavba(), so the handler can still use them when printing starts.
    r.onStart([this, &v, &t, &h] {
        m_partner = m_ucet = {};
        m_m = mesic_tisku(v.mesic);
        m_y = v.rok;
        // Day and month are padded to two digits here but not in the opening heading: for month 4
        // of 2023 the texts read 30.04.2023 and 1.4.2023.
        const QString konec = QStringLiteral("%1.%2.%3").arg(framework::dni_v_mesici(m_m, m_y), 2, 10, QLatin1Char('0'))
                                  .arg(m_m, 2, 10, QLatin1Char('0')).arg(m_y);
        t.item(QStringLiteral("KDni"))->text = QStringLiteral("k  ") + konec;
        h.item(QStringLiteral("Stav"))->text = QStringLiteral("stav k 1.%1.%2").arg(m_m).arg(m_y);
        h.item(QStringLiteral("Obraty"))->text = QStringLiteral("obraty za ") + v.mesicText;
        h.item(QStringLiteral("KDni"))->text = QStringLiteral("k ") + konec;
    });
}

} // namespace ledger::saldokonto
