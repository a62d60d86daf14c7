#pragma once
// The full check of the year's journal: options, four result lists, direct print, and the way
// to the database check.
#include "framework/base/company_context.h"
#include "ledger/check/journal_check.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ledger {

class TForm170;

class TForm22 : public QDialog {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

    // The company, its register lists and control record, read when the window opens.
    void nastav(const framework::Firma &firma, const Seznamy &seznamy, const RidUcet &rid);
    VolbyKontroly volby() const;
    QStringList seznam(int i) const; // list 1..4 as shown

    void FormShow();
    void acZpracovatExecute();
    void acTiskExecute();
    void acOpravaDatExecute();
    void btPrerusitClick();
    bool bezi() const { return m_bezi; }
    TForm170 *kontrolaDatabaze();

public slots:
    void reject() override; // Esc: "Přerušit" while checks run, else "Zpět"

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool prubeh(int krok, qint64 pozice, qint64 celkem);
    void behem(bool bezi);

    framework::Firma m_firma;
    Seznamy m_seznamy;
    RidUcet m_rid;
    VysledekKontroly m_vysledek;
    VolbyKontroly m_volbyBehu;
    bool m_bezi = false;
    bool m_preruseno = false;

    std::array<QRadioButton *, 3> m_ucty{}; // rbSumarne, rbPolozkove, rbNekontrolovat
    QCheckBox *cbPodvojnost, *cbSaldo, *cbKalkulace;
    std::array<QListWidget *, 4> m_listy{}; // ListBox1..4
    QProgressBar *ProgressBar1;
    QPushButton *btZpet, *btPrerusit;
    QAction *acZpracovat, *acTisk, *acOpravaDat;
    TForm170 *m_form170 = nullptr;
};

} // namespace ledger
