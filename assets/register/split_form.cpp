/*
 * Runs the dialog that divides one asset into two records. priprav keeps a copy of the asset and
 * the database pointer and fills the fields; typing a price or a depreciation then updates the
 * remainder label and sets a changed flag. Saving gathers the inputs, has rozdel compute both
 * parts and zapisRozdeleni store them, and closes the dialog only when both succeed. priprav has
 * to run before saving, and otevri does so before it shows the dialog.
 */
#include "assets/register/split_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "platform/ui/modal.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QtDebug>

namespace assets {

namespace {

QString text(const Udaj &u) { return framework::desetinny_text(hodnota(u)); }

// An empty or blank field counts as zero, so clearing the price leaves the whole amount to the
// second part.
double cislo(const QString &t) { return t.trimmed().isEmpty() ? 0.0 : framework::na_realne_cislo(t); }

} // namespace

TForm35::TForm35(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm35"));
    setWindowTitle(QStringLiteral("Rozdělení dlouhodobého majetku na dvě dílčí části"));
    auto pojmenuj = [](auto *w, const char *jmeno) {
        w->setObjectName(QLatin1String(jmeno));
        return w;
    };
    Label9 = pojmenuj(new QLabel(this), "Label9");
    Label7 = pojmenuj(new QLabel(this), "Label7");
    Label10 = pojmenuj(new QLabel(this), "Label10");
    Label13 = pojmenuj(new QLabel(this), "Label13");
    Label11 = pojmenuj(new QLabel(this), "Label11");
    Label14 = pojmenuj(new QLabel(this), "Label14");
    Edit1 = pojmenuj(new framework::TklEdit(this), "Edit1");
    Edit2 = pojmenuj(new framework::TklEdit(this), "Edit2");
    Edit3 = pojmenuj(new framework::TklEdit(this), "Edit3");
    Edit4 = pojmenuj(new framework::TklEdit(this), "Edit4");
    for (framework::TklEdit *e : {Edit1, Edit2}) {
        e->setMaxLength(20);
        // setText moves the cursor to the end, so its position is put back to allow typing in the
        // middle of the number. textEdited is not emitted by setText, so the handler does not call
        // itself.
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper()) {
                const int kurzor = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(kurzor);
            }
        });
    }
    for (framework::TklEdit *e : {Edit3, Edit4})
        framework::filtrujDesetinna(e, 2, 15);
    // textEdited reports only the user's edits. With textChanged, the setText calls in priprav
    // would set the changed flags before anything was typed.
    connect(Edit3, &QLineEdit::textEdited, this, &TForm35::Edit3Change);
    connect(Edit4, &QLineEdit::textEdited, this, &TForm35::Edit4Change);

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Před rozdělením"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Opravený původní záznam"), this), 0, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Nově vytvořený záznam"), this), 0, 3);
    const QString radky[] = {QStringLiteral("Inventární číslo"), QStringLiteral("Vstupní cena k 1.1."),
                             QStringLiteral("Oprávky k 1.1.")};
    // Columns are the state before, the corrected original and the new record. Inventory numbers
    // can be edited for both parts, but amounts only for the first; the second part's amounts are
    // labels.
    QWidget *bunky[3][3] = {{Label7, Edit1, Edit2}, {Label10, Edit3, Label11}, {Label13, Edit4, Label14}};
    for (int r = 0; r < 3; ++r) {
        mrizka->addWidget(new QLabel(radky[r], this), r + 1, 0);
        for (int c = 0; c < 3; ++c)
            mrizka->addWidget(bunky[r][c], r + 1, c + 1);
    }
    auto *poznamka = new QLabel(QStringLiteral("Hodnotové údaje se rozdělí v poměru vstupních cen první a druhé věty. "
                                               "Všechny ostatní údaje se zapíší z původní věty do obou vět nově "
                                               "pořízených."),
                                this);
    poznamka->setWordWrap(true);
    auto *ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("Button2"));
    // Buttons in a QDialog are autoDefault unless told otherwise, and Enter in a field would then
    // press one of them, here possibly saving the split.
    ulozit->setAutoDefault(false);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("Button1"));
    zpet->setAutoDefault(false);
    connect(ulozit, &QPushButton::clicked, this, &TForm35::Button2Click);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label9);
    layout->addLayout(mrizka);
    layout->addWidget(poznamka);
    layout->addLayout(tlacitka);
}

// The asset is copied, but the database is held by pointer, so it must outlive any later save.
// Resetting the flags here lets one dialog serve several assets in turn.
void TForm35::priprav(const Majetek &m, db::Database &invMaj)
{
    m_puvodni = m;
    m_db = &invMaj;
    m_cenaZmenena = m_opravkyZmeneny = false;
    Label9->setText(m.Inv_cislo + QStringLiteral(" - ") + m.Nazev);
    Edit1->setText(m.Inv_cislo);
    Edit2->setText(m.Inv_cislo + QStringLiteral(" (1)"));
    Edit3->setText(text(m.Vstupni_cena_ucetni_11));
    // The label takes the text from the edit field, so the remainder is computed from exactly the
    // value first shown. The field therefore has to be filled before it.
    Label10->setText(Edit3->text());
    Edit4->setText(text(m.Opravky_ucetni_11));
    Label13->setText(Edit4->text());
    Label7->setText(m.Inv_cislo);
    // The remainders stay blank until the user types; only the edit handlers fill them.
    Label11->clear();
    Label14->clear();
}

// True comes only from the accept at the end of Button2Click; going back or closing the window
// gives false.
bool TForm35::otevri(const Majetek &m, db::Database &invMaj)
{
    priprav(m, invMaj);
    return ui::execDialog(*this) == QDialog::Accepted;
}

void TForm35::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window; the look is applied only when the program itself shows the dialog.
    if (!e->spontaneous())
        framework::vzhled(this);
}

// With 1000 before the split and 400 typed, the label shows 600. Nothing is limited here, so
// typing 1200 shows -200.
void TForm35::Edit3Change()
{
    m_cenaZmenena = true;
    Label11->setText(framework::desetinny_text(cislo(Label10->text()) - cislo(Edit3->text())));
}

void TForm35::Edit4Change()
{
    m_opravkyZmeneny = true;
    Label14->setText(framework::desetinny_text(cislo(Label13->text()) - cislo(Edit4->text())));
}

void TForm35::Button2Click()
{
    if (!m_db)
        return;
    ZadaniRozdeleni z;
    z.invPrvni = Edit1->text();
    z.invDruha = Edit2->text();
    z.cenaPrvni = cislo(Edit3->text());
    z.opravkyPrvni = cislo(Edit4->text());
    // The flags go along with the amounts because the numbers alone cannot show whether the user
    // typed them or they are still the prefilled values.
    z.cenaZmenena = m_cenaZmenena;
    z.opravkyZmeneny = m_opravkyZmeneny;
    // When the split is refused, the message is shown and the dialog stays open with the input
    // kept, so the user can correct it and save again.
    io::Result<std::pair<Majetek, Majetek>> casti = rozdel(m_puvodni, z);
    if (!casti) {
        ui::error(casti.error());
        return;
    }
    try {
        // The hook set by nastavPoPripojeni is handed on here; it is an empty function unless
        // someone set it.
        zapisRozdeleni(*m_db, casti.value(), m_poPripojeni);
    } catch (const db::Error &e) {
        // The log gets the detail as well, while the user sees only the message. The dialog stays
        // open here too.
        qWarning() << "rozdělení majetku:" << e.message() << e.detail();
        ui::error(e.message());
        return;
    }
    accept();
}

} // namespace assets
