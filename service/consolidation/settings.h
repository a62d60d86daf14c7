#pragma once
// The consolidation window's settings: Plus/Zorvat.ini of the program root, an ini file of its
// own. The FTP password is kept there only in the protected form of the password store.
#include "framework/store/secrets.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace service {

struct NastaveniKonsolidace {
    int aktivni_zalozka = 0;
    QString Docasna_slozka;
    QString Ftp_hostitel;
    QString Ftp_uzivatel;
    QString Ftp_heslo; // in clear only in memory
    QString Odeslat_Data;
    bool Odeslat_Uc = false, Odeslat_Mz = false, Odeslat_Fa = false;
    bool Odeslat_Ma = false, Odeslat_Za = false, Odeslat_Zv = false;
    QString Sumarizovana_Cesta;
    QString Sumarizovana_Adr1, Sumarizovana_Adr2, Sumarizovana_Adr3;
    QString Sumarizovana_IC, Sumarizovana_DIC;
    QStringList zipy;  // Konsolidace_zipy
    QStringList data;  // Konsolidace_data
    QStringList firmy; // Konsolidace_firmy

    QString chybaHesla;  // a kept password that could not be read back
    bool hesloZastarale = false; // kept in clear by an older version: written back protected
};

QString souborNastaveniKonsolidace(const QString &dirProgram); // <root>/Plus/Zorvat.ini

// Defaults: the home's Temp folder and <data root>/SUM13.
NastaveniKonsolidace ctiNastaveniKonsolidace(const QString &ini, const QString &dataRoot,
                                            const QString &souborKlice = framework::souborKliceHesel());
io::Status ulozNastaveniKonsolidace(const QString &ini, const NastaveniKonsolidace &n,
                                    const QString &souborKlice = framework::souborKliceHesel());

} // namespace service
