#pragma once
// The year prints' windows in the employee list's outputs; each prints for the list's current
// employee (or all employees where it has "Všechny záznamy").
#include "payroll/employees/output_source.h"
#include "payroll/legislation/legislation.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace report {
class TemplateReport;
}

namespace payroll {

// What the year's prints need beyond the list: the year's law, the employer's health rate and
// the ledger folder (its name/value store keeps who made the certificates).
struct PodkladyRoku {
    Legislativa legislativa;
    double procZdrav2 = 0;
    QString dirUcet;
};

class VystupRoku : public QDialog {
    Q_OBJECT
public:
    void nastav(const ZdrojVystupu &z, const PodkladyRoku &p)
    {
        m_z = z;
        m_p = p;
    }
    QPushButton *btNahled;
    // False when nothing was previewed (no payslips, a failed template).
    virtual bool nahled() = 0;

protected:
    VystupRoku(const char *jmeno, const QString &titulek, QWidget *parent);
    // "Náhled" last in the tab order, after the boxes a form adds.
    void nahledNaKonec();
    // The list's current employee as the data set of that name.
    void pracovnikDoSestavy(report::TemplateReport &r, const QString &sada) const;
    void firmaDoSestavy(report::TemplateReport &r) const;
    ZdrojVystupu m_z;
    PodkladyRoku m_p;
};

// Who made a certificate and the date, kept in the name/value store.
class VystupPotvrzeni : public VystupRoku {
    Q_OBJECT
public:
    QLineEdit *scVyhotovil, *scTelefon;
    QDateEdit *scDne;

protected:
    VystupPotvrzeni(const char *jmeno, const QString &titulek, QWidget *parent);
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void zahlaviDoSestavy(report::TemplateReport &r) const;
};

// The certificate of taxable income.
class TForm146 : public VystupPotvrzeni {
    Q_OBJECT
public:
    explicit TForm146(QWidget *parent = nullptr);
    bool nahled() override;
    QLineEdit *scPreplatek;
    QStackedWidget *PageControl1;
    QSpinBox *scRadek15, *scRadek19_15_5, *scRadek19_15_6;
    QSpinBox *scRadek10[5], *scRadek13[5];

protected:
    void showEvent(QShowEvent *e) override;
};

// The certificate of income taxed at the special rate.
class TForm147 : public VystupPotvrzeni {
    Q_OBJECT
public:
    explicit TForm147(QWidget *parent = nullptr);
    bool nahled() override;
    QCheckBox *scDrCr, *scDrEu;
};

// The taxpayer's declaration with the children and the other taxpayer.
class TForm198 : public VystupRoku {
    Q_OBJECT
public:
    explicit TForm198(QWidget *parent = nullptr);
    bool nahled() override;
    QDateEdit *scDatum;
    QCheckBox *scJinyPoplatnik, *scZvyhodneni, *scZamestnani;
    QGroupBox *GroupBox1;
    QLineEdit *scJmeno, *scPrijmeni, *scRodneCislo, *scBydliste, *scNazev, *scAdresa;

protected:
    void showEvent(QShowEvent *e) override;
};

// The request for the annual settlement.
class TForm200 : public VystupRoku {
    Q_OBJECT
public:
    explicit TForm200(QWidget *parent = nullptr);
    bool nahled() override;
};

// The summary of payroll ledgers by month.
class TFMZ_117 : public VystupRoku {
    Q_OBJECT
public:
    explicit TFMZ_117(QWidget *parent = nullptr);
    bool nahled() override;
    QRadioButton *rbBezIdentifikace, *rbZalohova, *rbSrazkova;
    QCheckBox *cbVse;
};

// The sickness compensations of a range of months.
class TForm123 : public VystupRoku {
    Q_OBJECT
public:
    explicit TForm123(QWidget *parent = nullptr);
    bool nahled() override;
    QLineEdit *scMesicOd, *scMesicDo;
    QCheckBox *cbVse, *cbSamostatne;
};

// Creates the windows once, registers them with the outputs hub and hands them the list.
void pripravRocniVystupy(const ZdrojVystupu &z, const PodkladyRoku &p);

} // namespace payroll
