#pragma once
// "Export dat": any table of an agenda folder in a read-only grid, its columns ticked and moved,
// written as delimited text beside the table or sent to a spreadsheet.
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace service {

// The stand-in for picking a table file: an agenda folder under the data root, then one of its
// tables. Both lists come from the disk and the folder's database, never from typing.
class VyberTabulky : public QDialog {
    Q_OBJECT
public:
    explicit VyberTabulky(QWidget *parent = nullptr);
    QString slozka() const;
    QString tabulka() const;

private:
    QListWidget *m_slozky;
    QListWidget *m_tabulky;
};

class TFExpHlav : public QDialog {
    Q_OBJECT
public:
    explicit TFExpHlav(QWidget *parent = nullptr);
    ~TFExpHlav() override;

    void otevri(const QString &slozka, const QString &tabulka);
    void Button1Click(); // "..."
    void Button2Click(); // "Export CSV" / "přerušit"
    void Button4Click(); // "Export XLS"

private:
    void ListClickCheck();
    void DBGrid1ColumnMoved();
    QStringList zobrazenaPole() const;

    QString m_slozka;
    QString m_tabulka;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<ui::TableModel> m_model;
    QLineEdit *m_soubor;
    QPushButton *m_vyber;
    QComboBox *m_oddelovac;
    QCheckBox *m_uvozovky;
    QPushButton *m_csv;
    QPushButton *m_xls;
    QLabel *m_exportovano;
    QLabel *m_pocet;
    QListWidget *m_seznam;
    ui::DataGrid *m_grid;
    QProgressBar *m_prubeh;
    bool m_bezi = false;
    bool m_preruseni = false;
};

} // namespace service
