#pragma once
// "Servisní chody pro faktury přijaté": the whole book in a grid and the four runs over it.
#include "framework/base/company_context.h"
#include "invoicing/books/service_runs.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;

namespace ui {
class DataGrid;
class TableModel;
}

namespace invoicing {

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);
    ~TForm32() override;

    void otevri(const framework::Firma &firma, const QString &dirFaktury, int kniha);

    void acSrovnatExecute();
    void acBlokovatExecute();
    void acOdblokovatExecute();
    void acVytvoritProstorExecute();

    QLabel *lbKniha;
    QLineEdit *edZa, *edPridat;
    ui::DataGrid *DBGrid1;
    QAction *acSrovnat, *acBlokovat, *acOdblokovat, *acVytvoritProstor, *acZpet;

private:
    // Runs one service run with the grid frozen; reloads on the last row and says how it ended.
    void chod(const std::function<io::Status()> &beh, const QString &hotovo);
    void nacti();
    void nastavProstor();

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    int m_kniha = 0;
    ui::TableModel *m_model;
};

} // namespace invoicing
