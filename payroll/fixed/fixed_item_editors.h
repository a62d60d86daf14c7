#pragma once
// The editors of one fixed item: "Fixní položka" of the fixed-item list (TForm12, with the employee
// number) and of the employee list (TForm13).
#include "payroll/fixed/fixed_items.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace payroll {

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

} // namespace payroll
