#pragma once
// Journal rows with an empty debit or credit: counted, and repaired to 0.
#include "framework/base/company_context.h"

#include <QDialog>

class QAction;
class QLabel;

namespace ledger {

class TForm170 : public QDialog {
    Q_OBJECT
public:
    explicit TForm170(QWidget *parent = nullptr);

    void nastav(const framework::Firma &firma);
    void FormShow();
    void spocitej_prazdne_castky();
    void acOpravaNullExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    QLabel *Label2;
    QAction *acOpravaNull, *acZpet;
};

} // namespace ledger
