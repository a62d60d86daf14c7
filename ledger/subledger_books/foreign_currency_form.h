#pragma once
// "Sledujeme cizí měnu" (Form76): the overview of postings marked in a foreign currency (grid
// Form77, print Form78) and the complete journal of one currency in the "CM" company.
#include "framework/base/company_context.h"
#include "ledger/subledger_books/foreign_currency.h"
#include "ledger/subledger_books/foreign_currency_print.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger::subledger_books {

// "Přehled účtovaných položek v cizí měně": the overview table in a read-only grid. Closing it drops
// the table.
class TForm77 : public QDialog {
    Q_OBJECT
public:
    explicit TForm77(QWidget *parent = nullptr);
    ~TForm77() override;

    // Takes over the overview and shows it modally.
    void zobraz(const framework::Firma &firma, PrehledCiziMeny prehled, const QString &omezeni);
    void otevri(const framework::Firma &firma, PrehledCiziMeny prehled, const QString &omezeni);
    void cbTrideniChange();
    void btTiskClick();
    void done(int r) override;

private:
    void uklid();
    framework::Firma m_firma;
    std::optional<db::Database> m_ucet;
    PrehledCiziMeny m_prehled;
    std::unique_ptr<db::Cursor> m_kurzor;
    TForm78 m_tisk;
    QLabel *lbOmezeni;
    QComboBox *cbTrideni;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
};

class TForm76 : public QDialog {
    Q_OBJECT
public:
    explicit TForm76(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma);

    ZadaniCiziMeny zadani() const;
    void btVseClick();
    void btOperativniClick();
    void btUplneClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    QLineEdit *Edit[15] = {}; // Edit1 .. Edit14 as [1] .. [14]
    QLabel *lbSlozka;
    TForm77 *m_form77 = nullptr;
};

} // namespace ledger::subledger_books
