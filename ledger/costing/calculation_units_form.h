#pragma once
// TForm99: the register of calculation units and its print.
#include "ledger/registers/register_list.h"

namespace report {
class TemplateReport;
}

namespace ledger {

class TForm177;

// "Kalk_jed" in By_Cislo order and "roro" for the template uc_kalkulacni_jednotky.
void pripravTiskJednotek(report::TemplateReport &r, db::Database &ucet, int rok);

class TForm99 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm99(QWidget *parent = nullptr);

    void acPridatExecute() override;
    void acUpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    TForm177 *detail();

protected:
    void nastavAkce() override;

private:
    TForm177 *m_detail = nullptr;
};

} // namespace ledger
