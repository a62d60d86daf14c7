#pragma once
// TForm109: the sickness daily averages of a month, their checks, storing and the report TForm57.
#include "payroll/averages/sickness_averages.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace framework {
struct Firma;
}
namespace report {
class Report;
}

namespace payroll {

class VyberPracovniku;
struct StavMezd;

std::unique_ptr<report::Report> sestava_prumeru_na_nemoc(const framework::Firma &firma, const ZadaniPrumeruNaNemoc &z,
                                                         std::vector<PrumerNaNemoc> radky, bool abecedne, bool rozpis);

class TForm109 : public QDialog {
public:
    explicit TForm109(QWidget *parent = nullptr);
    // Rebuilds both column lists, all ticked, and the period of the working month.
    void priprav(StavMezd &stav);
    // Checks, computes, stores when asked and previews; false when refused.
    bool pocitej(bool rozpis);

    QSpinBox *mesic = nullptr;
    QListWidget *sloupceLoni = nullptr, *sloupceLetos = nullptr;
    QLabel *mesiceLoni = nullptr, *mesiceLetos = nullptr, *nadpis = nullptr;
    VyberPracovniku *filtr = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QRadioButton *abecedne = nullptr;
    QCheckBox *zapsat = nullptr;
    std::vector<PrumerNaNemoc> posledni;

private:
    void obdobi();
    void pocty();

    StavMezd *m_stav = nullptr;
    QGroupBox *m_rokLoni = nullptr, *m_rokLetos = nullptr;
    QLabel *m_pocetLoni = nullptr, *m_pocetLetos = nullptr;
};

void registrujPrumeryNaNemoc();

} // namespace payroll
