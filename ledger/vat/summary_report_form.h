#pragma once
// The EU summary report window: the chosen return rows' documents and their sums per partner,
// the print and the XML.
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace db {
class Database;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace ledger::vat {

class TForm97 : public QDialog {
    Q_OBJECT
public:
    explicit TForm97(QWidget *parent = nullptr);
    ~TForm97() override;

    void nastavFirmu(const framework::Firma &firma);

    void scObdobiChange();
    void scRadkyChange();
    void acFiltrovatExecute();
    void acVytvorXmlExecute();
    void acNahledExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void povol(bool povolit);

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    int mesic_od = 1, mesic_do = 1;
    int m_polozka = 0; // the period of the last filtering
    QComboBox *scObdobi;
    QLineEdit *scRadky;
    QRadioButton *scTypR, *scTypN;
    ui::TableModel *m_doklady, *m_souhrn;
    ui::DataGrid *DBGrid1, *DBGrid2;
    QAction *acFiltrovat, *acVytvorXml, *acNahled, *acZpet;
};

} // namespace ledger::vat
