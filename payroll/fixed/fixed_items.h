#pragma once
// Fixed items Fixni of the payroll folder: standing monthly benefits, deductions and the advance of
// an employee, with the bank connection a deduction is paid to. The editors' rules, the bank
// archive lines and the bulk operations, each write in one transaction.
#include "payroll/control/payroll_control_file.h"
#include "payroll/services/lookups.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QStringList>

#include <functional>
#include <map>

namespace payroll {

// The module bounds fixed items may use; 0 = the module is not defined.
struct ModulyFixnich {
    int d5a = 0, d5b = 0;   // benefits, module 5
    int s10a = 0, s10b = 0; // deductions, module 10
    int z13 = 0;            // the advance, module 13

    static ModulyFixnich z(const VetaRidiciMzdy &rid);
    bool nicNedefinovano() const { return d5a == 0 && s10a == 0 && z13 == 0; }
    bool jeDavka(int sloupec) const { return d5a != 0 && sloupec >= d5a && sloupec <= d5b; }
    bool jeSrazka(int sloupec) const { return s10a != 0 && sloupec >= s10a && sloupec <= s10b; }
};

// The column may hold a fixed item: a benefit, a deduction or the advance column.
bool Interval_souhlasi(const ModulyFixnich &m, int sloupec);
// Only deductions carry a bank connection.
inline bool maBankovniSpojeni(const ModulyFixnich &m, int sloupec) { return m.jeSrazka(sloupec); }
// "Sloupec musí být v intervalu 7 - 8 nebo 13 - 14 nebo 17."
QString zpravaIntervalu(const ModulyFixnich &m);
// The structure list of the editors: benefits, deductions and the advance column with their names.
QStringList Napln_listbox_na_form12(const ModulyFixnich &m, const SeznamyMezd &sloupce);

// A column whose name holds "---" takes negative amounts.
bool povolenMinus(const QString &nazevSloupce);
// The amount as typed: digits, a leading minus only when allowed.
bool platnaCastka(const QString &text, bool minus);

struct BankovniSpojeni {
    QString ucet, kod, variabilni, konstantni, specificky;
    bool operator==(const BankovniSpojeni &) const = default;
};

// A line of the bank archive, 58 characters: account 22, code 6, VS 12, KS 6, SS 12.
QString radekArchivu(const BankovniSpojeni &b);
// The line taken back: the whole account, the code and constant symbol as numbers (blank stays
// blank), the symbols trimmed.
BankovniSpojeni zArchivu(const QString &radek);

struct ZadaniFixni {
    QString cislo, sloupec, kcs;
    BankovniSpojeni banka;
};

enum class PoleFixni { Zadne, Cislo, Sloupec, Kcs, Ucet };

struct ChybaFixni {
    QString zprava; // empty: fine
    PoleFixni pole = PoleFixni::Zadne;
    explicit operator bool() const { return !zprava.isEmpty(); }
};

QString chybaBankyForm12(); // "Chybně zadané bankovní spojení (podrobnosti v Nápovědě)."
QString chybaBankyForm13(); // "Chybně zadané bankovní spojení."

// The editor's checks in order; `sCislem` false skips the employee number (the employee is given).
ChybaFixni kontrola_fixni(const ModulyFixnich &m, const ZadaniFixni &z, bool sCislem, const QString &chybaBanky,
                          const SeznamyMezd &sloupce);

using PredPotvrzenim = std::function<void()>;

// Appends (pocitadlo 0) or changes the item; the bank fields of a column without a bank
// connection are stored empty. Any failure: "Při ukládání došlo k chybě. Změny nebyly uloženy".
io::Result<qint64> uloz_fixni(db::Database &mzdy, qint64 pocitadlo, const ZadaniFixni &z, const ModulyFixnich &m,
                              const PredPotvrzenim &predPotvrzenim = {});
io::Status smaz_fixni(db::Database &mzdy, qint64 pocitadlo);

// The bulk operations accept a benefit or a deduction column only:
// "Sloupec 5 neodpovídá intervalu dávek ani srážek."
QString kontrola_hromadneho_sloupce(const ModulyFixnich &m, int sloupec);
// Called after each row written, before the commit (tests fail a run midway there).
using PoRadku = std::function<void(int pocet)>;
// An item without amount or bank connection for every card od..do (empty: 1 and 999999); the count.
io::Result<int> hromadne_pridej(db::Database &mzdy, const ModulyFixnich &m, int sloupec, const QString &od,
                                const QString &do_, const PoRadku &poRadku = {});
io::Result<int> hromadne_vynuluj(db::Database &mzdy, const ModulyFixnich &m, int sloupec, const PoRadku &poRadku = {});
io::Result<int> hromadne_smaz(db::Database &mzdy, const ModulyFixnich &m, int sloupec, const PoRadku &poRadku = {});
QString zpravaVynulovani(int sloupec, int pocet);
QString zpravaVypusteni(int sloupec, int pocet);
QString zpravaPridani(int sloupec, int pocet);

// "  Příjmení  Jméno" of every card, read once for a whole list.
std::map<int, QString> jmena_pracovniku(db::Database &mzdy);
QString jmenoPracovnika(const std::map<int, QString> &jmena, int cislo); // "  pracovník není v souboru"
QString jmenoPracovnika(db::Database &mzdy, int cislo);

// "Kam odeslat peníze": account/code VS KS SS of an item.
QString kam_odeslat(const db::Record &polozka);

// Totals per column: "Sloupec", "SQL_Kcs".
QString dotazSumarizace();

} // namespace payroll
