#pragma once
// A list window of the livestock registers: the rows of a query over the Zvirata folder in
// DBGrid1, the actions Přidat, Opravit, Smazat, Tisk and Zpět; Enter edits, Delete deletes and a
// double click edits, each only while its action is enabled.
#include "livestock/app/windows.h"
#include "platform/db/db.h"
#include "platform/io/result.h"
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QVBoxLayout;

namespace ui {
class DataGrid;
}

namespace livestock {

class SeznamZvirat : public QDialog {
    Q_OBJECT
public:
    ~SeznamZvirat() override;

    // The main window's state: the folder and the code lists reloaded after each change.
    void otevri(StavZvirat &stav);
    ui::DataGrid *grid() const { return DBGrid1; }
    const StavZvirat *stav() const { return m_stav; }

    virtual void acPridatExecute() = 0;
    virtual void acOpravitExecute() = 0;
    virtual void acSmazatExecute() = 0;
    virtual void acTiskExecute() = 0;

protected:
    SeznamZvirat(const QString &jmeno, const QString &titulek, std::vector<ui::TableColumn> sloupce, QWidget *parent);

    QVBoxLayout *rozloz(const QList<QAction *> &akce, int sirka);
    virtual QString dotaz() const = 0;
    virtual QVariantMap parametry() const { return {}; }
    // Reads the rows again and stands on the row of that Pocitadlo, else on row `jinak`.
    void nacti(const QVariant &naKlic = {}, int jinak = 0);
    virtual void nastavAkce(); // Opravit and Smazat need a row
    virtual void dvojklik();   // a double click while "Opravit" is disabled
    virtual void FormShow();
    bool maRadky() const;
    db::Record aktualni() const;
    qint64 aktualniPocitadlo() const;
    bool upravenoDialogem(QDialog &dialog); // accepted; the grid takes the focus back either way
    virtual void poZmene() {} // the main window's code list read again
    // After the add dialog: the row whose `pole` is `cislo` when added, else the row that was current.
    void poPridani(bool pridano, qint64 zpet, const QString &pole, int cislo);
    // After the question (Yes) deletes the current row; the list stays at the same position.
    void smazAktualni(const QString &otazka, const QString &titulek,
                      const std::function<io::Status(db::Database &, qint64)> &smaz);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    StavZvirat *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acPridat, *acOpravit, *acSmazat, *acTisk, *acZpet;
};

} // namespace livestock
