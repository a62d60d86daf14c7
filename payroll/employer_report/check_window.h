#pragma once
// "Kontrola dat podání": the findings of the local checks (or any other list of findings) in a
// grid, their print and the authority's catalogue of checks.
#include "payroll/employer_report/data_checks.h"

#include <QDialog>

#include <vector>

class QAction;
class QTableView;

namespace payroll::hlaseni {

class ModelKontroly;

class TPodaniKontrolaDat : public QDialog {
    Q_OBJECT
public:
    explicit TPodaniKontrolaDat(QWidget *parent = nullptr);

    // Runs the checks over the report under the wait window; true when something was found.
    io::Result<bool> KontrolaDat(db::Database &mzdy, const QString &AIDPodani);
    void PridejChybu(int cisloPracovnika, const QString &typ, const QString &popis);
    // Replaces the findings shown.
    void nastavNalezy(const std::vector<NalezKontroly> &nalezy);
    const std::vector<NalezKontroly> &nalezy() const;

    void acKatalogKontrolCsszExecute();
    void acNahledExecute();

    QTableView *DBGrid1;
    QAction *acKatalogKontrolCssz, *acNahled, *acZpet;

private:
    ModelKontroly *m_model;
};

} // namespace payroll::hlaseni
