#pragma once
// The e-form windows the report-group window docks on "Nové ePodání": each reads the employee
// list's current employee, and its "Vytvořit" writes one file with its log row.
#include "payroll/eforms/eldp.h"
#include "payroll/eforms/hzupn.h"
#include "payroll/eforms/nempri.h"
#include "payroll/eforms/onz.h"
#include "payroll/eforms/ozuspoj.h"
#include "payroll/eforms/vpdpp.h"
#include "payroll/employees/output_source.h"

#include <QDialog>
#include <QMap>

class QAction;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace framework {
class TklEdit;
}

namespace payroll {

// What the four windows share: the hand-over, the button panel and the run of "Vytvořit".
class OknoPodani : public QDialog {
    Q_OBJECT
public:
    void nastav(const ZdrojVystupu &z) { m_z = z; }
    void acVytvoritExecute();

    QAction *acVytvorit;
    QPushButton *btVytvorit;

protected:
    OknoPodani(const char *jmeno, const QString &titulek, const char *akce = "acVytvorit",
               const QString &popisek = QStringLiteral("Vytvořit"));
    // The file of the run, or the local checks' refusal.
    virtual io::Result<eforms::Podani> sestav(const QDateTime &kdy) = 0;
    virtual QString ulozeno(const QString &slozka) const = 0;
    // False for a form that keeps its office and symbol in keys of its own.
    virtual bool cteNastaveniCssz() const { return true; }
    eforms::NastaveniCssz nastaveni() const;

    ZdrojVystupu m_z;

private:
    // Empty settings of the e-forms offered from "Nastavení zaměstnavatele".
    void nabidniNastaveni();
};

// HZUPN: built from the employee current when shown.
class TForm178 : public OknoPodani {
    Q_OBJECT
public:
    TForm178();

protected:
    void showEvent(QShowEvent *e) override;
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;

private:
    db::Record m_pracovnik;
    QDate m_vystaveno;
};

// NEMPRI 2020.
class TForm182 : public OknoPodani {
    Q_OBJECT
public:
    TForm182();

protected:
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// NEMPRI 2025: the benefit and the claim's answers that no table holds.
class TForm171 : public OknoPodani {
    Q_OBJECT
public:
    TForm171();
    QString druhDavky() const;
    void scDruhDavkyClick();

    QButtonGroup *scDruhDavky;
    framework::TklEdit *edOdeDne, *edDuvodOtcovske;
    QComboBox *cbDite;

protected:
    void showEvent(QShowEvent *e) override;
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;

private:
    // One Ano/Ne pair per question, by its element name, with the rows to show or hide.
    QMap<QString, QButtonGroup *> m_odpovedi;
    QMap<QString, QWidget *> m_radky;
    QWidget *m_radekOdeDne, *m_radekDuvodu, *m_radekDitete;
    std::vector<eforms::DiteNempri> m_deti;
};

// ELDP of the payroll year.
class TForm186 : public OknoPodani {
    Q_OBJECT
public:
    TForm186();

    QButtonGroup *scTypPodani;
    QDateEdit *scPlatnostKeDni;

protected:
    void showEvent(QShowEvent *e) override;
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// ONZ: the kind of notice and, from code 3 on, the date it applies from.
class TForm185 : public OknoPodani {
    Q_OBJECT
public:
    TForm185();
    int akce() const;
    void scTypPodaniClick();

    QButtonGroup *scTypPodani;
    QDateEdit *scPlatnostKeDni;

protected:
    void showEvent(QShowEvent *e) override;
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// OZUSPOJ: the office, variable symbol and contact typed here and kept in keys of their own.
class TForm139 : public OknoPodani {
    Q_OBJECT
public:
    TForm139();

    QDateEdit *scUplatnovatOd;
    framework::TklEdit *scKod, *scVS, *scJmeno, *scPrijmeni, *scTelefon, *scEmail;

protected:
    void showEvent(QShowEvent *e) override;
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
    bool cteNastaveniCssz() const override { return false; }
};

// VPDPP: the current employee or the marked ones, for the chosen month.
class TForm175 : public OknoPodani {
    Q_OBJECT
public:
    TForm175();

    QButtonGroup *scAkce, *scRozsah;
    QSpinBox *scMesicDpp;

protected:
    io::Result<eforms::Podani> sestav(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// Creates the windows once, registers them for the report groups and hands them the list.
void pripravEpodani(const ZdrojVystupu &z);

} // namespace payroll
