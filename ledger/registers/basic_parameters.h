#pragma once
// Settings of the basic parameters kept in the ledger folder's Nastaveni.ini: the filer data of
// the tax filings and the responsible persons printed on accounting documents.
#include <QString>
#include <QStringList>

namespace ledger {

struct NastaveniParametru {
    // section mfcr
    QString sest_prijmeni, sest_jmeno, sest_telef;
    int typ_ds = 1;  // position of the entry, 0 natural person
    QString c_pracufo;
    int c_ufo = 0;   // position of the entry
    QString email, id_dats, jmeno, prijmeni, opr_jmeno, opr_prijmeni, opr_postaveni;
    // section ucetni_doklad_podrobnosti
    bool tisk_informaci = false;
    QString prikazce, spravce, prubezna_kontrola, nasledna_kontrola;
};

QString nastaveniIni(const QString &ucetFolder); // Ucet/Nastaveni.ini, found ignoring case

// The entries of "Finančnímu úřadu pro" in the order of c_ufo ("451  - Praha" ...).
const QStringList &financni_urady();

NastaveniParametru nacti_nastaveni(const QString &iniSoubor);
void zapis_nastaveni(const QString &iniSoubor, const NastaveniParametru &n);

} // namespace ledger
