#pragma once
// "Sumarizace hrubých mezd" (TForm20): the month's amounts, days and hours summed by employee and
// column on four pages. Reads only.
#include "platform/db/db.h"

#include <QDialog>

#include <array>
#include <memory>

class QTabWidget;

namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);
    ~TForm20() override;
    // Re-runs the four sums.
    void otevri(const QString &dirMzdy, int mesic);

    QTabWidget *PageControl1;
    std::array<ui::DataGrid *, 4> grid;
    std::array<ui::TableModel *, 4> model;

private:
    std::unique_ptr<db::Database> m_db;
};

} // namespace payroll
