#pragma once
// "Dítě" (TForm9) and "Vyživující osoba" (TVyzivujeDet), with the employee list's actions on an
// employee's children and supporting persons.
#include "payroll/fixed/children.h"

#include <QDialog>

class QDateEdit;
class QPlainTextEdit;
class QSpinBox;

namespace framework {
class TklEdit;
}

namespace payroll {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);
    // The working month and year give the credit proposed when the order changes.
    void load(const Dite &d, int mesic, int rok);
    Dite collect() const;
    // Suggestions (not blocking) and errors (disabling "Uložit") of the names and birth number.
    void kontrola();
    void rcOpusteno();
    void acUlozitExecute();

    framework::TklEdit *edJmeno, *edPrijmeni, *edBydliste, *edRc, *edSleva;
    QSpinBox *sePoradi;
    QDateEdit *dtNarozeni;
    QPlainTextEdit *memoNavrhy, *memoChyby;
    QAction *acUlozit, *acStorno;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void poradiZmeneno(int poradi);
    int m_mesic = 0, m_rok = 0, m_poradi = 1;
};

class TVyzivujeDet : public QDialog {
    Q_OBJECT
public:
    explicit TVyzivujeDet(QWidget *parent = nullptr);
    // An empty ID starts a new person of the employee.
    void load(db::Database &mzdy, const QString &id, int cisloPracovnika);
    void kontrola();
    void acUlozitExecute();
    QString ID() const { return m_id; }

    framework::TklEdit *edJmeno, *edPrijmeni, *edRc, *edMesice;
    QDateEdit *dtNarozeni;
    QPlainTextEdit *memoChyby;
    QAction *acUlozit, *acStorno;

private:
    Vyzivujici collect() const;
    db::Database *m_db = nullptr;
    QString m_id;
    int m_cislo = 0;
};

// The employee list's actions; each true when it changed a row.
bool pridej_dite(TForm9 &okno, db::Database &mzdy, int cisloPracovnika, int mesic, int rok);
bool uprav_dite(TForm9 &okno, db::Database &mzdy, qint64 pocitadlo, int mesic, int rok);
bool smaz_dite_s_dotazem(db::Database &mzdy, qint64 pocitadlo);
// "Přidat" of a supporting person is open only to an employee with a child; the saved ID or empty.
bool lze_pridat_vyzivujiciho(db::Database &mzdy, int cisloPracovnika);
QString pridej_vyzivujiciho(TVyzivujeDet &okno, db::Database &mzdy, int cisloPracovnika);
QString uprav_vyzivujiciho(TVyzivujeDet &okno, db::Database &mzdy, const QString &id, int cisloPracovnika);
bool smaz_vyzivujiciho_s_dotazem(db::Database &mzdy, const QString &id);

} // namespace payroll
