/*
 * Edits one account by copying it into the inputs and building it back from them. nacti loads
 * either a new account or the stored row, zkontroluj passes the inputs to kontrolaUctu and uloz
 * hands them to ulozUcet. RPocitadlo decides between the two throughout: 0 means a new account,
 * any other value the row with that counter. The database work is left to the chart functions,
 * which receive the detail's own database.
 */
#include "common/registers/account_detail_form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace common {

namespace {
// Stored codes in the order of the radio buttons; load and collect match them by index, so the
// captions in the constructor must keep this order.
const char *const kCharakter[3] = {"AKT", "PAS", "ZUS"};
} // namespace

TfrmUctovaOsnovaDet::TfrmUctovaOsnovaDet(QWidget *parent)
    : DetailRegistru(QStringLiteral("frmUctovaOsnovaDet"), QStringLiteral("Účet"), parent)
{
    scSuau = new QLineEdit(this);
    scSuau->setObjectName(QStringLiteral("scSuau"));
    // Allows zero to six digits while typing; whether the number is complete is decided by the
    // check before saving.
    scSuau->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), scSuau));
    scSuau->setMaxLength(6);
    scNazev = new QLineEdit(this);
    scNazev->setObjectName(QStringLiteral("scNazev"));
    scNazev->setMaxLength(40);
    cbPriznani = new QCheckBox(QStringLiteral("Do daňového přiznání"), this);
    cbPriznani->setObjectName(QStringLiteral("cbPriznani"));
    auto *charakter = new QGroupBox(QStringLiteral("Charakter účtu"), this);
    charakter->setObjectName(QStringLiteral("rgCharakter"));
    auto *charakterLayout = new QVBoxLayout(charakter);
    const char *const texty[3] = {"Vždy aktivní", "Vždy pasivní", "Podle zůstatku"};
    for (int i = 0; i < 3; ++i) {
        m_charakter[i] = new QRadioButton(QString::fromUtf8(texty[i]), charakter);
        m_charakter[i]->setObjectName(QStringLiteral("rbCharakter%1").arg(i));
        charakterLayout->addWidget(m_charakter[i]);
    }
    m_strediska.vytvor(this);

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("SUAU"), scSuau);
    formular->addRow(QStringLiteral("Název"), scNazev);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(charakter);
    layout->addWidget(cbPriznani);
    layout->addWidget(m_strediska.skupina);
    layout->addLayout(tlacitka());
}

void TfrmUctovaOsnovaDet::load(const UcetOsnovy &u)
{
    // A new account shows an empty field rather than a number made of zeros.
    scSuau->setText(u.pocitadlo == 0 ? QString() : suau(u.su, u.au));
    scNazev->setText(u.nazev);
    int i = 0;
    while (i < 3 && u.aktivni != QLatin1String(kCharakter[i]))
        ++i;
    // "ZUS" stops the search at 2; an unknown or empty code runs to 3 and selects button 0, so it
    // is collected as "AKT".
    m_charakter[i < 3 ? i : 0]->setChecked(true);
    cbPriznani->setChecked(u.priznani == QLatin1String("ANO"));
    m_strediska.nastav(u.st, u.stod, u.stdo);
}

UcetOsnovy TfrmUctovaOsnovaDet::collect() const
{
    UcetOsnovy u;
    u.pocitadlo = RPocitadlo;
    // The result is not tested here, because zkontroluj passes the raw text along and kontrolaUctu
    // splits it again.
    rozdelSuau(scSuau->text(), u.su, u.au);
    u.nazev = scNazev->text();
    for (int k = 0; k < 3; ++k)
        if (m_charakter[k]->isChecked())
            u.aktivni = QString::fromLatin1(kCharakter[k]);
    u.priznani = cbPriznani->isChecked() ? QStringLiteral("ANO") : QStringLiteral("NE");
    u.st = m_strediska.sloty();
    u.stod = m_strediska.stod();
    u.stdo = m_strediska.stdo();
    return u;
}

void TfrmUctovaOsnovaDet::nacti()
{
    if (RPocitadlo == 0) {
        load(novyUcet());
    } else {
        const io::Result<db::Record> r = zaznam(databaze(), QStringLiteral("Osnova"), RPocitadlo);
        // A failed read is thrown on as db::Error, so the inputs are not filled from a record that
        // was not read.
        if (!r)
            throw db::Error(r.error());
        load(UcetOsnovy::zeZaznamu(r.value()));
    }
    scSuau->setFocus();
}

Kontrola TfrmUctovaOsnovaDet::zkontroluj()
{
    return {kontrolaUctu(databaze(), scSuau->text(), collect()), {}};
}

void TfrmUctovaOsnovaDet::uloz()
{
    ulozUcet(databaze(), collect());
}

} // namespace common
