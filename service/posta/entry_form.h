#pragma once
// "Složenka": one money order typed or changed; the register saves what it returns.
#include "service/posta/money_orders.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace service {

// Enter moves to the next field in the postal windows: no button takes it.
void bezVychozihoTlacitka(QDialog *okno);

class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    void nastav(const Slozenka &s); // a new order has Pocitadlo 0
    const Slozenka &slozenka() const { return m_s; }

    void ComboBox1Change();
    void acUlozitExecute();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *pole(const QString &name, int delka);

    Slozenka m_s;
    QLineEdit *m_adresat, *m_ulice, *m_castObce, *m_obec, *m_cislo, *m_psc, *m_specifikace, *m_zprava, *m_kcs,
        *m_datum;
    QComboBox *m_podminka;
    QCheckBox *m_dodejka;
    QGroupBox *m_povolene;
};

} // namespace service
