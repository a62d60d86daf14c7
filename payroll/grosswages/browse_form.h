#pragma once
// "Prohlížení hrubých mezd" (TForm18): the month's gross-wage rows with a filter and nine orders;
// correction, deletion, bulk amount correction and copying a row to a number range. Every change
// tells the entry window through the callback given on opening.
#include "payroll/app/company_opening.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QComboBox;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);
    ~TForm18() override;

    // The entry window's current employee and column draw their rows blue and red.
    void otevri(StavMezd &stav, int cisloPracovnika, int modul, int sloupec, std::function<void()> zmena);

    void Filtruj_vety();
    void acUpravitExecute();
    void acSmazatExecute();
    void acHromadnaOpravaExecute();
    void opakuj_vety(bool sKc);

    qint64 aktualniPocitadlo() const;

    framework::TklEdit *edCislo, *edSloupec, *edOd, *edPo;
    QComboBox *cbPoradi;
    ui::DataGrid *DBGrid1;
    QAction *acFiltrovat, *acVse, *acUpravit, *acSmazat, *acHromadnaOprava, *acKopirujBezKc, *acKopirujSKc, *acZpet;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void obnov(qint64 naPocitadlo, bool naPosledni = false);
    void povol();

    StavMezd *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    std::function<void()> m_zmena;
    int m_cislo = 0, m_modul = 0, m_sloupec = 0;
};

// "Oprava částky u hrubých mezd" (TForm110): the rows' amounts corrected in the grid.
class TForm110 : public QDialog {
    Q_OBJECT
public:
    explicit TForm110(QWidget *parent = nullptr);
    ~TForm110() override;
    void otevri(const QString &dirMzdy, int mesic);
    ui::DataGrid *DBGrid1;

private:
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
};

// Registers the browsing with its corrections, the sums and the compensation overview with the
// entry window.
void registrujProhlizeniHrubych();

} // namespace payroll
