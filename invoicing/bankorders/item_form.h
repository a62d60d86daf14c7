#pragma once
// "Bankovní příkazy - výběr položek": the payable items of the run, what each pays, the bulk
// marking, and the way on to the bank and back into the books.
#include "framework/base/company_context.h"
#include "invoicing/bankorders/payment_choice.h"
#include "invoicing/data/control_records.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
}

namespace invoicing {

class TForm29;

class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);
    ~TForm24() override;

    struct Beh {
        framework::Firma firma;
        db::Database *faktury = nullptr;
        QString pracovni;      // the work table of the run
        int drivejsi = -1;     // the run's earlier payment date
        RidKni *rid = nullptr;
        QString minula;        // the text of the latest payment
    };
    // Clears the chosen list, sorts by "Pořadové číslo", goes to the first row and shows modally.
    void otevri(const Beh &beh);

    void Button2Click(); // ">"
    void Button3Click(); // "<"
    void Button4Click(); // ">>>"
    void Button5Click(); // "<<<"
    void scTrideniChange();
    void acHromadnyVyberExecute();
    void acZpracujExecute();

    TForm29 *bulkDialog() const { return m_form29; }

    ui::DataGrid *DBGrid1;
    QListWidget *ListBox1;
    QLabel *lbPolozek, *lbSuma, *lbMinula;
    QLineEdit *edUhraditPouze;
    QComboBox *scTrideni;
    QPushButton *Button2, *Button3, *Button4, *Button5;
    QAction *acHromadnyVyber, *acZpracuj, *acZpet;

private:
    void Spocitej_vybrane_polozky();
    // Re-reads the rows and returns to the work-table row that was current.
    void obnov(qint64 pocitadlo);
    qint64 aktualni() const;

    Beh m_beh;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    TForm29 *m_form29 = nullptr;
};

} // namespace invoicing
