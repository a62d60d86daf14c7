#pragma once
// The chart of accounts Osnova: the list's statement, the account dialog's checks, the writes.
#include "ledger/registers/cost_centres.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ledger {

enum class TrideniOsnovy { SuAu = 0, Nazev = 1, Aktivni = 2 };

struct FiltrOsnovy {
    TrideniOsnovy trideni = TrideniOsnovy::SuAu;
    int od = 0;    // 0: no lower bound
    int doSu = 999; // 999: no upper bound
    QString nazev; // part of the name, any case
};

// The list's statement in its three parts; the name reaches SQL only as a bound parameter.
struct DotazOsnovy {
    QString select_;
    QString where;
    QString order;
    QVariantMap params;
    QString sql() const;
};
DotazOsnovy sestav_dotaz(const FiltrOsnovy &filtr);

struct UcetOsnovy {
    qint64 pocitadlo = 0;
    int su = 0;
    int au = 0;
    QString nazev;
    QString aktivni = QStringLiteral("AKT"); // "AKT", "PAS", "ZUS"
    QString priznani = QStringLiteral("NE"); // "ANO" / "NE"
    Sloty st{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int stod = -1;
    int stdo = -1;

    static UcetOsnovy zeZaznamu(const db::Record &r);
};

// The dialog's findings in their fixed order; none means "Uložit" may be pressed.
// puvSu / puvAu: the edited account's pair as the dialog opened (ignored for a new account).
QStringList kontrola_uctu(db::Database &ucet, bool novy, const QString &su, const QString &au,
                          const QString &nazev, int puvSu, int puvAu);

bool existuje_ucet(db::Database &ucet, int su, int au);
qint64 vloz_ucet(db::Database &ucet, const UcetOsnovy &u); // the new Pocitadlo
void uprav_ucet(db::Database &ucet, const UcetOsnovy &u);  // by Pocitadlo
void smaz_ucet(db::Database &ucet, qint64 pocitadlo);

} // namespace ledger
