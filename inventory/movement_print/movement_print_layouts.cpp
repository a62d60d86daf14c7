/*
 * Lays out the four prints of stock movements as report bands and feeds them from the work table.
 * textyTisku() first turns the selection into finished texts; a layout's constructor places them
 * and hangs callbacks on its bands, and nactiData() loads the rows. When the report runs, onStart
 * clears the sums, detail rows add to them, and group footers print their level and set it back to
 * zero. Rows have to arrive in the order of the group keys, since groups break where a key
 * changes. The callbacks hold the layout's address, so it has to outlive any run of its report.
 */
#include "inventory/movement_print/movement_print_layouts.h"

#include "framework/base/numbers.h"
#include "platform/report/dbsource.h"

namespace inventory::tisk_pohybu {

namespace {

const QString kKonecTisku = QStringLiteral("<<<  konec tisku  >>>");

double cislo(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toDouble();
}

QString text(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toString();
}

// A whole number, empty for 0.
QString bezNuly(const report::Context &c, const char *pole)
{
    // Rounding comes before the test, so 0.4 prints as nothing and 12.0 as 12.
    const qint64 n = qRound64(cislo(c, pole));
    return n == 0 ? QString() : QString::number(n);
}

QString castka(double x)
{
    return framework::cislo_na_text(15, 2, x);
}

// Company lines and "IČ" at the left, date, time and the year at the right, the title between
// with an optional line under it.
void hlavicka(report::Band &b, double sirka, const framework::FiremniUdaje &firma, const TextyTisku &t,
              double y = 0)
{
    // The left block takes four lines of 4.5 mm, three of address and the IČ line, and ends 18 mm
    // below y. Callers keep that much free: the title bands are 20 or 26 high, and the bulk note
    // puts its own heading at 21.
    const QString adresa[] = {firma.Adr1, firma.Adr2, firma.Adr3};
    for (int i = 0; i < 3; ++i)
        b.text(0, y + i * 4.5, 80, 4.5, adresa[i]).sized(8);
    b.text(0, y + 13.5, 6, 4.5, QStringLiteral("IČ")).sized(8);
    b.text(6, y + 13.5, 40, 4.5, firma.ICO).sized(8);
    b.system(sirka - 45, y, 45, 4.5, report::System::Date, QStringLiteral("Datum: ")).right().sized(8);
    b.system(sirka - 45, y + 4.5, 45, 4.5, report::System::Time, QStringLiteral("Čas: ")).right().sized(8);
    b.text(sirka - 45, y + 9, 45, 4.5, t.rok).right().sized(8).named(QStringLiteral("Rok"));
    // The title gets the width left between the 80 mm of address and the 45 mm of date: 65 mm on a
    // line of 190. It is empty for the bulk note, which then has no item named Nadpis.
    if (!t.nadpis.isEmpty())
        b.text(80, y + 3, sirka - 125, 7, t.nadpis).center().bold().sized(12).named(QStringLiteral("Nadpis"));
}

void konecStranky(report::Report &r, double sirka, const QString &popis)
{
    r.pageFooter(6).system(sirka - 60, 1, 60, 4.5, report::System::Page, popis).right().sized(8);
}

// Three nested groups on the sum-level keys, the outermost (level 3) first; their footers by level.
std::array<report::Band *, 4> urovne(report::Report &r, double vyska)
{
    // Slot 0 stays null so that the index equals the level. The groups are created from 3 down to
    // 1, which makes level 3 the outermost; the reverse order would turn the nesting of the
    // subtotals round.
    std::array<report::Band *, 4> f{};
    for (int uroven = 3; uroven >= 1; --uroven)
        f[size_t(uroven)] = r.group(QStringLiteral("Udaj_pro_soucet_%1").arg(uroven), 0, vyska).footer;
    return f;
}

// Item print columns in mm of the landscape line: heading lines and the fields of both lines.
struct Sloupec {
    double x, w;
    const char *h1, *h2;
    bool vpravo;
};
// Each column starts where the one before it ends, as 62 + 55 = 117. The positions are repeated by
// hand in the detail, footer and summary bands of TForm19, so moving a column means changing them
// there too.
const Sloupec kSloupce[] = {
    {0, 12, "účet.", "období", false},        {12, 20, "datum", "", false},
    {32, 10, "po-", "hyb", false},            {42, 10, "sklad", "", false},
    {52, 10, "mat.", "skup.", false},         {62, 55, "nomenklatura", "n á z e v", false},
    {117, 12, "nákl.", "střed.", false},      {129, 12, "výkon", "", false},
    {141, 22, "množství", "", true},          {163, 26, "cena skladová", "MJ", true},
    {189, 28, "celkem Kč", "", true},         {217, 24, "doklad", "dodací list", true},
    {241, 12, "odběr.", "dodav.", true},      {253, 10, "IND 1", "IND 3", true},
    {263, 10, "IND 2", "IND 4", true},
};

} // namespace

TextyTisku textyTisku(const Zadani &z, Varianta v, int rok, const std::array<QString, 4> &indikace)
{
    TextyTisku t;
    const Meze m = nastav_meze(z);
    const bool vlastni = !prazdne(z.nadpis);
    switch (v) {
    case Varianta::Polozkovy: t.nadpis = vlastni ? z.nadpis : QStringLiteral("POHYBY  VE SKLADU  (položkové)"); break;
    case Varianta::Sumarni: t.nadpis = vlastni ? z.nadpis : QStringLiteral("POHYBY  VE  SKLADU  (sumární)"); break;
    case Varianta::Ucetni: t.nadpis = vlastni ? z.nadpis : QStringLiteral("POHYBY  -  ÚČETNÍ  STAV"); break;
    case Varianta::HromadnaVydejka: break; // the note's head has a title of its own
    }
    t.rok = QStringLiteral("Rok: ") + QString::number(rok);
    t.trideni = jak_je_to_tridene(z);
    t.soucty = jake_jsou_tu_soucty(z);
    t.omezeni = jake_bylo_omezeni(z, m);
    t.obdobi = obdobi_prehledu(int(m.od[Mesic]), int(m.do_[Mesic]), rok);
    // Index i stands for sum level i + 1, so soucty[0] belongs to the innermost group. A blank sum
    // field is passed on as false in tisknoutUroven, by which footers are hidden.
    for (size_t i = 0; i < 3; ++i) {
        t.popisSouctu[i] = za_co_je_soucet(z.soucty[i]);
        t.hlavaKlice[i] = za_co_soucet_do_zahlavi(z.soucty[i]);
        t.tisknoutUroven[i] = !prazdne(z.soucty[i]);
    }
    // This has to follow the loop, which would otherwise overwrite the note's own text for level
    // 3.
    if (v == Varianta::HromadnaVydejka)
        t.popisSouctu[2] = popis_vydejky(z.soucty[2], indikace);
    return t;
}

// Gives the levels in the order of their columns from the left: filled ones first, then blank
// ones, each from 3 down to 1. With levels 1 and 3 filled, the first pass yields 3 and 1 and the
// second 2, so the result is {3, 1, 2}. Each level passes the test in exactly one of the two
// passes, so all three places are filled.
std::array<int, 3> sloupce(const std::array<bool, 3> &vyplnene)
{
    std::array<int, 3> poradi{};
    size_t i = 0;
    for (bool vyplnena : {true, false})
        for (int uroven = 3; uroven >= 1; --uroven)
            if (vyplnene[size_t(uroven - 1)] == vyplnena)
                poradi[i++] = uroven;
    return poradi;
}

namespace {

// SELECT of a work table's columns (all when empty) in the order of its index.
db::Query dotazPodleIndexu(db::Database &zasoby, const QString &tabulka, const QString &index, const QStringList &sloupce)
{
    const db::TableDef def = zasoby.tableDef(tabulka);
    QStringList poradi;
    if (const db::IndexDef *i = def.index(index)) {
        for (const QString &f : i->fields) {
            const db::FieldDef *pole = def.field(f.trimmed());
            // A name in the index that the table doesn't have is passed over, as sorting by it
            // would make the query fail.
            if (!pole)
                continue;
            // The collation is added only to text fields of a case-insensitive index; without it
            // the rows could come in another order than the index gives.
            const bool text = pole->type == db::FieldType::Alpha && i->caseInsensitive;
            poradi << pole->name + (text ? QStringLiteral(" COLLATE CZECH_CI") : QString());
        }
    }
    // Rows with equal keys come in a fixed order through rowid; if the index isn't found, rowid
    // alone decides.
    poradi << QStringLiteral("rowid");
    // The names go into the statement unquoted, so they have to be plain identifiers.
    return zasoby.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(sloupce.isEmpty() ? QStringLiteral("*") : sloupce.join(QLatin1Char(',')), def.name,
                                 poradi.join(QLatin1Char(','))));
}

} // namespace

// Reads all rows before it returns, so the result no longer depends on the query, which ends with
// this function.
report::RowSet radkyTabulky(db::Database &zasoby, const QString &tabulka, const QString &index, const QStringList &sloupce)
{
    db::Query q = dotazPodleIndexu(zasoby, tabulka, index, sloupce);
    report::QuerySource zdroj(q);
    return report::RowSet::read(zdroj);
}

Sestava::Sestava(const QString &jmeno, const QString &titulek)
    : m_report(std::make_unique<report::Report>())
{
    m_report->setFormName(jmeno);
    m_report->setTitle(titulek);
    report::PageSetup &p = m_report->page();
    // Set here because the derived constructors compute their positions from printableWidth(),
    // which depends on the margins.
    p.left = p.right = p.top = p.bottom = 10;
}

Sestava::~Sestava() = default;

// The default for layouts grouped by the sum keys, where By_Tr1 has to bring equal keys together;
// TForm20 and TForm21 load their rows in their own way.
void Sestava::nactiData(db::Database &zasoby, const QString &tabulka)
{
    m_report->setRows(radkyTabulky(zasoby, tabulka, QStringLiteral("By_Tr1")));
}

TForm19::TForm19(const framework::FiremniUdaje &firma, const TextyTisku &t)
    : Sestava(QStringLiteral("Form19"), QStringLiteral("pohyby položkový stav"))
{
    report::Report &r = *m_report;
    // Landscape has to be set before the width is read. On A4 that leaves 297 - 20 = 277 mm, which
    // is just where the last detail field, uctovano at 274 with a width of 3, ends.
    r.page().landscape = true;
    const double w = r.page().printableWidth();
    // A report can be laid out more than once; without this reset a second pass would add to the
    // sums of the first.
    r.onStart([this] { m_soucty = {}; });
    hlavicka(r.title(20), w, firma, t);

    report::Band &h = r.columnHeader(32);
    h.box(0, 0, w, 32, 0.4);
    h.text(2, 1, 40, 4.5, QStringLiteral("jak je to tříděné")).sized(7);
    h.text(42, 1, w - 44, 4.5, t.trideni).sized(8).named(QStringLiteral("Trideni"));
    h.text(2, 6, 40, 4.5, QStringLiteral("OMEZENÍ")).sized(7);
    h.text(42, 6, w - 44, 4.5, t.omezeni).sized(8).named(QStringLiteral("Omezeni"));
    h.text(2, 11, 40, 4.5, QStringLiteral("součty jsou za:")).sized(7);
    h.text(42, 11, w - 44, 4.5, t.soucty).sized(8).named(QStringLiteral("Soucty"));
    h.line(0, 17, w, 17);
    for (const Sloupec &s : kSloupce) {
        report::Item &a = h.text(s.x, 18, s.w, 4.5, QString::fromUtf8(s.h1)).sized(7).bold();
        report::Item &b = h.text(s.x, 23, s.w, 4.5, QString::fromUtf8(s.h2)).sized(7).bold();
        if (s.vpravo) {
            a.right();
            b.right();
        }
    }

    // Two lines of 4.5 mm for each movement, placed to match kSloupce. Text is 60 wide and runs on
    // the second line under the five narrow columns, which have nothing else there.
    report::Band &d = r.detail(9);
    d.field(0, 0, 12, 4.5, QStringLiteral("ucetni_obdobi")).sized(7);
    d.field(0, 4.5, 60, 4.5, QStringLiteral("Text")).sized(7);
    d.expr(12, 0, 20, 4.5, [](const report::Context &c) {
        return c.value(QStringLiteral("datum")).toDate().toString(QStringLiteral("d.M.yyyy"));
    }).sized(7);
    d.field(32, 0, 10, 4.5, QStringLiteral("pohyb")).sized(7);
    d.field(42, 0, 10, 4.5, QStringLiteral("sklad")).sized(7);
    d.field(52, 0, 10, 4.5, QStringLiteral("mat_sk")).sized(7);
    d.field(62, 0, 55, 4.5, QStringLiteral("Nomenklatura")).sized(7);
    d.field(62, 4.5, 55, 4.5, QStringLiteral("Nazev")).sized(7);
    d.field(117, 0, 12, 4.5, QStringLiteral("Stredisko")).sized(7);
    d.field(129, 0, 12, 4.5, QStringLiteral("Vykon")).sized(7);
    d.expr(141, 0, 22, 4.5, [](const report::Context &c) { return framework::desetinny_text(cislo(c, "mnozstvi")); }).right().sized(7);
    d.expr(163, 0, 26, 4.5, [](const report::Context &c) { return castka(cislo(c, "cena")); }).right().sized(7);
    d.field(163, 4.5, 26, 4.5, QStringLiteral("MJ")).right().sized(7);
    d.expr(189, 0, 28, 4.5, [](const report::Context &c) { return castka(cislo(c, "celkem_Kc")); }).right().sized(7);
    d.expr(217, 0, 24, 4.5, [](const report::Context &c) { return bezNuly(c, "doklad"); }).right().sized(7);
    d.expr(217, 4.5, 24, 4.5, [](const report::Context &c) {
        const double x = cislo(c, "dod_list");
        return x == 0 ? QString() : framework::desetinny_text(x);
    }).right().sized(7);
    d.expr(241, 0, 12, 4.5, [](const report::Context &c) { return bezNuly(c, "odberatel"); }).right().sized(7);
    d.expr(253, 0, 10, 4.5, [](const report::Context &c) { return bezNuly(c, "ind_1"); }).right().sized(7);
    d.expr(253, 4.5, 10, 4.5, [](const report::Context &c) { return bezNuly(c, "ind_3"); }).right().sized(7);
    d.expr(263, 0, 10, 4.5, [](const report::Context &c) { return bezNuly(c, "ind_2"); }).right().sized(7);
    d.expr(263, 4.5, 10, 4.5, [](const report::Context &c) { return bezNuly(c, "ind_4"); }).right().sized(7);
    d.field(274, 0, 3, 4.5, QStringLiteral("uctovano")).bold().sized(7);
    // Every movement is added to all three group levels and to level 4, the grand total. Movements
    // of 100 and 50 with the same level 2 key but different level 1 keys print 100, 50 and then
    // 150, because a footer clears only its own level.
    d.beforePrint([this](report::Context &c) {
        for (size_t l = 1; l <= 4; ++l) {
            m_soucty[l][0] += cislo(c, "mnozstvi");
            m_soucty[l][1] += cislo(c, "celkem_Kc");
        }
    });

    const std::array<report::Band *, 4> paticky = urovne(r, 6);
    for (int uroven = 1; uroven <= 3; ++uroven) {
        report::Band &f = *paticky[size_t(uroven)];
        f.text(62, 0.5, 79, 4.5, t.popisSouctu[size_t(uroven - 1)]).bold().sized(8);
        f.text(141, 0.5, 22, 4.5, {}).named(QStringLiteral("Mnozstvi")).right().bold().sized(8);
        f.text(189, 0.5, 28, 4.5, {}).named(QStringLiteral("Kc")).right().bold().sized(8);
        const bool tisknout = t.tisknoutUroven[size_t(uroven - 1)];
        f.beforePrint([this, uroven, tisknout](report::Context &c) {
            auto &s = m_soucty[size_t(uroven)];
            c.setText(QStringLiteral("Mnozstvi"), castka(s[0]));
            c.setText(QStringLiteral("Kc"), castka(s[1]));
            // Cleared even when the footer is hidden, so that the level holds just the rows since
            // its last break. Level 4 has no footer and keeps the total for the summary.
            s = {};
            if (!tisknout)
                c.hide();
        });
    }

    report::Band &s = r.summary(14);
    s.line(0, 0.5, w, 0.5, 0.4);
    s.text(62, 1.5, 79, 4.5, QStringLiteral("C E L K O V Ý   S O U Č E T :")).bold().sized(8);
    s.expr(141, 1.5, 22, 4.5, [this](const report::Context &) { return castka(m_soucty[4][0]); }).right().bold().sized(8);
    s.expr(189, 1.5, 28, 4.5, [this](const report::Context &) { return castka(m_soucty[4][1]); }).right().bold().sized(8);
    s.text(0, 8, w, 4.5, kKonecTisku).center().sized(8);
    konecStranky(r, w, QStringLiteral("Konec stránky: "));
}

// Prints only the footers, one line for each group, with the keys in movable columns. The key
// items are created at x = 0 and get their places from rozmisti().
TForm20::TForm20(const framework::FiremniUdaje &firma, const TextyTisku &t)
    : Sestava(QStringLiteral("Form20"), QStringLiteral("tisk ceníku sumární"))
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    r.onStart([this] { m_soucty = {}; });
    hlavicka(r.title(20), w, firma, t);

    report::Band &h = r.columnHeader(28);
    h.box(0, 0, w, 28, 0.4);
    h.text(2, 1, 30, 4.5, QStringLiteral("OMEZENÍ")).sized(7);
    h.text(32, 1, w - 34, 4.5, t.omezeni).sized(8).named(QStringLiteral("Omezeni"));
    h.line(0, 7, w, 7);
    h.text(0, 9, 68, 4.5, QStringLiteral("sumarizované hodnoty")).center().sized(7);
    h.text(0, 15, 32, 4.5, QStringLiteral("množství")).right().bold().sized(8);
    h.text(34, 15, 32, 4.5, QStringLiteral("Kč")).right().bold().sized(8);
    h.text(70, 9, w - 70, 4.5, QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é")).center().sized(7);
    for (int uroven = 1; uroven <= 3; ++uroven)
        h.text(0, 15, 38, 4.5, t.hlavaKlice[size_t(uroven - 1)]).bold().sized(8).named(QStringLiteral("Klic%1").arg(uroven));

    // Each movement adds to the sums and prints nothing.
    r.detail(0).beforePrint([this](report::Context &c) {
        // A row may already stand for several movements, as nactiData() adds up runs of equal
        // keys; the totals come out the same.
        for (size_t l = 1; l <= 4; ++l) {
            m_soucty[l][0] += cislo(c, "mnozstvi");
            m_soucty[l][1] += cislo(c, "celkem_Kc");
        }
        c.hide();
    });

    const std::array<report::Band *, 4> paticky = urovne(r, 5.5);
    for (int uroven = 1; uroven <= 3; ++uroven) {
        report::Band &f = *paticky[size_t(uroven)];
        const bool tucne = uroven > 1;
        f.text(0, 0.5, 32, 4.5, {}).named(QStringLiteral("Mnozstvi")).right().bold(tucne).sized(8);
        f.text(34, 0.5, 32, 4.5, {}).named(QStringLiteral("Kc")).right().bold(tucne).sized(8);
        // A footer shows its own key and the keys of the levels above it: level 1 shows 3, 2 and
        // 1, level 3 only its own.
        for (int k = 3; k >= uroven; --k)
            f.field(0, 0.5, 38, 4.5, QStringLiteral("Udaj_pro_soucet_%1").arg(k)).bold(tucne).sized(8).named(QStringLiteral("Klic%1").arg(k));
        // Levels 2 and 3 always print: a blank one never breaks and closes once with the totals.
        const bool tisknout = uroven > 1 || t.tisknoutUroven[0];
        f.beforePrint([this, uroven, tisknout](report::Context &c) {
            auto &s = m_soucty[size_t(uroven)];
            c.setText(QStringLiteral("Mnozstvi"), framework::cislo_na_text(15, 3, s[0]));
            c.setText(QStringLiteral("Kc"), castka(s[1]));
            s = {};
            if (!tisknout)
                c.hide();
        });
    }

    report::Band &s = r.summary(14);
    s.line(0, 0.5, w, 0.5, 0.4);
    s.expr(0, 1.5, 32, 4.5, [this](const report::Context &) { return framework::cislo_na_text(15, 3, m_soucty[4][0]); }).right().bold().sized(8);
    s.expr(34, 1.5, 32, 4.5, [this](const report::Context &) { return castka(m_soucty[4][1]); }).right().bold().sized(8);
    s.text(70, 1.5, 80, 4.5, QStringLiteral("C E L K O V Ý     S O U Č E T")).bold().sized(8);
    s.text(0, 8, w, 4.5, kKonecTisku).center().sized(8);
    konecStranky(r, w, QStringLiteral("Konec stránky: "));
    // The last step, because it moves key items in bands that have to exist already.
    vratit_sloupecky_na_sestave();
}

void TForm20::nactiData(db::Database &zasoby, const QString &tabulka)
{
    // No movement prints here, so a run of movements with the same three keys becomes one row of
    // their sums: the footers break and add up as over every movement, and 240,000 movements
    // lay out in a moment.
    const QStringList sloupce{QStringLiteral("mnozstvi"), QStringLiteral("celkem_Kc"), QStringLiteral("Udaj_pro_soucet_1"),
                              QStringLiteral("Udaj_pro_soucet_2"), QStringLiteral("Udaj_pro_soucet_3")};
    db::Query q = dotazPodleIndexu(zasoby, tabulka, QStringLiteral("By_Tr1"), sloupce);
    report::RowSet souhrn;
    souhrn.fields = std::make_shared<const report::Fields>(sloupce);
    double mnozstvi = 0, kc = 0;
    std::array<QString, 3> klice;
    bool prvni = true;
    // Closes one run as a row and clears the sums for the next. The values have to stand in the
    // order of sloupce, the same order by which the loop reads 0 and 1 as sums and 2 to 4 as keys.
    const auto uzavri = [&] {
        souhrn.rows.emplace_back(souhrn.fields, QVariantList{mnozstvi, kc, klice[0], klice[1], klice[2]});
        mnozstvi = kc = 0;
    };
    while (q.next()) {
        const std::array<QString, 3> k{q.text(2), q.text(3), q.text(4)};
        // Quantities 2 and 3 under one set of keys and 4 under the next give rows of 5 and 4. The
        // run is closed before klice takes the new keys, so the row still carries the old ones;
        // prvni keeps an empty row from being written ahead of the first movement.
        if (!prvni && k != klice)
            uzavri();
        klice = k;
        prvni = false;
        mnozstvi += q.number(0);
        kc += q.number(1);
    }
    // The last run has no change of key after it and is closed here; an empty table leaves no rows
    // at all.
    if (!prvni)
        uzavri();
    m_report->setRows(std::move(souhrn));
}

// poradi[slot] is the level shown in that column. The columns begin at 70, 110 and 150 mm and the
// items are 38 wide, so 2 mm stay free between them. With {3, 1, 2}, Klic3 goes to 70, Klic1 to
// 110 and Klic2 to 150. A footer lacks the keys below its level, and those are passed over.
void TForm20::rozmisti(const std::array<int, 3> &poradi)
{
    for (report::Band *b : m_report->bands()) {
        if (b->type() != report::BandType::ColumnHeader && b->type() != report::BandType::GroupFooter)
            continue;
        for (size_t slot = 0; slot < 3; ++slot)
            if (report::Item *i = b->item(QStringLiteral("Klic%1").arg(poradi[slot])))
                i->rect.moveLeft(70 + 40 * double(slot));
    }
}

void TForm20::nastavit_sloupecky_na_sestave(const std::array<bool, 3> &vyplnene)
{
    rozmisti(sloupce(vyplnene));
}

void TForm20::vratit_sloupecky_na_sestave()
{
    rozmisti({3, 2, 1});
}

// A flat list by account with no groups, so two running totals are enough.
TForm21::TForm21(const framework::FiremniUdaje &firma, const TextyTisku &t)
    : Sestava(QStringLiteral("Form21"), QStringLiteral("pohyby - účetní stav"))
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    r.onStart([this] { m_prijem = m_vydej = 0; });
    report::Band &title = r.title(26);
    hlavicka(title, w, firma, t);
    title.text(50, 19, w - 100, 5, t.obdobi).center().sized(9).named(QStringLiteral("Obdobi"));

    report::Band &h = r.columnHeader(8);
    h.box(0, 0, w, 8, 0.4);
    h.text(2, 1.5, 30, 5, QStringLiteral("SU  -  AU")).bold().sized(8);
    h.text(34, 1.5, 45, 5, QStringLiteral("MÁ DÁTI  -  příjem")).right().bold().sized(8);
    h.text(82, 1.5, 45, 5, QStringLiteral("DAL  -  výdej")).right().bold().sized(8);
    h.text(130, 1.5, 45, 5, QStringLiteral("absolutní změna")).right().bold().sized(8);

    report::Band &d = r.detail(5);
    // The account is cut by position, characters 1 to 3 here and 5 to 7 in the next field, so "112
    // 100" prints as 112 and / 100. The fourth character is left out, and an account of three
    // characters prints the slash alone.
    d.expr(2, 0, 8, 5, [](const report::Context &c) { return text(c, "ucet").left(3); }).sized(8);
    d.expr(10, 0, 20, 5, [](const report::Context &c) { return QStringLiteral("/ ") + text(c, "ucet").mid(4, 3); }).sized(8);
    d.expr(34, 0, 45, 5, [](const report::Context &c) { return castka(cislo(c, "Prijem")); }).right().sized(8);
    d.expr(82, 0, 45, 5, [](const report::Context &c) { return castka(cislo(c, "Vydej")); }).right().sized(8);
    // The two columns are added as stored: 300 and -120 would give 180.
    d.expr(130, 0, 45, 5, [](const report::Context &c) { return castka(cislo(c, "Prijem") + cislo(c, "Vydej")); }).right().sized(8);
    d.beforePrint([this](report::Context &c) {
        m_prijem += cislo(c, "Prijem");
        m_vydej += cislo(c, "Vydej");
    });

    report::Band &s = r.summary(14);
    s.line(0, 0.5, w, 0.5, 0.4);
    s.text(2, 1.5, 30, 5, QStringLiteral("CELKEM:")).bold().sized(8);
    s.expr(34, 1.5, 45, 5, [this](const report::Context &) { return castka(m_prijem); }).right().bold().sized(8);
    s.expr(82, 1.5, 45, 5, [this](const report::Context &) { return castka(m_vydej); }).right().bold().sized(8);
    s.expr(130, 1.5, 45, 5, [this](const report::Context &) { return castka(m_prijem + m_vydej); }).right().bold().sized(8);
    s.text(0, 8, w, 4.5, kKonecTisku).center().sized(8);
    konecStranky(r, w, QStringLiteral("Konec stránky: "));
}

// Names an index of its own, since this list is ordered by account and not by the sum keys.
void TForm21::nactiData(db::Database &zasoby, const QString &tabulka)
{
    m_report->setRows(radkyTabulky(zasoby, tabulka, QStringLiteral("By_ucet")));
}

// Prints a separate note for each run of the third sum key. Sums are kept for levels 1 to 3 only,
// as the notes aren't totalled together.
TForm36::TForm36(const framework::FiremniUdaje &firma, const TextyTisku &t)
    : Sestava(QStringLiteral("Form36"), QStringLiteral("hromadná výdejka"))
{
    report::Report &r = *m_report;
    const double w = r.page().printableWidth();
    r.onStart([this] { m_soucty = {}; });

    // Level 3 heads each note on a page of its own; levels 2 and 1 only close their sums.
    report::Group &g3 = r.group(QStringLiteral("Udaj_pro_soucet_3"), 52, 24);
    report::Group &g2 = r.group(QStringLiteral("Udaj_pro_soucet_2"), 0, 6);
    report::Group &g1 = r.group(QStringLiteral("Udaj_pro_soucet_1"), 0, 6);

    report::Band &h = *g3.header;
    h.newPage();
    h.box(0, 0, w, 52, 0.4);
    hlavicka(h, w - 2, firma, t, 1);
    h.text(2, 21, 50, 6, QStringLiteral("HROMADNÁ  VÝDEJKA  PRO")).bold().sized(11);
    // Copied, because t is only a reference and the callback runs after the constructor has
    // returned.
    const QString popis3 = t.popisSouctu[2];
    h.expr(52, 21, w - 54, 6, [popis3](const report::Context &c) {
         // mid(10) takes the first ten characters off the joined text: a description of 12
         // characters leaves its last two, the two spaces and the key.
         return (popis3 + QStringLiteral("  ") + text(c, "Udaj_pro_soucet_3")).mid(10);
     }).bold().sized(11).named(QStringLiteral("Predmet"));
    h.text(2, 30, 60, 5, QStringLiteral("Vydáno komu:")).sized(8);
    h.text(70, 30, 60, 5, QStringLiteral("dodací list:")).sized(8);
    h.text(135, 30, 50, 5, QStringLiteral("S P Z :")).sized(8);
    h.line(0, 44, w, 44);
    const struct {
        double x, w;
        const char *text;
        bool vpravo;
    } hlavy[] = {{2, 10, "měs.", false},          {12, 18, "doklad", false},   {30, 30, "nomenklatura", false},
                 {60, 50, "n á z e v", false},    {110, 12, "MJ", false},      {122, 20, "množství", true},
                 {142, 24, "skladová cena", true}, {166, 24, "celkem Kč", true}};
    for (const auto &s : hlavy) {
        report::Item &i = h.text(s.x, 46, s.w, 5, QString::fromUtf8(s.text)).bold().sized(8);
        if (s.vpravo)
            i.right();
    }

    report::Band &d = r.detail(5);
    d.field(2, 0, 10, 5, QStringLiteral("ucetni_obdobi")).sized(8);
    d.field(12, 0, 18, 5, QStringLiteral("doklad")).sized(8);
    d.field(30, 0, 30, 5, QStringLiteral("Nomenklatura")).sized(8);
    d.field(60, 0, 50, 5, QStringLiteral("Nazev")).sized(8);
    d.field(110, 0, 12, 5, QStringLiteral("MJ")).sized(8);
    // Issues are stored negative: quantity and value print positive.
    d.expr(122, 0, 20, 5, [](const report::Context &c) { return framework::cislo_na_text(0, 3, -cislo(c, "mnozstvi")); }).right().sized(8);
    // The price prints with its stored sign, unlike the quantity and value beside it.
    d.expr(142, 0, 24, 5, [](const report::Context &c) { return framework::cislo_na_text(0, 2, cislo(c, "cena")); }).right().sized(8);
    d.expr(166, 0, 24, 5, [](const report::Context &c) { return framework::cislo_na_text(0, 2, -cislo(c, "celkem_Kc")); }).right().sized(8);
    // Subtracting matches the turned sign in the detail line: a stored -50 raises each level by
    // 50.
    d.beforePrint([this](report::Context &c) {
        for (size_t l = 1; l <= 3; ++l)
            m_soucty[l] -= cislo(c, "celkem_Kc");
    });

    const std::pair<report::Band *, int> mezisoucty[] = {{g1.footer, 1}, {g2.footer, 2}};
    for (const auto &[f, uroven] : mezisoucty) {
        f->text(60, 0.5, 80, 4.5, t.popisSouctu[size_t(uroven - 1)]).bold().sized(8);
        f->text(142, 0.5, 48, 4.5, {}).named(QStringLiteral("Soucet")).right().bold().sized(8);
        const bool tisknout = t.tisknoutUroven[size_t(uroven - 1)];
        f->beforePrint([this, uroven, tisknout](report::Context &c) {
            c.setText(QStringLiteral("Soucet"), castka(m_soucty[size_t(uroven)]));
            m_soucty[size_t(uroven)] = 0;
            if (!tisknout)
                c.hide();
        });
    }
    // There is no test for a blank level here, as Button7Click() lets no blank third sum field
    // through.
    report::Band &f3 = *g3.footer;
    f3.box(0, 1, w, 22, 0.4);
    f3.text(122, 3, 20, 5, QStringLiteral("Součet:")).bold().sized(9);
    f3.text(142, 3, 48, 5, {}).named(QStringLiteral("Soucet")).right().bold().sized(9);
    f3.text(2, 15, 60, 5, QStringLiteral("Vystavil:")).sized(8);
    f3.text(100, 15, 60, 5, QStringLiteral("Podpis příjemce:")).sized(8);
    f3.beforePrint([this](report::Context &c) {
        c.setText(QStringLiteral("Soucet"), castka(m_soucty[3]));
        m_soucty[3] = 0;
    });

    r.summary(6).text(0, 1, w, 4.5, kKonecTisku).center().sized(8);
    // The head of the note shows neither the sorting, the sums nor the restrictions, so they stand
    // at the foot of the page.
    report::Band &p = r.pageFooter(16);
    p.system(w - 60, 0, 60, 4.5, report::System::Page, QStringLiteral("konec stránky: ")).right().sized(8);
    p.text(0, 0, w - 62, 4.5, t.trideni).sized(7);
    p.text(0, 5, w, 4.5, t.soucty).sized(7);
    p.text(0, 10, w, 4.5, t.omezeni).sized(7);
}

} // namespace inventory::tisk_pohybu
