#pragma once
// "Tisk skladových dokladů" (TForm164): the stock documents with a filter, the lines of the
// current one, its print by kind, the list of all, the VAT recap of a sales document and the
// address correction "Oprava adresy dokladu" (TForm165).
#include "framework/base/company_context.h"
#include "inventory/movements/stock_documents.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace db {
class Database;
}
namespace framework {
class TklEdit;
}
namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

class TForm165 : public QDialog {
    Q_OBJECT
public:
    explicit TForm165(QWidget *parent = nullptr);
    std::array<framework::TklEdit *, 4> edAdresa;

protected:
    void showEvent(QShowEvent *event) override;
};

class TForm164 : public QDialog {
    Q_OBJECT
public:
    explicit TForm164(QWidget *parent = nullptr);
    ~TForm164() override;
    void otevri(const framework::Firma &firma);

    void Vycisti_filtr();
    void Filtruj_doklady();
    void Spocitej_rekapitulaci_DPH();
    void tiskni(const QString &sablona, bool prevodka = false);
    void acSoupisExecute();
    void acOpravitAdresuExecute();
    void naDoklad();

    ui::DataGrid *DBGrid1, *DBGrid2;
    ui::TableModel *doklady() const { return m_doklady; }
    ui::TableModel *radky() const { return m_radky; }
    framework::TklEdit *edDoklad, *edObdobi, *edNomenklatura, *edNazev, *edOdberatel, *edPohyb, *edVystavil;
    QDateEdit *dtDatum;
    QCheckBox *cbDatum, *cbPrijemky, *cbVydejky, *cbProdejky, *cbPrevodky;
    QAction *acVse, *acFiltrovat, *acPrijemka, *acVydejka, *acDodaciList, *acProdejka, *acPrevodka, *acSoupis,
        *acOpravitAdresu, *acZpet;
    QPushButton *btAdresa;
    QLabel *lbAdresa;
    QGroupBox *pnRekapitulace;
    QLabel *lbRekapitulace;
    doklady::Rekapitulace rekapitulace;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    std::optional<doklady::Klic> aktualni() const;
    void pripravData(report::TemplateReport &r, bool jenAktualni, bool prevodka);

    framework::Firma m_firma;
    RidZas m_rid;
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_doklady, *m_radky;
    TForm165 *m_adresa = nullptr;
};

} // namespace inventory
