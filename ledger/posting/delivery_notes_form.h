#pragma once
// Delivery notes of the inventory: one note's items and sum, or all notes with their totals; the
// chosen total goes back to the posting form as material in transit.
#include "ledger/posting/delivery_notes.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ledger {

class TForm53 : public QDialog {
    Q_OBJECT
public:
    explicit TForm53(QWidget *parent = nullptr);

    void priprav(const QString &zasobyFolder, const QString &hlavicka);
    const VyberDodacihoListu &vysledek() const { return m_vysledek; }

    void zpracujPolozky();
    void zpracujSeznam();

protected:
    void showEvent(QShowEvent *e) override;

private:
    double cislo() const;
    void skryjVysledky();

    QString m_zasoby;
    std::unique_ptr<db::Database> m_db;
    QLineEdit *m_cislo;
    QPushButton *m_zpracuj1, *m_zpracuj2, *m_dosadit1, *m_dosadit2;
    QLabel *m_nadpis, *m_suma;
    QTableWidget *m_grid;
    double m_soucet = 0;
    std::vector<DodaciList> m_listy;
    bool m_seznam = false;
    VyberDodacihoListu m_vysledek;
};

} // namespace ledger
