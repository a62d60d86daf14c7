/*
 * Rewrites one column of one book through a shared walk, chod, which asks a callback for each
 * row's new value and updates the row by its Pocitadlo. The public runs differ only in the column
 * and the callback, so order, transaction and failure handling stay in one place.
 */
#include "invoicing/books/service_runs.h"

#include <vector>

namespace invoicing {

namespace {

struct Radek {
    qint64 Pocitadlo;
    int Por_cislo;
    int Rok;
};

// The new value of the field for a row, or none when the row stays.
using Zmena = std::function<std::optional<QVariant>(const Radek &)>;

io::Status chod(db::Database &faktury, int kniha, const QString &pole, const Zmena &zmena, const PredRadkem &hook)
{
    const QString tabulka = tabulkaKnihy(kniha);
    db::Transaction t(faktury);
    // The walk is read whole first, so the changes do not disturb its order.
    std::vector<Radek> radky;
    db::Query cti = faktury.query(
        QStringLiteral("SELECT Pocitadlo, Por_cislo, Rok FROM %1 ORDER BY Rok, Por_cislo, Pocitadlo").arg(tabulka));
    while (cti.next())
        radky.push_back({cti.integer(0), int(cti.integer(1)), int(cti.integer(2))});
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // value and the counter are bound.
    db::Query pis = faktury.query(QStringLiteral("UPDATE %1 SET %2 = :v WHERE Pocitadlo = :p").arg(tabulka, pole));
    int krok = 0;
    for (const Radek &r : radky) {
        const std::optional<QVariant> v = zmena(r);
        if (!v)
            continue;
        if (hook)
            hook(krok);
        // Skipped rows do not count, so the hook sees 0, 1, 2 without gaps.
        ++krok;
        pis.bind(QStringLiteral(":v"), *v);
        pis.bind(QStringLiteral(":p"), r.Pocitadlo);
        pis.exec();
        if (pis.changes() == 0)
            return io::Status::failure(hlaskaChybaChodu());
    }
    t.commit();
    return {};
}

} // namespace

QString hlaskaChybaChodu()
{
    return QStringLiteral("Došlo k chybě.");
}

io::Status srovnej_ciselnou_radu(db::Database &faktury, int kniha, int rokFaktur, const PredRadkem &hook)
{
    int citac = 0;
    return chod(
        faktury, kniha, QStringLiteral("Por_cislo"),
        [&](const Radek &r) -> std::optional<QVariant> {
            if (r.Rok != rokFaktur)
                return std::nullopt;
            // Relies on chod asking once per row in walk order: numbers 3, 7, 7 become 1, 2, 3,
            // the lower Pocitadlo first among equals.
            return QVariant(++citac);
        },
        hook);
}

io::Status blokuj_soubor(db::Database &faktury, int kniha, bool blok, const PredRadkem &hook)
{
    return chod(
        faktury, kniha, QStringLiteral("blok"), [blok](const Radek &) -> std::optional<QVariant> { return QVariant(blok); },
        hook);
}

io::Status vytvor_prostor(db::Database &faktury, int kniha, int rokFaktur, int za, int pridat, const PredRadkem &hook)
{
    return chod(
        faktury, kniha, QStringLiteral("Por_cislo"),
        [&](const Radek &r) -> std::optional<QVariant> {
            if (r.Rok != rokFaktur || r.Por_cislo <= za)
                return std::nullopt;
            // With za 5 and pridat 3, row 5 stays, 6 becomes 9 and 7 becomes 10, which frees 6 to
            // 8.
            return QVariant(r.Por_cislo + pridat);
        },
        hook);
}

bool lze_vytvorit_prostor(const QString &za, const QString &pridat)
{
    // A 0 in za is accepted and makes room before number 1.
    return !za.trimmed().isEmpty() && pridat.trimmed().toInt() > 0;
}

} // namespace invoicing
