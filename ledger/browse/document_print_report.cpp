/*
 * Lays out the accounting document as a banded report and previews it. priprav makes a fresh
 * Report, lets stavba place the bands and then attaches the rows; QuickRep1Preview shows what was
 * prepared last. The bands' callbacks run while printing and pass data on through members: the
 * page header sets m_informace, the rows add to m_md and m_dal and leave their date in m_datum,
 * and the group footer with its two chained bands uses these up. The callbacks capture this
 * object, so it must outlive the printing.
 */
#include "ledger/browse/document_print_report.h"

#include "framework/base/numbers.h"
#include "ledger/browse/journal_filter.h"

#include <cmath>

namespace ledger {

namespace {

// Zero prints as the given dots, any other number is padded with zeros to `mist` digits: 7 with 3
// gives "007". A longer number is not cut.
QString cisloNeboTecky(int n, int mist, const QString &tecky)
{
    return n == 0 ? tecky : QStringLiteral("%1").arg(n, mist, 10, QLatin1Char('0'));
}

// Amounts within 0.001 of zero print as dots. The tolerance is there because sums and differences
// kept in doubles seldom hit zero exactly.
QString castkaNeboTecky(double v)
{
    return std::fabs(v) > 0.001 ? framework::cislo_na_text(0, 2, v) : QStringLiteral("...     ");
}


} // namespace

TForm121::TForm121(const framework::FiremniUdaje &firma, int rok, std::function<NastaveniParametru()> nastaveni)
    : m_firma(firma), m_rok(rok), m_nastaveni(std::move(nastaveni))
{
}

TForm121::~TForm121() = default;

// Has to run before QuickRep1Preview. Each call destroys the report made before it, so a reference
// returned earlier must not be used any more.
report::Report &TForm121::priprav(report::DataSource &radky)
{
    m_report = std::make_unique<report::Report>();
    m_report->setFormName(QStringLiteral("Form121"));
    m_report->setTitle(QStringLiteral("účetní doklad"));
    m_report->page().width = 230;
    m_report->page().length = 297;
    stavba();
    m_report->setData(radky);
    return *m_report;
}

void TForm121::QuickRep1Preview()
{
    // Without an earlier priprav there is no report and nothing happens.
    if (m_report)
        m_report->preview();
}

void TForm121::stavba()
{
    report::Report &r = *m_report;
    const double sirka = r.page().printableWidth();
    // The sums are members and outlive a run, so each start clears them. A run broken off inside a
    // document would otherwise leave its partial sum to the next one.
    r.onStart([this] { m_md = m_dal = 0; });

    // Left edges of the columns. A column's width is the distance to the next edge, so the debit
    // column gets 68 - 38 = 30. The header boxes and the row fields share these values, which
    // keeps them lined up when an edge is moved.
    const double xUcet = 0, xMd = 38, xDal = 68, xText = 98, xCfa = 158, xPol = 184;
    report::Band &h = r.pageHeader(44);
    h.text(0, 0, sirka, 8, {}).named(QStringLiteral("lbNadpis")).center().bold().sized(14);
    h.text(0, 10, 90, 5, m_firma.Adr1).bold();
    h.text(0, 15, 90, 5, m_firma.Adr2);
    h.text(0, 20, 90, 5, m_firma.Adr3);
    h.text(0, 25, 8, 5, QStringLiteral("IČ"));
    h.text(8, 25, 40, 5, m_firma.ICO);
    h.system(sirka - 45, 10, 45, 5, report::System::Date, QStringLiteral("Datum: ")).named(QStringLiteral("lbDatum")).right();
    h.system(sirka - 45, 15, 45, 5, report::System::Time, QStringLiteral("Čas: ")).named(QStringLiteral("lbCas")).right();
    h.text(sirka - 45, 20, 45, 5, QStringLiteral("Rok: %1").arg(m_rok)).right();
    h.text(xUcet, 32, xMd - xUcet, 6, QStringLiteral("z ú č t o v á n o ")).center().framed();
    h.text(xUcet, 38, xMd - xUcet, 6, QStringLiteral("SU / AU  st  výkon")).center().framed();
    h.text(xMd, 32, xDal - xMd, 12, QStringLiteral("Kč Má dáti")).center().framed();
    h.text(xDal, 32, xText - xDal, 12, QStringLiteral("Kč Dal")).center().framed();
    h.text(xText, 32, xCfa - xText, 12, QStringLiteral("t e x t")).center().framed();
    h.text(xCfa, 32, xPol - xCfa, 6, QStringLiteral("číslo")).center().framed();
    h.text(xCfa, 38, xPol - xCfa, 6, QStringLiteral("faktury")).center().framed();
    h.text(xPol, 32, sirka - xPol, 6, QStringLiteral("položka")).center().framed();
    h.text(xPol, 38, sirka - xPol, 6, QStringLiteral("účetnictví")).center().framed();
    h.beforePrint([this](report::Context &c) {
        // An empty selection prints no document.
        if (!c.value(QStringLiteral("Doklad")).isValid()) {
            c.hide();
            return;
        }
        c.setText(QStringLiteral("lbNadpis"), QStringLiteral("ÚČETNÍ DOKLAD č. ") + c.value(QStringLiteral("Doklad")).toString());
        // The flag is stored because the approval block, printed further down, depends on it too.
        // When it is set, the date and time of printing vanish from the header; without a settings
        // function it counts as false.
        m_informace = m_nastaveni ? m_nastaveni().tisk_informaci : false;
        c.item(QStringLiteral("lbDatum"))->visible = !m_informace;
        c.item(QStringLiteral("lbCas"))->visible = !m_informace;
    });

    // Each document on its own page; the header on the number itself prints nothing.
    report::Group &g = r.group(QStringLiteral("Doklad"), 0, 7);
    g.header->newPage();

    report::Band &d = r.detail(5);
    // Fields made with an empty text are filled by name in beforePrint below, so the names must
    // agree in both places. Text and Pocitadlo need no formatting and come straight from the row.
    d.text(xUcet, 0, 9, 5, {}).named(QStringLiteral("Su"));
    d.text(xUcet + 9, 0, 9, 5, {}).named(QStringLiteral("Au"));
    d.text(xUcet + 18, 0, 7, 5, {}).named(QStringLiteral("St"));
    d.text(xUcet + 25, 0, 9, 5, {}).named(QStringLiteral("Vykon"));
    d.text(xMd, 0, xDal - xMd - 1, 5, {}).named(QStringLiteral("Md")).right();
    d.text(xDal, 0, xText - xDal - 1, 5, {}).named(QStringLiteral("Dal")).right();
    d.field(xText + 1, 0, xCfa - xText - 1, 5, QStringLiteral("Text"));
    d.text(xCfa, 0, xPol - xCfa - 1, 5, {}).named(QStringLiteral("Cfa")).right();
    d.field(xPol, 0, sirka - xPol, 5, QStringLiteral("Pocitadlo")).right();
    d.beforePrint([this](report::Context &c) {
        auto cislo = [&](const char *p) { return c.value(QString::fromLatin1(p)).toInt(); };
        auto realne = [&](const char *p) { return c.value(QString::fromLatin1(p)).toDouble(); };
        c.setText(QStringLiteral("Su"), cisloNeboTecky(cislo("Su"), 3, QStringLiteral("...")));
        c.setText(QStringLiteral("Au"), cisloNeboTecky(cislo("Au"), 3, QStringLiteral("...")));
        c.setText(QStringLiteral("St"), cisloNeboTecky(cislo("St"), 2, QStringLiteral("..")));
        c.setText(QStringLiteral("Vykon"), cisloNeboTecky(cislo("Vykon"), 3, QStringLiteral("...")));
        const double md = realne("Kcs_MD"), dal = realne("Kcs_Dal"), cfa = realne("Cfa");
        c.setText(QStringLiteral("Md"), castkaNeboTecky(md));
        c.setText(QStringLiteral("Dal"), castkaNeboTecky(dal));
        c.setText(QStringLiteral("Cfa"), std::fabs(cfa) > 0.001 ? proste_cislo(cfa) : QStringLiteral("...     "));
        // The sums take the raw amounts and not the printed texts, so an amount shown as dots
        // still counts.
        m_md += md;
        m_dal += dal;
        // Each row overwrites m_datum, so the frame below the totals shows the date of the
        // document's last row. An invalid date empties it instead of keeping the one from the row
        // before.
        const QDate datum = c.value(QStringLiteral("Datum_Zuctovani")).toDate();
        m_datum = datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : QString();
    });

    report::Band &f = *g.footer;
    f.line(xMd, 0.5, xText, 0.5);
    f.text(xUcet, 1, xMd - xUcet, 5, QStringLiteral("Součet:")).bold();
    // Starts 10 left of its column to give a long total more room, yet ends at 28 + 39 = 67,
    // exactly where the row amounts end (38 + 29), so the digits stay aligned.
    f.text(xMd - 10, 1, xDal - xMd + 9, 5, {}).named(QStringLiteral("SoucetMd")).right().bold();
    f.text(xDal, 1, xText - xDal - 1, 5, {}).named(QStringLiteral("SoucetDal")).right().bold();
    f.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("SoucetMd"), framework::cislo_na_text(15, 2, m_md));
        c.setText(QStringLiteral("SoucetDal"), framework::cislo_na_text(15, 2, m_dal));
        // Cleared once printed, so that the next document starts from zero: rows of 100 and 50
        // print 150 here, and a following document with one row of 20 prints 20 and not 170.
        m_md = m_dal = 0;
    });

    // The frame is chained to the group footer and the approval block to the frame, so both belong
    // to the end of a document and follow its totals.
    report::Band &ramec = f.child(36);
    ramec.box(0, 2, sirka, 32);
    ramec.text(3, 4, 90, 5, {}).named(QStringLiteral("lbMesic"));
    ramec.text(3, 10, 70, 5, QStringLiteral("Datum uskutečnění účetního případu:"));
    ramec.text(73, 10, 30, 5, {}).named(QStringLiteral("lbDatumPripadu"));
    ramec.text(3, 20, 25, 5, QStringLiteral("Zúčtoval:"));
    ramec.box(28, 17, 60, 14);
    ramec.text(sirka / 2 + 3, 20, 25, 5, QStringLiteral("Schválil:"));
    ramec.box(sirka / 2 + 28, 17, 60, 14);
    ramec.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("lbMesic"), QStringLiteral("Zúčtováno v měsíci: %1 / %2")
                                                 .arg(c.value(QStringLiteral("Mesic_zuctovani")).toInt())
                                                 .arg(m_rok));
        c.setText(QStringLiteral("lbDatumPripadu"), m_datum);
    });

    report::Band &schvaleni = ramec.child(46);
    schvaleni.text(0, 1, sirka, 5,
                   QStringLiteral("Schvalovací postup je v souladu se zákonem č. 320/2001 Sb. (včetně prováděcích "
                                  "předpisů) v platném znění."));
    schvaleni.text(0, 7, sirka, 5, QStringLiteral("Příslib: individuální / limitovaný"));
    const char *osoby[] = {"Příkazce operace:", "Správce rozpočtu:", "Průběžná řídící kontrola:",
                           "Následná řídící kontrola:"};
    for (int i = 0; i < 4; ++i) {
        // The four lines start at 14, 22, 30 and 38; the last ends at 43, inside the band's height
        // of 46. Another person would need a taller band as well as longer arrays here and in
        // beforePrint.
        const double y = 14 + i * 8;
        schvaleni.text(0, y, 48, 5, QString::fromUtf8(osoby[i]));
        schvaleni.text(48, y, 50, 5, {}).named(QStringLiteral("Osoba%1").arg(i + 1));
        schvaleni.text(98, y, sirka - 98, 5,
                       QStringLiteral("..................................................... datum ........................."));
    }
    schvaleni.beforePrint([this](report::Context &c) {
        // Relies on the page header having run first, as only that sets the flag.
        if (!m_informace) {
            c.hide();
            return;
        }
        const NastaveniParametru n = m_nastaveni ? m_nastaveni() : NastaveniParametru{};
        // The order must match `osoby` above: the first name lands in Osoba1, beside the first
        // label.
        const QString jmena[] = {n.prikazce, n.spravce, n.prubezna_kontrola, n.nasledna_kontrola};
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("Osoba%1").arg(i + 1), jmena[i]);
    });

    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
}

} // namespace ledger
