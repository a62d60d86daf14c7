#pragma once
// "Zúčtování mechanizace" (TForm63): the month's machine statement (TForm64), the question, the
// posting and its document (TForm65). Kept for the run once opened.
#include "payroll/app/company_opening.h"
#include "payroll/posting/machine_posting.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace report {
class Report;
}

namespace payroll {

// "zúčtování mechanizace" (TForm64): one line per statement row.
std::unique_ptr<report::Report> sestava_mechanizace(const framework::Firma &firma,
                                                   const zuctovani_mechanizace::Sestava &s, int mesic);

class TForm63 : public QDialog {
    Q_OBJECT
public:
    explicit TForm63(QWidget *parent = nullptr);
    ~TForm63() override;

    void otevri(StavMezd &stav);
    void Button2Click(); // "Zúčtovat"

    const zuctovani_mezd::Vysledek &vysledek() const { return m_vysledek; }
    report::Report *sestava() const { return m_sestava.get(); }
    report::Report *doklad() const { return m_doklad.get(); }

    QLineEdit *Edit1, *Edit2;
    QSpinBox *UpDown1;
    QPushButton *Button2;
    QListWidget *ListBox9;
    QLabel *Label4, *Label5;
    QAction *acZpet;

private:
    void povolSpusteni();

    StavMezd *m_stav = nullptr;
    zuctovani_mezd::Vysledek m_vysledek;
    std::unique_ptr<report::Report> m_sestava, m_doklad;
};

// Registers "Zúčtování mechanizace" with the main window.
void registrujZuctovaniMechanizace();

} // namespace payroll
