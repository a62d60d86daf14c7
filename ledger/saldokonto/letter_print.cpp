/*
 * Builds a partner letter as one report group: the header holds addresses, subject and opening
 * texts, the detail prints rows and adds them up, and the footer prints the sums and closing
 * texts. Layout and handlers are set up first, then the table is queried and handed to the report.
 * Two helpers move the ten texts between the form fields and their array.
 */
#include "ledger/saldokonto/letter_print.h"

#include "framework/base/numbers.h"
#include "platform/report/dbsource.h"
#include "platform/ui/modal.h"

#include <QLineEdit>

#include <memory>

namespace ledger::saldokonto {

void postavDopis(report::Report &r, db::Database &ucet, const VzorDopisu &v, const QString &tabulka, const QString &poradi)
{
    // Invoiced and remaining of the partner's rows.
    auto soucty = std::make_shared<std::pair<double, double>>();
    const auto adresy = adresy_dopisu(ucet);
    // The sender is the directory entry numbered -1; without it the four lines stay blank but keep
    // their space.
    const auto odesilatel = adresy.find(-1);
    const double w = r.page().printableWidth();
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    constexpr double kRadek = 4.5;

    report::Group &g = r.group(QStringLiteral("Dod_odb"), 34 * kRadek, 9 * kRadek);
    report::Band &h = *g.header;
    h.newPage();
    double y = 0;
    // Each call moves the shared y down one line, so the order of calls is the order on paper and
    // y ends up as the band height.
    const auto radek = [&](report::Band &b, const QString &text, double x = 0) -> report::Item & {
        report::Item &it = b.text(x, y, w - x, kRadek, text).family(mono).sized(9);
        y += kRadek;
        return it;
    };
    const double odsadit = v.ramecky ? 2 : 0;
    radek(h, QStringLiteral("O D E S I L A T E L"), odsadit).bold();
    for (int i = 0; i < 4; ++i)
        radek(h, odesilatel != adresy.end() ? odesilatel->second[size_t(i)] : QString(), odsadit);
    if (v.ramecky)
        h.box(0, 0, 85, y + 1);
    y += kRadek;
    // Keeps the top of the addressee block, because y has moved on by the time its frame is drawn.
    const double adresat = y;
    radek(h, QStringLiteral("A D R E S Á T"), 100 + odsadit).bold();
    for (int i = 0; i < 4; ++i)
        radek(h, {}, 100 + odsadit).named(QStringLiteral("Adresat%1").arg(i + 1));
    if (v.ramecky)
        h.box(100, adresat, 85, y - adresat + 1);
    y += 2 * kRadek;
    for (int i = 0; i < v.vec.size(); ++i)
        radek(h, v.vec[i]).bold(i == 0);
    y += kRadek;
    for (int i = 0; i < 5; ++i)
        radek(h, v.texty[size_t(i)]);
    y += kRadek;
    radek(h, v.cara);
    for (const QString &t : v.hlavicka)
        radek(h, t);
    radek(h, v.cara);
    h.setHeight(y);
    // The addresses and the callback are copied into the handler, which runs after this function's
    // locals are gone.
    h.beforePrint([adresy, k = v.adresat](report::Context &c) {
        const AdresaDopisu a = k(c, adresy);
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("Adresat%1").arg(i + 1), a[size_t(i)]);
    });

    report::Band &d = r.detail(kRadek);
    d.text(0, 0, w, kRadek, {}).named(QStringLiteral("Radek")).family(mono).sized(9);
    d.beforePrint([k = v.radek, soucty](report::Context &c) {
        soucty->first += c.value(QStringLiteral("Fakturovano")).toDouble();
        soucty->second += c.value(QStringLiteral("Zbyva")).toDouble();
        c.setText(QStringLiteral("Radek"), k(c));
    });

    report::Band &f = *g.footer;
    // The footer has its own origin; without this reset its lines would start below the header's
    // height.
    y = 0;
    radek(f, v.cara);
    radek(f, {}).named(QStringLiteral("Soucet"));
    radek(f, v.cara);
    y += kRadek;
    for (int i = 5; i < 10; ++i)
        radek(f, v.texty[size_t(i)]);
    y += kRadek;
    radek(f, v.misto);
    f.setHeight(y);
    f.beforePrint([sirka = v.sirkaSouctu, soucty](report::Context &c) {
        // The label is padded to sirka characters and each sum takes 15, which in a fixed-width
        // font lines them up under the detail columns. Clearing afterwards keeps one partner's
        // sums out of the next letter.
        c.setText(QStringLiteral("Soucet"), QStringLiteral("Součet:").leftJustified(sirka) + framework::cislo_na_text(15, 2, soucty->first)
                                                + framework::cislo_na_text(15, 2, soucty->second));
        *soucty = {};
    });
    r.onStart([soucty] { *soucty = {}; });

    db::Query q = ucet.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabulka, poradi));
    report::QuerySource zdroj(q);
    r.setData(zdroj);
}

void textyDoPoli(QLineEdit *const (&pole)[10], const io::Result<TextyDopisu> &texty)
{
    for (int i = 0; i < 10; ++i) {
        // After a failed read all ten fields are emptied first, so old texts do not stay behind
        // the error message.
        QString text = texty ? (*texty)[size_t(i)] : QString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        pole[i]->setText(text);
    }
    if (!texty)
        ui::error(texty.error());
}

TextyDopisu textyZPoli(QLineEdit *const (&pole)[10])
{
    TextyDopisu t;
    for (int i = 0; i < 10; ++i)
        t[size_t(i)] = pole[i]->text();
    return t;
}

} // namespace ledger::saldokonto
