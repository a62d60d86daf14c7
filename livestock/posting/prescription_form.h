#pragma once
// "Účetní předpis" (TForm28): the prescription rows coloured by movement, their record window
// (TForm29), the bulk copy of one category's rows to another, the print (TForm34) in the chosen
// order and the completeness check (TForm41).
#include "livestock/app/windows.h"
#include "livestock/posting/prescription.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
}

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm36;

class TForm29 : public QDialog {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);
    // A new row (pocitadlo 0) or the row of that counter.
    void load(db::Database &zvirata, const Ciselniky &c, const QString &dirUcet, qint64 pocitadlo,
              const predpis::ZadaniPredpisu &z);
    predpis::ZadaniPredpisu collect() const;
    qint64 pocitadlo() const { return m_pocitadlo; }
    void Button1Click(); // "Uložit"
    void Button3Click(); // "Povolené výkony a účty"

    framework::TklEdit *Kategorie, *Pohyb;
    std::array<framework::TklEdit *, 8> U; // U1..U8
    QLabel *lbKategorie, *lbPohyb;
    QCheckBox *scNJ;
    QComboBox *scUctovatHodnotu;
    QPushButton *Button1, *Button2, *Button3;

private:
    void ukazNazvy();
    db::Database *m_db = nullptr;
    const Ciselniky *m_ciselniky = nullptr;
    QString m_dirUcet;
    qint64 m_pocitadlo = 0;
    TForm36 *m_vykony = nullptr;
};

class TForm41 : public QDialog {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);
    void otevri(db::Database &zvirata);

    QListWidget *ListBox1, *ListBox2; // missing, superfluous
};

class TForm28 : public QDialog {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);
    ~TForm28() override;
    void otevri(StavZvirat &stav);

    void Button2Click(); // Přidat
    void Button3Click(); // Opravit
    void Button4Click(); // Smazat
    void Button5Click(); // Náhled
    void Button6Click(); // Test
    void BitBtn1Click(); // Hromadně přidej
    TForm29 *zaznam();

    ui::DataGrid *DBGrid1;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button6, *BitBtn1;
    QComboBox *scTridit;
    QLineEdit *Edit1, *Edit2, *Edit3;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void nacti(qint64 naPocitadlo = 0, int jinak = 0);
    void nastavTlacitka();
    qint64 aktualniPocitadlo() const;
    StavZvirat *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    TForm29 *m_zaznam = nullptr;
    TForm41 *m_kontrola = nullptr;
};

// The list under the main window's action "Účetní předpis".
void registrujUcetniPredpis();

} // namespace livestock
