#pragma once
// "Saldokonto podle DIČ" (Form197): partner totals by VAT number through the template
// saldokonto_podle_dic.
#include "framework/base/company_context.h"
#include "ledger/subledger_books/dic_subledger.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace report {
class TemplateReport;
}

namespace ledger::subledger_books {

// The data set "Saldo" and the variables "roro" and "filtr_slovy".
void pripravSaldo(report::TemplateReport &r, const SaldoPodleDic &s, int rok);

class TForm197 : public QDialog {
    Q_OBJECT
public:
    explicit TForm197(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }

    ZadaniDic zadani() const;
    void acNahledExecute();

private:
    framework::Firma m_firma;
    QRadioButton *rbDodavatelu, *rbOdberatelu;
    QLineEdit *scDod, *scOdb, *scMesicOd, *scMesicDo, *scCastkaOd, *scCastkaDo;
    QCheckBox *scSkrytNuly;
    QComboBox *scTrideni;
    QAction *acNahled, *acZpet;
};

} // namespace ledger::subledger_books
