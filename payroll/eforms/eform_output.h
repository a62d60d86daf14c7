#pragma once
// What the social security e-forms share: the settings they read, the lines of the XML, the file
// name, the encodings, the local checks and the saving of a file with its submission-log row.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace payroll::eforms {

// The settings read on every run: the office code and variable symbol from Nastaveni.ini
// [CSSZ], the notification e-mail from the employer settings of Data.ini.
struct NastaveniCssz {
    QString email, okres, vs;
};
NastaveniCssz nacti_nastaveni_cssz(const QString &dirMzdy, const QString &slozkaFirmy);

// How the messages name the two settings: by their captions and where the clerk fills them.
QString popisek_okresu();
QString popisek_vs();

// The office and variable symbol of the employer settings ("Nastavení zaměstnavatele") for those of
// the e-forms' own settings that are empty; both empty when there is nothing to offer.
struct NabidkaCssz {
    QString okres, vs;
    bool prazdna() const { return okres.isEmpty() && vs.isEmpty(); }
};
NabidkaCssz nabidka_nastaveni_cssz(const QString &dirMzdy, const QString &slozkaFirmy);
QString otazka_nabidky(const NabidkaCssz &n);
// Writes the offered values into the e-forms' own settings, the others kept.
io::Status prevezmi_nastaveni_cssz(const QString &dirMzdy, const NabidkaCssz &n);

// The e-mail as the forms write it: empty when none is set ("@" or blank).
QString email_notifikace(const NastaveniCssz &n);

// The program that made the file, for VENDOR.
struct Vyrobce {
    QString produkt, verze;
};
Vyrobce vyrobceProgramu();

// One generated file with its log values.
struct Podani {
    int cislo = 0;      // employee
    QString soubor;     // the name without ".xml"
    QByteArray data;    // the file's bytes
    QString druh;       // Druh_podani
    int typ = 0;        // Typ_podani
    QDate platnost;     // Platnost_ke_dni
    QDateTime odeslano; // the moment of "Vytvořit"
    std::vector<int> cisla; // a file of several employees: one log row each (empty: `cislo`)
};

// A name without the characters a file name cannot hold, so the file stays in its folder.
QString do_nazvu_souboru(const QString &text);

// prefix + yymmdd_hhmmss + "_" + surname + " " + first name + "_" + number, the names without
// the characters a file name cannot hold.
QString nazev_souboru(const QString &prefix, const QDateTime &kdy, const QString &prijmeni, const QString &jmeno,
                      int cislo);

// The authority's schema of a kind of file, under the delivered schema folder; empty where none is
// published (the file is then checked for being well-formed with no control character).
QString schema_podani(const QString &druh);

// Checks the file against its schema and writes it into the outputs folder with its log rows, in one
// transaction. Returns the file's path; both stay or neither: nothing is logged for a file the check
// refuses or that cannot be written, and a file whose log rows fail is removed (the message says so).
io::Result<QString> uloz_podani(const Podani &p, const QString &dirVystupy, db::Database &mzdy);

// The lines of a file, each ended by CR LF.
class RadkyXml {
public:
    RadkyXml &operator<<(const QString &radek);
    QString text() const;

private:
    QStringList m_radky;
};

QString xml_text(const QString &hodnota); // & < > " as entities
QString atr(const char *jmeno, const QString &hodnota); // ` jmeno="hodnota"`
QString prvek(const char *jmeno, const QString &hodnota); // `<jmeno>hodnota</jmeno>`
QString logicky(bool ano); // "true" / "false"

QByteArray utf8_s_bom(const QString &text);

// The local checks before a file is written: the first finding stops the run.
class Kontrola {
public:
    // "Není vyplněno: <popisek>." for an empty value.
    bool vyplneno(const QString &hodnota, const QString &popisek);
    // A value that must match `vzor` (whole); `pravidlo` says the required form.
    bool vzor(const QString &hodnota, const QString &vzor, const QString &popisek, const QString &pravidlo);
    bool kod(const QString &hodnota, const QStringList &kody, const QString &popisek);
    bool okres(const QString &hodnota, const QString &popisek = popisek_okresu()); // required, 100 to 999
    // `popisek` names the element and the employee, so the clerk knows which card to mend. Nine or
    // ten digits; ten must be divisible by 11, or, issued before 1986, have the remainder 10 of their
    // first nine digits and the check digit 0.
    bool rodne_cislo(const QString &cislice, bool povinne, const QString &popisek = QStringLiteral("Rodné číslo"));
    // The post code as the file takes it (blanks dropped): five digits in the Czech Republic (`stat`
    // "CZ" or empty), else up to 11 letters and digits; any other is refused, never cut to its digits.
    QString psc(const QString &hodnota, const QString &stat, const QString &popisek);
    // The post code of an address that the form must carry: refused empty as `prazdne` names it.
    QString psc_adresy(const QString &hodnota, const QString &stat, const QString &popisek, const QString &prazdne);
    bool email(const NastaveniCssz &n);     // an address set must be valid
    // No control character (a tab, a line break, codes below 32): the file would be no XML.
    bool bez_ridicich(const QString &hodnota, const QString &popisek);
    void chyba(const QString &zprava);
    bool ok() const { return m_zprava.isEmpty(); }
    const QString &zprava() const { return m_zprava; }

private:
    QString m_zprava;
};

// The address's state is the Czech Republic ("CZ" or none given).
bool ceska_adresa(const QString &stat);

// A DDMMRR text (six digits) to a date; anything else fails "Hodnota <text> není platné datum".
enum class Stoleti {
    Okno50_49, // within 50 years before and 49 after the current year
    Do30,      // 00-30 as 20yy, the rest 19yy
};
io::Result<QDate> datum_ddmmrr(const QString &text, Stoleti stoleti, int letosniRok);

} // namespace payroll::eforms
