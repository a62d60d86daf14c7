#pragma once
// The legacy statements menu: the parameter tables of the organisation type, their browse,
// search and correction, the builds, the parameter print and the workbooks' notices.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/parameters.h"

#include <QDialog>

#include <memory>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Cursor;
}

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger::legacy {

class TForm58;
class TForm59;
class TForm60;

class TForm57 : public QDialog {
    Q_OBJECT
public:
    explicit TForm57(QWidget *parent = nullptr);
    ~TForm57() override;

    // The company and its organisation type (1 business, 2 subsidised) from the control record.
    void nastavFirmu(const framework::Firma &firma);

    void aktualizovat(Tabulka t);   // "aktualizovat parametry"
    void sestavit(Tabulka t);       // "sestavit výkaz"
    void kontrola(Tabulka t);       // "úplná kontrola"
    void opravitClick();            // "opravit  parametr"
    void konecClick();              // "konec aktualizace"
    void hledejClick();             // "hledej účet"
    void filtrujClick();            // "hledej  ( filtruj )"
    void zrusitFiltrClick();        // "zrušit filtr"
    void tiskClick();               // "Tisk"
    void zobrazitClick(int sesit);  // "zobrazit"
    void DataSource1DataChange();   // the cursor moved

    // The Excel notices from the workbooks in the Ucet folder.
    void obnovSesity();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    std::optional<RadekParametru> aktualniRadek() const;

    framework::Firma m_firma;
    std::optional<Tabulka> m_tabulka;
    std::unique_ptr<db::Database> m_ucet;
    std::unique_ptr<db::Cursor> m_kurzor;
    bool m_excelViditelny = true;
    TForm58 *m_form58 = nullptr;
    TForm59 *m_form59 = nullptr;
    TForm60 *m_form60 = nullptr;

    QGroupBox *pnHospodarska, *pnPrispevkova, *pnExcel;
    QPushButton *btAktualizovatH, *btSestavitH, *btKontrolaH, *btAktualizovatP, *btSestavitP, *btKontrolaP;
    QLabel *lbChybiH, *lbChybiZ, *lbChybiP;
    QLabel *lbSesit[4];
    QPushButton *btZobrazit[4];
    ui::DataGrid *DBGrid1;
    ui::TableModel *m_model;
    QFrame *pnTlacitka, *pnHledani, *pnInfo;
    QLabel *lbSoucet1, *lbSoucet2, *lbInfo1, *lbInfo2;
    QPushButton *btOpravit, *btKonec, *btHledej, *btTisk, *btFiltr, *btZrusit, *btZpet;
    QLineEdit *edHledani;
};

} // namespace ledger::legacy
