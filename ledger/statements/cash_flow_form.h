#pragma once
// "Peněžní tok": the rows of the cash-flow statement with the account intervals of the current
// row, and the preview at the end of a month.
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QWidget;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace framework {
class TklEdit;
}

namespace ledger::statements {

class TForm114;

class TForm113 : public QDialog {
    Q_OBJECT
public:
    explicit TForm113(QWidget *parent = nullptr);
    ~TForm113() override;

    void nastavFirmu(const framework::Firma &firma);

    void acNahledExecute();
    void acPostExecute();
    void acCancelExecute();

    framework::TklEdit *Edit1;
    framework::TklEdit *DBEdit[36]; // DBEdit1 .. DBEdit36: su11 .. su94

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void otevri(int radek);
    void nactiRadek();                   // the current row into the edits, types and enabling
    bool ulozZmeny();                    // posts pending edits; false when the write failed
    int aktualniPocitadlo() const;

    framework::Firma m_firma;
    ui::DataGrid *DBGrid1;
    ui::TableModel *m_model;
    QGroupBox *pnCharakter1, *pnCharakter2;
    QLabel *lbTypVypoctu1, *lbTypVypoctu2;
    QWidget *DBNavigator1;
    QAction *acNahled, *acPost, *acCancel, *acZpet;
    int m_radek = -1;          // Pocitadlo the edits show
    bool m_zmeneno = false;
    bool m_nacitam = false;
    std::unique_ptr<TForm114> m_tisk;
};

} // namespace ledger::statements
