#pragma once
// A list window of the payroll registers: the rows of a query over the payroll folder in DBGrid1,
// Enter and a double click edit, the delete key deletes, each while its action is enabled.
#include "platform/db/db.h"
#include "platform/io/result.h"
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;

namespace ui {
class DataGrid;
}

namespace payroll {

class SeznamRegistru : public QDialog {
    Q_OBJECT
public:
    ~SeznamRegistru() override;
    ui::DataGrid *DBGrid1;

protected:
    SeznamRegistru(const QString &jmeno, const QString &titulek, std::vector<ui::TableColumn> sloupce, QWidget *parent);

    void otevriSlozku(const QString &dirMzdy);
    virtual QString dotaz() const = 0;
    virtual QVariantMap parametry() const { return {}; }
    // Reads the rows again and stands on the row of that Pocitadlo, else on row `jinak`.
    void nacti(const QVariant &naKlic = {}, int jinak = 0);
    virtual void nastavAkce() = 0;
    bool maRadky() const;
    db::Record aktualni() const;
    qint64 aktualniPocitadlo() const;
    // Enter and a double click trigger `upravit`, the key `mazani` triggers `smazat`.
    void napoj(QAction *upravit, QAction *smazat, const QKeySequence &mazani);
    virtual void upravitZMrizky(); // Enter or a double click in the grid
    // Runs the editor; after OK stores through `uloz` (its failure shown) and stands on the row
    // stored, else on the row that was current.
    void upravEditorem(QDialog &editor, const std::function<io::Result<qint64>()> &uloz);
    // After the question (Yes) deletes the current row; the list stays at the same position.
    void smazAktualni(const QString &otazka, const QString &titulek,
                      const std::function<io::Status(db::Database &, qint64)> &smaz);

    void showEvent(QShowEvent *event) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;

private:
    QAction *m_upravit = nullptr;
    QAction *m_smazat = nullptr;
    QKeySequence m_mazani;
};

} // namespace payroll
