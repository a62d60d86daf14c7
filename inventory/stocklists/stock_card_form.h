#pragma once
// "Skladová karta" (TForm26): the movements of the price-list browser's current item, month by
// month, and their print.
#include "framework/base/company_context.h"
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/stocklists/stock_card.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace framework {
class TklComboBox;
class TklEdit;
} // namespace framework

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

class TForm26 : public QDialog {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);
    ~TForm26() override;

    // False when the item is gone.
    bool otevri(const framework::Firma &firma, qint64 pocitadlo);
    void FormShow();
    void Filtruj();
    void NahledClick();

    ui::DataGrid *grid() const { return DBGrid1; }
    framework::TklEdit *edMesicOd, *edMesicDo;
    framework::TklComboBox *cbTrideni;
    QPushButton *btFiltruj, *btVse, *btNahled;
    QLabel *lbSklad, *lbSkupina, *lbNomenklatura, *lbMJ;

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    PolozkaCeniku m_polozka;
    RidZas m_rid;
    std::unique_ptr<db::Database> m_db;
    skladova_karta::DotazKarty m_dotaz;
    skladova_karta::Obdobi m_obdobi; // of the rows listed, for the print's heading
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
};

} // namespace inventory
