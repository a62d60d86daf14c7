#pragma once
// "Ceník a skladové karty" (TForm9): the price list with all its columns, the stock card of the
// current item, the print and the CSV export; and the picker "Ceník" (TForm35) of the transfer form.
#include "framework/base/company_context.h"
#include "inventory/pricelist/price_list_filter.h"
#include "platform/db/db.h"
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;

namespace ui {
class DataGrid;
}

namespace inventory {

struct PanelFiltru;

// The 30 columns of the grid and of the export, with their titles.
std::vector<ui::TableColumn> sloupce_ceniku();
// The print's template file and the message when it is missing.
QString sablona_ceniku();
QString zprava_chybi_sablona(const QString &cesta);

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);
    ~TForm9() override;

    void otevri(const framework::Firma &firma);
    void FormShow();
    void Filtruj_cenik();
    void acSkladovaKartaExecute();
    void acTiskCenikuExecute();
    // Through the shared export; `soubor` and no dialog for tests, the data root's Cenik.csv otherwise.
    void acExportCSVExecute(const QString &soubor = {}, bool dialog = true);

    ui::DataGrid *grid() const { return DBGrid1; }
    ui::TableModel *model() const { return m_model; }
    PanelFiltru &filtr() { return *m_filtr; }
    QAction *acSkladovaKarta, *acTiskCeniku, *acExportCSV, *acZpet;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void znovu(const QVariant &naKlic);

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<PanelFiltru> m_filtr;
    DotazCeniku m_zobrazeny; // what the grid shows: "Tisk" prints it, not the boxes as they stand
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
};

// What "Vybrat" of the picker hands to the transfer form's target boxes, as text.
struct VybranaPolozka {
    QString sklad, mat_sk, nomenklatura;
};

class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);
    ~TForm35() override;

    // The transfer form's candidates; "Vybrat" is enabled when there are any.
    void otevri(const framework::Firma &firma, const DotazCeniku &dotaz);
    const std::optional<VybranaPolozka> &vybrana() const { return m_vybrana; }
    void acVybratExecute();

    ui::DataGrid *grid() const { return DBGrid1; }
    QAction *acVybrat, *acZpet;

private:
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    std::optional<VybranaPolozka> m_vybrana;
};

} // namespace inventory
