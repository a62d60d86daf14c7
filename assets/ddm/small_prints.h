#pragma once
// The prints of small assets: the window (TForm16), the item list (TForm17) and the summary (TForm18).
#include "assets/app/company_opening.h"
#include "assets/ddm/print_selection.h"
#include "platform/report/report.h"

#include <QDialog>

class QAction;
class QProgressBar;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace assets {

// One list over the work table; `polozkovy` the item list, else the summary.
class TiskDdm {
public:
    TiskDdm(bool polozkovy, const framework::FiremniUdaje &firma, int rok, const ddm::ZadaniTisku &z,
            const ddm::MezeTisku &m);
    ~TiskDdm();
    void nactiData(db::Database &invMaj, const QString &tabulka);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    std::array<double, 5> m_suma{};   // levels 1..3, the band (index 4), the total (index 0)
    std::array<int, 5> m_pocet{};
};

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);
    void nastavStav(StavMajetku &stav);
    ddm::ZadaniTisku zadani() const;
    void beh(bool polozkovy);  // "Položkově" / "Sumárně"
    void Button5Click();       // Vše

protected:
    void showEvent(QShowEvent *e) override;

private:
    void butonky(bool behem);
    StavMajetku *m_stav = nullptr;
    bool m_preruseno = false;
    std::array<std::array<framework::TklEdit *, 2>, ddm::PocetRozsahu> m_rozsahy{};
    framework::TklEdit *scfMesicOd, *scfRokOd, *scfMesicDo, *scfRokDo, *scfCislo, *Edit11, *scKlice, *Edit17;
    std::array<framework::TklEdit *, 3> m_trideni{}, m_soucty{};
    QRadioButton *rbNenulove, *rbVsechny;
    QAction *acPolozkove, *acSumarne, *acPrerusit, *acVse;
    QProgressBar *m_prubeh;
};

} // namespace assets
