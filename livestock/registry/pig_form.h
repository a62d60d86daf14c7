#pragma once
// "Ústřední evidence prasat" (TForm50): the months, categories, sow category, the always-reported
// kinds and the folder; "Vytvoř" writes one file per holding, archives them and offers the print.
#include "livestock/app/windows.h"

#include <QDialog>

class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm50 : public QDialog {
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);

    void otevri(PredaniZvirat &predani);
    void Button3Click(); // Vytvoř

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    framework::TklEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit15;
    QPushButton *Button3;

private:
    void mesiceZmeneny();
    PredaniZvirat *m_predani = nullptr;
};

void registrujUEPrasat();

} // namespace livestock
