#pragma once
// "Přehled pracovníků": a read-only list of the cards in which the user looks up an employee's
// number, filtered by number or by part of a name.
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

class TForm114 : public QDialog {
    Q_OBJECT
public:
    explicit TForm114(QWidget *parent = nullptr);
    ~TForm114() override;

    // All cards in number order, the grid focused, shown modally.
    void Zobrazit_seznam_pracovniku(const QString &mzdy);
    void otevri(const QString &mzdy);

    void Filtruj_osobni_karty();
    void btFiltrovatClick();
    void btVseClick();
    void cbPoradiChange();

    QLineEdit *edJmeno;
    QComboBox *cbPoradi;
    QPushButton *btFiltrovat, *btVse;
    ui::DataGrid *DBGrid1;
    QLabel *lbAdresa, *lbPuvodni, *lbRc, *lbOd, *lbDo;
    QAction *acZpet;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ukazDetail();
    // Runs the filter and returns to the row of the same Pocitadlo, or to the first row.
    void filtrujNaMiste();

    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
};

} // namespace payroll
