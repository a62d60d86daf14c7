#pragma once
// "Zápočtové listy" (TForm101): the leaving employee found by number, the free texts of the
// sheet, and its preview with the sickness periods of the last twelve months.
#include "payroll/app/company_opening.h"
#include "payroll/prints/credit_sheet.h"

#include <QDialog>

#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace payroll {

class TForm101 : public QDialog {
    Q_OBJECT
public:
    explicit TForm101(QWidget *parent = nullptr);

    // Each showing: every value cleared, the previous year in the note, the focus on the number.
    void otevri(StavMezd &stav);

    void Button1Click(); // "Hledat"
    void Button2Click(); // "Náhled"
    void vymaz();        // every entered and found value

    QLineEdit *Edit1;                          // employee number
    QLineEdit *Edit2, *Edit3, *Edit4;          // two lines of the organisation, reason for ending
    QRadioButton *rbSchopnostNema, *rbSchopnostMa;
    QLineEdit *Edit5, *Edit6;                  // average gross and net earnings
    QCheckBox *CheckBox1;                      // receives a pension
    QLineEdit *Edit7, *Edit8;                  // its text and monthly amount
    QRadioButton *rbPojisteniNema, *rbPojisteniMa;
    QLineEdit *Edit9, *Edit10, *Edit11, *Edit12; // two policies and their amounts
    QLineEdit *Edit13, *Edit14, *Edit15;       // insurer, place, last month deducted
    QRadioButton *rbSporeniNeni, *rbSporeniJe;
    QLineEdit *Edit16, *Edit17;                // items 4 and 5
    QLineEdit *Edit18, *Edit19;                // notes on the sickness periods
    QLabel *lbJmeno, *lbUlice, *lbBydliste, *lbPsc, *lbNarozen, *lbRc, *lbOd, *lbDo, *lbMinulyRok, *lbPojistovna;
    QLabel *lbPoznamka;
    QPushButton *Button1, *Button2, *Button3;
    QAction *acZpet;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cisloZmeneno();

    StavMezd *m_stav = nullptr;
    std::optional<tisky::PracovnikZapoctu> m_pracovnik;
};

// Registers "Zápočtové listy" (acZapoctoveListy).
void registrujZapoctoveListy();

} // namespace payroll
