#pragma once
// Main window of the inventory: binds the program to one company and year, and opens every
// inventory function from a button. Windows of the capabilities plug in through the framework's
// window registry by the action's name.
#include "framework/ui/window_registry.h"
#include "inventory/app/company_opening.h"

#include <QHash>
#include <memory>
#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QVBoxLayout;

namespace framework {
struct VolbaFirmy;
}

namespace inventory {

class TForm5;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    // Opens the company named; on any failure the program is left without a company.
    bool zaloz_soubory(const QString &firma);
    void cti_konfiguracni_soubor();
    void Nacti_vykony();
    void ComboBox1Change();
    void Image1DblClick();

    // Every action runs through here: the company guard, then its handler or its registered window.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The ledger's files were missing at start, or the data are newer: the program ends.
    bool konecPozadovan() const { return m_konec; }
    const StavZasob &stav() const { return m_stav; }
    // The posting form's line on where the ledger lies, set before each posting.
    const QString &informaceZuctovani() const { return m_informaceZuctovani; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Akce;
    QAction *pridejAkci(QVBoxLayout *skupina, const Akce &a);
    void bezFirmy();
    bool otevriRegistrovane(const QString &name);

    void acNastaveniExecute();
    void acCenikPohybyExecute();
    void acZuctovaniZasobExecute();
    void acZmenitFirmuExecute();

    QLabel *Image1;
    QFrame *Panel2;
    std::unique_ptr<framework::VolbaFirmy> m_volba; // lbFirma, ComboBox1, btZmenitFirmu
    QHash<QAction *, void (TForm1::*)()> m_handlers;
    StavZasob m_stav;
    QString m_informaceZuctovani;
    bool m_konec = false;
    TForm5 *m_form5 = nullptr;
};

} // namespace inventory
