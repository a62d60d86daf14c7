/*
 * Turns finished payslips into a two-column print. Each payslip is first flattened into plain rows
 * of one list source, where every row repeats the employee's number and name and carries a kind:
 * item, bold, rule or text. The report groups the rows by the employee number, so a new number
 * opens a new column with its own header. A single detail band serves all kinds by showing and
 * hiding its items row by row, so the kinds written by `paska` must match those tested in
 * `beforePrint`.
 */
#include "payroll/prints/payslip_print.h"

#include "framework/base/numbers.h"

namespace payroll::tisky {

namespace {

enum Druh { Polozka, Tucne, Cara, Text };

// The three fields of a row fill it: 62 + 28 + 30 = 120. Two such columns and the gap take 250 of
// the 270 mm page width.
constexpr double Sirka = 120; // one column of two, 10 mm apart

QString cislo(double v)
{
    return framework::desetinny_text(v);
}

class Radky {
public:
    explicit Radky(report::ListSource &z) : m_z(z) {}
    // The values go in the order in which `tisk_pasek` names the source's columns; changing one
    // order alone would put values under the wrong names. Amounts arrive as finished texts, so the
    // band prints them as they are.
    void pridej(const Paska &p, Druh d, const QString &text, const QString &mesic = {}, const QString &celkem = {})
    {
        m_z.add({p.cislo, p.prijmeni, p.jmeno, int(d), text, mesic, celkem});
    }

private:
    report::ListSource &m_z;
};

void paska(Radky &z, const Paska &p, const framework::FiremniUdaje &firma)
{
    for (const RadekPasky &r : p.radky) {
        switch (r.druh) {
        case RadekPasky::Polozka:
            z.pridej(p, Polozka, r.text, cislo(r.mesic), cislo(r.celkem));
            // The second line's values are already texts, for instance hours in parentheses, so
            // they skip `cislo`.
            if (!r.text2.isEmpty())
                z.pridej(p, Polozka, r.text2, r.mesic2, r.celkem2);
            break;
        case RadekPasky::Vyplata:
            z.pridej(p, Tucne, r.text + QStringLiteral("  <<<"), cislo(r.mesic), cislo(r.celkem));
            break;
        case RadekPasky::CistaMzda: z.pridej(p, Polozka, r.text, cislo(r.mesic), cislo(r.celkem)); break;
        case RadekPasky::Cara: z.pridej(p, Cara, {}); break;
        }
    }
    z.pridej(p, Cara, {});
    if (p.zamestnavatel) {
        z.pridej(p, Text, QStringLiteral("Organizace zaplatila za pracovníka:"));
        // The premiums are whole numbers (`qint64`) and are written plainly; the pension and
        // benefit amounts may carry decimals and go through `cislo`.
        z.pridej(p, Polozka, QStringLiteral("- sociální pojištění:"), QString::number(p.socialni[0]),
                 QString::number(p.socialni[1]));
        z.pridej(p, Polozka, QStringLiteral("- zdravotní pojištění"), QString::number(p.zdravotni[0]),
                 QString::number(p.zdravotni[1]));
        z.pridej(p, Polozka, QStringLiteral("- penzijní připojištění:"), cislo(p.penzijni[0]), cislo(p.penzijni[1]));
        z.pridej(p, Polozka, QStringLiteral("- benefity:"), cislo(p.benefity[0]), cislo(p.benefity[1]));
    }
    // Days that cannot be worked out leave the line out, since a printed zero would be false; the
    // hours below print in either case.
    if (p.dnyDovolene)
        z.pridej(p, Polozka, QStringLiteral("Nevyčerpané dny  dovolené"), cislo(*p.dnyDovolene));
    z.pridej(p, Polozka, QStringLiteral("Nevyčerpané hod  dovolené"), framework::format_castky(p.hodinDovolene));
    if (p.prumery) {
        z.pridej(p, Polozka, QStringLiteral("Denní průměr na dovolenou"), cislo(p.denniPrumer) + QStringLiteral(" Kč"));
        z.pridej(p, Polozka, QStringLiteral("Hodinový průměr na náhrady"),
                 p.hodinovyPrumer > 0 ? cislo(p.hodinovyPrumer) + QStringLiteral(" Kč") : QStringLiteral("???"));
    }
    for (const QString &h : p.hlediska)
        z.pridej(p, Text, h);
    z.pridej(p, Text, QStringLiteral("Organizace:"));
    for (const QString &a : {firma.Adr1, firma.Adr2, firma.Adr3})
        z.pridej(p, Text, a);
}

} // namespace

std::unique_ptr<report::Report> tisk_pasek(const std::vector<Paska> &pasky, const HlavickaTisku &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form28"));
    r->setTitle(QStringLiteral("výplatní pásky"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    report::PageSetup &s = r->page();
    s.width = 270;
    s.length = 297;
    s.columns = 2;
    s.columnSpacing = 10;

    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                              QStringLiteral("Druh"), QStringLiteral("Text"), QStringLiteral("Mesic"),
                              QStringLiteral("Celkem")});
    Radky z(zdroj);
    for (const Paska &p : pasky)
        paska(z, p, h.firma);

    const QString obdobi = QStringLiteral("%1/%2").arg(h.mesic).arg(h.rok);
    // Each payslip at the top of its column: two side by side, none split between columns. The
    // lines are close enough for a payslip of the usual length to stay whole also on A4 landscape,
    // where the preview puts this page for a new user.
    report::Group &g = r->group(QStringLiteral("Cislo"), 20, 0);
    g.header->newColumn();
    g.header->text(0, 0, Sirka, 5.5, h.nadpis).bold().sized(11);
    g.header->text(0, 5.5, Sirka, 4, h.omezeni).sized(8);
    // Evaluated while printing, from the current row, which is why each row carries the name.
    g.header->expr(0, 9.5, Sirka, 4.5, [](const report::Context &c) {
        return c.value(QStringLiteral("Cislo")).toString() + QStringLiteral("  -  ") +
               c.value(QStringLiteral("Prijmeni")).toString() + QStringLiteral("  ") +
               c.value(QStringLiteral("Jmeno")).toString();
    }).bold();
    g.header->text(0, 14.5, 62, 4, QStringLiteral("položka výplaty"));
    g.header->text(62, 14.5, 28, 4, obdobi).right();
    g.header->text(90, 14.5, 30, 4, QStringLiteral("1 - ") + obdobi).right();
    g.header->line(0, 19, Sirka, 19);

    // On a page 210 mm high the header's 20 mm leave 190, room for 52 such rows before margins are
    // taken off.
    constexpr double Radek = 3.6;
    report::Band &d = r->detail(Radek);
    d.field(0, 0, 62, Radek, QStringLiteral("Text")).named(QStringLiteral("t"));
    d.field(62, 0, 28, Radek, QStringLiteral("Mesic")).right().named(QStringLiteral("m"));
    d.field(90, 0, 30, Radek, QStringLiteral("Celkem")).right().named(QStringLiteral("c"));
    // These lie exactly over the plain items, so `beforePrint` must never leave both sets visible
    // in one row.
    d.field(0, 0, 62, Radek, QStringLiteral("Text")).bold().named(QStringLiteral("tb"));
    d.field(62, 0, 28, Radek, QStringLiteral("Mesic")).right().bold().named(QStringLiteral("mb"));
    d.field(90, 0, 30, Radek, QStringLiteral("Celkem")).right().bold().named(QStringLiteral("cb"));
    d.line(0, Radek / 2, Sirka, Radek / 2).named(QStringLiteral("cara"));
    d.beforePrint([](report::Context &c) {
        const int druh = c.value(QStringLiteral("Druh")).toInt();
        // A text row keeps just the `t` item, and a rule row hides both sets so that only the line
        // remains.
        for (const char *n : {"t", "m", "c"})
            c.item(QString::fromLatin1(n))->visible = druh == Polozka || (druh == Text && n[0] == 't');
        for (const char *n : {"tb", "mb", "cb"})
            c.item(QString::fromLatin1(n))->visible = druh == Tucne;
        c.item(QStringLiteral("cara"))->visible = druh == Cara;
    });
    r->setData(zdroj);
    return r;
}

} // namespace payroll::tisky
