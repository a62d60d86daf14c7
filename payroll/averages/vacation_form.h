#pragma once
// TForm55 "Průměry na náhrady": the columns, period, filter and options of the vacation averages,
// the run with its checks, and the report TForm56.
#include "payroll/averages/vacation_averages.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace framework {
struct Firma;
}
namespace report {
class Report;
}

namespace payroll {

class VyberPracovniku;
struct StavMezd;

// The report of a run; `abecedne` orders by surname and first name, else by number.
std::unique_ptr<report::Report> sestava_prumeru_na_dovolenou(const framework::Firma &firma,
                                                             const ZadaniPrumeruNaDovolenou &z,
                                                             std::vector<PrumerNaDovolenou> radky, bool abecedne);

class TForm55 : public QDialog {
public:
    explicit TForm55(QWidget *parent = nullptr);
    // Resets ticks, storing and period for the payroll year, as every showing does.
    void priprav(StavMezd &stav);
    // Runs the checks and the computation and previews the report; false when refused.
    bool prepocitat();

    QListWidget *sloupce = nullptr;
    QSpinBox *mesicOd = nullptr, *mesicDo = nullptr;
    QComboBox *ctvrtleti = nullptr;
    QCheckBox *zapsat = nullptr;
    VyberPracovniku *filtr = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QRadioButton *abecedne = nullptr;
    QPlainTextEdit *pomernaCast = nullptr;
    QLineEdit *fondDni = nullptr, *hodinDenne = nullptr;
    QPushButton *btPrepocitat = nullptr;
    QLabel *lbPocet = nullptr;
    std::vector<PrumerNaDovolenou> posledni; // the last run's rows

private:
    void prepniSloupec(QListWidgetItem *item);
    void vsechnySloupce(bool ano);
    void nastavCtvrtleti(int q);
    void predvolCtvrtleti();
    QSet<int> vybraneSloupce() const;

    StavMezd *m_stav = nullptr;
    QStackedWidget *m_stranky = nullptr;
};

// Registers the main form's "Průměry na náhrady" and the employee list's holiday carry-over.
void registrujPrumery();

} // namespace payroll
