/*
 * Moves low-priced rows from Him to Dhim, regroups Dhim and computes a residual value for the rows
 * left in Him, all in one transaction. The order matters: rows are copied before they are deleted,
 * and the residual values are read after the delete. The functions above the transfer check and
 * store its password under one settings key.
 */
#include "assets/app/small_asset_transfer.h"

#include "framework/base/numbers.h"
#include "framework/store/passwords.h"
#include "platform/db/db.h"

#include <utility>
#include <vector>

namespace assets {

namespace {
// Asking, checking and saving share this section and key; changing either would make a stored
// password impossible to find.
const QString kSekce = QStringLiteral("Majetek");
const QString kKlic = QStringLiteral("HesloPrevodu");
constexpr int kNejkratsiHeslo = 6;

// An empty price reads as 0, in the copy and in the delete alike.
const QString kMaly = QStringLiteral(
    "(Ucetni_skupina = 22 OR Ucetni_skupina = 23) AND COALESCE(Vstupni_cena_ucetni_11, 0) <= 40000");
} // namespace

QString souborHeslaPrevodu(const QString &dirAplikace)
{
    return framework::souborInstalace(dirAplikace);
}

bool hesloPrevoduNastaveno(const QString &iniFile)
{
    return framework::hesloNastaveno(iniFile, kSekce, kKlic);
}

bool overHesloPrevodu(const QString &iniFile, const QString &heslo)
{
    return framework::overHeslo(iniFile, kSekce, kKlic, heslo);
}

QString chybaNovehoHesla(const QString &heslo, const QString &znovu)
{
    // Length is tested first, so "krátk" typed twice, five characters, gets the length message
    // although both entries agree.
    if (heslo.size() < kNejkratsiHeslo)
        return QStringLiteral("Heslo musí mít alespoň %1 znaků.").arg(kNejkratsiHeslo);
    if (heslo != znovu)
        return QStringLiteral("Zadaná hesla se neshodují.");
    return {};
}

bool ulozHesloPrevodu(const QString &iniFile, const QString &heslo)
{
    return framework::ulozHeslo(iniFile, kSekce, kKlic, heslo).ok();
}

VysledekPrevodu prevod_him_do_dhim(const QString &invMajFolder)
{
    VysledekPrevodu v;
    db::Database d(invMajFolder);
    // Declared after the database, so it is destroyed before it.
    db::Transaction t(d);

    db::Query maly = d.query(QStringLiteral("SELECT Stredisko, Mistnost, Inv_cislo, Nazev, Vstupni_cena_ucetni_11, "
                                            "Mesic_zarazeni, Rok_zarazeni FROM Him WHERE %1 ORDER BY Pocitadlo")
                                 .arg(kMaly));
    // One asset becomes one row with 1 piece and person 0; the eight placeholders take the rest.
    db::Query pridej = d.query(QStringLiteral("INSERT INTO Dhim (Stred, Mistnost, Osoba, Cislo, Nazev, Kusy, Cena, Celkem, "
                                              "Mes_zar, Rok_zar) VALUES (?, ?, 0, ?, ?, 1, ?, ?, ?, ?)"));
    while (maly.next()) {
        const double cena = maly.number(4);
        // Binding counts from 1 while reading counts columns from 0. The name is cut to 30
        // characters.
        pridej.bindInteger(1, maly.integer(0))
            .bindInteger(2, maly.integer(1))
            .bindText(3, maly.text(2))
            .bindText(4, maly.text(3).left(30))
            .bindNumber(5, cena)
            .bindNumber(6, cena)
            .bindInteger(7, maly.integer(5))
            .bindInteger(8, maly.integer(6));
        pridej.exec();
        ++v.presunuto;
    }
    // The condition must be the one used for the copy, or rows would vanish uncopied or stay in
    // both tables.
    d.query(QStringLiteral("DELETE FROM Him WHERE %1").arg(kMaly)).exec();

    // There is no WHERE, so rows that were in Dhim before are regrouped and counted too. A price
    // of 1000 gives 902, 1001 gives 28.
    db::Query skupiny = d.query(QStringLiteral(
        "UPDATE Dhim SET Skupina = CASE WHEN COALESCE(Cena, 0) <= 1000 THEN 902 ELSE 28 END"));
    skupiny.exec();
    v.preskupeno = skupiny.changes();

    db::Query zbyvajici = d.query(QStringLiteral(
        "SELECT Pocitadlo, Vstupni_cena_ucetni_11, Opravky_ucetni_11 FROM Him "
        "WHERE Ucetni_skupina BETWEEN 21 AND 29 ORDER BY Pocitadlo"));
    // Values first, writes after: the rows are not changed under the open read.
    std::vector<std::pair<qint64, double>> hodnoty;
    // A price of 50000 with 9990 depreciated leaves 40010, and 5 % of that is 2000.5 before
    // rounding.
    while (zbyvajici.next())
        hodnoty.emplace_back(zbyvajici.integer(0),
                             framework::zaokrouhli_dle_typu(2, (zbyvajici.number(1) - zbyvajici.number(2)) * 0.05));
    db::Query zbytek = d.query(QStringLiteral("UPDATE Him SET zbytkova_hodnota = ? WHERE Pocitadlo = ?"));
    for (const auto &[pocitadlo, hodnota] : hodnoty) {
        zbytek.bindNumber(1, hodnota).bindInteger(2, pocitadlo);
        zbytek.exec();
    }
    v.zbytkovych = int(hodnoty.size());
    t.commit();
    return v;
}

} // namespace assets
