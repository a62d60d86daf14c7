/*
 * Builds the ordered list of fields that ties the table Os_karty to the struct OsobniKarta. pole()
 * puts the list together from hand-written blocks and numbered series, and the order of the
 * appends is the order of the columns. An entry with a member pointer is bound to the struct; an
 * entry made from a definition alone is a column the struct has no place for. osobniKarty() wraps
 * the list once under the table name and hands out that same object, from which os_karty() in the
 * registers takes the table definition.
 */
#include "payroll/tables/employee_card.h"

#include "payroll/tables/tables.h"

namespace payroll {

namespace {

using K = OsobniKarta;
using F = db::Field<K>;

// Appends one unbound field for each number from od to do_, both included, so "Benefit", 1, 13
// gives Benefit1 to Benefit13. An underscore has to be part of the prefix, and the size stays 0,
// which suits the numeric types passed here but not a text field.
void pridejRadu(std::vector<F> &f, const char *predpona, int od, int do_, db::FieldType typ)
{
    for (int i = od; i <= do_; ++i)
        f.push_back(F(db::FieldDef{QString::fromLatin1(predpona) + QString::number(i), typ, 0, false}));
}

std::vector<F> pole()
{
    using namespace db;
    std::vector<F> f{
        {autoinc("Pocitadlo"), &K::Pocitadlo},
        {integer("Cislo"), &K::Cislo},
        {integer("Cislo_min_rok"), &K::Cislo_min_rok},
        {alpha("Prijmeni", 30), &K::Prijmeni},
        {alpha("Prijmeni_puvodni", 30), &K::Prijmeni_puvodni},
        {alpha("Jmeno", 20), &K::Jmeno},
        {alpha("Titul", 15), &K::Titul},
        {alpha("Ulice", 100), &K::Ulice},
        {alpha("Bydliste", 100), &K::Bydliste},
        {alpha("PSC", 15), &K::PSC},
        {alpha("rc", 20), &K::rc},
        {date("narozen"), &K::narozen},
        F(alpha("Posta", 100)),
        F(alpha("Misto_narozeni", 50)),
        {date("pomer_od"), &K::pomer_od},
        {date("pomer_do"), &K::pomer_do},
        {logical("Clenstvi_OS"), &K::Clenstvi_OS},
        {smallint("Cely_plat_sporit"), &K::Cely_plat_sporit},
        {amount("Sazba_OT"), &K::Sazba_OT},
    };
    // This series starts at 0, so it adds thirteen columns. The fixed fields are split into
    // several lists because such series have to land between them.
    pridejRadu(f, "Prum_nemoc_", 0, 12, FieldType::Number);
    const std::vector<F> dalsi{
        {smallint("Jake_socialni"), &K::Jake_socialni},
        {smallint("Jake_zdravotni"), &K::Jake_zdravotni},
        {smallint("Jaka_dan"), &K::Jaka_dan},
        {integer("Kdo_plati_dan"), &K::Kdo_plati_dan},
        {logical("Zamestnanec"), &K::Zamestnanec},
        {logical("Duchodce"), &K::Duchodce},
        {logical("Student"), &K::Student},
        {amount("tpd"), &K::tpd},
        {integer("Staly_plat"), &K::Staly_plat},
        {integer("Os_oh_1"), &K::Os_oh_1},
    };
    f.insert(f.end(), dalsi.begin(), dalsi.end());
    // Starts at 2 because Os_oh_1 is already the last entry of the list above, where it is bound
    // to the struct; starting at 1 would define that column twice.
    pridejRadu(f, "Os_oh_", 2, 5, FieldType::Long);
    const std::vector<F> stred{
        {smallint("Stredisko"), &K::Stredisko},
        {smallint("Vykon"), &K::Vykon},
        {amount("Dovolena_nevycerpano"), &K::Dovolena_nevycerpano},
        {amount("Dovolena_narok"), &K::Dovolena_narok},
        {smallint("Vyplatni_misto"), &K::Vyplatni_misto},
        {smallint("Osobni_ucet"), &K::Osobni_ucet},
        {smallint("Cislo_zdrav_poj"), &K::Cislo_zdrav_poj},
        {smallint("Cislo_penz_fondu"), &K::Cislo_penz_fondu},
        {amount("penz_fond_podnik_sazba"), &K::penz_fond_podnik_sazba},
        F(amount("penz_fond_podnik_smlouva")),
        {smallint("Invalidita"), &K::Invalidita},
        {integer("Odp_poplatnik"), &K::Odp_poplatnik},
        {integer("Odp_invalidita"), &K::Odp_invalidita},
        {integer("Odp_ostatni"), &K::Odp_ostatni},
        {logical("Osamela_osoba"), &K::Osamela_osoba},
    };
    f.insert(f.end(), stred.begin(), stred.end());
    // These ten columns are unbound here, while the month rows bind theirs of the same names to
    // struct members.
    pridejRadu(f, "Volit_", 1, 10, FieldType::Long);
    // CSSZ104 is the one CSSZ column bound to the struct. To make another column readable through
    // the struct, add the member to OsobniKarta and its pointer here, leaving the entry in its
    // place.
    const std::vector<F> cssz{
        F(blob("Text_ml")),
        F(alpha("Udaj_pro_ISP", 80)),
        F(alpha("CSSZ101", 2)),
        F(alpha("CSSZ102", 1)),
        F(alpha("CSSZ103", 1)),
        {smallint("CSSZ104"), &K::CSSZ104},
        F(alpha("CSSZ105", 2)),
        F(alpha("CSSZ106", 1)),
        F(alpha("CSSZ107", 2)),
        F(amount("CSSZ108")),
        F(alpha("CSSZ111", 1)),
        F(alpha("CSSZ112", 6)),
        F(alpha("CSSZ113", 100)),
        F(alpha("CSSZ114", 6)),
        F(alpha("CSSZ121", 48)),
        F(alpha("CSSZ122", 48)),
        F(alpha("CSSZ123", 8)),
        F(alpha("CSSZ124", 5)),
        F(alpha("CSSZ131", 100)),
        F(alpha("CSSZ132", 48)),
        F(alpha("CSSZ133", 48)),
        F(alpha("CSSZ134", 8)),
        F(alpha("CSSZ135", 11)),
        F(alpha("CSSZ136", 2)),
        F(alpha("CSSZ137", 25)),
        {logical("Podepsal_prohlaseni"), &K::Podepsal_prohlaseni},
        {logical("Rocni_zuctovani"), &K::Rocni_zuctovani},
        {amount("PdovD4min"), &K::PdovD4min},
        {amount("PdovH4min"), &K::PdovH4min},
        {amount("PdovD1akt"), &K::PdovD1akt},
        {amount("PdovD2akt"), &K::PdovD2akt},
        {amount("PdovD3akt"), &K::PdovD3akt},
        {amount("PdovD4akt"), &K::PdovD4akt},
        {amount("PdovH1akt"), &K::PdovH1akt},
        {amount("PdovH2akt"), &K::PdovH2akt},
        {amount("PdovH3akt"), &K::PdovH3akt},
        {amount("PdovH4akt"), &K::PdovH4akt},
        {integer("Odp_manzelka"), &K::Odp_manzelka},
        {amount("Prum_dov_den"), &K::Prum_dov_den},
        {amount("Prum_dov_hod"), &K::Prum_dov_hod},
    };
    f.insert(f.end(), cssz.begin(), cssz.end());
    pridejRadu(f, "Benefit", 1, 13, FieldType::Number);
    const std::vector<F> konec{
        {integer("Id_rpd"), &K::Id_rpd},
        F(integer("Id_rpd_min")),
        F(logical("Vzdy_superhruba")),
        {logical("KratitPlat"), &K::KratitPlat},
        {logical("Splnuje_slevy"), &K::Splnuje_slevy},
        F(alpha("Cssz_druh_cinnosti", 2)),
        {logical("Zam_maleho_rozsahu"), &K::Zam_maleho_rozsahu},
        F(alpha("Cnp_specifikace", 1)),
        F(alpha("Cssz_insp", 100)),
        F(alpha("Cssz_inso", 100)),
    };
    f.insert(f.end(), konec.begin(), konec.end());
    // These definitions come from a shared list and are wrapped unbound. The fields written out in
    // this function number 138, so the 155 the header states hold only while statistika() supplies
    // 17; a change there also shifts the four columns that follow.
    for (const db::FieldDef &d : tabulky::statistika())
        f.push_back(F(d));
    const std::vector<F> posledni{
        {alpha("PROHLASENI_MESICE", 26), &K::PROHLASENI_MESICE},
        {logical("NEREZIDENT"), &K::NEREZIDENT},
        {alpha("TYP_SLEVY_SOC", 1), &K::TYP_SLEVY_SOC},
        F(alpha("klice", 100)),
    };
    f.insert(f.end(), posledni.begin(), posledni.end());
    return f;
}

} // namespace

const db::Fields<OsobniKarta> &osobniKarty()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers may hold on to it.
    static const db::Fields<OsobniKarta> f(QStringLiteral("Os_karty"), pole());
    return f;
}

} // namespace payroll
