#pragma once
// "Oprava kódu pro sestavení rozvahy": one line's parameter under a live syntax check.
#include "ledger/legacy_statements/parameters.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ledger::legacy {

class TForm58 : public QDialog {
    Q_OBJECT
public:
    explicit TForm58(QWidget *parent = nullptr);

    // The row to correct; the statement label ("ROZVAHY" ...) comes from its jaky_vykaz.
    void napln(Tabulka tabulka, const RadekParametru &radek);
    QString parametr() const;

    void Edit1Change();

    QLineEdit *Edit1;
    QPushButton *Button1, *Button2;

private:
    Tabulka m_tabulka = Tabulka::Hospodarska;
    RadekParametru m_radek;
    QLabel *lbRadek, *lbOznaceni, *lbText, *lbVykaz, *lbStav;
};

} // namespace ledger::legacy
