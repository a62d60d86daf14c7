#pragma once
// "Výstupy pro penzijní fond": the contribution file ("Soubor") and the fund print ("Sestava") for one
// fund of the run month.
#include "framework/base/company_context.h"
#include "framework/forms/tkledit.h"
#include "payroll/control/fund_control_file.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QPointer>

class QTabWidget;

namespace payroll {

struct VstupOknaPf {
    QString dirMzdy, dirVystupy;
    int rokMezd = 0, mesic = 0;
    int sloupecDavky = 0, sloupecSrazky = 0; // the employer contribution's module-5 and module-10 columns
    framework::FiremniUdaje firma;
};

class TForm89 : public QDialog {
public:
    explicit TForm89(QWidget *parent = nullptr);
    void nastav(const VstupOknaPf &v, const VetaPenzijniFond &zapamatovane);
    VetaPenzijniFond zapamatovane() const; // the remembered boxes into the control record

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    framework::TklEdit *Edit21, *Edit22, *Edit23, *Edit24;
    QPushButton *Button2; // "Vytvoř"
    QPushButton *Button3; // "Tisk"
    QTabWidget *PageControl1;

    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    VstupOknaPf m_v;
    VetaPenzijniFond m_veta;
    QLabel *m_mesic;
};

// Registers the monthly runs' hand-offs of the pension-fund output (TForm89) and the pension
// statement (TForm86).
void registrujPenzijniFondy();

} // namespace payroll
