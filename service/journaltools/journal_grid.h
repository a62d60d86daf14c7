#pragma once
// A read-only grid of the journal (or its work copy) in counter order, shared by the tools'
// windows. It can let go of its table, which a replacement of the journal needs.
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <memory>

namespace service {

class MrizkaDeniku {
public:
    MrizkaDeniku(QWidget *parent, const QString &name);
    ~MrizkaDeniku();

    ui::DataGrid *grid() const { return m_grid; }
    void otevri(const QString &slozka, const QString &tabulka); // moves to the last row
    void zavri();
    // The row of that counter becomes current; false (position kept) when there is none.
    bool najdi(qint64 pocitadlo);
    qint64 pocitadlo(int row) const;

private:
    ui::DataGrid *m_grid;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    std::unique_ptr<ui::TableModel> m_model;
};

} // namespace service
