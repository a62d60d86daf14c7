#pragma once
// The engine window: month, main-activity centres and rounding, then one run over the journal
// that writes the statements' lines. Until the results screen exists a run ends with the totals.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/engine.h"
#include "ledger/legacy_statements/text_lines.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace framework {
class TklComboBox;
}

namespace ledger::legacy {

class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(QWidget *parent = nullptr);

    // Set by the menu before each showing: the table's rows (already checked) and their list.
    void nastav(const framework::Firma &firma, Tabulka tabulka, std::vector<RadekParametru> radky, QStringList seznam);

    void Button3Click(); // "Zpracovat výkazy"
    void Button2Click(); // "Přerušit"

    ZadaniVykazu zadani() const;
    // The last run's values and lines, kept until the next run.
    const Hodnoty &hodnoty() const { return m_hodnoty; }
    const std::vector<RadekVystupu> &radky() const { return m_vystup; }

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    framework::TklComboBox *ComboBox1;
    QLabel *lbSestava;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool hlavni_blok();
    void vysledky(const Uhrny &uhrny);
    void tlacitkaBehu(bool bezi);

    framework::Firma m_firma;
    Tabulka m_tabulka = Tabulka::Hospodarska;
    std::vector<RadekParametru> m_radky;
    QStringList m_seznam;
    Hodnoty m_hodnoty;
    std::vector<RadekVystupu> m_vystup;
    bool m_preruseni = false;
    QLabel *lbPrubeh;
    QProgressBar *ProgressBar1;
};

} // namespace ledger::legacy
