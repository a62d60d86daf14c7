/*
 * Carries a company's payroll into the next year's folder: cards of the continuing employees,
 * their children and fixed items, the control record, settings and bank keys. over_zadani turns
 * form text into values, lze_prevest tests the conditions, and rocni_prevod takes a snapshot of
 * the target in Navrat before Prevod runs its eight steps. The steps share m_seznam, the list of
 * transferred employees, which the first one fills. Errors travel as exceptions to rocni_prevod,
 * which has the snapshot undo the run and returns a message.
 */
#include "payroll/yearend/year_transfer.h"

#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <map>

namespace payroll::prevod {

namespace {

const QString Legislativa2009 = QStringLiteral("Legislativa2009");

// The check, the snapshot and the run all take the path from here, so they are bound to mean the
// same folder.
QString mzdyCile(const QString &cil)
{
    return io::resolvePath(io::joinPath(cil, QStringLiteral("Mzdy")));
}

// Asks whether the folder holds a database before opening it, so a missing folder simply gives
// false.
bool maTabulku(const QString &slozka, const QString &tabulka)
{
    if (!db::Database::existsIn(slozka))
        return false;
    return db::Database(slozka).tableExists(tabulka);
}

// A file of the folder by its name, letter case ignored; empty when there is none.
QString soubor(const QString &slozka, const QString &jmeno)
{
    // Name filters ignore letter case unless told otherwise. The path is built from the name as
    // found on disk, so writing to it hits the existing file rather than making a second one in
    // another spelling.
    const QStringList f = QDir(slozka).entryList({jmeno}, QDir::Files);
    return f.isEmpty() ? QString() : QDir(slozka).filePath(f.front());
}

// Null counts as zero, and so does anything up to 0.001 either way: 0.0005 is zero, while 0.01 and
// -2 are not.
bool nenulove(const QVariant &v)
{
    return !v.isNull() && std::fabs(v.toDouble()) > 0.001;
}

// What the target held before the run, so that a failed run leaves it as it was.
class Navrat {
public:
    // Must be built before the run writes its first file or table, for whatever exists at this
    // moment is taken as the target's own.
    Navrat(const QString &slozka, const QString &souborKlicu) : m_slozka(slozka), m_souborKlicu(souborKlicu)
    {
        // The folder is needed for everything that follows; an empty one made here stays after a
        // failed run.
        QDir().mkpath(slozka);
        // The bank keys live outside the folder: the run gives them to it only when it has none.
        const auto klice = cti_klice_banky(souborKlicu, slozka);
        // Stays false when the keys cannot be read, so vrat() does not delete keys it knows
        // nothing about.
        m_bezKlicu = klice && klice.value() == KliceBanky{};
        if (db::Database::existsIn(slozka))
            for (const QString &t : db::Database(slozka).tables())
                m_tabulky.insert(t.toLower());
        for (const QString &f : QDir(slozka).entryList(QDir::Files)) {
            // Files of the database engine are left out here and in vrat(); tables are undone
            // through the database, not by deleting files under it.
            if (db::Database::isEngineFile(f))
                continue;
            m_soubory.insert(f);
            // Only these two are ever rewritten in place.
            if (f.compare(QStringLiteral("rid_mzdy.idx"), Qt::CaseInsensitive) == 0
                || f.compare(QStringLiteral("Nastaveni.ini"), Qt::CaseInsensitive) == 0) {
                QFile s(QDir(slozka).filePath(f));
                // Content is stored only after a successful opening, so a file that could not be
                // opened is not later overwritten with nothing.
                if (s.open(QIODevice::ReadOnly))
                    m_obsah.insert(f, s.readAll());
            }
        }
    }

    // Undoes tables, files and keys in turn. Each failure is at most logged, so that one part that
    // cannot be undone does not stop the rest or hide the error that caused the undoing.
    void vrat() const
    {
        try {
            db::Database d(m_slozka);
            for (const QString &t : d.tables())
                if (!m_tabulky.contains(t.toLower()))
                    d.dropTable(t);
        } catch (const db::Error &e) {
            qWarning("rocni_prevod: %s", qPrintable(e.detail()));
        }
        for (const QString &f : QDir(m_slozka).entryList(QDir::Files)) {
            if (db::Database::isEngineFile(f))
                continue;
            const QString cesta = QDir(m_slozka).filePath(f);
            // Names are compared exactly, which works because the steps write to an existing file
            // under the spelling found by soubor(). New files go away, the two stored ones get
            // their old content, and other old files are not touched.
            if (!m_soubory.contains(f)) {
                QFile::remove(cesta);
            } else if (m_obsah.contains(f)) {
                QFile s(cesta);
                if (s.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    s.write(m_obsah.value(f));
            }
        }
        // Only keys the run itself could have given are removed; a target that had its own keeps
        // them.
        if (m_bezKlicu)
            if (const io::Status s = zrus_klice_banky(m_souborKlicu, m_slozka); !s.ok())
                qWarning("rocni_prevod: %s", qPrintable(s.error()));
    }

private:
    QString m_slozka, m_souborKlicu;
    bool m_bezKlicu = false;
    QSet<QString> m_tabulky, m_soubory;
    QHash<QString, QByteArray> m_obsah;
};

// Carries the message as a QString, so it reaches the user without going through what() and its
// 8-bit text. As it derives from std::runtime_error, it has to be caught before std::exception.
class Chyba : public std::runtime_error {
public:
    explicit Chyba(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
    const QString &zprava() const { return m_zprava; }

private:
    QString m_zprava;
};

// One run of the transfer, used once: it opens both databases, goes through the steps and then
// gives the list. It reports errors by throwing and does no undoing itself.
class Prevod {
public:
    Prevod(const KontextMezd &k, const VetaRidiciMzdy &rid, const Hodnoty &h, int zakladniSlevaLetos,
           const Legislativa &pristi, const Prubeh &p)
        : m_k(k), m_rid(rid), m_h(h), m_zakladniLetos(zakladniSlevaLetos), m_pristi(pristi), m_p(p),
          m_cil(mzdyCile(h.cil)), m_zdroj(k.mzdy), m_novy(m_cil)
    {
    }

    // The order carries meaning. seznam() chooses the employees, dovolena() adds their holiday and
    // karty() uses both. ostatni() must come before legislativa(): it copies Nastaveni.ini only
    // when the target has none, so writing the new values first would keep the old settings from
    // coming over.
    void proved()
    {
        const std::function<void()> kroky[] = {
            [this] { seznam(); },  [this] { dovolena(); }, [this] { karty(); },   [this] { deti(); },
            [this] { fixni(); },   [this] { ridici(); },   [this] { ostatni(); }, [this] { legislativa(); },
        };
        int krok = 0;
        for (const auto &k : kroky) {
            k();
            // Called after the step, counting from 1, so an exception thrown for step 5 finds
            // fixni() already committed.
            if (m_p.poKroku)
                m_p.poKroku(++krok);
        }
    }

    // The map is sorted by employee number, so the list comes out in that order.
    std::vector<Prevadeny> prevedeni() const
    {
        std::vector<Prevadeny> v;
        for (const auto &[c, p] : m_seznam)
            v.push_back(p);
        return v;
    }

private:
    void protokol(int radek, const QString &text) const
    {
        if (m_p.protokol)
            m_p.protokol(radek, text);
    }

    void seznam()
    {
        protokol(Seznam, QStringLiteral("Vytvářím kmenový seznam."));
        for (const db::Record &r : m_zdroj.select(QStringLiteral("SELECT Cislo, pomer_do FROM Os_Karty ORDER BY Cislo"))) {
            const int cislo = r.value(0).toInt();
            const QDate konec = r.value(1).toDate();
            // A missing date becomes an empty text, which means employment without an end. For
            // 2027-03-31 the text is 31.3.2027; pracovni_pomer_pokracuje pads it with zeros again.
            const QString text = konec.isValid() ? konec.toString(QStringLiteral("d.M.yyyy")) : QString();
            // Writing through the index creates the entry; being in the map is what marks an
            // employee as transferred for all later steps.
            if (budeme_prevadet(cislo, text, m_k.rok, m_h.nepr, m_h.vzdy))
                m_seznam[cislo].cislo = cislo;
        }
        protokol(Seznam, QStringLiteral("Kmenový seznam byl vytvořen."));
    }

    void dovolena()
    {
        protokol(Dovolena, QStringLiteral("Načítám údaje o dovolené."));
        QStringList casti;
        // Months without payslips have no table and would make the joined query fail, so only
        // existing ones are added.
        for (int m = 1; m <= 12; ++m)
            if (m_zdroj.tableExists(listina(m)))
                casti << QStringLiteral("SELECT Cislo_pracovnika, Modul, Hodnota FROM %1 WHERE Modul IN (71, 72)").arg(listina(m));
        // UNION ALL keeps equal rows. With a plain UNION an employee with 40 hours in both March
        // and July would be counted with 40 instead of 80.
        if (!casti.isEmpty())
            for (const db::Record &r : m_zdroj.select(casti.join(QStringLiteral(" UNION ALL ")))) {
                // Rows of employees who are not transferred are dropped. For the rest, module 72
                // adds to the hours and module 71 to the days.
                const auto it = m_seznam.find(r.value(0).toInt());
                if (it == m_seznam.end())
                    continue;
                (r.value(1).toInt() == 72 ? it->second.hodiny : it->second.dny) += r.value(2).toDouble();
            }
        protokol(Dovolena, QStringLiteral("Údaje o čerpané dovolené byly načteny."));
    }

    // The values of a new card by name; the fields the target lacks are left out.
    std::map<QString, QVariant> novaKarta(const db::Record &s) const
    {
        // A field the source table lacks gives an empty value instead of an error, so it reads as
        // 0 or null below.
        const auto v = [&s](const QString &pole) { return s.contains(pole) ? s.value(pole) : QVariant(); };
        std::map<QString, QVariant> n;
        const int cislo = v(QStringLiteral("Cislo")).toInt();
        n[QStringLiteral("Cislo")] = cislo;
        n[QStringLiteral("Cislo_min_rok")] = cislo;
        // These fields go over unchanged, nulls included. Those whose value depends on the year
        // are handled one by one further down.
        QStringList kopie{QStringLiteral("Prijmeni"), QStringLiteral("Prijmeni_puvodni"), QStringLiteral("Jmeno"),
                          QStringLiteral("Titul"), QStringLiteral("Ulice"), QStringLiteral("Bydliste"), QStringLiteral("PSC"),
                          QStringLiteral("rc"), QStringLiteral("Posta"), QStringLiteral("Misto_narozeni"),
                          QStringLiteral("PROHLASENI_MESICE"), QStringLiteral("Text_ml"), QStringLiteral("Udaj_pro_ISP"),
                          QStringLiteral("Cssz_druh_cinnosti"), QStringLiteral("Cnp_specifikace"), QStringLiteral("Cssz_insp"),
                          QStringLiteral("Cssz_inso"), QStringLiteral("TYP_SLEVY_SOC"), QStringLiteral("narozen"),
                          QStringLiteral("pomer_od"), QStringLiteral("pomer_do"), QStringLiteral("Clenstvi_OS"),
                          QStringLiteral("Podepsal_prohlaseni"), QStringLiteral("Rocni_zuctovani"), QStringLiteral("NEREZIDENT"),
                          QStringLiteral("Zamestnanec"), QStringLiteral("Duchodce"), QStringLiteral("Student"),
                          QStringLiteral("Osamela_osoba"), QStringLiteral("Vzdy_superhruba"), QStringLiteral("KratitPlat"),
                          QStringLiteral("Splnuje_slevy"), QStringLiteral("Zam_maleho_rozsahu"), QStringLiteral("Jake_socialni"),
                          QStringLiteral("Jake_zdravotni"), QStringLiteral("Jaka_dan"), QStringLiteral("Cislo_zdrav_poj"),
                          QStringLiteral("Invalidita"), QStringLiteral("Tpd")};
        for (int i : {101, 102, 103, 104, 105, 106, 107, 108, 111, 112, 113, 114, 121, 122, 123, 124, 131, 132, 133, 134,
                      135, 136, 137})
            kopie << QStringLiteral("CSSZ%1").arg(i);
        for (const char *aa : {"AA0750", "AA0085", "AA0568", "AA1598", "AA1597", "AA1596", "AA1595", "AA1587", "AA1586",
                               "AA0745", "AA1591", "AA1592", "AA1593", "AA1594", "AA0749", "AA0603", "AA0744"})
            kopie << QString::fromLatin1(aa);
        for (int i = 1; i <= 13; ++i)
            kopie << QStringLiteral("Benefit%1").arg(i);
        for (const QString &p : kopie)
            n[p] = v(p);

        // A zero here is left out of the insert altogether, so the new card has whatever the table
        // gives an unset field.
        QStringList nenulova{QStringLiteral("Cely_plat_sporit"), QStringLiteral("Kdo_plati_dan"), QStringLiteral("Stredisko"),
                             QStringLiteral("Vykon"), QStringLiteral("Vyplatni_misto"), QStringLiteral("Osobni_ucet"),
                             QStringLiteral("Cislo_penz_fondu")};
        for (int i = 1; i <= 5; ++i)
            nenulova << QStringLiteral("Os_oh_%1").arg(i);
        for (const QString &p : nenulova)
            if (v(p).toLongLong() != 0)
                n[p] = v(p);
        // Stored as whole numbers, halves rounded away from zero: 1250.5 becomes 1251. Null and
        // blank values are left out, but a real 0 is written, unlike in the group above.
        QStringList cela{QStringLiteral("Staly_plat")};
        for (int i = 1; i <= 10; ++i)
            cela << QStringLiteral("Volit_%1").arg(i);
        for (const QString &p : cela)
            if (!v(p).isNull() && !v(p).toString().trimmed().isEmpty())
                n[p] = qint64(std::llround(v(p).toDouble()));
        // Rates may have fractions, so they are tested with nenulove() and copied without
        // rounding.
        for (const QString &p : {QStringLiteral("Sazba_OT"), QStringLiteral("Penz_fond_podnik_sazba"),
                                 QStringLiteral("Penz_fond_podnik_smlouva")})
            if (nenulove(v(p)))
                n[p] = v(p);

        // The old year's current values become the new year's previous ones, unrounded: 1900.5
        // stays 1900.5.
        n[QStringLiteral("PdovD4min")] = v(QStringLiteral("PdovD4akt"));
        n[QStringLiteral("PdovH4min")] = v(QStringLiteral("PdovH4akt"));
        if (nenulove(v(QStringLiteral("Prum_nemoc_12"))))
            n[QStringLiteral("Prum_nemoc_0")] = v(QStringLiteral("Prum_nemoc_12"));

        // The entitlement stays in hours; what was not taken carries over as the yearly
        // holiday recomputation carries it.
        const Prevadeny &p = m_seznam.at(cislo);
        const double narok = v(QStringLiteral("Dovolena_narok")).toDouble();
        // With an entitlement of 160 hours, 16 left over and 120 taken, the new card gets 160 + 16
        // - 120 = 56 hours. Days work without the entitlement: 5 left over - 3 taken = 2. Neither
        // is held at zero, so more taken than available gives a negative balance.
        n[QStringLiteral("Dovolena_narok")] = narok;
        n[QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")] =
            narok + v(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")).toDouble() - p.hodiny;
        n[QStringLiteral("Dovolena_nevycerpano")] = v(QStringLiteral("Dovolena_nevycerpano")).toDouble() - p.dny;

        const int poplatnik = v(QStringLiteral("Odp_poplatnik")).toInt();
        // Only a credit equal to this year's basic one is moved to the new amount. With 2570 now
        // and 2600 next year, 2570 becomes 2600, while an employee with 0 keeps 0.
        n[QStringLiteral("Odp_poplatnik")] = poplatnik == m_zakladniLetos ? m_h.poplatnik : poplatnik;
        n[QStringLiteral("Odp_manzelka")] = 0;
        const int ostatni = v(QStringLiteral("Odp_ostatni")).toInt();
        // A card without this credit does not gain one. Where there is one, the student amount
        // from the form replaces it, unless that amount is 0.
        if (ostatni != 0)
            n[QStringLiteral("Odp_ostatni")] = m_h.student != 0 ? m_h.student : ostatni;
        const int invalidita = v(QStringLiteral("Odp_invalidita")).toInt();
        if (invalidita != 0) {
            int nova = 0;
            // The amount follows the kind on the card, and kind 4 adds two amounts: 440 + 1400 =
            // 1840. For another kind, or when the form holds 0, the old credit stays, so a
            // transfer does not wipe it out.
            switch (v(QStringLiteral("Invalidita")).toInt()) {
            case 1:
                nova = m_h.castecna;
                break;
            case 2:
                nova = m_h.plna;
                break;
            case 3:
                nova = m_h.ztpp;
                break;
            case 4:
                nova = m_h.plna + m_h.ztpp;
                break;
            default:
                break;
            }
            n[QStringLiteral("Odp_invalidita")] = nova != 0 ? nova : invalidita;
        }
        return n;
    }

    // Inserts one row, leaving out names the target table does not have, so the callers may offer
    // more fields than it knows. Values are bound as parameters and need no quoting.
    void vloz(const QString &tabulka, const std::map<QString, QVariant> &hodnoty)
    {
        const db::TableDef def = m_novy.tableDef(tabulka);
        QStringList pole, mista;
        QVariantMap parametry;
        for (const auto &[jmeno, hodnota] : hodnoty) {
            const db::FieldDef *f = def.field(jmeno);
            if (!f)
                continue;
            // The number is taken before the field is added, giving p0, p1 and so on without gaps
            // even when fields were left out.
            const QString p = QStringLiteral("p%1").arg(pole.size());
            pole << f->name;
            mista << QLatin1Char(':') + p;
            parametry.insert(p, hodnota);
        }
        m_novy.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabulka, pole.join(QStringLiteral(", ")), mista.join(QStringLiteral(", "))),
                    parametry);
    }

    void karty()
    {
        // lze_prevest already refuses a target with this table, so in a normal run the cards are
        // written here.
        if (m_novy.tableExists(QStringLiteral("Os_karty"))) {
            protokol(Karty, QStringLiteral("Soubor \"OS_KARTY.DB\" již existuje."));
            return;
        }
        protokol(Karty, QStringLiteral("Zapisuji osobní karty do nového roku."));
        // Creating the table and filling it are committed together, so a table of cards should not
        // be left half full.
        db::Transaction t(m_novy);
        tabulky::zaloz_kartoteku(m_novy);
        // Without the column vloz() would silently leave the remaining hours out.
        if (!m_novy.tableDef(QStringLiteral("Os_karty")).field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")))
            m_novy.addField(QStringLiteral("Os_karty"), db::amount("DOVOLENA_NEVYCERPANO_HOD"));
        for (const db::Record &r : m_zdroj.select(QStringLiteral("SELECT * FROM Os_Karty ORDER BY cislo")))
            if (m_seznam.count(r.value(QStringLiteral("Cislo")).toInt()))
                vloz(QStringLiteral("Os_karty"), novaKarta(r));
        t.commit();
        protokol(Karty, QStringLiteral("Osobní karty byly v novém roce zapsány."));
    }

    // Unlike with the cards, a table of children already in the target does not stop the transfer;
    // it is kept as it is and the run goes on.
    void deti()
    {
        if (m_novy.tableExists(QStringLiteral("Deti"))) {
            protokol(Deti, QStringLiteral("Soubor \"DETI.DB\" již existuje."));
            return;
        }
        protokol(Deti, QStringLiteral("Zapisuji děti do nového roku."));
        db::Transaction t(m_novy);
        tabulky::zaloz_deti(m_novy);
        for (const db::Record &r : m_zdroj.select(QStringLiteral("SELECT * FROM Deti ORDER BY cislo_pracovnika"))) {
            // A child goes over only with a transferred parent and with a credit other than 0 in
            // the old year.
            if (!m_seznam.count(r.value(QStringLiteral("Cislo_pracovnika")).toInt())
                || r.value(QStringLiteral("Odpocitatelna_dan")).toInt() == 0)
                continue;
            std::map<QString, QVariant> n;
            for (const QString &p : {QStringLiteral("Cislo_pracovnika"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                                     QStringLiteral("Bydliste"), QStringLiteral("rc"), QStringLiteral("Poradi"),
                                     QStringLiteral("Datum_narozeni")})
                n[p] = r.value(p);
            // The credit is worked out anew from the child's order for the coming year instead of
            // being copied, so a change of rates takes effect at once.
            n[QStringLiteral("Odpocitatelna_dan")] = sleva_na_dite(r.value(QStringLiteral("Poradi")).toInt(), 1, m_k.rok + 1);
            vloz(QStringLiteral("Deti"), n);
        }
        t.commit();
        protokol(Deti, QStringLiteral("Děti byly v novém roce zapsány."));
    }

    // Handles an existing table like deti(). Items of employees who are not transferred are left
    // behind.
    void fixni()
    {
        if (m_novy.tableExists(QStringLiteral("Fixni"))) {
            protokol(Fixni, QStringLiteral("Fixní položky již existují."));
            return;
        }
        protokol(Fixni, QStringLiteral("Zapisuji fixní položky do nového roku..."));
        db::Transaction t(m_novy);
        tabulky::zaloz_fixni(m_novy);
        for (const db::Record &r : m_zdroj.select(QStringLiteral("SELECT * FROM Fixni ORDER BY cislo_pracovnika"))) {
            if (!m_seznam.count(r.value(QStringLiteral("Cislo_pracovnika")).toInt()))
                continue;
            std::map<QString, QVariant> n;
            for (const QString &p : {QStringLiteral("Cislo_pracovnika"), QStringLiteral("Sloupec"), QStringLiteral("Ucet"),
                                     QStringLiteral("Variabilni"), QStringLiteral("Specificky")})
                n[p] = r.value(p);
            // The amount is rounded to a whole number, while the account and the symbols above go
            // over as they are.
            n[QStringLiteral("Kcs")] = qint64(std::llround(r.value(QStringLiteral("Kcs")).toDouble()));
            // A zero bank code or constant symbol is left out of the row rather than stored as 0.
            for (const QString &p : {QStringLiteral("Kod_banky"), QStringLiteral("Konstantni")})
                if (r.value(p).toLongLong() != 0)
                    n[p] = r.value(p);
            vloz(QStringLiteral("Fixni"), n);
        }
        t.commit();
        protokol(Fixni, QStringLiteral("Fixní položky byly v novém roce zapsány."));
    }

    void ridici() const
    {
        // Works on a copy, because the caller's record still belongs to the old year and must keep
        // its posting dates.
        VetaRidiciMzdy veta = m_rid;
        for (int m = 1; m <= 12; ++m)
            veta.setDatumZuctovani(m, QString());
        // A control file already in the target is overwritten, under its own spelling. That is why
        // Navrat keeps its content.
        const QString stary = soubor(m_cil, QStringLiteral("rid_mzdy.idx"));
        const io::Status s = veta.uloz(stary.isEmpty() ? QDir(m_cil).filePath(QStringLiteral("rid_mzdy.idx")) : stary);
        if (!s.ok())
            throw Chyba(s.error());
    }

    // Gathers what the source has and the target lacks, then copies it in one go. Anything already
    // in the target wins, so its own files and tables are not replaced.
    void ostatni() const
    {
        protokol(Ostatni, QStringLiteral("Kopíruji ostatní soubory."));
        QStringList co;
        for (const char *f : {"rid_pom.idx", "rid_bank.idx", "rid_Zlin.idx", "rid_fond.idx"}) {
            const QString s = soubor(m_k.mzdy, QString::fromLatin1(f));
            if (!s.isEmpty() && soubor(m_cil, QString::fromLatin1(f)).isEmpty())
                co << s;
        }
        const auto tabulka = [&](const char *t) {
            const QString jmeno = QString::fromLatin1(t);
            // A table is copied as files by the pattern name.*, so everything that shares its base
            // name comes along.
            if (m_zdroj.tableExists(jmeno) && !m_novy.tableExists(jmeno))
                co << QDir(m_k.mzdy).filePath(jmeno + QStringLiteral(".*"));
        };
        for (const char *t : {"Ridici", "Zdr_poj", "Stroje", "Uctuj_hr", "Uctuj_ci", "Vstup_ex"})
            tabulka(t);
        for (const char *f : {"ISP_1.txt", "ISP_2.txt", "ELDP.IDX", "CSSZ.IDX"}) {
            const QString s = soubor(m_k.mzdy, QString::fromLatin1(f));
            if (!s.isEmpty() && soubor(m_cil, QString::fromLatin1(f)).isEmpty())
                co << s;
        }
        tabulka("Rpd");
        const QString ini = soubor(m_k.mzdy, QStringLiteral("Nastaveni.ini"));
        if (!ini.isEmpty() && soubor(m_cil, QStringLiteral("Nastaveni.ini")).isEmpty())
            co << ini;
        bool preruseno = false;
        kopiruj_soubory(co, m_cil, m_p.kopie, preruseno);
        protokol(Ostatni, QStringLiteral("Ostatní soubory byly převedené."));
        protokol(Prazdny, QString());
        if (preruseno) {
            // The verdict is written before the throw because vrat() does not touch the protocol;
            // the user still sees the interruption there after the files are gone.
            protokol(Verdikt, QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO."));
            throw Chyba(QStringLiteral("Kopírování ostatních souborů bylo přerušeno."));
        }
        // The bank parameters travel above; their key parts are kept per folder outside it.
        if (const io::Status s = prenes_klice_banky(m_p.souborKlicu, m_k.mzdy, m_cil); !s.ok())
            throw Chyba(s.error());
    }

    // Writes the form's values over those copied by ostatni(). The wage limit for deductions comes
    // from the next year's legislation, as the form does not offer it. The disability and student
    // amounts are not written; they matter only for the cards.
    void legislativa() const
    {
        QString cesta = soubor(m_cil, QStringLiteral("Nastaveni.ini"));
        if (cesta.isEmpty())
            cesta = QDir(m_cil).filePath(QStringLiteral("Nastaveni.ini"));
        io::IniFile ini(cesta);
        const std::pair<const char *, int> klice[] = {
            {"SlevaNaDani_Mesicni_Zakladni", m_h.poplatnik}, {"max_vz_soc", m_h.maxVzSoc},
            {"max_vz_zdr", m_h.maxVzZdr},                     {"BonusMaximalni_Mesicni", m_h.bonus},
            {"MinimalniMzda", m_h.minMzda},                   {"limit_vydelku_srazkova", m_pristi.limit_vydelku_srazkova},
        };
        for (const auto &[klic, hodnota] : klice) {
            const io::Status s = ini.writeInteger(Legislativa2009, QString::fromLatin1(klic), hodnota);
            if (!s.ok())
                throw Chyba(s.error());
        }
        // The success line comes last, after every value was stored; a failed write throws before
        // it.
        protokol(Verdikt, QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN."));
    }

    // References to the caller's objects, which must live through the run.
    const KontextMezd &m_k;
    const VetaRidiciMzdy &m_rid;
    const Hodnoty &m_h;
    int m_zakladniLetos;
    const Legislativa &m_pristi;
    const Prubeh &m_p;
    // Has to stand before the databases: members are initialised in the order of declaration, and
    // m_novy is opened on this path.
    QString m_cil;
    db::Database m_zdroj, m_novy;
    // The transferred employees by number, with the holiday they took; filled by the first two
    // steps and only read afterwards.
    std::map<int, Prevadeny> m_seznam;
};

// Only an empty or blank text gives the default; a text that is not a number gives 0.
int cislo_nebo(const QString &text, int prazdne)
{
    return text.trimmed().isEmpty() ? prazdne : text.trimmed().toInt();
}

} // namespace

// Works on the text of the date. Day and month are padded to two digits, so 5.3.2026 becomes
// 05.03.2026 and the year stands at position 6. Employment goes on only if it ends after the given
// year: 31.12.2026 does not go on from 2026, 1.1.2027 does.
bool pracovni_pomer_pokracuje(const QString &konec, int rok)
{
    if (konec.trimmed().isEmpty())
        return true;
    QStringList casti = konec.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < std::min<int>(2, int(casti.size())); ++i)
        if (casti[i].size() == 1)
            casti[i].prepend(QLatin1Char('0'));
    const QString datum = casti.join(QLatin1Char('.'));
    // A text that does not come to ten characters, such as 2026 alone, is not taken as an end, so
    // the employee is transferred rather than lost.
    if (datum.size() != 10)
        return true;
    return datum.mid(6, 4).toInt() > rok;
}

// The second range has the last word: it brings in those who have ended as well as those the first
// range excludes. A range that is not set has no effect, whatever its bounds.
bool budeme_prevadet(int cislo, const QString &konec, int rok, const Rozsah &nepr, const Rozsah &vzdy)
{
    if (pracovni_pomer_pokracuje(konec, rok) && !(nepr.nastaven() && nepr.obsahuje(cislo)))
        return true;
    return vzdy.nastaven() && vzdy.obsahuje(cislo);
}

// The basic credit, the yearly maximums and the minimum wage are offered from the next year, the
// other credits and the bonus from this one. The ranges stay empty, which means no restriction.
Zadani vychozi_zadani(const QString &cil, const Legislativa &letos, const Legislativa &pristi)
{
    Zadani z;
    z.cil = cil;
    z.poplatnik = QString::number(pristi.SlevaNaDani_Mesicni_Zakladni);
    z.student = QString::number(letos.SlevaNaDani_Mesicni_Student);
    z.castecna = QString::number(letos.SlevaNaDani_Mesicni_CastecneInvalidni);
    z.plna = QString::number(letos.SlevaNaDani_Mesicni_PlneInvalidni);
    z.ztpp = QString::number(letos.SlevaNaDani_Mesicni_ZTPP);
    z.maxVzSoc = QString::number(pristi.max_vz_soc);
    z.maxVzZdr = QString::number(pristi.max_vz_zdr);
    z.bonus = QString::number(letos.BonusMaximalni_Mesicni);
    z.minMzda = QString::number(pristi.MinimalniMzda);
    return z;
}

io::Result<Hodnoty> over_zadani(const Zadani &z, const QString &dataRoot)
{
    Hodnoty h;
    // Cleaning resolves the dots before anything is compared, so /data/FIRMA26/../../x is judged
    // as /x.
    const QString zadano = QDir::cleanPath(QDir::fromNativeSeparators(z.cil.trimmed()));
    const QFileInfo fi(zadano);
    const QString jmeno = fi.fileName();
    const bool jenJmeno = !zadano.contains(QLatin1Char('/'));
    // A bare name is taken as a folder in the data root; a path must have the root as its direct
    // parent, so FIRMA27/Mzdy is refused. Whether the folder exists is not checked here.
    const bool vKoreni = jenJmeno || QDir::cleanPath(fi.absolutePath()) == QDir::cleanPath(QDir(dataRoot).absolutePath());
    if (jmeno.isEmpty() || jmeno == QStringLiteral(".") || jmeno == QStringLiteral("..") || !vKoreni)
        return io::Result<Hodnoty>::failure(
            QStringLiteral("Složka příštího roku musí být složkou firmy v datové složce %1.").arg(QDir::toNativeSeparators(dataRoot)));
    // The path is put together again from the root and the name, so both ways of writing the
    // folder lead to the same value.
    h.cil = io::resolvePath(QDir(dataRoot).filePath(jmeno));

    struct Udaj {
        const QString *text;
        int *hodnota;
        const char *popisek;
    };
    const Udaj udaje[] = {
        {&z.poplatnik, &h.poplatnik, "Poplatník"},
        {&z.student, &h.student, "Student"},
        {&z.castecna, &h.castecna, "Částečná invalidita"},
        {&z.plna, &h.plna, "Plná invalidita"},
        {&z.ztpp, &h.ztpp, "ZTP/P"},
        {&z.maxVzSoc, &h.maxVzSoc, "max. VZ roční pro soc. poj."},
        {&z.maxVzZdr, &h.maxVzZdr, "max. VZ roční pro zdr. poj."},
        {&z.bonus, &h.bonus, "Maximální měsíční bonus"},
        {&z.minMzda, &h.minMzda, "Minimální mzda"},
    };
    // Every amount must be a whole number; 0 is accepted, an empty text is not. The first bad one
    // ends the check and is named by its label on the form.
    for (const Udaj &u : udaje) {
        bool ok = false;
        *u.hodnota = u.text->trimmed().toInt(&ok);
        if (!ok)
            return io::Result<Hodnoty>::failure(
                QStringLiteral("Údaj %1 musí být celé číslo.").arg(QString::fromUtf8(u.popisek)));
    }
    // A half-filled range is completed: 5 and nothing gives 5 to 999999. Two empty fields give 1
    // to 999999, which counts as not set.
    h.nepr = {cislo_nebo(z.nepOd, 1), cislo_nebo(z.nepDo, 999999)};
    h.vzdy = {cislo_nebo(z.vzdyOd, 1), cislo_nebo(z.vzdyDo, 999999)};
    return h;
}

// Hours are formatted with a decimal point, zero-padded to six characters, and then given a comma:
// 12 and 120 hours make 000012 120,00.
QString Prevadeny::text() const
{
    return QStringLiteral("%1 %2").arg(cislo, 6, 10, QLatin1Char('0')).arg(hodiny, 6, 'f', 2, QLatin1Char('0')).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Only looks and writes nothing, so it may be called at any time. The first unmet condition is
// returned: payslips in at least one month, accounting already transferred, and no cards in the
// target yet.
io::Status lze_prevest(const QString &dirMzdy, const QString &cil)
{
    bool listina = false;
    if (db::Database::existsIn(dirMzdy)) {
        db::Database mzdy(dirMzdy);
        for (int m = 1; m <= 12 && !listina; ++m)
            listina = mzdy.tableExists(payroll::listina(m));
    }
    if (!listina)
        return io::Status::failure(QStringLiteral("V datové složce nejsou žádné výplatní listiny."));
    if (!maTabulku(io::resolvePath(io::joinPath(cil, QStringLiteral("Ucet"))), QStringLiteral("Setup")))
        return io::Status::failure(QStringLiteral("Účetnictví dosud nebylo převedeno."));
    // The table of cards is the mark of a finished transfer, so a failed run has to remove it or
    // it could not be repeated.
    if (maTabulku(mzdyCile(cil), QStringLiteral("Os_karty")))
        return io::Status::failure(QStringLiteral("Převod dat byl již proveden. Pro opakovaný převod je nutné\r\n"
                                                  "ručně smazat soubory ve složce %1.")
                                       .arg(QDir::toNativeSeparators(io::joinPath(cil, QStringLiteral("Mzdy")))));
    return {};
}

// The entry to the whole transfer; no Chyba, db::Error or standard exception thrown by the steps
// leaves it, each one becoming a failure with a message.
io::Result<Vysledek> rocni_prevod(const KontextMezd &kontext, const VetaRidiciMzdy &rid, const Hodnoty &h,
                                  int zakladniSlevaLetos, const Legislativa &pristi, const Prubeh &prubeh)
{
    // Refused before the snapshot is taken, so that neither the target folder is created nor
    // anything in a finished transfer undone.
    if (const io::Status s = lze_prevest(kontext.mzdy, h.cil); !s.ok())
        return io::Result<Vysledek>::failure(s.error());
    const Navrat navrat(mzdyCile(h.cil), prubeh.souborKlicu);
    const auto selhani = [&](const QString &proc) {
        navrat.vrat();
        return io::Result<Vysledek>::failure(
            QStringLiteral("Převod dat se nezdařil: %1\r\nCo převod v cílové složce vytvořil, bylo odstraněno.").arg(proc));
    };
    try {
        // Lives inside the try block, so it is destroyed and its databases closed before a handler
        // calls vrat(), which opens the target again.
        Prevod p(kontext, rid, h, zakladniSlevaLetos, pristi, prubeh);
        p.proved();
        return Vysledek{p.prevedeni()};
    } catch (const Chyba &e) {
        return selhani(e.zprava());
    } catch (const db::Error &e) {
        // The detail goes to the log, while the user gets the shorter message.
        qWarning("rocni_prevod: %s", qPrintable(e.detail()));
        return selhani(e.message());
    } catch (const std::exception &e) {
        return selhani(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace payroll::prevod
