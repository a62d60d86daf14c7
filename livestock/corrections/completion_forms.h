#pragma once
// "Ruční doplnění hodnot položkových pohybů": every animal row, the incomplete ones with a red
// number, and the small dialog that fills in breed, sire and the two dates of one row.
#include "livestock/app/windows.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace db {
class Database;
}
namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace livestock {

// Registers the list under the main window's action "acDoplneniHodnot".
void registrujDoplneniHodnot();

class TForm71 : public QDialog {
    Q_OBJECT
public:
    explicit TForm71(QWidget *parent = nullptr);
    framework::TklEdit *scPlemeno, *scStatniRegOtce, *scDatum_zarazeni, *scDatum_narozeni;
    QLabel *lbInvCislo;
};

class TForm70 : public QDialog {
    Q_OBJECT
public:
    explicit TForm70(QWidget *parent = nullptr);
    ~TForm70() override;

    // Reads the rows anew and shows the window modally.
    void ukaz(const QString &dir_zvirata);

    void acOpravitExecute();
    ui::DataGrid *mrizka() const { return grPoh; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model = nullptr;
    ui::DataGrid *grPoh;
    TForm71 *m_form71 = nullptr;
};

} // namespace livestock
