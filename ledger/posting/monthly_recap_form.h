#pragma once
// The recap of what the journal holds by month, shown before the posting form opens.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/posting/monthly_recap.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace report {
class Report;
}

namespace ledger {

class TForm16 : public QDialog {
    Q_OBJECT
public:
    // The company's name and address lines head the statistics.
    TForm16(QString ucetFolder, int rok, framework::FiremniUdaje firma, QWidget *parent = nullptr);

    // Fills the grid anew (before each showing).
    void nacti(const RekapitulaceMesicu &r, const RidUcet &rid);
    void kontrola_podvojnosti();
    bool znacka(int radek) const;  // grid row 1..13
    // The statistics per batch of the chosen month ("Rozepiš"), for the preview.
    std::unique_ptr<report::Report> statistika(int mesic) const;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString m_ucetFolder;
    int m_rok;
    framework::FiremniUdaje m_firma;
    RekapitulaceMesicu m_rekapitulace;
    QTableWidget *m_grid = nullptr;
    std::array<QLabel *, 13> m_znacky{};
    QLabel *m_vytvoreno = nullptr;
    QLabel *m_zapis = nullptr;
    QComboBox *m_mesice = nullptr;
    QPushButton *m_rozepis = nullptr;
};

} // namespace ledger
