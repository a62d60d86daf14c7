#pragma once
// The parameter tables of the legacy statements (ROVY_H_P business full range, ROVY_PRI
// subsidised): the language of their Parametr texts, its syntax check, the sum rows and which
// journal accounts a line's parameter selects.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::legacy {

// The table number the syntax check and the sum-row keys use.
enum class Tabulka { Hospodarska = 2, Prispevkova = 3 };

QString nazevTabulky(Tabulka t);   // "ROVY_H_P.Db" / "ROVY_PRI.Db": as the messages spell it
QString tabulkaDb(Tabulka t);      // the table's name in the Ucet folder's database
QString popisSestavy(Tabulka t);   // "(hospodářská organizace plný rozsah)" / "(příspěvková organizace)"

bool znak(QChar c);    // a digit or "*"
bool cislice(QChar c); // a digit

// One term, as written between commas (a trailing comma and blanks are removed first).
bool testuj_ucet(Tabulka tabulka, const QString &vykaz, int radek, const QString &clen);
// The whole parameter: 0 when valid, else the 1-based position where the first bad term begins.
int testuj_radek(Tabulka tabulka, const QString &vykaz, int radek, const QString &parametr);

// Lines computed from other lines, never from accounts: letter R or V, the table, the line.
bool je_to_souctovy_radek(QChar pismeno, Tabulka tabulka, int radek);

// One row of a parameter table.
struct RadekParametru {
    qint64 Pocitadlo = 0;
    QString jaky_vykaz;
    int Radek = 0;
    QString Oznaceni;
    QString Text;
    QString Parametr;

    QChar pismeno() const { return jaky_vykaz.isEmpty() ? QChar() : jaky_vykaz.at(0).toUpper(); }
};

std::vector<RadekParametru> nactiRadky(db::Database &ucet, Tabulka tabulka); // in table order
bool maTabulku(db::Database &ucet, Tabulka tabulka);
bool maZkracenouTabulku(db::Database &ucet); // ROVY_H_Z, which nothing here edits or builds

// A corrected parameter of one row; a parameter that fails the check is refused.
io::Status ulozParametr(db::Database &ucet, Tabulka tabulka, qint64 pocitadlo, const QString &parametr);

// The parameter list item of a row: letter, line as three digits, the parameter ("R005011,k071").
QString polozkaSeznamu(const RadekParametru &r);

// Every row checked in table order into the list; the first bad row gives the error text
// "Výkaz: ROZVAHA, Řádek: 5, Parametr: 5X1" (the list then holds the rows before it).
struct SeznamParametru {
    QStringList polozky;
    QString chyba; // empty when every row is valid
};
SeznamParametru nacti_parametry(const std::vector<RadekParametru> &radky, Tabulka tabulka);

// The build's refusal: "Soubor "ROVY_H_P.Db" vykazuje logickou chybu." + the error text + advice.
QString zpravaLogickeChyby(Tabulka tabulka, const QString &chyba);

// The menu's search: the searched text (1 to 3 characters) against a row's parameter.
bool vyhovujeHledani(const QString &hledany, const QString &parametr);

// An account and the balances the selection conditions test.
struct Ucet {
    int su = 0, au = 0;
};

// How a line's parameter takes an account: not at all, or under a balance condition.
enum class Podminka { Zadna = 0, SyntetikaKladna = 1, SyntetikaZaporna = 2, AnalytikaKladna = 3, AnalytikaZaporna = 4 };
struct Zarazeni {
    bool patri = false;
    Podminka podminka = Podminka::Zadna;
    bool korekce = false; // a "K" term: the correction column of a business balance-sheet line
};

// The parameter (the list item without its first four characters) decides for the account.
Zarazeni patri_do_radku(const QString &parametr, const Ucet &ucet);

// A list item read once, for offering it every account of a run.
class PolozkaParametru {
public:
    explicit PolozkaParametru(const QString &polozka); // "R005011,k071"
    QChar pismeno() const { return m_pismeno; }
    int radek() const { return m_radek; }
    Zarazeni patri(const Ucet &ucet) const;

    enum class Druh { Prosty, Kladny, Zaporny, Vylouceny, Nic };
    struct Clen {
        Druh druh = Druh::Nic;
        QString su, au; // masks; au empty: the whole synthetic account
        bool korekce = false;
    };

private:
    QChar m_pismeno;
    int m_radek = 0;
    std::vector<Clen> m_cleny;
};

} // namespace ledger::legacy
