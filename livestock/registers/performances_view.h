#pragma once
// "Povolené výkony a účty" (TForm36): the ledger's performances and chart of accounts, read only,
// beside the category dialog; the category's accounts are not compared with them.
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <memory>

namespace ui {
class DataGrid;
}

namespace livestock {

class TForm36 : public QDialog {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);
    ~TForm36() override;
    void otevri(const QString &dirUcet); // the local ledger folder

    ui::DataGrid *DBGrid1, *DBGrid2; // performances, accounts

private:
    std::unique_ptr<db::Database> m_ucet;
    ui::TableModel *m_vykony, *m_ucty;
};

} // namespace livestock
