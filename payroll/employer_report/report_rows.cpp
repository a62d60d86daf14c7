/*
 * Maps rows of the six report tables onto plain structs and reads them by key. Each table has a
 * field list, built once from its layout, that pairs column names with struct members; radky runs
 * one SELECT over such a list, and prvni cuts the result to a single row. Reading goes from a
 * report's ID to its relations, and from a relation's ID to its summary, pension records, children
 * and other supporting persons. vlozPomer is the one writer here and goes through vlozRadek, so
 * the table and column checks there apply to it.
 */
#include "payroll/employer_report/report_rows.h"

#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/tables.h"

namespace payroll::hlaseni {

namespace {

// Pairs one column of the layout with one struct member. M is deduced from the member pointer, so
// the member's declared type decides how the column is typed in C++, and a call never spells it
// out.
template <typename T, typename M>
db::Field<T> pole(const db::TableDef &d, const char *nazev, M T::*clen)
{
    const db::FieldDef *f = d.field(QLatin1String(nazev));
    // A name the layout lacks stops a build with assertions enabled, and the message names the
    // column.
    Q_ASSERT_X(f, "report_rows", nazev);
    return db::Field<T>(*f, clen);
}

// Reads the rows whose column podle equals id. Only id is bound; podle and poradi are spliced into
// the SQL as text, so pass fixed column names and nothing that comes from data. With "IDPodani"
// and "RelCislo, rowid" the query ends in WHERE IDPodani = :id ORDER BY RelCislo, rowid.
template <typename T>
std::vector<T> radky(db::Database &mzdy, const db::Fields<T> &pole, const QString &podle, const QString &id,
                     const QString &poradi = QStringLiteral("rowid"))
{
    return pole.select(mzdy, QStringLiteral("SELECT * FROM %1 WHERE %2 = :id ORDER BY %3").arg(pole.table(), podle, poradi),
                       {{QStringLiteral("id"), id}});
}

// Reduces a result to its first row in the query's order; further rows are dropped without an
// error, and an empty result becomes nullopt.
template <typename T>
std::optional<T> prvni(std::vector<T> v)
{
    if (v.empty())
        return std::nullopt;
    // The vector is this function's own copy, so its first row can be moved out instead of copied.
    return std::move(v.front());
}

} // namespace

const db::Fields<RadekPodani> &radkyPodani()
{
    using R = RadekPodani;
    // The lambda runs once, on the first call, and later calls return the same list. A new column
    // needs a struct member, an entry here and a field in the layout. Two swapped members of the
    // same type would still compile and fill each other's values, so keep the name and the member
    // of an entry alike.
    static const db::Fields<R> f = [] {
        const db::TableDef d = tabulky::podani();
        return db::Fields<R>(d.name, {
            pole(d, "ID", &R::ID), pole(d, "IDPodani", &R::IDPodani), pole(d, "A001", &R::A001),
            pole(d, "A005", &R::A005), pole(d, "A007", &R::A007), pole(d, "A010", &R::A010),
            pole(d, "A011", &R::A011), pole(d, "A015", &R::A015), pole(d, "A488", &R::A488),
            pole(d, "A023", &R::A023), pole(d, "A024", &R::A024), pole(d, "A025", &R::A025),
            pole(d, "A026", &R::A026), pole(d, "A483", &R::A483), pole(d, "A484", &R::A484),
            pole(d, "A027", &R::A027), pole(d, "A028", &R::A028), pole(d, "A029", &R::A029),
            pole(d, "A030", &R::A030), pole(d, "A031", &R::A031), pole(d, "A032", &R::A032),
            pole(d, "A485", &R::A485), pole(d, "A486", &R::A486), pole(d, "A487", &R::A487),
            pole(d, "A033", &R::A033), pole(d, "A034", &R::A034), pole(d, "A035", &R::A035),
            pole(d, "A036", &R::A036), pole(d, "A037", &R::A037), pole(d, "A214", &R::A214),
            pole(d, "A220", &R::A220), pole(d, "A221", &R::A221), pole(d, "A408", &R::A408),
            pole(d, "A409", &R::A409), pole(d, "A410", &R::A410), pole(d, "StavPodani", &R::StavPodani),
            pole(d, "A543", &R::A543), pole(d, "A544", &R::A544), pole(d, "A545", &R::A545)
        });
    }();
    return f;
}

// Column order here need not follow the struct, since each entry names both its column and its
// member.
const db::Fields<RadekPomeru> &radkyPomeru()
{
    using R = RadekPomeru;
    static const db::Fields<R> f = [] {
        const db::TableDef d = tabulky::pomery();
        return db::Fields<R>(d.name, {
            pole(d, "ID", &R::ID), pole(d, "IDPodani", &R::IDPodani), pole(d, "RelCislo", &R::RelCislo),
            pole(d, "A012", &R::A012), pole(d, "A016", &R::A016), pole(d, "A038", &R::A038),
            pole(d, "A039", &R::A039), pole(d, "A452", &R::A452), pole(d, "A051", &R::A051),
            pole(d, "A053", &R::A053), pole(d, "A054", &R::A054), pole(d, "A056", &R::A056),
            pole(d, "A228", &R::A228), pole(d, "A239", &R::A239), pole(d, "A223", &R::A223),
            pole(d, "A224", &R::A224), pole(d, "A229", &R::A229), pole(d, "A230", &R::A230),
            pole(d, "A231", &R::A231), pole(d, "A548", &R::A548), pole(d, "A495", &R::A495),
            pole(d, "A247", &R::A247), pole(d, "A232", &R::A232), pole(d, "A233", &R::A233),
            pole(d, "A251", &R::A251), pole(d, "A261", &R::A261), pole(d, "A259", &R::A259),
            pole(d, "A260", &R::A260), pole(d, "A275", &R::A275), pole(d, "A276", &R::A276),
            pole(d, "A278", &R::A278), pole(d, "A277", &R::A277), pole(d, "A279", &R::A279),
            pole(d, "A280", &R::A280), pole(d, "A471", &R::A471), pole(d, "A472", &R::A472),
            pole(d, "A265", &R::A265), pole(d, "A268", &R::A268), pole(d, "A269", &R::A269),
            pole(d, "A274", &R::A274), pole(d, "A273", &R::A273), pole(d, "A270", &R::A270),
            pole(d, "A271", &R::A271), pole(d, "A272", &R::A272), pole(d, "A328", &R::A328),
            pole(d, "A329", &R::A329), pole(d, "A330", &R::A330), pole(d, "A331", &R::A331),
            pole(d, "A332", &R::A332), pole(d, "A333", &R::A333), pole(d, "A334", &R::A334),
            pole(d, "A335", &R::A335), pole(d, "A336", &R::A336), pole(d, "A343", &R::A343),
            pole(d, "A535", &R::A535), pole(d, "A345", &R::A345), pole(d, "A337", &R::A337),
            pole(d, "A338", &R::A338), pole(d, "A339", &R::A339), pole(d, "A340", &R::A340),
            pole(d, "A341", &R::A341), pole(d, "A342", &R::A342), pole(d, "A354", &R::A354),
            pole(d, "A355", &R::A355), pole(d, "A476", &R::A476), pole(d, "A477", &R::A477),
            pole(d, "A478", &R::A478), pole(d, "A479", &R::A479), pole(d, "A480", &R::A480),
            pole(d, "A481", &R::A481), pole(d, "A370", &R::A370), pole(d, "A372", &R::A372),
            pole(d, "A374", &R::A374), pole(d, "A373", &R::A373), pole(d, "A491", &R::A491),
            pole(d, "A547", &R::A547), pole(d, "A490", &R::A490), pole(d, "A546", &R::A546)
        });
    }();
    return f;
}

// A summary carries two keys: IDPomery, by which souhrnPomeru finds it, and IDPodani, by which
// smazPodani removes it with the whole report.
const db::Fields<RadekSouhrnu> &radkySouhrnu()
{
    using R = RadekSouhrnu;
    static const db::Fields<R> f = [] {
        const db::TableDef d = tabulky::souhrny();
        return db::Fields<R>(d.name, {
            pole(d, "ID", &R::ID), pole(d, "IDPomery", &R::IDPomery), pole(d, "IDPodani", &R::IDPodani),
            pole(d, "A286", &R::A286), pole(d, "A416", &R::A416), pole(d, "A289", &R::A289),
            pole(d, "A417", &R::A417), pole(d, "A292", &R::A292), pole(d, "A293", &R::A293),
            pole(d, "A294", &R::A294), pole(d, "A295", &R::A295), pole(d, "A296", &R::A296),
            pole(d, "A418", &R::A418), pole(d, "A482", &R::A482), pole(d, "A371", &R::A371),
            pole(d, "A344", &R::A344), pole(d, "A116", &R::A116), pole(d, "A347", &R::A347),
            pole(d, "A348", &R::A348), pole(d, "A349", &R::A349), pole(d, "A350", &R::A350),
            pole(d, "A351", &R::A351), pole(d, "A352", &R::A352), pole(d, "A353", &R::A353),
            pole(d, "A297", &R::A297), pole(d, "A298", &R::A298), pole(d, "A299", &R::A299),
            pole(d, "A300", &R::A300), pole(d, "A301", &R::A301), pole(d, "A302", &R::A302),
            pole(d, "A303", &R::A303), pole(d, "A304", &R::A304), pole(d, "A305", &R::A305),
            pole(d, "A306", &R::A306), pole(d, "A419", &R::A419), pole(d, "A307", &R::A307),
            pole(d, "A308", &R::A308), pole(d, "A309", &R::A309), pole(d, "A310", &R::A310),
            pole(d, "A453", &R::A453)
        });
    }();
    return f;
}

const db::Fields<RadekDitete> &radkyDeti()
{
    using R = RadekDitete;
    static const db::Fields<R> f = [] {
        const db::TableDef d = tabulky::pdeti();
        return db::Fields<R>(d.name, {
            pole(d, "ID", &R::ID), pole(d, "IDPomery", &R::IDPomery), pole(d, "IDPodani", &R::IDPodani),
            pole(d, "A435", &R::A435), pole(d, "A436", &R::A436), pole(d, "A437", &R::A437),
            pole(d, "A438", &R::A438), pole(d, "A439", &R::A439), pole(d, "A440", &R::A440)
        });
    }();
    return f;
}

const db::Fields<RadekEldp> &radkyEldp()
{
    using R = RadekEldp;
    static const db::Fields<R> f = [] {
        const db::TableDef d = tabulky::peldp();
        return db::Fields<R>(d.name, {
            pole(d, "ID", &R::ID), pole(d, "IDPomery", &R::IDPomery), pole(d, "IDPodani", &R::IDPodani),
            pole(d, "A240", &R::A240), pole(d, "A241", &R::A241), pole(d, "A242", &R::A242),
            pole(d, "A356", &R::A356), pole(d, "A245", &R::A245), pole(d, "A357", &R::A357),
            pole(d, "A358", &R::A358), pole(d, "A359", &R::A359), pole(d, "A360", &R::A360),
            pole(d, "A362", &R::A362), pole(d, "A536", &R::A536), pole(d, "A366", &R::A366),
            pole(d, "A473", &R::A473), pole(d, "A474", &R::A474), pole(d, "A475", &R::A475),
            pole(d, "A375", &R::A375), pole(d, "A462", &R::A462), pole(d, "A463", &R::A463),
            pole(d, "A464", &R::A464), pole(d, "A465", &R::A465), pole(d, "A466", &R::A466),
            pole(d, "A468", &R::A468), pole(d, "A469", &R::A469)
        });
    }();
    return f;
}

const db::Fields<RadekVyzivujiciho> &radkyVyzivujicich()
{
    using R = RadekVyzivujiciho;
    static const db::Fields<R> f = [] {
        const db::TableDef d = tabulky::pvyzivuje();
        return db::Fields<R>(d.name, {
            pole(d, "ID", &R::ID), pole(d, "IDPomery", &R::IDPomery), pole(d, "IDPodani", &R::IDPodani),
            pole(d, "A441", &R::A441), pole(d, "A442", &R::A442), pole(d, "A443", &R::A443),
            pole(d, "A444", &R::A444), pole(d, "A445", &R::A445)
        });
    }();
    return f;
}
// Looks up by ID, the report's own key. In this table IDPodani is a reference to another report,
// the one maOpravne searches for, while in the other five tables it names the report that owns the
// row.
std::optional<RadekPodani> nactiPodani(db::Database &mzdy, const QString &id)
{
    return prvni(radky(mzdy, radkyPodani(), QStringLiteral("ID"), id));
}

std::vector<RadekPomeru> pomeryPodani(db::Database &mzdy, const QString &idPodani)
{
    // rowid breaks ties, so relations with equal RelCislo keep a fixed order: numbers 2, 1, 1 come
    // back as 1, 1, 2, with the two ones in rowid order.
    return radky(mzdy, radkyPomeru(), QStringLiteral("IDPodani"), idPodani, QStringLiteral("RelCislo, rowid"));
}

// Expect nullopt for a relation that is not primary, because vlozPomer adds a summary only when
// A495 is set.
std::optional<RadekSouhrnu> souhrnPomeru(db::Database &mzdy, const QString &idPomery)
{
    return prvni(radky(mzdy, radkySouhrnu(), QStringLiteral("IDPomery"), idPomery));
}

// Gives the pension record with the lowest rowid when a relation has several; use eldpyPomeru
// where all of them matter.
std::optional<RadekEldp> eldpPomeru(db::Database &mzdy, const QString &idPomery)
{
    return prvni(radky(mzdy, radkyEldp(), QStringLiteral("IDPomery"), idPomery));
}

std::vector<RadekEldp> eldpyPomeru(db::Database &mzdy, const QString &idPomery)
{
    return radky(mzdy, radkyEldp(), QStringLiteral("IDPomery"), idPomery);
}

// A relation fresh from vlozPomer has no children yet, so the result is then empty.
std::vector<RadekDitete> detiPomeru(db::Database &mzdy, const QString &idPomery)
{
    return radky(mzdy, radkyDeti(), QStringLiteral("IDPomery"), idPomery);
}

std::vector<RadekVyzivujiciho> vyzivujiciPomeru(db::Database &mzdy, const QString &idPomery)
{
    return radky(mzdy, radkyVyzivujicich(), QStringLiteral("IDPomery"), idPomery);
}

QString vlozPomer(db::Database &mzdy, const RadekPomeru &pomer)
{
    // Covers all the inserts below: an exception from any of them leaves before the commit, so no
    // relation stays behind without its dependent rows.
    db::Transaction tx(mzdy);
    // Only these members are written. Whatever else the caller has filled in pomer, such as A038
    // or A051, is ignored and has to be set later through upravRadek.
    QVariantMap sloupce{{QStringLiteral("IDPodani"), pomer.IDPodani},
                        {QStringLiteral("RelCislo"), pomer.RelCislo},
                        {QStringLiteral("A012"), pomer.A012},
                        {QStringLiteral("A016"), pomer.A016},
                        {QStringLiteral("A495"), pomer.A495}};
    // A key chosen by the caller is kept; otherwise vlozRadek generates one and returns it.
    if (!pomer.ID.isEmpty())
        sloupce.insert(QStringLiteral("ID"), pomer.ID);
    // The relation goes first because its final ID is needed as IDPomery in the dependent rows.
    const QString id = vlozRadek(mzdy, Pomery, sloupce);
    // The map holds no ID, and vlozRadek works on its own copy, so the pension record and the
    // summary each get a separate key from the same map.
    const QVariantMap klice{{QStringLiteral("IDPomery"), id}, {QStringLiteral("IDPodani"), pomer.IDPodani}};
    vlozRadek(mzdy, PEldp, klice);
    if (pomer.A495)
        vlozRadek(mzdy, Souhrny, klice);
    tx.commit();
    return id;
}

} // namespace payroll::hlaseni
