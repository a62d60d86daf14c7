#pragma once
// "výběr adresy": a small search-as-you-type picker over the address book.
#include "ledger/adresar/address_book.h"

#include <QDialog>

#include <memory>

class QAction;

namespace framework {
class TklEdit;
}

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm138 : public QDialog {
    Q_OBJECT
public:
    explicit TForm138(QWidget *parent = nullptr);
    ~TForm138() override;

    void otevri(const QString &ucetniSlozka);
    void vyhledej();
    // The chosen row on OK (empty struct when none).
    Adresa vybrana() const;

    framework::TklEdit *hledej;
    ui::DataGrid *DBGrid1;
    QAction *acVyber, *acZpet, *acX;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
};

} // namespace ledger
