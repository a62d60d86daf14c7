/*
 * Shows a journal table in a grid through a chain of database, cursor and model, each built on the
 * one before. otevri builds the chain and zavri takes it down, so an owner can release the table,
 * change it and open it again in the same widget. While there is no model, najdi answers false and
 * pocitadlo 0.
 */
#include "service/journaltools/journal_grid.h"

#include "framework/forms/grid_painters.h"

namespace service {

namespace {
std::vector<ui::TableColumn> sloupce()
{
    return {{QStringLiteral("Pocitadlo"), QStringLiteral("Počitadlo"), 70},
            {QStringLiteral("Mesic_zuctovani"), QStringLiteral("Měsíc"), 45},
            {QStringLiteral("Rok_zuctovani"), QStringLiteral("Rok"), 45},
            {QStringLiteral("Davka"), QStringLiteral("Dávka"), 45},
            {QStringLiteral("Datum_Zuctovani"), QStringLiteral("Datum"), 80},
            {QStringLiteral("Doklad"), QStringLiteral("Doklad"), 80},
            {QStringLiteral("Su"), QStringLiteral("SU"), 40},
            {QStringLiteral("Au"), QStringLiteral("AU"), 40},
            {QStringLiteral("St"), QStringLiteral("Stř."), 35},
            {QStringLiteral("Vykon"), QStringLiteral("Výkon"), 45},
            {QStringLiteral("Kcs_MD"), QStringLiteral("MD"), 90, QStringLiteral("#,##0.00")},
            {QStringLiteral("Kcs_Dal"), QStringLiteral("Dal"), 90, QStringLiteral("#,##0.00")},
            {QStringLiteral("Text"), QStringLiteral("Text"), 200}};
}
} // namespace

// parent owns the grid, and the destructor still uses it through zavri, so this object must go
// before parent deletes its children. A member of the parent dialog meets that, because members
// are destroyed before the QWidget base.
MrizkaDeniku::MrizkaDeniku(QWidget *parent, const QString &name)
    : m_grid(new ui::DataGrid(parent))
{
    m_grid->setObjectName(name);
    m_grid->setOptions(ui::DataGrid::readOnlyOptions());
    m_grid->setCellPainter(framework::kresli_radek_mrizky);
}

MrizkaDeniku::~MrizkaDeniku() { zavri(); }

void MrizkaDeniku::otevri(const QString &slozka, const QString &tabulka)
{
    zavri();
    m_db = std::make_unique<db::Database>(slozka);
    // A missing table leaves the grid empty; m_db stays open until zavri.
    if (!m_db->tableExists(tabulka))
        return;
    m_cursor = std::make_unique<db::Cursor>(*m_db, tabulka, QStringLiteral("Index1"));
    m_model = std::make_unique<ui::TableModel>(*m_cursor, sloupce());
    m_grid->setSourceModel(m_model.get());
    m_grid->setCurrentRow(m_grid->rowCount() - 1);
}

void MrizkaDeniku::zavri()
{
    // The order reverses otevri: the grid lets go of the model before it is freed, then the cursor
    // goes, then the database under it.
    m_grid->setSourceModel(nullptr);
    m_model.reset();
    m_cursor.reset();
    m_db.reset();
}

bool MrizkaDeniku::najdi(qint64 pocitadlo)
{
    if (!m_model)
        return false;
    const int row = m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
    if (row < 0)
        return false;
    m_grid->setCurrentRow(row);
    return true;
}

qint64 MrizkaDeniku::pocitadlo(int row) const
{
    return m_model ? m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong() : 0;
}

} // namespace service
