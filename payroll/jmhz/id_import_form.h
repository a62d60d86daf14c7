#pragma once
// "Načtení identifikačních údajů": the authority's list of employees read into the cards' store.
#include "framework/base/company_context.h"
#include "payroll/jmhz/id_import.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class QStandardItemModel;

namespace ui {
class DataGrid;
}

namespace payroll {

class TIdZamImport : public QDialog {
    Q_OBJECT
public:
    explicit TIdZamImport(QWidget *parent = nullptr);
    void zobraz(const framework::Firma &firma);

    void acStahnoutExecute();
    void acNacistExecute();
    void nactiSoubor(const QString &soubor);
    void acUlozitExecute();

    // the file-open dialog; tests put their own in
    std::function<QString(const QString &slozka, const QString &titulek)> vyberSouboru;

    ui::DataGrid *grid;
    QStandardItemModel *model;
    QAction *acStahnout, *acNacist, *acUlozit, *acStorno, *acZpet;

private:
    void ukaz();
    std::optional<db::Database> m_mzdy;
    std::vector<jmhz::RadekIdentifikace> m_radky;
};

void registrujNacteniIdentifikaci();

} // namespace payroll
