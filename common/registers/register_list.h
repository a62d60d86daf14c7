#pragma once
// The register list family: one grid over the register's list statement with "Přidat",
// "Upravit" (double-click, Enter), "Smazat" and "Obnovit" (Ctrl+R) under "Další", and "Tisk".
// The current row's Pocitadlo is remembered; each register declares its columns, statement,
// detail dialog and print.
#include "common/registers/register_rows.h"
#include "framework/base/company_context.h"
#include "platform/ui/tablemodel.h"

#include <QWidget>

#include <optional>

class QAction;
class QHBoxLayout;
class QPushButton;

namespace ui {
class DataGrid;
}

namespace common {

class SeznamRegistru : public QWidget {
    Q_OBJECT
public:
    // The company whose folder the list reads; the list opens when the window is shown.
    void otevri(const framework::Firma &firma);

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acTiskExecute();
    void acObnovitExecute();

    qint64 Pocitadlo() const { return m_pocitadlo; }
    ui::DataGrid *grid() const { return DBGrid1; }
    ui::TableModel *model() const { return m_model; }

protected:
    SeznamRegistru(const QString &name, const QString &caption, framework::Agenda agenda, const QString &tabulka,
                   std::vector<ui::TableColumn> sloupce, bool sedeStrediska, QWidget *parent);

    virtual Dotaz dotaz() const = 0;
    // The detail dialog on the record (0: a new one); true when it saved.
    virtual bool detail(db::Database &db, qint64 pocitadlo) = 0;
    virtual void tisk(db::Database &db, const Dotaz &dotaz) = 0;

    // The list's database; throws db::Error with the table layer's message when it cannot open.
    db::Database &databaze();
    const framework::Firma &firma() const { return m_firma; }
    // Where a register puts a side panel beside the grid.
    QHBoxLayout *stred() const { return m_stred; }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nacti(qint64 pocitadlo); // reopens the list on the row of that counter (or the first)
    void nastavAkce();

    framework::Firma m_firma;
    framework::Agenda m_agenda;
    QString m_tabulka;
    std::optional<db::Database> m_db;
    qint64 m_pocitadlo = 0;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QHBoxLayout *m_stred;
    QAction *acPridat, *acUpravit, *acSmazat, *acTisk, *acObnovit;
};

} // namespace common
