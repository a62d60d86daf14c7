#pragma once
// "Účetní deník" (Form134): months or the opening state, batch and document ranges, the order.
#include "framework/base/company_context.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ledger::reports {

class TForm134 : public QDialog {
    Q_OBJECT
public:
    explicit TForm134(QWidget *parent = nullptr);
    // The reset runs at the first company and on "Vše": it needs the company's year.
    void nastavFirmu(const framework::Firma &firma);

    void vychozi_filtr();
    void acTiskDenikExecute();

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    QLineEdit *scMesicOd, *scMesicDo, *scDavkaOd, *scDavkaDo, *scDokladOd, *scDokladDo;
    QLabel *lbMesicDo;
    QComboBox *scTridit;
    QCheckBox *scSeskupovat;
    QAction *acVse, *acTisk;
    bool m_ukazano = false;
    bool m_vychozi = false;
};

} // namespace ledger::reports
