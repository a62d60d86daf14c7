#pragma once
// Movement kinds and material groups: what the kinds list derives from the control record, the
// group dialog's VAT entries, and the writes of both lists.
#include "inventory/data/control_record.h"
#include "inventory/data/inventory_registers.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace inventory {

// The kinds list's three computed columns.
QString prijem_vydej(const RidZas &rid, int druh);         // "Příjem" / "Výdej"
QString nevyfakturovano(const RidZas &rid, int druh);      // "ANO" / "ne"
QString povinne_zadavat(const RidZas &rid, int druh);      // "ANO" / "ne"

// The dialog's VAT entries: "0", the basic rate and the first reduced rate as decimal text.
QStringList polozky_dph(double sazba1, double sazba2);
// The entry a stored percent opens with: 2 when within 0.001 of the reduced rate (it wins over
// the basic one), 1 when within 0.001 of the basic rate, otherwise 0.
int polozka_dph(double procento, double sazba1, double sazba2);
double dph_polozky(int polozka, double sazba1, double sazba2);

// Appends the row (Pocitadlo 0) or rewrites the row of its Pocitadlo; returns that Pocitadlo.
io::Result<qint64> zapis_druh(db::Database &zasoby, const DruhPohybu &druh);
io::Result<qint64> zapis_skupinu(db::Database &zasoby, const MaterialovaSkupina &skupina);
// Deletes the row; a refusal reads "Zorvat chyba: " and the layer's message (the detail is logged).
io::Status smaz_radek(db::Database &zasoby, const QString &tabulka, qint64 pocitadlo);

} // namespace inventory
