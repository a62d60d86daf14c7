#pragma once
// Cash vouchers: the company's register `pokladna` in the Ucet folder, a voucher proposed from a
// typed document, its check and write, the list's orders and the print's selection.
#include "ledger/posting/account_classes.h"
#include "ledger/posting/document.h"
#include "platform/db/fields.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace ledger {

// One voucher. Amounts are kept as the texts the voucher shows, so the list sorts them as text.
struct PokladniDoklad {
    qint64 Pocitadlo = 0;
    int PV = 1;                         // 1 receipt, 2 expense
    int Doklad = 0;
    QString Od_koho_komu_1, Od_koho_komu_2;
    QString Kcs, Slovy, DPH19, DPH5;
    QString Ucel_platby, Kde, cfa, Dod_odb;
    QString U1, U2, U3, U4, U5, U6, U7, U8, U9, U10; // the accounting prescription, lines 1-10

    static constexpr int kRadkuPredpisu = 10;
    QString &u(int i);                  // 1..10
    const QString &u(int i) const;
};

QString tabulkaPokladny(); // "pokladna"
const db::Fields<PokladniDoklad> &pokladna();
// Creates the empty register when the folder has none.
void zaloz_pokladnu(db::Database &ucet);

// A code zero-padded to its width; 0 or not given prints as dots of the width.
QString tec(qint64 kod, int sirka);
QString tec(const QString &kod, int sirka);
// A posting line as the voucher's prescription: 54 characters, empty for a line without amount
// or without both synthetic accounts.
QString radek_predpisu(const Mrizka &radky, int radek);

// What the voucher window starts with, taken from the typed document.
struct NavrhPokladny {
    bool prijem = true;
    QString nadpis;                      // "TISK  PŘÍJMOVÉHO  POKLADNÍHO  DOKLADU"
    QString kdo;                         // "přijato  od:" / "vyplaceno  komu:"
    QString cislo;
    QString castka;                      // "1210.00  Kč"
    std::array<QString, 2> sazby;        // "21 %"
    std::array<QString, 2> dph;          // "210.00"
    QString slovy, cfa, dodOdb, ucel;
    std::array<QString, PokladniDoklad::kRadkuPredpisu> predpis;
};

QString hlaskaBezPokladny();    // no cash account in the document (two lines)
QString hlaskaPokladnaDvakrat(); // the cash account on both sides (two lines)

// Refused with the message when the document has no cash account or has it on both sides.
// saldo: the posting form shows its subledger panel (the partner number goes along).
io::Result<NavrhPokladny> priprav_pokladni_doklad(const Doklad &d, const TridyUctu &tridy,
                                                   const std::array<double, 3> &sazby, bool saldo);

// What the user completes.
struct ZadaniPokladny {
    QString cislo, strana1, strana2, slovy, ucel, kde;
};
enum class PolePokladny { Cislo, Strana, Slovy, Ucel, Kde };
struct ChybaPokladny {
    QString text;
    PolePokladny pole;
};
// The first missing entry; kdo is the party label the window shows.
std::optional<ChybaPokladny> proved_kontrolu(const ZadaniPokladny &z, const QString &kdo);

// The row the write appends.
PokladniDoklad veta_pokladny(const NavrhPokladny &n, const ZadaniPokladny &z);
// Appends the row (creating the register when missing); returns its Pocitadlo.
io::Result<qint64> Zapis_vetu_pokladny(db::Database &ucet, const PokladniDoklad &v);

// The list's orders, in the order of its choice.
enum class TrideniPokladny {
    Netrideno, Doklad, Kcs, Adresa, DodDoklad, DodKcs, PvDoklad, PvKcs, PvAdresa, PvDodDoklad, PvDodKcs
};
const QStringList &nazvyTrideniPokladny();
QString dotazPokladny(TrideniPokladny t);
QString druhPokladny(int pv); // "příjmový" / "výdajový"

// Writes the fields the edit form changes (number, invoice, partner, party, purpose).
io::Status oprav_vetu_pokladny(db::Database &ucet, const PokladniDoklad &v);
io::Status smaz_vetu_pokladny(db::Database &ucet, qint64 pocitadlo);
std::optional<PokladniDoklad> veta_pokladny(db::Database &ucet, qint64 pocitadlo);

// Vouchers whose number lies in the range, by number; an empty bound means 0 and 99999999.
std::vector<PokladniDoklad> doklady_v_rozsahu(db::Database &ucet, const QString &od, const QString &do_);

} // namespace ledger
