/*
 * Shows one book in a grid and starts the service runs over it. Each run's action goes through a
 * guarded slot to its Execute method, which hands chod a closure and a success text; chod runs it,
 * reloads the grid and reports. The database is open only between the start and the end of otevri,
 * and the closures rely on chod's test of m_db before they dereference it.
 */
#include "invoicing/books/service_runs_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "invoicing/books/book_grid.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace invoicing {

TForm32::TForm32(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm32"));
    setWindowTitle(QStringLiteral("Servisní chody pro faktury přijaté"));
    lbKniha = new QLabel(this);
    lbKniha->setObjectName(QStringLiteral("lbKniha"));
    acSrovnat = framework::pridejAkci(this, QStringLiteral("acSrovnat"), QStringLiteral("Srovnat číselnou řadu"));
    acBlokovat = framework::pridejAkci(this, QStringLiteral("acBlokovat"), QStringLiteral("Blokovat záznamy"));
    acOdblokovat = framework::pridejAkci(this, QStringLiteral("acOdblokovat"), QStringLiteral("Odblokovat záznamy"));
    acVytvoritProstor = framework::pridejAkci(this, QStringLiteral("acVytvoritProstor"), QStringLiteral("Vytvořit prostor"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *za = new framework::TklEdit(this);
    za->setObjectName(QStringLiteral("edZa"));
    za->setMaxLength(6);
    framework::filtrujCelaCisla(za, 6);
    edZa = za;
    auto *pridat = new framework::TklEdit(this);
    pridat->setObjectName(QStringLiteral("edPridat"));
    // Together with the 6 digits of edZa this keeps both numbers well inside int.
    pridat->setMaxLength(3);
    framework::filtrujCelaCisla(pridat, 3);
    edPridat = pridat;

    auto *panel = new QGridLayout;
    panel->addWidget(new QLabel(QStringLiteral("Pro knihu"), this), 0, 0);
    panel->addWidget(lbKniha, 0, 1);
    panel->addWidget(framework::tlacitkoAkce(acSrovnat, this, QStringLiteral("btSrovnat")), 1, 0, 1, 2);
    panel->addWidget(framework::tlacitkoAkce(acBlokovat, this, QStringLiteral("btBlokovat")), 2, 0, 1, 2);
    panel->addWidget(framework::tlacitkoAkce(acOdblokovat, this, QStringLiteral("btOdblokovat")), 3, 0, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("Za pořadovým číslem"), this), 4, 0);
    panel->addWidget(edZa, 4, 1);
    panel->addWidget(new QLabel(QStringLiteral("Přidat záznamů"), this), 5, 0);
    panel->addWidget(edPridat, 5, 1);
    panel->addWidget(framework::tlacitkoAkce(acVytvoritProstor, this, QStringLiteral("btVytvoritProstor")), 6, 0, 1, 2);
    panel->setRowStretch(7, 1);
    panel->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")), 8, 0, 1, 2);

    // The model belongs to the form and outlives the database, so it is emptied and refilled at
    // each opening.
    m_model = new ui::TableModel(sloupceKnihy(true), this);
    // Every cell of a row still to pay is red.
    DBGrid1 = mrizkaKnihy(this, m_model, [this](int row, const QString &) {
        // Amounts are doubles, so a remainder such as 0.0004 counts as paid. The absolute value
        // makes an overpaid row, say -5, red as well.
        return std::fabs(m_model->value(row, QStringLiteral("Zbyva")).toDouble()) >= 0.001;
    });
    auto *l = new QHBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addLayout(panel);
    resize(1100, 600);

    // Turns a member function into a slot that runs under guarded. The pointer h is captured by
    // value, because the slot is called long after this lambda has returned.
    const auto chranene = [this](void (TForm32::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(acSrovnat, &QAction::triggered, this, chranene(&TForm32::acSrovnatExecute));
    connect(acBlokovat, &QAction::triggered, this, chranene(&TForm32::acBlokovatExecute));
    connect(acOdblokovat, &QAction::triggered, this, chranene(&TForm32::acOdblokovatExecute));
    connect(acVytvoritProstor, &QAction::triggered, this, chranene(&TForm32::acVytvoritProstorExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(edZa, &QLineEdit::textChanged, this, [this] { nastavProstor(); });
    connect(edPridat, &QLineEdit::textChanged, this, [this] { nastavProstor(); });
    // Both fields start empty and no textChanged has come yet, so the action is disabled here by
    // hand.
    nastavProstor();
}

TForm32::~TForm32() = default;

void TForm32::nastavProstor()
{
    acVytvoritProstor->setEnabled(lze_vytvorit_prostor(edZa->text(), edPridat->text()));
}

void TForm32::otevri(const framework::Firma &firma, const QString &dirFaktury, int kniha)
{
    m_firma = firma;
    m_kniha = kniha;
    // Drops the rows of the previous opening first, so that a failure to open the database does
    // not leave another book's rows in the model.
    m_model->clear();
    m_db = std::make_unique<db::Database>(dirFaktury);
    // Has to come before nacti, which selects from the book's table.
    zaloz_knihu_faktur(*m_db, kniha);
    lbKniha->setText(QString::number(kniha));
    framework::vzhled(this);
    nacti();
    ui::execDialog(*this);
    // Reached after the modal dialog closes; from then on chod returns at once.
    m_db.reset();
}

void TForm32::nacti()
{
    // The same order as the walk of the runs, so after renumbering the open year's rows read 1, 2,
    // 3 downwards. All columns are read, as the colouring needs Zbyva.
    m_model->setQuery(*m_db, QStringLiteral("SELECT * FROM %1 ORDER BY Rok, Por_cislo, Pocitadlo").arg(tabulkaKnihy(m_kniha)));
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    DBGrid1->setFocus();
}

void TForm32::chod(const std::function<io::Status()> &beh, const QString &hotovo)
{
    if (!m_db)
        return;
    // Stops repainting during the run; it is turned on again below even when the run throws, since
    // the inner guarded call returns instead of letting the exception through.
    DBGrid1->setUpdatesEnabled(false);
    io::Status s;
    const bool probehlo = framework::guarded([&] { s = beh(); });
    DBGrid1->setUpdatesEnabled(true);
    // Reloads whatever the outcome, so the grid shows what the database really holds.
    nacti();
    // After an exception s still has its default value, which means success, so going on would
    // show the success text.
    if (!probehlo)
        return;
    if (!s)
        ui::error(s.error());
    else
        ui::information(hotovo);
}

void TForm32::acSrovnatExecute()
{
    // Only rows of the company's current year are renumbered, though the grid shows every year.
    chod([this] { return srovnej_ciselnou_radu(*m_db, m_kniha, m_firma.rok); },
         QStringLiteral("Srovnání pořadových čísel do jednotné číselné řady úspěšně skončeno."));
}

void TForm32::acBlokovatExecute()
{
    // Unlike the numbering runs this ignores the year, so older rows are blocked too.
    chod([this] { return blokuj_soubor(*m_db, m_kniha, true); }, QStringLiteral("Všechny věty byly zablokované."));
}

void TForm32::acOdblokovatExecute()
{
    chod([this] { return blokuj_soubor(*m_db, m_kniha, false); }, QStringLiteral("Všechny věty byly odblokované."));
}

void TForm32::acVytvoritProstorExecute()
{
    // The action is disabled in this case already; the test covers a direct call of this public
    // method.
    if (!lze_vytvorit_prostor(edZa->text(), edPridat->text()))
        return;
    const int za = edZa->text().trimmed().toInt(), pridat = edPridat->text().trimmed().toInt();
    // Capturing the locals by reference is enough, because chod calls the closure before it
    // returns.
    chod([&] { return vytvor_prostor(*m_db, m_kniha, m_firma.rok, za, pridat); },
         QStringLiteral("Prostor pro nové věty byl úspěšně vytvořen."));
}

} // namespace invoicing
