#pragma once
// Main window of the ledger: binds the program to one company and year and offers every
// ledger function as an action. Windows of other capabilities plug in through the window registry.
#include "framework/forms/agenda_window.h"
#include "ledger/app/ledger_state.h"

class QFrame;
class QLabel;
class QPushButton;

namespace framework {
class TFSkupiny;
}

namespace ledger {

class TForm2;
class TForm7;
class TForm8;
class TForm15;
class TForm156;

class TForm1 : public framework::OknoAgendy {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // "Změnit": over no company at all it says where one comes from instead of an empty list.
    void SpeedButton33Click();

    bool zaloz_soubory(const QString &firma) override;
    // The company in the bar, and the foreign-currency panel of such a company.
    void cti_konfiguracni_soubor() override;
    bool cizi_mena();
    void nastav_akce_vykazu();

    // The open company as the main form keeps it.
    const StavUcetnictvi &stav() const { return m_stav; }

protected:
    const framework::Firma &firmaOkna() const override { return m_stav.firma; }
    void bezFirmy() override;
    // Actions marked for it are refused in a foreign-currency company.
    bool smiBezet(QAction *action) override;
    // The pick is remembered only once it opened, so the next start never begins with a company
    // that fails.
    void prevezmiFirmu(const QString &firma) override;

private:
    struct Akce;
    QAction *pridejAkci(QBoxLayout *sloupec, const Akce &a);

    void acZakladniParametryExecute();
    void acUcetniRozvrhExecute();
    void acStrediskaExecute();
    void acPredsazovaneTextyExecute();
    void acTiskoveSestavyExecute();
    void acMesicniUctovaniExecute();
    void acUplnaKontrolaExecute();
    void acPodnikoveVykazyExecute();
    void acRozvahaVykazZiskuExecute();
    void acCashFlowExecute();
    void acPortalEpoExecute();
    void acUpravitFirmuExecute();

    QFrame *Panel15;
    QLabel *Label7, *Label25;
    QPushButton *SpeedButton34;
    StavUcetnictvi m_stav;

    TForm2 *m_form2 = nullptr;
    TForm7 *m_form7 = nullptr;
    TForm8 *m_form8 = nullptr;
    TForm15 *m_form15 = nullptr;
    TForm156 *m_form156 = nullptr;
    framework::TFSkupiny *m_skupiny = nullptr;
};

} // namespace ledger
