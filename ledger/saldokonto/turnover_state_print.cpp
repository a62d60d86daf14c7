/*
 * Builds a report that sets the opening state beside one month's turnovers, with totals on up to
 * four levels. The constructor lays out the bands once; the figures come later, when the report
 * calls the callbacks set here. At the start they clear the sums and fix the month, each detail
 * row then adds its amounts to all levels at once, and each group footer prints its own level and
 * clears it. The callbacks hold this, so the object must stay in place while the report runs.
 */
#include "ledger/saldokonto/turnover_state_print.h"

#include "framework/base/numbers.h"

namespace ledger::saldokonto {

namespace {

// Columns of the detail row, in mm from the left margin.
enum Sloupec { cUcet, cDod, cCfa, cObdobi, cDoklad, cPolozka, cFaPl, cSplatnost, cPlatba, cPMd, cPDal, cOMd, cODal,
               // The amount columns cPMd to cZustatek must stay adjacent and in this order:
               // sloupec() aligns them as a range and the footers reach them as cPMd + i.
               cZustatek, cText, kSloupcu };
// There is one edge more than there are columns, so that sirka() can subtract for the last one
// too: cText gets 277 - 231 = 46 mm.
constexpr double kX[kSloupcu + 1] = {0, 13, 27, 47, 61, 75, 86, 96, 111, 126, 147, 168, 189, 210, 231, 277};
constexpr double kRadek = 4;

double sirka(int s)
{
    return kX[s + 1] - kX[s];
}

report::Item &sloupec(report::Band &b, int s, double y, const QString &text = {})
{
    // The text keeps clear of the balance before it.
    const double odsazeni = s == cText ? 2 : 0;
    // The inset moves the left edge and narrows the item alike, so the right edge holds: the text
    // column starts at 233, is 44 mm wide and still ends at 277.
    report::Item &it = b.text(kX[s] + odsazeni, y, sirka(s) - odsazeni, kRadek, text).sized(7);
    if (s >= cPMd && s <= cZustatek)
        it.right();
    return it;
}

// Same order as the values in castky() and, for the first four, as the columns from cPMd on; a
// swap would print sums under the wrong heading.
const char *const kCastky[] = {"PMd", "PDal", "OMd", "ODal", "Zustatek"};

} // namespace

TForm90::TForm90(Podklady p) : TiskSalda(std::move(p))
{
    m_report->setFormName(QStringLiteral("Form90"));
    m_report->setTitle(QStringLiteral("saldokonto účetní stav A"));
    stavba();
}

void TForm90::castky(report::Context &c, Uroven u, bool sTeckami) const
{
    const Soucty &s = m_soucty[size_t(u)];
    // The balance is derived and not stored: an opening 100 debit and 30 credit with turnovers of
    // 50 and 20 give 100 - 30 + 50 - 20 = 100.
    const double hodnoty[] = {s.pm, s.pd, s.om, s.od, s.zustatek()};
    for (int i = 0; i < 5; ++i)
        c.setText(QString::fromLatin1(kCastky[i]), sTeckami ? tecky(hodnoty[i]) : framework::cislo_na_text(0, 2, hodnoty[i]));
}

void TForm90::stavba()
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    // This is a reference to the options reached through m_p and not a local copy, so the start
    // callback can still use it after this method has returned. polozkove is copied into the
    // callbacks and stays as it was at construction.
    const Volby &v = m_p.predani.volby;
    const bool polozkove = v.ucetni.polozkove;
    titulniPas(r, w, m_p, m_p.predani.titulek);

    report::Band &h = r.columnHeader(10);
    hlavickaStavu(h, kX, 4);
    sloupec(h, cSplatnost, 0, QStringLiteral("datum"));
    sloupec(h, cSplatnost, 4, QStringLiteral("splatnosti"));
    sloupec(h, cPlatba, 0, QStringLiteral("datum"));
    sloupec(h, cPlatba, 4, QStringLiteral("zaplacení"));
    // Stav and Obraty each span a debit and a credit column, 42 mm together, and stay empty here
    // because their wording needs the month that onStart sets.
    h.text(kX[cPMd], 0, sirka(cPMd) + sirka(cPDal), kRadek, {}).named(QStringLiteral("Stav")).sized(7).center();
    h.text(kX[cOMd], 0, sirka(cOMd) + sirka(cODal), kRadek, {}).named(QStringLiteral("Obraty")).sized(7).center();
    sloupec(h, cPMd, 4, QStringLiteral("má dáti"));
    sloupec(h, cPDal, 4, QStringLiteral("dal"));
    sloupec(h, cOMd, 4, QStringLiteral("má dáti"));
    sloupec(h, cODal, 4, QStringLiteral("dal"));
    sloupec(h, cZustatek, 0, QStringLiteral("zůstatek"));
    sloupec(h, cZustatek, 4).named(QStringLiteral("KDni"));
    sloupec(h, cText, 0, QStringLiteral("t  e  x  t"));
    h.line(0, 9.5, w, 9.5);

    const SkupinyStavu g = skupinyStavu(r, v, 26, 8);

    report::Band &d = r.detail(kRadek);
    // One name per column in the order of Sloupec; the callback below finds the items by these
    // names.
    const char *const pole[] = {"Ucet", "Dod", "Cfa", "Obdobi", "Doklad", "Polozka", "FaPl", "Splatnost", "Platba",
                                "PMd", "PDal", "OMd", "ODal", "Zustatek", "Text"};
    for (int s = 0; s < kSloupcu; ++s)
        sloupec(d, s, 0).named(QString::fromLatin1(pole[s]));
    d.beforePrint([this, polozkove](report::Context &c) {
        const double md = cislo(c, "Md"), dal = cislo(c, "Dal");
        // A row is turnover only if both month and year match the printed ones; any other row goes
        // to the opening state. With 5/2024 printed, a row of 5/2023 is opening state.
        const bool obrat = cele(c, "Mesic_zuctovani") == m_m && cele(c, "Rok_zuctovani") == m_y;
        // Adding to all levels here means that no footer has to pass its sums upwards, so a
        // missing partner group does not disturb the account totals.
        for (Soucty &s : m_soucty) {
            (obrat ? s.om : s.pm) += md;
            (obrat ? s.od : s.pd) += dal;
        }
        // Runs on across invoices and partners until the account footer clears it: 500 debit
        // followed by 200 credit shows 500, then 300.
        m_zustatekAu += md - dal;
        m_faktura.pridej(faktura(c), cislo(c, "Fakturovano"), c.value(QStringLiteral("Datum_splatnosti")).toDate(), md, dal);
        // Hiding comes after the sums and m_faktura are fed, since the footers and the
        // recapitulation need the unprinted rows too.
        if (!polozkove) {
            c.hide();
            return;
        }
        const QString nic = QStringLiteral("...");
        spolecneSloupce(c);
        c.setText(QStringLiteral("PMd"), obrat ? nic : tecky(md));
        c.setText(QStringLiteral("PDal"), obrat ? nic : tecky(dal));
        c.setText(QStringLiteral("OMd"), obrat ? tecky(md) : nic);
        c.setText(QStringLiteral("ODal"), obrat ? tecky(dal) : nic);
        c.setText(QStringLiteral("Zustatek"), tecky(m_zustatekAu));
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("Text")).toString());
    });

    // The four sums on the first line; the balance under the month-end column of the second, or beside
    // the sums when the footer has one line.
    auto castkyPaticky = [](report::Band &b, double y, bool dvaRadky = true) {
        for (int i = 0; i < 4; ++i)
            sloupec(b, cPMd + i, y).named(QString::fromLatin1(kCastky[i]));
        sloupec(b, cZustatek, dvaRadky ? y + kRadek : y).named(QStringLiteral("Zustatek"));
        if (dvaRadky)
            sloupec(b, cODal, y + kRadek, QStringLiteral("zůstatek:"));
    };

    report::Band &f = *g.faktura;
    // The caption takes the width of the first three columns, 47 mm, so the account, partner and
    // document numbers are placed in the columns after it.
    f.text(0, 0, kX[cObdobi], kRadek, {}).named(QStringLiteral("Popis")).sized(7);
    sloupec(f, cObdobi, 0).named(QStringLiteral("Ucet"));
    sloupec(f, cDoklad, 0).named(QStringLiteral("Dod"));
    sloupec(f, cPolozka, 0).named(QStringLiteral("Doklad"));
    castkyPaticky(f, 0, false);
    // The reverse of the detail row: this footer is printed when the rows are hidden and hidden
    // when they are printed.
    f.beforePrint([this, polozkove](report::Context &c) {
        if (!polozkove) {
            c.setText(QStringLiteral("Popis"), QStringLiteral("zůstatek za fakturu ") + framework::desetinny_text(cislo(c, "Cfa"))
                                                   + QLatin1Char(':'));
            c.setText(QStringLiteral("Ucet"), QString::number(cele(c, "Su")) + QLatin1Char('/') + tri(cele(c, "Au")));
            c.setText(QStringLiteral("Dod"), QString::number(cele(c, "Dod_odb")));
            c.setText(QStringLiteral("Doklad"), QString::number(cele(c, "Doklad")));
            castky(c, Faktura, true);
        } else {
            c.hide();
        }
        // Done in both modes. Without the reset the next invoice would start with this one's sums,
        // and the recapitulation needs the invoice even if its footer is hidden.
        m_soucty[Faktura] = {};
        zapocti_fakturu(m_p, m_rek, m_faktura, cele(c, "Su"), m_m, m_y);
    });

    // The partner group may be absent; its level then keeps adding up unprinted until the next
    // start.
    if (report::Band *p = g.partner) {
        p->text(0, 0, 60, kRadek, {}).named(QStringLiteral("Partner")).sized(7).bold();
        for (int i = 0; i < 4; ++i)
            p->text(4, kRadek * (i + 1), 80, kRadek, {}).named(QStringLiteral("Radek%1").arg(i + 1)).sized(7);
        sloupec(*p, cPlatba, 0, QStringLiteral("celkem:"));
        castkyPaticky(*p, 0);
        p->beforePrint([this](report::Context &c) {
            const int dod = cele(c, "Dod_odb");
            // Any value other than PŘIJATÁ gives the customer wording. Partner 0 gets a collective
            // caption without a number.
            const bool prijata = c.value(QStringLiteral("PV")).toString() == QStringLiteral("PŘIJATÁ");
            c.setText(QStringLiteral("Partner"),
                      dod == 0 ? (prijata ? QStringLiteral("DROBNÍ  DODAVATELÉ") : QStringLiteral("DROBNÍ  ODBĚRATELÉ"))
                               : (prijata ? QStringLiteral("DODAVATEL  ") : QStringLiteral("ODBĚRATEL  ")) + QString::number(dod));
            const auto it = m_p.adresy.find(dod);
            // A partner without an address still prints: the second and third lines carry the
            // notice, the first and fourth stay blank.
            const Adresa a = it != m_p.adresy.end() ? it->second
                                                    : Adresa{QString(), QStringLiteral("Adresa není"), QStringLiteral("v adresáři."), QString()};
            for (int i = 0; i < 4; ++i)
                c.setText(QStringLiteral("Radek%1").arg(i + 1), a[size_t(i)]);
            castky(c, Partner, false);
            m_soucty[Partner] = {};
        });
    }

    report::Band &au = *g.au;
    au.text(0, 0, kX[cPMd], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    castkyPaticky(au, 0);
    au.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), QStringLiteral("Účet %1/%2 celkem:").arg(cele(c, "Su")).arg(tri(cele(c, "Au"))));
        castky(c, Analytika, false);
        // Cleared only after castky() has used the sums; the running balance goes with them, so
        // the next account starts from zero.
        m_soucty[Analytika] = {};
        m_zustatekAu = 0;
    });

    report::Band &su = *g.su;
    su.text(0, 0, kX[cPMd], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    castkyPaticky(su, 0);
    su.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), QStringLiteral("SU %1:").arg(cele(c, "Su")));
        castky(c, Synteticky, false);
        m_soucty[Synteticky] = {};
    });

    // m_rek is still empty while the bands are laid out; the invoice footers fill it during the
    // run.
    konecSRekapitulaci(r, w, m_p.rid, m_rek);
    patickaStranky(r, w);

    // If the report is run again, this reset keeps the second run from adding to the sums of the
    // first. The month must be set before the first detail row, which is compared with it.
    r.onStart([this, &h, &v] {
        m_soucty = {};
        m_zustatekAu = 0;
        m_faktura.vycisti();
        m_rek = {};
        m_m = mesic_tisku(v.mesic);
        m_y = v.rok;
        const QString konec = konec_mesice(m_m, m_y);
        // For month 5 of 2024 this reads "stav k 1.5.2024".
        h.item(QStringLiteral("Stav"))->text = QStringLiteral("stav k 1.%1.%2").arg(m_m).arg(m_y);
        h.item(QStringLiteral("Obraty"))->text = QStringLiteral("obraty za ") + v.mesicText;
        h.item(QStringLiteral("KDni"))->text = QStringLiteral("k ") + konec;
    });
}

} // namespace ledger::saldokonto
