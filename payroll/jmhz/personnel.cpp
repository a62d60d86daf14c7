/*
 * Describes the personnel fields in one table and loads, checks and stores an employee's values by
 * it. Loading and storing walk the same table, so a field added there takes part in both without
 * further code, while kontrolaPersonalistiky names its elements one by one. Values travel as
 * strings in a map keyed by element number. ulozPersonalistiku does not check them, so the caller
 * must do that first.
 */
#include "payroll/jmhz/personnel.h"

#include "payroll/jmhz/attributes.h"
#include "payroll/services/employee_values.h"

#include <QDate>

namespace payroll::jmhz {

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. Its order is also the order in which the window creates its tabs and the
// rows within them.
const std::vector<PolePersonalistiky> &polePersonalistiky()
{
    const QString z = QStringLiteral("Základní údaje"), s = QStringLiteral("Specifické údaje"), c = QStringLiteral("Cizinec");
    using D = DruhPole;
    // Labels contain accented letters and are decoded as UTF-8; element numbers and code list
    // names are plain ASCII. A delka of 0 means no limit.
    const auto f = [](const char *a, const QString &stranka, const char *popisek, D druh, const char *ciselnik = "",
                      int delka = 0) {
        return PolePersonalistiky{QLatin1String(a), stranka, QString::fromUtf8(popisek), druh, QLatin1String(ciselnik), delka};
    };
    static const std::vector<PolePersonalistiky> pole{
        f("10051", z, "OIČ", D::Cislice, "", 10),
        f("10228", z, "ID zaměstnání", D::Cislice, "", 0),
        f("10091", z, "Nejvyšší vzdělání", D::Ciselnik, "kategorie_dosazeneho_vzdelani"),
        f("10085", s, "Typ zdravotního omezení", D::Ciselnik, "typ_zdravotniho_omezeni"),
        f("10502", z, "Bližší určení PPV", D::Ciselnik, "blizsi_urceni_pracovne_pravniho_vztahu"),
        f("10086", s, "Přiznané od", D::Datum),
        f("10087", s, "Přiznané do", D::Datum),
        f("10090", s, "Držitel karty ZTP/P", D::Zaskrtnuti),
        f("10235", z, "Název pozice", D::Text, "", 100),
        f("10526", z, "Místo výkonu práce", D::Text),
        f("10234", z, "Profese (min. úroveň 3)", D::Ciselnik, "klasifikace_v_zamestnani"),
        f("10249", z, "Postavení v zaměstnání", D::Ciselnik, "klasifikace_postaveni_v_zamestnani"),
        f("10238", z, "Vedoucí zaměstnanec", D::Zaskrtnuti),
        f("10255", z, "Pracovní režim", D::Ciselnik, "pracovni_rezim"),
        f("10069", c, "Typ dokladu", D::Ciselnik, "typ_dokladu"),
        f("10070", c, "Číslo dokladu", D::Text),
        f("10071", c, "Kdo jej vydal", D::Text),
        f("10072", c, "Stát vydání dokladu", D::Ciselnik, "stat"),
        f("10414", c, "Volný přístup na trh práce", D::Zaskrtnuti),
        f("10068", c, "Kód státu rezidenství", D::Ciselnik, "stat"),
        f("10459", c, "Platnost změny kódu od", D::Datum),
        f("10105", c, "Důvod pro volný přístup na trh práce", D::Ciselnik, "duvod_pro_volny_pristup_na_trh_prace"),
        f("10106", c, "Důvod pracovního oprávnění", D::Ciselnik, "duvod_pracovniho_opravneni"),
        f("10107", c, "Vydala Krajská pobočka ÚP ČR", D::Ciselnik, "krajske_pobocky_up_cr"),
        f("10108", c, "Identifikátor pracovního oprávnění", D::Text),
        f("10109", c, "Trvání oprávnění od", D::Datum),
        f("10110", c, "Trvání oprávnění do", D::Datum),
        f("10248", z, "Požadované vzdělání", D::Ciselnik, "kategorie_dosazeneho_vzdelani"),
        f("10258", z, "Práce probíhá převážně", D::Ciselnik, "prubeh_prace"),
        f("10407", z, "Nepřetržitý provoz", D::Zaskrtnuti),
        f("10527", z, "Smlouva: Místo výkonu", D::Text),
        f("10528", z, "Smlouva: Název obce", D::Popis),
        f("10529", z, "Smlouva: Kód obce", D::Ciselnik, "obce"),
        f("10115", s, "Poživatel předčasného starobního důchodu", D::Zaskrtnuti),
        f("10504", s, "Poživatel starobního důchodu se sníženým důchodovým věkem", D::Zaskrtnuti),
    };
    return pole;
}

// Puts in an entry for each field of the table, one lookup apiece.
Hodnoty nactiPersonalistiku(db::Database &mzdy, int cislo)
{
    Hodnoty h;
    for (const PolePersonalistiky &p : polePersonalistiky())
        h.insert(p.atribut, ZjistiHodnotu(mzdy, cislo, p.atribut));
    return h;
}

// An element missing from the map reads as an empty string. This makes 10249 and 10234 mandatory
// in effect, because length 0 is below their minimum, while 10051, 10228 and the two dates may
// stay empty.
QStringList kontrolaPersonalistiky(const Hodnoty &h)
{
    QStringList chyby;
    // the code list's leaves, the only codes an employee may hold, have four digits
    if (h.value(QStringLiteral("10249")).size() < 4)
        chyby << QStringLiteral("Postavení v zaměstnání musí mít minimálně 4 znaky.");
    if (h.value(QStringLiteral("10234")).size() < 3)
        chyby << QStringLiteral("Profese musí mít minimálně 3 znaky.");
    const QString oic = h.value(QStringLiteral("10051"));
    if (!oic.isEmpty() && !PlatneOIC(oic))
        chyby << QStringLiteral("Neplatná specifikace OIČ.");
    // The table gives 10228 no length, so the input field does not cap it and the limit is kept
    // here.
    if (h.value(QStringLiteral("10228")).trimmed().size() > 22)
        chyby << QStringLiteral("ID zaměstnání musí mít maximálně 22 znaků.");
    // Empty passes. Otherwise the text must be a real calendar day: "1.2.2026" is accepted,
    // "31.2.2026" is not.
    const auto datum = [&](const char *a) {
        const QString t = h.value(QLatin1String(a)).trimmed();
        return t.isEmpty() || QDate::fromString(t, QStringLiteral("d.M.yyyy")).isValid();
    };
    if (!datum("10086"))
        chyby << QStringLiteral("Zdravotní omezení od musí být platné datum.");
    if (!datum("10087"))
        chyby << QStringLiteral("Zdravotní omezení do musí být platné datum.");
    return chyby;
}

// Takes a complete map. A field missing from h reads as empty, and storing an empty value removes
// the row, so a partial map would wipe the rest of the employee's data.
void ulozPersonalistiku(db::Database &mzdy, int cislo, const Hodnoty &h)
{
    db::Transaction t(mzdy);
    for (const PolePersonalistiky &p : polePersonalistiky())
        UlozHodnotu(mzdy, cislo, p.atribut, h.value(p.atribut));
    // Comes after the last field, so an exception on the way leaves the transaction uncommitted.
    t.commit();
}

} // namespace payroll::jmhz
