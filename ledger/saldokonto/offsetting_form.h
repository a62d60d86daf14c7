#pragma once
// "Zápočty": a customer's receivables set against a supplier's payables, picked on both sides,
// posted as one batch; with the amount dialog TForm87.
#include "framework/base/company_context.h"
#include "ledger/saldokonto/offsetting.h"

#include <QDialog>

#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ledger::saldokonto {

class TForm88;

// "ZMĚŇTE  KORUNY": a picked amount lowered, or balanced against the other side.
class TForm87 : public QDialog {
    Q_OBJECT
public:
    explicit TForm87(QWidget *parent = nullptr);
    void nastav(const QString &hlavicka, const ZmenaKorun &z);
    // The amount kept: the new one after "Uložit", else the starting one.
    double castka() const { return m_castka; }
    void btUlozitClick();

private:
    ZmenaKorun m_zmena;
    double m_castka = 0;
    QLineEdit *Edit1;
    QPushButton *btUlozit, *btZpet, *btDorovnat;
};

class TForm86 : public QDialog {
    Q_OBJECT
public:
    explicit TForm86(QWidget *parent = nullptr);
    ~TForm86() override;

    void nastavFirmu(const framework::Firma &firma);
    void Nacti_data();
    void acUctovatExecute();
    void Dopis();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    struct Strana {
        QLabel *adresa[4];
        QListWidget *otevrene, *vybrane;
        QLabel *soucet, *pocet;
        QPushButton *vybrat, *zrusit, *koruny;
        std::vector<FakturaZapoctu> nevyrovnane, vybraneFaktury;
        double celkem = 0;
    };
    QWidget *postavStranu(Strana &s, int cislo, const QString &nadpis);
    void hledej_adresu(Strana &s, const QLineEdit *pole);
    void zobraz(Strana &s);
    void presun(Strana &s, bool vybrat);
    void zmenKoruny(Strana &s, const Strana &druha);
    void spocitej_vybrane();
    void zapniPracuj();
    void vychoziTlacitka();
    void vycisti();

    framework::Firma m_firma;
    bool m_preruseno = false;
    Strana m_vlevo, m_vpravo;
    TForm87 *m_form87 = nullptr;
    TForm88 *m_form88 = nullptr;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QDateEdit *DateTimePicker1;
    QPushButton *btPracuj, *btPrerusit, *btUctovat, *btDopis, *btZpet;
    QProgressBar *ProgressBar1;
};

} // namespace ledger::saldokonto
