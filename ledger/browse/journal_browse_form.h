#pragma once
// The journal browse: every journal row in one read-only grid over the program's one journal
// cursor, eleven orders, the row count, and the correction of the current row.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm14;
class TForm41;
class TForm42;

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(const framework::Firma &firma, QWidget *parent = nullptr);
    ~TForm13() override;

    // The journal cursor the search, the filter and the editor work on.
    db::Cursor &Table1() { return *m_kurzor; }
    const framework::Firma &firma() const { return m_firma; }
    // Whether the current row may be corrected.
    bool oprava_povolena() const;
    // "Upravit" shown (from the posting form) or hidden (from the main menu).
    void setUpravitViditelne(bool videt);

    void FormShow();
    void ComboBox1Change();
    void DataSource1DataChange();
    void DBGrid1DblClick();
    void acUpravitExecute();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void ukazRadekKurzoru();

    framework::Firma m_firma;
    db::Database m_ucet;
    std::unique_ptr<db::Cursor> m_kurzor;
    // The cursor read its rows when the grid was built; the first showing follows at once.
    bool m_cerstvyKurzor = true;
    std::optional<RidUcet> m_rid; // none: the control record could not be read, nothing is corrected

    QLabel *lbPocetZaznamu;
    QPushButton *Button1, *Button2, *Button3;
    QComboBox *ComboBox1;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acUpravit, *acZpet;
    TForm14 *m_editor = nullptr;
    TForm41 *m_hledani = nullptr;
    TForm42 *m_filtr = nullptr;
};

// The newer browse window ("nové"): an empty grid under the company header.
class TForm188 : public QDialog {
    Q_OBJECT
public:
    explicit TForm188(const framework::Firma &firma, QWidget *parent = nullptr);
    const framework::Firma &firma() const { return m_firma; }
    void FormShow();

protected:
    void showEvent(QShowEvent *e) override;

private:
    framework::Firma m_firma;
};

} // namespace ledger
