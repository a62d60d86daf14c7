/*
 * Supplies the data behind the two stable registers: their saved settings, the choice lists, the
 * text pieces of the heading and the rows themselves. For cattle, registr_skotu turns each animal
 * of one stable into a printable row; for pigs, registr_prasat finds the stables of a mark,
 * collects opening counts and movements, and adds a running balance. Both fill a work table and
 * return it sorted, reading it while the table object still exists. Numbers pass through
 * cislo_textem, which writes a missing one as "0", and the code after it treats "0" as no number.
 */
#include "livestock/stable/stable_registers.h"

#include "framework/base/input_checks.h"
#include "livestock/data/dates.h"
#include "platform/db/definitions.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace livestock::stajove {

namespace {
// The section names are part of the stored file: after a change here, values saved earlier are no
// longer found.
const QString kSekceSkotu = QStringLiteral("Prednastavene_hodnoty");
const QString kSekcePrasat = QStringLiteral("Stajovy_registr_prasat");

QString cestaVe(const QString &slozka, const QString &soubor)
{
    return QDir(slozka).filePath(soubor);
}

// Empty or unreadable text gives an invalid QDate, which the callers take as no date.
QDate dateZTextu(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("d.M.yyyy"));
}
} // namespace

// A missing stable number reads as -1. As long as no stable has that number, vybrana_staj then
// falls back to the first one in the list.
NastaveniSkotu cti_nastaveni_skotu(const QString &slozkaProgramu)
{
    const io::IniFile ini(cestaVe(slozkaProgramu, souborNastaveniSkotu()));
    NastaveniSkotu n;
    n.PohlaviJalovice = ini.readString(kSekceSkotu, QStringLiteral("PohlaviJalovice"));
    n.PohlaviByk = ini.readString(kSekceSkotu, QStringLiteral("PohlaviByk"));
    n.CisloStaje = ini.readInteger(kSekceSkotu, QStringLiteral("CisloStaje"), -1);
    n.Prichovky = ini.readString(kSekceSkotu, QStringLiteral("Prichovky"));
    return n;
}

void zapis_nastaveni_skotu(const QString &slozkaProgramu, const NastaveniSkotu &n)
{
    io::IniFile ini(cestaVe(slozkaProgramu, souborNastaveniSkotu()));
    ini.writeString(kSekceSkotu, QStringLiteral("PohlaviJalovice"), n.PohlaviJalovice);
    ini.writeString(kSekceSkotu, QStringLiteral("PohlaviByk"), n.PohlaviByk);
    ini.writeInteger(kSekceSkotu, QStringLiteral("CisloStaje"), n.CisloStaje);
    ini.writeString(kSekceSkotu, QStringLiteral("Prichovky"), n.Prichovky);
}

QString cislo_textem(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("0");
    const double d = v.toDouble();
    // Below 1e15 a double holds whole numbers exactly and the value fits qint64, so 1234567890.0
    // becomes "1234567890".
    if (d == std::floor(d) && std::abs(d) < 1e15)
        return QString::number(qint64(d));
    // Strips trailing zeros and, if nothing else is left behind it, the decimal point: 12.5 is
    // first "12.500000" and ends as "12.5".
    return QString::number(d, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Looks for the last three digits of the number in the two code lists. With jalovice "456,457" the
// number 123456 gives "J". The second test runs regardless of the first, so a code found in both
// lists ends as "B", and one found in neither stays "-".
QString pohlavi_skotu(const QString &identCislo, const QString &jalovice, const QString &byci)
{
    const QString konec = identCislo.right(3);
    QString p = QStringLiteral("-");
    if (jalovice.contains(konec))
        p = QStringLiteral("J");
    if (byci.contains(konec))
        p = QStringLiteral("B");
    return p;
}

// Loads both name lists once, so that jmeno needs no query for each animal. Stables go in first,
// which gives them precedence when a business partner in Dod_odb has the same number; within a
// table Pocitadlo decides.
JmenaCisel::JmenaCisel(db::Database &zvirata)
{
    for (const db::Record &r : zvirata.select(QStringLiteral("SELECT Cislo_UE, Nazev FROM Staje ORDER BY Pocitadlo")))
        m_radky.emplace_back(cislo_textem(r.value(0)), r.value(1).toString());
    for (const db::Record &r : zvirata.select(QStringLiteral("SELECT Dod_odb, Nazev FROM Dod_odb ORDER BY Pocitadlo")))
        m_radky.emplace_back(cislo_textem(r.value(0)), r.value(1).toString());
}

// The first row with the number settles the result, even if its name is empty. That case gives
// "nenalezeno", whereas a number found in no row gives "---".
QString JmenaCisel::jmeno(const QString &cislo) const
{
    for (const auto &[c, nazev] : m_radky)
        if (c == cislo)
            return nazev.isEmpty() ? QStringLiteral("nenalezeno") : nazev;
    return QStringLiteral("---");
}

// The number takes two places, padded with a space: stable 3 becomes " 3 " followed by its name.
// staj_z_polozky reads it back from those two characters, so the width must stay the same in both.
QString StajVyberu::polozka() const
{
    return QString::number(staj).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(' ') + nazev;
}

std::vector<StajVyberu> staje_k_vyberu(db::Database &zvirata)
{
    std::vector<StajVyberu> s;
    for (const db::Record &r : zvirata.select(
             QStringLiteral("SELECT Staj, Nazev, Cislo_UE, Cislo_UE_prasata FROM Staje ORDER BY Staj, Pocitadlo")))
        s.push_back({r.value(0).toInt(), r.value(1).toString(), cislo_textem(r.value(2)), r.value(3).toString()});
    return s;
}

// Returns an index into the same list the combo box was filled from, so the two must keep one
// order. Only an empty list gives -1.
int vybrana_staj(const std::vector<StajVyberu> &staje, int cisloStaje)
{
    for (size_t i = 0; i < staje.size(); ++i)
        if (staje[i].staj == cisloStaje)
            return int(i);
    return staje.empty() ? -1 : 0;
}

// Takes the two leading places written by polozka: " 3" loses its space and gives 3, "12" gives
// 12.
int staj_z_polozky(const QString &polozka)
{
    return polozka.left(2).remove(QLatin1Char(' ')).toInt();
}

QString tisknuto_pro_staj(const std::vector<StajVyberu> &staje, int staj)
{
    for (const StajVyberu &s : staje)
        if (s.staj == staj)
            return QStringLiteral("Tisknuto pro stáj: ") + s.cisloUE + QStringLiteral(" - ") + s.nazev;
    return QStringLiteral("Tisknuto pro stáj: nenalezena");
}

QString kde_je_interval_skotu()
{
    return QStringLiteral("Interval kategorií skotu se zadává v okně \"ÚE skotu\" hlavního okna (pole \"Kategorie\" "
                          "Od a Do) a uloží se zavřením toho okna. Stájový registr tiskne zvířata kategorií z tohoto "
                          "intervalu.");
}

// Reads the limits from text and stops at the first one that is empty or no whole number, so the
// user gets one message at a time. Both outputs can be relied on only when the result is true.
bool meze_kategorii_skotu(const RidZvir &rid, int &od, int &do_, QString &chyba)
{
    // The register has no interval of its own: the message sends the user to the window that keeps it.
    bool ok = false;
    od = rid.skot_kategorie_od.trimmed().toInt(&ok);
    if (!ok) {
        chyba = QStringLiteral("Nezadali jste dolní interval pro kategorii zvířat.\r\n\r\n") + kde_je_interval_skotu();
        return false;
    }
    do_ = rid.skot_kategorie_do.trimmed().toInt(&ok);
    if (!ok) {
        chyba = QStringLiteral("Nezadali jste horní interval pro kategorii zvířat.\r\n\r\n") + kde_je_interval_skotu();
        return false;
    }
    return true;
}

// Reads the animals of one stable within the category limits, converts each into a row of the work
// table and returns the table in the chosen order. The detour through a table lets the database
// sort by converted values, such as the padded IdentCislo.
std::vector<db::Record> registr_skotu(db::Database &zvirata, const ParametrySkotu &p)
{
    using namespace db;
    // A table of this run only: a second preview elsewhere builds its own.
    WorkTable tabulka(zvirata, QStringLiteral("Temp_stajovy_registr"),
                      {alpha("ID", 32), integer("Pocitadlo"), alpha("KodZemeOdkud", 2), alpha("IdentCislo", 12),
                       logical("JeNarozen"), date("Datum_zarazeni"), date("Datum_narozeni"), date("PoradiDatum"),
                       alpha("RegCisloOdkud", 12), alpha("StajOdkud", 2), alpha("Pohlavi", 1), alpha("Plemeno", 2),
                       alpha("PoznOdkud", 30), date("Datum_vyrazeni"), alpha("RegCisloKam", 12), alpha("StajKam", 2),
                       alpha("KodZemeKam", 2), alpha("ZnamkaMatky", 12), alpha("PoznKam", 30),
                       alpha("StatniRegOtce", 30)},
                      {primaryIndex({QStringLiteral("ID")}),
                       index(QStringLiteral("ByPoradiDatum"), {QStringLiteral("PoradiDatum"), QStringLiteral("Pocitadlo")})});
    const JmenaCisel jmena(zvirata);

    // Stays empty when all records are wanted. An animal counts as present as long as it has no
    // Datum_vyrazeni.
    QString podminka;
    if (p.vyber == VyberZaznamu::JenVeStavu)
        podminka = QStringLiteral(" AND p.Datum_vyrazeni IS NULL");
    else if (p.vyber == VyberZaznamu::JenVyrazene)
        podminka = QStringLiteral(" AND p.Datum_vyrazeni IS NOT NULL");
    Query q(zvirata, QStringLiteral("SELECT p.Pocitadlo, p.Inv_cislo, p.Datum_zarazeni, p.Datum_narozeni, p.odkud, "
                                    "p.KodZemeOdkud, p.Plemeno, p.Datum_vyrazeni, p.kam, p.KodZemeKam, p.StatniRegOtce "
                                    "FROM Zvi_pol p JOIN Staje s ON p.Staj = s.Staj WHERE p.Staj = :staj AND "
                                    "p.Kategorie >= :kategorie_od AND p.Kategorie <= :kategorie_do") +
                         podminka + QStringLiteral(" ORDER BY p.Pocitadlo"));
    q.bind(QStringLiteral(":staj"), p.staj);
    q.bind(QStringLiteral(":kategorie_od"), p.kategorieOd);
    q.bind(QStringLiteral(":kategorie_do"), p.kategorieDo);

    // The question marks are filled by position from hodnoty below, so the columns here and the
    // values there must keep the same order and number, 19 each.
    Query vloz(zvirata, QStringLiteral("INSERT INTO %1 (ID, Pocitadlo, KodZemeOdkud, IdentCislo, Datum_zarazeni, "
                                       "Datum_narozeni, PoradiDatum, RegCisloOdkud, StajOdkud, Pohlavi, Plemeno, "
                                       "PoznOdkud, Datum_vyrazeni, RegCisloKam, StajKam, KodZemeKam, ZnamkaMatky, "
                                       "PoznKam, StatniRegOtce) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                                    .arg(tabulka.name()));
    const auto zeme = [](const QVariant &v) {
        const QString t = v.toString().trimmed();
        return t.isEmpty() ? QStringLiteral("CZ") : t;
    };
    // Splits a number into holder and stable: 1234567890 gives "12345678" here and "90" in
    // stajCisla. For "0" the holder is empty and the stable "--". The qMin keeps the cut within
    // the length of a one-digit number.
    const auto drzitel = [](const QString &cislo) { return cislo == QLatin1String("0") ? QString() : cislo.chopped(qMin(2, int(cislo.size()))); };
    const auto stajCisla = [](const QString &cislo) { return cislo == QLatin1String("0") ? QStringLiteral("--") : cislo.right(2); };
    while (q.next()) {
        const QString ident = cislo_textem(q.value(1));
        const QDate zarazeni = q.value(2).toDate(), narozeni = q.value(3).toDate();
        const QString odkud = cislo_textem(q.value(4)), kam = cislo_textem(q.value(8));
        // A birth date changes the meaning of odkud: for such an animal the number goes into
        // ZnamkaMatky and the origin columns stay empty; without it the number is split into
        // holder and stable.
        const bool narozen = narozeni.isValid();
        QString poznOdkud;
        // A birth on the day of entry marks the animal as bred here. Otherwise a number other than
        // "0" is replaced by its name.
        if (narozen && narozeni == zarazeni)
            poznOdkud = QStringLiteral("vlastní chov");
        else if (odkud != QLatin1String("0"))
            poznOdkud = jmena.jmeno(odkud);
        const QVariantList hodnoty{framework::nove_guid(),
                                   q.value(0),
                                   zeme(q.value(5)),
                                   dopln_text_zleva(ident, 12, QLatin1Char('0')),
                                   zarazeni,
                                   narozeni,
                                   zarazeni,
                                   narozen ? QString() : drzitel(odkud),
                                   narozen ? QString() : stajCisla(odkud),
                                   pohlavi_skotu(ident, p.jalovice, p.byci),
                                   q.value(6).toString(),
                                   poznOdkud.left(30),
                                   q.value(7).toDate(),
                                   drzitel(kam),
                                   stajCisla(kam),
                                   zeme(q.value(9)),
                                   narozen ? odkud : QString(),
                                   kam != QLatin1String("0") ? jmena.jmeno(kam).left(30) : QString(),
                                   q.value(10).toString()};
        // Query parameters are counted from 1, the list from 0.
        for (int i = 0; i < hodnoty.size(); ++i)
            vloz.bind(i + 1, hodnoty.at(i));
        vloz.exec();
    }
    // IdentCislo is padded with zeros to 12 places, so sorting it as text follows the number: 95
    // comes before 123, which plain text would reverse. Pocitadlo settles equal values.
    const QString poradi = p.trideni == TrideniSkotu::DatumZarazeni ? QStringLiteral("PoradiDatum, Pocitadlo")
                                                                   : QStringLiteral("IdentCislo, Pocitadlo");
    return zvirata.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabulka.name(), poradi));
}

// --- pigs ---

QStringList tetovaci_znaky(db::Database &zvirata)
{
    // Lists each mark once, in the order of Pocitadlo, and leaves out stables whose mark is blank.
    // The mark is kept as stored, with any spaces, because staje_znaku compares it untrimmed.
    QStringList znaky;
    for (const db::Record &r : zvirata.select(QStringLiteral("SELECT Cislo_UE_prasata FROM Staje ORDER BY Pocitadlo"))) {
        const QString z = r.value(0).toString();
        if (!z.trimmed().isEmpty() && !znaky.contains(z))
            znaky << z;
    }
    return znaky;
}

// Finds the stables that share a mark, ignoring upper and lower case. Their order by Pocitadlo is
// that of the list in the window and of the printed heading.
std::vector<StajVyberu> staje_znaku(db::Database &zvirata, const QString &znak)
{
    std::vector<StajVyberu> s;
    for (const db::Record &r : zvirata.select(
             QStringLiteral("SELECT Staj, Nazev, Cislo_UE, Cislo_UE_prasata FROM Staje ORDER BY Pocitadlo"))) {
        if (r.value(3).toString().toUpper() == znak.toUpper())
            s.push_back({r.value(0).toInt(), r.value(1).toString(), cislo_textem(r.value(2)), r.value(3).toString()});
    }
    return s;
}

// One line for each stable, for example "03 Nová (stáj ÚE 12345678)" for stable 3 with the number
// 1234567890, of which the first eight characters are shown.
QString text_staji(const std::vector<StajVyberu> &staje)
{
    QStringList radky;
    for (const StajVyberu &s : staje)
        radky << QString::number(s.staj).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') + s.nazev +
                     QStringLiteral(" (stáj ÚE ") + s.cisloUE.left(8) + QLatin1Char(')');
    return radky.join(QLatin1Char('\n'));
}

// Each number ends with its own line break, the last one included; no stables give an empty text.
QString promenna_staje(const std::vector<StajVyberu> &staje)
{
    QString t;
    for (const StajVyberu &s : staje)
        t += s.cisloUE.left(8) + QStringLiteral("\r\n");
    return t;
}

// An empty adr2 drops out with its line break, so no blank line is left above adr3.
QString adresa_hospodarstvi(const QString &adr2, const QString &adr3)
{
    return (adr2.isEmpty() ? QString() : adr2 + QStringLiteral("\r\n")) + adr3 + QStringLiteral("\r\n");
}

// Cuts a number to the eight characters of the ODKUD_KAM column: 1234567890 becomes "12345678". A
// missing number or zero becomes eight zeros, which also places the row first among those of its
// day.
QString odkud_kam(const QVariant &cislo)
{
    QString t = cislo_textem(cislo);
    if (t == QLatin1String("0"))
        t = QStringLiteral("0000000000");
    return t.left(8);
}

void cti_obdobi_prasat(const QString &slozkaProgramu, QDate &od, QDate &do_)
{
    const io::IniFile ini(cestaVe(slozkaProgramu, souborNastaveniPrasat()));
    od = dateZTextu(ini.readString(kSekcePrasat, QStringLiteral("Datum_od")));
    do_ = dateZTextu(ini.readString(kSekcePrasat, QStringLiteral("Datum_do")));
}

// An invalid date is written as empty text, which cti_obdobi_prasat reads back as an invalid date,
// so a period not filled in survives the round trip.
void zapis_obdobi_prasat(const QString &slozkaProgramu, const QDate &od, const QDate &do_)
{
    io::IniFile ini(cestaVe(slozkaProgramu, souborNastaveniPrasat()));
    const auto text = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString(); };
    ini.writeString(kSekcePrasat, QStringLiteral("Datum_od"), text(od));
    ini.writeString(kSekcePrasat, QStringLiteral("Datum_do"), text(do_));
}

// Works in two passes. The first runs six queries for each stable of the mark and stores their
// rows; the second walks the table in print order and writes the balance after each row. The
// balance cannot be counted in the first pass, because the queries deliver rows by kind and not by
// date.
std::vector<db::Record> registr_prasat(db::Database &zvirata, const QString &znak, const QDate &od,
                                       const QDate &do_, const std::function<void()> &poVyberech)
{
    using namespace db;
    WorkTable tabulka(zvirata, QStringLiteral("SRP_"),
                      {alpha("ID", 32), alpha("SYS_TYP", 2), smallint("STAJ"), date("DATUM"), alpha("KOD_UDALOSTI", 2),
                       integer("POCET"), alpha("ODKUD_KAM", 8), alpha("KOD_ZEME", 3), integer("KONECNY_STAV")},
                      {primaryIndex({QStringLiteral("ID")}),
                       index(QStringLiteral("ByPoradi"), {QStringLiteral("STAJ"), QStringLiteral("DATUM"),
                                                          QStringLiteral("ODKUD_KAM"), QStringLiteral("KOD_UDALOSTI")})});
    // The balance starts as 0 and is filled in by the second pass.
    Query vloz(zvirata, QStringLiteral("INSERT INTO %1 (ID, SYS_TYP, STAJ, DATUM, KOD_UDALOSTI, POCET, ODKUD_KAM, "
                                       "KOD_ZEME, KONECNY_STAV) VALUES (?,?,?,?,?,?,?,'CZE',0)")
                                    .arg(tabulka.name()));
    // Only categories reported to the central registry take part.
    const QString hrom = QStringLiteral(" FROM Zvi_hrom h JOIN Kateg k ON k.Cislo = h.Kategorie "
                                        "LEFT JOIN Pohyby m ON m.Cislo = h.Pohyb WHERE k.je_UE AND h.Staj = :staj ");
    // Leaves the movement join and the condition to each query, because entries are joined through
    // Pohyb_zar and departures through Pohyb_vyr.
    const QString pol = QStringLiteral(" FROM Zvi_pol p JOIN Kateg k ON k.Cislo = p.Kategorie ");
    struct Vyber {
        const char *typ;
        QString sql; // columns: date, from/to, event code, count
    };
    // H reads group records and P single animals; 0 is the opening count, + entries and -
    // departures. P0 counts an animal that leaves on the first day, since P- subtracts it that
    // same day. P- negates its count, while H- adds up Ksp as stored, so the balance falls there
    // only if those values are negative. Grouping the opening queries by stable means that a
    // stable with nothing to count gives no row instead of an empty one.
    const Vyber vybery[] = {
        {"H0", QStringLiteral("SELECT NULL, NULL, '29', SUM(h.Ksp)") + hrom +
                   QStringLiteral("AND (h.Datum_pohybu < :od OR h.Pohyb IS NULL OR h.Pohyb = 0) AND h.Ksp <> 0 GROUP BY h.Staj")},
        {"H+", QStringLiteral("SELECT h.Datum_pohybu, h.odkud_kam, m.Cislo_UE, SUM(h.Ksp)") + hrom +
                   QStringLiteral("AND h.Datum_pohybu >= :od AND h.Datum_pohybu <= :do AND h.Pohyb BETWEEN 1 AND 49 "
                                  "AND h.Ksp <> 0 GROUP BY h.Datum_pohybu, h.odkud_kam, m.Cislo_UE")},
        {"H-", QStringLiteral("SELECT h.Datum_pohybu, h.odkud_kam, m.Cislo_UE, SUM(h.Ksp)") + hrom +
                   QStringLiteral("AND h.Datum_pohybu >= :od AND h.Datum_pohybu <= :do AND h.Pohyb BETWEEN 50 AND 99 "
                                  "AND h.Ksp <> 0 GROUP BY h.Datum_pohybu, h.odkud_kam, m.Cislo_UE")},
        {"P0", QStringLiteral("SELECT NULL, NULL, '29', COUNT(*)") + pol +
                   QStringLiteral("WHERE k.je_UE AND p.Staj = :staj AND (p.Datum_zarazeni IS NULL OR p.Datum_zarazeni < :od) "
                                  "AND (p.Datum_vyrazeni IS NULL OR p.Datum_vyrazeni >= :od) "
                                  "GROUP BY p.Staj")},
        {"P+", QStringLiteral("SELECT p.Datum_zarazeni, p.odkud, m.Cislo_UE, COUNT(*)") + pol +
                   QStringLiteral("LEFT JOIN Pohyby m ON m.Cislo = p.Pohyb_zar WHERE k.je_UE AND p.Staj = :staj AND "
                                  "p.Datum_zarazeni >= :od AND p.Datum_zarazeni <= :do "
                                  "GROUP BY p.Datum_zarazeni, p.odkud, m.Cislo_UE")},
        {"P-", QStringLiteral("SELECT p.Datum_vyrazeni, p.kam, m.Cislo_UE, -COUNT(*)") + pol +
                   QStringLiteral("LEFT JOIN Pohyby m ON m.Cislo = p.Pohyb_vyr WHERE k.je_UE AND p.Staj = :staj AND "
                                  "p.Datum_vyrazeni >= :od AND p.Datum_vyrazeni <= :do "
                                  "GROUP BY p.Datum_vyrazeni, p.kam, m.Cislo_UE")},
    };
    for (const StajVyberu &s : staje_znaku(zvirata, znak)) {
        for (const Vyber &v : vybery) {
            Query q(zvirata, v.sql);
            q.bind(QStringLiteral(":staj"), s.staj);
            q.bind(QStringLiteral(":od"), od);
            // The two opening queries look only at the time before the period and have no :do to
            // bind.
            if (v.sql.contains(QLatin1String(":do")))
                q.bind(QStringLiteral(":do"), do_);
            while (q.next()) {
                // The opening rows come with a null date. They get the first day of the period and
                // zeros as ODKUD_KAM, so they sort ahead of that day's movements with a real
                // number; among rows with zeros the event code decides.
                const bool pocatecni = q.value(0).isNull() && QLatin1String(v.typ).endsWith(QLatin1Char('0'));
                vloz.bind(1, framework::nove_guid());
                vloz.bind(2, QString::fromLatin1(v.typ));
                vloz.bind(3, s.staj);
                vloz.bind(4, pocatecni ? od : q.value(0).toDate());
                // A movement without a match in Pohyby has no event code; the left join keeps its
                // row, so the animals still count in the balance.
                vloz.bind(5, q.value(2).isNull() ? QString() : cislo_textem(q.value(2)).left(2));
                vloz.bind(6, q.value(3).toInt());
                vloz.bind(7, pocatecni ? odkud_kam(0) : odkud_kam(q.value(1)));
                vloz.exec();
            }
        }
    }
    // The hook is optional and runs when the rows are stored but the balances are still 0.
    if (poVyberech)
        poVyberech();
    // The state runs over the whole table: a mark's second stable goes on from the first.
    const QString poradi = QStringLiteral(" ORDER BY STAJ, DATUM, ODKUD_KAM, KOD_UDALOSTI");
    {
        // All balances are written in one transaction, committed after the last row, so they take
        // effect together.
        Transaction t(zvirata);
        Query uprav(zvirata, QStringLiteral("UPDATE %1 SET KONECNY_STAV = ? WHERE ID = ?").arg(tabulka.name()));
        qint64 stav = 0;
        // This must be the same order as in the final select, or the balances would not follow the
        // printed rows. Counts of 10, 5 and -3 give the balances 10, 15 and 12.
        for (const Record &r : zvirata.select(QStringLiteral("SELECT ID, POCET FROM %1").arg(tabulka.name()) + poradi)) {
            stav += r.value(1).toLongLong();
            uprav.bind(1, stav);
            uprav.bind(2, r.value(0));
            uprav.exec();
        }
        t.commit();
    }
    return zvirata.select(QStringLiteral("SELECT * FROM %1").arg(tabulka.name()) + poradi);
}

} // namespace livestock::stajove
