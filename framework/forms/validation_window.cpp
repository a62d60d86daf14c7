/*
 * Shows the findings of a check in a modal dialog and turns the user's choice into a yes or no for
 * the save. The static ZobrazVysledek builds the dialog, restores its size and place, fills it
 * through naplnit and runs it. The two buttons only accept or reject; the final answer also
 * depends on the list of blocking errors. The size outlives each dialog in a static value.
 */
#include "framework/forms/validation_window.h"

#include "framework/base/globals.h"
#include "platform/ui/modal.h"
#include "platform/ui/window_place.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace framework {

namespace {
// Size of the last showing, for the rest of the run; its place is kept as every dialog's is.
std::optional<QSize> &velikost()
{
    static std::optional<QSize> v;
    return v;
}
} // namespace

TfrmValidaceDat::TfrmValidaceDat(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmValidaceDat"));
    setWindowTitle(QStringLiteral("Validace dat"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(604 * 96 / 120, 252 * 96 / 120);

    m_lvChyby = new QTreeWidget(this);
    m_lvChyby->setObjectName(QStringLiteral("lvChyby"));
    m_lvChyby->setColumnCount(1);
    m_lvChyby->setRootIsDecorated(false);
    m_lvChyby->setIconSize(QSize(16, 16));
    m_lvChyby->setColumnWidth(0, 400);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnTlacitka"));
    m_btnPokracovat = new QPushButton(QStringLiteral("Přesto uložit"), panel);
    m_btnPokracovat->setObjectName(QStringLiteral("btnPokracovat"));
    m_btnPokracovat->setDefault(true);
    m_btnOpravit = new QPushButton(QStringLiteral("Zpět k editaci"), panel);
    m_btnOpravit->setObjectName(QStringLiteral("btnOpravit"));

    auto *buttons = new QHBoxLayout(panel);
    buttons->addStretch();
    buttons->addWidget(m_btnPokracovat);
    buttons->addWidget(m_btnOpravit);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lvChyby, 1);
    layout->addWidget(panel);

    connect(m_btnPokracovat, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnOpravit, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmValidaceDat::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    lvChybyResize();
}

void TfrmValidaceDat::lvChybyResize()
{
    // The single column follows the width of the viewport, so it is set again after each resize
    // and once the list is filled.
    m_lvChyby->setColumnWidth(0, qMax(0, m_lvChyby->viewport()->width()));
}

void TfrmValidaceDat::naplnit(const QStringList &propustne, const QStringList &nepropustne)
{
    const QIcon blokujici = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon varovani = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Blocking errors come first. The user role keeps the kind of each row: 0 for blocking, 1 for
    // a warning. The tree given to the constructor owns the items.
    for (const QString &t : nepropustne) {
        auto *item = new QTreeWidgetItem(m_lvChyby, QStringList{t});
        item->setIcon(0, blokujici);
        item->setData(0, Qt::UserRole, 0);
    }
    for (const QString &t : propustne) {
        auto *item = new QTreeWidgetItem(m_lvChyby, QStringList{t});
        item->setIcon(0, varovani);
        item->setData(0, Qt::UserRole, 1);
    }
    m_lvChyby->header()->hide();
    if (!nepropustne.isEmpty() && !propustne.isEmpty())
        setWindowTitle(QStringLiteral("Propustné a nepropustné chyby"));
    else if (!nepropustne.isEmpty())
        setWindowTitle(QStringLiteral("Nepropustné chyby"));
    else
        setWindowTitle(QStringLiteral("Propustné chyby (varování)"));
    lvChybyResize();
    // One blocking error is enough to disable saving, however many warnings stand beside it.
    m_btnPokracovat->setEnabled(nepropustne.isEmpty());
}

bool TfrmValidaceDat::ZobrazVysledek(const QStringList &APropustne, const QStringList &ANepropustne)
{
    if (APropustne.isEmpty() && ANepropustne.isEmpty())
        return true;
    // Read before the dialog exists, as it serves both as parent and as the window to centre on;
    // it is null when no window of the program is active.
    QWidget *main = QApplication::activeWindow();
    TfrmValidaceDat okno(main);
    // The size must be set before the place, because centring uses half of it: a 483 by 201 dialog
    // over a centre at 500, 400 goes to 259, 300.
    if (velikost())
        okno.resize(*velikost());
    if (!ui::obnovPolohu(okno) && main)
        okno.move(main->geometry().center() - okno.rect().center());
    okno.naplnit(APropustne, ANepropustne);
    const int result = ui::execDialog(okno);
    // Kept whichever way the dialog was closed, so a cancelled showing also sets the size of the
    // next.
    velikost() = okno.size();
    // Without blocking errors only: a disabled button cannot have saved.
    return result == QDialog::Accepted && ANepropustne.isEmpty();
}

bool TfrmValidaceDat::ZobrazVysledek()
{
    // Warnings go first, blocking errors second; swapped, warnings would stop the save and
    // blocking errors would let it through.
    return ZobrazVysledek(globals().FChybyPropustne, globals().FChybyNepropustne);
}

} // namespace framework

