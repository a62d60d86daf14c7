#pragma once
// Cost centres: derived from the chart and the performances each time the window shows;
// the user only names them.
#include "framework/base/company_context.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QAction;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TFStrDet;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    void otevri(const framework::Firma &firma); // the open company's Stredisk
    void FormShow();
    void acPridatExecute();
    void acSmazatExecute();
    void acUpravitExecute();
    void Button2Click();

    ui::DataGrid *grid() const { return DBGrid1; }
    TFStrDet *detail();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    std::unique_ptr<db::Cursor> m_cursor; // Stredisk in By_Stred order, the grid's rows
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acPridat, *acSmazat, *acUpravit, *acZpet;
    TFStrDet *m_detail = nullptr;
};

} // namespace ledger
