#pragma once
// "Neskladové položky": the list of ready-made non-stock lines, and "Neskladová položka", the
// dialog of one line. The invoice opens the list with "Vybrat" to copy a line into its row.
#include "framework/base/company_context.h"
#include "invoicing/invoice/non_stock_items.h"

#include <QDialog>

#include <memory>

class QAction;
class QLineEdit;

namespace db {
class Database;
}
namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace invoicing {

// The print of the list (fv_neskladove_polozky): the lines the filter lists, in the list's order,
// as the data set FNeskladovePolozky, and the year as roro.
void pripravTiskNeskladovych(report::TemplateReport &r, db::Database &faktury, const QString &filtr, int rok);

class TForm160 : public QDialog {
    Q_OBJECT
public:
    explicit TForm160(QWidget *parent = nullptr);
    void load(const NeskladovaPolozka &p);
    // The typed line; an amount that is no number gives its message.
    io::Result<NeskladovaPolozka> collect() const;

    QLineEdit *edText, *edMJ, *edMnozstvi, *edCenaBez, *edCelkemBez, *edSleva, *edProcDph;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btUlozitClick();
    qint64 m_pocitadlo = 0;
};

class TForm159 : public QDialog {
    Q_OBJECT
public:
    explicit TForm159(QWidget *parent = nullptr);
    ~TForm159() override;
    void otevri(const framework::Firma &firma);
    void setVybrat(bool ukazat);
    // The current line (after "Vybrat").
    NeskladovaPolozka vybrana() const;

    QLineEdit *edFiltr;
    ui::DataGrid *DBGrid1;
    QAction *acVybrat, *acPridat, *acUpravit, *acSmazat, *acNahled, *acZpet, *acFiltruj, *acVse;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void acFiltrujExecute();
    void acVseExecute();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acNahledExecute();
    void obnov(qint64 pocitadlo);
    void stavAkci();
    qint64 aktualni() const;

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<ui::TableModel> m_model;
    TForm160 *m_dialog;
};

} // namespace invoicing
