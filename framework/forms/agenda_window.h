#pragma once
// Pieces every agenda program's main window shares: the buttons of its actions, the company guard
// and the opening of windows registered under an action's name.
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace framework {

// The company caption while none is open: "Vyber firmu --->".
const QString &textBezFirmy();

// A button in the column that triggers the action, named "bt" + the action's name without "ac",
// shown and enabled as the action is.
QPushButton *tlacitkoAkce(QAction *action, QBoxLayout *sloupec);

// An action tagged 1 needs an open company: without one it says "Nejdříve vyberte firmu." and
// must not run (false).
bool smiBezetAkce(const QAction *action, bool firmaOtevrena);

// Opens the window registered under the action's name; says "Tato funkce zatím není k dispozici."
// when none is (false).
bool otevriRegistrovane(const QString &name, QWidget *parent, const Firma &firma);

// The company part of a main window's top bar: the label with the open company, the hidden list
// of companies (up to 30 rows shown) and the button that starts a choice.
struct VolbaFirmy {
    QLabel *popisek;
    QComboBox *seznam;
    QPushButton *zmenit;

    // Adds the three to the bar; the button gets the given name ("Button1", "btZmenitFirmu").
    VolbaFirmy(QWidget *panel, QBoxLayout *bar, const QString &tlacitko);
    // Shows the list instead of the label with the companies, `vybrana` selected when it is one of
    // them, and opens it when the window is shown. With nothing to choose the button stays.
    void nabidni(const QStringList &firmy, const QString &vybrana);
    // After a pick: the label and the button again.
    void zavri();
};

// A panel of a main window: a framed, filled QFrame with the given name.
QFrame *panelOkna(QWidget *parent, const QString &name);

// An action of an agenda main window, named and tagged (1: it needs a company), with its button in
// the column when one is given; triggering it runs `spust` under the guard.
QAction *akceOkna(QWidget *okno, const QString &caption, const QString &name, bool firma, QBoxLayout *sloupec,
                  std::function<void(QAction *)> spust);

// The company an agenda program opens at start: the program's folders are set first, then the
// program's key of section Firma in Zorvat.ini is read.
QString firmaPriStartu(const QString &exeDir, const QString &klic);

// Opening a company in an agenda main window: `otevri` opens it (or not) and may leave a message,
// shown as an error; Konec shows the message and closes the window. Runs under the guard, so an
// exception counts as Neotevreno.
enum class StavOkna { Otevreno, Neotevreno, Konec };
struct OtevreniFirmy {
    StavOkna stav = StavOkna::Neotevreno;
    QString zprava;
};
StavOkna otevriFirmuOkna(QWidget *okno, const std::function<OtevreniFirmy()> &otevri);

// A pick from the company list, kept under the program's key of section Firma; empty for none.
QString prevezmiVolbu(const VolbaFirmy &volba, const QString &klic);
// After the picked company was opened (or not): the label and button again, the window redrawn,
// and the kept windows told of an opened company.
void dokonciVolbu(QWidget *okno, VolbaFirmy &volba, const Firma &firma);

// The background picture kept in the company's name/value store, and its change by the user.
void pozadiFirmy(QLabel *obrazek, const Firma &firma);
void zmenPozadiFirmy(QLabel *obrazek, const Firma &firma);

// The wait window as the data upgrade's progress.
PrubehAktualizace prubehSCekanim();

// The program cannot go on (the ledger's files are missing, the data are newer): the message,
// then the window closes as soon as the event loop runs.
void ukonciProgram(QWidget *okno, const QString &zprava);

// A double click on the background picture runs `poklepani`.
void poklepNaPozadi(QLabel *obrazek, std::function<void()> poklepani);

// Digits only, no sign, at most `cislic` of them: other keys are refused with the bell.
void filtrujCelaCisla(QLineEdit *pole, int cislic);
// Digits and one decimal comma (a typed point becomes the comma), at most `desetin` decimals and
// `delka` characters besides a minus, which `minus` allows as the first character.
void filtrujDesetinna(QLineEdit *pole, int desetin, int delka, bool minus = false);
// Any key filter over the box's text (see framework/base/key_filters.h): a key it makes null is
// refused, one it changes is typed changed.
void filtrujKlavesy(QLineEdit *pole, std::function<void(QChar &key, const QString &text)> filtr);

} // namespace framework
