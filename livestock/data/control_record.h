#pragma once
// rid_zvir.idx of the Zvirata folder: the livestock settings and the registry windows' fields in
// one 110-byte record.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

namespace livestock {

struct RidZvir {
    static constexpr int kVelikost = 110;
    static QString soubor() { return QStringLiteral("rid_zvir.idx"); }

    qint16 pohyb_prirustku = 0; // kind under which weight gains are posted
    qint16 pohyb_povyseni = 0;  // kind under which value increases are posted
    QString disk_ucetnictvi;    // drive of the ledger, 1 character
    QString skot_kategorie_od, skot_kategorie_do;         // 3 characters each
    QString skot_pohyb_narozeni_1, skot_pohyb_narozeni_2; // 2 characters each
    QString rezerva;            // 30 characters no program uses: written back as read
    QString prasata_kategorie_od, prasata_kategorie_do, prasata_kategorie_prasnic; // 3 each
    QString prasata_pohyb_1, prasata_pohyb_2, prasata_pohyb_3, prasata_pohyb_4, prasata_pohyb_5; // 2 each
    QString prasata_cesta;      // 30 characters

    QByteArray puvodni;         // bytes as read; an unchanged text keeps its bytes

    // The record a missing file gets: the local drive, everything else zero.
    static RidZvir vychozi();
    static RidZvir zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// The file in the folder, found ignoring case; a new one gets this spelling.
QString cesta_rid_zvir(const QString &zvirataFolder);

// Reads the record; a missing file is first written with the defaults. A file of another size, or
// one that cannot be read, is reported with its path and never replaced.
io::Result<RidZvir> cti_ridici_soubor_pro_zvirata(const QString &zvirataFolder);
// Rewrites the whole file; texts longer than their field are cut.
io::Status zapis_ridici_soubor_pro_zvirata(const QString &zvirataFolder, const RidZvir &rid);

} // namespace livestock
