/*
 * Computes the lines of the monthly social insurance overview from one month's payroll table, with
 * a separate calculation for each generation of the law, and keeps the employer's identification
 * and the 2009 extras in Nastaveni.ini. Each calculation first checks that the month's table
 * exists, then sums its rows by module number and, for most lines, by the first character of
 * Poznamka. The generations before 2025 return their results as texts in a Radky, where the order
 * of first insertion is the order of the lines. The 2025 one returns a typed structure with a list
 * of discounted employees instead. The 2009 totals can be recomputed from the line texts alone,
 * without another read of the database.
 */
#include "payroll/premiums/premium_lines.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "payroll/bankorders/insurance_sums.h"
#include "payroll/payslip/rounding.h"
#include "payroll/services/month_sums.h"
#include "payroll/tables/month_tables.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace payroll::premiums {

namespace Z = zaokrouhleni;

namespace {

// The identification and the 2009 data share this section, so renaming it would cut off everything
// already stored in the settings.
const QString kSekce = QStringLiteral("Data_Form117");

qint64 nahoru(double x)
{
    return qint64(framework::zaokrouhli_dle_typu(2, x));
}

qint64 zaokrouhlene(double x)
{
    return qint64(Z::na_desetiny(x, 0));
}

// A fixed amount plus base x rate %, rounded up once, in ten-thousandths of a crown so that an
// exact product never gains a crown.
qint64 nahoru_se_sazbou(double pevne, qint64 zaklad, double procent)
{
    // The product is formed before the division by 100, so whole-crown bases lose nothing to early
    // truncation. With 100.00 fixed, base 10001 and 25 %, the parts are 1,000,000 and 25,002,500,
    // together 26,002,500 ten-thousandths.
    const qint64 t = Z::halire(pevne) * 100 + zaklad * Z::sazba(procent) / 100;
    const qint64 cele = t / 10000;
    // 26,002,500 gives 2600 with remainder 2500, hence 2601 crowns. A negative t needs no
    // correction, because integer division already truncates it toward zero, which is upward.
    return (t % 10000 > 0) ? cele + 1 : cele;
}

// The first character of Poznamka among `druhy` (or, with `krome`, not among them).
QString podminkaDruhu(const QString &druhy, bool krome)
{
    QStringList znaky;
    // The characters go into the SQL text as they are, so `druhy` has to be a fixed string of
    // plain characters such as "1234", which becomes '1','2','3','4'.
    for (QChar c : druhy)
        znaky << QStringLiteral("'") + c + QStringLiteral("'");
    // The leading AND means the caller's query must already have a WHERE. COALESCE matters for the
    // negated form: a NULL note would make NOT IN yield NULL and drop the row, whereas the empty
    // string passes and is counted.
    return QStringLiteral(" AND substr(COALESCE(Poznamka, ''), 1, 1) %1 IN (%2)")
        .arg(krome ? QStringLiteral("NOT") : QString(), znaky.join(QLatin1Char(',')));
}

// Sums over one month's payroll table. It holds a reference to the database, which must outlive
// it, and does not check that the table exists; the calculations do that before they build one.
class Listina {
public:
    Listina(db::Database &mzdy, int mesic) : m_mzdy(mzdy), m_tabulka(listina(mesic)) {}

    // TOTAL gives 0.0 when no row matches, where SUM would give NULL, so a module without rows
    // needs no special case. `podminka` is appended to the WHERE and must therefore begin with
    // AND.
    double suma(int modul, const QString &podminka = {}) const
    {
        return m_mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Modul = :m").arg(m_tabulka) + podminka,
                             {{QStringLiteral("m"), modul}})
            .toDouble();
    }
    double druhy(int modul, const QString &druhy, bool krome = false) const
    {
        return suma(modul, podminkaDruhu(druhy, krome));
    }
    // Sums module 5 over the given columns. Zero and negative column numbers are skipped, and if
    // none remain the result is 0 without a query.
    double nahrady(const QList<int> &sloupce) const
    {
        QStringList s;
        for (int c : sloupce)
            if (c > 0)
                s << QString::number(c);
        if (s.isEmpty())
            return 0;
        return suma(5, QStringLiteral(" AND Sloupec IN (%1)").arg(s.join(QLatin1Char(','))));
    }
    const QString &tabulka() const { return m_tabulka; }

private:
    db::Database &m_mzdy;
    QString m_tabulka;
};

// Writes the text "0" into each named line. It serves both to fill a month that has no payroll
// table and to reserve the places of totals computed later.
void nuly(Radky &r, const QStringList &pole)
{
    for (const QString &p : pole)
        r.nastav(p, QStringLiteral("0"));
}

// The lines 2010 to 2015 share.
void zakladni_radky(Radky &r, const Listina &l, db::Database &mzdy, int mesic, int rok, const Sazby &s)
{
    // The order of these calls is the order of the lines and has to match radky2010(), which
    // supplies the same lines when the month has no table.
    r.nastav(QStringLiteral("scPojSZaklad"), nahoru(l.druhy(61, QStringLiteral("5"))));
    r.nastav(QStringLiteral("scPojSCastka"), nahoru(l.druhy(7, QStringLiteral("5"))));
    r.nastav(QStringLiteral("scPocetZamestnancuCelkem"), pocet_zamestnancu(mzdy, mesic, rok));
    r.nastav(QStringLiteral("scPojBezZaklad"), nahoru(l.druhy(61, QStringLiteral("1234"))));
    // Kinds 1 to 5 are summed together and rounded on their own, so this base need not equal the
    // two separately rounded bases for kind 5 and kinds 1 to 4 added up. The employer's amount is
    // then taken from this rounded base.
    const qint64 zaklad = nahoru(l.druhy(61, QStringLiteral("12345")));
    r.nastav(QStringLiteral("scPojZamteleZaklad"), zaklad);
    r.nastav(QStringLiteral("scPojZamteleCastka"), Z::procento_nahoru(double(zaklad), s.zamestnavatel));
    r.nastav(QStringLiteral("scPojBezCastka"), nahoru(l.druhy(7, QStringLiteral("1234"))));
}

// Names of the lines set by zakladni_radky(), in the same order. spocitej_2010() appends two more
// and reaches them as indexes 7 and 8, so adding a name here means moving those indexes as well.
const QStringList &radky2010()
{
    static const QStringList p{QStringLiteral("scPojSZaklad"),       QStringLiteral("scPojSCastka"),
                               QStringLiteral("scPocetZamestnancuCelkem"), QStringLiteral("scPojBezZaklad"),
                               QStringLiteral("scPojZamteleZaklad"), QStringLiteral("scPojZamteleCastka"),
                               QStringLiteral("scPojBezCastka")};
    return p;
}

// The paid days of a sickness or care record: three digits at 23, 26, 41 and 50.
int dny_zaznamu(const QString &zaznam)
{
    int dny = 0;
    // The positions count from 1, hence the minus one for mid(). A record that is too short or has
    // blanks there adds 0 days; "005" at 23 and "010" at 26 with nothing further give 15.
    for (int pozice : {23, 26, 41, 50})
        dny += zaznam.mid(pozice - 1, 3).trimmed().toInt();
    return dny;
}

} // namespace

// The tests run from the newest year down and the first match wins, so the order matters: 2012
// fails the first three and lands in G2010. Years before 2009 also fall into G2009.
Generace generace(int rok)
{
    if (rok >= 2025)
        return Generace::G2025;
    if (rok >= 2016)
        return Generace::G2016;
    if (rok == 2015)
        return Generace::G2015;
    if (rok >= 2010)
        return Generace::G2010;
    return Generace::G2009;
}

QString trida_dialogu(Generace g)
{
    switch (g) {
    case Generace::G2009: return QStringLiteral("TForm117");
    case Generace::G2010: return QStringLiteral("TFPrehPoj");
    case Generace::G2015: return QStringLiteral("TFPrehPoj2015");
    case Generace::G2016: return QStringLiteral("TForm148");
    case Generace::G2025: return QStringLiteral("TForm199");
    }
    // Reached only by a value that has no case above; the caller then gets an empty name.
    return {};
}

// Replaces the text of an existing line in place, so a recalculated line keeps its position; an
// unknown name is appended at the end.
void Radky::nastav(const QString &pole, const QString &text)
{
    for (auto &p : m_polozky)
        if (p.first == pole) {
            p.second = text;
            return;
        }
    m_polozky.emplace_back(pole, text);
}

// A missing line reads as an empty string, not as "0". cele() refuses an empty text, so a missing
// input stops the 2009 recalculation instead of counting as zero.
QString Radky::operator[](const QString &pole) const
{
    for (const auto &p : m_polozky)
        if (p.first == pole)
            return p.second;
    return {};
}

QString nastaveni(const QString &dirMzdy)
{
    return QDir(dirMzdy).filePath(QStringLiteral("Nastaveni.ini"));
}

namespace {

// Pairs an ini key with the member it fills. Loading and saving both walk the one table below, so
// a row added there is enough to have a new field both read and written.
struct KlicIdentifikace {
    const char *klic;
    QString Identifikace::*pole;
};
const KlicIdentifikace kKlice[] = {
    {"OsszKod", &Identifikace::OsszKod},     {"OsszNazev", &Identifikace::OsszNazev},
    {"Nazev", &Identifikace::Nazev},         {"Ic", &Identifikace::Ic},
    {"VS", &Identifikace::VS},               {"Ulice", &Identifikace::Ulice},
    {"Cp", &Identifikace::Cp},               {"Obec", &Identifikace::Obec},
    {"Psc", &Identifikace::Psc},             {"Stat", &Identifikace::Stat},
    {"BankovniSpojeni", &Identifikace::BankovniSpojeni}, {"Prijmeni", &Identifikace::Prijmeni},
    {"Jmeno", &Identifikace::Jmeno},         {"Telefon", &Identifikace::Telefon},
    {"Email", &Identifikace::Email},
};

// Month as two digits, 3 as "03", used as the suffix of keys kept per month, such as
// DavkyVyrovCastka03.
QString mm(int mesic)
{
    return QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0'));
}

} // namespace

Identifikace nacti_identifikaci(const QString &dirMzdy)
{
    const io::IniFile ini(nastaveni(dirMzdy));
    Identifikace id;
    for (const KlicIdentifikace &k : kKlice)
        id.*k.pole = ini.readString(kSekce, QString::fromLatin1(k.klic));
    // The default applies only when the key is absent; a country deliberately saved as empty stays
    // empty.
    if (!ini.valueExists(kSekce, QStringLiteral("Stat")))
        id.Stat = QStringLiteral("CZ");
    return id;
}

// Stops at the first key that fails and returns its error; the keys after it are not attempted.
io::Status uloz_identifikaci(const QString &dirMzdy, const Identifikace &id)
{
    io::IniFile ini(nastaveni(dirMzdy));
    for (const KlicIdentifikace &k : kKlice)
        if (io::Status s = ini.writeString(kSekce, QString::fromLatin1(k.klic), id.*k.pole); !s)
            return s;
    return io::Status();
}

// The form flag and the rate code have one key for all months, while the two adjustment values are
// stored per month.
Udaje2009 nacti_udaje_2009(const QString &dirMzdy, int mesic)
{
    const io::IniFile ini(nastaveni(dirMzdy));
    Udaje2009 u;
    u.formular = ini.readBool(kSekce, QStringLiteral("Formular"), false);
    // Anything other than 2 is read as 1, so the rest of the code meets only these two values.
    u.kodSazby = ini.readInteger(kSekce, QStringLiteral("KodSazbyPojistneho"), 1) == 2 ? 2 : 1;
    u.vyrovPripadu = QString::number(ini.readInteger(kSekce, QStringLiteral("DavkyVyrovPripadu") + mm(mesic), 0));
    u.vyrovCastka = QString::number(ini.readInteger(kSekce, QStringLiteral("DavkyVyrovCastka") + mm(mesic), 0));
    return u;
}

io::Status uloz_udaje_2009(const QString &dirMzdy, int mesic, const Udaje2009 &u)
{
    io::IniFile ini(nastaveni(dirMzdy));
    if (io::Status s = ini.writeBool(kSekce, QStringLiteral("Formular"), u.formular); !s)
        return s;
    // Both numbers are parsed before either is written, so a bad amount cannot leave a new case
    // count beside an old amount. The form flag has already been written by then.
    const auto pripadu = cele(u.vyrovPripadu);
    if (!pripadu)
        return io::Status::failure(pripadu.error());
    const auto castka = cele(u.vyrovCastka);
    if (!castka)
        return io::Status::failure(castka.error());
    if (io::Status s = ini.writeInteger(kSekce, QStringLiteral("DavkyVyrovPripadu") + mm(mesic), int(*pripadu)); !s)
        return s;
    return ini.writeInteger(kSekce, QStringLiteral("DavkyVyrovCastka") + mm(mesic), int(*castka));
}

// Parses a whole number with an optional minus, ignoring blanks at the ends. Empty text, "12,5"
// and "1 000" are refused with a message quoting the text as entered.
io::Result<qint64> cele(const QString &text)
{
    // At most fifteen digits are accepted, which always fits in qint64, so the conversion below
    // cannot overflow.
    static const QRegularExpression vzor(QStringLiteral("^-?[0-9]{1,15}$"));
    const QString t = text.trimmed();
    if (!vzor.match(t).hasMatch())
        return io::Result<qint64>::failure(QStringLiteral("Hodnota ") + text + QStringLiteral(" není celé číslo."));
    return t.toLongLong();
}

// Picks which of three configured percentages applies to the month. June 2019 still takes the
// controlling rate, July 2019 already takes `procSoc2`, and everything before 2016 takes
// `procPrehled`.
double sazba_zamestnavatele(int rok, int mesic, double ridiciZamestnavatel, double procPrehled, double procSoc2)
{
    if (rok < 2016)
        return procPrehled;
    if (rok < 2019 || (rok == 2019 && mesic <= 6))
        return ridiciZamestnavatel;
    return procSoc2;
}

// `nuly` adds the notice that zeros will be used. The generations that return zero lines pass
// true; 2025 passes false because it returns a failure and no figures.
QString zprava_chybi_listina(int mesic, int rok, bool nuly)
{
    QString z = QStringLiteral("Výplatní listina za měsíc ") + framework::nazev_mesice(mesic, rok)
                + QStringLiteral(" nebyla nalezena.");
    if (nuly)
        z += QStringLiteral("\nBudou dosazeny nulové hodnoty.");
    return z;
}

int pocet_zamestnancu(db::Database &mzdy, int mesic, int rok)
{
    // Going to the first of the next month and back one day gives the right last day for every
    // length of month, for example 29 February 2024.
    const QDate posledni = QDate(rok, mesic, 1).addMonths(1).addDays(-1);
    // Counts module 61 rows, leaving out kind 3. The left join keeps rows whose worker has no
    // card. A worker with an end date counts only if it falls after the last day of the month, so
    // one leaving exactly on that day is left out.
    return mzdy
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 l LEFT JOIN Os_karty k ON k.Cislo = l.Cislo_pracovnika "
                               "WHERE l.Modul = 61 AND substr(COALESCE(l.Poznamka, ''), 1, 1) <> '3' "
                               "AND (k.Cislo IS NULL OR k.pomer_do IS NULL OR k.pomer_do = '' OR k.pomer_do > :d)")
                    .arg(listina(mesic)),
                {{QStringLiteral("d"), posledni}})
        .toInt();
}

Vypocet spocitej_2009(db::Database &mzdy, int mesic, int rok, const Sazby &s, const Udaje2009 &u)
{
    // The code below addresses these names by index, and their order is also the order of the
    // lines. New names must not be inserted without renumbering the uses.
    static const QStringList pole{
        QStringLiteral("scPocetZamestnancuCelkem"), QStringLiteral("scPocetZamestnancuSlevy"),
        QStringLiteral("scUhrnSlev"),               QStringLiteral("scMimoradnaSleva"),
        QStringLiteral("scPojistneNemocZaklad"),    QStringLiteral("scPojistneDuchodZaklad"),
        QStringLiteral("scPojistneNemocCastka"),    QStringLiteral("scPojistneDuchodCastka"),
        QStringLiteral("scNahradaNeschop"),         QStringLiteral("scNahradaNeschopPolovina"),
        QStringLiteral("scDavkyNemocDnu"),          QStringLiteral("scDavkyNemocCastka"),
        QStringLiteral("scDavkyOcrDnu"),            QStringLiteral("scDavkyOcrCastka"),
        QStringLiteral("scDavkyPpmPripadu"),        QStringLiteral("scDavkyPpmCastka"),
        QStringLiteral("scPojistneCelkem"),         QStringLiteral("scRozdilPojistnehoASlevy"),
        QStringLiteral("scDavkyUhrn"),              QStringLiteral("scPojistneKUhrade")};
    Vypocet v;
    if (!mzdy.tableExists(listina(mesic))) {
        v.zprava = zprava_chybi_listina(mesic, rok, true);
        nuly(v.radky, pole);
        v.radky.nastav(QStringLiteral("scDavkyVyrovPripadu"), u.vyrovPripadu);
        v.radky.nastav(QStringLiteral("scDavkyVyrovCastka"), u.vyrovCastka);
        return v;
    }
    const Listina l(mzdy, mesic);
    Radky &r = v.radky;
    r.nastav(pole[0], pocet_zamestnancu(mzdy, mesic, rok));
    int slev = 0;
    double slevy = 0;
    // The discount table is optional; without it both the count and the sum stay zero.
    if (mzdy.tableExists(QStringLiteral("SlevySocPoj"))) {
        // An aggregate query without GROUP BY returns exactly one row even when nothing matches,
        // so front() has a record to read.
        const auto rr = mzdy.select(QStringLiteral("SELECT COUNT(*), TOTAL(Sleva) FROM SlevySocPoj WHERE Mesic = :m AND Sleva > 0"),
                                    {{QStringLiteral("m"), mesic}});
        slev = rr.front().value(0).toInt();
        slevy = rr.front().value(1).toDouble();
    }
    r.nastav(pole[1], slev);
    r.nastav(pole[2], zaokrouhlene(slevy));
    r.nastav(pole[3], QStringLiteral("0"));
    // Kind 3 is separated from all the rest, and the rest includes rows with an empty note.
    // Together the two bases cover every module 61 row once.
    const qint64 nemocZaklad = nahoru(l.druhy(61, QStringLiteral("3"), true));
    const qint64 duchodZaklad = nahoru(l.druhy(61, QStringLiteral("3")));
    r.nastav(pole[4], nemocZaklad);
    r.nastav(pole[5], duchodZaklad);
    // The module 7 sum enters unrounded and the percentage is applied to the already rounded base,
    // so only the final amount is rounded.
    r.nastav(pole[6], nahoru_se_sazbou(l.druhy(7, QStringLiteral("3"), true), nemocZaklad, s.zamestnavatel));
    r.nastav(pole[7], nahoru_se_sazbou(l.druhy(7, QStringLiteral("3")), duchodZaklad, s.duchodove));
    const qint64 nahrada = nahoru(l.nahrady(s.sloupceNahrad));
    r.nastav(pole[8], nahrada);
    // Rate code 2 carries over the whole compensation and code 1 half of it: 1000 gives 1000 or
    // 500.
    r.nastav(pole[9], u.kodSazby == 2 ? nahrada : nahoru(double(nahrada) * 0.5));

    const auto davky = mzdy.select(
        QStringLiteral("SELECT upper(substr(COALESCE(Poznamka, ''), 1, 1)), COALESCE(Poznamka, ''), Hodnota FROM %1 "
                       "WHERE Modul = 4 ORDER BY Pocitadlo")
            .arg(l.tabulka()));
    int nemocDnu = 0, ocrDnu = 0, ppm = 0;
    double nemoc = 0, ocr = 0, ppmCastka = 0;
    // Module 4 records are sorted by the first letter of their note, with case already levelled by
    // the query. N and O add up days and amounts, P counts cases instead of days, and other
    // letters are ignored.
    for (const db::Record &d : davky) {
        const QString druh = d.value(0).toString();
        if (druh == QLatin1String("N")) {
            nemocDnu += dny_zaznamu(d.value(1).toString());
            nemoc += d.value(2).toDouble();
        } else if (druh == QLatin1String("O")) {
            ocrDnu += dny_zaznamu(d.value(1).toString());
            ocr += d.value(2).toDouble();
        } else if (druh == QLatin1String("P")) {
            ++ppm;
            ppmCastka += d.value(2).toDouble();
        }
    }
    r.nastav(pole[10], nemocDnu);
    r.nastav(pole[11], nahoru(nemoc));
    r.nastav(pole[12], ocrDnu);
    r.nastav(pole[13], nahoru(ocr));
    r.nastav(pole[14], ppm);
    r.nastav(pole[15], nahoru(ppmCastka));
    r.nastav(QStringLiteral("scDavkyVyrovPripadu"), u.vyrovPripadu);
    r.nastav(QStringLiteral("scDavkyVyrovCastka"), u.vyrovCastka);
    // Reserves the places of the four totals, from index 16 on, behind the adjustment lines. The
    // recalculation then overwrites them; if an input is not a whole number, they stay zero.
    nuly(r, pole.mid(16));
    (void)prepocitej_soucty_2009(r);
    return v;
}

// Recomputes the four totals from the texts of the other lines, so it also works after a line has
// been changed by hand. All nine inputs are parsed before anything is set, and on a failure `r` is
// unchanged.
io::Status prepocitej_soucty_2009(Radky &r)
{
    static const char *const vstupy[] = {"scPojistneNemocCastka", "scPojistneDuchodCastka", "scUhrnSlev",
                                         "scMimoradnaSleva",      "scNahradaNeschopPolovina", "scDavkyNemocCastka",
                                         "scDavkyOcrCastka",      "scDavkyPpmCastka",         "scDavkyVyrovCastka"};
    QHash<QString, qint64> h;
    for (const char *p : vstupy) {
        const QString pole = QString::fromLatin1(p);
        const auto c = cele(r[pole]);
        if (!c)
            return io::Status::failure(c.error());
        h.insert(pole, *c);
    }
    const qint64 celkem = h[QStringLiteral("scPojistneNemocCastka")] + h[QStringLiteral("scPojistneDuchodCastka")];
    const qint64 rozdil = celkem - h[QStringLiteral("scUhrnSlev")] - h[QStringLiteral("scMimoradnaSleva")];
    const qint64 davky = h[QStringLiteral("scDavkyNemocCastka")] + h[QStringLiteral("scDavkyOcrCastka")]
                         + h[QStringLiteral("scDavkyPpmCastka")] + h[QStringLiteral("scDavkyVyrovCastka")];
    r.nastav(QStringLiteral("scPojistneCelkem"), celkem);
    r.nastav(QStringLiteral("scRozdilPojistnehoASlevy"), rozdil);
    r.nastav(QStringLiteral("scDavkyUhrn"), davky);
    // With contributions of 3000, discounts of 300, a compensation part of 200 and benefits of
    // 500, the difference is 2700 and the amount due 2000. Nothing holds it at zero, so it can be
    // negative.
    r.nastav(QStringLiteral("scPojistneKUhrade"), rozdil - h[QStringLiteral("scNahradaNeschopPolovina")] - davky);
    return io::Status();
}

Vypocet spocitej_2010(db::Database &mzdy, int mesic, int rok, const Sazby &s)
{
    Vypocet v;
    const QStringList pole = radky2010() + QStringList{QStringLiteral("scNahradaNeschop"),
                                                       QStringLiteral("scNahradaNeschopPolovina")};
    if (!mzdy.tableExists(listina(mesic))) {
        v.zprava = zprava_chybi_listina(mesic, rok, true);
        nuly(v.radky, pole);
        return v;
    }
    const Listina l(mzdy, mesic);
    zakladni_radky(v.radky, l, mzdy, mesic, rok, s);
    // From 2011 on, rate code 1 means no compensation, and both lines become 0. For 2010 the code
    // is not consulted and the sum is taken either way.
    const qint64 nahrada = (rok >= 2011 && s.kodSazby == 1) ? 0 : nahoru(l.nahrady(s.sloupceNahrad));
    v.radky.nastav(pole[7], nahrada);
    v.radky.nastav(pole[8], nahoru(double(nahrada) * 0.5));
    return v;
}

// The same lines as 2010 but without the two for compensation, so the rate code plays no part
// here.
Vypocet spocitej_2015(db::Database &mzdy, int mesic, int rok, const Sazby &s)
{
    Vypocet v;
    if (!mzdy.tableExists(listina(mesic))) {
        v.zprava = zprava_chybi_listina(mesic, rok, true);
        nuly(v.radky, radky2010());
        return v;
    }
    zakladni_radky(v.radky, Listina(mzdy, mesic), mzdy, mesic, rok, s);
    return v;
}

Vypocet spocitej_2016(db::Database &mzdy, int mesic, int rok, const Sazby &s)
{
    static const QStringList pole{QStringLiteral("scUhrnVymZakl"),    QStringLiteral("scPojZamce"),
                                  QStringLiteral("scPojZamtele"),     QStringLiteral("scKarantenaPocet"),
                                  QStringLiteral("scKarantenaSoucet"), QStringLiteral("lbSlevaPocet"),
                                  QStringLiteral("lbSlevaZaklad"),    QStringLiteral("lbSlevaSleva")};
    Vypocet v;
    if (!mzdy.tableExists(listina(mesic))) {
        v.zprava = zprava_chybi_listina(mesic, rok, true);
        nuly(v.radky, pole);
        return v;
    }
    const Listina l(mzdy, mesic);
    Radky &r = v.radky;
    r.nastav(pole[0], nahoru(l.druhy(61, QStringLiteral("1234"))));
    r.nastav(pole[1], nahoru(l.druhy(7, QStringLiteral("1234"))));
    // The employer's amount rests on kinds 1 to 5, while the base shown in the first line leaves
    // out kind 5. Multiplying that line by the rate therefore need not give this amount.
    r.nastav(pole[2], Z::procento_nahoru(double(nahoru(l.druhy(61, QStringLiteral("12345")))), s.zamestnavatel));
    // Counts workers, not records: someone with three module 4 rows counts once here, though all
    // three amounts enter the sum on the next line.
    r.nastav(pole[3], mzdy.scalar(QStringLiteral("SELECT COUNT(DISTINCT Cislo_pracovnika) FROM %1 WHERE Modul = 4")
                                      .arg(l.tabulka()))
                          .toLongLong());
    r.nastav(pole[4], framework::desetinny_text(l.suma(4)));
    // The rate is passed as a fraction, so 5 becomes 0.05; spocitej_2025() hands the same field to
    // its own function undivided. When no result comes back, the three discount lines are zero.
    const auto sleva = sleva_socpoj5(mzdy, mesic, s.slevaZamestnavatele / 100);
    r.nastav(pole[5], sleva ? sleva->pocet : 0);
    r.nastav(pole[6], sleva ? sleva->zaklad : 0);
    r.nastav(pole[7], sleva ? sleva->sleva : 0);
    return v;
}

// Unlike the older generations, a month without a payroll table is a failure here, so the caller
// gets no zero figures to work with.
io::Result<Prehled2025> spocitej_2025(db::Database &mzdy, int mesic, int rok, const Sazby &s)
{
    if (!mzdy.tableExists(listina(mesic)))
        return io::Result<Prehled2025>::failure(zprava_chybi_listina(mesic, rok, false));
    Prehled2025 p;
    const auto soc = Soucty_socialniho_pojisteni(mzdy, mesic, 0, INT_MAX, s.zamestnance, s.zamestnavatel);
    p.zakladA = soc.zaklad;
    p.pojistneZamestnavatele = soc.zamestnavatel;
    p.pojistneZamestnance = soc.zamestnanec;
    const auto org = Soucty_slevy_zamestnavatele(mzdy, mesic, 0, INT_MAX, s.slevaZamestnavatele);
    p.slevaPocet = org.pocet;
    p.slevaZaklad = org.zaklad;
    p.slevaSleva = org.sleva;
    const auto zam = Soucty_slevy_zamestnancu(mzdy, mesic, 0, INT_MAX, s.zamestnance);
    p.slevyZamPocet = zam.pocet;
    p.slevyZamZaklad = zam.zaklad;
    p.slevyZamSleva = zam.sleva;

    // The same rows as the employer's discount: the letter alone, a trailing blank allowed.
    const auto radky = mzdy.select(
        QStringLiteral("SELECT l.Jmeno, l.Prijmeni, l.Hodnota, trim(l.Poznamka), k.Cislo, k.rc, k.narozen, k.tpd "
                       "FROM %1 l LEFT JOIN Os_karty k ON k.Cislo = l.Cislo_pracovnika WHERE l.Modul = 70 "
                       "AND trim(l.Poznamka) IN ('a', 'b', 'c', 'd', 'e', 'f', 'g') ORDER BY l.Pocitadlo")
            .arg(listina(mesic)));
    // One entry arises per matching row, in payroll order, so a worker with two discount rows
    // appears twice.
    for (const db::Record &r : radky) {
        ZamestnanecSlevy z;
        z.jmeno = r.value(0).toString().trimmed();
        z.prijmeni = r.value(1).toString().trimmed();
        z.zaklad = nahoru(r.value(2).toDouble());
        // The query admits only the lower-case letters a to g; the entry carries the capital.
        z.duvod = r.value(3).toString().toUpper();
        // The card number is NULL only when the join found no card. The employee is still listed,
        // with the name from the payroll row, and the fields taken from the card keep their
        // defaults.
        z.maKartu = !r.value(4).isNull();
        if (z.maKartu) {
            z.rodneCislo = framework::bez_lomitka(r.value(5).toString().trimmed());
            z.narozen = r.value(6).toDate();
            z.tpd = r.value(7).toDouble();
        }
        p.zamestnanci.push_back(z);
    }
    return p;
}

} // namespace payroll::premiums
