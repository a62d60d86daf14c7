#pragma once
// "Parametry modulu": the name of one column and, for modules 1 and 3, its entry parameters.
#include "payroll/app/company_opening.h"
#include "payroll/columns/column_model.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace payroll {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(QWidget *parent, StavMezd &stav, const sloupce::RadekRidici &radek);
    void Button2Click(); // Uložit
    // A value's fields follow its heading: enabled while it is filled, cleared when it is emptied.
    void zablokuj_nepristupna_pole(int hodnota);
    bool eventFilter(QObject *o, QEvent *e) override; // the prefill legend while a prefill field has focus

    QLineEdit *edText;
    QGroupBox *pnParametry1;
    QGroupBox *gbZnacky; // marker hints, module 10 only
    std::array<QLineEdit *, 4> nadpis{}, Predrazeno{}, Min{}, Max{}, Konstanta{};
    QComboBox *scDny, *scHodiny, *scVypocet;
    QCheckBox *cbDatum, *cbStredisko, *cbVykon, *cbStroj;
    QLabel *lbLegenda;
    QPushButton *Button2, *Button1;

private:
    StavMezd &m_stav;
    sloupce::RadekRidici m_radek;
};

} // namespace payroll
