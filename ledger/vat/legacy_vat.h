#pragma once
// The older VAT checks: the itemised base records (one per document and rate, plus one per journal
// row a row rule names) and the list of documents whose booked, computed and declared bases differ.
#include "ledger/journal/control.h"
#include "ledger/vat/vat_rules.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace ledger::vat {

// Kinds of a VAT record.
enum TypZaznamu { Duplikovany = 1, BezZapisu = 2, Prodej = 3, Nakup = 4 };

struct ZaznamDph {
    int typ = 0;
    int mesic = 0;
    int kod = 0;
    qint64 doklad_ucet = 0;
    QString doklad_panel;
    double dph = 0, zaklad = 0;
    QDate duzp;
    double dph_ucet = 0;
    bool zaklad_uveden = false;
    QString fa_po;
    double kcs = 0;
    qint64 polozka = 0; // journal row of a rule record; 0 in VAT records
    QDate datum_zuctovani, datum_tr;
    QString dic, kh_sekce;
};

// What the checks read of the control record and the rates (basic, first and second reduced).
struct UctyDph {
    RidUcet rid;
    std::array<double, 3> sazby{};
};

// The JCD amount of a posting text: "(JCD" within its first 25 characters, digits, ")".
std::optional<qint64> castka_jcd(const QString &text);
// Kind of an old code: 102 → 2, outside the permitted list → 1, deductions → 4, the rest → 3.
int typ_kodu(int kod);
// Whole percent of a rate, halves to the even percent.
int procento_sazby(double sazba);

std::vector<ZaznamDph> podklady_stare(db::Database &ucet, int rok, int od, int do_, const UctyDph &u,
                                      const std::vector<PravidloDph> &pravidla);

// The work table "DPH" + n holding the records, dropped with the returned object.
db::TableDef tabulkaDphDef();
std::unique_ptr<db::WorkTable> zaloz_tabulku_dph(db::Database &ucet, const std::vector<ZaznamDph> &zaznamy);

struct ObratyUctuDph {
    double md = 0, dal = 0;
};
// Turnover of the VAT account on the analytic accounts of the basic and first reduced rate.
ObratyUctuDph obraty_uctu_dph(db::Database &ucet, int rok, int od, int do_, const UctyDph &u);
// Debit minus credit of the VAT account up to the month, opening state included.
double zustatek_uctu_dph(db::Database &ucet, int rok, int do_, int ucetDph);

struct Diference {
    int na_pr = 0; // 1 purchase, 2 sale, 0 neither
    int mesic = 0;
    qint64 doklad_ucet = 0;
    double zuctovany = 0, pocitany = 0, panel = 0;
};
std::vector<Diference> soupis_diferenci(db::Database &ucet, int rok, int od, int do_, const UctyDph &u, double prah);
db::TableDef tabulkaChDef();
std::unique_ptr<db::WorkTable> zaloz_tabulku_ch(db::Database &ucet, const std::vector<Diference> &diference);

} // namespace ledger::vat
