/*
 * Lays out the cash book as report bands and feeds them with the rows of the work table. The
 * constructor builds the bands first and then hands over the rows. The beforePrint callbacks do
 * the arithmetic as the rows pass: the detail carries the running balance and adds to the month
 * and account sums, and the footers print and clear them. The figures therefore depend on rows
 * arriving in group order, with an account's month 0 row, its opening state, ahead of its other
 * rows.
 */
#include "ledger/books/cash_book_print.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "ledger/books/print_parts.h"

namespace ledger::books {

namespace {

// Sums are kept in long double and narrowed to double only here, for display.
QString kc(long double c)
{
    return framework::castka_nebo_tecky(double(c));
}

} // namespace

TiskPokladny::TiskPokladny(db::Database &ucet, const VstupPokladny &vstup) : m_v(vstup)
{
    m_report = std::make_unique<report::Report>();
    m_report->setFormName(QStringLiteral("Form96"));
    m_report->setTitle(QStringLiteral("pokladní kniha"));
    m_report->setPeriod(m_v.obdobi.rok, m_v.obdobi.od, m_v.obdobi.do_);
    stavba();
    // The sort has to follow the groups Au and Mesic_zuctovani, or one group would open several
    // times. Month 0 sorts first, so the opening balance is set before movements are added to it.
    m_report->setRows(radky(
        ucet, QStringLiteral("SELECT * FROM %1 ORDER BY Au, Mesic_zuctovani, Datum_Zuctovani, Pocitadlo").arg(m_v.tabulka)));
}

TiskPokladny::~TiskPokladny() = default;

void TiskPokladny::stavba()
{
    report::Report &r = *m_report;
    const double sirka = r.page().printableWidth();
    const int rok = m_v.obdobi.rok, od = m_v.obdobi.od, do_ = m_v.obdobi.do_;
    const bool jedenMesic = od == do_;
    // The sums live in this object, not in the report, so each start clears them; a second run
    // would otherwise go on from the figures of the first.
    r.onStart([this] {
        m_zustatek = 0;
        m_mesic.vynuluj();
        m_celkem.vynuluj();
    });

    // The two-string arg fills %1 and %2 in one go and leaves %3 for the year.
    const QString nadpis = jedenMesic ? QStringLiteral("POKLADNÍ  KNIHA  -  %1 / %2").arg(dve(od)).arg(rok)
                                      : QStringLiteral("POKLADNÍ  KNIHA  %1 - %2 / %3").arg(dve(od), dve(do_)).arg(rok);
    const QString celkemText = jedenMesic
                                   ? QStringLiteral("CELKOVÝ  OBRAT  -  %1 / %2 :").arg(dve(od)).arg(rok)
                                   : QStringLiteral("CELKOVÝ  OBRAT  %1 - %2 / %3 :").arg(dve(od), dve(do_)).arg(rok);
    // The month is taken as typed: 3 in the year 2024 gives "Stav k 1.3.2024:".
    const QString stavText = QStringLiteral("Stav k 1.%1.%2:").arg(m_v.mesicOd.trimmed()).arg(rok);
    framework::titulniPas(r, sirka, m_v.firma, nadpis, {}, rok);

    // AÚ, month, journal item, date, document, text, receipt, payment, balance.
    const double x[] = {0, 10, 20, 40, 60, 78, 123, 145, 167};
    // Each left edge in x is the previous edge plus its width, as 78 + 45 = 123, so a changed
    // width moves the edges after it.
    const double w[] = {10, 10, 20, 20, 18, 45, 22, 22, 23};
    report::Band &hlava = r.columnHeader(11);
    auto hl = [&](int i, double top, const QString &t) { hlava.text(x[i], top, w[i], 5, t).center(); };
    hl(0, 5, QStringLiteral("AÚ"));
    hl(1, 0, QStringLiteral("mě-"));
    hl(1, 5, QStringLiteral("síc"));
    hl(2, 0, QStringLiteral("položka"));
    hl(2, 5, QStringLiteral("účetnictví"));
    hl(3, 5, QStringLiteral("datum"));
    hl(4, 0, QStringLiteral("doklad"));
    hl(4, 5, QStringLiteral("číslo"));
    hl(5, 5, QStringLiteral("t  e  x  t"));
    hl(6, 5, QStringLiteral("příjem Kč"));
    hl(7, 5, QStringLiteral("výdej Kč"));
    hl(8, 0, QStringLiteral("zůstatek"));
    hl(8, 5, QStringLiteral("pokladny"));
    hlava.box(0, 0, sirka, 11);

    report::Group &gAu = r.group(QStringLiteral("Au"), 8, 7);
    report::Group &gMes = r.group(QStringLiteral("Mesic_zuctovani"), 0, 11);
    gMes.header->beforePrint([](report::Context &c) { c.hide(); });

    report::Band &hlAu = *gAu.header;
    hlAu.text(0, 2, 60, 5, {}).named(QStringLiteral("UcetL")).bold();
    hlAu.text(sirka - 60, 2, 60, 5, {}).named(QStringLiteral("UcetP")).right().bold();
    hlAu.beforePrint([this](report::Context &c) {
        const QString t = QStringLiteral("SÚ %1 / %2").arg(m_v.pokladna).arg(tri(c.value(QStringLiteral("Au")).toInt()));
        c.setText(QStringLiteral("UcetL"), t);
        c.setText(QStringLiteral("UcetP"), t);
    });

    report::Band &det = r.detail(5);
    const QStringList radek{QStringLiteral("Au"), QStringLiteral("Mes"), QStringLiteral("Polozka"),
                            QStringLiteral("Datum"), QStringLiteral("Doklad"), QStringLiteral("Text"),
                            QStringLiteral("Prijem"), QStringLiteral("Vydej")};
    // Zustatek is in neither list, because both kinds of row print it.
    const QStringList pocatek{QStringLiteral("StavText")};
    for (int i = 0; i < 9; ++i) {
        static const char *const n[] = {"Au", "Mes", "Polozka", "Datum", "Doklad", "Text", "Prijem", "Vydej", "Zustatek"};
        report::Item &it = det.text(x[i], 0, w[i], 5, {}).named(QString::fromLatin1(n[i]));
        if (i != 5)
            it.right();
    }
    // The opening text runs from the date to the balance column, 40 to 167, over the same place as
    // the row's own fields, so one of the two sets has to give way on each row.
    det.text(x[3], 0, x[8] - x[3], 5, stavText).named(QStringLiteral("StavText"));
    det.beforePrint([this, radek, pocatek](report::Context &c) {
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        const int mesic = c.value(QStringLiteral("Mesic_zuctovani")).toInt();
        if (mesic == 0) {
            ukazPolozky(c.band(), pocatek, radek);
            // Set, not added, and kept out of m_mesic and m_celkem, which hold turnovers only.
            // With md 5000 and dal 1200 the balance starts at 3800; a receipt of 300 in the next
            // row makes it 4100.
            m_zustatek = (long double)md - dal;
            c.setText(QStringLiteral("Zustatek"), kc(m_zustatek));
            return;
        }
        ukazPolozky(c.band(), radek, pocatek);
        m_zustatek += (long double)md - dal;
        m_mesic.pricti(md, dal);
        m_celkem.pricti(md, dal);
        c.setText(QStringLiteral("Au"), c.value(QStringLiteral("Au")).toString());
        c.setText(QStringLiteral("Mes"), QString::number(mesic));
        c.setText(QStringLiteral("Polozka"), c.value(QStringLiteral("Polozka_ucetnictvi")).toString());
        c.setText(QStringLiteral("Datum"), c.value(QStringLiteral("Datum_Zuctovani")).toDate().toString(QStringLiteral("d.M.yyyy")));
        c.setText(QStringLiteral("Doklad"), c.value(QStringLiteral("Doklad")).toString());
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("Text")).toString());
        c.setText(QStringLiteral("Prijem"), kc(md));
        c.setText(QStringLiteral("Vydej"), kc(dal));
        c.setText(QStringLiteral("Zustatek"), kc(m_zustatek));
    });

    report::Band &patMes = *gMes.footer;
    patMes.text(x[3], 0, x[6] - x[3], 5, {}).named(QStringLiteral("ObratText"));
    patMes.text(x[6], 0, w[6], 5, {}).named(QStringLiteral("Prijem")).right();
    patMes.text(x[7], 0, w[7], 5, {}).named(QStringLiteral("Vydej")).right();
    patMes.text(x[3], 5, x[6] - x[3], 5, {}).named(QStringLiteral("ZustText"));
    patMes.text(x[8], 5, w[8], 5, {}).named(QStringLiteral("Zustatek")).right();
    patMes.line(x[3], 10.5, sirka, 10.5);
    patMes.beforePrint([this, rok](report::Context &c) {
        const int mesic = c.value(QStringLiteral("Mesic_zuctovani")).toInt();
        // The opening row forms a month group of its own. It added nothing to m_mesic, so there is
        // nothing to clear before leaving.
        if (mesic == 0)
            return c.hide();
        c.setText(QStringLiteral("ObratText"), QStringLiteral("Obrat za měsíc %1/%2:").arg(dve(mesic)).arg(rok));
        c.setText(QStringLiteral("Prijem"), kc(m_mesic.md));
        c.setText(QStringLiteral("Vydej"), kc(m_mesic.dal));
        c.setText(QStringLiteral("ZustText"), QStringLiteral("Zůstatek k %1.%2.%3")
                                                  .arg(dve(framework::dni_v_mesici(mesic, rok)), dve(mesic))
                                                  .arg(rok));
        c.setText(QStringLiteral("Zustatek"), kc(m_zustatek));
        m_mesic.vynuluj();
    });

    report::Band &patAu = *gAu.footer;
    patAu.text(x[2], 1, x[6] - x[2], 5, celkemText).bold();
    patAu.text(x[6], 1, w[6], 5, {}).named(QStringLiteral("Prijem")).right().bold();
    patAu.text(x[7], 1, w[7], 5, {}).named(QStringLiteral("Vydej")).right().bold();
    patAu.beforePrint([this, jedenMesic](report::Context &c) {
        // The sums are copied and cleared before the early return, since a hidden footer must
        // still leave zeros for the next Au. An Au without an opening row counts on m_zustatek
        // being 0.
        const Par celkem = m_celkem;
        m_celkem.vynuluj();
        m_zustatek = 0;
        // For a single month the total would only repeat the turnover in the month footer.
        if (jedenMesic)
            return c.hide();
        c.setText(QStringLiteral("Prijem"), kc(celkem.md));
        c.setText(QStringLiteral("Vydej"), kc(celkem.dal));
    });

    r.summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku >>>")).center();
    framework::patickaStranky(r, sirka, {});
}

} // namespace ledger::books
