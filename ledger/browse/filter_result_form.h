#pragma once
// The filter's result window: the work table in a sortable grid, its two prints and the export.
#include "ledger/browse/journal_filter.h"
#include "ledger/browse/journal_filter_print.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm43 : public QDialog {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);
    ~TForm43() override;

    // Shows the run's result modally; the work table is dropped when the window closes.
    void zobraz(db::Database &ucet, VysledekFiltru vysledek, int rok, const framework::FiremniUdaje &firma);

    // The work table's name while the window is open (empty otherwise).
    QString tabulka() const;
    // The print last prepared (for tests and the preview).
    report::Report *posledniTisk() { return m_posledni; }

    void FormShow();
    void scTrideniChange();
    void Button2Click(); // "Tisk úzký"
    void Button3Click(); // "Tisk široký"
    void Button6Click(); // "Export Excel"

protected:
    void showEvent(QShowEvent *e) override;

private:
    void tiskni(TiskVyberu &tisk);

    db::Database *m_ucet = nullptr;
    std::optional<VysledekFiltru> m_vysledek;
    std::unique_ptr<db::Cursor> m_kurzor;
    int m_rok = 0;
    framework::FiremniUdaje m_firma;
    TForm44 m_uzky;
    TForm45 m_siroky;
    report::Report *m_posledni = nullptr;

    QLabel *lbTitulek, *lbOmezeni;
    QComboBox *scTrideni;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QPushButton *Button1, *Button2, *Button3, *Button6;
};

// The sort choice's items and the work-table index each selects.
const std::vector<std::pair<QString, QString>> &trideniVyberu();

} // namespace ledger
