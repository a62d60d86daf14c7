#pragma once
// "Smazat záznamy v evidenci zvířat": names the last month with movements and, after the question
// and a backup of the company, takes the month back.
#include "livestock/app/windows.h"

#include <QDialog>

class QLabel;

namespace livestock {

// Registers the window under the main window's action "acSmazatZaznamyVMesici".
void registrujSmazaniMesice();

class TSmazatZaznamyVMesici : public QDialog {
    Q_OBJECT
public:
    explicit TSmazatZaznamyVMesici(QWidget *parent = nullptr);

    // Searches the month anew; shows the window only when there is one.
    void otevri(StavZvirat &stav);
    int mazany_mesic() const { return m_mesic; }

    void acSmazatZaznamyExecute();

private:
    StavZvirat *m_stav = nullptr;
    int m_mesic = -1;
    QLabel *lbMesic;
};

} // namespace livestock
