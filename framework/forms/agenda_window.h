#pragma once
// The main window every agenda program derives from (OknoAgendy, at the end), and the pieces of it
// that other windows use too: the buttons of actions, the company guard, the opening of windows
// registered under an action's name, the key filters of boxes.
#include "framework/base/company_context.h"
#include "framework/upgrade/data_upgrade.h"

#include <QBoxLayout>
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace framework {

// A button in the column that triggers the action, named "bt" + the action's name without "ac",
// shown and enabled as the action is.
QPushButton *tlacitkoAkce(QAction *action, QBoxLayout *sloupec);

// Without an open company: "Nejdříve vyberte firmu." and false.
bool firmaVybrana(bool firmaOtevrena);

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
QAction *akceOkna(QWidget *okno, const QString &caption, const QString &name, int tag, QBoxLayout *sloupec,
                  std::function<void(QAction *)> spust);

// The company an agenda program opens at start: the program's folders are set first, then the
// program's key of section Firma in Zorvat.ini is read.
QString firmaPriStartu(const QString &exeDir, const QString &klic);
// The company picked, kept under the program's key for the next start.
void zapamatujFirmu(const QString &klic, const QString &firma);

// Opening a company in an agenda main window: Otevreno, Neotevreno, or Konec (the program cannot
// go on with it), with a message shown as an error.
enum class StavOkna { Otevreno, Neotevreno, Konec };
struct OtevreniFirmy {
    StavOkna stav = StavOkna::Neotevreno;
    QString zprava;
};

// The wait window as the data upgrade's progress.
PrubehAktualizace prubehSCekanim();

// Digits only, no sign, at most `cislic` of them: other keys are refused with the bell.
void filtrujCelaCisla(QLineEdit *pole, int cislic);
// Digits and one decimal comma (a typed point becomes the comma), at most `desetin` decimals and
// `delka` characters besides a minus, which `minus` allows as the first character.
void filtrujDesetinna(QLineEdit *pole, int desetin, int delka, bool minus = false);
// Any key filter over the box's text (see framework/base/key_filters.h): a key it makes null is
// refused, one it changes is typed changed.
void filtrujKlavesy(QLineEdit *pole, std::function<void(QChar &key, const QString &text)> filtr);

// A row of a main window's table of actions: its caption, name, tag (OknoAgendy::SFirmou: refused
// while no company is open) and the main window's handler; without one the action opens the
// window registered under its name.
template <class Okno>
struct AkceOkna {
    const char *caption;
    const char *name;
    int tag;
    void (Okno::*handler)() = nullptr;
};

// A column of a main window's buttons: a group box with the caption, or a framed panel without one.
template <class Okno>
struct SloupecAkci {
    const char *nadpis;
    std::vector<AkceOkna<Okno>> akce;
};

// The main window of an agenda program: the background picture (Image1) under the company bar
// ("Vyber firmu --->" and "Změnit"), columns of buttons built from the program's table of actions,
// the company guard of every action, the company kept under the program's key of section Firma in
// Zorvat.ini, Esc and close. A program's TForm1 adds its table, its opening of a company and what
// is its own; it builds itself top down in its constructor and ends it with FormCreate.
class OknoAgendy : public QMainWindow {
    Q_OBJECT
public:
    struct Program {
        QString klic;     // the key in section Firma of Zorvat.ini, and the help file
        QString titulek;  // the caption
        QStringList (*firmy)(const QString &dataRoot); // the companies "Změnit" offers
        bool pozadi = true; // the background picture under the buttons
        // A stored key that names a company to open at start; none: any key that is not empty.
        bool (*platnyKlic)(const QString &klic) = nullptr;
    };
    static constexpr int Vzdy = 0, SFirmou = 1; // tags of actions

    ~OknoAgendy() override;

    // The company stored under the program's key is opened, or the window starts without one.
    virtual void FormCreate(const QString &exeDir);
    virtual void FormShow(); // the wait window goes
    // Opens the company named; on any failure the program is left without a company.
    virtual bool zaloz_soubory(const QString &firma) = 0;
    // The open company in the bar.
    virtual void cti_konfiguracni_soubor();
    // A pick from the list of companies.
    void ComboBox1Change();
    void Image1DblClick();

    // Every action runs through here: the company guard, then its handler or its window.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The program cannot go on with the company (files it needs are missing, the data are
    // newer): it ends.
    bool konecPozadovan() const { return m_konec; }

protected:
    OknoAgendy(const Program &program, QWidget *parent);

    virtual const Firma &firmaOkna() const = 0;
    // The program's state emptied, then zadnaFirma().
    virtual void bezFirmy() = 0;
    // The company guard of an action.
    virtual bool smiBezet(QAction *action);
    // An action without a handler: the window registered under its name.
    virtual void oknoAkce(QAction *action);
    // A handler runs here: an exception is shown, and the program goes on.
    virtual void chranene(const std::function<void()> &body);
    // The company picked from the list: kept under the key, then opened.
    virtual void prevezmiFirmu(const QString &firma);
    virtual void FormClose() {}

    // The window top down: the bar (a framed panel on the background, or a plain row when no name
    // is given), its title and company choice, the columns of buttons, "Změnit", "Konec".
    QHBoxLayout *horniPanel(const QString &panel);
    QLabel *nadpis(QBoxLayout *bar, const QString &text, const QString &name = QStringLiteral("Panel6"));
    void volbaFirmy(QBoxLayout *bar, const QString &tlacitko);
    // Panel<cislo> in the row of columns, its layout for the buttons.
    QBoxLayout *sloupec(int cislo, const char *nadpis = nullptr);
    template <class Okno>
    void sloupceAkci(int prvni, const std::vector<SloupecAkci<Okno>> &sloupce);
    template <class Okno>
    void pridejAkce(QBoxLayout *sloupec, const std::vector<AkceOkna<Okno>> &akce);
    template <class Okno>
    QAction *pridejAkci(QBoxLayout *sloupec, const AkceOkna<Okno> &a);
    QAction *pridejAkci(QBoxLayout *sloupec, const QString &caption, const QString &name, int tag,
                        std::function<void()> handler);
    // The button of the company choice triggers the action (enabled with it), or runs the handler.
    void tlacitkoZmenit(QAction *zmenit);
    void tlacitkoZmenit(std::function<void()> zmenit);
    // acKonec on Esc closes the window, or runs `handler` as an action; btKonec at the bottom right.
    QAction *konec(bool tlacitko, const QString &text = QStringLiteral("Konec"), std::function<void()> handler = {});

    // Runs a program's opening under the guard: Konec ends the program after its message, any other
    // message is shown as an error, an opened company is shown, anything else leaves none.
    bool otevriFirmu(const std::function<OtevreniFirmy()> &otevri);
    // The usual opening: `otevri` returns the program's result (stav Otevreno or a reason to end,
    // zprava); the program's state is taken from its member `vysledek` when the company opened.
    template <class Stav, class Vysledek, class Otevri>
    bool otevriFirmu(Stav &stav, Stav Vysledek::*vysledek, Otevri otevri);
    // The window registered under the name, for the open company.
    bool otevriRegistrovane(const QString &name);
    // No company in the framework's globals nor in the bar.
    void zadnaFirma();
    QStringList nabidkaFirem() const;
    // The list instead of the label, sorted, `vybrana` selected.
    void nabidniFirmy(QStringList firmy, const QString &vybrana);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // The layout of the window's area, top down.
    QVBoxLayout *plocha() const { return m_plocha; }
    const QString &klic() const { return m_program.klic; }

    QLabel *Image1 = nullptr;
    std::unique_ptr<VolbaFirmy> m_volba; // lbFirma, ComboBox1 and the button of "Změnit"

private:
    Program m_program;
    QVBoxLayout *m_plocha;
    QHBoxLayout *m_sloupce = nullptr;
    QHash<QAction *, std::function<void()>> m_handlers;
    bool m_konec = false;
};

template <class Okno>
void OknoAgendy::sloupceAkci(int prvni, const std::vector<SloupecAkci<Okno>> &sloupce)
{
    for (const SloupecAkci<Okno> &s : sloupce) {
        QBoxLayout *l = sloupec(prvni++, s.nadpis);
        pridejAkce(l, s.akce);
        l->addStretch();
    }
}

template <class Okno>
void OknoAgendy::pridejAkce(QBoxLayout *sloupec, const std::vector<AkceOkna<Okno>> &akce)
{
    for (const AkceOkna<Okno> &a : akce)
        pridejAkci(sloupec, a);
}

template <class Okno>
QAction *OknoAgendy::pridejAkci(QBoxLayout *sloupec, const AkceOkna<Okno> &a)
{
    std::function<void()> handler;
    if (a.handler)
        handler = [okno = static_cast<Okno *>(this), h = a.handler] { (okno->*h)(); };
    return pridejAkci(sloupec, QString::fromUtf8(a.caption), QString::fromLatin1(a.name), a.tag, std::move(handler));
}

template <class Stav, class Vysledek, class Otevri>
bool OknoAgendy::otevriFirmu(Stav &stav, Stav Vysledek::*vysledek, Otevri otevri)
{
    return otevriFirmu([&]() -> OtevreniFirmy {
        Vysledek v = otevri();
        if (v.stav != decltype(v.stav)::Otevreno)
            return {StavOkna::Konec, v.zprava};
        stav = std::move(v.*vysledek);
        return {StavOkna::Otevreno, v.zprava};
    });
}

} // namespace framework
