#pragma once
// The voucher register `TForm125` with its orders, and the edit form `TForm126` "Platební doklad".
#include "ledger/vouchers/cash_vouchers.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm126 : public QDialog {
    Q_OBJECT
public:
    explicit TForm126(QWidget *parent = nullptr);
    void load(const PokladniDoklad &v);
    PokladniDoklad collect() const;     // the loaded row with the edited fields

    QAction *acUlozit, *acZpet;

private:
    PokladniDoklad m_v;
    QLabel *m_druh;
    QLineEdit *m_doklad, *m_cfa, *m_dodOdb, *m_adresa, *m_ucel, *m_kcs;
};

class TForm125 : public QDialog {
    Q_OBJECT
public:
    explicit TForm125(QWidget *parent = nullptr);
    ~TForm125() override;

    // Opens the register of the folder, unsorted.
    void otevri(const QString &ucetFolder, const QString &hlavicka);
    void zmenTrideni();                  // the chosen order, staying on the same row
    void acOpravitExecute();
    void acSmazatExecute();

    ui::DataGrid *DBGrid1;
    QComboBox *cbTrideni;
    QAction *acOpravit, *acSmazat, *acZpet;

protected:
    void done(int r) override;

private:
    void nactiZnovu(qint64 pocitadlo); // re-queries in the current order, then to that row
    qint64 pocitadloRadku() const;      // of the grid's row, 0 when none

    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    TForm126 *m_oprava = nullptr;
};

} // namespace ledger
