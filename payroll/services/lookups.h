#pragma once
// The payroll's four lists (performances, machines, insurers and funds, payslip column names),
// looked up by number, and the small checks every payroll window shares.
#include "platform/db/db.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace payroll {

class SeznamyMezd {
public:
    // Each list is read whole in its index order; a missing table raises db::Error.
    void Nacti_vykony(db::Database &ucet);
    void Nacti_stroje(db::Database &mzdy);
    void Nacti_pojistovny(db::Database &mzdy);
    void Nacti_sloupce_slovy(db::Database &mzdy);

    QString sloupec_slovy(int sloupec) const;     // "neznámý sloupec" when none
    QString Jmeno_pojistovny(int cislo) const;    // "neznámá pojišťovna" when none
    bool je_stroj(int stroj) const;
    // Performance t (blank = 0); its position in the list from 0, or none.
    std::optional<int> vykon_souhlasi(const QString &t) const;
    // The performance's allowed cost centres as stredisko_souhlasi reads them: ten centres and a
    // range, two characters each, ".." for none.
    QString strediska_vykonu(int pozice) const;

private:
    struct Vykon {
        int cislo = 0;
        QString strediska;
    };
    std::vector<Vykon> m_vykony;
    std::set<int> m_stroje;
    std::map<int, QString> m_pojistovny;
    std::map<int, QString> m_sloupce;
};

// Cost centre t (blank = 0) against a pattern of ten centres and a range (see strediska_vykonu);
// a range with a missing bound allows nothing beyond the ten.
bool stredisko_souhlasi(const QString &t, const QString &zdeHledej);

// Bank data of a payment: an account "NE..." wants no bank data at all, another account wants
// bank code, variable and constant symbol, and no account wants nothing.
bool Kombinace_uctu_dobra(const QString &ucet, const QString &kod, const QString &variabilni,
                          const QString &konstantni, const QString &specificky);

// "ddmm" of a day in the payroll year.
bool Spravne_datum(const QString &t, int rokMezd);

} // namespace payroll
