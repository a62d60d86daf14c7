#pragma once
// The print centre of long-term assets (TForm7): the month, the limits, the sort and sum keys, and
// the outputs: wide, narrow and summary lists, inventory cards, the tax list, the depreciation plan
// and the two template lists.
#include "assets/app/company_opening.h"
#include "assets/prints/print_selection.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace assets {

namespace tisky {
class Sestava;
}

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    // Before every showing: the caption, month 12, the tax panel by the control record.
    void nastavStav(const StavMajetku &stav);
    tisky::Zadani zadani() const;
    // The last layout previewed, kept for the preview window.
    tisky::Sestava *sestava() const { return m_sestava.get(); }

    QLineEdit *Edit1, *scfInvCislo, *Edit30;
    std::array<std::array<QLineEdit *, 2>, tisky::PocetMezi> meze{};
    std::array<QLineEdit *, 3> trideni{}, soucty{};  // Edit50..52, Edit53..55
    QButtonGroup *scOdpisy;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10, *BitBtn1;
    QWidget *Panel4, *pnTlacitka;
    QProgressBar *ProgressBar1;
    QAction *acZpet, *acSoupisZarazenych, *acSoupisVyrazenych;

    void Edit1Change();
    void Button2Click();
    void Button6Click();
    void Button3Click();
    void BitBtn1Click();
    void Button7Click();
    void Button8Click();
    void Button4Click() { m_preruseni = true; }
    void Button5Click();
    void acSoupisZarazenychExecute() { soupis(false); }
    void acSoupisVyrazenychExecute() { soupis(true); }

private:
    void vystup(int druh);
    void soupis(bool vyrazene);
    void butonky(int jak);

    StavMajetku m_stav;
    bool m_preruseni = false;
    std::unique_ptr<tisky::Sestava> m_sestava;
};

// Registers the print centre under the main form's action "acDmTisk".
void registrujTiskoveVystupy();

} // namespace assets
