#pragma once
// Performances: the list, its editing and its print.
#include "ledger/registers/register_list.h"

namespace report {
class TemplateReport;
}

namespace ledger {

class TForm6;

// "PovoleneVykony": the performances in By_Vykon order, with their centres joined for the print.
void pripravTiskVykonu(report::TemplateReport &r, db::Database &ucet, int rok);
bool tiskniVykony(db::Database &ucet, int rok);

class TForm5 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    void acPridatExecute() override;
    void acUpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    TForm6 *detail();

protected:
    void nastavAkce() override; // "Tisk" needs rows too

private:
    TForm6 *m_detail = nullptr;
};

} // namespace ledger
