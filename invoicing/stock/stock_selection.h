#pragma once
// The stock invoicing run's input: the checks of the bank and posting set-up, the choice of the
// month's uninvoiced issues and their copy into the run's work table.
#include "inventory/data/control_record.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
struct FieldDef;
struct IndexDef;
}

namespace invoicing {

// An account typed as "SSS/AAA-st výk" (14 characters) or "SSS/AAA-st" (10).
bool ucet_ve_tvaru(const QString &ucet, int delka);
// The "<<" marker of a posting row 1..6: rows 1-3 may stay empty, rows 4-6 not; row 6 has 10 characters.
bool chybny_ucet(int radek, const QString &ucet);

// The bank page's first failure: its message and the field (objectName) that gets the focus.
struct ChybaZadani {
    QString zprava;
    QString pole;
};
std::optional<ChybaZadani> Test_zadaneho_bankovniho_uctu(const QString &kod_statu, const QString &kod_banky,
                                                         const QString &ucet, const QString &banka_slovy);

// The posting rows of the dialog: three revenue ranges with their accounts, then the accounts of
// the other groups, the rounding difference and the receivable.
struct UctyTrzeb {
    std::array<QString, 3> od, do_, ucet;
    QString ostatni, zaokrouhleni, pohledavka;
};
// The lines under "ZPRACOVÁNÍ NELZA SPUSTIT:"; empty when the run may start.
QStringList test_zadanych_uctu_pred_spustenim(const QString &doklad, const UctyTrzeb &u);
// The whole message box text for those lines.
QString zprava_nelze_spustit(const QStringList &radky);

// What a movement must meet to be billed.
struct VyberPohybu {
    int mesic = 0;
    std::vector<int> odberatele; // empty: every customer
    std::array<qint16, 6> fakturace{}; // kinds; groups; groups (rid_zas.idx)
};
// The customer fields as typed: empty ones count as none.
std::vector<int> nastav_meze(const QStringList &pole);
bool chci_tu_vetu(const VyberPohybu &v, int obdobi, int odberatel, double cis_fa, int pohyb, int mat_sk);

// The work table's layout: the movement's fields the invoice prints, with its counter.
std::vector<db::FieldDef> poleSkladoveFakturace();
std::vector<db::IndexDef> indexySkladoveFakturace(); // Index1, By_Tr1

// Copies the chosen movements of Pohyby into the work table; `pokracovat` is asked before each
// movement (false stops the run) and gets the record number and count. Returns the rows copied,
// or nothing when stopped.
io::Result<std::optional<int>> zapis_pohyby_k_fakturaci(db::Database &zasoby, db::Database &faktury,
                                                        const QString &tabulka, const VyberPohybu &v,
                                                        const std::function<bool(int, int)> &pokracovat = {});

// The archive name of a run started at that moment: "yy-mm-dd hh-mm".
QString moment_behu(const QDateTime &kdy);

} // namespace invoicing
