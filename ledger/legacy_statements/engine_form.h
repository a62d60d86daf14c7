#pragma once
// The engine window: month, main-activity centres and rounding, then one run over the journal
// that writes the statements' lines. Until the results screen exists a run ends with the totals.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/correction.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace framework {
class TklComboBox;
}

namespace ledger::legacy {

class TForm61;

class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(QWidget *parent = nullptr);

    // Set by the menu before each showing: the table's rows (already checked) and their list.
    void nastav(const framework::Firma &firma, Tabulka tabulka, std::vector<RadekParametru> radky, QStringList seznam);

    void Button3Click(); // "Zpracovat výkazy"
    void Button2Click(); // "Přerušit"

    ZadaniVykazu zadani() const;
    // The last run's statement, kept until the next run.
    const SestavenyVykaz &vykaz() const { return m_vykaz; }

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    framework::TklComboBox *ComboBox1;
    QLabel *lbSestava;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool hlavni_blok();
    void vysledky();
    void tlacitkaBehu(bool bezi);

    framework::Firma m_firma;
    Tabulka m_tabulka = Tabulka::Hospodarska;
    std::vector<RadekParametru> m_radky;
    QStringList m_seznam;
    SestavenyVykaz m_vykaz;
    TForm61 *m_form61 = nullptr;
    bool m_preruseni = false;
    QLabel *lbPrubeh;
    QProgressBar *ProgressBar1;
};

} // namespace ledger::legacy
