#pragma once
// Where the item form hands the chosen payments to the bank: the bank choice form prints the
// order or writes the bank's file and says which date the payments are recorded under. Until
// that form is built, a small stand-in opens on the record's bank page and offers a print date;
// the real form replaces it through registrujBankovniFormular.
#include "invoicing/bankorders/payment_run.h"
#include "invoicing/data/control_records.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QTabWidget;

namespace invoicing {

// What a visit of the bank form made.
struct VysledekBanky {
    QString datum; // write-back date dd.mm.yyyy; empty: nothing printed or written
    QString soubor; // the payment file made last; empty for a print
};

// The chosen payments in the item form's order, the control record to show and change, the
// company year.
using BankovniFormular =
    std::function<VysledekBanky(QWidget *parent, const std::vector<PolozkaPrikazu> &platby, RidKni &rid, int rok)>;

// Replaces the stand-in; an empty function restores it.
void registrujBankovniFormular(BankovniFormular formular);
BankovniFormular bankovniFormular();

// The bank pages in order of typ_banky 1 to 8.
QStringList strankyBanky();

// The stand-in: the bank pages, a due date and "Tisk", which only sets the write-back date.
class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    // Opens on the page of typ_banky (the first for a value out of range).
    VysledekBanky otevri(const std::vector<PolozkaPrikazu> &platby, RidKni &rid, int rok);

    void acTiskExecute();

    QTabWidget *PageControl1;
    QLineEdit *edDatumSplatnosti;

private:
    VysledekBanky m_vysledek;
    int m_rok = 0;
};

} // namespace invoicing
