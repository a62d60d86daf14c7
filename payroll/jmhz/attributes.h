#pragma once
// The employer-reporting data elements: where an employee's value of an element comes from (the
// per-employee store `karty` first, then the attribute register over the employee card), the
// conversions of card values and the check of the personal identifier OIČ.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace payroll::jmhz {

// The attribute register of the templates database.
db::TableDef atributy();
// Replaces the register by the delivered text ("ID;Atribut;Nazev;Funkce;Parametry;Korekce;Ciselnik;Pokyny",
// optionally ";Informace", after a header line); a card expression the checker refuses fails the load.
io::Status nahrajAtributy(db::Database &sablony, const QString &text);

// Conversions of card values by the register's `Korekce`.
QString DatumNaIso(const QString &text);       // "d.m.yyyy" -> "yyyy-mm-dd"; blank otherwise
QString BezLomitek(const QString &text);
QString CeleCislo(const QString &text);        // ceiling; "," or "." as the separator
QString AnoNe(const QString &text);            // "true" in any case -> "A", else "N"
QString DatumDDMMRRNaIso(const QString &text); // "ddmmyy", 19yy from 50 up
// `mzdy` answers code 8 (the insurer's code of an insurer number).
QString prevedKorekci(int korekce, const QString &hodnota, db::Database &mzdy);

bool PlatneOIC(const QString &text);

struct Atribut {
    QString id;
    QString atribut;
    QString nazev;
    int funkce = 0;
    QString parametry;
    int korekce = 0;
    QString ciselnik;
    QString informace;
    QString pokyny;
};

// The register read once; a templates folder without the table gives an empty register.
class RegistrAtributu {
public:
    static RegistrAtributu nacti(db::Database &sablony);
    void pridej(const Atribut &a) { m_atributy.insert(a.atribut.trimmed(), a); }
    const Atribut *najdi(const QString &cislo) const;
    QString NazevAtributu(const QString &cislo) const; // empty when absent

private:
    QHash<QString, Atribut> m_atributy;
};

// The expression is checked first: only card columns, numbers, operators and parentheses reach
// the statement. A refused expression comes back as a failure.
io::Result<QString> HodnotaZOsobniKarty(db::Database &mzdy, const QString &vyraz, int cislo);

// The value service of one generation; refused expressions give a blank value and one finding each.
class HodnotyAtributu {
public:
    HodnotyAtributu(db::Database &mzdy, const RegistrAtributu &registr) : m_mzdy(mzdy), m_registr(registr) {}
    QString HodnotaAtributu(int cislo, const QString &atribut);
    const QStringList &nalezy() const { return m_nalezy; }
    const RegistrAtributu &registr() const { return m_registr; }

private:
    db::Database &m_mzdy;
    const RegistrAtributu &m_registr;
    QStringList m_nalezy;
};

} // namespace payroll::jmhz
