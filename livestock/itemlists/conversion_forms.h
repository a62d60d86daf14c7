#pragma once
// "Změna daňových odpisů" (TForm74) and "Změna účetních odpisů" (TForm75): the one-off conversions
// of the depreciation of the animals first entered in a typed year.
#include "livestock/app/windows.h"

#include <QDialog>

class QAction;
class QSpinBox;

namespace framework {
class TklEdit;
}

namespace livestock {

// Registers both dialogs under the main window's actions "acZmenaDanovychOdpisu" and
// "acZmenaUcetnichOdpisu"; each is created on first use and kept for the run.
void registrujZmenyOdpisu();

class TForm74 : public QDialog {
    Q_OBJECT
public:
    explicit TForm74(QWidget *parent = nullptr);
    // The year is set to the open year on every show.
    void otevri(StavZvirat &stav);
    void acProvedExecute();
    void povol_ovladani(bool ano);

    framework::TklEdit *scRok;
    QSpinBox *UpDown1;

private:
    StavZvirat *m_stav = nullptr;
    QAction *acProved, *acZpet;
};

class TForm75 : public QDialog {
    Q_OBJECT
public:
    explicit TForm75(QWidget *parent = nullptr, int rok_zvirat = 0);
    // The year and percentage last typed are kept.
    void otevri(StavZvirat &stav);
    void acProvedExecute();
    void povol_ovladani(bool ano);

    framework::TklEdit *scRok;
    framework::TklEdit *scProcento;
    QSpinBox *UpDown1;

private:
    StavZvirat *m_stav = nullptr;
    QAction *acProved, *acZpet;
};

} // namespace livestock
