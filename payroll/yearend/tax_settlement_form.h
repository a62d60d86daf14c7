#pragma once
// TFMZ_118 "Roční zúčtování daně": the employees with the settlement ticked, the 33 rows of the
// form for the current one with the corrections stored at once, the form and the recapitulation.
#include "payroll/yearend/tax_settlement.h"

#include <QDate>
#include <QDialog>

#include <map>

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace report {
class TemplateReport;
}

namespace payroll {

struct StavMezd;

// The data set prac (one row per printed employee, its values as fields) and the variables
// provedl_dne and roro of the form template.
void pripravTiskopis(report::TemplateReport &r, db::Database &mzdy, int rok, const Legislativa &l,
                     const std::vector<zuctovani::Pracovnik> &prac, const QDate &provedl);
// The data set cds1 of the recapitulation.
void pripravRekapitulaci(report::TemplateReport &r, db::Database &mzdy, int rok, const Legislativa &l,
                         const std::vector<zuctovani::Pracovnik> &prac);

class TFMZ_118 : public QDialog {
public:
    explicit TFMZ_118(QWidget *parent = nullptr);
    // Creates the year's table and lists the employees; false (after the message) when none has
    // the settlement ticked.
    bool priprav(const StavMezd &stav, const Legislativa &l);

    void vypis();                 // lists the range "Od čísla" - "do"
    void vsichni();               // "Všichni"
    void zobrazPracovnika(int radek);
    void ulozKorekci(int n);      // leaving a correction field
    bool tiskopis();
    bool rekapitulace();

    const zuctovani::Vysledek &vysledek() const { return m_v; }
    QTableWidget *grid = nullptr;
    QLineEdit *edOd = nullptr, *edDo = nullptr;
    QRadioButton *rbVybrany = nullptr, *rbRozsah = nullptr;
    QDateEdit *edProvedl = nullptr;
    std::map<int, QLineEdit *> korekce; // by row index
    std::map<int, QLabel *> zjisteno, celkem;
    QLabel *lbNapoveda = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void ukaz();
    db::Database mzdy() const;

    QString m_dirMzdy;
    int m_rok = 0;
    Legislativa m_l;
    std::vector<zuctovani::Pracovnik> m_prac;
    int m_aktualni = -1;
    zuctovani::Vysledek m_v;
};

void registrujRocniZuctovani();

} // namespace payroll
