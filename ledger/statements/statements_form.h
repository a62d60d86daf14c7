#pragma once
// The business balance sheet and profit and loss: month, options, company texts, prints.
#include "framework/base/company_context.h"
#include "ledger/statements/statement_print.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QDateEdit;

namespace ledger::statements {

class TForm154;

class TForm152 : public QDialog {
    Q_OBJECT
public:
    explicit TForm152(QWidget *parent = nullptr);

    // Company texts from the store, the model check; on every opening.
    void nastavFirmu(const framework::Firma &firma);
    VolbyVykazu volby() const;
    TextyFirmy texty() const;

    void acRozvahaExecute();
    void acVykazExecute();
    void acNastaveniExecute();

protected:
    void done(int r) override; // writes the company texts back

private:
    void tiskni(Vykaz vykaz);

    framework::Firma m_firma;
    QComboBox *cbMesic;
    QCheckBox *chTisice, *chKontrolniUcty, *chNuly, *chZkraceny;
    QLabel *lbDoplnujici;
    QLineEdit *edPravniForma, *edPredmetPodnikani, *edTelefon;
    QDateEdit *edOdeslano;
    QAction *acRozvaha, *acVykaz, *acNastaveni, *acZpet;
    TForm154 *m_definice = nullptr; // created on first use, kept for the run
};

} // namespace ledger::statements
