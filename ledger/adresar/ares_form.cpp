/*
 * Looks up one company and lets the user tick the values to take over. The caller sets ico before
 * the dialog is shown; each show runs FormActivate, which refills udaje, the captions and the
 * ticks. After acceptance the caller combines udaje with volby, as the dialog itself changes no
 * address.
 */
#include "ledger/adresar/ares_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TFAres::TFAres(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FAres"));
    setWindowTitle(QStringLiteral("ARES"));

    Label1 = new QLabel(QStringLiteral("Hodnoty zjištěné z AREsu:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto box = [this](const char *name) {
        auto *b = new QCheckBox(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cbNazev = box("cbNazev");
    cbUlice = box("cbUlice");
    cbCp = box("cbCp");
    cbCo = box("cbCo");
    cbObec = box("cbObec");
    cbCastObce = box("cbCastObce");
    cbPsc = box("cbPsc");
    cbDic = box("cbDic");

    acPrenest = framework::pridejAkci(this, QStringLiteral("acPrenest"), QStringLiteral("Přenést"), Qt::Key_F2);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    btPrenest = framework::tlacitkoAkce(acPrenest, this, QStringLiteral("btPrenest"));

    auto *mrizka = new QGridLayout;
    // Both arrays run in parallel and the loop expects eight entries; a new value needs a place in
    // each, a higher bound and a pair in boxy.
    const char *const popisky[] = {"Název", "Ulice", "Číslo popisné", "Číslo orientační", "Obec", "Část obce", "PSČ", "DIČ"};
    QCheckBox *const poradi[] = {cbNazev, cbUlice, cbCp, cbCo, cbObec, cbCastObce, cbPsc, cbDic};
    for (int i = 0; i < 8; ++i) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), i, 0);
        mrizka->addWidget(poradi[i], i, 1);
    }
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btPrenest);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(mrizka);
    layout->addLayout(tlacitka);
    resize(520, 320);

    connect(acPrenest, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// The pointers lead into this object's udaje. A lookup overwrites those fields in place, so the
// same pairs serve for the waiting captions and for the answer.
std::vector<std::pair<QCheckBox *, QString *>> TFAres::boxy()
{
    return {{cbNazev, &udaje.nazev}, {cbUlice, &udaje.ulice}, {cbCp, &udaje.cp},   {cbCo, &udaje.co},
            {cbObec, &udaje.obec},   {cbCastObce, &udaje.castobce}, {cbPsc, &udaje.psc}, {cbDic, &udaje.dic}};
}

void TFAres::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// The request runs inside this call, which returns only when the lookup has ended. User input is
// held back while the captions are painted, so a key cannot close the dialog before the request
// starts.
void TFAres::FormActivate()
{
    framework::vzhled(this);
    for (const auto &[b, text] : boxy()) {
        b->setChecked(false);
        b->setText(QStringLiteral("zjišťuji..."));
    }
    // The waiting captions show while the register answers.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The result needs no test: a failed lookup leaves udaje empty, so the captions go blank and
    // no box is ticked.
    ZjistiAres(ico, udaje, m_nastaveni ? *m_nastaveni : aresNastaveni());
    const AresVolby v = vychoziVolby(udaje);
    for (const auto &[b, text] : boxy())
        b->setText(*text);
    // The ticks come from the new answer; choices from an earlier show are not kept.
    cbNazev->setChecked(v.nazev);
    cbUlice->setChecked(v.ulice);
    cbCp->setChecked(v.cp);
    cbCo->setChecked(v.co);
    cbObec->setChecked(v.obec);
    cbCastObce->setChecked(v.castObce);
    cbPsc->setChecked(v.psc);
    cbDic->setChecked(v.dic);
    btPrenest->setFocus();
}

// A tick says that the user wants the value, not that there is one. A blank caption can be ticked
// too, and a blank name then empties both name lines.
AresVolby TFAres::volby() const
{
    AresVolby v;
    v.nazev = cbNazev->isChecked();
    v.ulice = cbUlice->isChecked();
    v.cp = cbCp->isChecked();
    v.co = cbCo->isChecked();
    v.obec = cbObec->isChecked();
    v.castObce = cbCastObce->isChecked();
    v.psc = cbPsc->isChecked();
    v.dic = cbDic->isChecked();
    return v;
}

} // namespace ledger
