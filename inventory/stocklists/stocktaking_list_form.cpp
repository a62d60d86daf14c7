/*
 * Lets the user choose store, material groups, order and the place-and-date line, then previews
 * the count sheet. The constructor builds the controls, otevri stores the company, and NahledClick
 * checks the input, turns the texts into a selection and opens the company's stock database for
 * the report. The company has to be set before the preview is asked for; with none open the click
 * does nothing.
 */
#include "inventory/stocklists/stocktaking_list_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "inventory/stocklists/stocktaking_list_report.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace inventory {

TForm28::TForm28(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Inventurní soupis"));
    auto cislo = [this](const QString &jmeno, int cislic) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        e->setMaxLength(cislic);
        // The length limit and the digit filter take the same count, two digits for a store and
        // three for a group.
        framework::filtrujCelaCisla(e, cislic);
        return e;
    };
    edSklad = cislo(QStringLiteral("edSklad"), 2);
    auto *skupiny = new QGroupBox(QStringLiteral("Materiálové skupiny"), this);
    auto *gs = new QGridLayout(skupiny);
    for (int i = 0; i < 10; ++i) {
        edSkupiny[size_t(i)] = cislo(QStringLiteral("edSkupina%1").arg(i + 1), 3);
        // Two rows of five: i = 7 is edSkupina8 and lands in row 1, column 2.
        gs->addWidget(edSkupiny[size_t(i)], i / 5, i % 5);
    }
    auto *trideni = new QGroupBox(QStringLiteral("Třídit"), this);
    auto *vt = new QVBoxLayout(trideni);
    rbNomenklatura = new QRadioButton(QStringLiteral("nomenklaturou"), trideni);
    rbNomenklatura->setObjectName(QStringLiteral("rbNomenklatura"));
    rbNazev = new QRadioButton(QStringLiteral("názvem"), trideni);
    rbNazev->setObjectName(QStringLiteral("rbNazev"));
    rbNomenklatura->setChecked(true);
    vt->addWidget(rbNomenklatura);
    vt->addWidget(rbNazev);
    auto *doplnujici = new QGroupBox(QStringLiteral("Doplňující údaje"), this);
    auto *vd = new QVBoxLayout(doplnujici);
    vd->addWidget(new QLabel(QStringLiteral("Místo a den (např.: V Praze dne...)"), doplnujici));
    edMisto = new framework::TklEdit(this);
    edMisto->setObjectName(QStringLiteral("edMisto"));
    vd->addWidget(edMisto);
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));
    // QDialog would otherwise let Enter in an edit field press this button and start the preview.
    btNahled->setAutoDefault(false);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *sklad = new QHBoxLayout;
    sklad->addWidget(new QLabel(QStringLiteral("Sklad"), this));
    sklad->addWidget(edSklad);
    sklad->addStretch();
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btNahled);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sklad);
    layout->addWidget(skupiny);
    layout->addWidget(trideni);
    layout->addWidget(doplnujici);
    layout->addLayout(tlacitka);

    // The click runs inside framework::guarded; code that calls NahledClick directly goes without
    // that wrapper.
    connect(btNahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { NahledClick(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm28::otevri(const framework::Firma &firma)
{
    m_firma = firma;
}

void TForm28::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Going on then would take the focus away from the field being edited.
    if (event->spontaneous())
        return;
    framework::vzhled(this);
    edSklad->setFocus();
}

void TForm28::NahledClick()
{
    if (edMisto->text().trimmed().isEmpty()) {
        ui::information(inventurni_soupis::zprava_chybi_misto());
        edMisto->setFocus();
        return;
    }
    if (!m_firma.otevrena())
        return;
    btNahled->setEnabled(false);
    // Re-enables the button on every way out of the function, an exception included. It is
    // declared before the database and the report, so it runs after both are destroyed.
    struct Povol {
        QPushButton *b;
        ~Povol() { b->setEnabled(true); }
    } povol{btNahled};
    std::array<QString, 10> skupiny;
    for (size_t i = 0; i < skupiny.size(); ++i)
        skupiny[i] = edSkupiny[i]->text();
    const inventurni_soupis::Vyber v = inventurni_soupis::vyber(edSklad->text(), skupiny, rbNazev->isChecked());
    // Declared before the report, so the database is closed only after the report built from it is
    // gone.
    db::Database zasoby(m_firma.agenda(framework::Agenda::Zasoby));
    std::unique_ptr<report::Report> r = inventurni_soupis_sestava(zasoby, v, edMisto->text(), m_firma);
    r->preview();
}

} // namespace inventory
