/*
 * Finds delivery notes among the stock movements, totals them and writes a chosen total into the
 * posting grid. The items and the sum of a note share one condition, so they cover the same rows.
 */
#include "ledger/posting/delivery_notes.h"

#include "framework/base/numbers.h"
#include "ledger/journal/company_folders.h"
#include "ledger/posting/cell_predicates.h"

#include <QDir>

namespace ledger {

QString hlaskaChybiPohyby(const QString &zasobyFolder)
{
    return QStringLiteral("Soubor \"") + QDir::toNativeSeparators(zasobyFolder + u'/') + QStringLiteral("POHYBY.DB\"")
           + QStringLiteral(" nebyl nalezen.\nDodací listy proto nelze vyhledat.");
}

bool maPohyby(const QString &zasobyFolder)
{
    return maTabulku(zasobyFolder, inventory::tabulkaPohyby());
}

namespace {

// dod_list is compared as a floating-point number, hence the tolerance: 125 takes values above
// 124.95 and below 125.05. Rows at 0.5 or less never match.
const QString kPodminka = QStringLiteral(" WHERE dod_list > 0.5 AND dod_list > :c - 0.05 AND dod_list < :c + 0.05");

} // namespace

std::vector<inventory::Pohyb> polozky_dodaciho_listu(db::Database &zasoby, double cislo)
{
    return inventory::pohyby().select(zasoby, QStringLiteral("SELECT * FROM Pohyby") + kPodminka
                                                  + QStringLiteral(" ORDER BY dod_list, Pocitadlo"),
                                      {{QStringLiteral(":c"), cislo}});
}

double soucet_dodaciho_listu(db::Database &zasoby, double cislo)
{
    return zasoby.scalar(QStringLiteral("SELECT SUM(celkem_Kc) FROM Pohyby") + kPodminka, {{QStringLiteral(":c"), cislo}})
        .toDouble();
}

// Groups by the exact stored value, without the tolerance of kPodminka.
std::vector<DodaciList> seznam_dodacich_listu(db::Database &zasoby)
{
    std::vector<DodaciList> v;
    db::Query q = zasoby.query(QStringLiteral("SELECT dod_list, COUNT(*), SUM(celkem_Kc) FROM Pohyby "
                                              "WHERE dod_list > 0.1 GROUP BY dod_list ORDER BY dod_list"));
    while (q.next())
        v.push_back({q.number(0), int(q.integer(1)), q.number(2)});
    return v;
}

// Blanks alone leave a cell free, but a "0" makes the line taken. Without an account number (0)
// the debit SU stays empty and only the sum is filled in.
int dosad_dodaci_list(Mrizka &radky, double soucet, int materialNaCeste)
{
    for (int i = 1; i <= 20; ++i) {
        if (udaj_zadan(radky(i, sl::Castka)) || udaj_zadan(radky(i, sl::MdSu)) || udaj_zadan(radky(i, sl::DalSu)))
            continue;
        radky(i, sl::Castka) = framework::zaokrouhli_na_text(soucet);
        radky(i, sl::MdSu) = materialNaCeste ? QString::number(materialNaCeste) : QString();
        return i;
    }
    return 0;
}

} // namespace ledger
