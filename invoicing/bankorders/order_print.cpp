/*
 * Prints the payment list in two forms: the collective order for the bank, split into sheets of
 * equal length, and a wider itemised listing with subtotals. Each tiskni first lays out the bands,
 * then has naplnTabulku write the payments to a temporary work table and nactiRadky feed them to
 * the report, and shows a preview if asked. The field kolikaty, the number of the order a payment
 * falls on, ties it together: it is the group key of both reports and the key of the sums in
 * m_sumy. Expressions in the bands run at print time and read members of the form object, which
 * must therefore outlive the printing.
 */
#include "invoicing/bankorders/order_print.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "invoicing/bankorders/payment_list.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"

#include <cmath>

namespace invoicing {

namespace {

using report::Context;

// The names here must agree with the INSERT statements in naplnTabulku and with the fields the
// bands ask for. The last two columns exist only for the itemised listing.
std::vector<db::FieldDef> poleTisku(bool rozpis)
{
    std::vector<db::FieldDef> f = {db::autoinc("Pocitadlo"), db::smallint("kolikaty"), db::money("Kcs"),
                                   db::alpha("Ucet", 20),    db::alpha("Kod_banky", 4), db::alpha("Variabilni", 10),
                                   db::alpha("Konstantni", 4), db::alpha("Specificky", 10)};
    if (rozpis) {
        f.push_back(db::alpha("Por_cis", 10));
        f.push_back(db::alpha("Komu_zaco", 43));
    }
    return f;
}

// The payments in the list's order; the order print adds rows holding only their form's number
// until the last form has its 13 lines.
void naplnTabulku(db::Database &faktury, const QString &tabulka, const QStringList &seznam, bool rozpis)
{
    // One transaction covers the payments and the filler rows, so the table is committed only when
    // the last form is complete.
    db::Transaction t(faktury);
    db::Query q = faktury.query(
        rozpis ? QStringLiteral("INSERT INTO %1 (kolikaty, Kcs, Ucet, Kod_banky, Variabilni, Konstantni, Specificky, Por_cis, "
                                "Komu_zaco) VALUES (:n, :k, :u, :b, :v, :c, :s, :p, :z)").arg(tabulka)
               : QStringLiteral("INSERT INTO %1 (kolikaty, Kcs, Ucet, Kod_banky, Variabilni, Konstantni, Specificky) "
                                "VALUES (:n, :k, :u, :b, :v, :c, :s)").arg(tabulka));
    int n = 0;
    for (const PlatbaPrikazu &p : platby_k_odeslani(seznam)) {
        // Integer division cuts the list into orders. With 13 lines to a form, payments 0 to 12
        // get 0 and payment 13 gets 1. The listing prints this number and so counts from 1; the
        // collective order uses it only as a key and counts from 0.
        q.bind(QStringLiteral(":n"), n / kPlatebNaPrikaz + (rozpis ? 1 : 0))
            .bind(QStringLiteral(":k"), p.castka)
            .bind(QStringLiteral(":u"), framework::orez_mezery(2, p.ucet))
            .bind(QStringLiteral(":b"), p.kod_banky)
            .bind(QStringLiteral(":v"), framework::orez_mezery(2, p.variabilni))
            .bind(QStringLiteral(":c"), p.konstantni)
            .bind(QStringLiteral(":s"), framework::orez_mezery(2, p.specificky));
        if (rozpis)
            q.bind(QStringLiteral(":p"), p.por_cis).bind(QStringLiteral(":z"), framework::orez_mezery(2, p.komu_zaco));
        q.exec();
        ++n;
    }
    if (!rozpis) {
        db::Query prazdny = faktury.query(QStringLiteral("INSERT INTO %1 (kolikaty) VALUES (:n)").arg(tabulka));
        // With 30 payments n starts at 30 and nine rows are added, all numbered 2, until n reaches
        // 39. A list of 26 already fills its forms and gets none, and an empty list gets no form
        // at all.
        for (; n % kPlatebNaPrikaz != 0; ++n) {
            prazdny.bind(QStringLiteral(":n"), n / kPlatebNaPrikaz);
            prazdny.exec();
        }
    }
    t.commit();
}

void nactiRadky(report::Report &r, db::Database &faktury, const QString &tabulka)
{
    // The cursor and its source end with this function, and the caller's work table ends with its
    // block before the preview, so the rows cannot be fetched any later than in setData.
    db::Cursor kurzor(faktury, tabulka);
    report::CursorSource zdroj(kurzor);
    r.setData(zdroj);
}

QString castka(double x) { return framework::cislo_na_text(0, 2, x); }

QString castkaRadku(const Context &c)
{
    // Filler rows have a null Kcs, which reads as 0 and gives an empty box instead of a zero
    // amount. The limit lies well below one haléř, so real amounts are printed.
    const double x = c.value(QStringLiteral("Kcs")).toDouble();
    return std::fabs(x) < 0.001 ? QString() : castka(x);
}

// "2025000017" as "17 / 2025".
QString poradiVKnize(const QString &por)
{
    // The first four characters are the year and the rest is the sequence number, whose leading
    // zeros go with toInt. An empty text comes out as "0 / ".
    return QString::number(por.mid(4).toInt()) + QStringLiteral(" / ") + por.left(4);
}

} // namespace

TForm26::TForm26() = default;
TForm26::~TForm26() = default;

void TForm26::tiskni(db::Database &faktury, const QStringList &seznam, const HlavickaPrikazu &h, bool nahled)
{
    // Held in a member, so the report outlives this call; a new call replaces the previous one.
    // With nahled false it is filled but not shown.
    m_report = std::make_unique<report::Report>();
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form26"));
    r.setTitle(QStringLiteral("bankovní příkaz"));
    const double w = r.page().printableWidth();

    report::Group &g = r.group(QStringLiteral("kolikaty"), 62, 30);
    report::Band &z = *g.header;
    // Each order is a form of its own for the bank and starts on a new page.
    z.newPage();
    z.text(0, 0, 20, 5, QStringLiteral("bance:"));
    z.text(20, 0, 90, 5, h.banka).named(QStringLiteral("lbBanka"));
    z.text(0, 6, 20, 5, QStringLiteral("pobočce:"));
    z.text(20, 6, 90, 5, h.pobocka).named(QStringLiteral("lbPobocka"));
    z.text(0, 16, w, 8, QStringLiteral("H R O M A D N Ý     P Ř Í K A Z     K     Ú H R A D Ě")).center().bold().sized(13);
    const double s = w / 4;
    const char *const nadpisy[] = {"číslo účtu plátce", "kód banky", "celková částka", "datum splatnosti"};
    for (int i = 0; i < 4; ++i)
        z.text(s * i, 28, s, 5, QString::fromUtf8(nadpisy[i])).center();
    z.text(0, 33, s, 7, h.ucet).center().framed().named(QStringLiteral("lbUcet"));
    z.text(s, 33, s, 7, h.kod_banky).center().framed().named(QStringLiteral("lbKodBanky"));
    // The total stands above the lines it adds up, so it cannot be gathered while they print. It
    // is looked up by order number in m_sumy, which is filled below, before the rows are handed
    // over.
    z.expr(2 * s, 33, s, 7, [this](const Context &c) {
        const auto it = m_sumy.find(c.value(QStringLiteral("kolikaty")).toInt());
        return castka(it == m_sumy.end() ? 0 : it->second);
    }).center().framed().named(QStringLiteral("lbCelkem"));
    z.text(3 * s, 33, s, 7, h.splatnost).center().framed().named(QStringLiteral("lbSplatnost"));
    // Seven edges bound six columns. The headings and the detail boxes both use them, so the
    // frames line up.
    const double sl[] = {0, 50, 70, 105, 135, 155, w};
    const char *const sloupce[] = {"číslo účtu příjemce", "kód banky", "částka", "variabilní", "konstantní", "specifický"};
    for (int i = 0; i < 6; ++i)
        z.text(sl[i], 50, sl[i + 1] - sl[i], 10, QString::fromUtf8(sloupce[i])).center().framed();

    report::Band &d = r.detail(8);
    // The nullptr marks the amount column, which goes through castkaRadku to be formatted or left
    // blank.
    const char *const pole[] = {"Ucet", "Kod_banky", nullptr, "Variabilni", "Konstantni", "Specificky"};
    for (int i = 0; i < 6; ++i) {
        if (pole[i])
            d.field(sl[i], 0, sl[i + 1] - sl[i], 8, QString::fromLatin1(pole[i])).center().framed();
        else
            d.expr(sl[i], 0, sl[i + 1] - sl[i], 8, castkaRadku).right().framed();
    }

    report::Band &f = *g.footer;
    f.text(0, 6, 60, 5, QStringLiteral("datum a místo vystavení"));
    f.text(0, 12, 90, 6, h.v_dne).framed().named(QStringLiteral("lbVDne"));
    f.text(w - 80, 6, 80, 5, QStringLiteral("razítko a podpisy příkazce")).center();
    f.line(w - 80, 24, w, 24);
    r.summary(10).text(0, 3, w, 5, QStringLiteral("<<<  konec tisku  >>>")).center();

    {
        // The block limits the life of the work table to the loading.
        const db::WorkTable tabulka(faktury, QStringLiteral("BP"), poleTisku(false));
        naplnTabulku(faktury, tabulka.name(), seznam, false);
        // Sums of an earlier list must go, or their order numbers could still be found. In the
        // query SUM skips the null amounts of the filler rows, so the last form's total covers
        // just its payments.
        m_sumy.clear();
        for (const db::Record &radek : faktury.select(QStringLiteral("SELECT kolikaty, SUM(Kcs) AS s FROM %1 GROUP BY kolikaty")
                                                     .arg(tabulka.name())))
            m_sumy[radek.value(QStringLiteral("kolikaty")).toInt()] = radek.value(QStringLiteral("s")).toDouble();
        nactiRadky(r, faktury, tabulka.name());
    }
    if (nahled)
        r.preview();
}

TForm31::TForm31() = default;
TForm31::~TForm31() = default;

void TForm31::tiskni(db::Database &faktury, const QStringList &seznam, const VstupRozpisu &v, bool nahled)
{
    m_report = std::make_unique<report::Report>();
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form31"));
    r.setTitle(QStringLiteral("rozpis položek"));
    // The page size is set before printableWidth is read, because the positions below are reckoned
    // from w.
    r.page().width = 310;
    r.page().length = 297;
    const double w = r.page().printableWidth();
    // Both sums are reset whenever the report starts, so running it again does not add to the
    // previous totals.
    r.onStart([this] { m_skupina = m_celkem = 0; });

    report::Band &t = r.title(48);
    t.text(0, 0, 150, 5, v.firma.Adr1);
    t.text(0, 5, 150, 5, v.firma.Adr2);
    t.text(0, 10, 150, 5, v.firma.Adr3);
    t.text(0, 15, 10, 5, QStringLiteral("IČ"));
    t.text(10, 15, 60, 5, v.firma.ICO);
    // The clock is read once, so the date and the time belong to the same moment even around
    // midnight.
    const QDateTime ted = io::Clock::now();
    t.text(w - 60, 0, 60, 5, QStringLiteral("Datum: ") + ted.date().toString(QStringLiteral("d.M.yyyy"))).right();
    t.text(w - 60, 5, 60, 5, QStringLiteral("Čas: ") + ted.time().toString(QStringLiteral("H:mm"))).right();
    t.text(w - 60, 10, 60, 5, QStringLiteral("Rok: %1").arg(v.rok)).right().named(QStringLiteral("lbRok"));
    t.text(0, 24, w, 7, v.nadpis).center().bold().sized(12).named(QStringLiteral("lbNadpis"));
    t.text(0, 33, w, 6, v.radekBanky).center().named(QStringLiteral("lbBanka"));

    // Ten edges bound nine columns; the last column takes whatever width is left up to w.
    const double sl[] = {0, 20, 70, 90, 125, 150, 165, 190, 215, w};
    const char *const nadpisy[][2] = {{"číslo", "příkazu"},   {"bankovní účet", ""}, {"kód banky", ""},
                                      {"částka Kč", ""},      {"variabilní", "symbol"}, {"konst.", "symbol"},
                                      {"specifický", "symbol"}, {"poř. číslo", "v knize"}, {"komu platíme  -  za co", ""}};
    report::Band &h = r.columnHeader(12);
    for (int i = 0; i < 9; ++i) {
        h.text(sl[i], 0, sl[i + 1] - sl[i], 5, QString::fromUtf8(nadpisy[i][0]));
        // Headings with an empty second line get no second text.
        if (*nadpisy[i][1])
            h.text(sl[i], 5, sl[i + 1] - sl[i], 5, QString::fromUtf8(nadpisy[i][1]));
    }
    h.line(0, 11, w, 11);

    report::Group &g = r.group(QStringLiteral("kolikaty"), 8, 8);
    g.header->expr(0, 1, 120, 6, [](const Context &c) {
        return QStringLiteral("P Ř Í K A Z  č. ") + c.value(QStringLiteral("kolikaty")).toString();
    }).bold();

    report::Band &d = r.detail(5);
    d.field(sl[0], 0, sl[1] - sl[0], 5, QStringLiteral("kolikaty"));
    d.field(sl[1], 0, sl[2] - sl[1], 5, QStringLiteral("Ucet"));
    d.field(sl[2], 0, sl[3] - sl[2], 5, QStringLiteral("Kod_banky"));
    // The box is 3 narrower than its column, 125 - 90 - 3 = 32, which keeps the right-aligned
    // amount off the next column. The subtotal and the grand total use the same width, so the
    // figures stand under each other.
    d.expr(sl[3], 0, sl[4] - sl[3] - 3, 5, castkaRadku).right();
    d.field(sl[4], 0, sl[5] - sl[4], 5, QStringLiteral("Variabilni"));
    d.field(sl[5], 0, sl[6] - sl[5], 5, QStringLiteral("Konstantni"));
    d.field(sl[6], 0, sl[7] - sl[6], 5, QStringLiteral("Specificky"));
    d.expr(sl[7], 0, sl[8] - sl[7], 5, [](const Context &c) { return poradiVKnize(c.value(QStringLiteral("Por_cis")).toString()); });
    d.field(sl[8], 0, sl[9] - sl[8], 5, QStringLiteral("Komu_zaco"));
    // Adds the row to both sums as it is printed, so the footer and the summary find them
    // complete.
    d.beforePrint([this](Context &c) {
        const double x = c.value(QStringLiteral("Kcs")).toDouble();
        m_skupina += x;
        m_celkem += x;
    });

    g.footer->text(sl[2], 1, 30, 5, QStringLiteral("součet:"));
    g.footer->expr(sl[3], 1, sl[4] - sl[3] - 3, 5, [this](const Context &) { return castka(m_skupina); }).right().bold();
    // Cleared only after the footer is printed, since its expression reads m_skupina; clearing it
    // earlier would print zero. m_celkem runs on to the summary.
    g.footer->afterPrint([this](Context &) { m_skupina = 0; });

    report::Band &s = r.summary(16);
    s.line(0, 0.5, w, 0.5);
    s.text(sl[2], 1, 30, 5, QStringLiteral("CELKEM:")).bold();
    s.expr(sl[3], 1, sl[4] - sl[3] - 3, 5, [this](const Context &) { return castka(m_celkem); }).right().bold();
    s.text(0, 9, w, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.pageFooter(6).system(w - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();

    {
        db::WorkTable tabulka(faktury, QStringLiteral("RO"), poleTisku(true));
        // Passing true makes the orders count from 1, fills the two extra columns and leaves out
        // the filler rows, as the listing has no fixed number of lines.
        naplnTabulku(faktury, tabulka.name(), seznam, true);
        nactiRadky(r, faktury, tabulka.name());
    }
    if (nahled)
        r.preview();
}

} // namespace invoicing
