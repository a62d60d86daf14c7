#pragma once
// "Pohyby na účtu" through templates (Form153): the accounts with postings, their movements and
// their turnovers month by month.
#include "framework/base/company_context.h"
#include "ledger/reports/account_turnovers.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace ledger::reports {

class TForm153 : public QDialog {
    Q_OBJECT
public:
    explicit TForm153(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }

    void nacti_ucty();
    void acTiskPohybuExecute();
    void acTiskObratuExecute();

protected:
    void showEvent(QShowEvent *e) override;

private:
    const UcetSObraty *vybranyUcet() const;
    void tisk(bool obraty); // the turnovers (true) or the movements

    framework::Firma m_firma;
    QLineEdit *scMesicOd, *scMesicDo;
    QComboBox *scTridit;
    QCheckBox *scVcetnePocStavu;
    QTableView *DBGrid1;
    QStandardItemModel *m_model;
    std::vector<UcetSObraty> m_ucty;
    QAction *acTiskPohybu, *acTiskObratu, *acZpet;
    bool m_ukazano = false;
};

} // namespace ledger::reports
