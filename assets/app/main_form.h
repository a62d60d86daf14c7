#pragma once
// Main window of the fixed-asset program: binds the program to one company and year, and opens
// every asset function from a button. Windows of the capabilities plug in through the framework's
// window registry by the action's name.
#include "assets/app/company_opening.h"
#include "framework/forms/agenda_window.h"

namespace assets {

class TForm1 : public framework::OknoAgendy {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    bool zaloz_soubory(const QString &firma) override;
    void Button1Click();

    const StavMajetku &stav() const { return m_stav; }
    StavMajetku &stav() { return m_stav; }

protected:
    const framework::Firma &firmaOkna() const override { return m_stav.firma; }
    void bezFirmy() override;
    // A window of the asset program's own registry first, then the framework's.
    void oknoAkce(QAction *action) override;
    // The control record in memory is written back, also when nothing changed.
    void FormClose() override;

private:
    void acPrevodHim2DhimExecute();

    StavMajetku m_stav;
};

} // namespace assets
