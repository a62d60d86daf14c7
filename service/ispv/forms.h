#pragma once
// Windows of the earnings-statistics survey: the item sources (TForm57), the survey items of
// the employee cards (TForm58), the employer data with the run (TForm59) and the result table
// with the XML batch (TForm60). Each is kept for the program's run and pointed at the payroll
// folder of the tab at every opening.
#include "framework/base/company_context.h"
#include "service/ispv/batch.h"
#include "service/ispv/employer.h"
#include "service/ispv/sources.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace service::ispv {

class TForm58;
class TForm59;
class TForm60;

class TForm57 : public QDialog {
    Q_OBJECT
public:
    explicit TForm57(QWidget *parent = nullptr);
    void nastav(const framework::Firma &firma);
    void Nacti_parametry();
    void Zapis_parametry();
    void proved_kontrolu();
    Zdroje zdroje() const;
    void Button2Click(); // "Doplnit osobní kartu"
    void Button3Click(); // "Pokračovat"

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Vypln_tabulku();
    void nastavZdroje(const Zdroje &z);

    framework::Firma m_firma;
    QString m_slozka;
    QTableWidget *m_grid;
    QLabel *m_chyby;
    QPushButton *m_pokracovat;
    TForm58 *m_karty = nullptr;
    TForm59 *m_zamestnavatel = nullptr;
    bool m_plnim = false;
};

class TForm58 : public QDialog {
    Q_OBJECT
public:
    explicit TForm58(QWidget *parent = nullptr);
    void otevri(const QString &slozka);
    void filtruj();
    void Nastav_boxy(int rezim); // 1 edit, 2 browse
    void Zobrazit_udaje_na_panelu();
    void UpravitClick();
    void UlozitClick();
    void StornoClick();

private:
    qint64 aktualni() const;
    void naRadek(qint64 pocitadlo);

    QString m_slozka;
    framework::TklEdit *m_filtr;
    QComboBox *m_trideni;
    ui::DataGrid *m_seznam;
    ui::TableModel *m_model;
    QList<framework::TklEdit *> m_polozky;
    QList<QLineEdit *> m_kody;
    QString m_polozka6; // not shown: kept as loaded
    QPushButton *m_upravit, *m_ulozit, *m_storno;
};

class TForm59 : public QDialog {
    Q_OBJECT
public:
    explicit TForm59(QWidget *parent = nullptr);
    void nastav(const QString &slozka, int rok, const Zdroje &zdroje);
    void Vyplnit_formular();
    void Zapis_data_z_formulare();
    void ukazStavSouboru(); // lbBylVytvoren and "Vstoupit do souboru"
    // What the result window reads.
    UdajeZamestnavatele udaje() const;
    void Button2Click(); // "Zpracuj data"
    void Button3Click(); // "Vstoupit do souboru"

protected:
    void done(int r) override;

private:
    QString m_slozka;
    int m_rok = 0;
    Zdroje m_zdroje;
    QList<framework::TklEdit *> m_pole; // Edit1 .. Edit16
    QComboBox *m_smlouva;
    QLabel *m_bylVytvoren, *m_postup;
    QProgressBar *m_prubeh;
    QPushButton *m_zpracuj, *m_vstoupit, *m_prerusit;
    bool m_prerus = false;
    TForm60 *m_vysledky = nullptr;
    void ukazVysledky();
};

class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(QWidget *parent = nullptr);
    ~TForm60() override;
    // ISP of the payroll folder, sorted by number, with what the batch takes from the employer
    // window and the item grid; shown modally.
    void otevri(const QString &slozka, const VstupDavky &zaklad);
    void tridit(const QString &index); // By_cislo or By_jmeno
    void Button2Click();               // "Vytvořit dávku XML"
    void ktery_radek();                // the description of the grid's current column

protected:
    void done(int r) override;

private:
    void zavri();
    void ukazPracovnika();
    VstupDavky vstup() const;

    QString m_slozka;
    VstupDavky m_zaklad;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QLabel *m_pracovnik, *m_popis;
    QRadioButton *m_cislem, *m_jmenem;
    QLineEdit *Edit1;
    QPushButton *m_vytvorit;
    int m_sloupec = 0;
    bool m_vMrizce = false;
};

} // namespace service::ispv
