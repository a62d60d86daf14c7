#pragma once
// The aging recap window over the subledger query and its print of the marked bands.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/aging.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ledger::saldokonto {

// "REKAPITILACE  SALDOKONTA  PODLE  LHŮTY  SPLATNOSTI": the rows of the marked sides and bands.
class TForm117 {
public:
    TForm117(db::Database &ucet, const QString &tabulka, const std::vector<Vyber> &vyber, const QString &obdobi,
             const framework::FiremniUdaje &firma, int rok);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    double m_skupina = 0, m_strana = 0;
};

class TForm116 : public QDialog {
    Q_OBJECT
public:
    explicit TForm116(QWidget *parent = nullptr);
    ~TForm116() override;

    // What the subledger form hands over at every opening: a fresh start over its query.
    void nastav(const framework::Firma &firma, const std::vector<UcetniZaznam> &dotaz, const RidUcet &rid, int mesic,
                const QString &obdobi);
    void Nacti_data_pro_rekapitulaci();
    void Tisk();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Zobrazit_vysledky(const SouhrnRekapitulace &s);

    framework::Firma m_firma;
    const std::vector<UcetniZaznam> *m_dotaz = nullptr;
    RidUcet m_rid;
    int m_mesic = 12;
    bool m_preruseno = false;
    // The table lives in the database: the database goes after it.
    std::unique_ptr<db::Database> m_ucet;
    std::unique_ptr<db::WorkTable> m_ss;
    std::unique_ptr<TForm117> m_tisk;

    QLabel *Label2;
    QListWidget *ListBox1, *ListBox2;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QProgressBar *ProgressBar1;
};

} // namespace ledger::saldokonto
