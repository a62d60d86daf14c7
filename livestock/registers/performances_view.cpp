/*
 * Shows performances and accounts from a ledger database in two grids side by side. The
 * constructor builds both tables empty; otevri then opens the database in the given folder and
 * fills them. The window owns that database and the models query it, so the models are emptied
 * before it is closed.
 */
#include "livestock/registers/performances_view.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace livestock {

TForm36::TForm36(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form36"));
    setWindowTitle(QStringLiteral("Povolené výkony a účty"));
    // Column keys here and below have to match field names of the tables, since otevri selects
    // every field and names none.
    m_vykony = new ui::TableModel({{QStringLiteral("Vykon"), QStringLiteral("výkon"), 60},
                                   {QStringLiteral("Text"), QStringLiteral("slovní vyjádření"), 220}},
                                  this);
    m_ucty = new ui::TableModel({{QStringLiteral("Su"), QStringLiteral("SU"), 50},
                                 {QStringLiteral("Au"), QStringLiteral("AU"), 50},
                                 {QStringLiteral("Nazev"), QStringLiteral("slovní vyjádření"), 220}},
                                this);
    DBGrid1 = framework::mrizkaRegistru(this, m_vykony);
    DBGrid2 = framework::mrizkaRegistru(this, m_ucty);
    // Gives the accounts grid an object name of its own, so a lookup by name can tell the two
    // apart.
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    auto *vykony = new QGroupBox(QStringLiteral("Povolené výkony"), this);
    (new QVBoxLayout(vykony))->addWidget(DBGrid1);
    auto *ucty = new QGroupBox(QStringLiteral("Povolené účty"), this);
    (new QVBoxLayout(ucty))->addWidget(DBGrid2);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(vykony);
    layout->addWidget(ucty);
    resize(820, 480);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm36::~TForm36()
{
    // The member m_ucet is destroyed right after this body, while the models, as Qt children, live
    // on until the QDialog base is torn down. Clearing them here lets go of the database while it
    // is still open.
    m_vykony->clear();
    m_ucty->clear();
}

void TForm36::otevri(const QString &dirUcet)
{
    framework::vzhled(this);
    m_ucet = std::make_unique<db::Database>(dirUcet);
    // Pocitadlo settles the order of rows that share the same Vykon.
    m_vykony->setQuery(*m_ucet, QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo"));
    m_ucty->setQuery(*m_ucet, QStringLiteral("SELECT * FROM Osnova ORDER BY Su, Au"));
}

} // namespace livestock
