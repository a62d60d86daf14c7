#pragma once
// "Zadávání měsíčních pohybů" (TForm6): the price list with its filter, the current item's values
// and the forms opened for it.
#include "framework/base/company_context.h"
#include "inventory/pricelist/hub.h"
#include "inventory/pricelist/price_list_filter.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace framework {
class TklComboBox;
class TklEdit;
} // namespace framework

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

struct PanelFiltru;

// Forms the hub opens for its current item (Pocitadlo, 0 for a new item): the editor "TForm7",
// the entry "TForm8", the browser "TForm10", the documents "TForm164" and the transfer "TForm34".
// The opener returns the item to stand on afterwards, nothing when it was cancelled.
using OtevriPolozku = std::function<std::optional<qint64>(QWidget *parent, const framework::Firma &firma,
                                                          qint64 pocitadlo)>;
void registerItemWindow(const QString &name, OtevriPolozku open);
// Opens the registered form; without one says "Tato funkce zatím není k dispozici." (false).
bool otevriPolozku(const QString &name, QWidget *parent, const framework::Firma &firma, qint64 pocitadlo,
                   std::optional<qint64> *vysledek = nullptr);

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    void otevri(const framework::Firma &firma);
    void FormShow();
    void Filtruj_cenik();
    void zobrazit_udaje_na_displeji();
    void Button2Click();  // "Přidat"
    void btEditClick();   // "Upravit"
    void Button4Click();  // "Smazat"
    void Button8Click();  // "Filtrovat"
    void Button5Click();  // "Vše"
    std::optional<PolozkaCeniku> aktualni() const;
    FiltrCeniku filtr() const;

    ui::DataGrid *grid() const { return DBGrid1; }
    framework::TklEdit *edSklad, *edMS, *edNomenklatura, *edNazev;
    framework::TklComboBox *cbZobrazit, *cbTrideni;
    QPushButton *Button2, *btEdit, *Button4, *Button6, *Button7, *Button9, *Button10, *Button8, *Button5;
    QLabel *lbMJ, *lbMnozstvi, *lbSkladovaCena, *lbCelkovaCena;
    std::array<QLabel *, 3> lbPrijem, lbVydej;
    std::array<std::array<QLabel *, 3>, 6> lbKalkulace;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rebuilds the list and stands on that item, else on the first row.
    void znovu(const std::optional<qint64> &naPolozku);
    std::optional<qint64> aktualniKlic() const;
    void vyprazdniFiltr();
    // The editor, then the list cleared of filters on the item it returns.
    void vEditoru(qint64 pocitadlo);
    // A form of a later capability for the current item; the list is rebuilt after it when asked.
    void otevriProPolozku(const QString &formular, bool obnovit);

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<PanelFiltru> m_filtr;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
};

} // namespace inventory
