#pragma once
// "Tabulky": any table of any folder under the data root in a grid, its structure, statements
// typed by the technician, and (with the password) edits in the grid.
#include "platform/db/db.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace service {

class VysledekModel;

class TForm168 : public QDialog {
    Q_OBJECT
public:
    explicit TForm168(QWidget *parent = nullptr);
    ~TForm168() override;

    QString mRoot;

    void FormCreate();
    void FormShow();
    void nacti_slozky();
    void scFirmyClick();
    void scModulyClick();
    void scTabulkyClick();
    void acRunExecute();
    void proved_dotaz(const QString &text);
    void qTabulkaAfterOpen();
    void zobraz_strukturu(const QString &tabulka);
    void scUpravyClick();
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *horniPanel();
    QWidget *dolniPanel();
    void zavriVysledek();
    bool heslo();
    void navigace(int kam);
    void pridej();
    void smaz();

    QListWidget *m_firmy;
    QListWidget *m_moduly;
    QListWidget *m_tabulky;
    QCheckBox *m_upravy;
    QLabel *m_pocet;
    QTabWidget *m_stranky;
    ui::DataGrid *m_grid;
    QPlainTextEdit *m_struktura;
    QPlainTextEdit *m_sql;
    QAction *m_run;
    QAction *m_zpet;

    QString m_slozka;                         // the chosen subfolder, Database1's folder
    std::optional<db::Database> m_databaze;
    VysledekModel *m_vysledek;                // read-only results
    std::unique_ptr<db::Cursor> m_kurzor;     // an editable whole table
    std::unique_ptr<ui::TableModel> m_upravitelny;
};

} // namespace service
