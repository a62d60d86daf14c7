#pragma once
// The five premium overview dialogs, one per generation of the law, opened by the payroll year
// under the main window's "Přehled o výši pojistného".
#include "payroll/app/company_opening.h"
#include "payroll/premiums/pvpoj_files.h"

#include <QDialog>
#include <QMap>

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace framework {
class TklEdit;
}

namespace payroll {

// What the five share: the identification, the period, the lines and the closing.
class OknoPrehledu : public QDialog {
    Q_OBJECT
public:
    void otevri(StavMezd &stav);
    framework::TklEdit *pole(const QString &jmeno) const; // nullptr when the dialog has none

    void Nacti_udaje_prehledu();
    virtual void Spocitej_prehled() {}
    void Uloz_udaje_prehledu();
    void acVytvoritExecute();
    void acNahledExecute();

    QAction *acZpet, *acVytvorit = nullptr, *acNahled = nullptr;
    QTabWidget *pcStranky = nullptr;
    QComboBox *scKodSazby = nullptr;
    QCheckBox *scFormular = nullptr;

protected:
    OknoPrehledu(const char *jmeno, const QString &titulek, bool email, bool stranky);
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

    // A page of caption/field rows; `jenCteni` fields cannot be typed over.
    QWidget *stranka(const QString &titulek, const std::vector<std::pair<const char *, QString>> &radky,
                     const QStringList &jenCteni = {});
    void tlacitko(QAction *a, const char *jmeno);
    void zobraz(const premiums::Radky &r);
    premiums::Radky radky() const;
    premiums::Sazby sazby() const;
    int mesic() const;
    // The 2009 dialog writes no file.
    virtual io::Result<premiums::SouborPrehledu> soubor(const QDateTime &kdy);
    virtual QString ulozeno(const QString &slozka) const { return slozka; }
    virtual QString sablona() const { return {}; }

    StavMezd *m_stav = nullptr;
    int mzAktMes = 1;
    QMap<QString, framework::TklEdit *> m_pole;
    QStringList m_radky; // the computed lines in order

private:
    void vytvorStranky(bool stranky);
};

// 2009: print only.
class TForm117 : public OknoPrehledu {
    Q_OBJECT
public:
    TForm117();
    void Spocitej_prehled() override;
    void Prepocitej_soucty();

protected:
    void done(int r) override;
    QString sablona() const override;
};

// 2010 to 2014: XML 2013.0 and print.
class TFPrehPoj : public OknoPrehledu {
    Q_OBJECT
public:
    TFPrehPoj();
    void Spocitej_prehled() override;

protected:
    void showEvent(QShowEvent *e) override;
    io::Result<premiums::SouborPrehledu> soubor(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
    QString sablona() const override;
};

// 2015: XML 2015.0.
class TFPrehPoj2015 : public OknoPrehledu {
    Q_OBJECT
public:
    TFPrehPoj2015();
    void Spocitej_prehled() override;

protected:
    io::Result<premiums::SouborPrehledu> soubor(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// 2016 to 2024: XML 2023.0.
class TForm148 : public OknoPrehledu {
    Q_OBJECT
public:
    TForm148();
    void Spocitej_prehled() override;

protected:
    io::Result<premiums::SouborPrehledu> soubor(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// 2025 on: computed and written at "Vytvořit".
class TForm199 : public OknoPrehledu {
    Q_OBJECT
public:
    TForm199();

protected:
    io::Result<premiums::SouborPrehledu> soubor(const QDateTime &kdy) override;
    QString ulozeno(const QString &slozka) const override;
};

// The dialog of the payroll year, created once under the parent.
OknoPrehledu *oknoPrehledu(QWidget *parent, int rok);

void registrujPrehledPojistneho();

} // namespace payroll
