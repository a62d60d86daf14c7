#pragma once
// "Pohledávky a závazky" (Form127): the limits of the book of receivables or payables and its print.
#include "framework/base/company_context.h"
#include "ledger/subledger_books/receivables_book.h"
#include "ledger/subledger_books/receivables_book_print.h"

#include <QDialog>

class QLineEdit;

namespace ledger::subledger_books {

class TForm127 : public QDialog {
    Q_OBJECT
public:
    explicit TForm127(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }

    ZadaniKnihy zadani() const;
    // The buttons "Kniha pohledávek" and "Kniha závazků".
    void tiskni(Kniha kniha);

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    QLineEdit *scCfaOd, *scCfaDo, *scDodOdbOd, *scDodOdbDo, *scMesicZuctovaniOd, *scMesicZuctovaniDo, *scSU;
    TForm128 m_tisk;
};

} // namespace ledger::subledger_books
