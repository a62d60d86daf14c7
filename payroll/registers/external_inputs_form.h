#pragma once
// "Externí vstupy" (TForm74) with its editor "Externí vstup" (TForm132) and the print of the
// register (TForm77).
#include "framework/base/company_context.h"
#include "payroll/registers/external_inputs.h"
#include "payroll/registers/register_list.h"

#include <memory>

namespace framework {
class TklEdit;
}
namespace report {
class Report;
}

namespace payroll {

class TForm132 : public QDialog {
    Q_OBJECT
public:
    explicit TForm132(QWidget *parent = nullptr);
    void load(const ZadaniVstupu &z);
    ZadaniVstupu collect() const;
    void acUlozitExecute();

    framework::TklEdit *edCislo, *edSazba, *edText;
};

// The print of Vstup_ex: company, date and time, year, the rows in work-number order.
class TForm77 {
public:
    TForm77(const framework::FiremniUdaje &firma, int rok);
    ~TForm77();
    void nactiData(db::Database &mzdy);
    report::Report &report() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
};

class TForm74 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm74(QWidget *parent = nullptr);
    void otevri(const QString &dirMzdy, const framework::Firma &firma);
    TForm132 *editor();

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acNahledExecute();

    QAction *acPridat, *acUpravit, *acSmazat, *acNahled, *acZpet;

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void uprav(qint64 pocitadlo, const ZadaniVstupu &z);
    TForm132 *m_editor = nullptr;
    framework::Firma m_firma;
};

} // namespace payroll
