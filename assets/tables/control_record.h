#pragma once
// rid_HIM.idx of the Inv_maj folder: the fixed-asset program's settings in one 4-byte record.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

namespace assets {

struct RidHim {
    static constexpr int kVelikost = 4;
    static QString soubor() { return QStringLiteral("rid_HIM.idx"); }

    QString disk_ucetnictvi;          // drive letter of the ledger; empty: none
    bool danove_hodnoty = true;       // the program keeps tax values
    bool stroj_do_kalkulaci = false;  // post the machine as a calculation unit

    QByteArray puvodni;               // bytes as read; empty for a new record

    // The record a missing file gets; its drive is the local one.
    static RidHim vychozi();
    static RidHim zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// The file in the folder, found ignoring case; a new one gets this spelling.
QString cesta_rid_him(const QString &invMajFolder);

// Reads the record; a missing file is first written with the defaults. A file of another size,
// or one that cannot be read, is reported with its path and never replaced.
io::Result<RidHim> precti_ridici_soubor_pro_HIM(const QString &invMajFolder);
// Rewrites the whole file.
io::Status zapis_ridici_soubor_pro_HIM(const QString &invMajFolder, const RidHim &rid);

// The ledger folder the assets post into: the company's Ucet on the record's drive.
QString dir_ucetnictvi(const RidHim &rid, const QString &firma);

} // namespace assets
