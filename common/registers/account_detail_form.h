#pragma once
// One account of the chart: SUAU, name, character, tax return, allowed cost centres.
#include "common/registers/chart_of_accounts.h"
#include "common/registers/register_detail.h"

class QCheckBox;
class QRadioButton;

namespace common {

class TfrmUctovaOsnovaDet : public DetailRegistru {
    Q_OBJECT
public:
    explicit TfrmUctovaOsnovaDet(QWidget *parent = nullptr);

    void load(const UcetOsnovy &u);
    UcetOsnovy collect() const; // slots as typed; the save tidies them

protected:
    void nacti() override;
    Kontrola zkontroluj() override;
    void uloz() override;

private:
    QLineEdit *scSuau, *scNazev;
    QCheckBox *cbPriznani;
    QRadioButton *m_charakter[3];
    BoxyStredisek m_strediska;
};

} // namespace common
