#pragma once
// "Tisk ceníku" (TForm14): the price list as a stock statement, current or rebuilt for the end
// of a month or a day.
#include "framework/base/company_context.h"
#include "inventory/stocklists/price_list_print_report.h"

#include <QDialog>

#include <array>

class QProgressBar;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);

    void otevri(const framework::Firma &firma);
    tisk_ceniku::Zadani zadani() const;
    void spust(tisk_ceniku::Druh druh, bool rekonstruovany);
    void btVychoziClick();
    void nastavRekonstrukci();

    std::array<QPushButton *, 3> btAktualni{}, btRekonstruovany{};
    QPushButton *btPrerusit, *btVychozi;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void butonky(bool behem);

    framework::Firma m_firma;
    bool m_preruseno = false;
    bool m_bezi = false;
    std::array<framework::TklEdit *, 2> edSklad{}, edSkupina{}, edMnozstvi{}, edCena{}, edCelkem{};
    framework::TklEdit *edNomenklatura, *edNazev, *edMesic, *edDen, *edNadpis;
    std::array<framework::TklEdit *, 3> edTrideni{}, edSoucet{};
    QRadioButton *rbVsechny, *rbNenulove, *rbNulove;
    QProgressBar *m_prubeh;
};

} // namespace inventory
