#pragma once
// Editing the attribute register: the filter's statement, the checks and the writes.
#include "payroll/jmhz/attributes.h"

#include <QVariantMap>

namespace payroll::jmhz {

enum class Trideni { Netrideno, Id, Nazev, Funkce };

struct FiltrAtributu {
    QString atribut, nazev, informace;
    int funkce = -1; // -1: any
    bool ciselniky = false;
    Trideni trideni = Trideni::Id;
};
// Typed texts travel as parameters only.
std::pair<QString, QVariantMap> dotazAtributu(const FiltrAtributu &f);

QStringList kontrolaAtributu(const Atribut &a);
// Inserts a new row (a fresh GUID in braces) or updates the row by ID; returns the ID.
QString ulozAtribut(db::Database &sablony, const Atribut &a);
void smazAtribut(db::Database &sablony, const QString &id);

} // namespace payroll::jmhz
