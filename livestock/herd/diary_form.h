#pragma once
// "Deník zvířat": the month, category and stable bounds and the prints of the states at the 1st
// and at the end of the month.
#include "framework/base/company_context.h"
#include "livestock/app/windows.h"
#include "livestock/herd/animal_states.h"
#include "livestock/herd/diary.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace livestock {

// Registers the window under the main window's action "acSestavyDenikZvirat".
void registrujDenikZvirat();

namespace stado {
std::unique_ptr<report::Report> tisk_stavu(const std::vector<RadekStavu> &radky, const Ciselniky &c,
                                           const framework::FiremniUdaje &firma, int rok, const QString &nadpis,
                                           const QString &omezeni);
// The diary print; the state at the 1st of each category and stable comes from `stavK1`.
std::unique_ptr<report::Report> tisk_deniku(const std::vector<RadekDeniku> &radky, const Ciselniky &c,
                                            const framework::FiremniUdaje &firma, const ZadaniDeniku &z,
                                            const QString &omezeni, bool sKorekci,
                                            const std::function<StavDeniku(int kategorie, int staj)> &stavK1);
} // namespace stado

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);
    ~TForm20() override;

    // The three lists back at their first choice, the focus in the month box.
    void otevri(StavZvirat &stav);
    void Zpracuj_stav_pro_sumar(sestavy::Okamzik okamzik);
    void Button4Click();

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QComboBox *scPrirustky = nullptr, *scStavy = nullptr, *scKorekce = nullptr;
    QPushButton *Button4 = nullptr, *btStav1 = nullptr, *Button5 = nullptr;

private:
    void Edit1Change();
    StavZvirat *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
};

} // namespace livestock
