#pragma once
// "Vlastní účet": the organisation's own accounts of one bank (or of all), one taken with "Vybrat".
#include "invoicing/data/invoicing_registers.h"

#include <QDialog>

#include <optional>
#include <vector>

class QAction;

namespace db {
class Database;
}

namespace ui {
class DataGrid;
class TableModel;
}

namespace invoicing {

class TForm40 : public QDialog {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);

    // Shows the accounts of bank `kod` (-1: all) modally; the one chosen with "Vybrat", none when
    // closed otherwise.
    std::optional<BankovniUcet> vyber(db::Database &faktury, int kod, const QString &hlavicka);

    void acVybratExecute();

    ui::DataGrid *DBGrid1;
    QAction *acVybrat, *acZpet;

private:
    ui::TableModel *m_model;
    std::optional<BankovniUcet> m_vybrany;
};

} // namespace invoicing
