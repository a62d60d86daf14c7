#pragma once
// Windows of the inventory and fixed-asset tools: the cut of stock movements (TForm23), the
// depreciation text file (TForm29), clearing tax values (TForm42) and joining partial asset
// registers (TForm61).
#include "framework/base/company_context.h"
#include "service/assets/asset_tools.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace db {
class Cursor;
class Database;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace service {

class TForm23 : public QDialog {
    Q_OBJECT
public:
    TForm23(const framework::Firma &firma, QWidget *parent = nullptr);
    ~TForm23() override;

    void BitBtn1Click(); // "Start"
    void otevriPohyby(); // the grid on the last movement

private:
    void nastavStav(const QString &text);
    QString m_slozka;
    ui::DataGrid *m_mrizka;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    std::unique_ptr<ui::TableModel> m_model;
    QLineEdit *m_sklad;
    QLineEdit *m_matSk;
    QLineEdit *m_nomenklatura;
    QLabel *m_stav;
    QPushButton *m_start;
    QPushButton *m_zpet;
};

class TForm29 : public QDialog {
    Q_OBJECT
public:
    TForm29(const framework::Firma &firma, QWidget *parent = nullptr);
    void Button1Click(); // "Vytvořit"

private:
    void povol();
    framework::Firma m_firma;
    QLineEdit *m_mesic;
    QLineEdit *m_cesta;
    QPushButton *m_vytvorit;
};

class TForm42 : public QDialog {
    Q_OBJECT
public:
    TForm42(const framework::Firma &firma, QWidget *parent = nullptr);
    void Button1Click(); // "Start"

private:
    framework::Firma m_firma;
};

class TForm61 : public QDialog {
    Q_OBJECT
public:
    TForm61(const framework::Firma &firma, QWidget *parent = nullptr);
    void spojit(DilciSoubor s);

private:
    QWidget *zalozka(DilciSoubor s);
    framework::Firma m_firma;
    QTabWidget *m_zalozky;
    QLineEdit *m_slozka[2] = {};
};

} // namespace service
