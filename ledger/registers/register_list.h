#pragma once
// A register window over one table of a company's agenda folder (Ucet unless said): the rows in
// an index's order in DBGrid1, the actions Přidat, Upravit, Smazat, Tisk and Zpět, Enter and
// double click editing. The windows of the registers fill in adding, editing and printing.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;

namespace ui {
class DataGrid;
}

namespace ledger {

class SeznamRegistru : public QDialog {
    Q_OBJECT
public:
    ~SeznamRegistru() override;

    void otevri(const framework::Firma &firma); // the open company's table, read again at the next showing
    void FormShow();
    ui::DataGrid *grid() const { return DBGrid1; }

    virtual void acPridatExecute() = 0;
    virtual void acUpravitExecute() = 0;
    virtual void acSmazatExecute() = 0;
    virtual void acTiskExecute() = 0;

protected:
    struct Tabulka {
        QString jmeno;   // objectName of the window
        QString titulek; // caption, followed by the company header once a company is open
        QString tabulka;
        QString index;
        QKeySequence pridat; // shortcut of "Přidat"
        framework::Agenda agenda = framework::Agenda::Ucet; // the folder whose table it is
    };
    SeznamRegistru(const Tabulka &t, std::vector<ui::TableColumn> sloupce, QWidget *parent);

    // The buttons of the actions in this order above the grid.
    void rozloz(const QList<QAction *> &akce, int sirka);
    // Reads the rows again and stands on the row of that Pocitadlo (else the first).
    void nacti(const QVariant &naKlic = {});
    virtual void nastavAkce(); // Upravit and Smazat need a row, Přidat a company
    bool maRadky() const;
    db::Record aktualni() const; // the grid's current row, empty when none
    // Shows the detail dialog on the row (a new one has Pocitadlo 0) and writes what it collects
    // when "Uložit" closed it; the written row becomes current.
    template <class Radek, class Detail>
    void vDetailu(Detail &detail, const Radek &radek, qint64 (*zapis)(db::Database &, const Radek &))
    {
        if (!m_db)
            return;
        detail.load(radek);
        if (!potvrzeno(detail))
            return;
        Radek novy = detail.collect();
        novy.pocitadlo = radek.pocitadlo;
        nacti(zapis(*m_db, novy));
    }
    bool potvrzeno(QDialog &detail); // accepted; otherwise the grid takes the focus back on its row
    // After the question (Yes), deletes the current row; the following (else the preceding) becomes current.
    void smazAktualni(const QString &otazka, const QString &titulek,
                      const std::function<void(db::Database &, qint64)> &smaz);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acPridat, *acUpravit, *acSmazat, *acTisk, *acZpet;

private:
    Tabulka m_t;
    std::unique_ptr<db::Cursor> m_cursor; // the grid's rows
};

} // namespace ledger
