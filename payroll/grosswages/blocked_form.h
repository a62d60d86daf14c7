#pragma once
// "Blokované hodnoty" (TForm50) and its detail "Blokovaná hodnota" (TForm51): the month's fixed
// values and differences of insurance and tax per employee in Blok<mm>. Nothing is validated:
// the pay computation takes the rows as typed.
#include "platform/db/db.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QLabel;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

// The twelve value fields in the windows' order: social, health, tax; base, premium; fixed, difference.
const std::array<QString, 12> &poleBlokovani();

class TForm51 : public QDialog {
    Q_OBJECT
public:
    explicit TForm51(QWidget *parent = nullptr);
    // The inputs from the cursor's row in editing; "Uložit" posts it and closes with OK.
    void otevri(db::Cursor &tabulka);
    void acUlozitExecute();

    framework::TklEdit *edCislo;
    std::array<framework::TklEdit *, 12> edHodnota; // in the order of poleBlokovani()
    QAction *acUlozit, *acStorno;

private:
    db::Cursor *m_tabulka = nullptr;
};

class TForm50 : public QDialog {
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);
    ~TForm50() override;

    // Over Blok<mm> of the payroll folder, which must exist; zavri() releases it.
    void otevri(const QString &dirMzdy, int mesic);
    void zavri();

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    TForm51 *detail();

    ui::DataGrid *DBGrid1;
    std::array<QLabel *, 12> lbHodnota; // in the order of poleBlokovani()
    QAction *acPridat, *acUpravit, *acSmazat, *acZpet;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The editing table on the grid's row (the first when not found).
    void najdi();
    // The grid's statement again, on the table's row (else the first), with the focus.
    void obnov();
    void radekZmenen();

    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_tabulka;
    QString m_nazev;
    ui::TableModel *m_model;
    TForm51 *m_detail = nullptr;
};

} // namespace payroll
