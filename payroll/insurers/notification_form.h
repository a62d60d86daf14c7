#pragma once
// "Hromadné oznámení zdravotní pojišťovně" (TForm59): the month's arrivals and departures of one
// insurer in an editable grid over the window's work table "HO", and its print.
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QAction;
class QPushButton;

namespace db {
class Cursor;
class Database;
class WorkTable;
} // namespace db
namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

class TForm59 : public QDialog {
    Q_OBJECT
public:
    explicit TForm59(QWidget *parent = nullptr);
    ~TForm59() override;
    void nastav(const QString &dirMzdy, int rok, const framework::FiremniUdaje &firma);

    void Button1Click(); // "Filtrovat"
    void Button2Click(); // "Náhled"
    void pridej();
    void smaz();
    QString tabulka() const; // the work table's name, empty before a filtering

    framework::TklEdit *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29;
    QPushButton *Button1, *Button2;
    ui::DataGrid *DBGrid1;
    QAction *acPridat, *acSmazat;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void zavri();

    QString m_dirMzdy;
    int m_rok = 0;
    int m_mesic = 0;
    framework::FiremniUdaje m_firma;
    ui::TableModel *m_model;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::WorkTable> m_tabulka;
    std::unique_ptr<db::Cursor> m_cursor;
};

// Registers "Hromadné oznámení zdrav. poj." (acPotvrzeni) and the insured list's hand-off (TForm112).
void registrujPojistovny();

} // namespace payroll
