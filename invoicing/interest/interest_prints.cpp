/*
 * Builds the two printable reports of late-payment interest, the invoices and the list by
 * customer, from one vector of items. The rows handed to the report engine hold little more than
 * an item's index; the bands use it to look the item up in a shared copy of the vector. Totals
 * live in shared state that callbacks change while the report runs: the group header zeroes the
 * sum, the detail band adds to it and the group footer prints it. That order must hold, and the
 * start callback resets the state so that a report can be run again. Both prints share the column
 * headings and the item line.
 */
#include "invoicing/interest/interest_prints.h"

#include "framework/base/numbers.h"

#include <QDateTime>
#include <QImage>

#include <cmath>

namespace invoicing {

namespace {

// The fields of a row: the group key of the invoices and the item's position in the vector. The
// order must match the values added in radky, and the bands fetch the position by the name "i".
const QStringList kPole{QStringLiteral("Index_faktury"), QStringLiteral("i")};

// An invalid date gives an empty text, so the column or label simply stays without a value.
QString d(const QDate &datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : QString();
}

QString castka(double c)
{
    return framework::cislo_na_text(0, 2, c);
}

// The two-line column headings of both prints.
void zahlavi_sloupcu(report::Band &b, double top)
{
    // Left edge, width and the two heading lines of a column. The x and w pairs are repeated in
    // radek_polozky, so a column moved here has to be moved there too, or the values no longer
    // stand under their headings.
    struct S {
        double x, w;
        const char *horni, *dolni;
    } const sloupce[] = {
        {0, 26, "číslo", "faktury"}, {26, 28, "zaplacená", "částka"}, {56, 22, "datum", "splatnosti"},
        {80, 22, "datum", "zaplacení"}, {102, 16, "dny", "prodlení"}, {118, 24, "sazba", "za 1 den"},
        {142, 24, "úroky Kč", "za 1 den"}, {166, 30, "úroky", "celkem"},
    };
    for (const S &s : sloupce) {
        b.text(s.x, top, s.w, 4, QString::fromUtf8(s.horni)).right().bold();
        b.text(s.x, top + 4, s.w, 4, QString::fromUtf8(s.dolni)).right().bold();
    }
    b.line(0, top + 8.5, 196, top + 8.5);
}

// One item line; the item's interest goes into the sum. The band outlives the caller's list,
// so it holds the report's own copy.
void radek_polozky(report::Band &b, std::shared_ptr<const std::vector<PolozkaUroku>> p, bool seznam)
{
    // The lambda captures the shared pointer by value, so each column expression that copies it
    // keeps the vector alive. The index is used without a range check: the rows must have been
    // made from a vector with the same items in the same order.
    auto pol = [p](const report::Context &c) -> const PolozkaUroku & {
        return (*p)[size_t(c.value(QStringLiteral("i")).toInt())];
    };
    b.expr(0, 0, 26, 4.5, [pol](const report::Context &c) { return framework::desetinny_text(pol(c).Cfa); }).right();
    b.expr(26, 0, 28, 4.5, [pol](const report::Context &c) { return castka(pol(c).Zaplaceno); }).right();
    b.expr(56, 0, 22, 4.5, [pol](const report::Context &c) { return d(pol(c).Datum_splatnosti); }).right();
    b.expr(80, 0, 22, 4.5, [pol](const report::Context &c) { return d(pol(c).Datum_Zaplaceni); }).right();
    b.expr(102, 0, 16, 4.5, [pol](const report::Context &c) { return QString::number(pol(c).dny_prodleni); }).right();
    b.expr(118, 0, 24, 4.5, [pol](const report::Context &c) { return text_sazby(pol(c)); }).right();
    // Only the list replaces the daily amount with "neúčtujeme" for an item marked Neuctujeme; the
    // invoice prints the amount whatever the mark says.
    b.expr(142, 0, 24, 4.5, [pol, seznam](const report::Context &c) {
        const PolozkaUroku &x = pol(c);
        if (seznam && x.Neuctujeme)
            return QStringLiteral("neúčtujeme");
        return seznam ? framework::castka_nebo_tecky(x.Kc_za_den) : castka(x.Kc_za_den);
    }).right();
    b.expr(166, 0, 30, 4.5, [pol, seznam](const report::Context &c) {
        return seznam ? framework::castka_nebo_tecky(pol(c).Celkem_kc) : castka(pol(c).Celkem_kc);
    }).right();
}

// Makes one row per item in the vector's own order, without sorting, so the caller's order decides
// how the groups come out. An empty vector gives no rows.
report::RowSet radky(const std::vector<PolozkaUroku> &p)
{
    report::ListSource s(kPole);
    for (size_t i = 0; i < p.size(); ++i)
        s.add({p[i].Index_faktury, int(i)});
    return report::RowSet::read(s);
}

} // namespace

// The percentage wins when both rates are set; the crown rate is looked at only when the
// percentage is missing or no larger than 0.001 in size. With 0.05 per cent and 3 crowns the
// column shows the percentage; with 0 per cent and 3 crowns it shows the crowns. If neither
// counts, the text is empty.
QString text_sazby(const PolozkaUroku &p)
{
    if (p.denni_sazba_proc && std::abs(*p.denni_sazba_proc) > 0.001)
        return framework::desetinny_text(*p.denni_sazba_proc) + QStringLiteral(" %");
    if (p.denni_sazba_Kc && std::abs(*p.denni_sazba_Kc) > 0.001)
        return castka(*p.denni_sazba_Kc) + QStringLiteral(" Kč");
    return {};
}

// Without the table Adresy the map is empty, and every invoice then takes the address lines of its
// item. Reading by Pocitadlo settles which duplicate stays: of two rows with Cislo 7 and Pocitadlo
// 3 and 9, the one with 3 is kept, because emplace does not overwrite.
std::map<int, ledger::Adresa> adresy_odberatelu(db::Database &ucet)
{
    std::map<int, ledger::Adresa> m;
    if (!ucet.tableExists(QStringLiteral("Adresy")))
        return m;
    for (const ledger::Adresa &a : ledger::nacti(ucet, {QStringLiteral("SELECT * FROM Adresy ORDER BY Pocitadlo"), {}}))
        m.emplace(a.Cislo, a); // the first row of a number, as a search from the top finds it
    return m;
}

// Lays out the bands once and leaves whatever differs between invoices to callbacks. These hold
// copies or shared pointers, not references to the arguments, because they run after this function
// has returned.
std::unique_ptr<report::Report> sestav_faktury_uroku(const HlavickaFakturUroku &h,
                                                     const std::vector<PolozkaUroku> &polozky,
                                                     const std::map<int, ledger::Adresa> &adresy)
{
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("TForm38"));
    r->setTitle(QStringLiteral("fakturace úroků z prodlení"));
    r->page().width = 220;
    r->page().length = 297;

    // The running state of one print. The group header sets cislo and clears suma, the detail band
    // adds to suma, and the footer derives zaklad and celkem from it.
    struct Stav {
        qint64 cislo = 0;
        bool prvni = true;
        double suma = 0;   // the invoice's interest
        double zaklad = 0; // with the postage, before rounding
        double celkem = 0;
    };
    auto st = std::make_shared<Stav>();
    const auto p = std::make_shared<const std::vector<PolozkaUroku>>(polozky);
    // Puts the first number and the zero sums back at each start. Without it a second run of the
    // same report would go on numbering from where the first one ended.
    r->onStart([st, h] { *st = Stav{h.prvni_cislo, true, 0, 0, 0}; });

    // In the returned arrays the text "@" marks a line that is not to be printed; the loops below
    // test for exactly that text.
    const std::array<QString, 5> uvodni = oznac_netistene_radky(h.uvodni);
    const std::array<QString, 5> ukoncujici = oznac_netistene_radky(h.ukoncujici);
    // The value -1 stands for no logo. The wide logo also decides the place, width and size of the
    // title, so both are settled before the header is laid out.
    const int sir = h.logoSiroke.isEmpty() ? -1 : r->addImage(QImage(h.logoSiroke));
    const int vys = h.logoVysoke.isEmpty() ? -1 : r->addImage(QImage(h.logoVysoke));

    // From an invoice's second page: the continuation line and the column headings.
    report::Band &zahlavi = r->pageHeader(16);
    zahlavi.text(0, 0, 196, 6, {}).named(QStringLiteral("pokracovani")).bold();
    zahlavi_sloupcu(zahlavi, 7);
    zahlavi.beforePrint([st](report::Context &c) {
        // With no invoice open the page starts with an invoice header, which brings its own column
        // headings, so this band would double them. On a continued page st->cislo still belongs to
        // the open invoice, since only the next invoice header raises it.
        if (!c.groupOpen(0)) {
            c.hide();
            return;
        }
        c.setText(QStringLiteral("pokracovani"), QStringLiteral("POKRAČOVÁNÍ  FAKTURY č. %1  -  strana  %2")
                                                      .arg(st->cislo).arg(c.groupPage(0)));
    });

    // Both heights are only starting values: the header gets its height once the opening lines are
    // placed, the footer for each invoice separately.
    report::Group &g = r->group(QStringLiteral("Index_faktury"), 100, 6);
    report::Band &hlava = *g.header;
    hlava.newPage();
    // The wide logo takes the first 66 units of the width, so the title moves from 6 to 70 and is
    // set in a smaller size.
    const double titulX = sir >= 0 ? 70 : 6;
    hlava.expr(titulX, 0, sir >= 0 ? 116 : 177, 10, [st](const report::Context &) {
        return QStringLiteral("FAKTURA  č.  %1").arg(st->cislo);
    }).bold().sized(sir >= 0 ? 14 : 22);
    if (sir >= 0)
        hlava.picture(0, 0, 66, 14, sir);
    if (vys >= 0)
        hlava.picture(176, 0, 20, 28, vys);
    const ledger::Adresa &o = h.dodavatel;
    const QStringList dodavatel{QStringLiteral("DODAVATEL"), o.Radek1, o.Radek2, o.Radek3,
                                o.Psc + QStringLiteral("   ") + o.Radek4, QStringLiteral("IČO: ") + o.Ico,
                                QStringLiteral("DIČ: ") + o.Dic};
    for (int i = 0; i < dodavatel.size(); ++i)
        hlava.text(0, 16 + i * 4.5, 96, 4.5, dodavatel[i]).bold(i == 0);
    const QStringList banka{QStringLiteral("bankovní spojení"), QStringLiteral("peněžní ústav: ") + h.banka_slovy,
                            QStringLiteral("účet: ") + h.ucet, QStringLiteral("kód banky: ") + h.kod_banky,
                            QStringLiteral("konst.symbol: ") + h.ks,
                            QStringLiteral("datum vystavení: ") + d(h.vystaveno),
                            QStringLiteral("datum splatnosti: ") + d(h.splatnost)};
    for (int i = 0; i < banka.size(); ++i)
        hlava.text(100, 16 + i * 4.5, 96, 4.5, banka[i]).bold(i == 0);
    hlava.text(0, 50, 20, 4.5, QStringLiteral("Zápis"));
    hlava.text(0, 54.5, 20, 4.5, QStringLiteral("v evidenci:"));
    for (int i = 0; i < 3; ++i)
        hlava.text(22, 50 + i * 4.5, 74, 4.5, h.evidence[size_t(i)]);
    hlava.box(100, 50, 96, 32);
    hlava.text(102, 51, 90, 4.5, QStringLiteral("ODBĚRATEL")).bold();
    // Six empty lines, adr0 to adr5, filled for each invoice by the callback below. The last one
    // ends at 56 + 5 * 4.2 + 4.2 = 81.2, just inside the box, which ends at 82.
    for (int i = 0; i < 6; ++i)
        hlava.text(102, 56 + i * 4.2, 92, 4.2, {}).named(QStringLiteral("adr%1").arg(i));
    const int typ = h.typ_cisla;
    // The flag prvni lets the first invoice keep prvni_cislo as entered; a print of three invoices
    // raises the number twice. The callback must run once per invoice and before its items, as it
    // also clears the sum.
    hlava.beforePrint([st, p, adresy, typ](report::Context &c) {
        // Each invoice after the first takes the next number of the chosen kind.
        if (!st->prvni)
            st->cislo = zvysime_cislo_faktury(st->cislo, typ);
        st->prvni = false;
        st->suma = 0;
        const PolozkaUroku &x = (*p)[size_t(c.value(QStringLiteral("i")).toInt())];
        QStringList a;
        // Customer 0 means none and is not looked up, even if the address book had a row numbered
        // 0. Both branches must give six lines, because the loop after them reads a[0] to a[5].
        const auto f = x.Odberatel != 0 ? adresy.find(x.Odberatel) : adresy.end();
        if (f != adresy.end()) {
            const ledger::Adresa &z = f->second;
            a = {z.Radek1, z.Radek2, z.Radek3, z.Psc + QLatin1Char(' ') + z.Radek4, QStringLiteral("IČO: ") + z.Ico,
                 QStringLiteral("DIČ: ") + z.Dic};
        } else {
            // No row in the address book: the payment's own address lines.
            a = {x.A[0], x.A[1], x.A[2], x.A[3], QStringLiteral("IČO: "), QStringLiteral("DIČ: ")};
        }
        for (int i = 0; i < 6; ++i)
            c.setText(QStringLiteral("adr%1").arg(i), a[i]);
    });
    // The opening lines and the column headings of the first page follow the block; the lines
    // not to be printed take no room.
    double y = 84;
    // The loop stops at the first "@", so a text after a marked line would be lost; the marks have
    // to be at the end.
    for (const QString &radek : uvodni) {
        if (radek == QLatin1String("@"))
            break;
        hlava.text(0, y, 196, 5, radek);
        y += 5;
    }
    // The headings follow the last opening line and the band ends just below their rule. With two
    // lines y goes from 84 to 94, the headings start at 96, their rule lies at 104.5 and the band
    // is 105 high.
    zahlavi_sloupcu(hlava, y + 2);
    hlava.setHeight(y + 11);

    report::Band &detail = r->detail(4.5);
    radek_polozky(detail, p, false);
    detail.beforePrint([st, p](report::Context &c) {
        st->suma += (*p)[size_t(c.value(QStringLiteral("i")).toInt())].Celkem_kc;
    });

    // The closing block: the lines without a value or text take no room.
    report::Band &pata = *g.footer;
    pata.line(120, 0.5, 196, 0.5);
    pata.text(100, 1, 60, 5, QStringLiteral("Úroky celkem:")).bold();
    pata.expr(160, 1, 28, 5, [st](const report::Context &) { return castka(st->suma); }).right().bold();
    pata.text(189, 1, 8, 5, QStringLiteral("Kč"));
    // Adds one total line as three items, label, value and currency, all at the top of the band
    // for now. The suffixes _p, _h and _k must agree with those in umisti, which finds the items
    // by name and moves them. The captured reference to pata is used only while the report is
    // being built.
    auto radek = [&pata](const QString &jmeno, const QString &popis, std::function<QString(const report::Context &)> hodnota,
                         bool tucne) {
        pata.text(100, 0, 60, 5, popis).named(jmeno + QStringLiteral("_p")).bold(tucne);
        pata.expr(160, 0, 28, 5, std::move(hodnota)).named(jmeno + QStringLiteral("_h")).right().bold(tucne);
        pata.text(189, 0, 8, 5, QStringLiteral("Kč")).named(jmeno + QStringLiteral("_k")).bold(tucne);
    };
    const double postovne = h.postovne;
    radek(QStringLiteral("post"), QStringLiteral("Poštovné:"), [postovne](const report::Context &) { return castka(postovne); },
          false);
    // The value is worked out in printing, not here: zaklad and celkem are known only after the
    // footer's callback has run.
    radek(QStringLiteral("rozdil"), QStringLiteral("Zaokrouhlovací rozdíl:"),
          [st](const report::Context &) { return castka(st->celkem - st->zaklad); }, false);
    radek(QStringLiteral("celkem"), QStringLiteral("FAKTUROVÁNO   CELKEM :"),
          [st](const report::Context &) { return castka(st->celkem); }, true);
    for (int i = 0; i < 5; ++i)
        pata.text(0, 0, 196, 5, ukoncujici[size_t(i)]).named(QStringLiteral("konec%1").arg(i));
    const int zaokr = h.zaokrouhleni;
    // Computes the totals first, since the choice of lines depends on them. With interest of
    // 120.40 and postage of 15.00, zaklad is 135.40; if rounding gives 135, the difference line
    // shows -0.40.
    pata.beforePrint([st, postovne, zaokr, ukoncujici](report::Context &c) {
        st->zaklad = st->suma + postovne;
        st->celkem = zaokrouhli_celkem(st->zaklad, zaokr);
        double y = 7;
        // Places one total line and moves y on only when the line is printed, so the next one
        // closes the gap. Visibility is written in both cases, so nothing carries over from the
        // previous invoice. With postage and a rounding difference the lines stand at 7, 13 and
        // 19; without both, the total moves up to 7.
        auto umisti = [&c, &y](const QString &jmeno, bool tisknout, double vyska) {
            for (const char *k : {"_p", "_h", "_k"}) {
                report::Item *it = c.item(jmeno + QLatin1String(k));
                it->visible = tisknout;
                it->rect.moveTop(y);
                it->rect.setHeight(vyska);
            }
            if (tisknout)
                y += vyska + 1;
        };
        umisti(QStringLiteral("post"), std::abs(postovne) > 0.001, 5);
        umisti(QStringLiteral("rozdil"), std::abs(st->celkem - st->zaklad) > 0.001, 5);
        umisti(QStringLiteral("celkem"), true, 6);
        y += 2;
        // Here a marked line is skipped without ending the loop, unlike with the opening lines, so
        // each closing line is decided by itself.
        for (int i = 0; i < 5; ++i) {
            report::Item *it = c.item(QStringLiteral("konec%1").arg(i));
            it->visible = ukoncujici[size_t(i)] != QLatin1String("@");
            it->rect.moveTop(y);
            if (it->visible)
                y += 5;
        }
        // The band ends where the last visible line ends. With all three total lines and two
        // closing lines that is 28 + 2 * 5 = 38.
        c.band().setHeight(y);
    });

    // The footer tells that the invoice goes on; an invoice's last page has none.
    report::Band &paticka = r->pageFooter(6);
    paticka.text(0, 1, 196, 5, {}).named(QStringLiteral("konec")).center();
    paticka.beforePrint([](report::Context &c) {
        if (!c.groupOpen(0)) {
            c.hide();
            return;
        }
        const int strana = c.groupPage(0);
        c.setText(QStringLiteral("konec"), QStringLiteral("Konec stránky %1 - pokračování na straně %2 .")
                                               .arg(strana).arg(strana + 1));
    });

    r->setRows(radky(polozky));
    return r;
}

// Prints all items by customer. Those with customer 0 get no group heading or total; each of them
// is followed by its own address instead.
std::unique_ptr<report::Report> sestav_seznam_uroku(const HlavickaSeznamu &h, const std::vector<PolozkaUroku> &polozky)
{
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("TForm39"));
    r->setTitle(QStringLiteral("úroky z prodlení"));
    const auto p = std::make_shared<const std::vector<PolozkaUroku>>(polozky);
    // One sum serves all the groups in turn, which works because a group's footer prints it before
    // the next header clears it.
    auto suma = std::make_shared<double>(0);
    r->onStart([suma] { *suma = 0; });
    auto pol = [p](const report::Context &c) -> const PolozkaUroku & {
        return (*p)[size_t(c.value(QStringLiteral("i")).toInt())];
    };

    // The date and time are taken when the report is built, so running the same report again later
    // shows the same time.
    const QDateTime ted = QDateTime::currentDateTime();
    report::Band &titul = r->title(36);
    titul.text(0, 0, 60, 5, QStringLiteral("Datum: ") + ted.date().toString(QStringLiteral("d.M.yyyy")));
    titul.text(0, 5, 60, 5, QStringLiteral("Čas: ") + ted.time().toString(QStringLiteral("H:mm")));
    titul.text(150, 0, 46, 5, QStringLiteral("Rok: %1").arg(h.rok)).right();
    titul.text(60, 0, 90, 5, h.adr1).center().bold();
    titul.text(60, 5, 90, 5, h.adr2).center();
    titul.text(60, 10, 90, 5, h.adr3).center();
    titul.text(60, 15, 90, 5, QStringLiteral("IČ ") + h.ico).center();
    titul.text(0, 24, 196, 8, QStringLiteral("ÚROKY  Z  PRODLENÍ")).center().bold().sized(14);
    report::Band &sloupce = r->columnHeader(10);
    zahlavi_sloupcu(sloupce, 0);

    report::Group &g = r->group(QStringLiteral("Odberatel"), 24, 7);
    // The rows have no field Odberatel, so the group key is read from the item through its index.
    g.key = [p](const report::Row &row) { return (*p)[size_t(row.value(QStringLiteral("i")).toInt())].Odberatel; };
    g.header->text(0, 1, 100, 5, {}).named(QStringLiteral("odb")).bold();
    for (int i = 0; i < 4; ++i)
        g.header->text(10, 6 + i * 4.5, 100, 4.5, {}).named(QStringLiteral("a%1").arg(i));
    // The sum is cleared before the test for customer 0, so a hidden header still starts its group
    // from zero. The address comes from the current item's own lines, not from the address book as
    // on the invoices.
    g.header->beforePrint([pol, suma](report::Context &c) {
        *suma = 0;
        const PolozkaUroku &x = pol(c);
        if (x.Odberatel == 0) {
            c.hide();
            return;
        }
        c.setText(QStringLiteral("odb"), QStringLiteral("Odběratel číslo %1 :").arg(x.Odberatel));
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("a%1").arg(i), x.A[size_t(i)]);
    });
    report::Band &detail = r->detail(4.5);
    radek_polozky(detail, p, true);
    // Items without a customer are added too, but their sum is not shown, because the footer hides
    // itself for customer 0.
    detail.beforePrint([pol, suma](report::Context &c) { *suma += pol(c).Celkem_kc; });
    // An item without a customer carries its own address.
    report::Band &adresa = detail.child(18);
    for (int i = 0; i < 4; ++i)
        adresa.text(10, i * 4.5, 100, 4.5, {}).named(QStringLiteral("a%1").arg(i));
    // The counterpart of the group header: this band shows only for customer 0 and the header only
    // for the others, so an address is printed in one of the two places. Its height of 18 is
    // exactly four lines of 4.5.
    adresa.beforePrint([pol](report::Context &c) {
        const PolozkaUroku &x = pol(c);
        if (x.Odberatel != 0) {
            c.hide();
            return;
        }
        for (int i = 0; i < 4; ++i)
            c.setText(QStringLiteral("a%1").arg(i), x.A[size_t(i)]);
    });
    g.footer->text(60, 1, 100, 5, {}).named(QStringLiteral("celkem")).bold();
    g.footer->expr(166, 1, 30, 5, [suma](const report::Context &) { return castka(*suma); }).right().bold();
    // The customer number is read from the current row, so the footer relies on that row still
    // belonging to the group being closed.
    g.footer->beforePrint([pol](report::Context &c) {
        const PolozkaUroku &x = pol(c);
        if (x.Odberatel == 0) {
            c.hide();
            return;
        }
        c.setText(QStringLiteral("celkem"), QStringLiteral("Úroky celkem za odběratele %1 :").arg(x.Odberatel));
    });
    r->summary(8).text(0, 2, 196, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->pageFooter(6).system(0, 1, 196, 5, report::System::Page, QStringLiteral("konec stránky: ")).center();

    r->setRows(radky(polozky));
    return r;
}

} // namespace invoicing
