/*
 * Turns the lists' text lines into a printable list and fills in the insurer's overview.
 * tabulka_seznamu cuts the lines back into columns of a work table, and tisk_seznamu_pojistencu
 * lays out a report over that table by its name, so the table must exist before the report is
 * built. The overview goes a separate way: kontrola_prehledu finds the first bad entry, and
 * pripravPrehledPojistencu hands the entries to the template as variables without checking them.
 */
#include "payroll/insurers/insured_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "payroll/insurers/notification.h"
#include "payroll/prints/report_frame.h"
#include "payroll/tables/employee_card.h"
#include "platform/db/definitions.h"
#include "platform/report/dbsource.h"

#include <cmath>

namespace payroll {

namespace {

QString castka(const QVariant &v)
{
    const double x = v.toDouble();
    return std::abs(x) <= 0.001 ? QStringLiteral("..  ") : framework::desetinny_text(x);
}

// If several cards share a number, the one with the lowest Pocitadlo is used; with no card the
// name stays empty. The card is needed because the line cuts the name at 31 characters and leaves
// out the title.
QString jmeno_karty(db::Database &mzdy, int cislo)
{
    const auto r = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo = :c ORDER BY Pocitadlo LIMIT 1"),
                               {{QStringLiteral("c"), cislo}});
    return r.empty() ? QString() : jmeno_oznameni(osobniKarty().read(r.front()));
}

} // namespace

std::unique_ptr<db::WorkTable> tabulka_seznamu(db::Database &mzdy, const SeznamyPojistencu &s)
{
    auto t = std::make_unique<db::WorkTable>(
        mzdy, QStringLiteral("TI"),
        std::vector<db::FieldDef>{db::autoinc("Pocitadlo"), db::integer("Cislo_pracovnika"), db::alpha("Jmeno", 50),
                                  db::alpha("Duch", 4), db::alpha("Rodne", 13), db::amount("Hruba"), db::amount("Prijem"),
                                  db::amount("Zaklad"), db::amount("Plati_pracovnik"), db::amount("Plati_podnik")},
        std::vector<db::IndexDef>{db::index1(), db::index("By_tr1", "Cislo_pracovnika;Pocitadlo"),
                                  db::index("By_tr2", "Jmeno;Pocitadlo")});
    // The inserts share one transaction and one query, which is bound anew for each row.
    db::Transaction tr(mzdy);
    db::Query q = mzdy.query(QStringLiteral("INSERT INTO %1 (Cislo_pracovnika, Jmeno, Duch, Rodne, Hruba, Prijem, Zaklad, "
                                            "Plati_pracovnik, Plati_podnik) VALUES (:c, :j, :d, :r, :h, :p, :z, :pp, :po)")
                                 .arg(t->name()));
    auto pridej = [&](const QString &radek, int seznam) {
        // The line is the only source for the row, so the offsets here follow the builder in
        // insured_list.cpp: the number in the first 6 characters, the STUD or DUCH mark from 39
        // and the birth number from 44, counted from 0.
        const int cislo = radek.left(6).trimmed().toInt();
        q.bind(QStringLiteral("c"), cislo);
        q.bind(QStringLiteral("j"), jmeno_karty(mzdy, cislo).left(50));
        q.bind(QStringLiteral("d"), radek.mid(39, 5).trimmed().left(4));
        q.bind(QStringLiteral("r"), radek.mid(44, 15).trimmed().left(13));
        // List 1 has all the amounts, list 2 only the gross and the income, list 3 none. Zeros are
        // bound for the rest, so that no value of the previous row stays in the shared query.
        const bool castky = seznam <= 2, vse = seznam == 1;
        // castka_radku counts from 1, so the first amount after the 59 opening characters is at 60
        // and the next ones follow 8 apart: 68, 76, 84 and 92. The total at 100 is not stored, as
        // the report adds the two shares.
        q.bind(QStringLiteral("h"), castky ? castka_radku(radek, 60) : 0.0);
        q.bind(QStringLiteral("p"), castky ? castka_radku(radek, 68) : 0.0);
        q.bind(QStringLiteral("z"), vse ? castka_radku(radek, 76) : 0.0);
        q.bind(QStringLiteral("pp"), vse ? castka_radku(radek, 84) : 0.0);
        q.bind(QStringLiteral("po"), vse ? castka_radku(radek, 92) : 0.0);
        q.exec();
    };
    for (const QString &r : s.platici)
        pridej(r, 1);
    for (const QString &r : s.bezPojisteni)
        if (je_vybran(r, 2))
            pridej(r, 2);
    for (const QString &r : s.bezPrijmu)
        if (je_vybran(r, 3))
            pridej(r, 3);
    tr.commit();
    return t;
}

std::unique_ptr<report::Report> tisk_seznamu_pojistencu(db::Database &mzdy, const QString &tabulka,
                                                        const HlavickaSeznamu &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form113"));
    r->setTitle(QStringLiteral("seznam pojištěnců"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    r->page().width = 297;
    r->page().length = 210;
    // The page is set to landscape before this width is read, because the title, the rules and the
    // footer are all laid out by it.
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, QStringLiteral("SEZNAM  POJIŠTĚNCŮ"), h.nadpis, h.rok);
    // titulniPas has to run first, as the sort line is added to the title band it leaves in the
    // report. The line ends at 14 + 5 = 19, within the height of 21 set below.
    report::Band &t = *r->band(report::BandType::Title);
    t.text(sirka / 2 - 50, 14, 100, 5,
           h.podleCisla ? QStringLiteral("seznam  je  tříděn  číslem  pracovníka") : QStringLiteral("seznam  je  tříděn  abecedně"))
        .center();
    t.setHeight(21);

    report::Band &z = r->columnHeader(12);
    // Each column has its left edge, width, two caption lines and right alignment. The edges and
    // widths are repeated by hand in the detail and summary bands, so a moved column must be
    // changed in all three places.
    const struct {
        double x, w;
        const char *a, *b;
        bool vpravo;
    } hlavy[] = {{0, 18, "číslo", "pracovníka", false},   {20, 62, "příjmení - jméno", "", false},
                 {82, 16, "důchodce", "student", false},   {98, 26, "rodné číslo", "", false},
                 {124, 22, "hrubá", "mzda", true},         {146, 22, "příjem", "celkem", true},
                 {168, 22, "základ", "", true},            {190, 22, "platí", "pracovník", true},
                 {212, 22, "platí", "organizace", true},   {234, 26, "zaplaceno", "celkem", true}};
    for (const auto &c : hlavy) {
        auto &a = z.text(c.x, 0, c.w, 5, QString::fromUtf8(c.a));
        auto &b = z.text(c.x, 5, c.w, 5, QString::fromUtf8(c.b));
        if (c.vpravo) {
            a.right();
            b.right();
        }
    }
    z.line(0, 11, sirka, 11);

    // The flag that chose the sort caption also picks the index, which keeps the caption true to
    // the row order.
    db::Cursor kurzor(mzdy, tabulka, h.podleCisla ? QStringLiteral("By_tr1") : QStringLiteral("By_tr2"));
    report::CursorSource zdroj(kurzor);
    r->setData(zdroj);
    double soucty[6] = {};
    int pocet = 0;
    // The rows come from the report itself, so its data must be set before this loop. The first
    // five totals follow the amount columns from left to right and the sixth is both shares
    // together: shares of 451 and 900 add 1351 to it.
    for (const report::Row &row : r->rows().rows) {
        const double pp = row.value(QStringLiteral("Plati_pracovnik")).toDouble();
        const double po = row.value(QStringLiteral("Plati_podnik")).toDouble();
        soucty[0] += row.value(QStringLiteral("Hruba")).toDouble();
        soucty[1] += row.value(QStringLiteral("Prijem")).toDouble();
        soucty[2] += row.value(QStringLiteral("Zaklad")).toDouble();
        soucty[3] += pp;
        soucty[4] += po;
        soucty[5] += pp + po;
        ++pocet;
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 18, 5, QStringLiteral("Cislo_pracovnika"));
    d.field(20, 0, 62, 5, QStringLiteral("Jmeno"));
    d.field(82, 0, 16, 5, QStringLiteral("Duch"));
    d.field(98, 0, 26, 5, QStringLiteral("Rodne"));
    double x = 124;
    for (const char *pole : {"Hruba", "Prijem", "Zaklad", "Plati_pracovnik", "Plati_podnik"}) {
        const QString f = QString::fromLatin1(pole);
        // The field name is captured by value because the expression is evaluated for a row later,
        // when the loop's variable is gone.
        d.expr(x, 0, 22, 5, [f](const report::Context &c) { return castka(c.row().value(f)); }).right();
        x += 22;
    }
    d.expr(234, 0, 26, 5, [](const report::Context &c) {
         return castka(c.row().value(QStringLiteral("Plati_pracovnik")).toDouble()
                       + c.row().value(QStringLiteral("Plati_podnik")).toDouble());
     }).right();

    report::Band &s = r->summary(22);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 2, 40, 5, QStringLiteral("CELKOVÝ")).bold();
    s.text(0, 7, 40, 5, QStringLiteral("SOUČET:")).bold();
    s.text(40, 2, 60, 5, QStringLiteral("počet  pracovníků:  %1").arg(pocet));
    // The detail loop left x at 234, so it goes back to the first amount column. The steps of 22
    // put each total under its own column: 124, 146, 168, 190, 212.
    x = 124;
    for (int i = 0; i < 5; ++i, x += 22)
        s.text(x, 2, 22, 5, castka(soucty[i])).right();
    s.text(234, 2, 26, 5, castka(soucty[5])).right();
    tisky::konec_tisku(s, sirka, 14);
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    return r;
}

// Returns the first failure only, or nothing when all entries pass. The blank checks come before
// the digit check, so a malformed payer number is reported only once none of the six texts is
// blank.
std::optional<ChybaPrehledu> kontrola_prehledu(const ZadaniPrehledu &z)
{
    const std::pair<const QString *, const char *> kontroly[] = {
        {&z.zkratka, "Nezadali jste zkrácené jméno zdravotní pojišťovny."},
        {&z.kod, "Nezadali jste kód zdravotní pojišťovny."},
        {&z.platce, "Nezadali jste číslo plátce pojistného."},
        {&z.pocet, "Nezadali jste počet zaměstnanců."},
        {&z.uhrn, "Nezadali jste úhrn vyměřovacích základů."},
        {&z.pojistne, "Nezadali jste výši pojistného."}};
    // The box number is counted along with the table, from 3 for zkratka to 8 for pojistne. The
    // order of the entries therefore decides which box is named, and an entry put in the middle
    // would shift those after it.
    int pole = 3;
    for (const auto &[text, zprava] : kontroly) {
        if (text->trimmed().isEmpty())
            return ChybaPrehledu{QString::fromUtf8(zprava), pole};
        ++pole;
    }
    if (!cislo_platce(z.platce))
        return ChybaPrehledu{zprava_cisla_platce(), 5};
    if (!z.vyplneno.isValid())
        return ChybaPrehledu{QStringLiteral("Nezadali jste datum vystavení."), 9};
    return std::nullopt;
}

void pripravPrehledPojistencu(report::TemplateReport &r, const ZadaniPrehledu &z, int mesic, int rok,
                              const framework::FiremniUdaje &firma)
{
    auto cele = [](const QString &t) { return framework::cislo_na_text(0, 0, t.trimmed().toDouble()); };
    // The template gets texts only. The month is padded to two digits, so 3 becomes "03", and
    // exactly one of Radny and Opravny carries the "X" while the other is empty.
    const std::pair<const char *, QString> promenne[] = {
        {"ZkratkaPoj", z.zkratka},
        {"KodPoj", z.kod},
        {"Adr1", firma.Adr1},
        {"Adr2", firma.Adr2},
        {"Adr3", firma.Adr3},
        {"CisloPlatce", z.platce},
        {"Mesic", QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0'))},
        {"Rok", QString::number(rok)},
        {"PocetZamestnancu", z.pocet},
        {"UhrnZakladu", cele(z.uhrn)},
        {"Pojistne", cele(z.pojistne)},
        {"VyplnenoDne", z.vyplneno.toString(QStringLiteral("d.M.yyyy"))},
        {"Telefon", z.telefon},
        {"Radny", z.radny ? QStringLiteral("X") : QString()},
        {"Opravny", z.radny ? QString() : QStringLiteral("X")},
        {"Pojistovna111", z.kod.trimmed() == QLatin1String("111") ? QStringLiteral("1") : QString()},
    };
    for (const auto &[jmeno, hodnota] : promenne)
        r.setVariable(QString::fromLatin1(jmeno), hodnota);
}

} // namespace payroll
