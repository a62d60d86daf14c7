/*
 * Lets the user edit one VAT row rule in a modal-style dialog and refuses to accept it while the
 * check reports errors. The caller passes a rule to load, shows the dialog and takes the edited
 * copy from collect. The check reads the texts of the fields, not the stored rule, and its
 * messages go to the list under the form. It runs again before accepting, whatever was checked
 * earlier.
 */
#include "ledger/vat/rule_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/fixed_places.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::vat {

namespace {
// The window becomes the parent and so deletes the field. With `cislice` set, input is also
// limited to whole numbers.
framework::TklEdit *pole(QWidget *okno, const char *jmeno, int delka, bool cislice)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QLatin1String(jmeno));
    e->setMaxLength(delka);
    if (cislice)
        framework::filtrujCelaCisla(e, delka);
    return e;
}
} // namespace

TForm176::TForm176(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form176"));
    setWindowTitle(QStringLiteral("DPH - součty pro řádky"));
    framework::setHelpFile(this, QStringLiteral("uc_dph_radky"));
    scRadek = pole(this, "scRadek", 3, true);
    scSU = pole(this, "scSU", 3, true);
    // AU takes no digit filter, because its patterns may contain asterisks, as in 1**.
    scAU = pole(this, "scAU", 3, false);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    framework::seznamKontrol(scChyby, 3);
    auto *pozn1 = new QLabel(QStringLiteral("Nezadáte-li AÚ, budou se brát všechny AÚ pro zvolený SÚ.\n"
                                            "AÚ lze zadávat hvězdičkovou konvencí (např. 1** = 100 až 199)."),
                             this);
    pozn1->setObjectName(QStringLiteral("Label4"));
    auto *pozn2 = new QLabel(QStringLiteral("V těchto kódech lze uvádět hodnoty vývozu z JCD. Hodnota vývozu se "
                                            "vezme z výše uvedených účtů, obsahuje-li text zápisu JCD a za ním "
                                            "částku v celých korunách, např. (JCD12500)."),
                             this);
    pozn2->setObjectName(QStringLiteral("Label5"));
    pozn2->setWordWrap(true);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Řádek"), this), 0, 0);
    g->addWidget(scRadek, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("SU"), this), 1, 0);
    g->addWidget(scSU, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("AU"), this), 2, 0);
    g->addWidget(scAU, 2, 1);

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));

    // The grid and the button row are created without a parent; addLayout hands them over to this
    // layout, which belongs to the dialog.
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(pozn1);
    l->addWidget(pozn2);
    l->addWidget(scChyby);
    l->addLayout(tlacitka);

    connect(acUlozit, &QAction::triggered, this, &TForm176::acUlozitExecute);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    for (QLineEdit *e : {scRadek, scSU, scAU})
        connect(e, &QLineEdit::editingFinished, this, [this] { kontrola(); });
}

// The whole rule is kept, so that collect can return the members the form does not show. A rule
// with pocitadlo 0 starts with AU "0", whatever its own au holds. No check runs here; showEvent
// does that, so load belongs before showing.
void TForm176::load(const PravidloDph &p)
{
    m_pravidlo = p;
    scRadek->setText(QString::number(p.radek));
    scSU->setText(QString::number(p.su));
    scAU->setText(p.pocitadlo == 0 ? QStringLiteral("0") : p.au);
    scRadek->setFocus();
}

// Starts from the loaded rule and replaces the three edited members. It does no checking: a row or
// SU that is not a number becomes 0, so call it after the dialog was accepted.
PravidloDph TForm176::collect() const
{
    PravidloDph p = m_pravidlo;
    p.radek = scRadek->text().trimmed().toInt();
    p.su = scSU->text().trimmed().toInt();
    p.au = scAU->text();
    return p;
}

// An empty list means the rule passed. Each run hands the full result to the message list,
// including an empty one.
QStringList TForm176::kontrola()
{
    const QStringList chyby = kontrola_pravidla(scRadek->text(), scSU->text(), scAU->text());
    framework::ukazKontroly(scChyby, chyby);
    return chyby;
}

void TForm176::acUlozitExecute()
{
    // The F2 shortcut leaves the focus where it is, so editingFinished may not have fired for the
    // field being typed in. Checking again here covers that last edit.
    if (!kontrola().isEmpty()) {
        ui::information(QStringLiteral("Kontrola údajů neproběhla v pořádku."));
        return;
    }
    accept();
}

void TForm176::showEvent(QShowEvent *event)
{
    framework::vzhled(this);
    // Shows the errors of a loaded rule at once, before the user has left any field.
    kontrola();
    QDialog::showEvent(event);
}

} // namespace ledger::vat
