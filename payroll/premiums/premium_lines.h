#pragma once
// The monthly premium overview's lines, computed from the month's pay list Listin<mm> for the
// generation of the law the payroll year falls in, and the employer identification the five
// dialogs share in Nastaveni.ini [Data_Form117]. Nothing here shows a window.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace payroll::premiums {

enum class Generace { G2009, G2010, G2015, G2016, G2025 };
Generace generace(int rok);
// TForm117, TFPrehPoj, TFPrehPoj2015, TForm148, TForm199.
QString trida_dialogu(Generace g);

// The overview's lines in the dialog's order, field name to its text; the user may type over any.
class Radky {
public:
    void nastav(const QString &pole, const QString &text);
    void nastav(const QString &pole, qint64 cislo) { nastav(pole, QString::number(cislo)); }
    QString operator[](const QString &pole) const; // empty when absent
    const std::vector<std::pair<QString, QString>> &polozky() const { return m_polozky; }

private:
    std::vector<std::pair<QString, QString>> m_polozky;
};

struct Identifikace {
    QString OsszKod, OsszNazev, Nazev, Ic, VS, Ulice, Cp, Obec, Psc, Stat, BankovniSpojeni, Prijmeni, Jmeno,
        Telefon, Email;
};
// The 2009 dialog's own keys.
struct Udaje2009 {
    bool formular = false;
    int kodSazby = 1;
    QString vyrovPripadu, vyrovCastka; // of the working month
};

QString nastaveni(const QString &dirMzdy); // Nastaveni.ini of the payroll folder
Identifikace nacti_identifikaci(const QString &dirMzdy);
io::Status uloz_identifikaci(const QString &dirMzdy, const Identifikace &id);
Udaje2009 nacti_udaje_2009(const QString &dirMzdy, int mesic);
// The allowance fields must hold whole numbers; the check box is written first.
io::Status uloz_udaje_2009(const QString &dirMzdy, int mesic, const Udaje2009 &u);

// The values a computation needs besides the pay list.
struct Sazby {
    double zamestnavatel = 0;         // the employer's rate of the month
    double duchodove = 0;             // 2009: the employer's pension-only rate
    double zamestnance = 0;           // 2025: the control record's employee rate
    double slevaZamestnavatele = 0;   // the employer's discount in per cent
    int kodSazby = 1;                 // 1 basic, 2 increased
    QList<int> sloupceNahrad;         // the four compensation columns (0 = unset)
};

// The employer's rate of a month: the year's row before 2016, the control record's until June 2019,
// proc_soc2 after.
double sazba_zamestnavatele(int rok, int mesic, double ridiciZamestnavatel, double procPrehled, double procSoc2);

// "Výplatní listina za měsíc <name year> nebyla nalezena.", for the years before 2025 followed by
// a line "Budou dosazeny nulové hodnoty.".
QString zprava_chybi_listina(int mesic, int rok, bool nuly);

// Rows of module 61 without kind 3 whose card has no end or ends after the month (a row without a
// card counts).
int pocet_zamestnancu(db::Database &mzdy, int mesic, int rok);

struct Vypocet {
    Radky radky;
    QString zprava; // the missing pay list; the lines are then zeros
};
Vypocet spocitej_2009(db::Database &mzdy, int mesic, int rok, const Sazby &s, const Udaje2009 &u);
Vypocet spocitej_2010(db::Database &mzdy, int mesic, int rok, const Sazby &s);
Vypocet spocitej_2015(db::Database &mzdy, int mesic, int rok, const Sazby &s);
Vypocet spocitej_2016(db::Database &mzdy, int mesic, int rok, const Sazby &s);

// The 2009 totals from the lines as they stand; a line that is no whole number changes nothing.
io::Status prepocitej_soucty_2009(Radky &r);

// A whole number typed in a line, or "Hodnota <text> není celé číslo.".
io::Result<qint64> cele(const QString &text);

// 2025: computed at "Vytvořit".
struct ZamestnanecSlevy {
    QString jmeno, prijmeni, rodneCislo;
    QDate narozen;         // invalid without a card
    bool maKartu = false;
    qint64 zaklad = 0;
    QString duvod;         // "A" to "G"
    double tpd = 0;
};
struct Prehled2025 {
    qint64 zakladA = 0, pojistneZamestnavatele = 0, pojistneZamestnance = 0;
    int slevaPocet = 0;
    qint64 slevaZaklad = 0, slevaSleva = 0;
    int slevyZamPocet = 0;
    qint64 slevyZamZaklad = 0, slevyZamSleva = 0;
    std::vector<ZamestnanecSlevy> zamestnanci;
};
// Fails with the short message when the pay list is missing.
io::Result<Prehled2025> spocitej_2025(db::Database &mzdy, int mesic, int rok, const Sazby &s);

} // namespace payroll::premiums
