#pragma once
// "Přehled náhrad za pracovní neschopnost" (TFNahrady): every written compensation record, read only.
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TFNahrady : public QDialog {
    Q_OBJECT
public:
    explicit TFNahrady(QWidget *parent = nullptr);
    ~TFNahrady() override;
    void otevri(const QString &dirMzdy);
    ui::DataGrid *DBGrid1;

private:
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
};

} // namespace payroll
