/*
 * Lays out the movements print and keeps its running balance while the rows pass through it. The
 * constructor builds the bands once in stavba(); the figures are filled in later by the
 * beforePrint handlers, which share m_md, m_dal, the month's sums and m_osnova. A group header
 * loads the opening balance, each detail row adds to the totals, and the month's header and footer
 * print the balance before and after its rows. The result therefore depends on rows sorted by
 * account, by centre when centres are separate, and by month.
 */
#include "ledger/reports/account_movements_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/books/account_sides.h"
#include "ledger/reports/template_data.h"
#include "platform/io/clock.h"

namespace ledger::reports {

namespace {

// Amounts within 0.001 of zero print as dots, so a remainder such as 0.0004 left by adding doubles
// counts as nothing.
QString castka(double v)
{
    return std::fabs(v) <= 0.001 ? QStringLiteral("...    ") : framework::cislo_na_text(15, 2, v);
}

QString mesicSlovy(int mesic, int rok)
{
    return books::obdobi_slovy(mesic) + QLatin1Char(' ') + QString::number(rok);
}

} // namespace

// Keeps its own copies of the company and the selection and its own database, because the handlers
// still use them while the report prints, after the constructor has ended.
TForm104::TForm104(const QString &ucet, const framework::Firma &firma, const VyberPohybu &v, const QString &nadpis,
                   const std::vector<db::Record> &radky)
    : m_firma(firma), m_v(v), m_ucet(ucet)
{
    m_report = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    m_report->setFormName(QStringLiteral("Form104"));
    m_report->setTitle(QStringLiteral("pohyb za delší období"));
    m_report->setPeriod(v.rok, v.mesicOd, v.mesicDo);
    stavba(nadpis);
    m_report->setRows(radkyDeniku(radky));
}

TForm104::~TForm104() = default;

// Restarts the running totals for an account, or for one centre of it when st is given. The totals
// are overwritten, not added to, otherwise the balance of the previous group would run on into
// this one. For a selection from month 4 they start with what was posted before April.
void TForm104::zacniSkupinu(int au, std::optional<int> st)
{
    m_osnova = ucetOsnovy(m_ucet, m_v.su, au);
    const Soucty s = pocatecniStav(m_ucet, m_v.rok, m_v.su, au, st, m_v.mesicOd);
    m_md = s.md;
    m_dal = s.dal;
}

// Gives only the amount; which column it belongs to is decided by the same rule in the
// stavDoSloupce helper of stavba(). It needs m_osnova of the current account, so zacniSkupinu()
// must have run.
QString TForm104::stav() const
{
    const Zustatek z = umistiZustatek(m_osnova.aktivni, m_md, m_dal);
    return framework::cislo_na_text(0, 2, z.castka);
}

// Defines the bands from the outermost group to the innermost: account, optional centre, month.
// The handlers capture this, so the object has to stay in place for as long as its report is in
// use.
void TForm104::stavba(const QString &nadpis)
{
    report::Report &r = *m_report;
    const double sirka = r.page().printableWidth();
    const int rok = m_v.rok;
    // Column positions shared by the heading, the month bands and the detail, which keeps the
    // amounts under each other. The credit column starts where the debit one ends, 88 + 28 = 116,
    // and the text column at 116 + 28 + 2 = 146; a change to one number means adjusting the
    // others.
    const double xMd = 88, xDal = 116, sl = 28;

    report::Band &t = r.title(34);
    const framework::FiremniUdaje &f = m_firma.udaje;
    t.text(0, 0, 90, 5, f.Adr1).bold();
    t.text(0, 5, 90, 5, f.Adr2);
    t.text(0, 10, 90, 5, f.Adr3);
    t.text(0, 15, 90, 5, QStringLiteral("IČ ") + f.ICO);
    t.text(130, 0, sirka - 130, 5, QStringLiteral("Datum: ") + io::Clock::today().toString(QStringLiteral("d.M.yyyy"))).right();
    t.text(130, 5, sirka - 130, 5, QStringLiteral("Čas: ") + io::Clock::now().time().toString(QStringLiteral("H:mm"))).right();
    t.text(0, 21, sirka, 6, nadpis).center().bold().sized(11);
    t.text(0, 27, 60, 5, QStringLiteral("Rok: ") + QString::number(rok));
    t.text(40, 27, sirka - 80, 5, podtitulPohybu(m_v.trideni)).center();

    report::Band &h = r.columnHeader(11);
    h.text(0, 0, 8, 5, QStringLiteral("mě-"));
    h.text(0, 5, 8, 5, QStringLiteral("síc"));
    h.text(8, 5, 10, 5, QStringLiteral("dávka"));
    h.text(18, 5, 18, 5, QStringLiteral("datum"));
    h.text(36, 0, 16, 5, QStringLiteral("číslo"));
    h.text(36, 5, 16, 5, QStringLiteral("dokladu"));
    h.text(52, 0, 36, 5, QStringLiteral("zúčtovací předpis"));
    h.text(52, 5, 36, 5, QStringLiteral("SU/AU  st  výkon"));
    h.text(xMd, 0, 2 * sl, 5, QStringLiteral("zúčtovaná  částka")).center();
    h.text(xMd, 5, sl, 5, QStringLiteral("M Á   D Á T I")).right();
    h.text(xDal, 5, sl, 5, QStringLiteral("D AL")).right();
    h.text(xDal + sl + 2, 5, sirka - xDal - sl - 2, 5, QStringLiteral("t  e  x  t"));
    h.line(0, 10.5, sirka, 10.5);

    const bool kazde = m_v.kazdeStredisko;
    report::Group &gAu = r.group(QStringLiteral("Au"), 7, 5);
    gAu.header->text(0, 1, sirka, 5, {}).named(QStringLiteral("Ucet")).bold();
    // c.value() reads a field of the current row and c.setText() fills the item named in the band.
    // With separate centres only the chart's mark and name are loaded here, since the opening
    // balance then belongs to each centre and is set in the centre's header.
    gAu.header->beforePrint([this, kazde](report::Context &c) {
        const int au = c.value(QStringLiteral("Au")).toInt();
        if (!kazde)
            zacniSkupinu(au, std::nullopt);
        else
            m_osnova = ucetOsnovy(m_ucet, m_v.su, au);
        c.setText(QStringLiteral("Ucet"), QString::number(m_v.su) + QStringLiteral(" / ") + QString::number(au)
                                              + QStringLiteral(" : ") + m_osnova.nazev);
    });
    gAu.footer->text(0, 0, 80, 5, QStringLiteral("součet za analytický účet"));
    gAu.footer->enabled(false);
    if (kazde) {
        report::Group &gSt = r.group(QStringLiteral("St"), 6, 6);
        gSt.header->text(4, 0, 80, 5, {}).named(QStringLiteral("St")).bold();
        gSt.header->beforePrint([this](report::Context &c) {
            const int st = c.value(QStringLiteral("St")).toInt();
            // Each centre opens with its own balance, so the month bands below it show the
            // centre's figures and not those of the whole account.
            zacniSkupinu(c.value(QStringLiteral("Au")).toInt(), st);
            c.setText(QStringLiteral("St"), QStringLiteral("středisko  ") + framework::ZeroPad(st, 2));
        });
        gSt.footer->text(4, 0, 80, 5, {}).named(QStringLiteral("St"));
        gSt.footer->beforePrint([](report::Context &c) {
            c.setText(QStringLiteral("St"), QStringLiteral("konec  střediska  ") + framework::ZeroPad(c.value(QStringLiteral("St")).toInt(), 2));
        });
    }

    report::Group &gM = r.group(QStringLiteral("Mesic_zuctovani"), 11, 11);
    gM.header->text(0, 0, 60, 5, {}).named(QStringLiteral("Mesic")).bold();
    gM.header->text(52, 5, 36, 5, {}).named(QStringLiteral("StavK"));
    gM.header->text(xMd, 5, sl, 5, {}).named(QStringLiteral("StavMd")).right();
    gM.header->text(xDal, 5, sl, 5, {}).named(QStringLiteral("StavDal")).right();
    // Fills one of the two balance columns and blanks the other. The side is worked out anew each
    // time because, for an account marked neither AKT nor PAS, it can change from month to month.
    // The handlers below hold a copy of this lambda, as they run after stavba() has returned.
    auto stavDoSloupce = [this](report::Context &c) {
        const bool md = umistiZustatek(m_osnova.aktivni, m_md, m_dal).naMd;
        c.setText(QStringLiteral("StavMd"), md ? stav() : QString());
        c.setText(QStringLiteral("StavDal"), md ? QString() : stav());
    };
    // Prints the balance before any row of the month has been added. If m_md is 1000 and m_dal 0
    // here and the month brings 200 debit and 50 credit, an AKT account shows 1000 in this header
    // and 1150 in the footer. A month without rows has no bands, but the balance carries over it
    // unchanged.
    gM.header->beforePrint([this, rok, stavDoSloupce](report::Context &c) {
        const int m = c.value(QStringLiteral("Mesic_zuctovani")).toInt();
        m_mesMd = 0;
        m_mesDal = 0;
        c.setText(QStringLiteral("Mesic"), mesicSlovy(m, rok));
        c.setText(QStringLiteral("StavK"), QStringLiteral("Stav k 1.%1.%2").arg(m).arg(rok));
        stavDoSloupce(c);
    });
    gM.footer->text(0, 0, 88, 5, {}).named(QStringLiteral("Obraty"));
    gM.footer->text(xMd, 0, sl, 5, {}).named(QStringLiteral("ObratMd")).right();
    gM.footer->text(xDal, 0, sl, 5, {}).named(QStringLiteral("ObratDal")).right();
    gM.footer->text(0, 5, 88, 5, {}).named(QStringLiteral("ZustatekK"));
    gM.footer->text(xMd, 5, sl, 5, {}).named(QStringLiteral("StavMd")).right();
    gM.footer->text(xDal, 5, sl, 5, {}).named(QStringLiteral("StavDal")).right();
    gM.footer->beforePrint([this, rok, stavDoSloupce](report::Context &c) {
        const int m = c.value(QStringLiteral("Mesic_zuctovani")).toInt();
        c.setText(QStringLiteral("Obraty"), QStringLiteral("Obraty za měsíc ") + mesicSlovy(m, rok) + QStringLiteral(" :"));
        c.setText(QStringLiteral("ObratMd"), castka(double(m_mesMd)));
        c.setText(QStringLiteral("ObratDal"), castka(double(m_mesDal)));
        // The closing date uses the real length of the month, so April gives 30.4. and February
        // depends on the year.
        c.setText(QStringLiteral("ZustatekK"), QStringLiteral("Zůstatek k %1.%2.%3 :")
                                                   .arg(framework::dni_v_mesici(m, rok)).arg(m).arg(rok));
        stavDoSloupce(c);
        m_mesMd = 0;
        m_mesDal = 0;
    });

    report::Band &d = r.detail(5);
    // The three arrays go together by index and do not follow the order on paper: Davka is seventh
    // but stands at 8, right after the month. Indexes 3, 4, 6 and 7, the amounts and the two
    // numbers, are aligned right. A new column needs an entry in each array and a higher loop
    // limit.
    const char *pole[] = {"Mes", "Datum", "Ucet", "Md", "Dal", "Text", "Davka", "Doklad"};
    const double x[] = {0, 18, 52, xMd, xDal, xDal + sl + 2, 8, 36};
    const double w[] = {8, 18, 36, sl, sl, sirka - xDal - sl - 2, 10, 16};
    for (int i = 0; i < 8; ++i) {
        report::Item &it = d.text(x[i], 0, w[i], 5, {}).named(QString::fromLatin1(pole[i]));
        if (i == 3 || i == 4 || i >= 6)
            it.right();
    }
    // The totals grow here and nowhere else, so the month's footer is right only if this handler
    // has run once for each row before it.
    d.beforePrint([this](report::Context &c) {
        auto cislo = [&](const char *p) { return c.value(QString::fromLatin1(p)).toInt(); };
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        m_md += md;
        m_dal += dal;
        m_mesMd += md;
        m_mesDal += dal;
        const int su = cislo("Su"), au = cislo("Au"), st = cislo("St"), vykon = cislo("Vykon");
        // Zeros stand for parts not given. Su 501, Au 1, St 5 and Vykon 12 make "501/001-05 012";
        // with Au, St and Vykon at 0 the text is "501/ ...".
        QString ucet = su == 0 ? QStringLiteral("...") : framework::ZeroPad(su, 3);
        ucet += au == 0 ? QStringLiteral("/ ...") : QStringLiteral("/") + framework::ZeroPad(au, 3);
        if (st != 0)
            ucet += QStringLiteral("-") + framework::ZeroPad(st, 2);
        if (vykon != 0)
            ucet += QLatin1Char(' ') + framework::ZeroPad(vykon, 3);
        c.setText(QStringLiteral("Mes"), QString::number(cislo("Mesic_zuctovani")));
        c.setText(QStringLiteral("Datum"), c.value(QStringLiteral("Datum_Zuctovani")).toDate().toString(QStringLiteral("d.M.yyyy")));
        c.setText(QStringLiteral("Ucet"), ucet);
        c.setText(QStringLiteral("Md"), castka(md));
        c.setText(QStringLiteral("Dal"), castka(dal));
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("Text")).toString());
        c.setText(QStringLiteral("Davka"), QString::number(cislo("Davka")));
        c.setText(QStringLiteral("Doklad"), QString::number(cislo("Doklad")));
    });

    r.summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(0, 0, 60, 5, report::System::Page, QStringLiteral("Konec stránky: "));
}

} // namespace ledger::reports
