/*
 * Builds the accounting-state report once, in the constructor, and fills it through handlers that
 * run as the report prints. Each detail row adds its debit and credit to three running totals and
 * to the current invoice; the invoice footer passes that invoice to the recapitulation, and the
 * partner, analytic and synthetic footers print their total and clear it. The handlers share the
 * object's members through this, so the object must stay at its address while the report lives.
 * One flag chooses between the variant with address and dates and the one without.
 */
#include "ledger/saldokonto/accounting_state_prints.h"

#include "framework/base/numbers.h"

namespace ledger::saldokonto {

namespace {

// kX holds the left edge of each column and one closing edge, so column s runs from kX[s] to kX[s
// + 1]. The order here also governs the names in stavba and the tests s >= cMd and cA2 to cA1; a
// new column must be added in all these places.
enum Sloupec { cUcet, cDod, cCfa, cObdobi, cDoklad, cPolozka, cFaPl, cA2, cSplatnost, cPlatba, cA1, cMd, cDal, kSloupcu };
constexpr double kX[kSloupcu + 1] = {0, 13, 27, 47, 61, 75, 86, 96, 141, 156, 171, 233, 255, 277};
constexpr double kRadek = 4;

report::Item &sloupec(report::Band &b, int s, double y, const QString &text = {})
{
    // Texts keep clear of their neighbours.
    const double odsazeni = s == cA2 || s == cA1 ? 1 : 0;
    report::Item &it = b.text(kX[s] + odsazeni, y, kX[s + 1] - kX[s] - 2 * odsazeni, kRadek, text).sized(7);
    if (s >= cMd)
        it.right();
    return it;
}

// Debit, credit and below them the balance on its side; the named items Md, Dal, ZMd, ZDal.
void castkyPaticky(report::Band &b)
{
    sloupec(b, cMd, 0).named(QStringLiteral("Md"));
    sloupec(b, cDal, 0).named(QStringLiteral("Dal"));
    // The second line starts at y = 4, so the band must be at least 8 high; both callers set 9
    // first.
    sloupec(b, cA1, kRadek, QStringLiteral("zůstatek:")).named(QStringLiteral("Zustatek"));
    sloupec(b, cMd, kRadek).named(QStringLiteral("ZMd"));
    sloupec(b, cDal, kRadek).named(QStringLiteral("ZDal"));
}

} // namespace

StavUctu::StavUctu(Podklady p, bool adresni) : TiskSalda(std::move(p)), m_adresni(adresni)
{
    m_report->setFormName(adresni ? QStringLiteral("Form98") : QStringLiteral("Form35"));
    m_report->setTitle(adresni ? QStringLiteral("saldokonto účetní stav B") : QStringLiteral("saldokonto účetní stav"));
    stavba();
}

// Prints the total of level u and then clears it, so a group calls it just once, from its footer.
// The balance goes to the larger side: 1200 debit and 700 credit give ZMd 500 and an empty ZDal. A
// difference within 0.001 leaves both empty.
void StavUctu::soucty(report::Context &c, Uroven u, bool zustatek)
{
    const Soucty &s = m_soucty[size_t(u)];
    c.setText(QStringLiteral("Md"), framework::cislo_na_text(0, 2, s.md));
    c.setText(QStringLiteral("Dal"), framework::cislo_na_text(0, 2, s.dal));
    if (zustatek) {
        c.setText(QStringLiteral("ZMd"), s.md - s.dal > 0.001 ? framework::cislo_na_text(0, 2, s.md - s.dal) : QString());
        c.setText(QStringLiteral("ZDal"), s.dal - s.md > 0.001 ? framework::cislo_na_text(0, 2, s.dal - s.md) : QString());
    }
    m_soucty[size_t(u)] = {};
}

void StavUctu::stavba()
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    // v refers to a member of m_p and stays valid for the onStart handler after this method
    // returns; polozkove is a local, so the handlers take it by value.
    const Volby &v = m_p.predani.volby;
    const bool polozkove = v.ucetni.polozkove;
    titulniPas(r, w, m_p, m_p.predani.titulek);

    report::Band &h = r.columnHeader(10);
    hlavickaStavu(h, kX, 4);
    if (m_adresni) {
        sloupec(h, cA2, 0, QStringLiteral("a d r e s a"));
        sloupec(h, cSplatnost, 0, QStringLiteral("datum"));
        sloupec(h, cSplatnost, 4, QStringLiteral("splatnosti"));
        sloupec(h, cPlatba, 0, QStringLiteral("datum"));
        sloupec(h, cPlatba, 4, QStringLiteral("zaplacení"));
    }
    sloupec(h, cMd, 0, QStringLiteral("má dáti"));
    sloupec(h, cDal, 0, QStringLiteral("dal"));
    h.line(0, 9.5, w, 9.5);

    const SkupinyStavu g = skupinyStavu(r, v, 10, 5);

    report::Band &d = r.detail(kRadek);
    const char *const pole[] = {"Ucet", "Dod", "Cfa", "Obdobi", "Doklad", "Polozka", "FaPl", "A2", "Splatnost",
                                "Platba", "A1", "Md", "Dal"};
    for (int s = 0; s < kSloupcu; ++s) {
        report::Item &it = sloupec(d, s, 0).named(QString::fromLatin1(pole[s]));
        if (!m_adresni && s >= cA2 && s <= cA1)
            it.hidden();
    }
    // The sums come before the hide: without item rows the details stay off the paper, yet the
    // footers still need their amounts.
    d.beforePrint([this, polozkove](report::Context &c) {
        const double md = cislo(c, "Md"), dal = cislo(c, "Dal");
        for (Soucty &s : m_soucty) {
            s.md += md;
            s.dal += dal;
        }
        m_faktura.pridej(faktura(c), cislo(c, "Fakturovano"), c.value(QStringLiteral("Datum_splatnosti")).toDate(), md, dal);
        if (!polozkove) {
            c.hide();
            return;
        }
        spolecneSloupce(c);
        c.setText(QStringLiteral("A1"), c.value(QStringLiteral("A1")).toString());
        c.setText(QStringLiteral("A2"), c.value(QStringLiteral("A2")).toString());
        c.setText(QStringLiteral("Md"), tecky(md));
        c.setText(QStringLiteral("Dal"), tecky(dal));
    });

    // The accounting state: the address lines of a numbered partner above its rows, of partner 0
    // under each of its rows (only with the sorts that have the partner).
    if (!m_adresni && g.partner) {
        report::Band &ph = *g.partnerHlavicka;
        ph.setHeight(4 * kRadek + 1);
        for (int i = 0; i < 4; ++i)
            ph.text(kX[cDod], 0.5 + kRadek * i, 80, kRadek, {}).named(QStringLiteral("A%1").arg(i + 1)).sized(7);
        ph.beforePrint([this](report::Context &c) {
            const int dod = cele(c, "Dod_odb");
            if (dod == 0) {
                c.hide();
                return;
            }
            // The address table wins; a partner missing there falls back to the lines carried by
            // the row itself.
            const auto it = m_p.adresy.find(dod);
            for (int i = 0; i < 4; ++i)
                c.setText(QStringLiteral("A%1").arg(i + 1), it != m_p.adresy.end() ? it->second[size_t(i)]
                                                                                : c.value(QStringLiteral("A%1").arg(i + 1)).toString());
        });
        adresaDrobnych(d, kX[cObdobi], kRadek);
    }

    report::Band &f = *g.faktura;
    f.text(0, 0, kX[cA1], kRadek, {}).named(QStringLiteral("Popis")).sized(7);
    sloupec(f, cMd, 0).named(QStringLiteral("Md"));
    sloupec(f, cDal, 0).named(QStringLiteral("Dal"));
    f.beforePrint([this, polozkove](report::Context &c) {
        // With item rows printed, a one-row invoice needs no balance line, as its row already
        // shows the amount. A positive balance goes to Md; zero or less goes to Dal with the sign
        // turned, so -350 prints as 350 there.
        if (!polozkove || m_faktura.radku() > 1) {
            const double z = m_faktura.zustatek();
            c.setText(QStringLiteral("Popis"), QStringLiteral("zůstatek za fakturu ") + framework::desetinny_text(cislo(c, "Cfa"))
                                                   + QLatin1Char(':'));
            c.setText(QStringLiteral("Md"), z > 0 ? framework::cislo_na_text(15, 2, z) : QString());
            c.setText(QStringLiteral("Dal"), z > 0 ? QString() : framework::cislo_na_text(15, 2, -z));
        } else {
            c.hide();
        }
        // Stands outside the condition so that invoices with a hidden footer reach the
        // recapitulation too.
        zapocti_fakturu(m_p, m_rek, m_faktura, cele(c, "Su"), m_m, m_y);
    });

    if (report::Band *p = g.partner) {
        p->text(0, 0, kX[cA1], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
        sloupec(*p, cMd, 0).named(QStringLiteral("Md"));
        sloupec(*p, cDal, 0).named(QStringLiteral("Dal"));
        p->beforePrint([this](report::Context &c) {
            const int dod = cele(c, "Dod_odb");
            const bool prijata = c.value(QStringLiteral("PV")).toString() == QStringLiteral("PŘIJATÁ");
            c.setText(QStringLiteral("Popis"),
                      dod == 0 ? (prijata ? QStringLiteral("DROBNÍ  DODAVATELÉ  CELKEM:") : QStringLiteral("DROBNÍ  ODBĚRATELÉ  CELKEM:"))
                               : (prijata ? QStringLiteral("DODAVATEL  ") : QStringLiteral("ODBĚRATEL  ")) + QString::number(dod)
                                     + QStringLiteral("  CELKEM:"));
            // No balance here, because this band has no ZMd and ZDal items.
            soucty(c, Partner, false);
        });
    }

    report::Band &au = *g.au;
    au.setHeight(2 * kRadek + 1);
    au.text(0, 0, kX[cA1], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    castkyPaticky(au);
    au.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), QStringLiteral("Účet %1/%2 celkem:").arg(cele(c, "Su")).arg(tri(cele(c, "Au"))));
        soucty(c, Analytika, true);
    });

    report::Band &su = *g.su;
    su.setHeight(2 * kRadek + 1);
    su.text(0, 0, kX[cA1], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    castkyPaticky(su);
    su.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), QStringLiteral("SU %1:").arg(cele(c, "Su")));
        soucty(c, Synteticky, true);
    });

    konecSRekapitulaci(r, w, m_p.rid, m_rek, m_adresni ? rekapitulaceStavu() : rekapitulaceUcetni());
    patickaStranky(r, w);

    // Every run starts from zero; otherwise printing after a preview would add to the old
    // recapitulation. The month and year set here are what the invoice footer hands to
    // zapocti_fakturu.
    r.onStart([this, &v] {
        m_soucty = {};
        m_faktura.vycisti();
        m_rek = {};
        m_m = mesic_tisku(v.mesic);
        m_y = v.rok;
    });
}

} // namespace ledger::saldokonto
