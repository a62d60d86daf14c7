/*
 * Builds the stock card print as a banded report from the card's own query. The function lays out
 * the paper, title, item heading, month group, movement lines and closing text, and last of all
 * binds the query and hands over its rows. Most printed values come from lambdas that run later,
 * once per printed band, and read the current row through the small readers at the top. They
 * therefore capture plain values and no references to the function's arguments, which may be gone
 * by then.
 */
#include "inventory/stocklists/stock_card_report.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "platform/report/dbsource.h"

namespace inventory {

namespace {

// Formats with a fixed number of decimals and strips the padding, so that cell alignment alone
// decides where the number stands.
QString cislo(double x, int desetin) { return framework::cislo_na_text(0, desetin, x).trimmed(); }
double hodnota(const report::Context &c, const char *pole) { return c.value(QString::fromLatin1(pole)).toDouble(); }
int cele(const report::Context &c, const char *pole) { return c.value(QString::fromLatin1(pole)).toInt(); }

} // namespace

std::unique_ptr<report::Report> skladova_karta_sestava(db::Database &zasoby, const skladova_karta::DotazKarty &dotaz,
                                                       const PolozkaCeniku &p, const skladova_karta::Obdobi &o,
                                                       const framework::Firma &firma, const RidZas &rid)
{
    namespace sk = skladova_karta;
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form27"));
    r->setTitle(QStringLiteral("skladová karta"));
    report::PageSetup &papir = r->page();
    papir.width = 250;
    papir.length = 297;
    papir.left = papir.right = papir.top = papir.bottom = 10;
    papir.landscape = false;
    // Reads the width after the paper and margins are set, because the title, the rule under the
    // headings and the footer are all laid out from it.
    const double sirka = papir.printableWidth();
    const int rok = firma.rok;
    framework::titulniPas(*r, sirka, firma.udaje, QStringLiteral("SKLADOVÁ   KARTA"), sk::radek_obdobi(o, rok), rok);

    report::Band &h = r->columnHeader(34);
    const std::pair<const char *, QString> polozka[] = {{"sklad:", QString::number(p.sklad)},
                                                        {"materiálová skupina:", QString::number(p.mat_sk)},
                                                        {"nomenklatura:", p.Nomenklatura},
                                                        {"název:", p.Nazev},
                                                        {"měrná jednotka", p.MJ}};
    // The item's five cells stand side by side, 46 wide each: 5 × 46 = 230, which is what two
    // margins of 10 leave of the 250 wide paper.
    double x = 0;
    for (const auto &[popis, text] : polozka) {
        h.text(x, 0, 46, 5, QString::fromUtf8(popis));
        h.text(x, 5, 46, 5, text).bold();
        x += 46;
    }
    const double y = 13;
    h.text(0, y + 5, 10, 5, QStringLiteral("měsíc"));
    h.text(10, y + 5, 20, 5, QStringLiteral("datum"));
    h.text(30, y, 24, 5, QStringLiteral("druh pohybu")).center();
    h.text(30, y + 5, 24, 5, QStringLiteral("příjem - výdej")).center();
    h.text(54, y + 5, 16, 5, QStringLiteral("doklad"));
    h.text(70, y, 66, 5, QStringLiteral("p o h y b  n a  s k l a d o v é  k a r t ě")).center();
    h.text(70, y + 5, 22, 5, QStringLiteral("množství")).right();
    h.text(92, y + 5, 20, 5, QStringLiteral("cena")).right();
    h.text(112, y + 5, 24, 5, QStringLiteral("Kč")).right();
    h.text(136, y, 50, 5, QStringLiteral("stav po provedeném pohybu")).center();
    h.text(136, y + 5, 24, 5, QStringLiteral("množství")).right();
    h.text(160, y + 5, 26, 5, QStringLiteral("Kč")).right();
    h.text(188, y + 5, 14, 5, QStringLiteral("středisko"));
    h.text(204, y + 5, 14, 5, QStringLiteral("výkon"));
    h.line(0, y + 11, sirka, y + 11);

    // Relies on the query delivering a month's rows together and in the order of their movements.
    // The opening state is taken from the month's first row and the closing state from its last,
    // so another order would print wrong states.
    report::Group &g = r->group(QStringLiteral("ucetni_obdobi"), 7, 7);
    g.header->expr(0, 1, 60, 5, [rok](const report::Context &c) { return sk::mesic_roku(cele(c, "ucetni_obdobi"), rok); }).bold();
    g.header->expr(70, 1, 66, 5, [rok](const report::Context &c) { return sk::stav_k_zacatku(cele(c, "ucetni_obdobi"), rok); });
    // The month's first line less its own movement is the state the month opened with.
    g.header->expr(136, 1, 24, 5, [](const report::Context &c) {
        // Issues carry a negative quantity, so one subtraction serves both directions. A receipt
        // of 4 that left 12 gives an opening state of 12 - 4 = 8; an issue of -2 that left 10
        // gives 10 - (-2) = 12.
        return cislo(hodnota(c, "stav_mno") - hodnota(c, "mnozstvi"), 3);
    }).right();
    g.header->expr(160, 1, 26, 5, [](const report::Context &c) {
        return cislo(hodnota(c, "stav_Kc") - hodnota(c, "celkem_Kc"), 2);
    }).right();
    // The closing state needs no arithmetic: stav_mno and stav_Kc already hold the state after the
    // movement, so the footer prints them as they stand in the row it is given.
    g.footer->expr(70, 1, 66, 5, [rok](const report::Context &c) { return sk::stav_ke_konci(cele(c, "ucetni_obdobi"), rok); });
    g.footer->expr(136, 1, 24, 5, [](const report::Context &c) { return cislo(hodnota(c, "stav_mno"), 3); }).right().bold();
    g.footer->expr(160, 1, 26, 5, [](const report::Context &c) { return cislo(hodnota(c, "stav_Kc"), 2); }).right().bold();

    report::Band &d = r->detail(5);
    d.field(0, 0, 10, 5, QStringLiteral("ucetni_obdobi"));
    d.expr(10, 0, 20, 5, [](const report::Context &c) {
        return c.value(QStringLiteral("datum")).toDate().toString(QStringLiteral("d.M.yyyy"));
    });
    // Splits the movement kinds into two columns: kinds below the limit are receipts, the limit
    // itself and above are issues. With a limit of 50, kind 10 prints "10" and "...", kind 50
    // prints "..." and "50". The limit is copied because the lambdas outlive rid.
    const int vydejOd = rid.vydej_zacina;
    d.expr(30, 0, 12, 5, [vydejOd](const report::Context &c) {
        const int druh = cele(c, "pohyb");
        return druh < vydejOd ? QString::number(druh) : QStringLiteral("...");
    }).center();
    d.expr(42, 0, 12, 5, [vydejOd](const report::Context &c) {
        const int druh = cele(c, "pohyb");
        return druh < vydejOd ? QStringLiteral("...") : QString::number(druh);
    }).center();
    d.field(54, 0, 16, 5, QStringLiteral("doklad"));
    d.expr(70, 0, 22, 5, [](const report::Context &c) { return cislo(hodnota(c, "mnozstvi"), 3); }).right();
    d.expr(92, 0, 20, 5, [](const report::Context &c) { return cislo(hodnota(c, "cena"), 2); }).right();
    d.expr(112, 0, 24, 5, [](const report::Context &c) { return cislo(hodnota(c, "celkem_Kc"), 2); }).right();
    d.expr(136, 0, 24, 5, [](const report::Context &c) { return cislo(hodnota(c, "stav_mno"), 3); }).right();
    d.expr(160, 0, 26, 5, [](const report::Context &c) { return cislo(hodnota(c, "stav_Kc"), 2); }).right();
    d.expr(188, 0, 14, 5, [](const report::Context &c) {
        // A movement without a cost centre holds 0 and prints dots; the next column treats its own
        // 0 the same way.
        const int s = cele(c, "Stredisko");
        return s ? QString::number(s) : QStringLiteral("..");
    });
    d.expr(204, 0, 14, 5, [](const report::Context &c) {
        const int v = cele(c, "Vykon");
        return v ? QString::number(v) : QStringLiteral("...");
    });

    r->summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));

    // The rows follow dotaz while the title's period comes from the separate argument o, so the
    // caller has to pass a pair that belongs together.
    db::Query q = zasoby.query(dotaz.sql);
    q.bindAll(dotaz.params);
    report::QuerySource zdroj(q);
    r->setData(zdroj);
    return r;
}

} // namespace inventory
