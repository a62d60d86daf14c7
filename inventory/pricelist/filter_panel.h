#pragma once
// The filter panel of the price-list windows: store, group, nomenclature, name, what to show and
// the sort order, with "Filtrovat" and "Vše".
#include "inventory/pricelist/price_list_filter.h"

class QGridLayout;
class QPushButton;
class QWidget;

namespace framework {
class TklComboBox;
class TklEdit;
} // namespace framework

namespace inventory {

struct PanelFiltru {
    // The sort list's entries and label differ between the hub and the browser.
    PanelFiltru(QWidget *okno, const QStringList &trideni, const QString &popisTrideni, const QString &jmenoFiltrovat,
                const QString &jmenoVse);
    FiltrCeniku filtr() const;
    void vyprazdni(); // the four boxes

    framework::TklEdit *edSklad, *edMS, *edNomenklatura, *edNazev;
    framework::TklComboBox *cbZobrazit, *cbTrideni;
    QPushButton *btFiltrovat, *btVse;
    QGridLayout *layout;
};

} // namespace inventory
