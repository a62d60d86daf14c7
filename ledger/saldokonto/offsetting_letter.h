#pragma once
// The offsetting letter: the text form TForm88 with its file zapocet.idx, and the one-page letter
// TForm89 proposing the offset to the partner.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/offsetting.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace ledger::saldokonto {

QString souborZapoctu(); // "zapocet.idx"

struct DopisZapoctu {
    AdresaDopisu odesilatel, adresat;
    TextyDopisu texty;
    QString misto;
    std::vector<FakturaZapoctu> pohledavky, zavazky;
    QString soucetPohledavek, soucetZavazku; // the totals as the form shows them
    double vlevo = 0, vpravo = 0;
};

class TForm89 {
public:
    explicit TForm89(const DopisZapoctu &d);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

class TForm88 : public QDialog {
    Q_OBJECT
public:
    explicit TForm88(QWidget *parent = nullptr);
    ~TForm88() override;

    // Reads the texts when the company is first seen; `dopis` is the letter without texts and place.
    void nastav(const framework::Firma &firma, const DopisZapoctu &dopis);
    void btTiskClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
    bool m_textyPlatne = false;
    DopisZapoctu m_dopis;
    std::unique_ptr<TForm89> m_tisk;
    QLineEdit *m_texty[10];
    QLineEdit *Edit11;
    QPushButton *btTisk, *btZpet;
};

} // namespace ledger::saldokonto
