/*
 * Describes payroll tables as plain TableDef values: name, ordered fields and indexes. Each layout
 * function builds its value afresh on every call through tabulka() and touches no database;
 * zalozChybejici() is the one function here that does, creating a table from such a value when the
 * folder has none of that name. Report tables that hang off a relation share their index set
 * through podleId(), and statistika() supplies a block of fields used both by isp() and by the
 * upgrade of existing tables. There is no shared state, so the functions can be called in any
 * order.
 */
#include "payroll/tables/tables.h"

#include "platform/db/definitions.h"

#include <QStringList>

namespace payroll::tabulky {

using namespace db;

namespace {

// Takes both lists by value and moves them into the result, so callers can pass temporaries
// without copying the vectors again. The name is read as Latin-1, which holds for the plain ASCII
// table names used below.
TableDef tabulka(const char *name, std::vector<FieldDef> fields, std::vector<IndexDef> indexes)
{
    return TableDef{QString::fromLatin1(name), std::move(fields), std::move(indexes)};
}

// Report rows are keyed by ID and found by their report and relation.
std::vector<db::IndexDef> podleId()
{
    // A table may use this set only if it declares ID, IDPodani and IDPomery itself. Pomery and
    // Podani have no IDPomery field and therefore list their indexes separately.
    std::vector<db::IndexDef> out{primaryIndex({QStringLiteral("ID")}),
                                  index("By_IDPodani", "IDPodani"),
                                  index("By_IDPomery", "IDPomery")};
    return out;
}

} // namespace

bool zalozChybejici(db::Database &d, const db::TableDef &t)
{
    // The test is by name alone: a table with the same name but other fields or indexes counts as
    // present, and the result is false. Changing the layout of an existing table is left to the
    // upgrade steps.
    if (d.tableExists(t.name))
        return false;
    d.createTable(t);
    return true;
}

// Seventeen text fields of 20 characters. The upgrade's first step adds the same list to os_karty
// and to an existing isp table, so a change here affects both of those and every newly defined ISP
// table.
std::vector<db::FieldDef> statistika()
{
    std::vector<db::FieldDef> f;
    // The codes are not in numeric order; the fields are appended exactly as listed.
    for (const char *n : {"AA0750", "AA0085", "AA0568", "AA1598", "AA1597", "AA1596", "AA1595", "AA1587", "AA1586",
                          "AA0745", "AA1591", "AA1592", "AA1593", "AA1594", "AA0749", "AA0603", "AA0744"})
        f.push_back(db::alpha(n, 20));
    return f;
}

// The definition has 80 fields: 13 written out, 50 generated as U12 to U61, and the 17 statistics
// fields. The written part is not in number order either, since U3 and Jmeno come before U1.
db::TableDef isp()
{
    std::vector<FieldDef> f{autoinc("Pocitadlo"), integer("U3"), alpha("Jmeno", 30), integer("U1"), integer("U2"),
                            integer("U4"), integer("U5"), alpha("U6", 1), alpha("U7", 3), alpha("U8", 10),
                            integer("U9"), integer("U10"), integer("U11")};
    // U12 to U19 and U53 are amounts, U61 is a six-character text and the rest are integers. For
    // example 19 gives an amount, 20 an integer, 53 an amount again and 60 an integer.
    for (int u = 12; u <= 61; ++u) {
        // constData() points into this array, so it has to be a named variable that lives until
        // the field has been pushed.
        const QByteArray n = "U" + QByteArray::number(u);
        if (u == 61)
            f.push_back(alpha(n.constData(), 6));
        else if (u <= 19 || u == 53)
            f.push_back(amount(n.constData()));
        else
            f.push_back(integer(n.constData()));
    }
    // Comes after the loop so that the statistics fields stand behind U61.
    for (const FieldDef &d : statistika())
        f.push_back(d);
    // The two named indexes hold the same pair of fields in opposite order, one for reading by U3
    // and one for reading by Jmeno.
    return tabulka("ISP", std::move(f),
                   {index1(), index("By_cislo", "U3;Jmeno"), index("By_jmeno", "Jmeno;U3")});
}

// The key is the pair of cislo and id, so one cislo can have many rows but only one hodnota for
// each id.
db::TableDef karty()
{
    return tabulka("karty", {integer("cislo"), alpha("id", 10), alpha("hodnota", 255)},
                   {primaryIndex({QStringLiteral("cislo"), QStringLiteral("id")})});
}

// By_Tr1 ends with the counter, so rows sharing a Stroj value follow one another in counter order.
db::TableDef stroje()
{
    return tabulka("Stroje",
                   {autoinc("Pocitadlo"), integer("Stroj"), smallint("Su"), smallint("Au"), smallint("St"),
                    smallint("Vykon"), amount("Sazba")},
                   {index1(), index("By_Tr1", "Stroj;Pocitadlo")});
}

// The first upgrade step creates this table with guid and vyplneno and without the last two
// fields; the second drops the former and adds the latter, which leaves these six. A change here
// needs a matching upgrade step for existing folders.
db::TableDef regzec()
{
    return tabulka("regzec",
                   {autoinc("pocitadlo"), integer("akce"), date("platno"), logical("oznaceno"), blob("SouborXml"),
                    timestamp("vygenerovano")},
                   {primaryIndex({QStringLiteral("pocitadlo")})});
}

// The key is the counter, so it does not by itself stop the same podani and cislo pair from being
// stored twice.
db::TableDef pod_zam()
{
    return tabulka("pod_zam",
                   {autoinc("pocitadlo"), integer("podani"), integer("cislo")},
                   {primaryIndex({QStringLiteral("pocitadlo")}),
                    index("ixPodaniPodani", "podani"),
                    index("ixPodaniPodaniCislo", "podani;cislo")});
}

// Unlike karty, the key is a counter, so the same cislo and id may recur under different master
// values. Here hodnota holds 200 characters, against 255 in karty.
db::TableDef zam_atr()
{
    return tabulka("zam_atr",
                   {autoinc("pocitadlo"), integer("master"), integer("cislo"), alpha("id", 10), alpha("hodnota", 200),
                    alpha("popis", 100)},
                   {primaryIndex({QStringLiteral("pocitadlo")}),
                    index("ixZamatr0", "master"),
                    index("ixZamatr1", "cislo;id")});
}

// The list order is the field order and does not follow the codes: A485 to A487 stand between A032
// and A033. Only ID is the key; IDPodani is a field of its own with an ordinary index.
db::TableDef podani()
{
    return tabulka("Podani",
                   {alpha("ID", 38), alpha("IDPodani", 38), alpha("A001", 38), timestamp("A005"), alpha("A007", 1),
                    smallint("A010"), integer("A011"), integer("A015"), integer("A488"), integer("A023"),
                    integer("A024"), integer("A025"), integer("A026"), integer("A483"), integer("A484"),
                    integer("A027"), integer("A028"), integer("A029"), integer("A030"), integer("A031"),
                    integer("A032"), integer("A485"), integer("A486"), integer("A487"), integer("A033"),
                    integer("A034"), integer("A035"), integer("A036"), integer("A037"), alpha("A214", 1),
                    alpha("A220", 3), alpha("A221", 10), alpha("A408", 3), date("A409"), date("A410"),
                    logical("StavPodani"), integer("A543"), integer("A544"), integer("A545")},
                   {primaryIndex({QStringLiteral("ID")}), index("By_IDPodani", "IDPodani")});
}

// By_RelCislo starts with IDPodani, so RelCislo is looked up within one report and the same number
// can appear in another report.
db::TableDef pomery()
{
    return tabulka("Pomery",
                   {alpha("ID", 38), alpha("IDPodani", 38), integer("RelCislo"), alpha("A012", 38), alpha("A016", 1),
                    amount("A038"), amount("A039"), amount("A452"), alpha("A051", 10), alpha("A053", 100),
                    alpha("A054", 100), date("A056"), alpha("A228", 22), alpha("A239", 2), date("A223"), date("A224"),
                    alpha("A229", 255), alpha("A230", 6), alpha("A231", 2), alpha("A548", 1), logical("A495"),
                    logical("A247"), logical("A232"), alpha("A233", 3), logical("A251"), amount("A261"),
                    amount("A259"), amount("A260"), amount("A275"), amount("A276"), amount("A278"), amount("A277"),
                    amount("A279"), amount("A280"), amount("A471"), amount("A472"), integer("A265"), amount("A268"),
                    amount("A269"), alpha("A274", 3), amount("A273"), integer("A270"), integer("A271"), date("A272"),
                    integer("A328"), integer("A329"), integer("A330"), integer("A331"), integer("A332"),
                    integer("A333"), integer("A334"), integer("A335"), integer("A336"), integer("A343"),
                    integer("A535"), amount("A345"), integer("A337"), integer("A338"), integer("A339"),
                    integer("A340"), integer("A341"), integer("A342"), date("A354"), date("A355"), integer("A476"),
                    integer("A477"), integer("A478"), integer("A479"), integer("A480"), integer("A481"),
                    integer("A370"), logical("A372"), alpha("A374", 1), amount("A373"), integer("A491"),
                    integer("A547"), logical("A490"), logical("A546")},
                   {primaryIndex({QStringLiteral("ID")}), index("By_IDPodani", "IDPodani"),
                    index("By_RelCislo", "IDPodani;RelCislo")});
}

// The three leading identifiers are the ones podleId() indexes; none of the A-coded fields is
// indexed.
db::TableDef souhrny()
{
    return tabulka("Souhrny",
                   {alpha("ID", 38), alpha("IDPomery", 38), alpha("IDPodani", 38), integer("A286"), integer("A416"),
                    integer("A289"), integer("A417"), integer("A292"), integer("A293"), integer("A294"),
                    integer("A295"), integer("A296"), integer("A418"), integer("A482"), integer("A371"),
                    integer("A344"), logical("A116"), date("A347"), logical("A348"), logical("A349"), integer("A350"),
                    integer("A351"), integer("A352"), integer("A353"), integer("A297"), integer("A298"),
                    integer("A299"), integer("A300"), integer("A301"), integer("A302"), integer("A303"),
                    integer("A304"), integer("A305"), integer("A306"), logical("A419"), integer("A307"),
                    integer("A308"), integer("A309"), integer("A310"), logical("A453")},
                   podleId());
}

// Only ID is unique, so one relation can own several rows, all found through By_IDPomery.
db::TableDef pdeti()
{
    return tabulka("PDeti",
                   {alpha("ID", 38), alpha("IDPomery", 38), alpha("IDPodani", 38), alpha("A435", 50),
                    alpha("A436", 50), date("A437"), alpha("A438", 20), logical("A439"), alpha("A440", 1)},
                   podleId());
}

// A240 needs four characters because the record code can be that long: kind ZA with insurance
// setting 5 gives "ZAD+". Upgrade step 5 widens the field in folders where it is shorter.
db::TableDef peldp()
{
    return tabulka("PEldp",
                   {alpha("ID", 38), alpha("IDPomery", 38), alpha("IDPodani", 38), alpha("A240", 4), date("A241"),
                    date("A242"), integer("A356"), integer("A245"), integer("A357"), integer("A358"), integer("A359"),
                    integer("A360"), integer("A362"), integer("A536"), integer("A366"), integer("A473"),
                    integer("A474"), integer("A475"), integer("A375"), integer("A462"), integer("A463"),
                    integer("A464"), integer("A465"), integer("A466"), integer("A468"), integer("A469")},
                   podleId());
}

// By_Atribut is an ordinary index beside the key on ID, so it is a way of finding rows and not
// their identity.
db::TableDef atributy2()
{
    return tabulka("Atributy2",
                   {alpha("ID", 38), alpha("Atribut", 10), alpha("Sloupce", 255), smallint("Modul")},
                   {primaryIndex({QStringLiteral("ID")}), index("By_Atribut", "Atribut")});
}

// These rows belong to an employee number and not to a report, so podleId() does not apply. The
// index adds Prijmeni, which puts one employee's rows in surname order.
db::TableDef vyzivuje()
{
    return tabulka("Vyzivuje",
                   {alpha("ID", 38), integer("CisloPracovnika"), alpha("Jmeno", 50), alpha("Prijmeni", 50),
                    date("DatumNarozeni"), alpha("RodneCislo", 20), alpha("MesiceVyzivovani", 50)},
                   {primaryIndex({QStringLiteral("ID")}),
                    index("By_CisloPracovnika", "CisloPracovnika;Prijmeni")});
}

// A441 to A445 have the same types and lengths, in the same order, as Jmeno to MesiceVyzivovani in
// Vyzivuje. Lengthening a field in one table without the other would leave values that no longer
// fit.
db::TableDef pvyzivuje()
{
    return tabulka("PVyzivuje",
                   {alpha("ID", 38), alpha("IDPomery", 38), alpha("IDPodani", 38), alpha("A441", 50),
                    alpha("A442", 50), date("A443"), alpha("A444", 20), alpha("A445", 50)},
                   podleId());
}

} // namespace payroll::tabulky
