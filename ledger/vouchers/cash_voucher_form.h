#pragma once
// The voucher window `TForm123`: a receipt or expense voucher completed from a typed document,
// stored in `pokladna`; the register's list and the print by number range start here.
#include "ledger/vouchers/cash_vouchers.h"
#include "ledger/vouchers/voucher_commands.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ledger {

class TForm125;

class TForm123 : public QDialog {
    Q_OBJECT
public:
    explicit TForm123(QWidget *parent = nullptr);

    void load(const KontextPokladny &k, const NavrhPokladny &n);
    ZadaniPokladny collect() const;

    bool proved_kontrolu();              // shows the first failure and focuses its field
    bool Zapis_vetu_pokladny();          // false: the write failed (the user has been told)
    void acUlozitExecute();
    void acTiskExecute();
    void acAdresarExecute();
    void acProhlizetExecute();
    // "Zpět" and Esc: asks whether to write first.
    void reject() override;

    QAction *acUlozit, *acZpet, *acTisk, *acAdresar, *acProhlizet;

private:
    KontextPokladny m_k;
    NavrhPokladny m_n;
    TForm125 *m_seznam = nullptr;

    QLabel *m_nadpis, *m_kdo, *m_castka, *m_cfa, *m_dodOdb;
    std::array<QLabel *, 2> m_sazby{}, m_dph{};
    QLineEdit *m_cislo, *m_strana1, *m_strana2, *m_slovy, *m_ucel, *m_kde, *m_od, *m_do;
};

} // namespace ledger
