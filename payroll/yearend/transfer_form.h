#pragma once
// TFRocniPrevod "Roční převod": the payroll's year transfer with its form values, the protocol
// of fixed lines and the list of transferred employees.
#include "payroll/yearend/year_transfer.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace payroll {

struct StavMezd;

class TFRocniPrevod : public QDialog {
public:
    explicit TFRocniPrevod(QWidget *parent = nullptr);
    void priprav(const StavMezd &stav); // FormShow
    void nacti(const prevod::Zadani &z);
    prevod::Zadani zadani() const;
    void btPrevedClick(); // "Převeď"

    QLineEdit *edSlozka, *edPoplatnik, *edStudent, *edCastecna, *edPlna, *edZTPP, *edMaxVzSoc, *edMaxVzZdr, *edBonus,
        *edMinMzda, *edNeprevadetOd, *edNeprevadetDo, *edVzdyOd, *edVzdyDo;
    QListWidget *lbProtokol, *lbPrevedeni;

private:
    const StavMezd *m_stav = nullptr;
    int m_zakladniSlevaLetos = 0;
    Legislativa m_pristi;
};

void registrujRocniPrevod();

} // namespace payroll
