#pragma once
// "Položkové seznamy zvířat" (TForm25) with its item list at the end of a month (print TForm26).
#include "framework/base/company_context.h"
#include "livestock/app/windows.h"
#include "livestock/itemlists/entered_retired.h"
#include "livestock/itemlists/item_list.h"
#include "livestock/itemlists/recapitulation.h"
#include "platform/report/report.h"

#include <QDialog>
#include <QScopeGuard>

#include <functional>

#include <memory>

class QComboBox;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

// Registers the dialog under the main window's action "acSestavyPolozkoveSeznamy".
void registrujPolozkoveSeznamy();

namespace polozkovy_seznam {
// The end of month m as titles write it: 31.1.2004.
QString datum_konce(int mesic, int rok);
// The item list on a page of 400 × 305 mm; `nadpis` replaces the built title when not empty.
std::unique_ptr<report::Report> tisk_seznamu(const std::vector<Radek> &radky, const Zadani &z,
                                             const framework::FiremniUdaje &firma, int rok, const QString &nadpis);
} // namespace polozkovy_seznam

namespace rekapitulace {
// A line per category and the totals on a page of 245 × 297 mm.
std::unique_ptr<report::Report> tisk_rekapitulace(const Rekapitulace &r, int mesic, const framework::FiremniUdaje &firma,
                                                  int rok);
} // namespace rekapitulace

namespace zarazene_vyrazene {
// The entered or retired animals on a page of 250 × 297 mm, a group per month.
std::unique_ptr<report::Report> tisk_zarazenych(const std::vector<Radek> &radky, const Zadani &z,
                                                const framework::FiremniUdaje &firma, int rok, const QString &nadpis);
} // namespace zarazene_vyrazene

class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);
    void otevri(StavZvirat &stav);
    // Button2, Button7 and Button6: the lists at the end of the month.
    void spust(polozkovy_seznam::Druh druh);
    void Button5Click();
    // Button3 with 1 (entered), Button4 with 2 (retired).
    void Zarazene_vyrazene(int ktery);
    polozkovy_seznam::Zadani zadani() const;

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit21;
    QComboBox *ComboBox1;
    QPushButton *Button3, *Button4;
    QComboBox *scTrideni;
    QPushButton *Button2, *Button7, *Button5, *Button6;

private:
    QScopeGuard<std::function<void()>> zakazTlacitka();

    StavZvirat *m_stav = nullptr;
};

} // namespace livestock
