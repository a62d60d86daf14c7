/*
 * Builds the printed list of accounting prescriptions, grouped by material group, and opens it in
 * a preview. The names of groups and movement kinds are read into lookup tables first, then each
 * prescription becomes one flat row of the report's data source with those names already filled
 * in. The bands refer to the columns of that source by name, so a renamed column has to be changed
 * in both places. Group headers carry the asset account, while detail lines carry the contra
 * account and unit of each movement kind.
 */
#include "inventory/registers/prescription_print.h"

#include "framework/preview/report_bands.h"
#include "inventory/data/prescription.h"

#include <QHash>

namespace inventory {

namespace {

// The name of the first row (in the order of writing) with each number.
template <class T>
QHash<int, QString> nazvy(db::Database &zasoby, const db::Fields<T> &pole, int T::*cislo)
{
    // Inserting into a QHash replaces an existing value, so the check is what lets the lowest
    // Pocitadlo win when a number occurs twice.
    QHash<int, QString> out;
    for (const T &r : pole.select(zasoby, QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(pole.table())))
        if (!out.contains(r.*cislo))
            out.insert(r.*cislo, r.Nazev);
    return out;
}

} // namespace

std::unique_ptr<report::Report> tisk_predpisu(db::Database &zasoby, const framework::Firma &firma)
{
    const QHash<int, QString> skupinyNazvy = nazvy(zasoby, skupiny(), &MaterialovaSkupina::Skupina);
    const QHash<int, QString> druhyNazvy = nazvy(zasoby, druhyPohybu(), &DruhPohybu::pohyb);
    report::ListSource zdroj({QStringLiteral("mat_sk"), QStringLiteral("druh_poh"), QStringLiteral("skupina"),
                              QStringLiteral("majetkovy"), QStringLiteral("ucet"), QStringLiteral("jednotka"),
                              QStringLiteral("druh")});
    const std::vector<UcetniPredpis> radky = nacti_predpisy(zasoby);
    QString majetkovy;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const UcetniPredpis &p = radky[i];
        // Only neighbouring rows are compared, so the rows of one group must follow each other.
        // For groups 1, 1, 2 the account is taken at the first and third rows, and the second
        // repeats the first one's.
        if (i == 0 || radky[i - 1].mat_sk != p.mat_sk)
            majetkovy = p.predpis; // the group's first row: its asset account when the editor saved it
        const PredpisVTisku t = predpis_v_tisku(p.predpis);
        // The values must stand in the order of the column names given to the source above. A
        // number without a name still prints, with a text saying it is unknown.
        zdroj.add({p.mat_sk, p.druh_poh, skupinyNazvy.value(p.mat_sk, QStringLiteral("neznámá materiálová skupina")),
                   majetkovy, t.ucet, t.jednotka, druhyNazvy.value(p.druh_poh, QStringLiteral("neznámý druh pohybu"))});
    }

    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form22"));
    r->setTitle(QStringLiteral("zúčtovací předpis"));
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, firma.udaje, QStringLiteral("PARAMETRY  PRO  ZÚČTOVÁNÍ  ZÁSOB"), {}, firma.rok);

    struct Sloupec {
        double x, w;
        const char *radek1, *radek2, *pole;
    };
    const Sloupec sloupce[] = {{0, 20, "druh", "pohybu", "druh_poh"},
                               {25, 30, "protiúčet", "maj. účtu", "ucet"},
                               {60, 25, "naturální", "jednotka", "jednotka"},
                               {90, 90, "pohyb slovy", "", "druh"}};
    report::Band &hlavicka = r->columnHeader(12);
    report::Band &detail = r->detail(5);
    // One table places both the two-line heading and the field below it, so they share position
    // and width. The headings contain accented letters and need fromUtf8; the field names are
    // plain ASCII.
    for (const Sloupec &s : sloupce) {
        hlavicka.text(s.x, 0, s.w, 5, QString::fromUtf8(s.radek1)).bold();
        hlavicka.text(s.x, 5, s.w, 5, QString::fromUtf8(s.radek2)).bold();
        detail.field(s.x, 0, s.w, 5, QString::fromLatin1(s.pole));
    }
    hlavicka.line(0, 11, sirka, 11);
    // The asset row of a group prints in its header, not as a line.
    detail.beforePrint([](report::Context &c) {
        // A group with kinds 0, 1 and 2 thus prints two detail lines.
        if (c.value(QStringLiteral("druh_poh")).toInt() == 0)
            c.hide();
    });

    report::Band &skupina = *r->group(QStringLiteral("mat_sk"), 8).header;
    skupina.field(0, 2, 15, 5, QStringLiteral("mat_sk")).bold();
    skupina.field(20, 2, 80, 5, QStringLiteral("skupina")).bold();
    // Each row of the group carries the same account, so the header gets the right one from
    // whichever row is current.
    skupina.expr(105, 2, 60, 5, [](const report::Context &c) {
        return QStringLiteral("majetkový účet: ") + c.value(QStringLiteral("majetkovy")).toString();
    });
    skupina.field(sirka - 15, 2, 15, 5, QStringLiteral("mat_sk")).bold().right();

    r->summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    r->setData(zdroj);
    return r;
}

void tiskni_predpisy(db::Database &zasoby, const framework::Firma &firma)
{
    // The report is a temporary owned by this statement and is destroyed once preview returns.
    tisk_predpisu(zasoby, firma)->preview();
}

} // namespace inventory
