/*
 * Lays out a printed accounting document: title, column headings, one line per posting record,
 * totals, sign-off and an optional approval section. The data source carries positions in
 * m_v.radky, which the detail callback turns back into records. That callback also gathers the
 * running totals, the date and the month, which the summary and sign-off callbacks read
 * afterwards, so these bands depend on the details having been printed first. The callbacks hold
 * `this`, so the object must outlive every layout of its report.
 */
#include "ledger/vouchers/document_print.h"

#include "ledger/vouchers/document_print_rows.h"

namespace ledger {

namespace {

const QString kTeckovane =
    QStringLiteral("..................................................... datum .........................");

} // namespace

TForm46::TForm46(VstupDokladu vstup, QObject *parent)
    : QObject(parent), m_v(std::move(vstup)), m_report(std::make_unique<report::Report>())
{
    m_report->setFormName(QStringLiteral("Form46"));
    m_report->setTitle(QStringLiteral("účetní doklad ") + m_v.cislo);
    // front() needs at least one record. The first record's month stands for the whole document,
    // as both the start and the end of the period; a month outside 1 to 12 leaves the period
    // unset.
    if (!m_v.radky.empty()) {
        const int mesic = m_v.radky.front().Mesic_zuctovani;
        if (mesic >= 1 && mesic <= 12)
            m_report->setPeriod(m_v.rok, mesic, mesic);
    }
    stavba();
    report::ListSource zdroj({QStringLiteral("i")});
    for (size_t i = 0; i < m_v.radky.size(); ++i)
        zdroj.add({qint64(i)});
    m_report->setData(zdroj);
}

TForm46::~TForm46() = default;

void TForm46::stavba()
{
    report::Report &r = *m_report;
    const double sirka = r.page().printableWidth();
    const bool informace = m_v.nastaveni.tisk_informaci;
    // Clears what the callbacks gather. Without it, a second layout of the same report would add
    // its amounts to the totals of the first.
    r.onStart([this] {
        m_md = m_dal = 0;
        m_datum.clear();
        m_mesic = 0;
    });

    report::Band &titul = r.title(30);
    titul.text(0, 0, sirka, 8, QStringLiteral("ÚČETNÍ DOKLAD č. ") + m_v.cislo).center().bold().sized(14);
    titul.text(sirka - 40, 0, 40, 5, QStringLiteral("Rok: ") + QString::number(m_v.rok)).right();
    titul.text(0, 10, 100, 5, m_v.firma.Adr1).bold();
    titul.text(0, 15, 100, 5, m_v.firma.Adr2);
    titul.text(0, 20, 100, 5, m_v.firma.Adr3);
    titul.text(0, 25, 60, 5, QStringLiteral("IČ ") + m_v.firma.ICO);
    // The same setting works both ways: it leaves out the print date and time here and switches on
    // the approval section at the end.
    if (!informace) {
        titul.system(sirka - 50, 10, 50, 5, report::System::Date, QStringLiteral("Datum: ")).right();
        titul.system(sirka - 50, 15, 50, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    }

    // Columns: accounts, amounts, text, invoice, journal item.
    const double xMd = 34, xDal = 62, xText = 92, xCfa = 152, xPol = 172, wCastka = 27;
    report::Band &hlava = r.columnHeader(11);
    hlava.text(0, 0, 34, 5, QStringLiteral("SU / AU  st  výkon"));
    // Spans both amount columns: 34 + (2 * 27 + 1) = 89, which is also where the Dal column ends
    // (62 + 27).
    hlava.text(xMd, 0, 2 * wCastka + 1, 5, QStringLiteral("z ú č t o v á n o ")).center();
    hlava.text(xMd, 5, wCastka, 5, QStringLiteral("Kč Má dáti")).right();
    hlava.text(xDal, 5, wCastka, 5, QStringLiteral("Kč Dal")).right();
    hlava.text(xText, 2.5, 58, 5, QStringLiteral("t e x t"));
    hlava.text(xCfa, 0, 20, 5, QStringLiteral("číslo"));
    hlava.text(xCfa, 5, 20, 5, QStringLiteral("faktury"));
    hlava.text(xPol, 0, sirka - xPol, 5, QStringLiteral("položka"));
    hlava.text(xPol, 5, sirka - xPol, 5, QStringLiteral("účetnictví"));
    hlava.box(0, 0, sirka, 11);

    report::Band &detail = r.detail(5);
    detail.text(0, 0, 7, 5, {}).named(QStringLiteral("Su"));
    detail.text(7, 0, 2, 5, QStringLiteral("/"));
    detail.text(9, 0, 7, 5, {}).named(QStringLiteral("Au"));
    detail.text(17, 0, 5, 5, {}).named(QStringLiteral("St"));
    detail.text(23, 0, 8, 5, {}).named(QStringLiteral("Vykon"));
    detail.text(xMd, 0, wCastka, 5, {}).named(QStringLiteral("Md")).right();
    detail.text(xDal, 0, wCastka, 5, {}).named(QStringLiteral("Dal")).right();
    detail.text(xText, 0, 58, 5, {}).named(QStringLiteral("Text"));
    detail.text(xCfa, 0, 20, 5, {}).named(QStringLiteral("Cfa"));
    detail.text(xPol, 0, sirka - xPol, 5, {}).named(QStringLiteral("Polozka"));
    detail.beforePrint([this](report::Context &c) {
        const UcetniZaznam &z = m_v.radky.at(size_t(c.value(QStringLiteral("i")).toLongLong()));
        // Every record overwrites the date and the month, so the sign-off shows those of the last
        // one. An invalid date on the last record leaves the date empty, even if earlier records
        // had one.
        m_datum = z.Datum_Zuctovani.isValid() ? z.Datum_Zuctovani.toString(QStringLiteral("d.M.yyyy")) : QString();
        m_mesic = z.Mesic_zuctovani;
        // Totals add the record's own amounts, not the texts made for printing, so the formatting
        // of a line cannot affect them.
        m_md += z.Kcs_MD;
        m_dal += z.Kcs_Dal;
        const RadekTiskuDokladu t = radek_tisku_dokladu(z);
        c.setText(QStringLiteral("Su"), t.su);
        c.setText(QStringLiteral("Au"), t.au);
        c.setText(QStringLiteral("St"), t.st);
        c.setText(QStringLiteral("Vykon"), t.vykon);
        c.setText(QStringLiteral("Md"), t.md);
        c.setText(QStringLiteral("Dal"), t.dal);
        c.setText(QStringLiteral("Text"), t.text);
        c.setText(QStringLiteral("Cfa"), t.cfa);
        c.setText(QStringLiteral("Polozka"), t.polozka);
    });

    report::Band &souhrn = r.summary(7);
    souhrn.line(0, 0.5, sirka, 0.5);
    souhrn.text(0, 1.5, 30, 5, QStringLiteral("Součet:")).bold();
    // The totals start 4 further left and are 4 wider than their column, which gives long sums
    // room while the right edge stays the same: 30 + 31 = 34 + 27 = 61.
    souhrn.text(xMd - 4, 1.5, wCastka + 4, 5, {}).named(QStringLiteral("SumMd")).right().bold().family(
        QStringLiteral("DejaVu Sans Mono"));
    souhrn.text(xDal - 4, 1.5, wCastka + 4, 5, {}).named(QStringLiteral("SumDal")).right().bold().family(
        QStringLiteral("DejaVu Sans Mono"));
    // Filled at print time, because the totals are still zero while the bands are being built.
    souhrn.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("SumMd"), soucet_dokladu(m_md));
        c.setText(QStringLiteral("SumDal"), soucet_dokladu(m_dal));
    });

    // Attached to the summary, so it prints after the last record, when the date and month are
    // settled. Without records the date stays empty and the month prints as 0.
    report::Band &podpisy = souhrn.child(22);
    podpisy.text(0, 2, 90, 5, {}).named(QStringLiteral("Dne"));
    podpisy.text(0, 7, 90, 5, {}).named(QStringLiteral("Mesic"));
    podpisy.text(0, 15, 60, 5, QStringLiteral("Zúčtoval:"));
    podpisy.text(95, 15, 60, 5, QStringLiteral("Schválil:"));
    podpisy.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Dne"), QStringLiteral("Zúčtováno dne: ") + m_datum);
        c.setText(QStringLiteral("Mesic"), QStringLiteral("Zúčtováno v měsíci: ") + QString::number(m_mesic)
                                               + QStringLiteral(" / ") + QString::number(m_v.rok));
    });

    report::Band &schvaleni = podpisy.child(50);
    // The items below are created in either case; this switch alone decides whether the band
    // appears.
    schvaleni.enabled(informace);
    schvaleni.text(0, 2, sirka, 5,
                   QStringLiteral("Schvalovací postup je v souladu se zákonem č. 320/2001 Sb. (včetně prováděcích "
                                  "předpisů) v platném znění."))
        .wrapped();
    schvaleni.text(0, 9, sirka, 5, QStringLiteral("Příslib: individuální / limitovaný"));
    const NastaveniParametru &n = m_v.nastaveni;
    const std::pair<QString, QString> osoby[] = {{QStringLiteral("Příkazce operace:"), n.prikazce},
                                                 {QStringLiteral("Správce rozpočtu:"), n.spravce},
                                                 {QStringLiteral("Průběžná řídící kontrola:"), n.prubezna_kontrola},
                                                 {QStringLiteral("Následná řídící kontrola:"), n.nasledna_kontrola}};
    // Four rows at a step of 8 start at 17, 25, 33 and 41, and the last ends at 46 in a band 50
    // high. A fifth would start at 49 and need a higher band.
    double y = 17;
    for (const auto &[popis, jmeno] : osoby) {
        schvaleni.text(0, y, 45, 5, popis);
        schvaleni.text(45, y, 45, 5, jmeno);
        schvaleni.text(90, y, sirka - 90, 5, kTeckovane);
        y += 8;
    }

    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
}

} // namespace ledger
