#pragma once
// "Ceník": the inventory's price list for the issued invoice. The bookkeeper filters and sorts it,
// sees the item's last receipt and issue and its three price levels, types the movement data the
// stock issue will need, and hands one item into the invoice's current row.
#include "invoicing/invoice/price_list_lookup.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace db {
class Database;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace invoicing {

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
    ~TForm13() override;

    // The invoice's opening: the remembered movement kind into "Pohyb", the company's price list,
    // the performances the check allows, and the row and price mode a hand-over writes for.
    void otevri(const QString &dirZasoby, const QString &posledniPohyb, const QStringList &vykony,
                const RadekPolozky &radek, RezimCen rezim);
    // After an accepted showing: the row with the item handed over.
    const RadekPolozky &radek() const { return m_radek; }
    QString pohyb() const;
    // The invoice's reset after an issued invoice: "Prodejka", "Nákl. střed.", "Výkon", "Indikace".
    void vyprazdniVstup();
    SkladovaIndikace indikace() const;

    void Filtruj_cenik(qint64 naPocitadle = 0);
    void proved_uplnou_kontrolu();
    void zobrazit_udaje_na_displeji();
    void nastav_butonky();
    void dosad_cenu(int uroven);

    QLineEdit *edSklad, *edMS, *edNomenklatura, *edNazev;
    QComboBox *cbTrideni, *cbZobrazit;
    QPushButton *btFiltruj, *btVse;
    ui::DataGrid *DBGrid1;
    QLineEdit *edPohyb, *edProdejka, *edStredisko, *edVykon;
    std::array<QLineEdit *, 4> edIndikace;
    QListWidget *lbKontrola;
    QLabel *lbPrijemDatum, *lbPrijemDoklad, *lbPrijemPohyb, *lbVydejDatum, *lbVydejDoklad, *lbVydejPohyb;
    std::array<std::array<QLabel *, 4>, 3> lbUroven; // per level: without VAT, VAT, with VAT, rate
    std::array<QPushButton *, 3> btDosad;
    QPushButton *btDosadBezCeny;
    QAction *acZpet;

protected:
    void showEvent(QShowEvent *event) override;

private:
    qint64 aktualni() const;

    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    QStringList m_vykony;
    RadekPolozky m_radek;
    RezimCen m_rezim = RezimCen::BezDph;
    int m_chyb = 0;
};

} // namespace invoicing
