/*
 * Lays out two landscape reports from database tables: the itemised VAT listing (TForm37) and the
 * list of VAT differences (TForm102). Each tiskni builds its bands first, hangs callbacks on them,
 * then binds a cursor over the given table and opens the preview if asked. In TForm37 the
 * callbacks share one Stav: the detail band adds the counted records to it, the group footers
 * print and clear their totals, and the summary prints the difference left at the end. TForm102
 * keeps no running state and works row by row.
 */
#include "ledger/vat/legacy_print.h"

#include "framework/base/numbers.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"

#include <cmath>

namespace ledger::vat {

namespace {
using report::Context;

QString castka(double x)
{
    return framework::cislo_na_text(0, 2, x);
}

// Invalid dates and dates up to 30.12.1899 give an empty text.
QString datum(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && d > QDate(1899, 12, 30) ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

int typ(const Context &c)
{
    return c.value(QStringLiteral("Typ")).toInt();
}

// True for a record with a ledger item number. Such a record fills the ledger columns and puts
// "..." in the panel columns; with Polozka 0 it is the other way round.
bool pravidlo(const Context &c)
{
    return c.value(QStringLiteral("Polozka")).toLongLong() != 0;
}

// One month gives "obdobi 3 / 2024", a range from 1 to 3 gives "obdobi  1  az  3 / 2024". Both
// code sorts fall to the default branch.
QString obdobi(const VstupStarychPodkladu &v)
{
    QString s = v.od == v.do_ ? QStringLiteral("obdobi %1 / %2").arg(v.od).arg(v.rok)
                              : QStringLiteral("obdobi  %1  az  %2 / %3").arg(v.od).arg(v.do_).arg(v.rok);
    switch (v.trideni) {
    case Trideni::Dokladem:
        return s + QStringLiteral("  -  tříděno dokladem");
    case Trideni::Plnenim:
        return s + QStringLiteral("  -  tříděno podle data");
    default:
        return s + QStringLiteral("  -  tříděno kódem");
    }
}

// Both reports use it. The last line ends at 33, which fits their title bands of 34; a taller
// header needs both bands changed. The clock is read once, so the date and the time belong to the
// same moment.
void hlavicka(report::Band &b, const framework::FiremniUdaje &f, const QString &nadpis, int rok, const QString &podtitul)
{
    b.text(0, 0, 200, 6, nadpis).bold().sized(12);
    b.text(0, 7, 120, 5, f.Adr1);
    b.text(0, 12, 120, 5, f.Adr2);
    b.text(0, 17, 120, 5, f.Adr3);
    b.text(0, 22, 120, 5, QStringLiteral("IČ ") + f.ICO);
    const QDateTime ted = io::Clock::now();
    b.text(200, 7, 77, 5, QStringLiteral("Datum: ") + ted.date().toString(QStringLiteral("d.M.yyyy"))).right();
    b.text(200, 12, 77, 5, QStringLiteral("Čas: ") + ted.time().toString(QStringLiteral("H:mm"))).right();
    b.text(200, 17, 77, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    b.text(0, 28, 277, 5, podtitul).named(QStringLiteral("lbObdobi"));
}

struct Soucty {
    // Plain doubles, so amounts that cancel out can leave a tiny rest; the footers treat kcs under
    // 0.001 as zero.
    double zaklad = 0, dph = 0, kcs = 0;
    void pridej(const Context &c)
    {
        zaklad += c.value(QStringLiteral("Zaklad")).toDouble();
        dph += c.value(QStringLiteral("DPH")).toDouble();
        kcs += c.value(QStringLiteral("Kcs")).toDouble();
    }
};

// Sums while the report is laid out; reset at its start.
struct Stav {
    // kod is cleared at the end of each code, druh at the end of each kind; rozdil runs on through
    // the whole report.
    Soucty kod, druh;
    double rozdil = 0;
};
} // namespace

TForm37::TForm37() = default;
TForm37::~TForm37() = default;

// Trideni picks the layout: the code sorts add groups with totals, Kodem prints those totals
// without the single records, and KodemKontrolni also lets in the kinds below 3. The other sorts
// print records without groups.
void TForm37::tiskni(db::Database &ucet, const QString &tabulka, const VstupStarychPodkladu &v, bool nahled)
{
    const Trideni t = v.trideni;
    const bool kontrolni = t == Trideni::KodemKontrolni;
    const bool podleKodu = kontrolni || t == Trideni::Kodem;
    m_report = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("TForm37"));
    r.setTitle(QStringLiteral("podklady pro DPH"));
    r.setPeriod(v.rok, v.od, v.do_);
    r.page().landscape = true;
    // The callbacks belong to the report, which is a member and outlives this call, so they share
    // the state through a shared pointer and take v by value.
    auto stav = std::make_shared<Stav>();
    r.onStart([stav] { *stav = Stav{}; });

    hlavicka(r.title(34), v.firma, QStringLiteral("POLOŽKOVÉ  PODKLADY  PRO  SESTAVENÍ  VÝKAZU  DPH"), v.rok, obdobi(v));
    report::Band &sl = r.pageHeader(16);
    sl.text(0, 0, 12, 5, QStringLiteral("kód")).bold();
    sl.text(14, 0, 20, 5, QStringLiteral("doklad")).bold();
    sl.text(36, 0, 110, 5, QStringLiteral("PANEL  DPH")).bold();
    sl.text(36, 5, 40, 5, QStringLiteral("doklad"));
    sl.text(78, 5, 24, 10, QStringLiteral("datum zd. plnění nebo datum přijetí daň. dokladu")).wrapped();
    sl.text(104, 5, 24, 5, QStringLiteral("základ DPH")).right();
    sl.text(130, 5, 24, 5, QStringLiteral("D P H  Kč")).right();
    sl.text(156, 0, 14, 5, QStringLiteral("speci-"));
    sl.text(156, 5, 14, 5, QStringLiteral("fikace"));
    sl.text(172, 0, 80, 5, QStringLiteral("ÚČETNICTVÍ")).bold();
    sl.text(172, 5, 18, 5, QStringLiteral("položka")).right();
    sl.text(192, 5, 26, 5, QStringLiteral("zúčtováno Kč")).right();
    sl.text(220, 0, 22, 5, QStringLiteral("účetní"));
    sl.text(220, 5, 22, 5, QStringLiteral("datum"));
    sl.text(220, 10, 22, 5, QStringLiteral("zúčtování"));
    sl.text(244, 5, 33, 5, QStringLiteral("z panelu DPH"));
    sl.line(0, 15.5, 277, 15.5);

    // Kinds 3 and 4 count; kind 2 only in the check sort.
    auto pocita = [kontrolni](const Context &c) { return typ(c) >= 3 || (kontrolni && typ(c) == 2); };

    // Without these groups nothing prints or clears kod and druh; in the document and date sorts
    // only rozdil reaches the page, in the summary.
    if (podleKodu) {
        report::Group &g = r.group(QStringLiteral("Typ"), 7, 18);
        g.header->text(0, 1, 200, 5, QString()).bold().named(QStringLiteral("lbDruh"));
        g.header->beforePrint([kontrolni](Context &c) {
            static const char *const nazvy[] = {"", "DUPLIKOVANÉ DOKLADY",
                                                "položky, které jsou na účtě DPH, ale nemají zápis na panelu",
                                                "PRODEJE", "NÁKUPY"};
            const int k = typ(c);
            // The range test also keeps the index inside nazvy. Outside the check sort kinds 1 and
            // 2 get no heading, matching the record filter set on the cursor.
            if (k < 1 || k > 4 || (!kontrolni && k < 3))
                return c.hide();
            c.setText(QStringLiteral("lbDruh"), QString::fromUtf8(nazvy[k]));
        });
        report::Group &kod = r.group(QStringLiteral("Kod"), 0, 6);
        kod.footer->text(14, 0, 88, 5, QString()).bold().named(QStringLiteral("lbKod"));
        kod.footer->text(104, 0, 24, 5, QString()).right().named(QStringLiteral("lbZaklad"));
        kod.footer->text(130, 0, 24, 5, QString()).right().named(QStringLiteral("lbDph"));
        kod.footer->text(192, 0, 26, 5, QString()).right().named(QStringLiteral("lbKcs"));
        kod.footer->beforePrint([stav, kontrolni](Context &c) {
            // Taken and cleared before the test for hiding, so that the sums of a hidden code,
            // such as those of kind 2 in the check sort, do not run into the next one.
            const Soucty s = stav->kod;
            stav->kod = {};
            if (typ(c) < 3)
                return c.hide();
            c.setText(QStringLiteral("lbKod"), kontrolni ? QStringLiteral("Součet za kód :")
                                                           : QStringLiteral("Součet za kód %1 :")
                                                                 .arg(c.value(QStringLiteral("Kod")).toInt()));
            c.setText(QStringLiteral("lbZaklad"), castka(s.zaklad));
            c.setText(QStringLiteral("lbDph"), castka(s.dph));
            c.setText(QStringLiteral("lbKcs"), std::abs(s.kcs) < 0.001 ? QString() : castka(s.kcs));
        });
        report::Band &f = *g.footer;
        f.text(14, 1, 88, 5, QString()).bold().named(QStringLiteral("lbKonec"));
        f.text(104, 1, 24, 5, QString()).right().named(QStringLiteral("lbZaklad"));
        f.text(130, 1, 24, 5, QString()).right().named(QStringLiteral("lbDph"));
        f.text(192, 1, 26, 5, QString()).right().named(QStringLiteral("lbKcs"));
        f.text(14, 7, 200, 5, QString()).named(QStringLiteral("lbObrat"));
        f.beforePrint([stav, kontrolni, v](Context &c) {
            static const char *const konce[] = {"", "KONEC DUPLIKOVANÝCH DOKLADŮ", "KONEC POLOŽEK BEZ ZÁPISU NA PANELU",
                                                "PRODEJE CELKEM:", "NÁKUPY CELKEM:"};
            const Soucty s = stav->druh;
            stav->druh = {};
            const int k = typ(c);
            if (k < 1 || k > 4 || (!kontrolni && k < 3))
                return c.hide();
            c.setText(QStringLiteral("lbKonec"), QString::fromUtf8(konce[k]));
            // Kinds 1 and 2 close with their end line only; whatever was summed for them is
            // dropped.
            const bool soucty = k >= 3;
            c.setText(QStringLiteral("lbZaklad"), soucty ? castka(s.zaklad) : QString());
            c.setText(QStringLiteral("lbDph"), soucty ? castka(s.dph) : QString());
            c.setText(QStringLiteral("lbKcs"), soucty && std::abs(s.kcs) >= 0.001 ? castka(s.kcs) : QString());
            QString obrat;
            // Sales are set against the credit turnover of the VAT account, purchases against the
            // debit turnover. With account 0 the line stays empty.
            if (v.ucetDph != 0 && k == 3)
                obrat = QStringLiteral("Obrat DAL účtu %1 : %2 Kč").arg(v.ucetDph).arg(framework::cislo_na_text(15, 2, v.obraty.dal));
            else if (v.ucetDph != 0 && k == 4)
                obrat = QStringLiteral("Obrat MÁ DÁTI účtu %1 : %2 Kč").arg(v.ucetDph).arg(framework::cislo_na_text(15, 2, v.obraty.md));
            c.setText(QStringLiteral("lbObrat"), obrat);
        });
    }

    report::Band &d = r.detail(5);
    d.field(0, 0, 12, 5, QStringLiteral("Kod")).right();
    // QString::number on a double would turn 1234567 into 1.23457e+06; going through a whole
    // number keeps the digits.
    d.expr(14, 0, 20, 5, [](const Context &c) {
         return QString::number(qint64(c.value(QStringLiteral("Doklad_ucet")).toDouble()));
     }).right();
    d.expr(36, 0, 40, 5, [](const Context &c) {
        return pravidlo(c) ? QStringLiteral("...") : c.value(QStringLiteral("Doklad_panel")).toString();
    });
    d.expr(78, 0, 24, 5, [](const Context &c) {
        return pravidlo(c) ? QStringLiteral("...") : datum(c.value(QStringLiteral("Datum_zdanitelneho_plneni")));
    });
    d.expr(104, 0, 24, 5, [](const Context &c) {
         return pravidlo(c) ? QStringLiteral("...")
                            : typ(c) >= 3 ? castka(c.value(QStringLiteral("Zaklad")).toDouble()) : QString();
     }).right();
    d.expr(130, 0, 24, 5, [](const Context &c) {
         if (pravidlo(c))
             return QStringLiteral("...");
         // For kinds below 3 the amount comes from the account side, DPH_ucet, though the base
         // column stays blank.
         return castka(c.value(typ(c) >= 3 ? QStringLiteral("DPH") : QStringLiteral("DPH_ucet")).toDouble());
     }).right();
    d.expr(156, 0, 14, 5, [](const Context &c) {
        if (pravidlo(c) || typ(c) < 3)
            return pravidlo(c) ? QStringLiteral("...") : QString();
        const int k = c.value(QStringLiteral("Kod")).toInt();
        // Codes 1 to 12 are marked as sales, the others as purchases: with Fa_po 7, code 5 gives
        // "PR-7" and code 40 gives "NÁ -7".
        return (k >= 1 && k <= 12 ? QStringLiteral("PR-") : QStringLiteral("NÁ -")) + c.value(QStringLiteral("Fa_po")).toString();
    });
    d.expr(172, 0, 18, 5, [](const Context &c) {
         return pravidlo(c) ? QString::number(c.value(QStringLiteral("Polozka")).toLongLong()) : QStringLiteral("...");
     }).right();
    d.expr(192, 0, 26, 5, [](const Context &c) {
         return pravidlo(c) ? castka(c.value(QStringLiteral("Kcs")).toDouble()) : QStringLiteral("...");
     }).right();
    d.expr(220, 0, 22, 5, [](const Context &c) {
        return pravidlo(c) ? datum(c.value(QStringLiteral("Datum_zuctovani"))) : QStringLiteral("...");
    });
    d.expr(244, 0, 10, 5, [](const Context &c) {
        return !pravidlo(c) && !c.value(QStringLiteral("Zaklad_uveden")).toBool() ? QStringLiteral("P") : QString();
    });
    // Adding must come before hiding: in the Kodem sort every detail line is hidden, and the
    // footers and the summary still need its amounts.
    d.beforePrint([stav, pocita, t](Context &c) {
        if (pocita(c)) {
            stav->kod.pridej(c);
            stav->druh.pridej(c);
            const int k = c.value(QStringLiteral("Kod")).toInt();
            const double dph = c.value(QStringLiteral("DPH")).toDouble();
            // The sign follows the code, not the kind: codes below 40 add, except 30 and 31, and
            // the rest subtract. VAT of 2100 under code 1, 500 under code 40 and 100 under code 30
            // leave 1500.
            stav->rozdil += k < 40 && k != 30 && k != 31 ? dph : -dph;
        }
        if (t == Trideni::Kodem)
            c.hide();
    });
    // Under a printed record: the warnings of a sale or purchase, then the partner. A hidden child
    // would end the chain, so the lines move up and the band takes their height.
    const int rok = v.rok;
    report::Band &pod = d.child(15);
    for (int i = 0; i < 3; ++i)
        pod.text(36, 5 * i, 200, 5, QString()).named(QStringLiteral("lbRadek%1").arg(i));
    pod.beforePrint([t, rok](Context &c) {
        if (t == Trideni::Kodem)
            return c.hide();
        QStringList radky;
        if (typ(c) >= 3 && !pravidlo(c)) {
            const double dph = std::abs(c.value(QStringLiteral("DPH")).toDouble());
            const double naUctu = c.value(QStringLiteral("DPH_ucet")).toDouble();
            // Only the panel amount loses its sign: -210 on the panel agrees with 210 on the
            // account. Differences up to 0.001 do not warn.
            if (std::abs(dph - naUctu) > 0.001)
                radky << QStringLiteral("POZOR: na účtě DPH zúčtována odlišná částka:  ") + castka(naUctu);
            const int m = c.value(QStringLiteral("Mesic_zuctovani")).toInt();
            const QDate duzp = c.value(QStringLiteral("Datum_zdanitelneho_plneni")).toDate();
            // The limit is the last day of the posting month: for month 2 of 2024 the steps are
            // 1.2., 1.3. and 29.2. A tax date after it warns, one on or before it does not. The
            // month test keeps an impossible month out of QDate.
            if (m >= 1 && m <= 12 && duzp.isValid() && duzp > QDate(rok, m, 1).addMonths(1).addDays(-1))
                radky << QStringLiteral("POZOR: nesouhlasí datum zdanitelného plnění ! ! !");
        }
        radky << QStringLiteral("DIČ ") + c.value(QStringLiteral("Dic")).toString() + QStringLiteral("    Sekce ")
                + c.value(QStringLiteral("KH_Sekce")).toString();
        // radky.value gives an empty text past the end, so the unused lines are set to blank.
        for (int i = 0; i < 3; ++i)
            c.setText(QStringLiteral("lbRadek%1").arg(i), radky.value(i));
        c.band().setHeight(5.0 * double(radky.size()));
    });

    report::Band &s = r.summary(22);
    s.text(0, 2, 100, 5, QStringLiteral("<<<  konec tisku  >>>")).bold();
    s.text(0, 8, 200, 5, QString()).named(QStringLiteral("lbRozdil"));
    s.text(0, 14, 200, 5, QString()).named(QStringLiteral("lbZustatek"));
    s.beforePrint([stav, v](Context &c) {
        c.setText(QStringLiteral("lbRozdil"),
                  QStringLiteral("R O Z D Í L   D P H  prodeje - nákupy:  ") + castka(stav->rozdil));
        if (v.ucetDph != 0) {
            // The clamp turns a month outside 1..12 into the nearest valid one, so the date
            // exists; a period ending in month 6 gives 30.6.
            const QDate konec = QDate(v.rok, std::clamp(v.do_, 1, 12), 1).addMonths(1).addDays(-1);
            c.setText(QStringLiteral("lbZustatek"), QStringLiteral("Zůstatek SU k %1.%2.%3: %4 Kč")
                                                        .arg(konec.day()).arg(konec.month()).arg(v.rok)
                                                        .arg(castka(v.zustatek)));
        }
    });
    r.pageFooter(6).system(0, 0, 80, 5, report::System::Page, QStringLiteral("Konec stránky: "));

    // Indexed by the numeric value of Trideni, so the order must follow that enum; a new sort
    // needs an entry here as well.
    static const char *const indexy[] = {"By_Tr1", "By_Tr2", "By_Tr3", "By_Tr1"};
    db::Cursor c(ucet, tabulka, QLatin1String(indexy[int(t)]));
    // Kinds below 3 reach the report only in the check sort. The group bands test for the same
    // condition, so a change here has to be made there too.
    if (!kontrolni)
        c.setFilter([](const db::Record &z) { return z.value(QStringLiteral("Typ")).toInt() >= 3; });
    report::CursorSource zdroj(c);
    r.setData(zdroj);
    if (nahled)
        r.preview();
}

TForm102::TForm102() = default;
TForm102::~TForm102() = default;

// The rows are printed as the table holds them; prah only words the subtitle and filters nothing
// here.
void TForm102::tiskni(db::Database &ucet, const QString &tabulka, const VstupDiferenci &v, bool nahled)
{
    m_report = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("TForm102"));
    r.setTitle(QStringLiteral("diference u DPH"));
    r.page().landscape = true;
    // A threshold that reads as zero is announced as all differences; otherwise prah is quoted
    // just as it came in.
    const bool nula = std::abs(framework::castka_z_textu(v.prah)) < 0.001;
    hlavicka(r.title(34), v.firma, QStringLiteral("ZJIŠTĚNÉ  ROZDÍLY  PŘI  ÚČTOVÁNÍ  DPH"), v.rok,
             nula ? QStringLiteral("( pro všechny diference )")
                  : QStringLiteral("( pro diference větší než ") + v.prah + QStringLiteral(" )"));
    report::Band &h = r.pageHeader(12);
    h.text(0, 0, 20, 5, QStringLiteral("nákup /"));
    h.text(0, 5, 20, 5, QStringLiteral("prodej"));
    h.text(22, 5, 12, 5, QStringLiteral("měsíc"));
    h.text(36, 0, 22, 5, QStringLiteral("účetní")).right();
    h.text(36, 5, 22, 5, QStringLiteral("doklad")).right();
    // The order of these headings is the numbering 1, 2, 3 used by the difference columns, and
    // pole below has to follow it.
    const char *const nadpisy[][2] = {{"základ", "zúčtovaný"}, {"základ", "vypočtený"}, {"základ", "z panelu DPH"}};
    for (int i = 0; i < 3; ++i) {
        h.text(60 + 30 * i, 0, 28, 5, QString::fromUtf8(nadpisy[i][0])).right();
        h.text(60 + 30 * i, 5, 28, 5, QString::fromUtf8(nadpisy[i][1])).right();
    }
    h.text(150, 0, 90, 5, QStringLiteral("r o z d í l y")).center();
    const char *const rozdily[] = {"1 - 2", "2 - 3", "1 - 3"};
    for (int i = 0; i < 3; ++i)
        h.text(150 + 30 * i, 5, 28, 5, QLatin1String(rozdily[i])).right();
    h.line(0, 11, 277, 11);

    report::Band &d = r.detail(5);
    d.expr(0, 0, 20, 5, [](const Context &c) {
        const int k = c.value(QStringLiteral("na_pr")).toInt();
        return k == 1 ? QStringLiteral("nákup") : k == 2 ? QStringLiteral("prodej") : QStringLiteral("???");
    });
    d.field(22, 0, 12, 5, QStringLiteral("mesic")).right();
    d.field(36, 0, 22, 5, QStringLiteral("Doklad_ucet")).right();
    const char *const pole[] = {"zaklad_zuctovany", "zaklad_pocitany", "zaklad_panel"};
    for (int i = 0; i < 3; ++i) {
        // The field name is copied into a string and captured by value, because the callback runs
        // after the loop has ended.
        const QString p = QLatin1String(pole[i]);
        d.expr(60 + 30 * i, 0, 28, 5, [p](const Context &c) { return castka(c.value(p).toDouble()); }).right();
    }
    // Positions in pole counted from 0, in the order of the headings in rozdily.
    const int dvojice[][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (int i = 0; i < 3; ++i) {
        const QString a = QLatin1String(pole[dvojice[i][0]]), b = QLatin1String(pole[dvojice[i][1]]);
        d.expr(150 + 30 * i, 0, 28, 5, [a, b](const Context &c) {
             // Bases of 1000, 990 and 1000 give 10, 10 and dots: the sign is dropped, and a
             // difference under 0.001 counts as none.
             const double x = std::abs(c.value(a).toDouble() - c.value(b).toDouble());
             return x < 0.001 ? QStringLiteral("...   ") : castka(x);
         }).right();
    }
    r.summary(8).text(0, 2, 100, 5, QStringLiteral("<<<  konec tisku  >>>")).bold();
    r.pageFooter(6).system(0, 0, 80, 5, report::System::Page, QStringLiteral("konec stránky: "));
    db::Cursor c(ucet, tabulka);
    report::CursorSource zdroj(c);
    r.setData(zdroj);
    if (nahled)
        r.preview();
}

} // namespace ledger::vat
