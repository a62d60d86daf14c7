#pragma once
// Editor of one VAT row rule: row, SU and AU pattern, checked on show, on leaving a field and on
// "Uložit".
#include "ledger/vat/vat_rules.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QPlainTextEdit;

namespace ledger::vat {

class TForm176 : public QDialog {
    Q_OBJECT
public:
    explicit TForm176(QWidget *parent = nullptr);

    void load(const PravidloDph &p);
    PravidloDph collect() const; // row and SU as whole numbers, AU as typed
    QStringList kontrola();      // fills scChyby

    void acUlozitExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PravidloDph m_pravidlo;
    QLineEdit *scRadek, *scSU, *scAU;
    QPlainTextEdit *scChyby;
    QAction *acUlozit, *acStorno;
};

} // namespace ledger::vat
