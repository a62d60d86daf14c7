/*
 * Turns the lines of a built statement into a printable report. TForm63 groups them by page code,
 * prints each through a one-line detail band and closes chosen pages with a signature block; its
 * data list already has the fixed lines woven in behind their content lines. The kind and the page
 * code steer the layout: pismoCasti gives font size and pitch, maPodpis decides on the signature.
 * The pitch is carried from line to line in a shared variable, so the lines must come in printing
 * order. tiskRadku stands apart and prints plain text lines without groups.
 */
#include "ledger/legacy_statements/statement_print.h"

#include "platform/report/datasource.h"

#include <map>

namespace ledger::legacy {

namespace {
// The table borders are characters in the text, so the columns line up only in a font where each
// character has the same width.
const QString kPismo = QStringLiteral("DejaVu Sans Mono");
// A pitch of 16 units becomes 16 * 25.4 / 96, about 4.23 mm.
constexpr double kMmNaJednotku = 25.4 / 96; // the old report measured in screen pixels

// Builds a row with the column positions of the literal rows in pevneRadky. The text is decoded
// from UTF-8 before it is padded, so accented letters count as one character. leftJustified pads
// but does not cut: a text over 50 characters would push the bars to the right.
QString radekMsmt(int cislo, const char *text)
{
    return QStringLiteral("            | ") + QString::fromUtf8(text).leftJustified(50) + QStringLiteral("|")
           + QStringLiteral("%1").arg(cislo, 3) + QStringLiteral(" |       x      |");
}

// The business block under "R 4", "V 2" and "P 1"; the subsidised one under "R 5", "V 2" and "P 2".
bool maPodpis(Tabulka druh, const QString &kod)
{
    if (druh == Tabulka::Hospodarska)
        return kod == QLatin1String("R 4") || kod == QLatin1String("V 2") || kod == QLatin1String("P 1");
    return kod == QLatin1String("R 5") || kod == QLatin1String("V 2") || kod == QLatin1String("P 2");
}
} // namespace

// The kind picks both values: "R 2" gives size 6 and pitch 23 for the business kind, size 8 and
// pitch 13 for the other.
PismoCasti pismoCasti(Tabulka druh, const QString &kod)
{
    // The first number of a pair is the business pitch, the second the subsidised one. A 0 stands
    // where a kind sets no pitch of its own, as for the business "R 5".
    static const std::map<QString, std::pair<int, int>> roztece{
        {QStringLiteral("R 1"), {16, 17}}, {QStringLiteral("R 2"), {23, 13}}, {QStringLiteral("R 3"), {20, 16}},
        {QStringLiteral("R 4"), {24, 13}}, {QStringLiteral("R 5"), {0, 17}},  {QStringLiteral("V 1"), {17, 21}},
        {QStringLiteral("V 2"), {14, 22}}, {QStringLiteral("P 1"), {0, 18}}};
    const bool h = druh == Tabulka::Hospodarska;
    const double velikost = h && (kod == QLatin1String("R 1") || kod == QLatin1String("R 2")) ? 6 : 8;
    const auto it = roztece.find(kod);
    // A code absent from the table, such as "P 2", ends as 0 too, so the caller keeps the pitch of
    // the page before.
    const int roztec = it == roztece.end() ? 0 : (h ? it->second.first : it->second.second);
    return {velikost, roztec};
}

// Looks at the line number alone, not at the page code; the same numbers occur in the other
// statements, so the caller has to ask for balance sheet lines only.
QStringList pevneRadky(Tabulka druh, int radek)
{
    if (druh != Tabulka::Prispevkova)
        return {};
    switch (radek) {
    case 140:
        return {QStringLiteral("            | fondy Evropské unie                          (924)|203 |              |")};
    case 41:
        return {QStringLiteral("         6. | Majetek převzatý k privatizaci                    |    |              |"),
                QStringLiteral("            | majetek převzatý k privatizaci               (064)|204 |              |"),
                QStringLiteral("            | majetek převzatý k privatizaci v pronájmu    (065)|205 |              |"),
                QStringLiteral("            | majetek převzatý k privatizaci celkem ř.204 a 205 |206 |              |")};
    case 66:
        return {QStringLiteral("            | pohledávky v zahraničí                       (371)|207 |              |"),
                QStringLiteral("            | pohledávky tuzemské                          (372)|208 |              |"),
                QStringLiteral("            | součet ř.207 a 208                                |209 |              |")};
    case 82:
        return {QStringLiteral("            | vklady v zahraniční měně v tuzem. bankách    (246)|210 |              |")};
    case 131:
        return {QStringLiteral("            | fond privatizace                             (904)|211 |              |"),
                QStringLiteral("            | ostatní fondy                                (905)|212 |              |"),
                QStringLiteral("            | součet ř.211 a 212                                |213 |              |")};
    case 54: {
        // The heading row has no line number; the numbered rows are appended below it.
        QStringList v{QStringLiteral("            | Speciální doplňující údaje MŠMT                   |    |              |")};
        const char *texty[] = {"prostředky na platy", "   z toho: fond odměn", "           ostatní mimorozpočtové zdroje",
                               "prostředky na OPPP", "přepočtený počet zaměstnanců", "náklady na smluvní pojištění majetku",
                               "celková výše vzniklých škod na majetku", "(tržby) přijatá plnění za pojistné události",
                               "tržby z prodeje nemovitého státního majetku", "   z toho: z maj. nabytého darem a děděním",
                               "tržby z pronájmu nemovitého státního majetku", "   z toho: z maj. nabytého darem a děděním",
                               "investiční výdaje z mimorozpočtových zdrojů", "neinvestiční výdaje z mimorozpočtových zdrojů",
                               "prostř. na další vzděl.ped.prac.-provozní (z ř.12)",
                               "prostř. na další vzděl.ped.prac.-kapitál. (z ř.04)"};
        // Numbers run from 81 + 0 = 81 to 81 + 15 = 96. The bound repeats the length of texty and
        // must change with it.
        for (int i = 0; i < 16; ++i)
            v << radekMsmt(81 + i, texty[i]);
        return v;
    }
    default:
        return {};
    }
}

std::unique_ptr<report::Report> tiskRadku(const QStringList &radky, const QString &titulek)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm59"));
    r->setTitle(titulek);
    // The field takes its value from the data column "Text", so the name has to match the column
    // of the source below.
    r->detail(4.5).field(0, 0, r->page().printableWidth(), 4.5, QStringLiteral("Text")).family(kPismo).sized(9);
    report::ListSource zdroj({QStringLiteral("Text")});
    for (const QString &t : radky)
        zdroj.add({t});
    r->setData(zdroj);
    return r;
}

std::unique_ptr<report::Report> TForm63(const std::vector<RadekVystupu> &radky, Tabulka druh)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("TForm63"));
    r->setTitle(QStringLiteral("rozvaha - výsledovka"));
    // Set before the printable width is read, because the rules and the text item below are sized
    // from it.
    r->page().left = r->page().right = r->page().top = r->page().bottom = 10;
    const double sirka = r->page().printableWidth();
    const bool h = druh == Tabulka::Hospodarska;

    report::Group &g = r->group(QStringLiteral("Jaky_vykaz"), 0, h ? 40 : 34);
    g.header->newPage();
    // Business balance sheet pages get a gap of 20 units, about 5.29 mm, above their lines; other
    // pages get none. h is captured by value because the handler runs after this function has
    // returned.
    g.header->beforePrint([h](report::Context &c) {
        c.band().setHeight(h && c.value(QStringLiteral("Jaky_vykaz")).toString().startsWith(QLatin1Char('R')) ? 20 * kMmNaJednotku : 0);
    });

    // The signature blocks carry labels only: the values are written in by hand.
    report::Band &f = *g.footer;
    // The footer is laid out once for the kind. The business block has a row for date and
    // signature, a rule at 22 mm and three boxes below it, divided at 63 and 128 mm down to 38 mm.
    if (h) {
        f.text(0, 2, 60, 4, QStringLiteral("Sestaveno dne:")).family(kPismo);
        f.text(70, 2, 120, 4, QStringLiteral("Podpisový záznam statutárního orgánu účetní jednotky")).family(kPismo);
        f.text(70, 6, 120, 4, QStringLiteral("nebo podpisový záznam fyzické osoby, která je účetní jednotkou:")).family(kPismo);
        f.line(0, 22, sirka, 22);
        f.text(0, 23, 60, 4, QStringLiteral("Právní forma účetní jednotky:")).family(kPismo);
        f.line(63, 22, 63, 38);
        f.text(65, 23, 60, 4, QStringLiteral("Předmět podnikání:")).family(kPismo);
        f.line(128, 22, 128, 38);
        f.text(130, 23, 60, 4, QStringLiteral("Pozn.:")).family(kPismo);
    } else {
        f.text(0, 2, 45, 4, QStringLiteral("Odesláno dne:")).family(kPismo);
        f.text(48, 2, 30, 4, QStringLiteral("Razítko:")).family(kPismo);
        f.text(80, 2, 45, 4, QStringLiteral("Podpis odpovědné")).family(kPismo);
        f.text(80, 6, 45, 4, QStringLiteral("osoby:")).family(kPismo);
        f.text(128, 2, 62, 4, QStringLiteral("Podpis osoby odpovědné")).family(kPismo);
        f.text(128, 6, 62, 4, QStringLiteral("za sestavení:")).family(kPismo);
        f.text(128, 14, 62, 4, QStringLiteral("Telefon:")).family(kPismo);
        f.text(0, 24, 60, 4, QStringLiteral("Okamžik sestavení:")).family(kPismo);
    }
    // Every page code ends with this footer, so it is hidden where the code carries no signature:
    // a business "R 4" keeps it, "R 1" to "R 3" do not.
    f.beforePrint([druh](report::Context &c) {
        if (!maPodpis(druh, c.value(QStringLiteral("Jaky_vykaz")).toString()))
            c.hide();
    });

    report::Band &d = r->detail(4);
    d.text(0, 0, sirka, 4, {}).named(QStringLiteral("Text")).family(kPismo);
    // Shared by the two handlers below, which outlive this function; a local int captured by
    // reference would dangle.
    auto roztec = std::make_shared<int>(16);
    // A second run of the same report would otherwise begin with the last pitch of the run before.
    r->onStart([roztec] { *roztec = 16; });
    d.beforePrint([druh, roztec](report::Context &c) {
        const bool pevny = c.value(QStringLiteral("pevny")).toBool();
        const PismoCasti p = pismoCasti(druh, c.value(QStringLiteral("Jaky_vykaz")).toString());
        // Only a positive pitch replaces the kept one: a subsidised "P 2" after "P 1" stays at 18.
        if (p.roztec > 0)
            *roztec = p.roztec;
        c.item(QStringLiteral("Text"))->font.size = pevny ? 8 : p.velikost;
        // The item was created with an empty text, so each line's text is put in here.
        c.setText(QStringLiteral("Text"), c.value(QStringLiteral("Text")).toString());
        // Band and text item take the same height; if only one changed, the lines would be spaced
        // differently from their text boxes. Pitch 13 gives about 3.44 mm.
        c.band().setHeight(*roztec * kMmNaJednotku);
        c.item(QStringLiteral("Text"))->rect.setHeight(*roztec * kMmNaJednotku);
    });

    // The handlers and the group look these columns up by name, and the add() calls below must
    // keep this order.
    report::ListSource zdroj({QStringLiteral("Jaky_vykaz"), QStringLiteral("radek"), QStringLiteral("Text"), QStringLiteral("pevny")});
    for (const RadekVystupu &v : radky) {
        // A fixed line later takes over this line's page code, so it stays in the same group and
        // does not start a new page.
        zdroj.add({v.Jaky_vykaz, v.radek, v.Text, false});
        // Fixed lines follow the content line, not its separator.
        if (v.Jaky_vykaz.startsWith(QLatin1Char('R')) && !v.Text.startsWith(QLatin1Char('-')))
            for (const QString &t : pevneRadky(druh, v.radek))
                zdroj.add({v.Jaky_vykaz, v.radek, t, true});
    }
    r->setData(zdroj);
    return r;
}

} // namespace ledger::legacy
