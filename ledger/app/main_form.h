#pragma once
// Main window of the ledger: binds the program to one company and year and offers every
// ledger function as an action. Windows of other capabilities plug in through the window registry.
#include "framework/ui/window_registry.h"
#include "ledger/app/ledger_state.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace framework {
class TFSkupiny;
}

namespace ledger {

class TForm2;
class TForm7;
class TForm8;
class TForm15;
class TForm156;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    void SpeedButton33Click();
    void ComboBox1Change();
    void Image1DblClick();

    // Opens the company named; on any failure the program is left without a company.
    bool zaloz_soubory(const QString &firma);
    void cti_konfiguracni_soubor();
    bool cizi_mena();
    void nastav_akce_vykazu();

    // Every action runs through here: company and foreign-currency checks, then its handler.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The end of the program was requested (a missing model chart, data of a newer version).
    bool konecPozadovan() const { return m_konec; }
    // The open company as the main form keeps it.
    const StavUcetnictvi &stav() const { return m_stav; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Akce;
    QAction *pridejAkci(QVBoxLayout *panel, const Akce &a);
    void bezFirmy();
    void ukoncit();
    bool otevriRegistrovane(const QString &name);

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

    QLabel *Image1;
    QFrame *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel15;
    QLabel *lbFirma, *Label7, *Label25;
    QComboBox *ComboBox1;
    QPushButton *SpeedButton33, *SpeedButton34;
    bool m_konec = false;
    QHash<QAction *, void (TForm1::*)()> m_handlers;
    StavUcetnictvi m_stav;

    TForm2 *m_form2 = nullptr;
    TForm7 *m_form7 = nullptr;
    TForm8 *m_form8 = nullptr;
    TForm15 *m_form15 = nullptr;
    TForm156 *m_form156 = nullptr;
    framework::TFSkupiny *m_skupiny = nullptr;
};

} // namespace ledger
