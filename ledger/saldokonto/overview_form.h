#pragma once
// "Saldokonto - Přehled": the rows of a subledger run in a sortable grid with a CSV export, and
// their summary per partner and invoice with a spreadsheet export. Closing it in any way drops the
// summary and the run's SA table.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/handover.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger::saldokonto {

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;

    // Shows the hand-over's SA table modally; the table is this window's from now on.
    void zobraz(const framework::Firma &firma, const Predani &p);
    // Opens the table and builds the summary without showing the window (zobraz does both).
    void otevri(const framework::Firma &firma, const Predani &p);
    QString souhrn() const;

    void acSumarniPrehledExecute();
    void cbTrideniChange();
    void btExportCsvClick();
    void btExportXlsClick();

    // The sort orders offered: caption and SA index ("" keeps the insertion order).
    static const std::vector<std::pair<QString, QString>> &trideni();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void uklid();

    framework::Firma m_firma;
    std::optional<db::Database> m_ucet;
    QString m_tabulka;
    std::unique_ptr<db::Cursor> m_kurzor;
    std::unique_ptr<db::WorkTable> m_souhrn;

    QLabel *lbOmezeni, *lbPocetZaznamu;
    QTabWidget *PageControl1;
    QComboBox *cbTrideni;
    QPushButton *btZpet, *btExportCsv, *btExportXls;
    ui::TableModel *m_model, *m_souhrnModel;
    ui::DataGrid *DBGrid1, *DBGrid2;
};

} // namespace ledger::saldokonto
