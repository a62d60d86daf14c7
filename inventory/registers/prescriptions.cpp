/*
 * Turns three tables into one matrix of texts and back again. nacti_mrizku reads the sorted group
 * and kind numbers and the stored prescriptions and lets sestav_mrizku lay them out;
 * komplexni_kontrola judges the texts through kontrola_bunky; radky_predpisu flattens the matrix
 * into rows, and uloz_predpisy puts those in place of the table's contents. Column 0 is the asset
 * account, so kind k sits in column k + 1 and the index shifts by one on the way in and out.
 * uloz_predpisy writes what it is given, so the caller runs the check first.
 */
#include "inventory/registers/prescriptions.h"

#include "inventory/data/prescription.h"

namespace inventory {

namespace {
// Keeps one integer member of each record, picked by member pointer, in the query's order, which
// then becomes the order of the grid's rows or columns.
template <class T>
std::vector<int> cisla(db::Database &zasoby, const QString &sql, int T::*pole, const db::Fields<T> &f)
{
    std::vector<int> out;
    for (const T &r : f.select(zasoby, sql))
        out.push_back(r.*pole);
    return out;
}
} // namespace

MrizkaPredpisu sestav_mrizku(const std::vector<int> &skupiny, const std::vector<int> &druhy,
                             const std::vector<UcetniPredpis> &predpisy)
{
    MrizkaPredpisu m{skupiny, druhy, {}};
    // Each cell exists from the start as an empty text, so later code may index without asking:
    // two kinds give three cells a row.
    m.bunky.assign(skupiny.size(), std::vector<QString>(std::size_t(m.sloupcu())));
    for (const UcetniPredpis &p : predpisy) {
        int sloupec = -1;
        if (p.druh_poh == 0) {
            sloupec = 0;
        } else {
            // With kinds {10, 12}, kind 12 is found at k = 1 and goes to column 2. The first match
            // ends the search.
            for (std::size_t k = 0; k < druhy.size() && sloupec < 0; ++k)
                if (druhy[k] == p.druh_poh)
                    sloupec = int(k) + 1;
        }
        if (sloupec < 0)
            continue;
        // Group numbers need not be unique: every row of the number shows the cell.
        for (std::size_t r = 0; r < skupiny.size(); ++r)
            if (skupiny[r] == p.mat_sk)
                m.bunky[r][std::size_t(sloupec)] = p.predpis;
    }
    return m;
}

MrizkaPredpisu nacti_mrizku(db::Database &zasoby)
{
    const auto skupinyPodle = cisla(zasoby, QStringLiteral("SELECT * FROM Skupiny ORDER BY Skupina, Pocitadlo"),
                                    &MaterialovaSkupina::Skupina, skupiny());
    const auto druhyPodle = cisla(zasoby, QStringLiteral("SELECT * FROM druh_poh ORDER BY pohyb, Pocitadlo"),
                                  &DruhPohybu::pohyb, druhyPohybu());
    return sestav_mrizku(skupinyPodle, druhyPodle, nacti_predpisy(zasoby));
}

QString kontrola_bunky(const MrizkaPredpisu &m, int radek, int sloupec)
{
    const QString &text = m.bunky[std::size_t(radek)][std::size_t(sloupec)];
    // The text is passed untrimmed, so blanks around an account count; the flag marks the asset
    // column, which has its own rule.
    if (povoleny_tvar(text, sloupec == 0))
        return {};
    const QString skupina = QStringLiteral("CHYBA: skupina ") + QString::number(m.skupiny[std::size_t(radek)]);
    if (sloupec == 0)
        return skupina + QStringLiteral(" - majetkový účet");
    return skupina + QStringLiteral(" - pohyb ") + QString::number(m.druhy[std::size_t(sloupec - 1)]);
}

QStringList komplexni_kontrola(const MrizkaPredpisu &m)
{
    QStringList chyby;
    for (int r = 0; r < int(m.skupiny.size()); ++r) {
        const auto &radek = m.bunky[std::size_t(r)];
        if (radek[0].trimmed().isEmpty())
            chyby << QStringLiteral("Skupina ") + QString::number(m.skupiny[std::size_t(r)])
                         + QStringLiteral(" nemá zadaný majetkový účet.");
        for (int s = 0; s < m.sloupcu(); ++s) {
            // A blank kind cell simply means no prescription. A blank asset cell already has its
            // line from above, so a cell adds at most one.
            if (radek[std::size_t(s)].trimmed().isEmpty())
                continue;
            const QString chyba = kontrola_bunky(m, r, s);
            if (!chyba.isEmpty())
                chyby << chyba;
        }
    }
    return chyby;
}

std::vector<UcetniPredpis> radky_predpisu(const MrizkaPredpisu &m)
{
    std::vector<UcetniPredpis> out;
    for (std::size_t r = 0; r < m.skupiny.size(); ++r)
        for (int s = 0; s < m.sloupcu(); ++s) {
            const QString &text = m.bunky[r][std::size_t(s)];
            if (text.trimmed().isEmpty())
                continue;
            // The asset column is stored as kind 0, the mark by which sestav_mrizku finds it at
            // the next load.
            out.push_back({0, m.skupiny[r], s == 0 ? 0 : m.druhy[std::size_t(s - 1)], text});
        }
    return out;
}

io::Status uloz_predpisy(db::Database &zasoby, const std::vector<UcetniPredpis> &radky,
                         const std::function<void(int)> &poRadku)
{
    try {
        // Deleting and inserting belong to one transaction; any exception before commit leaves it
        // uncommitted.
        db::Transaction t(zasoby);
        zasoby.exec(QStringLiteral("DELETE FROM Pred_zas"));
        for (int i = 0; i < int(radky.size()); ++i) {
            predpisy().insert(zasoby, radky[std::size_t(i)]);
            if (poRadku)
                poRadku(i);
        }
        t.commit();
        return {};
    } catch (const db::Error &e) {
        qWarning("Pred_zas: %s", qPrintable(e.detail()));
        return io::Status::failure(QStringLiteral("Zorvat chyba: ") + e.message());
    }
}

} // namespace inventory
