/*
 * Turns sorted rows of account movements into a printable trial balance, narrow or wide, and
 * leaves the adding up to m_soucet. The constructor sets the page, builds the bands in stavba and
 * loads the rows as the report's data. While the report runs, the detail band passes rows to
 * m_soucet, and the group footers ask it for their line and hide when there is none. The grand
 * total and the class table read what the synthetic footers have gathered, so they have to come
 * after them.
 */
#include "ledger/books/trial_balance_print.h"

#include "framework/preview/report_bands.h"
#include "ledger/books/print_parts.h"

namespace ledger::books {

namespace {

constexpr int kMezer = 5; // "...     "

// The program's decimal comma; a zero keeps its three dots.
QString sCarkou(long double x, bool tecky0)
{
    if (tecky0 && x == 0)
        return tecky(x, kMezer);
    return castka(x).replace(QLatin1Char('.'), QLatin1Char(','));
}

const QStringList &nazvyCastek()
{
    // Even indexes are debit, odd ones credit, and the pairs follow the order of pary in
    // vyplnRadek: pair 2 fills n[4] LedMd and n[5] LedDal. Reordering one list alone puts amounts
    // under the wrong heading.
    static const QStringList n{QStringLiteral("PocMd"), QStringLiteral("PocDal"), QStringLiteral("ObrMd"),
                               QStringLiteral("ObrDal"), QStringLiteral("LedMd"), QStringLiteral("LedDal"),
                               QStringLiteral("KonMd"), QStringLiteral("KonDal")};
    return n;
}

} // namespace

// The rows must come sorted because a group closes as soon as its key changes; an account split
// into two runs would get two footers. The report's handlers capture this, so the object has to
// live as long as the report is used.
TiskPredvahy::TiskPredvahy(db::Database &ucet, const VstupPredvahy &vstup, const std::vector<RadekPredvahy> &radky)
    : m_v(vstup), m_osnova(ucet)
{
    m_report = std::make_unique<report::Report>();
    m_report->setFormName(m_v.parametry.siroka ? QStringLiteral("Form30") : QStringLiteral("Form29"));
    m_report->setTitle(QStringLiteral("obratová předvaha"));
    m_report->setPeriod(m_v.parametry.rok, m_v.parametry.od, m_v.parametry.do_);
    // stavba reads the printable width and m_d, so the page size and the closing date must be set
    // before it is called.
    if (m_v.parametry.siroka) {
        m_report->page().width = 340;
        m_report->page().length = 305;
    }
    m_d = datumKonce(m_v.mesicDo, m_v.parametry.rok);
    stavba();

    report::ListSource zdroj({QStringLiteral("Rok_zuctovani"), QStringLiteral("Mesic_zuctovani"), QStringLiteral("Su"),
                              QStringLiteral("Au"), QStringLiteral("St"), QStringLiteral("Kcs_MD"),
                              QStringLiteral("Kcs_Dal")});
    for (const RadekPredvahy &r : radky)
        zdroj.add({r.rok, r.mesic, r.su, r.au, r.st, r.md, r.dal});
    m_report->setData(zdroj);
}

TiskPredvahy::~TiskPredvahy() = default;

void TiskPredvahy::vyplnRadek(report::Context &c, const RadekSestavy &r, bool nazev)
{
    const Par *pary[] = {&r.pocatek, &r.obrat, &r.obratOdLedna, &r.konec};
    const QStringList &n = nazvyCastek();
    for (int i = 0; i < 4; ++i) {
        c.setText(n[2 * i], sCarkou(pary[i]->md, true));
        c.setText(n[2 * i + 1], sCarkou(pary[i]->dal, true));
    }
    c.setText(QStringLiteral("Nazev"), nazev ? r.nazev : QString());
}

void TiskPredvahy::stavba()
{
    report::Report &r = *m_report;
    const ParametryPredvahy &p = m_v.parametry;
    const bool w = p.siroka;
    const double sirka = r.page().printableWidth();
    const int rok = p.rok;
    const QString m1 = m_v.mesicOd.trimmed(), m2 = m_v.mesicDo.trimmed();
    // The sums are built anew when the report starts, so an earlier run leaves nothing behind; the
    // handlers below use m_soucet without checking it.
    r.onStart([this] { m_soucet = std::make_unique<SoucetPredvahy>(m_osnova, m_v.parametry); });

    const QString nadpis = p.strediskova ? QStringLiteral("OBRATOVÁ  PŘEDVAHA  STŘEDISKOVÁ")
                                         : QStringLiteral("OBRATOVÁ  PŘEDVAHA  PODNIKOVÁ");
    framework::titulniPas(r, sirka, m_v.firma, nadpis, obdobiNadpis(p.od, p.do_, rok), rok);

    // Amount columns: opening, turnover, (wide: turnover from January), closing.
    const double x0 = w ? 27 : 25, sl = w ? 28 : 27.5;
    // Column i is a place on the paper, sloupecPole(i) an index into nazvyCastek: narrow columns 4
    // and 5 map to 6 and 7, KonMd and KonDal. Wide amounts end at 27 + 8 * 28 = 251, narrow ones
    // at 25 + 6 * 27.5 = 190.
    const int sloupcu = w ? 8 : 6;
    auto xCastky = [&](int i) { return x0 + i * sl; };
    // Narrow lines have no January pair.
    auto sloupecPole = [&](int i) { return w ? i : (i < 4 ? i : i + 2); };

    const QString obratMesicu = m1 == m2 ? QStringLiteral("OBRAT ZA %1/%2").arg(m1).arg(rok)
                                         : QStringLiteral("OBRAT ZA %1 - %2/%3").arg(m1, m2).arg(rok);
    QStringList nadpisy;
    if (w)
        nadpisy << QStringLiteral("STAV K 1.1.%1").arg(rok) << obratMesicu
                << QStringLiteral("OBRAT ZA 1 - %1/%2").arg(m2).arg(rok);
    else
        nadpisy << QStringLiteral("STAV K 1.%1.%2").arg(m1).arg(rok) << obratMesicu;
    nadpisy << QStringLiteral("ZŮSTATEK K ") + m_d.chopped(1);
    // From January the chosen months are the turnover from January: one heading over both pairs.
    const bool odLedna = w && m1.toInt() == 1;

    report::Band &hlava = r.columnHeader(11);
    hlava.text(0, 5, 10, 5, QStringLiteral("SU"));
    hlava.text(10, 5, 8, 5, QStringLiteral("AU"));
    hlava.text(w ? 20 : 18, 5, 7, 5, QStringLiteral("st"));
    for (int i = 0; i < nadpisy.size(); ++i) {
        // Heading 1 spans columns 2 to 5, from 83 to 195, and heading 2 is skipped; both pairs
        // keep their own debit and credit captions.
        if (odLedna && i == 1)
            hlava.text(xCastky(2), 0, 4 * sl, 5, nadpisy[i]).center().bold();
        else if (!(odLedna && i == 2))
            hlava.text(xCastky(2 * i), 0, 2 * sl, 5, nadpisy[i]).center().bold();
        hlava.text(xCastky(2 * i), 5, sl, 5, w ? QStringLiteral("MÁ DÁTI") : QStringLiteral("MÁ  DÁTI")).right();
        hlava.text(xCastky(2 * i + 1), 5, sl, 5, QStringLiteral("DAL")).right();
    }
    if (w)
        hlava.text(xCastky(8) + 2, 5, sirka - xCastky(8) - 2, 5, QStringLiteral("název účtu slovy"));
    hlava.box(0, 0, sirka, 11);

    // Su is the outermost group and St the innermost. The footers must run from the inside out,
    // since the analytic line depends on how many centre lines were printed before it.
    report::Group &gSu = r.group(QStringLiteral("Su"), 0, 6);
    report::Group &gAu = r.group(QStringLiteral("Au"), 0, 5);
    report::Group &gSt = r.group(QStringLiteral("St"), 0, 5);

    // One line layout for the three footers; the labels differ.
    auto radek = [&](report::Band &b, bool tucne) {
        b.text(0, 0, 10, 5, {}).named(QStringLiteral("Su")).bold(tucne);
        b.text(10, 0, 10, 5, {}).named(QStringLiteral("Au")).bold(tucne);
        b.text(w ? 20 : 18, 0, 7, 5, {}).named(QStringLiteral("St"));
        for (int i = 0; i < sloupcu; ++i)
            b.text(xCastky(i), 0, sl, 5, {}).named(nazvyCastek()[sloupecPole(i)]).right().bold(tucne);
        if (w)
            b.text(xCastky(8) + 2, 0, sirka - xCastky(8) - 2, 5, {}).named(QStringLiteral("Nazev"));
    };

    report::Band &patSt = *gSt.footer;
    radek(patSt, false);
    // Fetching a line also clears the centre's sums, so ask once per footer. Su and Au come from
    // the last accepted row, the centre number from the report's own field.
    patSt.beforePrint([this](report::Context &c) {
        const auto l = m_soucet->radekStrediska(c.value(QStringLiteral("St")).toInt());
        if (!l)
            return c.hide();
        c.setText(QStringLiteral("Su"), tri(l->su));
        c.setText(QStringLiteral("Au"), QString::number(l->au));
        c.setText(QStringLiteral("St"), QString::number(l->st));
        vyplnRadek(c, *l, true);
    });

    report::Band &patAu = *gAu.footer;
    radek(patAu, false);
    patAu.beforePrint([this, w](report::Context &c) {
        const auto l = m_soucet->radekAnalytiky();
        if (!l)
            return c.hide();
        c.setText(QStringLiteral("Su"), (w ? QStringLiteral("Součet za ") : QString()) + tri(l->su));
        c.setText(QStringLiteral("Au"), QString::number(l->au));
        vyplnRadek(c, *l, true);
    });
    if (w) {
        // "Součet za" needs room before the account, and the analytic account a gap after it
        // that survives the rounding of small fonts on screen.
        patAu.item(QStringLiteral("Su"))->rect = QRectF(0, 0, 21, 5);
        patAu.item(QStringLiteral("Au"))->rect = QRectF(21, 0, 6, 5);
        patAu.item(QStringLiteral("Au"))->right();
    }

    report::Band &patSu = *gSu.footer;
    radek(patSu, true);
    // Runs over the Au item, which this footer leaves empty, so that the longer label fits. The
    // text ends at 0.5 + 5 = 5.5, just above the rule at 5.8.
    patSu.item(QStringLiteral("Su"))->rect = QRectF(0, 0.5, w ? 27 : 18, 5);
    patSu.line(0, 5.8, sirka, 5.8);
    patSu.beforePrint([this, w](report::Context &c) {
        const auto l = m_soucet->radekSyntetiky();
        if (!l)
            return c.hide();
        c.setText(QStringLiteral("Su"), (w ? QStringLiteral("CELKEM SU ") : QStringLiteral("SU ")) + tri(l->su));
        vyplnRadek(c, *l, false);
    });

    // Only feeds the sums. The result of pridej can be ignored because a group whose rows were all
    // refused has no line, and its footers hide.
    r.detail(0).beforePrint([this](report::Context &c) {
        auto v = [&c](const char *n) { return c.value(QString::fromLatin1(n)); };
        m_soucet->pridej(v("Rok_zuctovani").toInt(), v("Mesic_zuctovani").toInt(), v("Su").toInt(), v("Au").toInt(),
                         v("St").toInt(), v("Kcs_MD").toDouble(), v("Kcs_Dal").toDouble());
    });

    for (report::Band *b : {gSu.header, gAu.header, gSt.header})
        b->beforePrint([](report::Context &c) { c.hide(); });

    // Grand total on a page of its own.
    report::Band &celkem = r.summary(24).newPage();
    celkem.text(0, 2, x0, 5, QStringLiteral("CELKOVÝ")).bold();
    celkem.text(0, 7, x0, 5, QStringLiteral("SOUČET")).bold();
    for (int i = 0; i < sloupcu; ++i)
        celkem.text(xCastky(i), 4, sl, 5, {}).named(nazvyCastek()[sloupecPole(i)]).right().bold();
    celkem.text(0, 17, sirka, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    celkem.beforePrint([this](report::Context &c) { vyplnRadek(c, m_soucet->celkem(), false); });

    // Recapitulation by account class, on the page after.
    report::Band &rek = celkem.child(70).newPage();
    rek.text(0, 0, sirka, 7, QStringLiteral("REKAPITULACE  DLE  ÚČTOVÝCH  TŘÍD")).center().bold().sized(11);
    // Class t stands at 10 + 6 * t, so class 9 ends at 64 + 5 = 69, within the band's 70.
    for (int t = 0; t < 10; ++t) {
        rek.text(0, 10 + 6 * t, x0, 5, QStringLiteral("třída %1:").arg(t));
        for (int i = 0; i < sloupcu; ++i)
            rek.text(xCastky(i), 10 + 6 * t, sl, 5, {}).named(QStringLiteral("T%1_%2").arg(t).arg(i)).right();
    }
    // Column i is used here without sloupecPole, because the class table is already packed into
    // six or eight values. sloupcu is captured by value since the handler runs after stavba has
    // returned. Passing false prints a zero as an amount, not as dots.
    rek.beforePrint([this, sloupcu](report::Context &c) {
        for (int t = 0; t < 10; ++t)
            for (int i = 0; i < sloupcu; ++i)
                c.setText(QStringLiteral("T%1_%2").arg(t).arg(i), sCarkou(m_soucet->tridy()[size_t(t)][size_t(i)], false));
    });

    framework::patickaStranky(r, sirka, {});
}

} // namespace ledger::books
