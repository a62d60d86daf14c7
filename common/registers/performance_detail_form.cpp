/*
 * Edits one performance: its number, name, cost-centre slots and interval. RPocitadlo decides
 * whether nacti proposes a new performance (0) or reads a stored one; load then fills the inputs,
 * and zkontroluj and uloz each collect them afresh.
 */
#include "common/registers/performance_detail_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace common {

TfrmVykonyDet::TfrmVykonyDet(QWidget *parent)
    : DetailRegistru(QStringLiteral("frmVykonyDet"), QStringLiteral("Výkon"), parent)
{
    scVykon = cisloveEdit(this, QStringLiteral("scVykon"), 3, false);
    scNazev = new QLineEdit(this);
    scNazev->setObjectName(QStringLiteral("scNazev"));
    scNazev->setMaxLength(30);
    // Has to run before the layout below takes m_strediska.skupina, and before load or collect use
    // the boxes.
    m_strediska.vytvor(this);

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Výkon"), scVykon);
    formular->addRow(QStringLiteral("Název"), scNazev);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(m_strediska.skupina);
    layout->addLayout(tlacitka());
}

void TfrmVykonyDet::load(const Vykon &v)
{
    scVykon->setText(QString::number(v.vykon));
    scNazev->setText(v.text);
    m_strediska.nastav(v.st, v.stod, v.stdo);
}

// Takes the counter from RPocitadlo, as no input holds it; an empty number input becomes 0.
Vykon TfrmVykonyDet::collect() const
{
    Vykon v;
    v.pocitadlo = RPocitadlo;
    v.vykon = scVykon->text().toInt();
    v.text = scNazev->text();
    v.st = m_strediska.sloty();
    v.stod = m_strediska.stod();
    v.stdo = m_strediska.stdo();
    return v;
}

// On failure it throws before load, leaving the inputs as they were.
void TfrmVykonyDet::nacti()
{
    const io::Result<Vykon> v = RPocitadlo == 0 ? novyVykon(databaze()) : nactiVykon(databaze(), RPocitadlo);
    if (!v)
        throw db::Error(v.error());
    load(v.value());
    scVykon->setFocus();
}

// The performance's findings all go into the first, blocking list; the second stays empty, as
// there are no mere recommendations.
Kontrola TfrmVykonyDet::zkontroluj()
{
    return {kontrolaVykonu(databaze(), collect()), {}};
}

void TfrmVykonyDet::uloz()
{
    ulozVykon(databaze(), collect());
}

} // namespace common
