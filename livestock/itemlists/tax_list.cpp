/*
 * Builds the rows and sums of the yearly tax depreciation list. The inputs are meant to pass
 * zadani_ok first; radky then turns them into query conditions, merges consecutive records of one
 * animal into a row, works out its presence and tax amounts, and sorts by the chosen group.
 * hodnoty_radku defines the amounts of a row, and secti adds those same amounts per group and
 * presence. radky and secti have to be given the same podleDanovych, or the sums will not belong
 * to the groups the rows are sorted by.
 */
#include "livestock/itemlists/tax_list.h"

#include "framework/base/numbers.h"
#include "livestock/data/code_lists.h"
#include "livestock/itemlists/depreciation_plan.h"
#include "platform/db/db.h"

#include <algorithm>
#include <cmath>

namespace livestock::danove_odpisy {

namespace {

// Exactly 35 characters with the closing space. radky compares the first 35 characters of Radek1
// with it and reads the seven after them, so a change of wording has to change those numbers too.
const QString kZarazeni = QStringLiteral("Datum původního zařazení do stáda: ");

QString rozsah(const char *nazev, int od, int po)
{
    return QString::fromUtf8(nazev) + QStringLiteral("  ") + QString::number(od) + QStringLiteral("  -  ")
        + QString::number(po);
}

} // namespace

// Reports only the first failed check. The months are tested against 13 before their order, so 14
// to 5 is refused as a wrong month and not as a wrong interval.
std::optional<Chyba> zadani_ok(const Zadani &z)
{
    if (z.kategorieOd > z.kategorieDo)
        return Chyba{QStringLiteral("Zadali jste chybný interval u kategorie."), 1};
    if (z.pohybOd > z.pohybDo)
        return Chyba{QStringLiteral("Zadali jste chybný interval u pohybů vyřazení."), 3};
    if (z.mesicOd >= 13)
        return Chyba{QStringLiteral("Zadali jste chybný měsíc vyřazení."), 5};
    if (z.mesicDo >= 13)
        return Chyba{QStringLiteral("Zadali jste chybný měsíc vyřazení."), 6};
    if (z.mesicOd > z.mesicDo)
        return Chyba{QStringLiteral("Zadali jste chybný interval pro období vyřazení."), 5};
    return std::nullopt;
}

// Categories 10 to 20 with the rest at their defaults give "OMEZENÍ: kategorie  10  -  20". The
// defaults tested here are the ones radky uses to leave a condition out, so both have to change
// together.
QString omezeni_slovy(const Zadani &z)
{
    QStringList casti;
    if (z.kategorieOd != 1 || z.kategorieDo != 999)
        casti << rozsah("kategorie", z.kategorieOd, z.kategorieDo);
    if (z.pohybOd != 1 || z.pohybDo != 99)
        casti << rozsah("pohyb vyřazení", z.pohybOd, z.pohybDo);
    if (z.mesicOd != 0 || z.mesicDo != 12)
        casti << rozsah("měsíc vyřazení", z.mesicOd, z.mesicDo);
    if (casti.isEmpty())
        return QStringLiteral("BEZ  OMEZENÍ");
    return QStringLiteral("OMEZENÍ: ") + casti.join(QStringLiteral("     "));
}

int hledej_index(int mesic_zar, int mesic_vyr)
{
    if (mesic_zar == 0)
        return mesic_vyr == 0 ? 1 : 3;
    return mesic_vyr == 0 ? 2 : 4;
}

QString index_slovy(int index)
{
    switch (index) {
    case 1: return QStringLiteral("BYL  A  JE");
    case 2: return QStringLiteral("NEBYL  A  JE");
    case 3: return QStringLiteral("BYL  A  NENÍ");
    case 4: return QStringLiteral("NEBYL  A  NENÍ");
    default: return QStringLiteral("???");
    }
}

QString index_souctu(int index)
{
    switch (index) {
    case 1: return QStringLiteral("byly  a  jsou");
    case 2: return QStringLiteral("nebyly  a  jsou");
    case 3: return QStringLiteral("byly  a  nejsou");
    case 4: return QStringLiteral("nebyly  a  nejsou");
    default: return QStringLiteral("???");
    }
}

QString Zobrazit_danove_procento(double procento, int skupina, int ktery_rok)
{
    if (std::fabs(procento) < 0.01) {
        if (skupina != 0 && ktery_rok != 0)
            return QString::number(skupina) + QLatin1Char('/') + QString::number(ktery_rok);
        return QStringLiteral("nesled.");
    }
    if (procento < 50)
        return framework::castka_nebo_tecky(procento);
    if (std::fabs(procento - 99) <= 0.01)
        return QStringLiteral("D=U");
    return QStringLiteral("???");
}

std::vector<RadekDane> radky(db::Database &zvirata, const Ciselniky &c, const Zadani &z, bool podleDanovych)
{
    using plan_odpisu::kPrevodPrijem;
    using plan_odpisu::kPrevodVydej;
    // Keeps the WHERE clause valid when no range is restricted.
    QStringList podminky{QStringLiteral("1 = 1")};
    QVariantMap p;
    if (z.kategorieOd != 1 || z.kategorieDo != 999) {
        podminky << QStringLiteral("Kategorie BETWEEN :ko AND :kd");
        p.insert(QStringLiteral("ko"), z.kategorieOd);
        p.insert(QStringLiteral("kd"), z.kategorieDo);
    }
    if (z.pohybOd != 1 || z.pohybDo != 99) {
        // BETWEEN does not match NULL, so a restricted range also drops records without a
        // retirement movement; the default range adds no condition and keeps them.
        podminky << QStringLiteral("Pohyb_vyr BETWEEN :po AND :pd");
        p.insert(QStringLiteral("po"), z.pohybOd);
        p.insert(QStringLiteral("pd"), z.pohybDo);
    }
    if (z.mesicOd != 0 || z.mesicDo != 12) {
        // A blank month is no retirement, as 0.
        podminky << QStringLiteral("COALESCE(mesic_zuctovani_vyr, 0) BETWEEN :mo AND :md");
        p.insert(QStringLiteral("mo"), z.mesicOd);
        p.insert(QStringLiteral("md"), z.mesicDo);
    }
    QStringList pole{QStringLiteral("Kategorie"), QStringLiteral("Inv_cislo"), QStringLiteral("Pohyb_zar"),
                     QStringLiteral("mesic_zuctovani_zar"), QStringLiteral("Pohyb_vyr"),
                     QStringLiteral("mesic_zuctovani_vyr"), QStringLiteral("Ucetni_skupina"),
                     QStringLiteral("Danova_skupina"), QStringLiteral("Ucetni_procento"), QStringLiteral("Danove_procento"),
                     QStringLiteral("Ktery_rok"), QStringLiteral("Skp"), QStringLiteral("kcs_0"),
                     QStringLiteral("opravky_0"), QStringLiteral("Vstupni_cena_danova_11"), QStringLiteral("Povyseni"),
                     QStringLiteral("Opravky_danove_11"), QStringLiteral("Rocni_danovy_odpis"), QStringLiteral("Radek1")};
    for (int k = 1; k <= 12; ++k)
        pole << QStringLiteral("kcs_%1").arg(k);
    for (int k = 1; k <= 12; ++k)
        pole << QStringLiteral("odpis_%1").arg(k);
    const std::vector<db::Record> zaznamy = zvirata.select(
        QStringLiteral("SELECT ") + pole.join(QStringLiteral(", ")) + QStringLiteral(" FROM Zvi_pol WHERE ")
            + podminky.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY Inv_cislo, Kategorie, Pocitadlo"),
        p);

    std::vector<RadekDane> vysledek;
    std::optional<RadekDane> otevreny;
    // Closes the open row. The presence has to be known first, because it decides the tax
    // depreciation, which in turn goes into the accumulated amount.
    auto zapis = [&] {
        RadekDane &r = *otevreny;
        r.index = hledej_index(r.mes_zar, r.mes_vyr);
        // With 1000 for the year and 3000 accumulated before, an animal present all year ends at
        // 4000, one that was and is not (3) takes 500 and ends at 3500, and one that came and left
        // within the year (4) takes 0 and stays at 3000. Without a tax group the stored amount is
        // left as it is.
        if (r.danova_skupina != 0) {
            if (r.index == 3)
                r.odpis_danovy /= 2;
            else if (r.index == 4)
                r.odpis_danovy = 0;
        }
        r.opravky_danove += r.odpis_danovy;
        r.odpis_danovy_tisk = r.odpis_danovy;
        vysledek.push_back(r);
        otevreny.reset();
    };
    for (const db::Record &zaz : zaznamy) {
        const int kat = zaz.value(0).toInt();
        if (c.Jaka_je_evidence(kat) != 3)
            continue;
        const double inv = zaz.value(1).toDouble();
        // The query sorts by number and category, so records of one animal are adjacent and a
        // change of either ends the row. The numbers are doubles, hence the tolerance.
        if (otevreny && (kat != otevreny->kategorie || std::fabs(inv - otevreny->inv) >= 0.001))
            zapis();
        if (!otevreny) {
            otevreny.emplace();
            otevreny->opravky_ucetni = zaz.value(13).toDouble(); // the first record's
        }
        RadekDane &r = *otevreny;
        r.kategorie = kat;
        r.inv = inv;
        // Transfers between records do not count as entry or retirement. If the first record
        // leaves by kPrevodVydej and the second enters by kPrevodPrijem, the entry month comes
        // from the first and the retirement month from the second.
        if (zaz.value(2).toInt() != kPrevodPrijem)
            r.mes_zar = zaz.value(3).toInt();
        if (zaz.value(4).toInt() != kPrevodVydej)
            r.mes_vyr = zaz.value(5).toInt();
        r.ucetni_skupina = zaz.value(6).toInt();
        r.danova_skupina = zaz.value(7).toInt();
        r.ucetni_procento = zaz.value(8).toDouble();
        r.danove_procento = zaz.value(9).toDouble();
        r.ktery_rok = zaz.value(10).toInt();
        r.skp = zaz.value(11).toString();
        // Assigned, not added: the entry price restarts with each record, so the last one decides
        // it, while odpis_ucetni keeps growing over all records of the row.
        r.vc_ucetni = zaz.value(12).toDouble();
        for (int k = 1; k <= 12; ++k) {
            // Nineteen fields, 0 to 18, come before the months, so kcs_1 to kcs_12 are columns 19
            // to 30 and odpis_1 to odpis_12 are 31 to 42.
            r.vc_ucetni += zaz.value(18 + k).toDouble();
            r.odpis_ucetni += zaz.value(30 + k).toDouble();
        }
        r.vc_danova = zaz.value(14).toDouble() + zaz.value(15).toDouble();
        r.opravky_danove = zaz.value(16).toDouble();
        r.odpis_danovy = zaz.value(17).toDouble();
        const QString radek1 = zaz.value(18).toString().leftJustified(42, QLatin1Char(' '));
        // A record without the text leaves the date found in an earlier record of the row.
        if (radek1.left(35) == kZarazeni)
            r.puvodni_zarazeni = radek1.mid(35, 7).trimmed();
    }
    if (otevreny)
        zapis();

    // Without a tax group the list shows the stored tax amount of every record of the number.
    for (RadekDane &r : vysledek) {
        r.kategorie_slovy = QString::number(r.kategorie) + QStringLiteral(" - ") + c.kategorie_slovy(r.kategorie).trimmed();
        // This sum ignores the ranges in z and the category. It changes only the printed amount;
        // opravky_danove was completed in zapis.
        if (r.danova_skupina == 0)
            r.odpis_danovy_tisk =
                zvirata
                    .scalar(QStringLiteral("SELECT COALESCE(SUM(Rocni_danovy_odpis), 0) FROM Zvi_pol "
                                           "WHERE ABS(Inv_cislo - :inv) < 0.001"),
                            {{QStringLiteral("inv"), r.inv}})
                    .toDouble();
    }
    // Rows of one group must end up adjacent for the group footers of the print. Being stable, the
    // sort keeps the query's category order for equal numbers.
    std::stable_sort(vysledek.begin(), vysledek.end(), [podleDanovych](const RadekDane &a, const RadekDane &b) {
        const int ga = podleDanovych ? a.danova_skupina : a.ucetni_skupina;
        const int gb = podleDanovych ? b.danova_skupina : b.ucetni_skupina;
        if (ga != gb)
            return ga < gb;
        if (a.index != b.index)
            return a.index < b.index;
        return a.inv < b.inv;
    });
    return vysledek;
}

void Soucet::pricti(const Soucet &s)
{
    vcU += s.vcU;
    odpisU += s.odpisU;
    opravkyU += s.opravkyU;
    vcD += s.vcD;
    odpisD += s.odpisD;
    opravkyD += s.opravkyD;
    pocet += s.pocet;
}

Soucet Souhrn::celkem() const
{
    Soucet c;
    for (int i = 1; i <= 4; ++i)
        c.pricti(podleIndexu[size_t(i)]);
    return c;
}

Soucet hodnoty_radku(const RadekDane &r)
{
    Soucet s;
    s.vcU = r.vc_ucetni;
    s.odpisU = r.odpis_ucetni;
    // The accounting side is stored as at the start of the year, so the year is added here;
    // opravky_danove already contains it.
    s.opravkyU = r.opravky_ucetni + r.odpis_ucetni;
    s.vcD = r.vc_danova;
    s.odpisD = r.odpis_danovy_tisk;
    s.opravkyD = r.opravky_danove;
    s.pocet = 1;
    return s;
}

Soucty secti(const std::vector<RadekDane> &radky, bool podleDanovych)
{
    Soucty s;
    for (const RadekDane &r : radky) {
        // Keeps the array index within the four presence slots; slot 0 stays unused.
        if (r.index < 1 || r.index > 4)
            continue;
        const Soucet h = hodnoty_radku(r);
        s.skupiny[podleDanovych ? r.danova_skupina : r.ucetni_skupina].podleIndexu[size_t(r.index)].pricti(h);
        s.vse.podleIndexu[size_t(r.index)].pricti(h);
    }
    return s;
}

} // namespace livestock::danove_odpisy
