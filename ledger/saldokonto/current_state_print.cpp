/*
 * Lays out the subledger's current state as a portrait list grouped by side, partner and invoice,
 * with sums at each level. The constructor hands the data to TiskSalda and calls stavba, which
 * builds the bands and attaches closures that run while the report prints. The detail closure adds
 * each row to three running sums, even a row it then hides; each group's footer prints its own sum
 * and clears it for the next group. The sums are shared members, so the clearing in the footers
 * and at the start of a run is what keeps groups and runs apart.
 */
#include "ledger/saldokonto/current_state_print.h"

#include "framework/base/numbers.h"

namespace ledger::saldokonto {

namespace {

// Column s runs from kX[s] to kX[s + 1], so there is one edge more than there are columns: cKcs
// covers 112 to 142. The arrays hlavicka and pole in stavba follow the enum's order and must
// change with it.
enum Sloupec { cPV, cDatum, cSplatnost, cUcet, cDod, cCfa, cKcs, cFaPl, cDny, kSloupcu };
constexpr double kX[kSloupcu + 1] = {0, 20, 40, 60, 78, 92, 112, 142, 152, 170};
constexpr double kRadek = 4;
// The three sums of the side and partner footers.
constexpr double kSoucty[] = {100, 130, 160};

report::Item &sloupec(report::Band &b, int s, double y, const QString &text = {})
{
    // "FA"/"PL" keeps clear of the amount before it.
    const double odsazeni = s == cFaPl ? 2 : 0;
    // For cFaPl this gives a start of 142 + 2 = 144 and a width of 152 - 142 - 2 = 8, so the right
    // edge stays in place.
    report::Item &it = b.text(kX[s] + odsazeni, y, kX[s + 1] - kX[s] - odsazeni, kRadek, text).sized(7);
    if (s == cKcs || s == cDny)
        it.right();
    return it;
}

// The value items start empty; castky fills them by the names Soucet0 to Soucet2 while printing.
void souctyPaticky(report::Band &b)
{
    const char *const nazvy[] = {"fakturováno", "uhrazeno", "zbývá uhradit"};
    for (int i = 0; i < 3; ++i) {
        b.text(kSoucty[i], 0, 28, kRadek, QString::fromUtf8(nazvy[i])).sized(7).right();
        b.text(kSoucty[i], kRadek, 28, kRadek, {}).named(QStringLiteral("Soucet%1").arg(i)).sized(7).right().bold();
    }
}

// Number 0 gathers the small partners, so it gets a collective label instead of a number.
QString partnerCelkem(int dod, bool prijata)
{
    if (dod == 0)
        return prijata ? QStringLiteral("DROBNÍ  DODAVATELÉ  CELKEM:") : QStringLiteral("DROBNÍ  ODBĚRATELÉ  CELKEM:");
    return (prijata ? QStringLiteral("DODAVATEL  ") : QStringLiteral("ODBĚRATEL  ")) + QString::number(dod)
        + QStringLiteral("  CELKEM:");
}

bool prijata(const report::Context &c)
{
    return c.value(QStringLiteral("PV")).toString() == QStringLiteral("PŘIJATÁ");
}

QString datum(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toDate().toString(QStringLiteral("d.M.yyyy"));
}

} // namespace

// The page is set to portrait before stavba, which takes the printable width from it. p has been
// moved into the base, so the data is read from m_p from here on.
TForm34::TForm34(Podklady p) : TiskSalda(std::move(p))
{
    m_report->setFormName(QStringLiteral("Form34"));
    m_report->setTitle(QStringLiteral("saldokonto aktuální stav"));
    m_report->page().landscape = false;
    stavba();
}

// Writes the invoiced, paid and remaining amounts, such as 1210, 1000 and 210, then zeroes s. The
// caller passes the live member, so a second call for the same footer would print zeros.
void TForm34::castky(report::Context &c, Castky &s) const
{
    c.setText(QStringLiteral("Soucet0"), framework::cislo_na_text(0, 2, s.fakturovano));
    c.setText(QStringLiteral("Soucet1"), framework::cislo_na_text(0, 2, s.zaplaceno));
    c.setText(QStringLiteral("Soucet2"), framework::cislo_na_text(0, 2, s.fakturovano - s.zaplaceno));
    s = {};
}

void TForm34::stavba()
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    // v refers into m_p and the detail closure captures it along with this, so the report can run
    // only while this object lives at the same address.
    const Volby &v = m_p.predani.volby;
    const bool polozkove = v.aktualni.polozkove;
    const QDate den = v.keDni;
    titulniPas(r, w, m_p, m_p.predani.titulek);
    r.band(report::BandType::Title)->system(w - 45, 10, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();

    report::Band &h = r.columnHeader(14);
    const char *const hlavicka[][2] = {{"PV", ""},   {"datum", ""}, {"datum", "splatnosti"}, {"účet", ""},
                                       {"dod./odb.", ""}, {"číslo", "faktury"}, {"Kč", ""}, {"", ""}, {"dny", "po splat."}};
    for (int s = 0; s < kSloupcu; ++s) {
        sloupec(h, s, 4, QString::fromUtf8(hlavicka[s][0]));
        sloupec(h, s, 8, QString::fromUtf8(hlavicka[s][1]));
    }
    h.text(kX[cDny] - 10, 0, kX[kSloupcu] - kX[cDny] + 10, kRadek, m_p.predani.kDni).named(QStringLiteral("QRLabel4")).sized(7).right();
    h.line(0, 13.5, w, 13.5);

    report::Group &gPV = skupina(r, QStringLiteral("PV"), 7, 2 * kRadek + 1);
    gPV.header->text(0, 1, 80, 5, {}).named(QStringLiteral("Strana")).bold();
    gPV.header->beforePrint([](report::Context &c) {
        c.setText(QStringLiteral("Strana"), prijata(c) ? QStringLiteral("FAKTURY  PŘIJATÉ") : QStringLiteral("FAKTURY  VYDANÉ"));
    });
    report::Group &gDod = skupina(r, QStringLiteral("Dod_odb"), 5 * kRadek + 1, 2 * kRadek + 1);
    gDod.header->text(0, 0.5, 60, kRadek, {}).named(QStringLiteral("Partner")).sized(7).bold();
    for (int i = 0; i < 4; ++i)
        gDod.header->text(10, 0.5 + kRadek * (i + 1), 80, kRadek, {}).named(QStringLiteral("A%1").arg(i + 1)).sized(7);
    // Partner 0 gets no header. For others the four address lines come from adresy, or from the
    // row's own A1 to A4 when the number is not found there.
    gDod.header->beforePrint([this](report::Context &c) {
        const int dod = cele(c, "Dod_odb");
        if (dod == 0) {
            c.hide();
            return;
        }
        c.setText(QStringLiteral("Partner"), (prijata(c) ? QStringLiteral("DODAVATEL  ") : QStringLiteral("ODBĚRATEL  "))
                                                 + QString::number(dod) + QLatin1Char(':'));
        const auto it = m_p.adresy.find(dod);
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("A%1").arg(i + 1), it != m_p.adresy.end() ? it->second[size_t(i)]
                                                                            : c.value(QStringLiteral("A%1").arg(i + 1)).toString());
    });
    report::Group &gCfa = skupina(r, QStringLiteral("Cfa"), 0, kRadek + 1);

    report::Band &d = r.detail(kRadek);
    const char *const pole[] = {"PV", "Datum", "Splatnost", "Ucet", "Dod", "Cfa", "Kcs", "FaPl", "Dny"};
    for (int s = 0; s < kSloupcu; ++s)
        sloupec(d, s, 0).named(QString::fromLatin1(pole[s]));
    // Sums and the row count come before any hiding, so the footers cover all rows of their group
    // and not just the printed ones.
    d.beforePrint([this, polozkove, den, &v](report::Context &c) {
        m_strana.fakturovano += cislo(c, "Fakturovano");
        m_strana.zaplaceno += cislo(c, "Zaplaceno");
        m_partner.fakturovano += cislo(c, "Fakturovano");
        m_partner.zaplaceno += cislo(c, "Zaplaceno");
        m_zbyva += cislo(c, "Fakturovano") - cislo(c, "Zaplaceno");
        ++m_radku;
        const bool fa = faktura(c);
        const QString dny = fa ? kolik_je_to_dni(c.value(QStringLiteral("Datum_splatnosti")).toDate(), den) : QString();
        bool cislem = false;
        const int pocet = dny.toInt(&cislem);
        // With poLhute set, only invoice rows whose day count is a number inside the range are
        // printed: for 1 to 30, a row 30 days late stays and one 31 days late is hidden. Payments
        // have an empty dny and are hidden too.
        if (!polozkove || (v.poLhute && !(fa && cislem && pocet >= v.poLhuteOd && pocet <= v.poLhuteDo))) {
            c.hide();
            return;
        }
        const int au = cele(c, "Au");
        c.setText(QStringLiteral("PV"), c.value(QStringLiteral("PV")).toString());
        c.setText(QStringLiteral("Datum"), fa ? datum(c, "Datum_vystaveni") : datum(c, "Datum_zuctovani"));
        c.setText(QStringLiteral("Splatnost"), fa ? datum(c, "Datum_splatnosti") : QStringLiteral("..."));
        c.setText(QStringLiteral("Ucet"), QString::number(cele(c, "Su")) + QLatin1Char('/') + (au == 0 ? QStringLiteral(" ...") : tri(au)));
        c.setText(QStringLiteral("Dod"), QString::number(cele(c, "Dod_odb")));
        c.setText(QStringLiteral("Cfa"), framework::desetinny_text(cislo(c, "Cfa")));
        c.setText(QStringLiteral("Kcs"), framework::format_castky(cislo(c, "Kcs")));
        c.setText(QStringLiteral("FaPl"), c.value(QStringLiteral("FaPl")).toString());
        c.setText(QStringLiteral("Dny"), dny);
    });
    adresaDrobnych(d, kX[cDatum], kRadek);

    report::Band &f = *gCfa.footer;
    f.text(kX[cUcet], 0.5, kSoucty[2] - kX[cUcet], kRadek, {}).named(QStringLiteral("Popis")).sized(7);
    f.text(kSoucty[2], 0.5, 28, kRadek, {}).named(QStringLiteral("Zbyva")).sized(7).right();
    f.line(kX[cUcet], 0.2, w, 0.2).named(QStringLiteral("Cara"));
    f.item(QStringLiteral("Cara"))->visible = polozkove;
    f.beforePrint([this, polozkove](report::Context &c) {
        // Without items this line is all that is printed for the invoice, so it is never left out.
        // With items, a single-row invoice needs no subtotal, while 1000 invoiced and 400 paid on
        // two rows gives 600.
        if (!polozkove || m_radku > 1) {
            c.setText(QStringLiteral("Popis"), QStringLiteral("faktura ") + framework::desetinny_text(cislo(c, "Cfa"))
                                                   + QStringLiteral(" celkem:"));
            c.setText(QStringLiteral("Zbyva"), framework::cislo_na_text(0, 2, m_zbyva));
        } else {
            c.hide();
        }
        // Cleared on both paths, since a hidden footer would otherwise pass its amount on to the
        // next invoice.
        m_zbyva = 0;
        m_radku = 0;
    });

    report::Band &p = *gDod.footer;
    p.text(0, kRadek, kSoucty[0], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    souctyPaticky(p);
    p.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), partnerCelkem(cele(c, "Dod_odb"), prijata(c)));
        castky(c, m_partner);
    });

    report::Band &s = *gPV.footer;
    s.text(0, kRadek, kSoucty[0], kRadek, {}).named(QStringLiteral("Popis")).sized(7).bold();
    souctyPaticky(s);
    // The detail rows feed m_strana directly, so clearing m_partner after each partner leaves the
    // side's total whole.
    s.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Popis"), prijata(c) ? QStringLiteral("FAKTURY PŘIJATÉ CELKEM:") : QStringLiteral("FAKTURY VYDANÉ CELKEM:"));
        castky(c, m_strana);
    });

    r.summary(8).text(0, 2, w, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    r.pageFooter(6).system(w - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();

    // A run broken off midway leaves sums behind; clearing them here lets the same report start
    // again from zero.
    r.onStart([this] {
        m_strana = m_partner = {};
        m_zbyva = 0;
        m_radku = 0;
    });
}

} // namespace ledger::saldokonto
