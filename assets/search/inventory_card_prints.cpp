/*
 * Lays out the two inventory cards and fills them from a work table. The constructors build the
 * bands once from the company's details; nactiData then hands over the rows in the order of the
 * By_tr1 index. The monthly card keeps state between rows: the start of the report resets it, the
 * title marks the first row as still to come, and each monthly row checks its accumulated
 * depreciation against the one before. The yearly card keeps no such state and computes each cell
 * from the current row.
 */
#include "assets/search/inventory_card_prints.h"

#include "assets/search/print_parts.h"
#include "framework/base/numbers.h"
#include "platform/report/dbsource.h"

#include <cmath>

namespace assets {

namespace {

// A null prints as nothing and a stored 0 as 0, so an unfilled code can be told from a zero one.
QString cele(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(qRound64(v.toDouble()));
}

// Gives plain text the same signature as cele and procento, so the label tables can name any of
// the three as a function pointer.
QString prostyText(const QVariant &v)
{
    return v.toString();
}

QString procento(const QVariant &v)
{
    return v.isNull() ? QString() : framework::desetinny_text(v.toDouble());
}

QString hodnota(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toString();
}

// The work table must have an index named By_tr1, and its order must keep a year's rows together
// for the year group. Cursor and source end with this call, so the report cannot go back to the
// table through them at print time.
void nactiRadky(report::Report &r, db::Database &invMaj, const QString &tabulka)
{
    db::Cursor cursor(invMaj, tabulka, QStringLiteral("By_tr1"));
    report::CursorSource zdroj(cursor);
    r.setData(zdroj);
}

// Company lines, date and time, the heading and the asset's number and name from the first row.
report::Band &titul(report::Report &r, double sirka, double vyska, const framework::FiremniUdaje &firma,
                    const QString &nadpis)
{
    // The band is returned so that each card can add to it: the monthly one attaches a hook, the
    // yearly one puts its asset details below the name. The caller picks a height that covers its
    // additions.
    report::Band &t = r.title(vyska);
    hlavickaFirmy(t, sirka, firma);
    t.text(0, 22, sirka, 7, nadpis).center().bold().sized(12);
    t.expr(0, 30, sirka, 6, [](const report::Context &c) {
         return hodnota(c, "Inv_cislo") + QStringLiteral("  ") + hodnota(c, "Nazev");
     }).bold().sized(10);
    return t;
}

// The month and four amounts take 38 + 4 × 33 = 170, and what is left of the line goes to the
// warning mark.
constexpr double kMesic = 38, kSloupec = 33;  // monthly card: the month's text, each amount column

} // namespace

// A null amount becomes 0 here and prints just as a zero does.
QString castkaKarty(const QVariant &v)
{
    return framework::castka_nebo_tecky(v.toDouble());
}

// Month 3 of 2024 gives "březen 2024", and month 0 the state at 1 January. The blanks before the
// year are part of the month texts. A number outside 0 to 12 gives an empty text instead of
// reading past the array.
QString Mesic_slovy(int mesic, int rok)
{
    static const char *mesice[] = {"stav k 1.1.", "leden  ", "únor  ",     "březen ",   "duben  ",
                                   "květen  ",    "červen  ", "červenec  ", "srpen  ",  "září  ",
                                   "říjen  ",     "listopad  ", "prosinec  "};
    return mesic >= 0 && mesic <= 12 ? QString::fromUtf8(mesice[mesic]) + QString::number(rok) : QString();
}

// Only the layout is made here; the rows come with nactiData. Several hooks set in stavba capture
// this, so the object must stay at its address for as long as its report is used.
TForm33::TForm33(const framework::FiremniUdaje &firma)
    : m_report(std::make_unique<report::Report>())
{
    m_report->setFormName(QStringLiteral("Form33"));
    m_report->setTitle(QStringLiteral("inventární karta s měsíčními hodnotami"));
    stavba(firma);
}

TForm33::~TForm33() = default;

void TForm33::nactiData(db::Database &invMaj, const QString &tabulka)
{
    nactiRadky(*m_report, invMaj, tabulka);
}

void TForm33::stavba(const framework::FiremniUdaje &firma)
{
    report::Report &r = *m_report;
    const double sirka = r.page().printableWidth();
    // Resets the state at each start, so a second run of the same report does not compare its
    // first row with the last row of the run before.
    r.onStart([this] {
        m_prvniRadek = false;
        m_predchoziOpravky = 0;
        m_textovychRadku = 0;
    });
    // The flag set with the title stays true through the first year's header, where it lets the
    // entry line print, and through the first monthly row, which has nothing to be compared with.
    // That row clears it.
    titul(r, sirka, 38, firma, QStringLiteral("INVENTÁRNÍ  KARTA  S  MĚSÍČNÍMI  HODNOTAMI"))
        .beforePrint([this](report::Context &) { m_prvniRadek = true; });

    report::Band &hlava = r.columnHeader(7);
    hlava.text(0, 1, kMesic, 5, QStringLiteral("měsíc"));
    const char *sloupce[] = {"vstupní cena", "měsíční odpis", "oprávky", "zůstatková hodnota"};
    for (int i = 0; i < 4; ++i)
        hlava.text(kMesic + i * kSloupec, 1, kSloupec, 5, QString::fromUtf8(sloupce[i])).right();
    hlava.line(0, 6.5, sirka, 6.5);

    report::Group &rok = r.group(QStringLiteral("rok"), 22, 4);
    report::Band &h = *rok.header;
    auto rokText = [](const report::Context &c) { return QStringLiteral("rok  ") + hodnota(c, "rok"); };
    h.expr(0, 1, 40, 6, rokText).bold().sized(10);
    h.expr(sirka - 40, 1, 40, 6, rokText).bold().sized(10).right();
    // Label, field and how it prints, in two rows of four columns.
    struct Polozka {
        const char *popis;
        const char *pole;
        QString (*text)(const QVariant &);
    };
    const Polozka udaje[2][4] = {
        {{"SKP:", "Skp", prostyText}, {"kod zúčtování odpisů:", "Odpisova_skupina", cele},
         {"středisko:", "Stredisko", cele}, {"procento účetních odpisů:", "Ucetni_procento", procento}},
        {{"místnost:", "Mistnost", cele}, {"výkon:", "Vykon", cele},
         {"účetní odpisová skupina:", "Ucetni_skupina", cele}, {"stroj:", "Stroj", cele}},
    };
    // Column starts and label widths. A value gets what its label leaves, less a gap of 1: in the
    // first column 30 - 0 - 15 - 1 = 14, in the second 75 - 30 - 35 - 1 = 9.
    const double x[5] = {0, 30, 75, 125, sirka}, popisek[4] = {15, 35, 39, 42};
    for (int radek = 0; radek < 2; ++radek)
        for (int i = 0; i < 4; ++i) {
            const Polozka &u = udaje[radek][i];
            const double y = 8 + radek * 6;
            h.text(x[i], y, popisek[i], 5, QString::fromUtf8(u.popis));
            // The lambda runs at print time, when the local table is gone, so it takes copies of
            // the field name and the function pointer and not a reference to u.
            const QString pole = QString::fromLatin1(u.pole);
            auto fn = u.text;
            h.expr(x[i] + popisek[i], y, x[i + 1] - x[i] - popisek[i] - 1, 5,
                   [pole, fn](const report::Context &c) { return fn(c.value(pole)); });
        }
    // Entered: under the first year only.
    report::Band &zarazen = h.child(6);
    zarazen.expr(0, 0, 120, 5, [](const report::Context &c) {
        return QStringLiteral("zařazen  ") + cele(c.value(QStringLiteral("Mesic_zarazeni"))) + QStringLiteral(" / ")
            + cele(c.value(QStringLiteral("Rok_zarazeni"))) + QStringLiteral("   kód ")
            + cele(c.value(QStringLiteral("Kod_zarazeni")));
    });
    // Works because a year's header prints before its rows: at the first header no monthly row has
    // cleared the flag yet, at later ones it is already false.
    zarazen.beforePrint([this](report::Context &c) {
        if (!m_prvniRadek)
            c.hide();
    });

    // The cells are made empty and named; radek fills them by name before each row prints. The
    // note cell covers the same place as the amounts, so a row must fill one or the other.
    report::Band &d = r.detail(5);
    d.text(0, 0, kMesic, 5, {}).named(QStringLiteral("Popis"));
    d.text(kMesic, 0, sirka - kMesic, 5, {}).named(QStringLiteral("radek"));
    const char *castky[] = {"Vstupni_cena", "Mesicni_odpis", "Opravky", "Zustatek"};
    for (int i = 0; i < 4; ++i)
        d.text(kMesic + i * kSloupec, 0, kSloupec, 5, {}).named(QString::fromLatin1(castky[i])).right();
    d.text(kMesic + 4 * kSloupec + 2, 0, sirka - kMesic - 4 * kSloupec - 2, 5, {}).named(QStringLiteral("Znacka")).bold();
    d.beforePrint([this](report::Context &c) { radek(c); });

    report::Band &s = r.summary(70);
    s.text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    // A null month reads as 0 and counts as not retired. The record has no year of retirement, so
    // the row's own year is printed: month 5, year 2024 and code 3 give "vyřazen  5 / 2024   kód
    // 3".
    s.expr(0, 12, 120, 5, [](const report::Context &c) {
         const int mesic = c.value(QStringLiteral("Mesic_vyrazeni")).toInt();
         if (mesic == 0)
             return QStringLiteral("zůstává v evidenci");
         return QStringLiteral("vyřazen  %1 / %2   kód %3")
             .arg(mesic)
             .arg(hodnota(c, "rok"), cele(c.value(QStringLiteral("Kod_vyrazeni"))));
     }).bold();
    podpisy(s, 25);
    konecStranky(r, sirka);
}

// Sorts the rows by month number: 0 to 12 carry amounts, 13 the yearly sum, above 50 the notes.
// The texts start empty and all seven cells are set each time, so nothing of the previous row
// remains in a cell this kind does not use.
void TForm33::radek(report::Context &c)
{
    const int mesic = c.value(QStringLiteral("mesic")).toInt();
    QString popis, radek, vstup, odpis, opravky, zustatek, znacka;
    if (mesic >= 0 && mesic <= 12) {
        const double o = c.value(QStringLiteral("Opravky")).toDouble();
        const double mo = c.value(QStringLiteral("Mesicni_odpis")).toDouble();
        const double v = c.value(QStringLiteral("Vstupni_cena")).toDouble();
        popis = Mesic_slovy(mesic, c.value(QStringLiteral("rok")).toInt());
        vstup = castkaKarty(v);
        odpis = castkaKarty(mo);
        opravky = castkaKarty(o);
        zustatek = castkaKarty(v - o);
        // The accumulated depreciation must follow from the line before, across years too.
        if (!m_prvniRadek && std::fabs(mo + m_predchoziOpravky - o) > 0.001)
            znacka = QStringLiteral("! ! !");
        // Stored even when the row was marked, so one break marks one line and not all that
        // follow. After 500, a row with 100 and 600 passes and one with 100 and 650 is marked; the
        // next is measured from 650. Month 0 has no depreciation, so it must repeat the last
        // amount of the year before.
        m_predchoziOpravky = o;
        // Each year's monthly rows come before its notes, so resetting here gives every such year
        // its own notes heading.
        m_textovychRadku = 0;
        m_prvniRadek = false;
    } else if (mesic == 13) {
        // The yearly sum leaves the stored amount alone, so the next year is still compared with
        // the last month and not with this line.
        popis = QStringLiteral("Roční suma odpisů:");
        odpis = castkaKarty(c.value(QStringLiteral("Mesicni_odpis")));
    } else if (mesic > 50) {
        // The count goes up after the test, so the heading stands beside the first note only.
        if (m_textovychRadku++ == 0)
            popis = QStringLiteral("Poznámky:");
        radek = c.value(QStringLiteral("radek")).toString();
    }
    c.setText(QStringLiteral("Popis"), popis);
    c.setText(QStringLiteral("radek"), radek);
    c.setText(QStringLiteral("Vstupni_cena"), vstup);
    c.setText(QStringLiteral("Mesicni_odpis"), odpis);
    c.setText(QStringLiteral("Opravky"), opravky);
    c.setText(QStringLiteral("Zustatek"), zustatek);
    c.setText(QStringLiteral("Znacka"), znacka);
}

// Builds the whole yearly card in place. Its lambdas capture copied field names and no member, so
// unlike the monthly card nothing has to be reset between runs.
TForm34::TForm34(const framework::FiremniUdaje &firma)
    : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form34"));
    r.setTitle(QStringLiteral("inventární karta s ročními hodnotami"));
    r.page().width = 280;
    r.page().length = 297;
    r.page().left = r.page().right = r.page().top = r.page().bottom = 10;
    // Read after the page size and margins are set, as they decide it: 280 less 10 on each side is
    // 260, just the year column of 20 and eight amounts of 30.
    const double sirka = r.page().printableWidth();

    report::Band &t = titul(r, sirka, 50, firma, QStringLiteral("INVENTÁRNÍ  KARTA  S  ROČNÍMI  DAŇOVÝMI  HODNOTAMI"));
    struct Polozka {
        const char *popis;
        const char *pole;
        QString (*text)(const QVariant &);
    };
    const Polozka udaje[] = {
        {"procento účetních odpisů:", "Ucetni_procento", procento},
        {"účetní odpisová skupina:", "Ucetni_skupina", cele},
        {"kod zúčtování odpisů:", "Odpisova_skupina", cele},
        {"SKP:", "Skp", prostyText},
        {"místnost:", "Mistnost", cele},
        {"stroj:", "Stroj", cele},
        {"středisko:", "Stredisko", cele},
        {"výkon:", "Vykon", cele},
    };
    for (int i = 0; i < 8; ++i) {
        // Four details to a row, 65 apart. The sixth, with i = 5, lands at x 65 and y 44, and its
        // height of 5 ends at 49, inside the title's 50.
        const double x = (i % 4) * 65, y = 38 + (i / 4) * 6;
        t.text(x, y, 44, 5, QString::fromUtf8(udaje[i].popis));
        const QString pole = QString::fromLatin1(udaje[i].pole);
        auto fn = udaje[i].text;
        t.expr(x + 44, y, 20, 5, [pole, fn](const report::Context &c) { return fn(c.value(pole)); });
    }

    constexpr double kRok = 20, kSl = 30;
    report::Band &hlava = r.columnHeader(13);
    hlava.text(0, 6, kRok, 5, QStringLiteral("rok"));
    hlava.text(kRok, 0, 4 * kSl, 5, QStringLiteral("ú č e t n í   h o d n o t y   k   3 1 . 1 2 .")).center();
    hlava.text(kRok + 4 * kSl, 0, 4 * kSl, 5, QStringLiteral("d a ň o v é   h o d n o t y   k   3 1 . 1 2 .")).center();
    const char *sloupce[] = {"vstupní cena", "roční odpis", "oprávky", "zůstat. hodnota"};
    // Side 0 is accounting and side 1 tax, each four columns wide. The detail band uses the same
    // formula, so headings and amounts stay aligned: the third tax column starts at 20 + (4 + 2) ×
    // 30 = 200.
    for (int strana = 0; strana < 2; ++strana)
        for (int i = 0; i < 4; ++i)
            hlava.text(kRok + (strana * 4 + i) * kSl, 6, kSl, 5, QString::fromUtf8(sloupce[i])).right();
    hlava.line(0, 12.5, kRok + 8 * kSl, 12.5);

    report::Band &d = r.detail(5);
    d.field(0, 0, kRok, 5, QStringLiteral("rok"));
    // Entry price, depreciation, accumulated depreciation and what is left, on both sides.
    const char *strany[2][3] = {{"Vstupni_cena_ucetni", "Rocni_odpis_ucetni", "Opravky_ucetni"},
                                {"Vstupni_cena_danova", "Rocni_odpis_danovy", "Opravky_danove"}};
    for (int strana = 0; strana < 2; ++strana) {
        // Kept apart from the loop below because the fourth column needs both fields at once.
        const QString cena = QString::fromLatin1(strany[strana][0]), opravky = QString::fromLatin1(strany[strana][2]);
        for (int i = 0; i < 3; ++i) {
            const QString pole = QString::fromLatin1(strany[strana][i]);
            d.expr(kRok + (strana * 4 + i) * kSl, 0, kSl, 5, [pole](const report::Context &c) {
                 return castkaKarty(c.value(pole));
             }).right();
        }
        // What is left has no field in the work table and is computed while printing: 10000 - 1700
        // = 8300. A null on either side counts as 0.
        d.expr(kRok + (strana * 4 + 3) * kSl, 0, kSl, 5, [cena, opravky](const report::Context &c) {
             return castkaKarty(c.value(cena).toDouble() - c.value(opravky).toDouble());
         }).right();
    }

    report::Band &s = r.summary(55);
    s.text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    podpisy(s, 14);
    konecStranky(r, sirka);
}

TForm34::~TForm34() = default;

void TForm34::nactiData(db::Database &invMaj, const QString &tabulka)
{
    nactiRadky(*m_report, invMaj, tabulka);
}

} // namespace assets
