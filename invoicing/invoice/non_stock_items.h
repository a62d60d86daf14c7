#pragma once
// The register of ready-made non-stock invoice lines (FNesPol in the invoicing folder): the
// filtered list, the insert, update and delete statements, where the list stands afterwards.
#include "platform/db/fields.h"
#include "platform/io/result.h"

#include <QString>

#include <vector>

namespace invoicing {

struct NeskladovaPolozka {
    qint64 Pocitadlo = 0;
    QString Text;
    QString MJ;
    double Mnozstvi = 0;
    double CenaBez = 0;
    double CelkemBez = 0;
    double Sleva = 0;
    double ProcDph = 0;
};

const db::Fields<NeskladovaPolozka> &neskladovePolozky();

// The list query: all lines by text, or those whose upper-cased text holds the filter text.
QString dotaz_neskladovych(const QString &filtr);
QVariantMap parametry_neskladovych(const QString &filtr); // the bound pattern
std::vector<NeskladovaPolozka> seznam_neskladovych(db::Database &faktury, const QString &filtr);

qint64 pridej_neskladovou(db::Database &faktury, const NeskladovaPolozka &p);
void uprav_neskladovou(db::Database &faktury, const NeskladovaPolozka &p);
void smaz_neskladovou(db::Database &faktury, qint64 pocitadlo);

// Where the list stands: the first line of that text ignoring case / of that counter; 0 when
// none (the first line).
int radek_textu(const std::vector<NeskladovaPolozka> &seznam, const QString &text);
int radek_pocitadla(const std::vector<NeskladovaPolozka> &seznam, qint64 pocitadlo);
// After deleting line `radek` the list stands on the line before it, or on the first.
qint64 pocitadlo_po_smazani(const std::vector<NeskladovaPolozka> &seznam, int radek);

// The dialog's amount texts: shown with grouping, read back with the separators ignored.
QString castka_dialogu(double castka);
io::Result<double> castka_z_dialogu(const QString &text);

} // namespace invoicing
