#pragma once
// Main window of the inventory: binds the program to one company and year, and opens every
// inventory function from a button. Windows of the capabilities plug in through the framework's
// window registry by the action's name.
#include "framework/forms/agenda_window.h"
#include "inventory/app/company_opening.h"

namespace inventory {

class TForm5;

class TForm1 : public framework::OknoAgendy {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // The performances are read again on the first entry of movements after an opening.
    bool zaloz_soubory(const QString &firma) override;
    void Nacti_vykony();

    const StavZasob &stav() const { return m_stav; }
    // The posting form's line on where the ledger lies, set before each posting.
    const QString &informaceZuctovani() const { return m_informaceZuctovani; }

protected:
    const framework::Firma &firmaOkna() const override { return m_stav.firma; }
    void bezFirmy() override;

private:
    void acNastaveniExecute();
    void acCenikPohybyExecute();
    void acZuctovaniZasobExecute();
    void acZmenitFirmuExecute();

    StavZasob m_stav;
    QString m_informaceZuctovani;
    TForm5 *m_form5 = nullptr;
};

} // namespace inventory
