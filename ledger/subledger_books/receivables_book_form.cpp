/*
 * Lets the user limit the book of receivables or payables and shows its preview. Both print
 * buttons lead to tiskni with their side; it reads the control record, checks the account, turns
 * the fields into limits, builds the book and passes its lines to the print form. The company must
 * be set before a run, because the folder and the year come from it. Closing the dialog with Back
 * or Escape changes no data.
 */
#include "ledger/subledger_books/receivables_book_form.h"

#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/books/dialog_parts.h"
#include "ledger/journal/control.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ledger::subledger_books {

TForm127::TForm127(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form127"));
    setWindowTitle(QStringLiteral("Pohledávky a závazky"));
    scCfaOd = books::ciselnePole(this, QStringLiteral("scCfaOd"), 13);
    scCfaDo = books::ciselnePole(this, QStringLiteral("scCfaDo"), 13);
    scDodOdbOd = books::ciselnePole(this, QStringLiteral("scDodOdbOd"), 6);
    scDodOdbDo = books::ciselnePole(this, QStringLiteral("scDodOdbDo"), 6);
    scMesicZuctovaniOd = books::ciselnePole(this, QStringLiteral("scMesicZuctovaniOd"), 2);
    scMesicZuctovaniDo = books::ciselnePole(this, QStringLiteral("scMesicZuctovaniDo"), 2);
    scSU = books::ciselnePole(this, QStringLiteral("scSU"), 3);

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    // Places one line of the grid. A null second field leaves the "Do" column empty, as for the
    // account, which is a single value and not a range.
    auto radek = [&](int i, const QString &popis, QLineEdit *od, QLineEdit *po) {
        l->addWidget(new QLabel(popis, this), i, 0);
        l->addWidget(od, i, 1);
        if (po)
            l->addWidget(po, i, 2);
    };
    radek(1, QStringLiteral("Číslo faktury"), scCfaOd, scCfaDo);
    radek(2, QStringLiteral("Číslo dodavatele/odběratele"), scDodOdbOd, scDodOdbDo);
    radek(3, QStringLiteral("Faktury zúčtované v měsíci"), scMesicZuctovaniOd, scMesicZuctovaniDo);
    radek(4, QStringLiteral("Účet SU"), scSU, nullptr);

    auto *btPohledavky = new QPushButton(QStringLiteral("Kniha pohledávek"), this);
    btPohledavky->setObjectName(QStringLiteral("btPohledavky"));
    auto *btZavazky = new QPushButton(QStringLiteral("Kniha závazků"), this);
    btZavazky->setObjectName(QStringLiteral("btZavazky"));
    auto *btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btPohledavky);
    tlacitka->addWidget(btZavazky);
    tlacitka->addStretch(1);
    tlacitka->addWidget(btZpet);
    l->addLayout(tlacitka, 5, 0, 1, 3);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(btPohledavky, &QPushButton::clicked, this, [this] { framework::guarded([this] { tiskni(Kniha::Pohledavky); }); });
    connect(btZavazky, &QPushButton::clicked, this, [this] { framework::guarded([this] { tiskni(Kniha::Zavazky); }); });
}

void TForm127::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    QDialog::showEvent(e);
    // Runs at every showing, so a dialog opened again starts at the first field while the earlier
    // texts are still in place.
    scCfaOd->setFocus();
}

ZadaniKnihy TForm127::zadani() const
{
    // The order must follow the members of ZadaniKnihy. They are all strings, so two swapped
    // fields would still compile and limit the wrong thing.
    return {scCfaOd->text(), scCfaDo->text(), scDodOdbOd->text(), scDodOdbDo->text(),
            scMesicZuctovaniOd->text(), scMesicZuctovaniDo->text(), scSU->text()};
}

// A control record that cannot be read or an account foreign to the side ends the run before the
// journal database is opened. Month warnings are different: they are shown one after another and
// the run goes on with the limits as typed.
void TForm127::tiskni(Kniha kniha)
{
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid) {
        ui::warning(rid.error());
        return;
    }
    // The check depends on the side, so the same account can pass for one button and be refused
    // for the other.
    const io::Status su = kontrola_su(*rid, kniha, scSU->text());
    if (!su) {
        ui::information(su.error());
        scSU->setFocus();
        return;
    }
    QStringList varovani;
    const ZadaniKnihy z = zadani();
    const MezeKnihy m = nastav_meze(z, &varovani);
    for (const QString &v : varovani)
        ui::information(v);
    db::Database ucet(m_firma.ucet());
    // k is declared after ucet and is therefore destroyed first, which lets its work table be
    // dropped while the database object still exists.
    const KnihaFaktur k = sestav_knihu(ucet, m_firma.rok, *rid, kniha, m);
    // The report belongs to m_tisk, not to this method, and stays there until the next print
    // replaces it.
    m_tisk.priprav(k.radky, kniha, omezeni(m, kniha), m_firma.rok, m_firma.udaje).preview();
}

} // namespace ledger::subledger_books
