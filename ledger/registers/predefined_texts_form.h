#pragma once
// Predefined texts: list and editing.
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

class TForm131;

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    void otevri(const framework::Firma &firma); // the open company's Texty
    void FormShow();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acTiskExecute();

    ui::DataGrid *grid() const { return DBGrid1; }
    TForm131 *detail();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nacti(const QVariant &naKlic = {}); // reads the rows again and stands on that key (else the first)
    void nastavAkce();

    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    std::unique_ptr<db::Cursor> m_cursor; // Texty in By_Ucty order, the grid's rows
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acTisk, *acPridat, *acUpravit, *acSmazat, *acZpet;
    TForm131 *m_detail = nullptr;
};

} // namespace ledger
