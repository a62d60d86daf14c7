/*
 * Turns a closing year's livestock records into the opening rows of the next year's database.
 * rocni_prevod finds the target folder, loads the category codes, fills the group and
 * single-animal tables where they do not exist yet, and copies the remaining files last. Group
 * records are summed in SQL, while each animal passes through preved_zvire, which totals the year
 * and, for evidence kind 3, also works out accounting and tax depreciation. Both paths build a map
 * of field names to values that Vkladac writes to a work table. A value left out of the map, or
 * put in as an invalid QVariant, ends up as NULL.
 */
#include "livestock/yearend/annual_transfer.h"

#include "assets/odpisy/odpisy.h"
#include "framework/base/texts.h"
#include "livestock/data/code_lists.h"
#include "livestock/data/control_record.h"
#include "livestock/data/tables.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QtDebug>

#include <cmath>

namespace livestock::prevod {

namespace {

namespace od = assets::odpisy;

// The length of this text matters: it has 33 characters, and rokZarazeni reads the year at a fixed
// offset behind it. Changing the wording also breaks the match with lines already stored.
const QString kZarazeni = QStringLiteral("Datum původního zařazení do stáda");

// Amounts and percentages are doubles, so anything closer to zero than 0.001 counts as zero.
bool skoroNula(double x) { return std::fabs(x) < 0.001; }
QVariant nenulove(double x) { return skoroNula(x) ? QVariant() : QVariant(x); }

// A row's fields by name; the positions are found once per column list, which every row of one
// query shares (a lookup by name ignoring case for each of some hundred fields is the run's cost).
class Pole {
public:
    // Keeps a reference to the record, which must outlive this object. The positions are shared by
    // the whole thread: building a Pole over a different column list rewrites them for an earlier
    // one still in use, so work with one list at a time.
    explicit Pole(const db::Record &r) : m_r(r)
    {
        thread_local QStringList jmena;
        thread_local QHash<QString, int> pozice;
        // The full list of names is compared, so a query with other columns rebuilds the table.
        // Without the clear, names from the former list would keep their old positions.
        if (jmena != r.names()) {
            jmena = r.names();
            pozice.clear();
            for (int i = 0; i < jmena.size(); ++i)
                pozice.insert(jmena[i].toLower(), i);
        }
        m_pozice = &pozice;
    }
    QVariant operator()(const QString &jmeno) const { return m_r.value(m_pozice->value(jmeno.toLower(), -1)); }

private:
    const db::Record &m_r;
    const QHash<QString, int> *m_pozice = nullptr;
};

double c(const Pole &r, const QString &pole) { return r(pole).toDouble(); }
// Builds names such as kcs_3 from a prefix and a month. Case does not matter, since Pole lowers
// the names on both sides.
double c(const Pole &r, const char *pole, int mesic) { return r(QLatin1String(pole) + QString::number(mesic)).toDouble(); }

// The year the animal entered the herd: the year its card's first line records, else the closing year.
int rokZarazeni(const Pole &r, int rok)
{
    const QString radek1 = r(QStringLiteral("Radek1")).toString();
    if (!radek1.contains(kZarazeni))
        return rok;
    bool ok = false;
    // The line reads as 33 characters of text, ": ", a two-digit month and "/", which makes 38, so
    // the year starts at position 38. An unreadable year gives 0, which differs from the closing
    // year and so makes the animal count as entered earlier.
    const int z = radek1.mid(38, 4).trimmed().toInt(&ok);
    return ok ? z : 0;
}

// Year-end values: the opening values and all twelve months.
struct HodnotyKonceRoku {
    double K = 0;      // accounting value
    double O = 0;      // accumulated accounting depreciation
    double kg = 0;
    double koruny = 0; // item value
};

HodnotyKonceRoku Sumarizuj_hodnoty(const Pole &r)
{
    HodnotyKonceRoku h{c(r, QStringLiteral("kcs_0")), c(r, QStringLiteral("opravky_0")), c(r, QStringLiteral("kg_0")),
                       c(r, QStringLiteral("koruny_0"))};
    // Month 0 is the opening value already taken above, so the loop starts at 1. Weight and item
    // value have separate correction columns, which belong to the total. An opening of 80 kg, a
    // gain of 30 and a correction of -5 give 105.
    for (int m = 1; m <= 12; ++m) {
        h.K += c(r, "kcs_", m);
        h.O += c(r, "odpis_", m);
        h.kg += c(r, "kg_", m) + c(r, "kg_kor_", m);
        h.koruny += c(r, "Koruny_", m) + c(r, "Koruny_kor_", m);
    }
    return h;
}

// The new percentage and the new year's monthly plan, none without an old percentage.
void preved_ucetni_hodnoty(const Pole &r, const HodnotyKonceRoku &h, QVariantMap &n)
{
    const double stare = c(r, QStringLiteral("Ucetni_procento"));
    const double P = nove_procento(stare);
    n.insert(QStringLiteral("Ucetni_procento"), nenulove(P));
    const od::MesicniPlan plan = skoroNula(stare) ? od::MesicniPlan() : od::mesicniPlan(h.K, h.O, 0, P, 0);
    // The plan is indexed by month number, so its array needs an element 12 and its element 0 is
    // not used here.
    for (int m = 1; m <= 12; ++m)
        n.insert(QStringLiteral("odpis_%1").arg(m), double(plan.odpis[size_t(m)]));
}

bool vstupni_cena_danova_byla_zvysena(const Pole &r, int zarazen, int rok)
{
    // A recorded year of the increase is enough by itself. An increase amount counts only for an
    // animal from an earlier year: with a closing year of 2024, one entered in 2022 qualifies and
    // one entered in 2024 does not.
    return r(QStringLiteral("Rok_zvyseni_vstupni_ceny")).toInt() != 0
        || (!skoroNula(c(r, QStringLiteral("Povyseni"))) && zarazen != rok);
}

void preved_danove_hodnoty(const Pole &r, int rok, QVariantMap &n)
{
    const double povyseni = c(r, QStringLiteral("Povyseni"));
    // The increase is merged into the entry price here. Povyseni itself is not put into the new
    // row, so the next transfer cannot add it a second time.
    const double VC = c(r, QStringLiteral("Vstupni_cena_danova_11")) + povyseni;
    double OD = c(r, QStringLiteral("Opravky_danove_11"));
    double p = c(r, QStringLiteral("Danove_procento"));
    double R = c(r, QStringLiteral("Rocni_danovy_odpis"));
    const int g = r(QStringLiteral("Danova_skupina")).toInt();
    int ktery = r(QStringLiteral("Ktery_rok")).toInt();
    // Nothing is left to depreciate, or there is neither a rate nor a group: the rate and the
    // yearly amount are cleared, while the price and the accumulated depreciation go over as they
    // are.
    if (skoroNula(VC - OD) || (p < 0.001 && g == 0)) {
        p = 0;
        R = 0;
    } else {
        const int zarazen = rokZarazeni(r, rok);
        // The first-year rate is replaced only for an animal that entered in the closing year; an
        // older one already went through this step.
        if (zarazen == rok)
            p = nove_procento(p);
        // The closing year's depreciation must be added before the new amount is worked out,
        // because what remains depends on it. With a price of 10000, nothing accumulated, a rate
        // of 20 and 2000 for the year, the accumulated sum becomes 2000, the rate 40, and od::R
        // receives 4000.
        OD += R;
        R = double(od::R(VC * p / 100));
        if (skoroNula(VC - OD)) {
            p = 0;
            R = 0;
        } else {
            // A nonzero year number selects the coefficient method, whose result replaces the one
            // from the percentage. The number is raised first, so the coefficient belongs to the
            // new year.
            if (ktery != 0) {
                ++ktery;
                const bool zvysena = vstupni_cena_danova_byla_zvysena(r, zarazen, rok);
                // A group without coefficients takes what is left, as a year past the group's period does.
                const od::DanovaSkupina *s = od::danovaSkupina(g);
                R = s ? double(od::zrychlenyOdpis(*s, VC, OD, ktery, zvysena)) : double(od::R(VC - OD));
            }
            // The yearly amount may not exceed what remains: a price of 10000 with 8000
            // accumulated leaves 2000, even if 40 percent would give 4000.
            if (R > VC - OD)
                R = VC - OD;
        }
    }
    n.insert(QStringLiteral("Vstupni_cena_danova_11"), nenulove(VC));
    n.insert(QStringLiteral("Opravky_danove_11"), nenulove(OD));
    n.insert(QStringLiteral("Danove_procento"), nenulove(p));
    n.insert(QStringLiteral("Rocni_danovy_odpis"), nenulove(R));
    n.insert(QStringLiteral("Danova_skupina"), g);
    if (ktery != 0)
        n.insert(QStringLiteral("Ktery_rok"), ktery);
}

// Every field but the counter, bound by position; a field the row lacks is written empty.
class Vkladac {
public:
    Vkladac(db::Database &d, const db::TableDef &def, const QString &tabulka)
    {
        QStringList znacky;
        for (const db::FieldDef &f : def.fields) {
            // The counter is left out so that the target table assigns its own numbers.
            if (f.type == db::FieldType::AutoInc)
                continue;
            // The field is added before its marker is numbered, so the first field gets ?1. vloz
            // relies on this when it binds m_pole[i] to position i + 1.
            m_pole << f.name;
            znacky << QStringLiteral("?%1").arg(m_pole.size());
        }
        m_q.emplace(d.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabulka, m_pole.join(QLatin1Char(',')), znacky.join(QLatin1Char(',')))));
    }
    void vloz(const QVariantMap &radek)
    {
        QHash<QString, QVariant> podle;
        for (auto it = radek.cbegin(); it != radek.cend(); ++it)
            podle.insert(it.key().toLower(), it.value());
        // All markers are set on each call, with NULL for a missing value, so nothing from the
        // previous row can remain in the reused statement. A key that matches no field is ignored
        // silently.
        for (int i = 0; i < m_pole.size(); ++i) {
            const QVariant v = podle.value(m_pole[i].toLower());
            if (v.isValid())
                m_q->bind(i + 1, v);
            else
                m_q->bindNull(i + 1);
        }
        m_q->exec();
    }

private:
    QStringList m_pole;
    std::optional<db::Query> m_q;
};

void preved_zvirata_hromadna(db::Database &zdroj, db::Database &cil, const QString &prace, const Ciselniky &ciselniky)
{
    Vkladac vloz(cil, tabulky::zvi_hrom(), prace);
    // The standard 15-character stamp, so the opening rows sort by stamp with the later ones.
    RazitkoZapisu razitko;
    const QDateTime ted = io::Clock::now();
    // The sums have no names of their own and are read below by position, so the column order here
    // must match the indexes 0 to 4. The ordering also decides in which sequence the rows receive
    // their stamps.
    db::Query q = zdroj.query(QStringLiteral("SELECT Kategorie, Staj, SUM(Ksp), SUM(Kgp), SUM(Kcsp) FROM Zvi_hrom "
                                             "GROUP BY Kategorie, Staj ORDER BY Kategorie, Staj"));
    while (q.next()) {
        const db::Record r = q.record();
        const int kategorie = r.value(0).toInt();
        QVariantMap n{{QStringLiteral("Kategorie"), r.value(0)},
                      {QStringLiteral("Staj"), r.value(1)},
                      {QStringLiteral("Ksp"), r.value(2).toLongLong()},
                      {QStringLiteral("Kcsp"), r.value(4).toDouble()},
                      {QStringLiteral("Datum_Zapisu"), razitko.dalsi(ted)}};
        // Weight is carried over only for price kind 2; for other categories Kgp stays NULL.
        if (ciselniky.Jaka_je_cena(kategorie) == 2)
            n.insert(QStringLiteral("Kgp"), r.value(3).toDouble());
        vloz.vloz(n);
    }
}

void preved_zvirata_polozkova(db::Database &zdroj, db::Database &cil, const QString &prace, const Ciselniky &ciselniky,
                              int rok)
{
    Vkladac vloz(cil, tabulky::zvi_pol(), prace);
    // The counter is not copied, so reading in its order is what keeps the animals in their old
    // sequence.
    db::Query q = zdroj.query(QStringLiteral("SELECT * FROM Zvi_pol ORDER BY Pocitadlo"));
    while (q.next()) {
        const db::Record r = q.record();
        const int evidence = ciselniky.Jaka_je_evidence(r.value(QStringLiteral("Kategorie")).toInt());
        if (const std::optional<QVariantMap> n = preved_zvire(r, evidence, rok))
            vloz.vloz(*n);
    }
}

} // namespace

double nove_procento(double stare)
{
    // The match allows 0.001 because the rates are stored as doubles. A rate of 20 becomes 40 and
    // 11 becomes 22.25, while 40 matches no first-year rate and stays 40.
    const std::pair<double, double> sazby[] = {{20, 40}, {11, 22.25}, {5.5, 10.5}, {2.15, 5.15}, {1.4, 3.4}};
    for (const auto &[z, na] : sazby)
        if (std::fabs(stare - z) < 0.001)
            return na;
    return stare;
}

std::optional<QVariantMap> preved_zvire(const db::Record &zaznam, int evidence, int rok)
{
    const Pole r(zaznam);
    // A nonzero retirement month means the animal left during the closing year. An empty field
    // reads as 0, so such an animal is carried over.
    if (r(QStringLiteral("mesic_zuctovani_vyr")).toInt() != 0)
        return std::nullopt;
    const HodnotyKonceRoku h = Sumarizuj_hodnoty(r);
    QVariantMap n;
    for (const char *pole : {"KodZemeOdkud", "KodZemeKam", "Plemeno", "StatniRegOtce", "Poznamka", "Pohyb_zar",
                             "Doklad_zar", "Kategorie", "Staj", "Inv_cislo", "odkud"})
        n.insert(QLatin1String(pole), r(QLatin1String(pole)));
    // A missing or invalid date is left out of the map and is therefore stored as NULL.
    for (const char *pole : {"Datum_zarazeni", "Datum_narozeni"})
        if (r(QLatin1String(pole)).toDate().isValid())
            n.insert(QLatin1String(pole), r(QLatin1String(pole)));
    n.insert(QStringLiteral("Kcs_0"), h.K);
    n.insert(QStringLiteral("Opravky_0"), nenulove(h.O));
    // Weight is stored in whole kilograms: 80.5 becomes 80 and 81.5 becomes 82.
    n.insert(QStringLiteral("Kg_0"), qint64(std::nearbyint(h.kg))); // halves to even
    n.insert(QStringLiteral("Koruny_0"), h.koruny);

    QString radek1 = r(QStringLiteral("Radek1")).toString();
    if (evidence == 3) {
        for (const char *pole : {"Ucetni_skupina", "Odpisova_skupina", "Skp"})
            n.insert(QLatin1String(pole), r(QLatin1String(pole)));
        preved_ucetni_hodnoty(r, h, n);
        preved_danove_hodnoty(r, rok, n);
        // The month and year must keep this exact layout, because rokZarazeni cuts the year out of
        // it in later transfers. An existing line is kept, so the original year survives. An empty
        // line already made rokZarazeni use the closing year, the same one written here.
        if (radek1.isEmpty())
            radek1 = kZarazeni + QStringLiteral(": ")
                + framework::ZeroPad(r(QStringLiteral("Mesic_zuctovani_zar")).toInt(), 2) + QLatin1Char('/')
                + QString::number(rok);
    }
    if (!radek1.isEmpty())
        n.insert(QStringLiteral("Radek1"), radek1);
    for (int i = 2; i <= 12; ++i)
        n.insert(QStringLiteral("Radek%1").arg(i), r(QStringLiteral("Radek%1").arg(i)));
    return n;
}

io::Result<QStringList> rocni_prevod(const Zadani &z, const Prubeh &prubeh)
{
    // The target folder is settled before a database is opened, so a failure returns with nothing
    // touched.
    const io::Result<QString> slozka = ledger::yearend::slozkaAgendyDalsihoRoku(z.slozkaFirmy, QStringLiteral("Zvirata"));
    if (!slozka)
        return io::Result<QStringList>::failure(slozka.error());
    QStringList radky;
    // Lines are both collected for the result and passed on at once when the caller supplied a
    // callback.
    auto pis = [&](const QString &r) {
        radky << r;
        if (prubeh.radek)
            prubeh.radek(r);
    };
    const QString stara = io::resolvePath(io::joinPath(z.slozkaFirmy, QStringLiteral("Zvirata")));
    const QString nova = slozka.value();
    db::Database zdroj(stara), cil(nova);
    Ciselniky ciselniky;
    // The categories must be loaded before either table is filled: the group rows ask for the
    // price kind and the animals for the evidence kind.
    ciselniky.Nacti_kategorie(zdroj);

    // Each table is checked separately, so a repeated run leaves a finished one alone and fills
    // just the one that is absent.
    if (cil.tableExists(QStringLiteral("Zvi_hrom"))) {
        pis(QStringLiteral("Soubor \"ZVI_HROM.DB\" již existuje."));
    } else {
        pis(QStringLiteral("Převádím zvířata hromadná..."));
        // The callback must write to the name it receives in prace, not to Zvi_hrom, since the
        // finished table is renamed afterwards.
        ledger::yearend::preved_tabulku(
            cil, tabulky::zvi_hrom(),
            [&](const QString &prace) { preved_zvirata_hromadna(zdroj, cil, prace, ciselniky); },
            prubeh.predPrejmenovanim);
        pis(QStringLiteral("Zvířata hromadná byla převedena."));
    }
    if (cil.tableExists(QStringLiteral("Zvi_pol"))) {
        pis(QStringLiteral("Soubor \"ZVI_POL.DB\" již existuje."));
    } else {
        pis(QStringLiteral("Převádím zvířata položková..."));
        ledger::yearend::preved_tabulku(
            cil, tabulky::zvi_pol(),
            [&](const QString &prace) { preved_zvirata_polozkova(zdroj, cil, prace, ciselniky, z.rok); },
            prubeh.predPrejmenovanim);
        pis(QStringLiteral("Soubor \"ZVI_POL.DB\" byl převeden."));
    }

    pis(QStringLiteral("Kopíruji ostatní soubory..."));
    const ledger::yearend::VysledekKopie kopie = ledger::yearend::kopiruj_chybejici(
        stara, nova,
        {{RidZvir::soubor(), false, {}}, {QStringLiteral("Pohyby"), true, {}}, {QStringLiteral("Kateg"), true, {}},
         {QStringLiteral("Staje"), true, {}}, {QStringLiteral("Predpis"), true, {}}, {QStringLiteral("Dod_odb"), true, {}}},
        [&](int hotovo, int celkem, const QString &) { return !prubeh.kopie || prubeh.kopie(hotovo, celkem); });
    // Copy errors do not fail the run: they are logged, and the result still holds the collected
    // lines, closed by those zaverPrevodu makes from the copy's outcome.
    for (const QString &chyba : kopie.chyby)
        qWarning() << "roční převod zvířat:" << chyba;
    for (const QString &r : ledger::yearend::zaverPrevodu(kopie))
        pis(r);
    return radky;
}

} // namespace livestock::prevod
