#pragma once
// "Zúčtování mezd" (TForm36): posts the chosen month into the ledger's journal and shows the
// posting document of the batch. Kept for the run once opened.
#include "payroll/app/company_opening.h"
#include "payroll/posting/payroll_posting.h"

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

class TForm36 : public QDialog {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);
    ~TForm36() override;

    void otevri(StavMezd &stav);
    void Button2Click(); // "Spustit"

    // The last run's result and document (tests read them).
    const zuctovani_mezd::Vysledek &vysledek() const { return m_vysledek; }
    report::Report *doklad() const { return m_doklad.get(); }

    QLineEdit *Edit1, *Edit2;
    QSpinBox *UpDown1;
    QPushButton *Button2;
    QListWidget *lbChyby;
    QLabel *Label4, *Label5;
    QAction *acZpet;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void povolSpusteni();

    StavMezd *m_stav = nullptr;
    zuctovani_mezd::Vysledek m_vysledek;
    std::unique_ptr<report::Report> m_doklad;
};

// Registers "Zúčtování mezd" with the main window.
void registrujZuctovaniMezd();

} // namespace payroll
