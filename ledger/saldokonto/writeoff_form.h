#pragma once
// "Dorovnání saldokonta": clears invoices whose remaining balance is a small difference, as one new
// batch of the journal. Kept between openings, so its entries persist.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/writeoff.h"

#include <QDialog>

class QAction;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace ledger::saldokonto {

class TForm73 : public QDialog {
    Q_OBJECT
public:
    explicit TForm73(QWidget *parent = nullptr);

    void nastavFirmu(const framework::Firma &firma);
    ZadaniDorovnani collect() const;
    QStringList kontrola_zadani();
    void acSpustitExecute();

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QDateEdit *DateTimePicker1;
    QPlainTextEdit *scChyby;
    QAction *acSpustit, *acZpet;
};

} // namespace ledger::saldokonto
