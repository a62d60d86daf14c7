/*
 * Lays out and fills the printed cash voucher. The constructor takes over the vouchers, builds the
 * bands once and gives the report a data source that carries row positions instead of voucher
 * data. At print time the beforePrint callbacks turn the position "i" back into an entry of
 * m_v.doklady and set the named texts. The firm, the year and the VAT rates are written while the
 * bands are built, so later changes to m_v would not reach them. The callbacks hold `this`, so the
 * object must outlive every layout of its report.
 */
#include "ledger/vouchers/cash_voucher_print.h"

namespace ledger {

namespace {

// The prescription lines are columns made by padding with characters, so they line up under each
// other only in a fixed-width font.
const QString kPismoPredpisu = QStringLiteral("DejaVu Sans Mono");

} // namespace

TForm124::TForm124(VstupPokladnichDokladu vstup, QObject *parent)
    : QObject(parent), m_v(std::move(vstup)), m_report(std::make_unique<report::Report>())
{
    m_report->setFormName(QStringLiteral("Form124"));
    m_report->setTitle(QStringLiteral("pokladní doklady"));
    // Needs m_v and m_report in place, since it reads the firm, the year and the rates and takes
    // the page width from the report.
    stavba();
    report::ListSource zdroj({QStringLiteral("i")});
    // Three vouchers give the rows 0, 1 and 2; no vouchers give a source without rows.
    for (size_t i = 0; i < m_v.doklady.size(); ++i)
        zdroj.add({qint64(i)});
    m_report->setData(zdroj);
}

TForm124::~TForm124() = default;

void TForm124::stavba()
{
    report::Report &r = *m_report;
    // Read once, so right-hand items are fixed relative to this width: at 190 the year starts at
    // 148 and ends at 188, 2 short of the box.
    const double sirka = r.page().printableWidth();
    // The reference stays valid only while m_v.doklady is not resized or replaced. Both callbacks
    // copy this lambda, because the local one is gone by the time they run.
    auto doklad = [this](const report::Context &c) -> const PokladniDoklad & {
        return m_v.doklady.at(size_t(c.value(QStringLiteral("i")).toLongLong()));
    };

    report::Band &d = r.detail(92);
    d.box(0, 0, sirka, 90);
    // An item given {} and a name is a placeholder; the callback below must use exactly the same
    // name in setText.
    d.text(2, 2, 120, 7, {}).named(QStringLiteral("Nadpis")).bold().sized(12);
    d.text(sirka - 42, 2, 40, 5, QStringLiteral("Rok: ") + QString::number(m_v.rok)).right();
    d.system(sirka - 62, 7, 60, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    d.system(sirka - 62, 12, 60, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    d.text(2, 11, 100, 5, m_v.firma.Adr1).bold();
    d.text(2, 16, 100, 5, m_v.firma.Adr2);
    d.text(2, 21, 100, 5, m_v.firma.Adr3);
    d.text(2, 26, 60, 5, QStringLiteral("IČ ") + m_v.firma.ICO);
    d.text(2, 33, 30, 5, {}).named(QStringLiteral("Kdo"));
    d.text(32, 33, sirka - 34, 5, {}).named(QStringLiteral("Kdo1"));
    d.text(32, 38, sirka - 34, 5, {}).named(QStringLiteral("Kdo2"));
    d.text(2, 45, 30, 5, QStringLiteral("částka:"));
    d.text(32, 45, 40, 5, {}).named(QStringLiteral("Kcs")).bold();
    d.text(2, 50, 30, 5, QStringLiteral("slovy:"));
    d.text(32, 50, sirka - 34, 5, {}).named(QStringLiteral("Slovy"));
    d.text(2, 55, 30, 5, QStringLiteral("účel platby:"));
    d.text(32, 55, sirka - 34, 5, {}).named(QStringLiteral("Ucel"));
    d.text(2, 62, 45, 5, QStringLiteral("daň z přidané hodnoty:"));
    d.text(47, 62, 15, 5, QString::number(m_v.sazby[0]) + QStringLiteral(" %")).right();
    d.text(64, 62, 25, 5, {}).named(QStringLiteral("Dph1")).right();
    d.text(92, 62, 15, 5, QString::number(m_v.sazby[1]) + QStringLiteral(" %")).right();
    d.text(109, 62, 25, 5, {}).named(QStringLiteral("Dph2")).right();
    d.text(2, 69, 60, 5, {}).named(QStringLiteral("Kde"));
    d.text(2, 75, 15, 5, QStringLiteral("CFA:"));
    d.text(17, 75, 35, 5, {}).named(QStringLiteral("Cfa"));
    d.text(55, 75, 20, 5, QStringLiteral("dod / odb:"));
    d.text(75, 75, 25, 5, {}).named(QStringLiteral("DodOdb"));
    d.line(100, 84, 140, 84);
    d.line(148, 84, sirka - 4, 84);
    d.text(100, 84.5, 40, 5, {}).named(QStringLiteral("Podpis")).center();
    d.text(148, 84.5, sirka - 152, 5, QStringLiteral("podpis  pokladníka")).center();
    d.beforePrint([doklad](report::Context &c) {
        const PokladniDoklad &v = doklad(c);
        // PV 1 selects the receipt wording, and every other value prints as an expense.
        const bool prijem = v.PV == 1;
        c.setText(QStringLiteral("Nadpis"),
                  (prijem ? QStringLiteral("PŘÍJMOVÝ  POKLADNÍ  DOKLAD  č.  ") : QStringLiteral("VÝDAJOVÝ  POKLADNÍ  DOKLAD  č.  "))
                      + QString::number(v.Doklad));
        c.setText(QStringLiteral("Kdo"), prijem ? QStringLiteral("přijato od:") : QStringLiteral("zaplaceno komu:"));
        c.setText(QStringLiteral("Kdo1"), v.Od_koho_komu_1);
        c.setText(QStringLiteral("Kdo2"), v.Od_koho_komu_2);
        c.setText(QStringLiteral("Kcs"), v.Kcs);
        c.setText(QStringLiteral("Slovy"), v.Slovy);
        c.setText(QStringLiteral("Ucel"), v.Ucel_platby);
        c.setText(QStringLiteral("Dph1"), v.DPH19);
        c.setText(QStringLiteral("Dph2"), v.DPH5);
        c.setText(QStringLiteral("Kde"), v.Kde);
        c.setText(QStringLiteral("Cfa"), v.cfa);
        c.setText(QStringLiteral("DodOdb"), v.Dod_odb);
        c.setText(QStringLiteral("Podpis"), prijem ? QStringLiteral("podpis plátce") : QStringLiteral("podpis příjemce"));
    });

    constexpr int n = PokladniDoklad::kRadkuPredpisu;
    // With 10 lines the band is 65 high: the lines start at 18 and the last one ends at 63.
    report::Band &predpis = d.child(20 + 4.5 * n);
    predpis.text(0, 1, sirka, 6, QStringLiteral("Ú č e t n í   p ř e d p i s")).center().bold();
    predpis.text(30, 8, 40, 5, QStringLiteral("m á   d á t i")).center();
    predpis.text(80, 8, 40, 5, QStringLiteral("d a l")).center();
    predpis.text(4, 13, 24, 5, QStringLiteral("Kč")).right().family(kPismoPredpisu);
    predpis.text(30, 13, sirka - 30, 5, QStringLiteral(" SU/AU  - st výkon    SU/AU   - st výkon")).family(kPismoPredpisu);
    for (int i = 0; i < n; ++i)
        predpis.text(0, 18 + 4.5 * i, sirka, 4.5, {}).named(QStringLiteral("U%1").arg(i + 1)).family(kPismoPredpisu);
    predpis.beforePrint([doklad](report::Context &c) {
        const PokladniDoklad &v = doklad(c);
        int radek = 0;
        // All lines are cleared first, because a voucher with fewer entries would not overwrite
        // the rest.
        for (int i = 1; i <= n; ++i)
            c.setText(QStringLiteral("U%1").arg(i), QString());
        // Blank entries are skipped and the others move up: with only U1 and U4 filled, U4 is
        // printed in the second line. The counter cannot pass n, as it grows at most once per
        // entry.
        for (int i = 1; i <= n; ++i)
            if (!v.u(i).trimmed().isEmpty())
                c.setText(QStringLiteral("U%1").arg(++radek), v.u(i));
    });
}

} // namespace ledger
