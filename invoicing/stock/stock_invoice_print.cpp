/*
 * Builds one printable report from all stock invoices of a run. The invoice rows are flattened
 * into a single list whose "Faktura" field is the index into beh.faktury, and the bands use that
 * index to get back to the whole invoice. Rows are grouped by invoice and, inside it, by delivery
 * place. The page header, the invoice footer and the page footer are drawn anew at print time,
 * since their content depends on the current invoice and on whether it goes on to another page.
 */
#include "invoicing/stock/stock_invoice_print.h"

#include "framework/base/numbers.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"

#include <cmath>

namespace invoicing {

namespace {

// Height of one text line, used in the boxes of the header and for the closing lines of the
// footer.
constexpr double kRadek = 4.5;

QString castka(double x)
{
    // Amounts within 0.001 of zero print as dots, so a tiny remainder of floating-point sums does
    // not appear as 0 or as a negative zero.
    return std::abs(x) <= 0.001 ? QStringLiteral("...   ") : framework::cislo_na_text(0, 2, x);
}

QString datum(const QDate &d)
{
    return d.isValid() ? QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()) : QString();
}

QString sazba(double s)
{
    // Fifteen significant digits without trailing zeros, and a decimal comma: 21.0 prints as "21"
    // and 12.5 as "12,5".
    return QString::number(s, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

const SkladovaFaktura &faktura(const BehFakturace &beh, const report::Context &c)
{
    // at() throws on an index outside the run, so callers need a current row; the page header
    // checks for an empty run first.
    return beh.faktury.at(size_t(c.value(QStringLiteral("Faktura")).toInt()));
}

// A box with a title and its lines; returns its height.
double blok(report::Band &b, double x, double y, double w, const QString &titulek, const QStringList &radky)
{
    b.text(x + 2, y + 1, w - 4, 5, titulek).bold();
    double yy = y + 7;
    for (const QString &r : radky) {
        b.text(x + 2, yy, w - 4, kRadek, r);
        yy += kRadek;
    }
    // The frame is drawn last because its height follows from the lines: four of them give 7 + 4 *
    // 4.5 + 1 = 26.
    b.box(x, y, w, yy - y + 1);
    return yy - y + 1;
}

void zahlavi(report::Band &b, double sirka, const ZahlaviSkladoveFaktury &z,
             const SkladovaFaktura &f, int logoSir, int logoVys)
{
    const QString titulek = QStringLiteral("FAKTURA - DAŇOVÝ  DOKLAD  č. ") + f.cislo;
    double y = 0;
    // A negative number means there is no such logo. With the wide logo the title moves beside it
    // in smaller type and the boxes start at 22; without it the title takes the full width and
    // they start at 12.
    if (logoSir >= 0) {
        b.picture(0, 0, 60, 20, logoSir);
        b.text(62, 6, sirka - 62, 8, titulek).bold().sized(14);
        y = 22;
    } else {
        b.text(0, 0, sirka, 10, titulek).center().bold().sized(22);
        y = 12;
    }
    if (logoVys >= 0)
        b.picture(sirka - 20, y, 20, 30, logoVys);
    // The tall logo takes 22 off the right side before the rest is halved: a width of 190 gives
    // halves of 84 with it and 95 without.
    const double pul = (logoVys >= 0 ? sirka - 22 : sirka) / 2;
    const ledger::Adresa &v = z.vlastni;
    const QStringList dodavatel{v.Radek1, v.Radek2, v.Radek3, v.Psc + QStringLiteral("   ") + v.Radek4,
                                QStringLiteral("IČO: ") + v.Ico, QStringLiteral("DIČ: ") + v.Dic};
    const AdresaOdberatele &a = f.adresa;
    const QStringList odberatel{QStringLiteral("číslo: %1").arg(f.odberatel), a.radky[0], a.radky[1], a.radky[2],
                                a.radky[3], QStringLiteral("IČO: ") + a.ico, QStringLiteral("DIČ: ") + a.dic};
    // The taller box of the pair decides where the next pair starts. The customer's seven lines
    // give 39.5 against 35 for the supplier's six, so going by the left box alone would make the
    // rows overlap.
    const double h1 = std::max(blok(b, 0, y, pul - 1, QStringLiteral("DODAVATEL"), dodavatel),
                               blok(b, pul + 1, y, pul - 1, QStringLiteral("ODBĚRATEL"), odberatel));
    y += h1 + 2;
    const QStringList banka{QStringLiteral("peněžní ústav: ") + z.banka_slovy, QStringLiteral("účet: ") + z.ucet,
                            QStringLiteral("kód banky: ") + z.kod_banky, QStringLiteral("IBAN: ") + z.iban};
    const QStringList data{QStringLiteral("datum uskutečnění zdanitelného plnění: ") + datum(z.plneni),
                           QStringLiteral("datum vystavení: ") + datum(z.vystaveno),
                           QStringLiteral("datum splatnosti: ") + datum(z.splatno),
                           QStringLiteral("konst.symbol: ") + z.ks,
                           QStringLiteral("Zápis v evidenci: ") + z.evidence[0] + QLatin1Char(' ') + z.evidence[1]
                               + QLatin1Char(' ') + z.evidence[2]};
    const double h2 = std::max(blok(b, 0, y, pul - 1, QStringLiteral("bankovní spojení"), banka),
                               blok(b, pul + 1, y, pul - 1, QString(), data));
    // The height depends on the logos and the boxes, so it replaces the one the band was created
    // with.
    b.setHeight(y + h2 + 2);
}

// The customer footer: sums, recap, total and the footer lines, rebuilt for each invoice.
void paticka(report::Band &b, double sirka, const ZahlaviSkladoveFaktury &z, const SkladovaFaktura &f)
{
    const RekapitulaceSkladova &r = f.rekapitulace;
    double y = 1;
    // Captures y by reference and moves it down by 5 per call, so an amount line that is left out
    // leaves no gap.
    const auto radek = [&](const QString &text, double hodnota) {
        b.text(sirka - 110, y, 70, 5, text).right();
        b.text(sirka - 38, y, 30, 5, castka(hodnota)).right();
        b.text(sirka - 7, y, 7, 5, QStringLiteral("Kč"));
        y += 5;
    };
    // Index 3 of these arrays is the total over the rates, the same position as "CELKEM" in the
    // table below.
    radek(QStringLiteral("Celkem fakturováno bez DPH:"), r.zaklad[3]);
    if (std::abs(r.dan[3]) > 0.001)
        radek(QStringLiteral("DPH celkem:"), r.dan[3]);
    if (std::abs(f.zaokrouhlovaci_rozdil) > 0.001)
        radek(QStringLiteral("Zaokrouhlovací rozdíl:"), f.zaokrouhlovaci_rozdil);
    y += 2;
    // The four amount columns share the width to the right of 62; with 190 each gets 32.
    const double x0 = 62, sl = (sirka - x0) / 4;
    b.text(0, y, 36, 5, QStringLiteral("DAŇOVÁ")).bold();
    b.text(0, y + 5, 36, 5, QStringLiteral("SUMARIZACE")).bold();
    const QStringList sloupce{QStringLiteral("bez daně"), QStringLiteral("DPH ") + sazba(z.sazba1) + QStringLiteral(" %"),
                              QStringLiteral("DPH ") + sazba(z.sazba2) + QStringLiteral(" %"), QStringLiteral("CELKEM")};
    for (int s = 0; s < 4; ++s)
        b.text(x0 + s * sl, y, sl, 5, sloupce[s]).right();
    y += 5;
    // Holds pointers to the arrays in the invoice's recap, so nothing is copied; the invoice
    // outlives this loop. The array order gives the order of the printed rows.
    const std::array<std::pair<QString, const std::array<double, 4> *>, 3> radky{
        {{QStringLiteral("základ Kč:"), &r.zaklad}, {QStringLiteral("DPH Kč:"), &r.dan}, {QStringLiteral("celkem Kč:"), &r.celkem}}};
    for (const auto &[text, hodnoty] : radky) {
        b.text(38, y, 24, 5, text);
        for (int s = 0; s < 4; ++s)
            b.text(x0 + s * sl, y, sl, 5, castka((*hodnoty)[size_t(s)])).right();
        y += 5;
    }
    y += 2;
    // Only the caption depends on the rounding difference, with the same 0.001 threshold as its
    // line above; the amount is k_uhrade in both cases.
    const bool zaokrouhleno = std::abs(f.zaokrouhlovaci_rozdil) > 0.001;
    b.text(sirka - 120, y, 75, 7, zaokrouhleno ? QStringLiteral("CELKEM  K  ÚHRADĚ :") : QStringLiteral("FAKTUROVÁNO  CELKEM :"))
        .bold()
        .sized(12);
    b.text(sirka - 45, y, 36, 7, framework::cislo_na_text(15, 2, f.k_uhrade).trimmed()).right().bold().sized(12);
    b.text(sirka - 7, y, 7, 7, QStringLiteral("Kč")).bold();
    y += 9;
    for (const QString &t : texty_paty(z.texty_paty)) {
        // The marks set by texty_paty take no space, while an empty line between two filled ones
        // is still printed and keeps its height.
        if (t == QStringLiteral("@"))
            continue;
        b.text(0, y, sirka, kRadek, t);
        y += kRadek;
    }
    b.setHeight(y + 1);
}

} // namespace

std::array<QString, 5> texty_paty(std::array<QString, 5> texty)
{
    // Goes back from the last line and stops at the first filled one: "a", "", "b", "", "" becomes
    // "a", "", "b", "@", "@". Five empty lines all become "@", and the footer then prints none.
    for (int i = 4; i >= 0 && texty[size_t(i)].isEmpty(); --i)
        texty[size_t(i)] = QStringLiteral("@");
    return texty;
}

std::unique_ptr<report::Report> faktura_skladova(const BehFakturace &beh, const ZahlaviSkladoveFaktury &z)
{
    const QStringList pole{QStringLiteral("Faktura"), QStringLiteral("Odberatel"), QStringLiteral("Odb_misto"),
                           QStringLiteral("Datum"),   QStringLiteral("Nazev"),     QStringLiteral("MJ"),
                           QStringLiteral("mnozstvi"), QStringLiteral("cena_bez_DPH"), QStringLiteral("celkem"),
                           QStringLiteral("proc_DPH")};
    report::ListSource zdroj(pole);
    // The values must follow the order of the names in pole. An invoice without rows adds nothing
    // here and so gets no page.
    for (size_t i = 0; i < beh.faktury.size(); ++i)
        for (const RadekSkladoveFaktury &r : beh.faktury[i].radky)
            zdroj.add({int(i), r.odberatel, r.odb_misto, r.datum, r.nazev, r.mj, r.mnozstvi, r.cena, r.celkem, r.procento});

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    rep->setFormName(QStringLiteral("Form16"));
    rep->setTitle(QStringLiteral("faktura skladová"));
    const double sirka = rep->page().printableWidth();
    // Images are registered once and drawn by number; -1 stands for a missing one and is what
    // zahlavi tests.
    const int logoSir = z.logo_sir.isNull() ? -1 : rep->addImage(z.logo_sir);
    const int logoVys = z.logo_vys.isNull() ? -1 : rep->addImage(z.logo_vys);
    // The callbacks run when the report is printed, possibly after beh and z are gone, so they
    // share one constant copy of both.
    auto data = std::make_shared<const std::pair<BehFakturace, ZahlaviSkladoveFaktury>>(beh, z);

    // The header of a new invoice, or the continuation line while one goes on.
    rep->pageHeader(10).beforePrint([data, sirka, logoSir, logoVys](report::Context &c) {
        report::Band &b = c.band();
        // The band is reused from page to page; without clearing, the texts of the previous page
        // would be printed again under the new ones.
        b.items().clear();
        // With no invoices there is no row to look up, and faktura() would throw.
        if (data->first.faktury.empty()) {
            c.hide();
            return;
        }
        const SkladovaFaktura &f = faktura(data->first, c);
        // Group 0 is the invoice. If it is already open, this page continues it and gets a single
        // line with the page number within the invoice, not the full header.
        if (c.groupOpen(0)) {
            b.text(0, 0, sirka, 6, QStringLiteral("POKRAČOVÁNÍ  FAKTURY č. ") + f.cislo + QStringLiteral("  -  strana  ")
                                        + QString::number(c.groupPage(0)))
                .bold();
            b.setHeight(8);
        } else {
            zahlavi(b, sirka, data->second, f, logoSir, logoVys);
        }
    });

    report::Band &h = rep->columnHeader(10);
    // Left edge, width and two caption lines of each column. The edges and widths repeat those of
    // the detail band below, so a column has to be moved in both places.
    const std::array<std::tuple<double, double, const char *, const char *>, 8> sloupce{
        {{0, 14, "datum", ""}, {15, 60, "t   e   x   t", ""}, {76, 14, "měrná", "jednotka"}, {91, 22, "množství", ""},
         {114, 22, "cena", "bez DPH"}, {137, 24, "celkem Kč", "bez  DPH"}, {162, 14, "DPH", "procento"},
         {177, 13, "odběrní", "místo"}}};
    for (const auto &[x, w, a, b2] : sloupce) {
        // The captions are UTF-8 char literals with Czech letters, so they are converted
        // explicitly.
        h.text(x, 0, w, 5, QString::fromUtf8(a)).center();
        h.text(x, 5, w, 5, QString::fromUtf8(b2)).center();
    }
    h.line(0, 10, sirka, 10);

    // Created first, which makes it the group 0 that the page header and footer ask about.
    report::Group &zakaznik = rep->group(QStringLiteral("Faktura"), 0, 10);
    // Each invoice starts on its own page, so a page never mixes two of them.
    zakaznik.header->newPage();
    zakaznik.footer->beforePrint([data, sirka](report::Context &c) {
        report::Band &b = c.band();
        b.items().clear();
        paticka(b, sirka, data->second, faktura(data->first, c));
    });

    report::Group &misto = rep->group(
        [](const report::Row &row) {
            // The key joins the invoice and the place, so the same place in the next invoice opens
            // a new group: invoice 2 with place 15 gives 200015. It stays unambiguous while places
            // are below 100000, and the 64-bit type keeps the product from overflowing at high
            // invoice indexes.
            return QVariant(row.value(QStringLiteral("Faktura")).toLongLong() * 100000
                            + row.value(QStringLiteral("Odb_misto")).toLongLong());
        },
        6, 2);
    // An empty text that only reserves the spot; its name lets the callback below fill it for each
    // group.
    misto.header->text(0, 0, sirka, 6, QString()).named(QStringLiteral("lbMisto")).bold();
    misto.header->beforePrint([data](report::Context &c) {
        const int odberatel = c.value(QStringLiteral("Odberatel")).toInt();
        const int m = c.value(QStringLiteral("Odb_misto")).toInt();
        // Places are looked up by customer and number together, because the number alone does not
        // identify one. A pair that is not in the map prints no heading, but its rows still
        // follow.
        const auto it = data->second.mista.constFind({odberatel, m});
        if (it == data->second.mista.constEnd()) {
            c.hide();
            return;
        }
        c.setText(QStringLiteral("lbMisto"), QStringLiteral("Odběrní místo %1 : ").arg(m) + *it);
    });
    misto.footer->line(0, 1, sirka, 1);

    report::Band &d = rep->detail(5);
    d.expr(0, 0, 14, 5, [](const report::Context &c) {
        // Day and month only, to fit the narrow column; an invalid date prints nothing.
        const QDate t = c.value(QStringLiteral("Datum")).toDate();
        return t.isValid() ? QStringLiteral("%1.%2.").arg(t.day()).arg(t.month()) : QString();
    });
    d.field(15, 0, 60, 5, QStringLiteral("Nazev"));
    d.field(76, 0, 14, 5, QStringLiteral("MJ")).center();
    d.expr(91, 0, 22, 5, [](const report::Context &c) {
        // Quantities keep just the decimals they have, so 2.5 prints as "2,5" and 3 as "3".
        return QString::number(c.value(QStringLiteral("mnozstvi")).toDouble(), 'g', 15).replace(QLatin1Char('.'),
                                                                                              QLatin1Char(','));
    }).right();
    d.expr(114, 0, 22, 5, [](const report::Context &c) {
        // Formatted directly and not through castka, so a zero price prints as a number and not as
        // dots.
        return framework::cislo_na_text(0, 2, c.value(QStringLiteral("cena_bez_DPH")).toDouble());
    }).right();
    d.expr(137, 0, 24, 5, [](const report::Context &c) {
        return framework::cislo_na_text(0, 2, c.value(QStringLiteral("celkem")).toDouble());
    }).right();
    d.expr(162, 0, 14, 5, [](const report::Context &c) { return sazba(c.value(QStringLiteral("proc_DPH")).toDouble()); })
        .right();
    d.expr(177, 0, 13, 5, [](const report::Context &c) {
        const int m = c.value(QStringLiteral("Odb_misto")).toInt();
        // Place 0 means none was given and leaves the cell empty.
        return m == 0 ? QString() : QString::number(m);
    }).right();

    rep->pageFooter(6).beforePrint([sirka](report::Context &c) {
        report::Band &b = c.band();
        b.items().clear();
        // The note belongs only on a page where the invoice is still unfinished; after its last
        // row the group is closed and the footer is hidden.
        if (!c.groupOpen(0)) {
            c.hide();
            return;
        }
        const int k = c.groupPage(0);
        // Pages are counted within the invoice: the end of its first page reads "Konec stránky 1 -
        // pokračování na straně 2 .", which matches the number in the next page's header.
        b.text(0, 0, sirka, 5,
               QStringLiteral("Konec stránky %1 - pokračování na straně %2 .").arg(k).arg(k + 1))
            .center();
    });
    rep->setData(zdroj);
    return rep;
}

} // namespace invoicing
