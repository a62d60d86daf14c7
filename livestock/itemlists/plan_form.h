#pragma once
// "Plán odpisů" (TForm55) and its print (TForm56): the monthly accounting depreciation of the
// animals kept as assets, their total, tax depreciation and difference per group and in all.
#include "framework/base/company_context.h"
#include "livestock/app/windows.h"
#include "livestock/itemlists/depreciation_plan.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QRadioButton;

namespace livestock {

// Registers the dialog under the main window's action "acPlanOdpisu" (created on first use, kept).
void registrujPlanOdpisu();

namespace plan_odpisu {
// A line per group and the totals; the page is 460 × 305 mm.
std::unique_ptr<report::Report> tisk_planu(const Plan &plan, const framework::FiremniUdaje &firma, int rok,
                                           bool podleDanovych);
} // namespace plan_odpisu

class TForm55 : public QDialog {
    Q_OBJECT
public:
    explicit TForm55(QWidget *parent = nullptr);
    void otevri(StavZvirat &stav);
    void Button3Click();

    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *Button3;

private:
    StavZvirat *m_stav = nullptr;
};

} // namespace livestock
