#pragma once
// A Zasoby folder for the movement print: its tables, the default control record with named
// indications, and a helper that appends a movement.
#include "inventory/data/control_record.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/movement_print/movement_print_selection.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QStringList>

#include <ostream>

#include <optional>

namespace mp {

// The movement kinds the tests use: 10 receipt, 60 issue (issues start at 50).
inline inventory::Pohyb pohyb(const char *nomenklatura, int mesic, int druh, double mno, double kc, int skupina = 1)
{
    inventory::Pohyb p;
    p.ucetni_obdobi = mesic;
    p.pohyb = druh;
    p.datum = QDate(2024, mesic, 10);
    p.sklad = 1;
    p.mat_sk = skupina;
    p.Nomenklatura = QString::fromUtf8(nomenklatura);
    p.Nazev = QStringLiteral("Šroub ") + p.Nomenklatura;
    p.MJ = QStringLiteral("ks");
    p.mnozstvi = mno;
    p.celkem_Kc = kc;
    p.cena = mno != 0 ? kc / mno : 0;
    p.doklad = 7;
    return p;
}

class Sklad {
public:
    QTemporaryDir tmp;
    QString firma = tmp.path() + QStringLiteral("/FIRMA24");
    QString slozka = firma + QStringLiteral("/Zasoby");
    std::optional<db::Database> zasoby;
    inventory::RidZas rid = inventory::RidZas::vychozi();

    Sklad()
    {
        QDir().mkpath(slozka);
        zasoby.emplace(slozka);
        inventory::zaloz_chybejici_tabulky(*zasoby);
        rid.indikace = {QStringLiteral("Parcela"), QStringLiteral("Zakázka"), QStringLiteral("Stroj"),
                        QStringLiteral("Plodina")};
        (void)inventory::zapis_ridici_soubor_pro_zasoby(slozka, rid);
    }
    void pridej(const inventory::Pohyb &p) { inventory::pohyby().insert(*zasoby, p); }
    void predpis(int skupina, int druh, const char *text)
    {
        inventory::predpisy().insert(*zasoby, {0, skupina, druh, QString::fromLatin1(text)});
    }
    // The work tables the prints leave behind: none, when all is well.
    QStringList pracovniTabulky() const
    {
        QStringList out;
        for (const QString &t : zasoby->tables())
            for (const char *p : {"PP", "PS", "HV", "PU"})
                if (t.startsWith(QLatin1String(p), Qt::CaseInsensitive))
                    out << t;
        return out;
    }
};

} // namespace mp

// Readable texts in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}
