#pragma once
// "Seznam pojištěnců ZP" (TForm112): one insurer's three lists of a month, the choice of rows of
// lists 2 and 3, the list print and the insurer's overview with its header figures.
#include "framework/base/company_context.h"
#include "payroll/insurers/insured_list.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace framework {
class DatumBox;
class TklEdit;
} // namespace framework

namespace payroll {

// What the monthly runs hand over.
struct VstupSeznamuPojistencu {
    QString dirMzdy;
    QString nadpis;      // "Pojišťovna 1 - … - březen 2026"
    bool podleCisla = true;
    int mesic = 0, rok = 0;
    QString pojistovna;  // two digits
    double sazbaZamestnanec = 4.5, sazbaZamestnavatel = 9;
    framework::FiremniUdaje firma;
};

class TForm112 : public QDialog {
    Q_OBJECT
public:
    explicit TForm112(QWidget *parent = nullptr);
    void nastav(const VstupSeznamuPojistencu &v);
    // Builds the three lists and the header figures; false when stopped.
    bool sestav();

    void prepni(QListWidget *seznam, int radek); // the double click of lists 2 and 3
    void Button3Click(); // "Tisk seznamu"
    void Button4Click(); // "Tisk Přehledu"

    const SeznamyPojistencu &seznamy() const { return m_seznamy; }

    QLabel *lbNadpis, *lbZobrazeno, *lbVybrano2, *lbVybrano3;
    QListWidget *ListBox1, *ListBox2, *ListBox3;
    framework::TklEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    framework::DatumBox *scVyplnenoDne;
    framework::TklEdit *scTelefon;
    QRadioButton *RadioButton1, *RadioButton2; // "řádný", "opravný"
    QPushButton *Button3, *Button4, *btPrerusit;
    QProgressBar *ProgressBar1;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void ukazPocty();

    VstupSeznamuPojistencu m_v;
    SeznamyPojistencu m_seznamy;
    bool m_prerusit = false;
};

// The hand-off of the monthly runs: the window is made on first use and kept.
void zobrazSeznamPojistencu(QWidget *parent, const VstupSeznamuPojistencu &v);

} // namespace payroll
