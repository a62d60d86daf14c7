#pragma once
// Late-payment interest: the control file rid_urok.idx, the run over the ledger's journal that
// collects customer payments made after the due date into a work table, the rates per item,
// the preparation of the interest invoices, their numbering and totals, and the marking of the
// charged payments in the journal so that no later run offers them again.
#include "platform/db/db.h"
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace invoicing {

// rid_urok.idx in the invoicing folder: one 812-byte record.
struct RidUrok {
    static constexpr int kVelikost = 812;
    static QString soubor() { return QStringLiteral("rid_urok.idx"); }

    double sazba_proc = 0; // daily rate in per cent
    double sazba_kc = 0;   // fixed daily amount
    double postovne = 0;
    QString banka_slovy;   // 30
    QString ucet;          // 20
    QString kod_banky;     // 4
    QString ks;            // 4
    QString splatnost_dni = QStringLiteral("10"); // 2
    int typ_cisla = 1;     // 1 plain, 2 "Na konci RR", 3 "Na konci RRRR"
    int zaokrouhleni = 1;  // 1 tenths, 2 whole crowns, 3 none
    std::array<QString, 5> uvodni;    // 70 each
    std::array<QString, 5> ukoncujici;

    io::BinRecord doZaznamu() const;
    static RidUrok zeZaznamu(const io::BinRecord &r);
};

// Reads the record; a missing file is created with the defaults.
io::Result<RidUrok> Cti_ridici_soubor_pro_uroky(const QString &dirFaktury);
io::Status Zapis_ridici_soubor_pro_uroky(const QString &dirFaktury, const RidUrok &rid);
// A rate box read at the end of the run: a text that is no number keeps the rate read at the start.
double sazba_z_textu(const QString &text, double puvodni);

// The five customer boxes: -1 for a blank box.
using Odberatele = std::array<int, 5>;
Odberatele odberatele_z_textu(const std::array<QString, 5> &boxy);
bool Chci_toho_odberatele(const Odberatele &vyber, int dodOdb);

// Calendar days from the due date to the payment; 0 when paid on time or when the due date is empty.
int Dny_prodleni(const QDate &splatnost, const QDate &zaplaceni);

// The work table "U<number>" in the local ledger folder; dropped with the object.
std::unique_ptr<db::WorkTable> Zaloz_pracovni_soubor_pro_uroky(db::Database &ucet);
db::TableDef definice_pracovniho_souboru(const QString &nazev);

// One item of the work table as the forms and prints read it.
struct PolozkaUroku {
    qint64 Pocitadlo = 0;
    int Odberatel = 0;
    double Cfa = 0;
    double Fakturovano = 0;
    double Zaplaceno = 0;
    QDate Datum_splatnosti;
    QDate Datum_Zaplaceni;
    int dny_prodleni = 0;
    std::optional<double> denni_sazba_proc;
    std::optional<double> denni_sazba_Kc;
    double Kc_za_den = 0;
    double Celkem_kc = 0;
    bool Neuctujeme = false;
    std::array<QString, 4> A;
    qint64 Index_faktury = 0;
    qint64 Puvodni_pocitadlo = 0;
};
// The items in the order of an index: "By_tr1" (customer, invoice), "By_tr2" (customer, days),
// "By_tr3" (days).
std::vector<PolozkaUroku> nacti_polozky(db::Database &ucet, const QString &tabulka,
                                        const QString &index = QStringLiteral("By_tr1"));

// Progress of the journal walk: row i of celkem; false interrupts.
using KrokCteni = std::function<bool(qint64 i, qint64 celkem)>;

// Reads the journal of the ledger folder and appends every late payment on 311 of the chosen
// customers to the work table. nullopt when interrupted, otherwise the number of items.
std::optional<int> Nahraj_hodnoty_z_ucetnictvi(db::Database &ucetnictvi, db::Database &ucet,
                                               const QString &tabulka, const Odberatele &vyber,
                                               const KrokCteni &krok = {});

// Daily interest of a per-cent rate: to whole hundredths, halves away from zero.
double denni_urok_procentem(double zaplaceno, double sazbaProc);
// The item's rates ("Dosaď" by per cent or crowns, "Stav"), by the work row's Pocitadlo.
void dosad_sazbu_procentem(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, double sazba);
void dosad_sazbu_kc(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, double kcZaDen);
void prepni_neuctujeme(db::Database &ucet, const QString &tabulka, qint64 pocitadlo);

// Before the invoices: the journal counters to block (marked items and items with interest, as
// 10-digit texts in the table's first order), then the items without interest leave the table.
QStringList Uprava_souboru_pred_tiskem_faktur(db::Database &ucet, const QString &tabulka);

// The journal text of a blocked payment: its first 27 characters padded, then "@U@".
QString zablokovany_text(const QString &text);
// Marks the listed journal rows in one transaction; a counter no longer there is skipped.
io::Status Zablokuj_puvodni_data(db::Database &ucetnictvi, const QStringList &pocitadla);

// The invoice header's due date: the issue date plus the days (not a number: 0).
QDate splatnost_faktur_uroku(const QDate &vystaveni, const QString &dni);
// The next invoice number by the kind 1 to 3 of the control record.
qint64 zvysime_cislo_faktury(qint64 cislo, int typCisla);
// The invoice total by the rounding kind 1 to 3; halves away from zero.
double zaokrouhli_celkem(double suma, int zaokrouhleni);
// Trailing blank lines of a group of five become "@" (not printed); inner blank lines stay.
std::array<QString, 5> oznac_netistene_radky(std::array<QString, 5> radky);

} // namespace invoicing
