#pragma once
// Correspondences: the list of template rows, their editing and print; as a picker it hands the
// chosen row's template number back.
#include "ledger/registers/register_list.h"

#include <optional>

namespace report {
class TemplateReport;
}

namespace ledger {

class TForm111;

// "Souvztaznosti": the rows in By_tr1 order.
void pripravTiskSouvztaznosti(report::TemplateReport &r, db::Database &ucet, int rok);
bool tiskniSouvztaznosti(db::Database &ucet, int rok);

class TForm110 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm110(QWidget *parent = nullptr);

    void setVyber(bool vyber); // "Vybrat" shown (the picker) or hidden (the main form)
    std::optional<int> vybrane() const { return m_vybrane; }

    void acPridatExecute() override;
    void acUpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override; // refused in a foreign-currency company
    void acVybratExecute();
    TForm111 *detail();

protected:
    void showEvent(QShowEvent *event) override;
    void nastavAkce() override;

private:
    QAction *acVybrat;
    TForm111 *m_detail = nullptr;
    std::optional<int> m_vybrane;
};

} // namespace ledger
