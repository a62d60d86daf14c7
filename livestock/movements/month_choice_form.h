#pragma once
// "Zadávání pohybů": the month whose movements are entered, the last month with data and the
// warning of a break in the order of months; an accepted month opens the entry screen with the
// running states of that month.
#include "livestock/app/windows.h"
#include "livestock/data/month_states.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

// The entry screen plugs in here; it gets the open company and the accepted month.
using OtevriZadavaniPohybu = std::function<void(QWidget *parent, PredaniZvirat &predani, PrijatyMesic &mesic)>;
void registrujZadavaniPohybu(OtevriZadavaniPohybu otevri);

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);

    // Shows the window over the open company; the month is worked out anew each time.
    void otevri(PredaniZvirat &predani);

    void FormShow();
    void hledej_posledni_mesic();
    void Edit1Change();
    void Button2Click();
    void acZpetExecute();

    int posledni_mesic() const { return m_posledni_mesic; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PredaniZvirat *m_predani = nullptr;
    int m_posledni_mesic = -1;

    framework::TklEdit *Edit1;
    QLabel *lbUpozorneni, *Label4, *Label12;
    QPushButton *Button2;
    QListWidget *ListBox11, *ListBox12;
};

} // namespace livestock
