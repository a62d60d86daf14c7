#pragma once
// "Faktury k úhradě": open subledger invoices computed from the journal each time the window is
// shown; the chosen one becomes line 1 of a payment. Its work table lives only while it is open.
#include "ledger/posting/invoices_to_pay.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace ledger {

class TForm72 : public QDialog {
    Q_OBJECT
public:
    explicit TForm72(QWidget *parent = nullptr);

    void priprav(const QString &ucetFolder, const RidUcet &rid, const QString &hlavicka);
    const std::optional<FakturaKUhrade> &vysledek() const { return m_vysledek; }
    // The work table's name while the window is open, empty otherwise.
    QString pracovniTabulka() const;

    void nacti_soubor_UHA();
    void Filtruj();
    void Uhradit();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString m_ucetFolder;
    RidUcet m_rid;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::WorkTable> m_uha;
    std::vector<FakturaKUhrade> m_radky;
    std::optional<FakturaKUhrade> m_vysledek;
    bool m_preruseno = false;

    QWidget *m_filtry;
    QLabel *m_nahravam;
    QProgressBar *m_prubeh;
    QPushButton *m_prerusit;
    QRadioButton *m_prijem;
    QRadioButton *m_vydej;
    QLineEdit *m_castka, *m_odbDod, *m_cisloFa;
    QComboBox *m_tridit;
    QLabel *m_pocet;
    QTableWidget *m_grid;
    QPushButton *m_uhradit, *m_zpet;
};

} // namespace ledger
