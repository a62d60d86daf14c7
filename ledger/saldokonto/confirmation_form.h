#pragma once
// "Odsouhlasení pohledávek": the customers, month, excluded accounts and letter texts, and the
// letter TForm82 previewed one page per customer.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/confirmation.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace ledger::saldokonto {

// The letter over the OZ table's rows in letter order.
class TForm82 {
public:
    TForm82(db::Database &ucet, const QString &tabulka, const TextyDopisu &texty, const QString &misto);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

class TForm81 : public QDialog {
    Q_OBJECT
public:
    explicit TForm81(QWidget *parent = nullptr);
    ~TForm81() override;

    // Reads the texts of this company's ledger folder; a file it cannot read is reported.
    void nastav(const framework::Firma &firma);
    void btNahledClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    VolbyOdsouhlaseni volby() const;

    framework::Firma m_firma;
    bool m_textyPlatne = false; // read from the folder, so they may be written back there
    std::unique_ptr<TForm82> m_dopis;
    QLineEdit *m_texty[10];
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14;
    QLineEdit *m_vyjimky[6];
    QPushButton *btNahled, *btZpet;
};

} // namespace ledger::saldokonto
