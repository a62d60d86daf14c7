#pragma once
// TForm38: the costing window. It holds the journal copy KA while it is open and starts the item,
// summary, formula and unit runs with their previews.
#include "framework/base/company_context.h"
#include "ledger/costing/costing_run.h"
#include "ledger/journal/control.h"

#include <QDialog>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace report {
class Report;
}

namespace ledger {

class TForm38 : public QDialog {
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);
    ~TForm38() override;

    // Fills KA from the journal and sets the overhead note; false when the window must not show.
    bool otevri(const framework::Firma &firma);
    // Drops KA.
    void zavri();
    QString tabulkaKA() const;
    int pocet_vet_kalkulace() const { return m_pocet; }

    // The options as a run reads them; nothing (after a message) when a month edit is wrong.
    std::optional<costing::VolbyKalkulace> dosad_volbu();
    void Butonky(int p);

    void Button4Click(); // item listing
    void Button2Click(); // summary by accounts
    void Button6Click(); // costing by formulas
    void Button9Click(); // summary by calculation units
    void Button5Click(); // formulas "Nastavení..."
    void Button8Click(); // units "Nastavení..."
    void Button3Click(); // "Omezení zrušit"
    void Button7Click() { m_preruseno = true; }

    report::Report *tisk() const { return m_tisk.get(); }

protected:
    void reject() override;

private:
    costing::PrubehCteni prubeh();
    void zobrazit_panel();
    void zobrazOmezeni();
    void ukaz(std::unique_ptr<report::Report> r);

    framework::Firma m_firma;
    RidUcet m_rid;
    std::unique_ptr<db::Database> m_ucet;
    std::unique_ptr<db::WorkTable> m_ka;
    int m_pocet = 0;
    bool m_preruseno = false;
    std::unique_ptr<report::Report> m_tisk;

    QLineEdit *Edit17, *Edit18, *scVykony, *scStrediska, *Edit1;
    QRadioButton *RadioButton9, *RadioButton10;
    QRadioButton *Vykony1, *Vykony2, *Strediska1, *Strediska2, *Tridit1, *Tridit2, *Clenit1, *Clenit2;
    QGroupBox *RadioGroup4;
    QSpinBox *UpDown1;
    QLabel *Label21;
    QProgressBar *ProgressBar1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9;
};

} // namespace ledger
