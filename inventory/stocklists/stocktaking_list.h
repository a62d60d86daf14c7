#pragma once
// The stock-taking count sheet: which price-list items it lists, in which order, and the names of
// their material groups.
#include "platform/db/db.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <map>
#include <vector>

namespace inventory::inventurni_soupis {

// One store or all (-1); the groups typed, none for all.
struct Vyber {
    int sklad = -1;
    std::vector<int> skupiny;
    bool podleNazvu = false;
};
Vyber vyber(const QString &sklad, const std::array<QString, 10> &skupiny, bool podleNazvu);

struct Dotaz {
    QString sql;
    QVariantMap params;
};
// Items with a quantity outside ±0.001, by store, group and nomenclature or name.
Dotaz dotaz_soupisu(const Vyber &v);

QString radek_trideni(bool podleNazvu);
QString zprava_chybi_misto();

// The groups' names: the first row of each group in the order of By_skupina.
std::map<int, QString> nazvy_skupin(db::Database &zasoby);
QString zahlavi_skupiny(int skupina, const std::map<int, QString> &nazvy);

} // namespace inventory::inventurni_soupis
