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

// The boxes of one address in its fields' order; the ledger's and the inventory's entry forms
// fill them from a row and read them back.
struct BoxyAdresy {
    framework::TklEdit *cislo, *radek1, *radek2, *radek3, *radek4, *psc, *ico, *dic, *su_od, *au_od, *st_od, *su_do,
        *au_do, *st_do, *ucet, *kodBanky, *zkraceny;
    void vypln(const Adresa &a) const;
    Adresa precti(Adresa a) const; // the boxes over the row's other fields
};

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

    // "Storno", Esc and the window's close: what was typed goes only when the user agrees.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    AresNastaveni nastaveni() const;
    BoxyAdresy boxy() const;

    db::Database *m_ucet = nullptr;
    qint64 m_pocitadlo = 0;
    TFAres *m_ares = nullptr;
    std::optional<AresNastaveni> m_nastaveni;
    Adresa m_ukazana; // the address as the form was opened with it
};

} // namespace ledger
