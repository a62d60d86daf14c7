/*
 * Derives the display texts of the movement kinds, maps a VAT percent to a dialog entry and back,
 * and writes or deletes register rows. The texts depend only on the control record passed in, so
 * they are computed on each call and nothing is kept here. Both save functions go through one
 * template that inserts or updates inside a transaction. Database errors raised there or in the
 * delete are logged with their detail and come back as a failed result, so callers test the
 * result.
 */
#include "inventory/registers/kinds_and_groups.h"

#include "framework/base/numbers.h"

#include <cmath>

namespace inventory {

namespace {

QString anoNe(bool ano)
{
    return ano ? QStringLiteral("ANO") : QStringLiteral("ne");
}

io::Status chyba(const db::Error &e)
{
    qWarning("Zasoby: %s", qPrintable(e.detail()));
    return io::Status::failure(QStringLiteral("Zorvat chyba: ") + e.message());
}

// Field names come from the one declaration, the values are bound.
template <class T>
io::Result<qint64> zapis(db::Database &zasoby, const db::Fields<T> &pole, const T &radek, qint64 pocitadlo)
{
    try {
        db::Transaction t(zasoby);
        qint64 klic = pocitadlo;
        // Key 0 marks a row not yet stored, so the insert supplies the key. Any other key must
        // belong to an existing row.
        if (klic == 0) {
            klic = pole.insert(zasoby, radek);
        } else {
            QStringList sety;
            for (const QString &p : pole.written())
                sety << p + QStringLiteral(" = :") + p;
            db::Query q = zasoby.query(QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :klic")
                                           .arg(pole.table(), sety.join(QStringLiteral(", "))));
            db::Binder<T>(pole, q).bind(radek);
            q.bind(QStringLiteral("klic"), klic);
            q.exec();
            // An UPDATE that matches no row is no SQL error, so it is turned into one here, before
            // the commit.
            if (q.changes() == 0)
                throw db::Error(QStringLiteral("Záznam mezitím někdo vymazal."));
        }
        t.commit();
        return klic;
    } catch (const db::Error &e) {
        return io::Result<qint64>::failure(chyba(e).error());
    }
}

} // namespace

QString prijem_vydej(const RidZas &rid, int druh)
{
    return rid.je_vydej(druh) ? QStringLiteral("Výdej") : QStringLiteral("Příjem");
}

QString nevyfakturovano(const RidZas &rid, int druh)
{
    return anoNe(rid.nevyfakturovana_dodavka(druh));
}

QString povinne_zadavat(const RidZas &rid, int druh)
{
    return anoNe(rid.vyzaduje_vykon(druh));
}

QStringList polozky_dph(double sazba1, double sazba2)
{
    return {QStringLiteral("0"), framework::desetinny_text(sazba1), framework::desetinny_text(sazba2)};
}

int polozka_dph(double procento, double sazba1, double sazba2)
{
    // With rates 21 and 12, a stored 12 gives 2, 21 gives 1 and 15 gives 0.
    if (std::fabs(procento - sazba2) < 0.001)
        return 2;
    if (std::fabs(procento - sazba1) < 0.001)
        return 1;
    return 0;
}

double dph_polozky(int polozka, double sazba1, double sazba2)
{
    // An index outside 1 and 2, including the -1 of an empty combo box, gives 0.
    return polozka == 1 ? sazba1 : polozka == 2 ? sazba2 : 0;
}

io::Result<qint64> zapis_druh(db::Database &zasoby, const DruhPohybu &druh)
{
    return zapis(zasoby, druhyPohybu(), druh, druh.Pocitadlo);
}

io::Result<qint64> zapis_skupinu(db::Database &zasoby, const MaterialovaSkupina &skupina)
{
    return zapis(zasoby, skupiny(), skupina, skupina.Pocitadlo);
}

io::Status smaz_radek(db::Database &zasoby, const QString &tabulka, qint64 pocitadlo)
{
    try {
        db::Transaction t(zasoby);
        zasoby.exec(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo = :p").arg(tabulka), {{QStringLiteral("p"), pocitadlo}});
        t.commit();
        return {};
    } catch (const db::Error &e) {
        return chyba(e);
    }
}

} // namespace inventory
