#pragma once
// "Kniha přijatých faktur": picks a received invoice from a book into the document being typed.
#include "ledger/posting/invoice_book.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace ledger {

class TForm120 : public QDialog {
    Q_OBJECT
public:
    explicit TForm120(QWidget *parent = nullptr);

    // Filters cleared, order "Pořadové číslo", display "Nezaúčtované", on the last row.
    void otevri(const QString &fakturyFolder, const QString &ucetFolder, int kniha, int rokUcetni,
                const QString &hlavicka);
    const VyberKnihy &vysledek() const { return m_vysledek; }

    void Filtruj();
    void Vybrat();

private:
    void radekZmenen();

    std::array<QLineEdit *, 4> m_filtr{}; // pořadové číslo, číslo faktury, částka, dodavatel
    QComboBox *m_tridit;
    QComboBox *m_zobrazit;
    QRadioButton *m_poradove;
    QRadioButton *m_skutecne;
    QTableWidget *m_grid;
    std::array<QLabel *, 5> m_platby{};
    std::vector<invoicing::ZaznamKnihy> m_radky;
    QString m_faktury, m_ucet;
    int m_kniha = 0, m_rok = 0;
    VyberKnihy m_vysledek;
};

} // namespace ledger
