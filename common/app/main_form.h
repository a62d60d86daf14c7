#pragma once
// Main window of the common registers: one tab of buttons per agenda, the chosen register docked
// on the tab "Aktivní agenda", one company at a time.
#include "framework/base/company_context.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QComboBox;
class QTabWidget;
class QVBoxLayout;

namespace common {

class SeznamRegistru;
class TfrmNastaveniSlozek;
class TfrmReindexace;
class TfrmUctovaOsnova;
class TfrmVykony;
class TfrmStroje;

class TfrmSpolecneHlavni : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TfrmSpolecneHlavni(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TfrmSpolecneHlavni() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    void NactiFirmy();
    void NactiFirmu();
    void cbFirmyChange();
    void OtevriAgendu(QWidget *form);
    void ZavriAktivniAgendu();
    void NactiPoziciOkna();
    void UlozPoziciOkna();
    void UpdateActions();

    void acUctovaOsnovaExecute();
    void acVykonyExecute();
    void acStrojeExecute();
    void acObReindexaceDatovychSouboruExecute();
    void AcObNastaveniSlozekExecute();
    void acZpetExecute();

    const framework::Firma &firma(); // the company data in it are read on first need
    QWidget *aktivniAgenda() const { return m_agenda; }
    QTabWidget *moduly() const { return pcModuly; }
    QWidget *pgAgenda() const { return m_pgAgenda; }
    int AktivniZalozka = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void vytvorZalozky(); // the eight agenda tabs, their buttons on first show (main_form_layout.cpp)
    void naplnZalozku(int index);
    QAction *akce(const QString &name, const QString &caption, void (TfrmSpolecneHlavni::*handler)());
    template <class T> T *registr(T *&form);

    framework::Firma m_firma;
    QString m_udajeZKorene; // the data root m_firma's company data are still to be read from
    QComboBox *cbFirmy;
    QTabWidget *pcModuly;
    QWidget *m_pgAgenda;
    QVBoxLayout *m_agendaLayout;
    QWidget *m_agenda = nullptr;
    bool m_zobrazeno = false;
    std::vector<bool> m_naplnena; // per agenda tab: its buttons are built
    QAction *acUctovaOsnova, *acVykony, *acStroje, *acObReindexaceDatovychSouboru, *AcObNastaveniSlozek, *acZpet;
    TfrmUctovaOsnova *m_osnova = nullptr;
    TfrmVykony *m_vykony = nullptr;
    TfrmStroje *m_stroje = nullptr;
    TfrmReindexace *m_reindexace; // created at start, kept for the run
    TfrmNastaveniSlozek *m_nastaveniSlozek = nullptr;
};

} // namespace common
