#pragma once
// "Prohlížení inventárních karet" (TForm19): the card viewer over the work table of animal cards
// the selection window filled, its values split into accounting, tax and printed-card tabs.
#include "livestock/browse/browse_data.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace ui {
class DataGrid;
class TableModel;
}

namespace livestock {

class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
    ~TForm19() override;

    void ukaz(db::Database &zvirata, const Ciselniky &c, int rok, const QString &tabulka, const QString &omezeni);

    void ComboBox1Change();
    void PageControl1Change();
    void Dosad_hodnoty_do_panelu();
    void acOpravitExecute();
    ui::DataGrid *mrizka() const { return DBGrid1; }
    int rok() const { return m_rok; } // the open year, for the corrections' captions

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *hodnota(const QString &jmeno) const;
    // The tabs of PageControl1, built in their order; a page returns its correction button.
    QPushButton *strankaZakladni();
    void strankaHIM();
    void strankaNeHIM();
    QPushButton *strankaDan();
    void strankaKarta();

    db::Database *m_db = nullptr;
    const Ciselniky *m_c = nullptr;
    int m_rok = 0;
    QString m_tabulka;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QComboBox *ComboBox1;
    QLabel *Label20;
    QTabWidget *PageControl1;
    QGroupBox *GroupBox6, *GroupBox4;
    QRadioButton *RadioButton1, *RadioButton2;
    QWidget *pnHIM, *pnNeHIM, *pnDan, *pnSkupiny;
    QLabel *lbNeHIM, *lbNeDan, *lbNeodepisuje, *lbNesledujeHIM;
    QListWidget *lbxHIM, *lbxNeHIM, *lbxKarta;
    QAction *acOpravit;
};

} // namespace livestock
