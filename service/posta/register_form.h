#pragma once
// "Česká pošta - soubor číslo ...": the money orders of one file, filtered and sorted, with their
// entry, print, data file and fee rates.
#include "framework/base/company_context.h"
#include "service/posta/money_orders.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace ui {
class DataGrid;
}

namespace service {

class TForm24 : public QDialog {
    Q_OBJECT
public:
    TForm24(const framework::Firma &firma, const QString &cisloSouboru, PostovniSazby &sazby,
            QWidget *parent = nullptr);

    void vyber(qint64 pocitadlo = 0); // re-selects and goes back to that order
    const std::vector<Slozenka> &vybrane() const { return m_vyber; }

    void btFiltrujClick();
    void btVseClick();
    void btPridatClick();
    void btUpravitClick();
    void btSmazatClick();
    void btTiskClick();
    void btTextovySouborClick();
    void btSazbyClick();

private:
    Vyber filtr() const;
    void ukazDetail();
    qint64 aktualni() const;
    void zadej(Slozenka s);

    framework::Firma m_firma;
    QString m_cislo, m_tabulka;
    PostovniSazby &m_sazby;
    std::vector<Slozenka> m_vyber;
    ui::DataGrid *m_grid;
    QStandardItemModel *m_model;
    QLineEdit *m_adresa, *m_castka;
    QComboBox *m_trideni;
    QPushButton *m_upravit, *m_smazat, *m_tisk, *m_textovy;
    QLabel *m_specifikace, *m_zprava, *m_kc, *m_postovne, *m_celkem, *m_podminka1, *m_podminka2, *m_dodejka;
};

} // namespace service
