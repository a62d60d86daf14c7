#pragma once
// "Adresa detail": the entry form of one partner, its checks, and the register buttons.
// It writes nothing; the list window writes what it returns.
#include "ledger/adresar/address_book.h"
#include "ledger/adresar/ares_lookup.h"

#include <QDialog>

#include <optional>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace framework {
class TklEdit;
}

namespace ledger {

class TFAres;

class TFAdresyDet : public QDialog {
    Q_OBJECT
public:
    explicit TFAdresyDet(QWidget *parent = nullptr);

    // The book the checks look into; `pocitadlo` is the edited row (0 while adding).
    void nastav(db::Database *ucet, bool pridavam, qint64 pocitadlo = 0);
    void load(const Adresa &a);
    Adresa collect() const;

    void kontrola();
    void acAresExecute();
    void acRegistryExecute();
    TFAres *ares();
    // Tests point the register at their own server.
    void setAresNastaveni(const AresNastaveni &n) { m_nastaveni = n; }

    bool pridavam = false;
    framework::TklEdit *edCislo, *edRadek1, *edRadek2, *edRadek3, *edRadek4, *edPsc, *edIco, *edDic, *edSu_od,
        *edAu_od, *edSt_od, *edSu_do, *edAu_do, *edSt_do, *edUcet, *edKodBanky, *edZkraceny;
    QPlainTextEdit *scChyby;
    QAction *acUlozit, *acStorno, *acAres, *acRegistry;

protected:
    void showEvent(QShowEvent *event) override;

private:
    AresNastaveni nastaveni() const;

    db::Database *m_ucet = nullptr;
    qint64 m_pocitadlo = 0;
    TFAres *m_ares = nullptr;
    std::optional<AresNastaveni> m_nastaveni;
};

} // namespace ledger
