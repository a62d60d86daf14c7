#pragma once
// rid_zas.idx of the Zasoby folder: the inventory's settings in one 108-byte record. The invoicing
// program reads the same file for its stock invoicing, so the layout binds byte for byte.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace inventory {

struct RidZas {
    static constexpr int kVelikost = 108;
    static constexpr int kDelkaIndikace = 15;
    static QString soubor() { return QStringLiteral("rid_zas.idx"); }

    qint16 vydej_zacina = 50;                          // first issue kind
    std::array<qint16, 2> nevyfakturovane_dodavky{};   // from, to
    std::array<qint16, 4> povinne_vykony{};            // two ranges
    std::array<qint16, 6> fakturace{};                 // kinds; groups; groups
    std::array<QString, 4> indikace;                   // captions of ind_1 .. ind_4
    std::array<bool, 4> indikace_povinna{};
    qint16 prevod_plus = 49;
    qint16 prevod_minus = 99;
    qint16 majetkove_ucty = 1;                         // 1 by cost centre, 2 not
    qint16 nakladove_ucty = 1;
    qint16 zaporny_stav = 1;                           // 1 allowed, 2 not, 3 decided per item
    qint16 indikace_ke_zuctovani = 0;                  // 1..4, 0 none
    QString kde_je_ucetnictvi;                         // drive letter of the ledger

    QByteArray puvodni;                                // bytes as read; empty for a new record

    // The record a missing file gets; its drive is the local one.
    static RidZas vychozi();
    static RidZas zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;

    // A kind below vydej_zacina is a receipt, any other an issue.
    bool je_vydej(int druh) const { return druh >= vydej_zacina; }
    bool je_prijem(int druh) const { return !je_vydej(druh); }
    bool vyzaduje_vykon(int druh) const;
    bool nevyfakturovana_dodavka(int druh) const;
    // Stock invoicing takes a movement of a kind in range 1 and a group in range 2 or 3.
    bool do_fakturace(int druh, int skupina) const;

    bool operator==(const RidZas &o) const; // the fields, not the bytes kept
};

// from <= v <= to; a range left at 0, 0 holds only 0.
inline bool v_rozsahu(int v, int od, int do_)
{
    return od <= v && v <= do_;
}

// The file in the folder, found ignoring case; a new one gets this spelling.
QString cesta_rid_zas(const QString &zasobyFolder);

// Reads the record; a missing file is first written with the defaults. A file of another size,
// or one that cannot be read, is reported with its path and never replaced.
io::Result<RidZas> cti_ridici_soubor_pro_zasoby(const QString &zasobyFolder);
// Rewrites the whole file.
io::Status zapis_ridici_soubor_pro_zasoby(const QString &zasobyFolder, const RidZas &rid);

// The ledger folder the stock posts into: the company's Ucet on the record's drive.
QString dir_ucetnictvi(const RidZas &rid, const QString &firma);

} // namespace inventory
