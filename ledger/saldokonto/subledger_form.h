/*
 * Declares the dialog that holds one company, its control record and a vector of journal rows, and
 * offers its widgets' state as one Volby value through volby(). A run is asked for with
 * zpracuj_vystupy and an output kind, so the caller needs no access to the widgets. The rows are
 * kept as a member, apart from the widgets, and are re-read by Nastav_Query_pro_saldo.
 */
#pragma once
// The subledger form: the current and accounting state panels, further restrictions, the run
// into the SA table and the hand-over to the outputs.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/subledger_options.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ledger::saldokonto {

class TForm92;
class TForm116;

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);

    void nastavFirmu(const framework::Firma &firma);
    const framework::Firma &firma() const { return m_firma; }
    // Re-reads the subledger query; the main form's opening does it every time.
    void Nastav_Query_pro_saldo();
    void Napln_combo();
    void zpracuj_vystupy(Vystup druh);
    void zrusit_omezeni();

    Volby volby() const;
    int mesic_zuctovani() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // The buttons of one state panel: four for the values of Zarazeni, two for itemised or
    // summarised, three for Rozsah. Both panels share this shape, so panel() can read either one.
    struct PanelVoleb {
        QRadioButton *zarazeni[4];
        QRadioButton *polozkove, *sumarizovane;
        QRadioButton *rozsah[3];
    };
    QWidget *postavPanel(PanelVoleb &p, const QString &titulek, int prvniCislo);
    Panel panel(const PanelVoleb &p) const;
    void vystup(Vystup druh);
    void nedostupne();
    void butonky_vratit();
    void zapniUcetni();
    void zapniAktualni();

    framework::Firma m_firma;
    // The run keeps pointers into the vector it is given until it returns, so these rows must not
    // be reloaded while they are being processed.
    std::vector<UcetniZaznam> m_dotaz;
    RidUcet m_rid;
    bool m_preruseno = false;
    TForm92 *m_form92 = nullptr;
    TForm116 *m_form116 = nullptr;

    // Unlike the two form pointers above, the widget pointers have no initial value and must be
    // set before anything reads them.
    QDateEdit *DateTimePicker1;
    QComboBox *ComboBox1;
    PanelVoleb m_aktualni, m_ucetni;
    QRadioButton *RadioButton7, *RadioButton8, *RadioButton9, *RadioButton10;
    QRadioButton *m_trideni[3];
    QCheckBox *m_poLhute;
    QLineEdit *m_poLhuteOd, *m_poLhuteDo;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QRadioButton *RadioButton22, *RadioButton23;
    QPushButton *m_tisk, *m_prohlizeniA, *m_soupisA;
    QPushButton *m_sestavaU, *m_prohlizeniU, *m_sestavaS1, *m_sestavaS2, *m_soupisU, *m_rekapitulace;
    QPushButton *m_zrusit, *m_odsouhlaseni, *m_upominky, *m_adresy, *m_dorovnani, *m_zpet, *m_prerusit;
    QProgressBar *ProgressBar1;
};

} // namespace ledger::saldokonto
