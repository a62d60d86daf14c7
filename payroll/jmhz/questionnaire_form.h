#pragma once
// "Dotazník zaměstnance": the questionnaire print for the chosen employees.
#include "framework/base/company_context.h"
#include "platform/db/db.h"

#include <QDialog>
#include <QSet>

#include <optional>

class QAction;

namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

// The chosen employees' cards as the template's data set `zamestnanci`; false when none is chosen.
bool pripravDotaznik(report::TemplateReport &r, db::Database &mzdy, const QList<int> &vyber);

class TDotaznikJmhz : public QDialog {
    Q_OBJECT
public:
    explicit TDotaznikJmhz(QWidget *parent = nullptr);
    void zobraz(const framework::Firma &firma);
    void prepni(int radek);
    void acNicExecute();
    void acNahledExecute();
    QList<int> vyber() const; // ascending

    ui::DataGrid *grid;
    ui::TableModel *model;
    QAction *acNic, *acNahled, *acZpet;

private:
    std::optional<db::Database> m_mzdy;
    QSet<int> m_vyber; // lasts for the run
};

void registrujDotaznik();

} // namespace payroll
