/*
 * Declares a dialog that holds its own database, item model and grid, offers actions to add, edit,
 * delete and print, and keeps a TForm131 as its detail form.
 */
#pragma once
// Predefined texts: list and editing.
#include "framework/base/firma.h"
#include "platform/db/db.h"

#include <QDialog>
#include <QStandardItemModel>

#include <memory>

class QAction;

namespace ui {
class DataGrid;
}

namespace ledger {

// Only declared here, so code that uses what detail() returns must include the header of TForm131
// itself.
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
    void nacti(qint64 naKlic = 0);
    void nastavAkce();

    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    QStandardItemModel m_model;
    ui::DataGrid *DBGrid1;
    QAction *acTisk, *acPridat, *acUpravit, *acSmazat, *acZpet;
    TForm131 *m_detail = nullptr;
};

} // namespace ledger
