#pragma once
// "ÚPLNÁ  KONTROLA  ZADANÝCH  PARAMETRŮ": the six checks of a parameter table with their lists.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/full_check.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace ledger::legacy {

class TForm59 : public QDialog {
    Q_OBJECT
public:
    explicit TForm59(QWidget *parent = nullptr);

    void nastav(const framework::Firma &firma, Tabulka tabulka);
    void kontroluj();     // every activation runs all six checks again
    void Button2Click();  // "Tisk rozdílů"

    const VysledekKontroly &vysledek() const { return m_vysledek; }
    QListWidget *seznam(int kontrola) const { return m_seznamy[size_t(kontrola)]; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    Tabulka m_tabulka = Tabulka::Hospodarska;
    VysledekKontroly m_vysledek;
    std::array<QListWidget *, 6> m_seznamy{};
    std::array<QLabel *, 6> m_pracuji{};
    QPushButton *Button1, *Button2;
};

} // namespace ledger::legacy
