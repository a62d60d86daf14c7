/*
 * Turns typed limits into ranges, fills work tables with movements and cards from Zvi_hrom and
 * Zvi_pol, prints a card's months as text, and removes movements at their source. Box texts go
 * through the Nastav_meze functions, and the movement months through Proved_kontrolu_pro_pohyby,
 * before the Nacti functions filter by them. Each movement row carries typ (1 group, 2 entry, 3
 * exit, 4 monthly gain, 5 value increase) and rec_puv, the source row's Pocitadlo;
 * vypustit_polozky works from that pair. For a card, mesiceKarty reads the record,
 * Spocitej_hodnoty derives the monthly states, and the radky functions print both.
 */
#include "livestock/browse/browse_data.h"

#include "assets/odpisy/odpisy.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "livestock/data/animal_values.h"
#include "livestock/data/month_states.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace livestock::prohlizeni {

namespace {

bool prazdny(const QString &s) { return !framework::neprazdny(s); }

// A blank box gives the default, but text that is not a whole number gives 0, because toLongLong
// returns 0 on failure. A mistyped month therefore becomes 0 and is refused by the month check.
qint64 cislo(const QString &s, qint64 vychozi)
{
    return prazdny(s) ? vychozi : s.trimmed().toLongLong();
}

// A blank box and text that does not parse, such as "31.2.2024", both end as an invalid date,
// which later means no limit.
QDate datum(const QString &s)
{
    return prazdny(s) ? QDate() : QDate::fromString(s.trimmed(), QStringLiteral("d.M.yyyy"));
}

// Date serials as the limits compare them: an empty date is day 0.
double serial(const QDate &d) { return d.isValid() ? db::toDelphiDate(d) : 0; }

// Both ends count as inside. With the limits reversed nothing matches, so a range typed backwards
// selects no rows.
template <typename T>
bool mezi(T x, T od, T po) { return x >= od && x <= po; }

QString realne(double x) { return framework::desetinny_text(x); }

} // namespace

bool BoxyPohybu::prazdne() const
{
    for (const QString *s : {&mesicOd, &mesicDo, &datumOd, &datumDo, &kategorieOd, &kategorieDo, &pohybOd, &pohybDo,
                             &dokladOd, &dokladDo})
        if (!prazdny(*s))
            return false;
    return true;
}

// The defaults are the widest range of each field and serve also as the mark for "not limited":
// Omezeni_pro_pohyby compares against the same numbers. Change a default in both places, or an
// untouched box will be described as a restriction.
MezePohybu Nastav_meze_pro_pohyby(const BoxyPohybu &b)
{
    MezePohybu m;
    m.mesicOd = int(cislo(b.mesicOd, 1));
    m.mesicDo = int(cislo(b.mesicDo, 12));
    m.datumOd = datum(b.datumOd);
    m.datumDo = datum(b.datumDo);
    // The text is kept only when the date parsed, so the description never names a date limit that
    // the filter does not apply.
    m.datumOdText = m.datumOd.isValid() ? b.datumOd.trimmed() : QString();
    m.datumDoText = m.datumDo.isValid() ? b.datumDo.trimmed() : QString();
    m.kategorieOd = int(cislo(b.kategorieOd, 1));
    m.kategorieDo = int(cislo(b.kategorieDo, 999));
    m.pohybOd = int(cislo(b.pohybOd, 1));
    m.pohybDo = int(cislo(b.pohybDo, 99));
    m.dokladOd = cislo(b.dokladOd, 1);
    m.dokladDo = cislo(b.dokladDo, 99999999);
    return m;
}

// Returns the first failure as a message and the number of the month box it concerns, 1 for Od and
// 2 for Do; an empty result means the months are valid. Only months are checked. The loaders index
// month columns by these values, so this has to pass before Nacti_pohyby_polozkove runs.
ChybaMesice Proved_kontrolu_pro_pohyby(const MezePohybu &m)
{
    const QString interval = QStringLiteral("Měsíc musí být v intervalu 1 až 12.");
    if (!mezi(m.mesicOd, 1, 12))
        return {interval, 1};
    if (!mezi(m.mesicDo, 1, 12))
        return {interval, 2};
    // Both months are known to lie in 1 to 12 here, so only their order is left to test: 5 to 3 is
    // refused, 5 to 5 is one month.
    if (m.mesicDo < m.mesicOd)
        return {QStringLiteral("Účetní období Od nemůže být větší než účetní období Do."), 1};
    return {};
}

// Here -1 means "not asked for" in the month, the two movement codes and the upper inventory
// number. The document ranges start at 0, not at 1 as for movements, so a card whose document
// number is 0 still passes when the boxes are blank.
MezeKaret Nastav_meze_pro_karty(const BoxyKaret &b)
{
    MezeKaret m;
    m.mesic = int(cislo(b.mesic, -1));
    m.den = datum(b.den);
    m.denText = m.den.isValid() ? b.den.trimmed() : QString();
    m.kategorieOd = int(cislo(b.kategorieOd, 1));
    m.kategorieDo = int(cislo(b.kategorieDo, 999));
    m.dokladZarOd = cislo(b.dokladZarOd, 0);
    m.dokladZarDo = cislo(b.dokladZarDo, 99999999);
    m.dokladVyrOd = cislo(b.dokladVyrOd, 0);
    m.dokladVyrDo = cislo(b.dokladVyrDo, 99999999);
    m.invOd = prazdny(b.invOd) ? 0 : b.invOd.trimmed().toDouble();
    // Every negative upper number is read later as an open end, not only the default -1. Text that
    // is not a number becomes 0, which is a real limit.
    m.invDo = prazdny(b.invDo) ? -1 : b.invDo.trimmed().toDouble();
    m.pohybZar = int(cislo(b.pohybZar, -1));
    m.pohybVyr = int(cislo(b.pohybVyr, -1));
    return m;
}

// Lists only the ranges that differ from the defaults of Nastav_meze_pro_pohyby. Months 3 to 5
// with the rest blank give "OMEZENÍ:  období: 3 - 5". Typing the full range by hand reads as no
// restriction, which is also how it filters.
QString Omezeni_pro_pohyby(const MezePohybu &m)
{
    const QString c = QStringLiteral(",  ");
    auto od_do = [](qint64 a, qint64 b) { return QString::number(a) + QStringLiteral(" - ") + QString::number(b); };
    QString s;
    if (m.mesicOd != 1 || m.mesicDo != 12)
        s += QStringLiteral("období: ") + od_do(m.mesicOd, m.mesicDo) + c;
    if (!m.datumOdText.isEmpty())
        s += QStringLiteral("od ") + m.datumOdText + c;
    if (!m.datumDoText.isEmpty())
        s += QStringLiteral("do ") + m.datumDoText + c;
    if (m.kategorieOd != 1 || m.kategorieDo != 999)
        s += QStringLiteral("kategorie: ") + od_do(m.kategorieOd, m.kategorieDo) + c;
    if (m.pohybOd != 1 || m.pohybDo != 99)
        s += QStringLiteral("pohyb: ") + od_do(m.pohybOd, m.pohybDo) + c;
    if (m.dokladOd != 1 || m.dokladDo != 99999999)
        s += QStringLiteral("doklad: ") + od_do(m.dokladOd, m.dokladDo) + c;
    // Each part ends with the separator c, so the last one is cut off; the 3 is the length of that
    // comma and two spaces and must follow any change of c.
    return s.isEmpty() ? QStringLiteral("bez omezení") : QStringLiteral("OMEZENÍ:  ") + s.chopped(3);
}

// Works like Omezeni_pro_pohyby, but against the defaults of Nastav_meze_pro_karty, so -1 and a
// document floor of 0 count as not limited.
QString Omezeni_pro_karty(const MezeKaret &m)
{
    const QString c = QStringLiteral(",  ");
    auto od_do = [](qint64 a, qint64 b) { return QString::number(a) + QStringLiteral(" - ") + QString::number(b); };
    QString s;
    if (m.mesic != -1)
        s += QStringLiteral("období: ") + QString::number(m.mesic) + c;
    if (!m.denText.isEmpty())
        s += QStringLiteral("ke dni: ") + m.denText + c;
    if (m.kategorieOd != 1 || m.kategorieDo != 999)
        s += QStringLiteral("kategorie: ") + od_do(m.kategorieOd, m.kategorieDo) + c;
    if (m.pohybZar != -1)
        s += QStringLiteral("pohyb zař.: ") + QString::number(m.pohybZar) + c;
    if (m.pohybVyr != -1)
        s += QStringLiteral("pohyb vyř.: ") + QString::number(m.pohybVyr) + c;
    if (m.dokladZarOd != 0 || m.dokladZarDo != 99999999)
        s += QStringLiteral("doklad zař.: ") + od_do(m.dokladZarOd, m.dokladZarDo) + c;
    if (m.dokladVyrOd != 0 || m.dokladVyrDo != 99999999)
        s += QStringLiteral("doklad vyř.: ") + od_do(m.dokladVyrOd, m.dokladVyrDo) + c;
    // Either end alone is enough to print the pair. With only a lower number given, the text stops
    // after the dash, showing the open end.
    if (std::fabs(m.invOd) > 0.001 || m.invDo >= 0)
        s += QStringLiteral("inv. číslo: ") + realne(m.invOd) + QStringLiteral(" - ")
             + (m.invDo >= 0 ? realne(m.invDo) : QString()) + c;
    return s.isEmpty() ? QStringLiteral("bez omezení") : QStringLiteral("OMEZENÍ: ") + s.chopped(3);
}

// Columns ending in h are filled from group rows (typ 1), while Ksp, Kgp, Kcs_neHim and Kcs_Him
// are filled from single animals (typ 2 to 5). The names here must match the keys passed to
// ZapisPohybu::pridej, which builds its INSERT from them.
std::vector<db::FieldDef> polePohybu()
{
    using namespace db;
    return {autoinc("Pocitadlo"), smallint("typ"), integer("rec_puv"), smallint("mesic_zuctovani"),
            smallint("Kategorie"), smallint("Staj"), smallint("Pohyb"), integer("Doklad"), date("Datum_pohybu"),
            alpha("text", 30), alpha("Datum_Zapisu", 15), integer("Ksh"), amount("Kgh"), amount("Cenah"),
            amount("Kcsh"), amount("Odkud_Kam"), amount("Inv_cislo"), integer("Ksp"), amount("Kgp"),
            amount("Kcs_neHim"), amount("Kcs_Him"), alpha("Datum_hlaseni_ue_zar", 6), alpha("Datum_hlaseni_ue_vyr", 6)};
}

// Each By_tr index ends in Pocitadlo, so rows with equal keys keep the order in which they were
// written. Datum_Zapisu is a text field, so By_tr1 sorts it by characters, not as a date.
std::vector<db::IndexDef> indexyPohybu()
{
    using db::index;
    return {db::index1(),
            index("By_tr1", "Datum_zapisu;Pocitadlo"),
            index("By_tr2", "Doklad;Pocitadlo"),
            index("By_tr3", "Kategorie;Pohyb;Pocitadlo"),
            index("By_tr4", "Kategorie;Staj;Pohyb;Pocitadlo"),
            index("By_tr5", "Mesic_zuctovani;Doklad;Pocitadlo"),
            index("By_tr6", "Mesic_zuctovani;Datum_pohybu;Pocitadlo"),
            index("By_tr7", "Mesic_zuctovani;Kategorie;Pohyb;Pocitadlo"),
            index("By_tr8", "Mesic_zuctovani;Kategorie;Datum_pohybu;Pocitadlo"),
            index("By_tr9", "Mesic_zuctovani;Kategorie;Staj;Datum_pohybu;Pocitadlo")};
}

namespace {
// The card table's fields after its two keys, each copied from the animal row's field of that name.
std::vector<db::FieldDef> kopirovanaPoleKaret()
{
    using namespace db;
    // This one list serves both the table definition in poleKaret and the copying SQL in
    // Nacti_inventarni_karty. A name added here must therefore exist in Zvi_pol as well, or the
    // copy fails.
    std::vector<FieldDef> f{smallint("Kategorie"), smallint("Staj"), amount("Inv_cislo"), alpha("SKP", 8),
                            date("Datum_zarazeni"), smallint("Pohyb_zar"), integer("Doklad_zar"),
                            smallint("mesic_zuctovani_zar"), alpha("Text_zar", 30), amount("odkud"),
                            alpha("Datum_hlaseni_UE_zar", 6), date("Datum_vyrazeni"), smallint("Pohyb_vyr"),
                            integer("Doklad_vyr"), smallint("mesic_zuctovani_vyr"), alpha("Text_vyr", 30),
                            amount("kam"), alpha("Datum_hlaseni_UE_vyr", 6), amount("kcs_0"), amount("opravky_0"),
                            integer("kg_0"), amount("koruny_0")};
    // Adds seven columns for each month, 84 in all, with the month number as suffix: month 3 gives
    // kcs_3, odpis_3, Doklad_3 and so on.
    for (int m = 1; m <= 12; ++m)
        for (FieldDef d : {amount("kcs_"), amount("odpis_"), integer("Doklad_"), integer("kg_"), integer("kg_kor_"),
                           amount("Koruny_"), amount("Koruny_kor_")}) {
            d.name += QString::number(m);
            f.push_back(d);
        }
    for (const FieldDef &d : {smallint("Ucetni_skupina"), smallint("Odpisova_skupina"), amount("Ucetni_procento"),
                              amount("Vstupni_cena_danova_11"), amount("Povyseni"), amount("Opravky_danove_11"),
                              smallint("Danova_skupina"), amount("Danove_procento"), smallint("Ktery_rok"),
                              amount("Rocni_danovy_odpis"), smallint("Rok_zvyseni_vstupni_ceny")})
        f.push_back(d);
    for (int r = 1; r <= 12; ++r)
        f.push_back({QStringLiteral("radek%1").arg(r), db::FieldType::Alpha, 80, false});
    return f;
}
} // namespace

// Puts the card's own number and rec_puv, the animal's Pocitadlo, in front of the copied fields.
// Datum_narozeni is inserted here and not in kopirovanaPoleKaret, because that list also feeds the
// SELECT from Zvi_pol.
std::vector<db::FieldDef> poleKaret()
{
    std::vector<db::FieldDef> f{db::autoinc("Pocitadlo"), db::integer("rec_puv")};
    for (const db::FieldDef &d : kopirovanaPoleKaret())
        f.push_back(d);
    // Datum_narozeni follows Datum_vyrazeni and stays empty.
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].name == QLatin1String("Datum_vyrazeni")) {
            f.insert(f.begin() + qsizetype(i) + 1, db::date("Datum_narozeni"));
            // The insert has shifted the vector and the one place has been found, so the search
            // ends here.
            break;
        }
    return f;
}

// As with the movements, the By_tr indexes close with Pocitadlo to give cards with equal keys a
// fixed order.
std::vector<db::IndexDef> indexyKaret()
{
    using db::index;
    return {db::index1(),
            index("By_tr1", "Kategorie;Inv_cislo;Pocitadlo"),
            index("By_tr2", "Kategorie;Staj;Inv_cislo;Pocitadlo"),
            index("By_tr3", "Inv_cislo;Pocitadlo"),
            index("By_tr11", "Datum_zarazeni;Pocitadlo"),
            index("By_tr12", "Pohyb_zar;Pocitadlo"),
            index("By_tr13", "Doklad_zar;Pocitadlo"),
            index("By_tr21", "Datum_vyrazeni;Pocitadlo"),
            index("By_tr22", "Pohyb_vyr;Pocitadlo"),
            index("By_tr23", "Doklad_vyr;Pocitadlo"),
            index("By_tr41", "Mesic_zuctovani_zar;Inv_cislo;Pocitadlo"),
            index("By_tr42", "Mesic_zuctovani_vyr;Inv_cislo;Pocitadlo")};
}

namespace {

// One row of the movement work table; unset values stay empty.
struct RadekPohybu {
    int typ = 0;
    qint64 rec_puv = 0;
    QVariantMap hodnoty;
};

// Writes movement rows into the work table cil. It holds a reference to the database, so it must
// not outlive it; both loaders create it as a local.
class ZapisPohybu {
public:
    ZapisPohybu(db::Database &zvirata, const QString &cil) : m_db(zvirata), m_cil(cil) {}
    // The map is taken by value because the four common columns are added to it; a caller's entry
    // under one of those names would be overwritten. Columns that are not in the map are left out
    // of the INSERT and stay empty.
    void pridej(int typ, qint64 rec_puv, int kategorie, int staj, QVariantMap h)
    {
        h.insert(QStringLiteral("typ"), typ);
        h.insert(QStringLiteral("rec_puv"), rec_puv);
        h.insert(QStringLiteral("Kategorie"), kategorie);
        h.insert(QStringLiteral("Staj"), staj);
        // The keys serve as column names and as parameter names, and the same map is bound, so its
        // sorted order does not matter. A map with only Ksh added gives (Kategorie, Ksh, Staj,
        // rec_puv, typ) VALUES (:Kategorie, :Ksh, :Staj, :rec_puv, :typ).
        const QStringList pole = h.keys();
        m_db.exec(QStringLiteral("INSERT INTO ") + m_cil + QStringLiteral(" (") + pole.join(QStringLiteral(", "))
                      + QStringLiteral(") VALUES (:") + pole.join(QStringLiteral(", :")) + QLatin1Char(')'),
                  h);
    }

private:
    db::Database &m_db;
    QString m_cil;
};

// An invalid date is passed as a null value, so the column stays empty.
QVariant datumNeboPrazdne(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Tests month, date, movement code and document; the category is left to the callers, which check
// it themselves.
bool vMezich(const MezePohybu &m, int mesic, const QDate &d, int pohyb, qint64 doklad)
{
    // A missing limit becomes 0 or 999999, wide enough for ordinary dates. A row without a date
    // has serial 0, so it passes when only an upper date is given, but any later lower date, such
    // as 1.1.2024 (45292), drops it.
    const double od = m.datumOd.isValid() ? serial(m.datumOd) : 0;
    const double po = m.datumDo.isValid() ? serial(m.datumDo) : 999999;
    return mezi(mesic, m.mesicOd, m.mesicDo) && mezi(serial(d), od, po) && mezi(pohyb, m.pohybOd, m.pohybDo)
           && mezi(doklad, m.dokladOd, m.dokladDo);
}

} // namespace

// Copies the group movements that fit the limits as typ 1. prubeh is called for each source row,
// also for those filtered out, so the count reaches pocet. When it returns false the function
// returns false before the commit.
bool Nacti_pohyby_hromadne(db::Database &zvirata, const QString &cil, const MezePohybu &m, const Prubeh &prubeh)
{
    const int pocet = int(zvirata.rowCount(QStringLiteral("Zvi_hrom")));
    ZapisPohybu zapis(zvirata, cil);
    // The columns are read below by position, so this order is part of the code: 5 is
    // Datum_pohybu, 11 the accounting month, 13 Datum_Zapisu. The source's Ksp, Kgp, Cenap and
    // Kcsp land in the work columns ending in h.
    db::Query q = zvirata.query(QStringLiteral(
        "SELECT Pocitadlo, Kategorie, Staj, Pohyb, Doklad, Datum_pohybu, Ksp, Kgp, Cenap, Kcsp, Text, "
        "mesic_zuctovani, odkud_kam, Datum_Zapisu FROM Zvi_hrom ORDER BY Pocitadlo"));
    db::Transaction t(zvirata);
    for (int radek = 1; q.next(); ++radek) {
        if (prubeh && !prubeh(radek, pocet))
            return false;
        const int kategorie = int(q.integer(1));
        const int pohyb = int(q.integer(3));
        const qint64 doklad = q.integer(4);
        const QDate d = q.date(5);
        const int mesic = int(q.integer(11));
        if (!mezi(kategorie, m.kategorieOd, m.kategorieDo) || !vMezich(m, mesic, d, pohyb, doklad))
            continue;
        zapis.pridej(1, q.integer(0), kategorie, int(q.integer(2)),
                     {{QStringLiteral("mesic_zuctovani"), mesic},
                      {QStringLiteral("Doklad"), doklad},
                      {QStringLiteral("Pohyb"), pohyb},
                      {QStringLiteral("Datum_pohybu"), datumNeboPrazdne(d)},
                      {QStringLiteral("Datum_Zapisu"), q.text(13)},
                      {QStringLiteral("Ksh"), q.integer(6)},
                      {QStringLiteral("Kgh"), q.number(7)},
                      {QStringLiteral("Cenah"), q.number(8)},
                      {QStringLiteral("Kcsh"), q.number(9)},
                      {QStringLiteral("Odkud_Kam"), q.number(12)},
                      {QStringLiteral("text"), q.text(10)}});
    }
    t.commit();
    return true;
}

// Spreads one animal row over up to 14 movement rows: its entry (typ 2), its exit (typ 3), then up
// to twelve monthly rows, either gains (typ 4) or value increases (typ 5) depending on the
// category's evidence. The month limits must already be checked, since they are used as indexes.
bool Nacti_pohyby_polozkove(db::Database &zvirata, const QString &cil, const MezePohybu &m, const Ciselniky &c,
                            const RidZvir &rid, const Prubeh &prubeh)
{
    const int pocet = int(zvirata.rowCount(QStringLiteral("Zvi_pol")));
    ZapisPohybu zapis(zvirata, cil);
    QString sloupce = sloupceZvirete();
    // The entry and exit groups have the same seven columns in the same order, so one piece of
    // code can read both from a shifted start. A column added to one group must be added to the
    // other.
    for (const char *p : {"Datum_zarazeni", "Pohyb_zar", "Doklad_zar", "Datum_Zapisu_zar", "odkud", "Text_zar",
                          "Datum_hlaseni_UE_zar", "Datum_vyrazeni", "Pohyb_vyr", "Doklad_vyr", "Datum_Zapisu_vyr",
                          "kam", "Text_vyr", "Datum_hlaseni_UE_vyr"})
        sloupce += QStringLiteral(", ") + QLatin1String(p);
    for (int n = 1; n <= 12; ++n)
        sloupce += QStringLiteral(", Datum_Zapisu_prir_%1").arg(n);
    db::Query q = zvirata.query(QStringLiteral("SELECT ") + sloupce + QStringLiteral(" FROM Zvi_pol ORDER BY Pocitadlo"));
    // With x = 94 the entry group fills columns 94 to 100, the exit group 101 to 107, and the
    // twelve Datum_Zapisu_prir columns 108 to 119. This holds only while sloupceZvirete supplies
    // exactly the 94 columns before them.
    const int x = 10 + 12 * 7; // the first column after the month groups
    db::Transaction t(zvirata);
    for (int radek = 1; q.next(); ++radek) {
        if (prubeh && !prubeh(radek, pocet))
            return false;
        const SloupceZvirete z = nactiSloupce(q);
        if (!mezi(z.Kategorie, m.kategorieOd, m.kategorieDo))
            continue;
        // Pass 2 reads the entry and pass 3 the exit, each with its own accounting month. A side
        // whose month is 0 falls below the checked lower month and writes nothing.
        for (int druh : {2, 3}) {
            const int o = druh == 2 ? x : x + 7;
            const int mesic = druh == 2 ? z.mesic_zuctovani_zar : z.mesic_zuctovani_vyr;
            const QDate d = q.date(o);
            const int pohyb = int(q.integer(o + 1));
            const qint64 doklad = q.integer(o + 2);
            if (!vMezich(m, mesic, d, pohyb, doklad))
                continue;
            // The sums are taken for the month of this movement, so an entry and an exit of one
            // animal can show different weights and values.
            const HodnotyZvirete h = Sumarizuj_udaje(z, mesic);
            zapis.pridej(druh, z.Pocitadlo, z.Kategorie, z.Staj,
                         {{QStringLiteral("mesic_zuctovani"), mesic},
                          {QStringLiteral("Doklad"), doklad},
                          {QStringLiteral("Pohyb"), pohyb},
                          {QStringLiteral("Datum_pohybu"), datumNeboPrazdne(d)},
                          {QStringLiteral("Datum_Zapisu"), q.text(o + 3)},
                          {QStringLiteral("Inv_cislo"), z.Inv_cislo},
                          {QStringLiteral("Ksp"), 1},
                          {QStringLiteral("Kgp"), h.kg},
                          {QStringLiteral("Kcs_neHim"), h.Kcs_neHim},
                          {QStringLiteral("Kcs_Him"), h.Kcs_Him},
                          {QStringLiteral("Odkud_Kam"), q.number(o + 4)},
                          {QStringLiteral("text"), q.text(o + 5)},
                          {druh == 2 ? QStringLiteral("Datum_hlaseni_ue_zar") : QStringLiteral("Datum_hlaseni_ue_vyr"),
                           q.text(o + 6)}});
        }
        const int evidence = c.Jaka_je_evidence(z.Kategorie);
        const QString textZar = q.text(x + 5);
        // All gains share the movement code from rid, so it is tested once, ahead of the months.
        // These rows have no movement date, and the date limits are not applied to them.
        if (evidence == 2 && mezi(int(rid.pohyb_prirustku), m.pohybOd, m.pohybDo)) {
            for (int n = m.mesicOd; n <= m.mesicDo; ++n) {
                // A gain and its correction are added before the test: 5 kg with a correction of
                // -5 kg and no money leaves no row.
                const double kg = z.kg[n] + z.kg_kor[n];
                const double kc = z.koruny[n] + z.koruny_kor[n];
                if ((std::fabs(kg) > 0.001 || std::fabs(kc) > 0.001) && mezi(qint64(z.doklad[n]), m.dokladOd, m.dokladDo))
                    zapis.pridej(4, z.Pocitadlo, z.Kategorie, z.Staj,
                                 {{QStringLiteral("mesic_zuctovani"), n},
                                  {QStringLiteral("Doklad"), z.doklad[n]},
                                  {QStringLiteral("Pohyb"), rid.pohyb_prirustku},
                                  {QStringLiteral("Datum_Zapisu"), q.text(x + 14 + n - 1)},
                                  {QStringLiteral("Inv_cislo"), z.Inv_cislo},
                                  {QStringLiteral("Kgp"), kg},
                                  {QStringLiteral("Kcs_neHim"), kc},
                                  {QStringLiteral("text"), textZar}});
            }
        }
        // Value increases have no document column in the row written here, and the document limits
        // are not tested for them.
        if (evidence == 3 && mezi(int(rid.pohyb_povyseni), m.pohybOd, m.pohybDo)) {
            for (int n = m.mesicOd; n <= m.mesicDo; ++n)
                if (std::fabs(z.kcs[n]) > 0.001)
                    zapis.pridej(5, z.Pocitadlo, z.Kategorie, z.Staj,
                                 {{QStringLiteral("mesic_zuctovani"), n},
                                  {QStringLiteral("Pohyb"), rid.pohyb_povyseni},
                                  {QStringLiteral("Datum_Zapisu"), q.text(x + 14 + n - 1)},
                                  {QStringLiteral("Inv_cislo"), z.Inv_cislo},
                                  {QStringLiteral("Kcs_Him"), z.kcs[n]},
                                  {QStringLiteral("text"), QStringLiteral("povýšení hodnoty")}});
        }
    }
    t.commit();
    return true;
}

// A card must pass all the limits that are set. It decides from the few fields in KartaZvirete
// alone, so the loader can test a row before copying it.
bool chci_inventarni_kartu(const KartaZvirete &k, const MezeKaret &m)
{
    // Keeps animals held at the end of the chosen month. Entry in 3 and exit in 6 passes for
    // months 3 to 5 and fails for 2 and 6; an exit month of 0 means still held.
    if (m.mesic != -1 && !(k.mesic_zar <= m.mesic && (k.mesic_vyr == 0 || k.mesic_vyr > m.mesic)))
        return false;
    if (m.den.isValid()) {
        // An animal without an entry date counts as already entered. One retired on the chosen day
        // itself counts as gone, while one entered on that day is included.
        const bool zarazen = !k.Datum_zarazeni.isValid() || k.Datum_zarazeni <= m.den;
        const bool nevyrazen = !k.Datum_vyrazeni.isValid() || k.Datum_vyrazeni > m.den;
        if (!zarazen || !nevyrazen)
            return false;
    }
    if (!mezi(k.Kategorie, m.kategorieOd, m.kategorieDo))
        return false;
    if ((m.pohybZar != -1 && k.Pohyb_zar != m.pohybZar) || (m.pohybVyr != -1 && k.Pohyb_vyr != m.pohybVyr))
        return false;
    if (!mezi(k.Doklad_zar, m.dokladZarOd, m.dokladZarDo) || !mezi(k.Doklad_vyr, m.dokladVyrOd, m.dokladVyrDo))
        return false;
    // Inventory numbers are doubles, so both ends allow 0.001 to keep a card equal to the limit
    // from being lost to rounding.
    if (k.Inv_cislo < m.invOd - 0.001)
        return false;
    return m.invDo < 0 || k.Inv_cislo <= m.invDo + 0.001;
}

// Reads just the columns needed for the test, then lets the database copy each accepted row by its
// Pocitadlo. The progress call and the early return work as in the movement loaders.
bool Nacti_inventarni_karty(db::Database &zvirata, const QString &cil, const MezeKaret &m, const Prubeh &prubeh)
{
    const int pocet = int(zvirata.rowCount(QStringLiteral("Zvi_pol")));
    QStringList kopie;
    for (const db::FieldDef &d : kopirovanaPoleKaret())
        kopie << d.name;
    const QString seznam = kopie.join(QStringLiteral(", "));
    // The same name list stands in the INSERT and in the SELECT, so the columns pair up by
    // construction. The statement is built once and only :p changes for each card.
    db::Query vloz = zvirata.query(QStringLiteral("INSERT INTO ") + cil + QStringLiteral(" (rec_puv, ") + seznam
                                   + QStringLiteral(") SELECT Pocitadlo, ") + seznam
                                   + QStringLiteral(" FROM Zvi_pol WHERE Pocitadlo = :p"));
    db::Query q = zvirata.query(QStringLiteral(
        "SELECT Pocitadlo, Kategorie, Inv_cislo, mesic_zuctovani_zar, mesic_zuctovani_vyr, Datum_zarazeni, "
        "Datum_vyrazeni, Pohyb_zar, Pohyb_vyr, Doklad_zar, Doklad_vyr FROM Zvi_pol ORDER BY Pocitadlo"));
    db::Transaction t(zvirata);
    for (int radek = 1; q.next(); ++radek) {
        if (prubeh && !prubeh(radek, pocet))
            return false;
        // The braces fill the structure by position, so the values must follow the order of its
        // members as well as that of the SELECT.
        const KartaZvirete k{int(q.integer(1)), q.number(2), int(q.integer(3)), int(q.integer(4)), q.date(5),
                             q.date(6), int(q.integer(7)), int(q.integer(8)), q.integer(9), q.integer(10)};
        if (!chci_inventarni_kartu(k, m))
            continue;
        vloz.bind(QStringLiteral(":p"), q.integer(0));
        vloz.exec();
    }
    t.commit();
    return true;
}

// An empty result means that deleting is allowed. Otherwise all the reasons that apply are
// returned together, with a blank line between them.
QString vypousteni_povoleno(bool netrideno, bool omezeni, int pohybKurzoru)
{
    QStringList texty;
    if (!netrideno)
        texty << QStringLiteral("Věty lze vypouštět jen pokud je soubor ve stavu \"netříděno\".");
    if (omezeni)
        texty << QStringLiteral("Věty lze vypouštět jen pokud není v zadání pro výběr žádné omezení.");
    if (pohybKurzoru == 48 || pohybKurzoru == 49)
        texty << QStringLiteral("U převodu (přesunu) musíte vypouštět od věty 99 (98).");
    return texty.join(QStringLiteral("\n\n"));
}

// Czech needs three forms: 1 gives "poslední položku", 3 gives "poslední 3 položky" and 5 gives
// "posledních 5 položek".
QString otazka_vypusteni(int n)
{
    QString s = QStringLiteral("Opravdu chcete vypustit ");
    if (n == 1)
        return s + QStringLiteral("poslední položku?");
    if (n >= 2 && n <= 4)
        return s + QStringLiteral("poslední %1 položky?").arg(n);
    return s + QStringLiteral("posledních %1 položek?").arg(n);
}

QString hlaseni_smazano(int n) { return QStringLiteral("Bylo smazáno posledních %1 položek.").arg(n); }

// Takes the monthly write-offs from a newly computed plan. Element 0 stays 0, so that the index is
// the month number.
std::array<double, 13> plan_po_zruseni_vyrazeni(double Kcs_0, double Opravky_0, double procento, int mesic_zar)
{
    const assets::odpisy::MesicniPlan plan = assets::odpisy::mesicniPlan(Kcs_0, Opravky_0, 0, procento, mesic_zar);
    std::array<double, 13> odpis{};
    for (int i = 1; i <= 12; ++i)
        odpis[size_t(i)] = double(plan.odpis[size_t(i)]);
    return odpis;
}

// Undoes the listed movements in one transaction. The list must run from the last work row
// backwards: an animal's entry is written before its exit and months, so going back, the entry,
// which deletes the whole animal row, comes after them.
void vypustit_polozky(db::Database &zvirata, const Ciselniky &c, const std::vector<Vymaz> &odKonce,
                      const std::function<void(const QString &)> &zprava)
{
    db::Transaction t(zvirata);
    for (const Vymaz &v : odKonce) {
        const QString tabulka = v.typ == 1 ? QStringLiteral("Zvi_hrom") : QStringLiteral("Zvi_pol");
        const QVariantMap klic{{QStringLiteral("p"), v.rec_puv}};
        // A missing source row is reported and passed over; the remaining items are still
        // processed and committed.
        if (zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabulka + QStringLiteral(" WHERE Pocitadlo = :p"),
                           klic)
                .toInt()
            == 0) {
            if (zprava)
                zprava(QStringLiteral("Závažná chyba při výmazu věty 2 - nepokračujte."));
            continue;
        }
        if (v.typ == 1 || v.typ == 2) {
            zvirata.exec(QStringLiteral("DELETE FROM ") + tabulka + QStringLiteral(" WHERE Pocitadlo = :p"), klic);
        } else if (v.typ == 3) {
            // Undoing an exit keeps the animal and empties its exit fields, so that it counts as
            // held again.
            zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Datum_vyrazeni = NULL, Pohyb_vyr = NULL, Doklad_vyr = NULL, "
                                        "mesic_zuctovani_vyr = NULL, Text_vyr = NULL, kam = NULL, "
                                        "Datum_Zapisu_vyr = NULL WHERE Pocitadlo = :p"),
                         klic);
            const std::vector<db::Record> r = zvirata.select(
                QStringLiteral("SELECT Kategorie, kcs_0, opravky_0, mesic_zuctovani_zar FROM Zvi_pol WHERE Pocitadlo = :p"),
                klic);
            // The first record can be read without a test, because the count above found this
            // Pocitadlo and the update did not remove it.
            const int kategorie = r[0].value(0).toInt();
            // Only evidence 3 has its write-offs replaced. All twelve months are written again,
            // not just those after the cancelled exit.
            if (c.Jaka_je_evidence(kategorie) == 3) {
                const PodkladyHIM b = rozloz_podklady(hledej_podklady_pro_vypocty_HIM(c, kategorie, {}));
                const std::array<double, 13> odpis = plan_po_zruseni_vyrazeni(
                    r[0].value(1).toDouble(), r[0].value(2).toDouble(), b.ucetni_procento, r[0].value(3).toInt());
                // Starting from klic keeps :p in the map for the WHERE, next to :o1 to :o12. The
                // loop builds pairs such as "odpis_3 = :o3".
                QVariantMap h = klic;
                QStringList sety;
                for (int i = 1; i <= 12; ++i) {
                    sety << QStringLiteral("odpis_%1 = :o%1").arg(i);
                    h.insert(QStringLiteral("o%1").arg(i), odpis[size_t(i)]);
                }
                zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET ") + sety.join(QStringLiteral(", "))
                                 + QStringLiteral(" WHERE Pocitadlo = :p"),
                             h);
            }
        } else if (v.typ == 4) {
            // The month is part of the column names, which cannot be bound as parameters, so arg
            // puts it in: month 4 clears Doklad_4, kg_4 and the others. It must be 1 to 12.
            zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET Doklad_%1 = NULL, kg_%1 = NULL, kg_kor_%1 = NULL, "
                                        "Koruny_%1 = NULL, Koruny_kor_%1 = NULL, Datum_Zapisu_prir_%1 = NULL "
                                        "WHERE Pocitadlo = :p")
                             .arg(v.mesic),
                         klic);
        } else if (v.typ == 5) {
            zvirata.exec(QStringLiteral("UPDATE Zvi_pol SET kcs_%1 = NULL, Datum_Zapisu_prir_%1 = NULL WHERE Pocitadlo = :p")
                             .arg(v.mesic),
                         klic);
        }
    }
    t.commit();
}

// Running totals come first and blanking second, so a blanked month still contributes to the later
// ones. An opening weight of 100 with a gain of 10 and a correction of -2 in January gives 108 for
// January.
StavyKarty Spocitej_hodnoty(const MesiceKarty &k)
{
    StavyKarty s;
    double him = k.Kcs_0, opr = k.Opravky_0, kg = k.Kg_0, kc = k.Koruny_0;
    for (size_t i = 1; i <= 12; ++i) {
        him += k.kcs[i];
        opr += k.odpis[i];
        kg += k.kg[i] + k.kg_kor[i];
        kc += k.koruny[i] + k.koruny_kor[i];
        s.him[i] = him;
        s.opravky[i] = opr;
        s.kg[i] = kg;
        s.koruny[i] = kc;
    }
    // Codes 48 and 49 mark an entry by transfer, where the asset value shows from the entry month
    // itself; for other entries it starts a month later.
    const bool prevod = k.Pohyb_zar == 48 || k.Pohyb_zar == 49;
    for (int i = 1; i <= 12; ++i) {
        const size_t m = size_t(i);
        // Value and weight have different ends. Entry in 3 and exit in 6 leaves the asset value in
        // months 4 to 6 (3 to 6 for a transfer), but weight and crowns in 3 to 5. A month of 0
        // sets no bound on its side.
        const bool poVyrazeni = k.mesic_vyr != 0 && i > k.mesic_vyr;
        const bool predZarazenim = k.mesic_zar != 0 && (prevod ? i < k.mesic_zar : i <= k.mesic_zar);
        if (poVyrazeni || predZarazenim)
            s.him[m] = s.opravky[m] = 0;
        if ((k.mesic_zar != 0 && i < k.mesic_zar) || (k.mesic_vyr != 0 && i >= k.mesic_vyr))
            s.kg[m] = s.koruny[m] = 0;
    }
    return s;
}

// Reads the fields by name and puts month n at index n, as Spocitej_hodnoty expects. An empty
// field reads as 0, which for the entry and exit months means none.
MesiceKarty mesiceKarty(const db::Record &r)
{
    auto n = [&r](const QString &f) { return r.value(f).toDouble(); };
    MesiceKarty k;
    k.Pohyb_zar = r.value(QStringLiteral("Pohyb_zar")).toInt();
    k.mesic_zar = r.value(QStringLiteral("mesic_zuctovani_zar")).toInt();
    k.mesic_vyr = r.value(QStringLiteral("mesic_zuctovani_vyr")).toInt();
    k.Kcs_0 = n(QStringLiteral("kcs_0"));
    k.Opravky_0 = n(QStringLiteral("opravky_0"));
    k.Kg_0 = n(QStringLiteral("kg_0"));
    k.Koruny_0 = n(QStringLiteral("koruny_0"));
    for (int i = 1; i <= 12; ++i) {
        const size_t m = size_t(i);
        const QString c = QString::number(i);
        k.kcs[m] = n(QStringLiteral("kcs_") + c);
        k.odpis[m] = n(QStringLiteral("odpis_") + c);
        k.kg[m] = n(QStringLiteral("kg_") + c);
        k.kg_kor[m] = n(QStringLiteral("kg_kor_") + c);
        k.koruny[m] = n(QStringLiteral("Koruny_") + c);
        k.koruny_kor[m] = n(QStringLiteral("Koruny_kor_") + c);
        k.doklad[m] = n(QStringLiteral("Doklad_") + c);
    }
    return k;
}

namespace {
QString T(int w, int d, double x) { return framework::cislo_na_text(w, d, x); }

// i must be 1 to 12. The name is decoded before padding, so the width counts letters, not bytes:
// "říjen" gets 6 spaces for a width of 11.
QString mesic(int i, int sirka)
{
    static const char *const nazvy[] = {"leden", "únor",     "březen", "duben", "květen",   "červen",
                                        "červenec", "srpen", "září",   "říjen", "listopad", "prosinec"};
    return QString::fromUtf8(nazvy[i - 1]).rightJustified(sirka);
}
} // namespace

// Returns 13 lines, the opening state and twelve months, each ending in value less accumulated
// write-offs. With a four-digit year the month label takes 11 + 1 + 4 + 2 = 18 characters, the
// length of the opening label, and the 14 spaces stand in for the missing write-off column.
QStringList radky_HIM(const MesiceKarty &k, const StavyKarty &s, int rok)
{
    QStringList r{QStringLiteral("    stav k 1.1. : ") + T(15, 2, k.Kcs_0) + framework::mezery(14) + T(15, 2, k.Opravky_0)
                  + T(15, 2, k.Kcs_0 - k.Opravky_0)};
    for (int i = 1; i <= 12; ++i) {
        const size_t m = size_t(i);
        r << mesic(i, 11) + QLatin1Char(' ') + QString::number(rok) + QStringLiteral(": ") + T(15, 2, s.him[m])
                 + T(14, 2, k.odpis[m]) + T(15, 2, s.opravky[m]) + T(15, 2, s.him[m] - s.opravky[m]);
    }
    return r;
}

// Adds the write-offs as stored, so months that Spocitej_hodnoty blanked are included too.
QString suma_odpisu(const MesiceKarty &k)
{
    double suma = 0;
    for (size_t m = 1; m <= 12; ++m)
        suma += k.odpis[m];
    return T(15, 2, suma);
}

// Both labels are 16 characters long here. The 37 spaces in the opening line cover the document,
// weight and crown columns, 8 + 14 + 15, so changing one of those widths means changing this
// number.
QStringList radky_neHIM(const MesiceKarty &k, const StavyKarty &s, int rok, bool secist)
{
    QStringList r{QStringLiteral("  stav k 1.1. : ") + framework::mezery(37) + T(15, 2, k.Kg_0) + T(15, 2, k.Koruny_0)};
    for (int i = 1; i <= 12; ++i) {
        const size_t m = size_t(i);
        r << mesic(i, 9) + QLatin1Char(' ') + QString::number(rok) + QStringLiteral(": ")
                 + framework::cislo_carka(8, 0, k.doklad[m]) + Zobrazit_kilogramy(k.kg[m], k.kg_kor[m], secist)
                 + Zobrazit_koruny(k.koruny[m], k.koruny_kor[m], secist) + T(15, 2, s.kg[m]) + T(15, 2, s.koruny[m]);
    }
    return r;
}

// Totals the year's gains with their corrections; the opening weight and crowns are not part of
// them.
std::pair<QString, QString> soucty_neHIM(const MesiceKarty &k)
{
    double kg = 0, kc = 0;
    for (size_t m = 1; m <= 12; ++m) {
        kg += k.kg[m] + k.kg_kor[m];
        kc += k.koruny[m] + k.koruny_kor[m];
    }
    return {T(15, 2, kg), T(15, 2, kc)};
}

namespace {
// Prints an amount g and its correction c in one cell. 12 and 3 give "12/+3", or "15" when secist
// is set; 0 and -4 give "0/-4". Amounts below nula count as zero, and plus is the bound above
// which a correction gets its sign.
QString bunka(double g, double c, bool secist, int sirka, double nula, double plus)
{
    // This test comes before the adding, so dots mean that nothing was recorded, while 5 and -5
    // added together show "0".
    if (std::fabs(g) < nula && std::fabs(c) < nula)
        return framework::mezery(sirka - 3) + QStringLiteral("...");
    if (secist) {
        g += c;
        c = 0;
    }
    const QString G = QString::number(std::llround(g));
    const QString C = (c > plus ? QStringLiteral("+") : QString()) + QString::number(std::llround(c));
    const bool gNula = std::fabs(g) < nula, cNula = std::fabs(c) < nula;
    QString s;
    if (gNula && !cNula)
        s = QStringLiteral("0/") + C;
    else if (cNula)
        s = G;
    else
        s = G + QLatin1Char('/') + C;
    return s.rightJustified(sirka, QLatin1Char(' '));
}
} // namespace

// Weights below half a kilogram count as nothing, but crowns count from 0.001, so 0.40 crowns
// prints as "0" and not as dots.
QString Zobrazit_kilogramy(double g, double c, bool secist) { return bunka(g, c, secist, 14, 0.5, 0); }
QString Zobrazit_koruny(double a, double c, bool secist) { return bunka(a, c, secist, 15, 0.001, 0.001); }

// Prices within 0.001 of each other give an empty result without a warning. Otherwise both prices
// and their difference are returned as text; the difference has no sign, so 24000 against 25000
// reports 1000 either way round.
Varovani varovani_cen(double Kcs_0, double Vstupni_cena_danova_11)
{
    if (std::fabs(Kcs_0 - Vstupni_cena_danova_11) <= 0.001)
        return {};
    return {true, framework::cislo_na_text(0, 2, Kcs_0), framework::cislo_na_text(0, 2, Vstupni_cena_danova_11),
            framework::cislo_na_text(0, 2, std::fabs(Kcs_0 - Vstupni_cena_danova_11))};
}

} // namespace livestock::prohlizeni
