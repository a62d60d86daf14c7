#pragma once
// "Upomínky": the customers, the day, the excluded accounts and the letter texts, and the letters
// TForm93 previewed one page per customer.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/reminders.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace ledger::saldokonto {

// The reminder letters over the UP table's rows in letter order (By_Tr1).
class TForm93 {
public:
    TForm93(db::Database &ucet, const QString &tabulka, const TextyDopisu &texty, const QString &misto, const QDate &den,
            bool adresyZRadku);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

class TForm92 : public QDialog {
    Q_OBJECT
public:
    explicit TForm92(QWidget *parent = nullptr);
    ~TForm92() override;

    // The company, and the subledger query with the interrupt flag of its last run.
    void nastav(const framework::Firma &firma, const std::vector<UcetniZaznam> &dotaz, const RidUcet &rid, bool preruseno);
    VolbyUpominek volby() const;
    void btNahledClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    const std::vector<UcetniZaznam> *m_dotaz = nullptr;
    RidUcet m_rid;
    bool m_preruseno = false;
    bool m_textyPlatne = false; // read from the folder, so they may be written back there
    std::unique_ptr<TForm93> m_dopis;
    QLineEdit *m_texty[10];
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14;
    QLineEdit *m_vyjimky[6];
    QDateEdit *DateTimePicker1;
    QPushButton *btNahled, *btZpet;
};

} // namespace ledger::saldokonto
