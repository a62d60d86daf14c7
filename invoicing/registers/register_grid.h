#pragma once
// A register of the invoicing folder edited in its grid (own bank accounts, delivery places):
// cells are written as they are left, a value outside the field's limits is refused with a
// message, Insert or moving below the last row adds a row, Ctrl+Delete deletes one after
// "Smazat záznam?". A row added and left blank is dropped again.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace ui {
class DataGrid;
}

namespace invoicing {

// The grid's model: a value refused by the register's limits never reaches the table.
class ModelRegistru : public ui::TableModel {
    Q_OBJECT
public:
    ModelRegistru(db::Cursor &cursor, std::vector<ui::TableColumn> columns, QObject *parent = nullptr);
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // A cell was written; the grid was read again, so the cell editor is gone.
    void zapsano();

private:
    QString m_tabulka;
};

class RegistrFaktur : public QDialog {
    Q_OBJECT
public:
    struct Popis {
        QString jmeno;   // objectName of the form
        QString titulek;
        QString tabulka;
        QString index;   // empty: insertion order
    };
    RegistrFaktur(const Popis &popis, std::vector<ui::TableColumn> sloupce, QWidget *parent = nullptr);
    ~RegistrFaktur() override;

    // Points the grid at the company's invoicing folder (each show and after a change of company).
    void otevri(const framework::Firma &firma);
    ui::DataGrid *grid() const { return DBGrid1; }

    void pridej();
    void smaz();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QVBoxLayout *hlavni() const { return m_layout; }

    ui::DataGrid *DBGrid1;

private:
    void zahodPrazdny();
    // The platform's grid is read again after every written cell, which drops the cell editor: the
    // current cell is kept across that, and Tab moves on to the next cell as it would without it.
    void pamatujBunku();
    void obnovBunku();
    void poZavreniEditoru(int hint);

    Popis m_popis;
    std::vector<ui::TableColumn> m_sloupce;
    QVBoxLayout *m_layout;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    std::unique_ptr<ModelRegistru> m_model;
    std::optional<db::Cursor::Bookmark> m_novy; // the row added last, while it may still be blank
    QVariant m_klic;                              // the current row's Pocitadlo across a reset
    int m_sloupec = 0;
    bool m_poZapisu = false;
};

} // namespace invoicing
