#pragma once
// "Statistika pohybů": the months and stables of the statistics and its print.
#include "framework/base/company_context.h"
#include "livestock/app/windows.h"
#include "livestock/herd/movement_statistics.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace livestock {

// Registers the window under the main window's action "acSestavyStatistikaPohybu".
void registrujStatistikuPohybu();

namespace stado {
// Shortest decimal form, ".." when within 0.001 of zero.
QString cislo_nebo_tecky(double cislo);
std::unique_ptr<report::Report> tisk_statistiky(const std::vector<RadekStatistiky> &radky, const Ciselniky &c,
                                                const framework::FiremniUdaje &firma, int rok, const QString &nadpis,
                                                const QString &omezeni);
} // namespace stado

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

    void otevri(StavZvirat &stav);
    void Button3Click();

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QPushButton *Button3 = nullptr;

private:
    StavZvirat *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
};

} // namespace livestock
