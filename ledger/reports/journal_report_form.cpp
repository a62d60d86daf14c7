/*
 * Collects the journal's filter in a dialog and prints the result through a template. nastavFirmu
 * hands over the company and, at the first open one, fills the default months; after that the
 * fields stay as typed until the reset. Printing reads the widgets into a FiltrDeniku, lets
 * sestav_dotaz check and run it, and passes the rows with the same order number to pripravDenik.
 * The buttons go through actions, so a click and an action trigger share one handler.
 */
#include "ledger/reports/journal_report_form.h"

#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "ledger/books/dialog_parts.h"
#include "ledger/reports/template_data.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ledger::reports {

TForm134::TForm134(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form134"));
    setWindowTitle(QStringLiteral("Účetní deník"));
    scMesicOd = books::ciselnePole(this, QStringLiteral("scMesicOd"), 2);
    scMesicDo = books::ciselnePole(this, QStringLiteral("scMesicDo"), 2);
    scDavkaOd = books::ciselnePole(this, QStringLiteral("scDavkaOd"), 9);
    scDavkaDo = books::ciselnePole(this, QStringLiteral("scDavkaDo"), 9);
    scDokladOd = books::ciselnePole(this, QStringLiteral("scDokladOd"), 9);
    scDokladDo = books::ciselnePole(this, QStringLiteral("scDokladDo"), 9);
    scTridit = new QComboBox(this);
    scTridit->setObjectName(QStringLiteral("scTridit"));
    // The position in this list is the order number used by the query and the group label: 0
    // batch, 1 document, 2 posting date, 3 account. Items cannot be moved without changing both.
    scTridit->addItems({QStringLiteral("Dávka"), QStringLiteral("Číslo dokladu"), QStringLiteral("Data zúčtování"),
                        QStringLiteral("SU, AU, středisko")});
    scSeskupovat = new QCheckBox(QStringLiteral("Seskupovat s mezisoučty"), this);
    scSeskupovat->setObjectName(QStringLiteral("scSeskupovat"));
    scSeskupovat->setChecked(true);
    auto *btVse = new QPushButton(QStringLiteral("Vše"), this);
    btVse->setObjectName(QStringLiteral("btVse"));
    auto *btTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btTisk->setObjectName(QStringLiteral("btTisk"));

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Měsíc od-do"), this), 0, 0);
    l->addWidget(scMesicOd, 0, 1);
    l->addWidget(scMesicDo, 0, 2);
    lbMesicDo = new QLabel(QStringLiteral("0 pro stav k 1.1."), this);
    l->addWidget(lbMesicDo, 0, 3);
    l->addWidget(new QLabel(QStringLiteral("Dávka"), this), 1, 0);
    l->addWidget(scDavkaOd, 1, 1);
    l->addWidget(scDavkaDo, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Doklad"), this), 2, 0);
    l->addWidget(scDokladOd, 2, 1);
    l->addWidget(scDokladDo, 2, 2);
    l->addWidget(new QLabel(QStringLiteral("Třídit podle"), this), 3, 0);
    l->addWidget(scTridit, 3, 1, 1, 3);
    l->addWidget(scSeskupovat, 4, 0, 1, 4);
    l->addWidget(btVse, 5, 0);
    l->addWidget(btTisk, 5, 1, 1, 2);
    l->setRowStretch(6, 1);

    acVse = new QAction(QStringLiteral("Vše"), this);
    acVse->setObjectName(QStringLiteral("acVse"));
    acTisk = new QAction(QStringLiteral("Tisk"), this);
    acTisk->setObjectName(QStringLiteral("acTisk"));
    addActions({acVse, acTisk});
    connect(btVse, &QPushButton::clicked, acVse, &QAction::trigger);
    connect(btTisk, &QPushButton::clicked, acTisk, &QAction::trigger);
    connect(acVse, &QAction::triggered, this, [this] { vychozi_filtr(); });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskDenikExecute(); }); });
    // Typing into a first field copies its text into the second.
    connect(scDavkaOd, &QLineEdit::textEdited, scDavkaDo, &QLineEdit::setText);
    // textEdited fires on typing alone, not on setText or clear, so the reset does not set off
    // this copy, and a change to the second field stays until the first is typed in again.
    connect(scDokladOd, &QLineEdit::textEdited, scDokladDo, &QLineEdit::setText);
    // textChanged also fires for text set by code, so the reset brings the second month back after
    // a 0 had hidden it. The opening state has no to-month.
    connect(scMesicOd, &QLineEdit::textChanged, this, [this](const QString &t) {
        scMesicDo->setVisible(t.trimmed() != QLatin1String("0"));
    });
}

void TForm134::nastavFirmu(const framework::Firma &firma)
{
    // Must come first: the reset reads the year from m_firma.
    m_firma = firma;
    // A company that is not open leaves the flag unset, so the defaults wait for the first open
    // one; later companies keep what was typed.
    if (!m_vychozi && firma.otevrena()) {
        m_vychozi = true;
        vychozi_filtr();
    }
}

void TForm134::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!m_ukazano) {
        m_ukazano = true;
        framework::vzhled(this);
    }
    scDavkaOd->setFocus();
}

// The order and the grouping box keep their state.
void TForm134::vychozi_filtr()
{
    for (QLineEdit *e : {scDavkaOd, scDavkaDo, scDokladOd, scDokladDo})
        e->clear();
    const auto [od, do_] = vychoziMesice(m_firma.rok, io::Clock::today());
    scMesicOd->setText(QString::number(od));
    scMesicDo->setText(QString::number(do_));
}

void TForm134::acTiskDenikExecute()
{
    if (!m_firma.otevrena())
        return;
    // Six strings in the order of the struct's fields; swapping two still compiles and filters by
    // the wrong column.
    const FiltrDeniku f{scMesicOd->text(), scMesicDo->text(), scDavkaOd->text(), scDavkaDo->text(),
                        scDokladOd->text(), scDokladDo->text(), scTridit->currentIndex()};
    db::Database ucet(m_firma.ucet());
    const io::Result<UcetniDenik> denik = sestav_dotaz(ucet, m_firma.rok, f);
    if (!denik.ok())
        return ui::error(denik.error());
    report::TemplateReport r;
    pripravDenik(r, denik.value(), f.tridit, scSeskupovat->isChecked(), m_firma);
    framework::ZobrazSablonu(r, QStringLiteral("uc_ucetni_denik"));
}

} // namespace ledger::reports
