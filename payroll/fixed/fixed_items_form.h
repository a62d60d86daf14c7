#pragma once
// "Fixní položky" (TForm11) with its editor (TForm12), the editor of the employee list (TForm13)
// and the amount grid "Oprava korun u fixních položek" (TForm75).
#include "payroll/fixed/fixed_items.h"
#include "payroll/registers/register_list.h"

#include <QDialog>

#include <map>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

struct StavMezd;

// The two item editors: column, amount, bank connection with its archive and the structure list.
class EditorFixni : public QDialog {
    Q_OBJECT
public:
    void acUlozitExecute();
    void acArchivujExecute();
    void acDosadExecute();
    void acSmazatVseExecute();
    // Leaving the column: the bank edits open for a deduction only, "co je to" names the column.
    void sloupecOpusten();
    ZadaniFixni collect() const;

    framework::TklEdit *edCislo = nullptr; // TForm12 only
    framework::TklEdit *edSloupec, *edKcs, *edUcet, *edKod, *edVS, *edKS, *edSS;
    QLabel *lbCo;
    QListWidget *lbStruktura, *lbArchiv;
    QPushButton *btArchivuj, *btDosad, *btSmazatVse;

protected:
    struct Popisky {
        QString sloupec, kcs, kod, vs, ks, ss, archiv, struktura, chybaBanky;
        bool smazatVseZakazeDosad;
    };
    EditorFixni(const QString &jmeno, bool sCislem, const Popisky &p, QWidget *parent);
    void priprav(const ModulyFixnich &m, const SeznamyMezd &sloupce, const ZadaniFixni &z);
    virtual void zadaniDoEditu(const ZadaniFixni &z);
    QLayout *m_hlavicka; // the employee row of TForm12

    ModulyFixnich m_moduly;
    const SeznamyMezd *m_sloupce = nullptr;
    bool m_minus = false;

private:
    bool m_sCislem;
    Popisky m_popisky;
    QGroupBox *m_banka;
};

class TForm12 : public EditorFixni {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
    void load(db::Database &mzdy, const QString &dirMzdy, const QString &firma, const ModulyFixnich &m, const SeznamyMezd &sloupce,
              const ZadaniFixni &z, const QString &kdo);
    void cisloOpusteno(); // "kdo je to"
    void acSeznamExecute();

    QLabel *lbKdo;

private:
    db::Database *m_db = nullptr;
    QString m_dirMzdy;
};

class TForm13 : public EditorFixni {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
    // The item of an employee (pocitadlo 0: a new one); the code edit shows the code in 4 digits.
    void load(int cislo, const QString &prijmeni, const QString &jmeno, const ModulyFixnich &m,
              const SeznamyMezd &sloupce, const ZadaniFixni &z);

protected:
    void zadaniDoEditu(const ZadaniFixni &z) override;
};

// The refusal of the employee list's "Upravit" (pridat false) or "Přidat" of a fixed item; empty: fine.
QString odmitnutiFixnich(const ModulyFixnich &m, bool pridat);
// The employee list's editing of one item of an employee through TForm13; the stored row's
// Pocitadlo, 0 when the editor was left without OK (nothing is written then).
qint64 upravFixniPracovnika(TForm13 &okno, db::Database &mzdy, const ModulyFixnich &m, const SeznamyMezd &sloupce,
                            int cislo, const QString &prijmeni, const QString &jmeno, qint64 pocitadlo);

class TForm75 : public QDialog {
    Q_OBJECT
public:
    explicit TForm75(QWidget *parent = nullptr);
    ~TForm75() override;
    // Over the folder's Fixni in that index order ("By_Sloupec" or "By_Cislo").
    void otevri(const QString &dirMzdy, const QString &firma, const QString &index, const SeznamyMezd &sloupce);
    void zavri();

    ui::DataGrid *DBGrid1;
    QComboBox *cbTrideni;

private:
    void done(int r) override;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    std::map<int, QString> m_jmena;
    const SeznamyMezd *m_sloupce = nullptr;
};

class TForm11 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
    void otevri(const StavMezd &stav);
    TForm12 *editor();
    TForm75 *opravaKorun();

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acOpravaKorunExecute();
    void acNahledExecute();
    void acKamExecute();
    void btPridejClick();
    void btVynulujClick();
    void btSmazClick();
    void trideniZmeneno(int i);
    void Sumarizace();

    QAction *acPridat, *acUpravit, *acSmazat, *acOpravaKorun, *acNahled, *acKam, *acZpet;
    QComboBox *cbTrideni;
    framework::TklEdit *edOd, *edDo, *edPridejSloupec, *edProSloupec;
    QPushButton *btPridej, *btVynuluj, *btSmaz;
    QLabel *lbCekejte;
    ui::DataGrid *DBGridSumy;

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    void showEvent(QShowEvent *event) override;

private:
    void naPrvniMisto(const QString &pole);
    void uprav(qint64 pocitadlo, const ZadaniFixni &z, const QString &kdo);
    void poHromadne(const io::Result<int> &r, framework::TklEdit *edit, const std::function<QString(int)> &zprava);
    int m_index = 0; // 0 entry order, 1 By_Sloupec, 2 By_Cislo
    ModulyFixnich m_moduly;
    SeznamyMezd m_sloupce;
    std::map<int, QString> m_jmena;
    ui::TableModel *m_sumy;
    TForm12 *m_editor = nullptr;
    TForm75 *m_oprava = nullptr;
    int m_rok = 0;
    QString m_firma, m_hlavicka, m_dirMzdy;
};

void registrujFixniPolozky();

} // namespace payroll
