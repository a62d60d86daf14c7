#pragma once
// "Tisk pohybů" (TForm18): the sixteen filter rows, the sort and sum fields and the four prints
// of the stock movements.
#include "framework/base/company_context.h"
#include "inventory/movement_print/movement_print_selection.h"
#include "inventory/movement_print/movement_print_tables.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace inventory {

namespace tisk_pohybu {
class Sestava;
}

class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);
    ~TForm18() override;

    void otevri(const framework::Firma &firma);
    tisk_pohybu::Zadani zadani() const;
    // The layout of the last print previewed.
    tisk_pohybu::Sestava *sestava() const { return m_sestava.get(); }

    std::array<QLabel *, tisk_pohybu::kRadku> popisky{};
    // Lower and upper bound of each row; rows 6 and 7 have only the first (Edit11, Edit13).
    std::array<std::array<framework::TklEdit *, 2>, tisk_pohybu::kRadku> meze{};
    framework::TklEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit39;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *Button2, *Button3, *Button4, *Button6, *Button7, *Button8;
    QProgressBar *ProgressBar1;
    QAction *acZpet;

    void Button2Click() { vystup(tisk_pohybu::Varianta::Polozkovy); }
    void Button3Click() { vystup(tisk_pohybu::Varianta::Sumarni); }
    void Button6Click() { vystup(tisk_pohybu::Varianta::Ucetni); }
    void Button7Click();
    void Button4Click() { m_preruseni = true; }
    void Button8Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void vystup(tisk_pohybu::Varianta v);
    void butonky(int stav);
    bool krok(int cislo, int celkem);

    framework::Firma m_firma;
    bool m_preruseni = false;
    std::unique_ptr<tisk_pohybu::Sestava> m_sestava;
};

// Registers the form under the main window's action "acTiskPohybu".
void registerMovementPrintWindow();

} // namespace inventory
