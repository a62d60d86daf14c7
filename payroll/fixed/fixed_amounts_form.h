#pragma once
// "Oprava korun u fixních položek" (TForm75): the amount grid over the folder's fixed items.
#include "payroll/fixed/fixed_items.h"

#include <QDialog>

#include <map>
#include <memory>

class QComboBox;

namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TForm75 : public QDialog {
    Q_OBJECT
public:
    explicit TForm75(QWidget *parent = nullptr);
    ~TForm75() override;
    // Over the folder's Fixni in that index order ("By_Sloupec" or "By_Cislo").
    void otevri(const QString &dirMzdy, const QString &firma, const QString &index, const SeznamyMezd &sloupce);
    void zavri();

    ui::DataGrid *DBGrid1;
    QComboBox *cbTrideni;

private:
    void done(int r) override;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    std::map<int, QString> m_jmena;
    const SeznamyMezd *m_sloupce = nullptr;
};

} // namespace payroll
