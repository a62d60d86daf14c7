#pragma once
// The survey's prescription windows: TForm193 for the 35 employee rows (the default or one
// employee's prescription), TForm194 for the 21 organisation rows, and the code-list viewer TForm195.
#include "payroll/ispv/ispv_export.h"

#include <QDialog>

#include <vector>

class QAction;
class QLabel;
class QScrollArea;

namespace framework {
class TklEdit;
class TklMemo;
}

namespace payroll {

// "Číselníky ISPV": a code list of the templates folder as plain text.
class TForm195 : public QDialog {
    Q_OBJECT
public:
    explicit TForm195(QWidget *parent = nullptr);
    // Loads the file (byte-order mark or code page 1250) and shows it modally; a missing file
    // gives "Soubor … nebyl nalezen ve složce šablon." and shows nothing.
    void ukaz(const QString &soubor, const QString &titulek);

    framework::TklMemo *scCiselnik;
    QAction *acZpet;
};

// The address of [Mzdy] `klic` in Zorvat.ini opened in the browser; only an https address.
void otevri_adresu_ispv(const QString &klic);

// What the two prescription windows share: the rows with captions, edits and previews.
class PredpisIspvOkno : public QDialog {
    Q_OBJECT
public:
    void nastav_radky(const QStringList &radky);
    QStringList radky() const;
    void acTestExecute();
    void setFunkce(VyhodnoceniFunkce f) { m_funkce = std::move(f); }

    QString ob_mi, ob_mp, prac;
    std::vector<framework::TklEdit *> scPole;
    std::vector<QLabel *> scTest;
    QAction *acUlozit, *acStorno, *acTest;

protected:
    PredpisIspvOkno(QWidget *parent, const std::vector<ispv::RadekIspv> &katalog, bool pracovnik);
    void showEvent(QShowEvent *e) override;
    void ciselnik(const QString &soubor, const QString &titulek);
    QWidget *m_radky = nullptr;

private:
    bool m_pracovnik;
    VyhodnoceniFunkce m_funkce;
    TForm195 *m_ciselnik = nullptr;
};

// "Předpis ISPV".
class TForm193 : public PredpisIspvOkno {
    Q_OBJECT
public:
    explicit TForm193(QWidget *parent = nullptr);
    QScrollArea *ScrollBox1;
    QLabel *lbIspvPololeti, *lbPrac;
};

// "Předpis ISPV o ekonomickém subjektu".
class TForm194 : public PredpisIspvOkno {
    Q_OBJECT
public:
    explicit TForm194(QWidget *parent = nullptr);
    QLabel *lbPololeti;
};

} // namespace payroll
