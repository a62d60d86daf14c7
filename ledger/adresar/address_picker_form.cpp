/*
 * Searches the address book as the user types and lets one row be chosen. otevri must come before
 * the form is shown, because vyhledej does nothing without a database. Each show starts with an
 * empty search text and a new query, and later changes of the text repeat the query. The caller
 * reads the current row with vybrana after the form is accepted.
 */
#include "ledger/adresar/address_picker_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TForm138::TForm138(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form138"));
    setWindowTitle(QStringLiteral("výběr adresy"));

    hledej = new framework::TklEdit(this);
    hledej->setObjectName(QStringLiteral("hledej"));
    // Enter chooses the row; it must not move the focus on.
    hledej->setSwitchAmong(framework::saNone);
    m_model = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("číslo"), 60},
                                  {QStringLiteral("Radek1"), QStringLiteral("název"), 220},
                                  {QStringLiteral("Radek4"), QStringLiteral("obec"), 180},
                                  {QStringLiteral("Ico"), QStringLiteral("ič"), 90}},
                                 this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    hledej->installEventFilter(this);

    acVyber = framework::pridejAkci(this, QStringLiteral("acVyber"), QStringLiteral("vyber"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("zpět"), Qt::Key_Escape);
    acX = framework::pridejAkci(this, QStringLiteral("acX"), QStringLiteral("X"));

    auto *horni = new QHBoxLayout;
    horni->addWidget(hledej, 1);
    horni->addWidget(framework::tlacitkoAkce(acX, this, QStringLiteral("btX")));
    auto *dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(framework::tlacitkoAkce(acVyber, this, QStringLiteral("btVyber")));
    dolni->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    layout->addLayout(dolni);
    resize(620, 420);

    connect(acVyber, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Clearing a filled box emits textChanged, which searches again, so no call is needed here.
    connect(acX, &QAction::triggered, this, [this] {
        hledej->clear();
        hledej->setFocus();
    });
    connect(hledej, &QLineEdit::textChanged, this, [this] { framework::guarded([this] { vyhledej(); }); });
}

TForm138::~TForm138() = default;

// The rows are dropped before their database is replaced. The new one is opened first and the old
// one released after it, so an exception while opening leaves the old one in place.
void TForm138::otevri(const QString &ucetniSlozka)
{
    m_model->clear();
    m_db = std::make_unique<db::Database>(ucetniSlozka);
}

void TForm138::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // Without the blocker, clearing a leftover text would run the search twice.
    const QSignalBlocker b(hledej);
    hledej->clear();
    hledej->setFocus();
    framework::guarded([this] { vyhledej(); });
}

void TForm138::vyhledej()
{
    if (!m_db)
        return;
    const DotazAdres d = ledger::vyhledej(hledej->text());
    m_model->setQuery(*m_db, d.sql, d.params);
    // The first row becomes current so that Enter straight after typing picks it; -1 means no row.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

// acVyber accepts even when the list is empty, so the caller must be ready for an empty Adresa.
Adresa TForm138::vybrana() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? Adresa{} : adresy().read(m_model->recordAt(r));
}

bool TForm138::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == hledej || watched == DBGrid1) && framework::jeEnter(event)) {
        // Returning true stops the key here, so neither the box nor a default button of the dialog
        // acts on it as well.
        acVyber->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
