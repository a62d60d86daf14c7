#pragma once
// The stable registers: cattle one line per animal of one stable, pigs as head counts of all
// stables of one pig stable mark with a running state. Both are built into a work table of their
// own run that goes with the run.
#include "livestock/data/control_record.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace livestock::stajove {

// Settings of the cattle register, kept per computer beside the program.
struct NastaveniSkotu {
    QString PohlaviJalovice, PohlaviByk, Prichovky;
    int CisloStaje = -1;
};
inline QString souborNastaveniSkotu() { return QStringLiteral("setup_zvirata.ini"); }
NastaveniSkotu cti_nastaveni_skotu(const QString &slozkaProgramu);
void zapis_nastaveni_skotu(const QString &slozkaProgramu, const NastaveniSkotu &n);

// A whole number as its decimal text ("0" for an empty field).
QString cislo_textem(const QVariant &v);

// "J", "B" or "-": the last three digits of the number looked up in the code texts, commas and
// all; the bull test comes second and wins.
QString pohlavi_skotu(const QString &identCislo, const QString &jalovice, const QString &byci);

// Names of registry numbers: the stables' Cislo_UE, then the partners.
class JmenaCisel {
public:
    explicit JmenaCisel(db::Database &zvirata);
    // "---" for an unknown number, "nenalezeno" for a known one without a name.
    QString jmeno(const QString &cislo) const;

private:
    std::vector<std::pair<QString, QString>> m_radky;
};

// One stable of the choice list: number padded to 2 and its name.
struct StajVyberu {
    int staj = 0;
    QString nazev, cisloUE, znakPrasat;
    QString polozka() const;
};
std::vector<StajVyberu> staje_k_vyberu(db::Database &zvirata);
// The entry to select for the stable last printed: its own, else the first (-1 with no stable).
int vybrana_staj(const std::vector<StajVyberu> &staje, int cisloStaje);
// The stable of a choice-list entry: the number in its first two characters.
int staj_z_polozky(const QString &polozka);
// The caption of the register: "Tisknuto pro stáj: " with the registry number and name.
QString tisknuto_pro_staj(const std::vector<StajVyberu> &staje, int staj);

// The cattle category interval of the registry settings; an empty bound is refused with the
// registry's message in `chyba`, followed by where the interval is set.
QString kde_je_interval_skotu();
bool meze_kategorii_skotu(const RidZvir &rid, int &od, int &do_, QString &chyba);

enum class VyberZaznamu { Vsechny, JenVeStavu, JenVyrazene };
enum class TrideniSkotu { DatumZarazeni, InventarniCislo };

// The register's rows of one stable in the order asked, as the template's data set reads them.
// The work table is the run's own and is gone when this returns.
struct ParametrySkotu {
    int staj = 0;
    int kategorieOd = 0, kategorieDo = 999;
    VyberZaznamu vyber = VyberZaznamu::Vsechny;
    TrideniSkotu trideni = TrideniSkotu::DatumZarazeni;
    QString jalovice, byci;
};
std::vector<db::Record> registr_skotu(db::Database &zvirata, const ParametrySkotu &p);

// --- pigs ---

QStringList tetovaci_znaky(db::Database &zvirata);
std::vector<StajVyberu> staje_znaku(db::Database &zvirata, const QString &znak);
// The stables of a mark as the dialog lists them, one a line.
QString text_staji(const std::vector<StajVyberu> &staje);
// The report variable `staje`: each stable's holding number, each line ended by CR LF.
QString promenna_staje(const std::vector<StajVyberu> &staje);
// The report variable `adresa_hospodarstvi`.
QString adresa_hospodarstvi(const QString &adr2, const QString &adr3);
// The first 8 characters of a from/to number, "00000000" for none.
QString odkud_kam(const QVariant &cislo);

inline QString souborNastaveniPrasat() { return QStringLiteral("Zvirata.ini"); }
void cti_obdobi_prasat(const QString &slozkaProgramu, QDate &od, QDate &do_);
void zapis_obdobi_prasat(const QString &slozkaProgramu, const QDate &od, const QDate &do_);

// The pig register of a mark over the days od..do_: the opening and movement rows of each of its
// stables in the order stable, day, from/to, event code, KONECNY_STAV running over all of them.
// `poVyberech` runs once the rows are in the work table (tests fail there); the table goes
// whatever happens.
std::vector<db::Record> registr_prasat(db::Database &zvirata, const QString &znak, const QDate &od,
                                       const QDate &do_, const std::function<void()> &poVyberech = {});

} // namespace livestock::stajove
