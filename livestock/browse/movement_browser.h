#pragma once
// "Prohlížení pohybů" (TForm18): the movement browser over the work table the selection window
// filled, with the removal of the last written records.
#include "livestock/browse/browse_data.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
}

namespace livestock {

class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);
    ~TForm18() override;

    // Opens the filled work table at the first sort, on its last row, and shows it modally; the
    // table is let go before returning.
    void ukaz(db::Database &zvirata, const Ciselniky &c, int rok, const QString &tabulka, const QString &omezeni,
              bool vyberBezOmezeni);

    void ComboBox1Change();
    void DataSource1DataChange();
    void acOpravitExecute();
    void Button2Click(); // "Vypustit věty od kurzoru do konce souboru"
    ui::DataGrid *mrizka() const { return DBGrid1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void detail(const QString &jmeno, const QString &text);
    void povolVypousteni();

    db::Database *m_db = nullptr;
    const Ciselniky *m_c = nullptr;
    int m_rok = 0;
    bool m_bezOmezeni = true;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QPushButton *Button2, *Button3;
    QComboBox *ComboBox1;
    QLabel *Label11, *lbTyp, *lbPrijemVydej, *Label60;
    QGroupBox *GroupBox1;
    QAction *acOpravit;
};

} // namespace livestock
