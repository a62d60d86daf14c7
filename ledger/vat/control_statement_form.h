#pragma once
// The VAT control statement window: the rows of the period by section, the print and the XML.
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;

namespace db {
class Database;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace ledger::vat {

class TForm149 : public QDialog {
    Q_OBJECT
public:
    explicit TForm149(QWidget *parent = nullptr);
    ~TForm149() override;

    void nastavFirmu(const framework::Firma &firma);

    void scObdobiChange();
    void acZobrazitExecute();
    void acVytvorXmlExecute();
    void acNahledExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    int mesic_od = 1, mesic_do = 1;
    QComboBox *scForma, *scObdobi;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acZobrazit, *acVytvorXml, *acNahled, *acZpet;
};

} // namespace ledger::vat
