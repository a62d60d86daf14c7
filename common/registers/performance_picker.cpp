/*
 * Lets the user pick a performance by typing part of its name. VyberVykon opens the company's
 * table, runs the first search, moves to the performance already entered and shows the dialog;
 * each change of the search text then queries again. The grid's current row is the selection
 * throughout: typing resets it, the arrow keys and the mouse move it, and vysledek reads it after
 * the dialog is accepted. Focus starts in the search box, so eventFilter passes the arrow keys on
 * to the grid.
 */
#include "common/registers/performance_picker.h"

#include "common/data/data_module.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

TfrmVykonyVyber::TfrmVykonyVyber(db::Database ucet, QWidget *parent)
    : QDialog(parent), m_ucet(std::move(ucet)),
      m_model(new ui::TableModel({{QStringLiteral("Text"), QStringLiteral("Název"), 240},
                                  {QStringLiteral("Vykon"), QStringLiteral("Výkon"), 60, {}, Qt::AlignRight | Qt::AlignVCenter}},
                                 this))
{
    setObjectName(QStringLiteral("frmVykonyVyber"));
    setWindowTitle(QStringLiteral("Vyber výkon"));
    grVykony = new ui::DataGrid(this);
    grVykony->setObjectName(QStringLiteral("grVykony"));
    grVykony->setSourceModel(m_model);
    grVykony->setCellPainter(framework::Radek);
    edHledej = new QLineEdit(this);
    edHledej->setObjectName(QStringLiteral("edHledej"));
    // Without the filter the arrow keys typed in the search box would not reach the grid.
    edHledej->installEventFilter(this);
    auto *vyber = new QPushButton(QStringLiteral("Vyber"), this);
    vyber->setObjectName(QStringLiteral("btVyber"));
    // As the default button it lets Enter accept the current row straight from the search box.
    vyber->setDefault(true);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));
    zpet->setAutoDefault(false);

    auto *dole = new QHBoxLayout;
    dole->addWidget(edHledej, 1);
    dole->addWidget(vyber);
    dole->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grVykony, 1);
    layout->addLayout(dole);
    resize(420, 420);

    connect(vyber, &QPushButton::clicked, this, &QDialog::accept);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    // With an empty list there is no current row, and a double click must not close the dialog.
    connect(grVykony, &QAbstractItemView::doubleClicked, this, [this] {
        if (grVykony->currentRow() >= 0)
            accept();
    });
    connect(edHledej, &QLineEdit::textChanged, this, [this] { framework::guarded([this] { edHledejChange(); }); });
    framework::VzhledGlobal(this);
}

// Each new result selects its first row, so typing and then Enter picks the first match. With no
// match the row is set to -1, which vysledek takes as no choice.
void TfrmVykonyVyber::edHledejChange()
{
    const Dotaz d = hledaniVykonu(edHledej->text());
    m_model->setQuery(m_ucet, d.sql, d.params);
    grVykony->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

// Looks only among the rows now in the model, so a search must have run before it.
void TfrmVykonyVyber::najdi(int vykon)
{
    const int r = m_model->rowOf(QStringLiteral("Vykon"), vykon);
    if (r >= 0)
        grVykony->setCurrentRow(r);
}

// Accepting with no current row keeps the original text, so a search without a match cannot wipe
// the caller's value.
QString TfrmVykonyVyber::vysledek(const QString &puvodni) const
{
    const int r = grVykony->currentRow();
    if (r < 0)
        return puvodni;
    return vysledekVyberu(m_model->value(r, QStringLiteral("Vykon")).toInt());
}

QString TfrmVykonyVyber::VyberVykon(const framework::Firma &firma, const QString &APuvodniHodnota, QWidget *parent)
{
    io::Result<db::Database> ucet = otevriTabulku(NactiFirmu(firma).dbUcet, QStringLiteral("Vykony"));
    if (!ucet)
        throw db::Error(ucet.error());
    TfrmVykonyVyber okno(ucet.value(), parent);
    // Called by hand because textChanged fires only when the text changes, and the box starts
    // empty. It must come before najdi, which needs the rows loaded.
    okno.edHledejChange();
    bool ok = false;
    // Text that is not a number, or is below 1, leaves the first row selected.
    const int puvodni = APuvodniHodnota.trimmed().toInt(&ok);
    if (ok && puvodni > 0)
        okno.najdi(puvodni);
    okno.edHledej->setFocus();
    if (ui::execDialog(okno) != QDialog::Accepted)
        return APuvodniHodnota;
    return okno.vysledek(APuvodniHodnota);
}

// Returns true only when it has moved the row, which keeps that key from the search box. At either
// end the key goes on to the base class: with three rows and row 2 current, Down tests 3 < 3 and
// moves nothing. An empty list is covered too, as row -1 gives 0 < 0.
bool TfrmVykonyVyber::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edHledej && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int r = grVykony->currentRow();
        if (key == Qt::Key_Down && r + 1 < m_model->rowCount()) {
            grVykony->setCurrentRow(r + 1);
            return true;
        }
        if (key == Qt::Key_Up && r > 0) {
            grVykony->setCurrentRow(r - 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace common
