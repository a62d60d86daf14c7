#pragma once
// "Adresy": the address book list with filter, sort, add, edit, delete, export and prints;
// as a picker its caller enables "Vybrat".
#include "framework/base/company_context.h"
#include "ledger/adresar/address_book.h"
#include "ledger/adresar/invalid_ico_report.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QComboBox;

namespace framework {
class TFSkupiny;
class TklEdit;
} // namespace framework

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TFAdresyDet;

class TFAdresy : public QDialog {
    Q_OBJECT
public:
    explicit TFAdresy(QWidget *parent = nullptr);
    ~TFAdresy() override;

    // Points the list at the company's ledger folder (at each show and after a company change).
    void otevri(const framework::Firma &firma);
    void setVybrat(bool enabled);

    void FormShow();
    void sestav_dotaz(const std::optional<qint64> &naKlic = std::nullopt);
    void vycisti_filtr();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acExportExecute();
    void acNahledExecute();

    // The current row (empty struct when none); the picker's caller reads it on OK.
    Adresa vybrana() const;
    const DotazAdres &dotaz() const { return m_dotaz; }
    db::Database *databaze() const { return m_db.get(); }
    int rok() const { return m_firma.rok; }

    ui::DataGrid *grid() const { return DBGrid1; }
    ui::TableModel *model() const { return m_model; }
    TFAdresyDet *detail();
    TFNeplatnaIco *neplatnaIco() const { return m_neplatna; }

    framework::TklEdit *edNazev, *edIco;
    QComboBox *cbTrideni;
    QAction *acFiltrovat, *acVse, *acPridat, *acUpravit, *acSmazat, *acExport, *acNahled, *acVybrat, *acZpet;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FiltrAdres filtr() const;
    // Stands on the row with that key; false when the filter hides it.
    bool najdi(qint64 klic);
    // Reopens on the key; when the filter hides the row, clears the filter and looks again.
    void najdiSeVsemi(qint64 klic);
    void nastavAkce();

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    DotazAdres m_dotaz;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    TFAdresyDet *m_detail = nullptr;
    QPointer<TFNeplatnaIco> m_neplatna;
    QPointer<framework::TFSkupiny> m_skupiny;
};

} // namespace ledger
