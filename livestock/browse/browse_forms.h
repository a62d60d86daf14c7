#pragma once
// "Prohlížení inventárních karet a pohybů": the selection window that fills a work table of
// movements or of animal cards, the movement browser over the first (with the removal of the last
// written records) and the card viewer over the second.
#include "livestock/app/windows.h"
#include "livestock/browse/browse_data.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace livestock {

// The corrections plug in here: the row of the work table (its table and key) in the open folder.
// `ucetni` tells the card's accounting data from its tax data. Without an opener the window says
// the function is not available yet.
using OtevriOpravuPohybu = std::function<void(QWidget *parent, db::Database &zvirata, const QString &tabulka, qint64 radek)>;
using OtevriOpravuKarty =
    std::function<void(QWidget *parent, db::Database &zvirata, const QString &tabulka, qint64 radek, bool ucetni)>;
void registrujOpravuPohybu(OtevriOpravuPohybu otevri);
void registrujOpravuKarty(OtevriOpravuKarty otevri);

// Registers the selection window under the main window's action "acPohybyProhlizeni".
void registrujProhlizeni();

class TForm18;
class TForm19;

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);
    ~TForm17() override;

    // Shows the window modally over the open company, the focus in the card panel's first box.
    void otevri(const StavZvirat &stav);

    prohlizeni::BoxyPohybu boxyPohybu() const;
    prohlizeni::BoxyKaret boxyKaret() const;

    void Button3Click(); // "Zobrazit pohyby"
    void Button4Click(); // "Zobrazit inventární karty"
    void Button2Click(); // "Přerušit"
    TForm18 *prohlizeniPohybu() const { return m_form18; }
    TForm19 *prohlizeniKaret() const { return m_form19; }

private:
    void Butonky(int stav);
    prohlizeni::Prubeh prubeh();
    void konecPlneni();

    const StavZvirat *m_stav = nullptr;
    bool m_stop = false;
    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    framework::TklEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30,
        *Edit31, *Edit32;
    QPushButton *Button2, *Button3, *Button4;
    QProgressBar *ProgressBar1;
    TForm18 *m_form18 = nullptr;
    TForm19 *m_form19 = nullptr;
};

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
