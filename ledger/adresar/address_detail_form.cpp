/*
 * Builds the entry form for one address and gives the typed values back as an Adresa. The caller
 * sets the book, mode and row key with nastav, fills the boxes with load, and reads them with
 * collect once the form is accepted. A change in a checked box runs kontrola, which switches
 * acUlozit on or off. Register values go into the boxes, so they pass through the same checks.
 * showEvent keeps a snapshot that reject compares with the boxes before it lets the form close.
 */
#include "ledger/adresar/address_detail_form.h"

#include "framework/base/input_checks.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "ledger/adresar/ares_form.h"
#include "ledger/registers/field_width.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// delka counts characters, the sign included: edCislo with 6 holds -1, the own address, but at
// most five digits after a minus.
framework::TklEdit *pole(QWidget *okno, const char *name, int delka, bool cislo = false)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(delka);
    ledger::hlidej_sirku(e);
    if (cislo) {
        e->setEditType(framework::etInteger);
        e->setNegative(true);
    }
    return e;
}

// The boxes arrive as children of the form; adding them to this layout makes the group their
// parent, and the form's pointers to them stay valid.
QGroupBox *saldokonto(QWidget *okno, const char *nadpis, framework::TklEdit *su, framework::TklEdit *au,
                      framework::TklEdit *st)
{
    auto *g = new QGroupBox(QString::fromUtf8(nadpis), okno);
    auto *l = new QHBoxLayout(g);
    for (auto [popis, e] : {std::pair{"SU", su}, std::pair{"AU", au}, std::pair{"Stř.", st}}) {
        l->addWidget(new QLabel(QString::fromUtf8(popis), g));
        l->addWidget(e);
    }
    return g;
}

QString text(int n)
{
    return QString::number(n);
}

// Blank or non-numeric text gives 0, so an empty account box is stored as 0.
int cislo(const framework::TklEdit *e)
{
    return e->text().trimmed().toInt();
}

} // namespace

TFAdresyDet::TFAdresyDet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FAdresyDet"));
    setWindowTitle(QStringLiteral("Adresa detail"));

    edCislo = pole(this, "edCislo", 6, true);
    edRadek1 = pole(this, "edRadek1", 30);
    edRadek2 = pole(this, "edRadek2", 30);
    edRadek3 = pole(this, "edRadek3", 30);
    edRadek4 = pole(this, "edRadek4", 30);
    edPsc = pole(this, "edPsc", 6);
    edIco = pole(this, "edIco", 8);
    edDic = pole(this, "edDic", 15);
    edSu_od = pole(this, "edSu_od", 3, true);
    edAu_od = pole(this, "edAu_od", 3, true);
    edSt_od = pole(this, "edSt_od", 2, true);
    edSu_do = pole(this, "edSu_do", 3, true);
    edAu_do = pole(this, "edAu_do", 3, true);
    edSt_do = pole(this, "edSt_do", 2, true);
    edUcet = pole(this, "edUcet", 20);
    edKodBanky = pole(this, "edKodBanky", 4, true);
    edZkraceny = pole(this, "edZkraceny", 50);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->setMaximumHeight(70);
    scChyby->hide();

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    // setShortcuts replaces the whole list, so F2 has to be named again. Return and Enter are the
    // main and the keypad key.
    acUlozit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_Return),
                            QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    acAres = framework::pridejAkci(this, QStringLiteral("acAres"), QStringLiteral("ARES"));
    acRegistry = framework::pridejAkci(this, QStringLiteral("acRegistry"), QStringLiteral("Registry"));

    auto *cisloRadek = new QHBoxLayout;
    cisloRadek->addWidget(edCislo);
    cisloRadek->addWidget(new QLabel(QStringLiteral("-1 pro vlastní adresu"), this));
    auto *obecRadek = new QHBoxLayout;
    obecRadek->addWidget(edPsc, 1);
    obecRadek->addWidget(edRadek4, 4);
    auto *icoRadek = new QHBoxLayout;
    icoRadek->addWidget(edIco);
    icoRadek->addWidget(framework::tlacitkoAkce(acAres, this, QStringLiteral("btAres")));
    icoRadek->addWidget(framework::tlacitkoAkce(acRegistry, this, QStringLiteral("btRegistry")));
    auto *bankaRadek = new QHBoxLayout;
    bankaRadek->addWidget(edUcet, 3);
    bankaRadek->addWidget(new QLabel(QStringLiteral("/"), this));
    bankaRadek->addWidget(edKodBanky, 1);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Číslo"), cisloRadek);
    form->addRow(QStringLiteral("IČO"), icoRadek);
    form->addRow(QStringLiteral("DIČ"), edDic);
    form->addRow(QStringLiteral("Název"), edRadek1);
    form->addRow(QStringLiteral("Dodatek"), edRadek2);
    form->addRow(QStringLiteral("Ulice"), edRadek3);
    form->addRow(QStringLiteral("PSČ, Obec"), obecRadek);
    form->addRow(QStringLiteral("Zkrác. název"), edZkraceny);
    form->addRow(QStringLiteral("Účet"), bankaRadek);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(saldokonto(this, "Saldokonto odběratelů se účtuje na", edSu_od, edAu_od, edSt_od));
    layout->addWidget(saldokonto(this, "Saldokonto dodavatelů se účtuje na", edSu_do, edAu_do, edSt_do));
    layout->addWidget(scChyby);
    layout->addLayout(tlacitka);
    resize(560, 520);

    connect(acUlozit, &QAction::triggered, this, [this] {
        if (acUlozit->isEnabled())
            accept();
    });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(acAres, &QAction::triggered, this, [this] { acAresExecute(); });
    connect(acRegistry, &QAction::triggered, this, [this] { acRegistryExecute(); });
    // Every box that kontrola puts into ZadaniAdresy must be in this list; otherwise acUlozit
    // would keep the state of an older text.
    for (framework::TklEdit *e : {edCislo, edZkraceny, edRadek1, edIco, edSu_od, edAu_od, edSt_od, edSu_do, edAu_do,
                                  edSt_do, edKodBanky})
        connect(e, &QLineEdit::textChanged, this, [this] { kontrola(); });
    // Only a blank short name is filled, so one typed by the user stays. The 30 characters of the
    // name fit into the 50 of edZkraceny.
    connect(edRadek1, &QLineEdit::editingFinished, this, [this] {
        if (edZkraceny->text().trimmed().isEmpty())
            edZkraceny->setText(edRadek1->text());
    });
}

// Call it before load, whose closing check uses all three values. The book is not owned and must
// live as long as the form can run its checks.
void TFAdresyDet::nastav(db::Database *ucet, bool pridavani, qint64 pocitadlo)
{
    m_ucet = ucet;
    pridavam = pridavani;
    m_pocitadlo = pocitadlo;
}

void BoxyAdresy::vypln(const Adresa &a) const
{
    cislo->setText(text(a.Cislo));
    radek1->setText(a.Radek1);
    radek2->setText(a.Radek2);
    radek3->setText(a.Radek3);
    radek4->setText(a.Radek4);
    psc->setText(a.Psc);
    // A box cuts text beyond its maximum length, so padding kept here could push the last digits
    // of an IČO out of eight characters.
    ico->setText(a.Ico.trimmed());
    dic->setText(a.Dic);
    su_od->setText(text(a.Su_od));
    au_od->setText(text(a.Au_od));
    st_od->setText(text(a.St_od));
    su_do->setText(text(a.Su_do));
    au_do->setText(text(a.Au_do));
    st_do->setText(text(a.St_do));
    ucet->setText(a.Bankovni_ucet);
    kodBanky->setText(text_kodu_banky(a.Kod_banky));
    zkraceny->setText(a.Zkraceny_nazev);
}

// Works on its own copy of the row. A blank numeric box overwrites the field with 0; it does not
// keep the old number.
Adresa BoxyAdresy::precti(Adresa a) const
{
    // The qualified name is needed because the member cislo hides the helper function here.
    a.Cislo = ledger::cislo(cislo);
    a.Radek1 = radek1->text();
    a.Radek2 = radek2->text();
    a.Radek3 = radek3->text();
    a.Radek4 = radek4->text();
    a.Psc = psc->text();
    a.Ico = ico->text();
    a.Dic = dic->text();
    a.Su_od = ledger::cislo(su_od);
    a.Au_od = ledger::cislo(au_od);
    a.St_od = ledger::cislo(st_od);
    a.Su_do = ledger::cislo(su_do);
    a.Au_do = ledger::cislo(au_do);
    a.St_do = ledger::cislo(st_do);
    a.Bankovni_ucet = ucet->text();
    a.Kod_banky = ledger::cislo(kodBanky);
    a.Zkraceny_nazev = zkraceny->text();
    return a;
}

// The order must match the declaration in BoxyAdresy: all members have one type, so a swapped pair
// would compile and mix up the fields.
BoxyAdresy TFAdresyDet::boxy() const
{
    return {edCislo, edRadek1, edRadek2, edRadek3, edRadek4, edPsc, edIco, edDic, edSu_od,
            edAu_od, edSt_od,  edSu_do,  edAu_do,  edSt_do,  edUcet, edKodBanky, edZkraceny};
}

// While the boxes are being filled, their signals already run kontrola on a mix of old and new
// values. The last call judges the complete address, and also runs when no text changed.
void TFAdresyDet::load(const Adresa &a)
{
    boxy().vypln(a);
    kontrola();
}

// Starts from a new Adresa, not from the loaded row: apart from Pocitadlo, a field without a box
// comes back with its default.
Adresa TFAdresyDet::collect() const
{
    Adresa a;
    a.Pocitadlo = m_pocitadlo;
    return boxy().precti(a);
}

void TFAdresyDet::kontrola()
{
    // This needs no book, so it comes before the test of m_ucet. Without a book the error box and
    // acUlozit keep their state.
    acAres->setEnabled(framework::kontrola_ico(edIco->text()));
    if (!m_ucet)
        return;
    const ZadaniAdresy z{edCislo->text(), edKodBanky->text(), edSu_od->text(), edAu_od->text(), edSt_od->text(),
                         edSu_do->text(), edAu_do->text(),    edSt_do->text(), edRadek1->text(), edIco->text()};
    const QStringList chyby = ledger::kontrola(*m_ucet, z, pridavam, m_pocitadlo);
    scChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    scChyby->setVisible(!chyby.isEmpty());
    acUlozit->setEnabled(chyby.isEmpty());
}

void TFAdresyDet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // Taken from the boxes and not from the loaded row, so a trimmed IČO or a shortened text does
    // not count as the user's change.
    m_ukazana = collect();
    edIco->setFocus();
}

// A form that is not visible closes without a question. When the user declines, the base method is
// not called and the form stays open with its text.
void TFAdresyDet::reject()
{
    if (isVisible() && collect() != m_ukazana
        && !framework::dotaz(QStringLiteral("Zadané údaje adresy nebudou uloženy. Opravdu ukončit?")))
        return;
    QDialog::reject();
}

// Settings given by setAresNastaveni win; otherwise they are fetched again at each use.
AresNastaveni TFAdresyDet::nastaveni() const
{
    return m_nastaveni ? *m_nastaveni : aresNastaveni();
}

TFAres *TFAdresyDet::ares()
{
    if (!m_ares)
        m_ares = new TFAres(this);
    return m_ares;
}

void TFAdresyDet::acAresExecute()
{
    TFAres *f = ares();
    f->ico = edIco->text();
    f->setNastaveni(nastaveni());
    if (ui::execDialog(*f) != QDialog::Accepted)
        return;
    // Starts from the present texts, so the lines the user did not choose are written back
    // unchanged.
    RadkyAdresy r{edRadek1->text(), edRadek2->text(), edRadek3->text(), edRadek4->text(), edPsc->text(), edDic->text()};
    prevezmiAres(f->udaje, f->volby(), r);
    // Setting the text runs kontrola through textChanged. A box also cuts what is too long: a town
    // with its part over 30 characters loses its end in edRadek4.
    edRadek1->setText(r.radek1);
    edRadek2->setText(r.radek2);
    edRadek3->setText(r.radek3);
    edRadek4->setText(r.radek4);
    edPsc->setText(r.psc);
    edDic->setText(r.dic);
}

// Works for a blank IČO too, since aresStranka then gives the list page.
void TFAdresyDet::acRegistryExecute()
{
    framework::otevri_dokument(aresStranka(nastaveni(), edIco->text()).toString(QUrl::FullyEncoded));
}

} // namespace ledger
