#pragma once
// Main window of the fixed-asset program: binds the program to one company and year, and opens
// every asset function from a button. Windows of the capabilities plug in through the framework's
// window registry by the action's name.
#include "assets/app/company_opening.h"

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

namespace assets {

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
    void Button1Click();
    void ComboBox1Change();
    void Image1DblClick();

    // Every action runs through here: the company guard, then its handler or its registered window.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The ledger's files were missing at start, or the data are newer: the program ends.
    bool konecPozadovan() const { return m_konec; }
    const StavMajetku &stav() const { return m_stav; }
    StavMajetku &stav() { return m_stav; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Akce;
    QAction *pridejAkci(QVBoxLayout *skupina, const Akce &a);
    void bezFirmy();
    void FormClose();

    void acPrevodHim2DhimExecute();

    QLabel *Image1;
    QFrame *Panel2;
    std::unique_ptr<framework::VolbaFirmy> m_volba; // lbFirma, ComboBox1, Button1
    QHash<QAction *, void (TForm1::*)()> m_handlers;
    StavMajetku m_stav;
    bool m_konec = false;
};

} // namespace assets
