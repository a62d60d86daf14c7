#pragma once
// "Výstupy pro penzijní fond": the contribution file for one fund of the run month.
#include "payroll/control/fund_control_file.h"
#include "framework/forms/tkledit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QPointer>

namespace payroll {

struct VstupOknaPf {
    QString dirMzdy, dirVystupy;
    int rokMezd = 0, mesic = 0;
    int sloupecDavky = 0, sloupecSrazky = 0; // the employer contribution's module-5 and module-10 columns
};

class TForm89 : public QDialog {
public:
    explicit TForm89(QWidget *parent = nullptr);
    void nastav(const VstupOknaPf &v, const VetaPenzijniFond &zapamatovane);
    VetaPenzijniFond zapamatovane() const; // the remembered boxes into the control record

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QPushButton *Button2; // "Vytvoř"

    void Button2Click();

private:
    VstupOknaPf m_v;
    VetaPenzijniFond m_veta;
    QLabel *m_mesic;
};

// The monthly-runs hand-off: the month's payslip table must exist; the remembered entries are read
// from and written back to rid_fond.idx around the modal window.
void zobrazVystupProPf(QWidget *parent, const VstupOknaPf &v);

} // namespace payroll
