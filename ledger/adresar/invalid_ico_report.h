#pragma once
// "Neplatná IČO": the entries of the address book's current filter and order whose IČO fails the
// check-digit rule, printed from the template adresy_neplatna_ico.
#include "ledger/adresar/address_book.h"

#include <QWidget>

class QAction;

namespace report {
class TemplateReport;
}

namespace ledger {

// Data set "adresy_neplatna_ico" (every field of Adresy) and the variables roro and filtr.
void pripravNeplatnaIco(report::TemplateReport &r, db::Database &ucet, const DotazAdres &dotaz, int rok);

class TFNeplatnaIco : public QWidget {
    Q_OBJECT
public:
    explicit TFNeplatnaIco(QWidget *parent = nullptr);

    // The address book's database and query as they are when the report group opens.
    void nastav(db::Database *ucet, const DotazAdres &dotaz, int rok);
    void acNahledExecute();

    QAction *acNahled;

private:
    db::Database *m_ucet = nullptr;
    DotazAdres m_dotaz;
    int m_rok = 0;
};

} // namespace ledger
