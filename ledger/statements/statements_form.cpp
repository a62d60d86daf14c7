/*
 * Dialog that collects the month, options and company texts and prints the balance sheet or the
 * profit and loss. nastavFirmu has to come first, as it sets the company that printing, saving and
 * the definitions window work with. A print reads the controls, computes the whole work table from
 * the journal again and hands it to a report template, so no figures are kept between prints.
 * Closing the dialog writes the company texts back to the company's store.
 */
#include "ledger/statements/statements_form.h"

#include "framework/base/globals.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/preview/template_reports.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/statements/definitions_form.h"
#include "ledger/statements/form_parts.h"
#include "ledger/statements/statement_models.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::statements {

namespace {
// The order must stay that of the calendar, because volby takes the position in this list plus one
// as the month number.
const QStringList &mesice()
{
    static const QStringList m{"Leden", "Únor", "Březen", "Duben",  "Květen",   "Červen",
                               "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};
    return m;
}

QCheckBox *zaskrtavatko(QWidget *parent, const char *name, const QString &text, bool stav)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(stav);
    return c;
}

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
} // namespace

// The starting state of the controls equals the defaults of VolbyVykazu: month 12, thousands on,
// the other options off.
TForm152::TForm152(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm152"));
    setWindowTitle(QStringLiteral("Rozvaha a Výkaz zisků a ztrát (podnikový)"));
    framework::setHelpFile(this, kNapovedaVykazu);

    cbMesic = new QComboBox(this);
    cbMesic->setObjectName(QStringLiteral("cbMesic"));
    cbMesic->addItems(mesice());
    // Index 11 is Prosinec, which volby returns as month 12.
    cbMesic->setCurrentIndex(11);
    chTisice = zaskrtavatko(this, "chTisice", QStringLiteral("Zaokrouhlit na tisíce"), true);
    chKontrolniUcty = zaskrtavatko(this, "chKontrolniUcty", QStringLiteral("Tiskni pomocné definice účtů"), false);
    chNuly = zaskrtavatko(this, "chNuly", QStringLiteral("Zobrazit nuly"), false);
    chZkraceny = zaskrtavatko(this, "chZkraceny", QStringLiteral("Zkrácený rozsah pro malé organizace"), false);
    lbDoplnujici = new QLabel(QStringLiteral("Doplňující údaje"), this);
    lbDoplnujici->setObjectName(QStringLiteral("lbDoplnujici"));
    // Stays hidden until nastavFirmu has checked the definitions of a company.
    lbDoplnujici->setVisible(false);
    edPravniForma = edit(this, "edPravniForma");
    edPredmetPodnikani = edit(this, "edPredmetPodnikani");
    edTelefon = edit(this, "edTelefon");
    edOdeslano = new framework::DatumBox(io::Clock::today(), this);
    edOdeslano->setObjectName(QStringLiteral("edOdeslano"));
    edOdeslano->setDisplayFormat(QStringLiteral("d.M.yyyy"));

    auto *volby = new QFormLayout;
    volby->addRow(QStringLiteral("K měsíci"), cbMesic);
    for (QCheckBox *c : {chTisice, chKontrolniUcty, chNuly, chZkraceny})
        volby->addRow(c);
    auto *udaje = new QFormLayout;
    udaje->addRow(lbDoplnujici);
    udaje->addRow(QStringLiteral("Právní forma"), edPravniForma);
    udaje->addRow(QStringLiteral("Předmět podnikání"), edPredmetPodnikani);
    udaje->addRow(QStringLiteral("Telefon"), edTelefon);
    udaje->addRow(QStringLiteral("Odesláno dne"), edOdeslano);

    acRozvaha = framework::pridejAkci(this, QStringLiteral("acRozvaha"), QStringLiteral("Rozvaha"));
    acVykaz = framework::pridejAkci(this, QStringLiteral("acVykaz"), QStringLiteral("Výkaz zisku a ztrát"));
    acNastaveni = framework::pridejAkci(this, QStringLiteral("acNastaveni"), QStringLiteral("Nastavení a korekce"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"));
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acRozvaha, acVykaz, acNastaveni, acZpet})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this));

    auto *hlavni = new QVBoxLayout(this);
    auto *radek = new QHBoxLayout;
    radek->addLayout(volby);
    radek->addLayout(udaje);
    hlavni->addLayout(radek);
    hlavni->addLayout(tlacitka);

    connect(acRozvaha, &QAction::triggered, this, [this] { framework::guarded([this] { acRozvahaExecute(); }); });
    connect(acVykaz, &QAction::triggered, this, [this] { framework::guarded([this] { acVykazExecute(); }); });
    connect(acNastaveni, &QAction::triggered, this, [this] { framework::guarded([this] { acNastaveniExecute(); }); });
    // reject ends in done, so leaving by this button stores the company texts as well.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    framework::vzhled(this);
}

// Replaces whatever the three text fields held with the stored values of the given company. The
// keys must be the same as those done writes, or the texts would not come back at the next
// opening.
void TForm152::nastavFirmu(const framework::Firma &firma)
{
    m_firma = firma;
    framework::Hodnoty h(firma.ucet());
    edPravniForma->setText(h.cti(QStringLiteral("fir_pravni_forma"), {}));
    edPredmetPodnikani->setText(h.cti(QStringLiteral("fir_predmet_podnikani"), {}));
    edTelefon->setText(h.cti(QStringLiteral("fir_telefon_ucetni"), {}));
    db::Database ucet(firma.ucet());
    // Evaluated for each company, so the label can also disappear again when the dialog is reused
    // for another one.
    lbDoplnujici->setVisible(doplnVzorChybiUcty(ucet, framework::globals().DirSablony));
}

// The combo box counts from 0 and the journal months from 1, so Leden at index 0 becomes month 1.
VolbyVykazu TForm152::volby() const
{
    VolbyVykazu v;
    v.mesic = cbMesic->currentIndex() + 1;
    v.tisice = chTisice->isChecked();
    v.kontrolniUcty = chKontrolniUcty->isChecked();
    v.nuly = chNuly->isChecked();
    v.zkraceny = chZkraceny->isChecked();
    return v;
}

// The sending date comes from its box only. It is not among the stored texts, and the box starts
// at the day the dialog was created.
TextyFirmy TForm152::texty() const
{
    return {edPravniForma->text(), edPredmetPodnikani->text(), edTelefon->text(), edOdeslano->date()};
}

// Qt comes here for accept and reject alike, so the texts are saved however the dialog is closed.
// Without an open company there is no store to write to. The base call has to follow, because it
// hides the dialog and sets its result.
void TForm152::done(int r)
{
    if (m_firma.otevrena()) {
        framework::guarded([this] {
            framework::Hodnoty h(m_firma.ucet());
            h.zapis(QStringLiteral("fir_pravni_forma"), edPravniForma->text());
            h.zapis(QStringLiteral("fir_predmet_podnikani"), edPredmetPodnikani->text());
            h.zapis(QStringLiteral("fir_telefon_ucetni"), edTelefon->text());
        });
    }
    QDialog::done(r);
}

// The work table always covers both statements, and vykaz matters only for the print data and the
// template. A duplicate line in one statement's definitions therefore stops the print of the other
// too.
void TForm152::tiskni(Vykaz vykaz)
{
    // Read once, so the computation and the print work with the same options.
    const VolbyVykazu v = volby();
    framework::cekej(QStringLiteral("Načítám zůstatky účtů..."));
    const auto radky = spocitejFirmu(m_firma, v);
    // The waiting notice ends before a failure is reported, so the two do not overlap.
    framework::necekej();
    // value may be read only from a successful result, so the failure leaves here.
    if (!radky.ok()) {
        ui::information(radky.error());
        return;
    }
    report::TemplateReport r;
    pripravTiskVykazu(r, vykaz, radky.value(), v, texty(), m_firma);
    framework::ZobrazSablonu(r, nazevSablony(vykaz));
}

void TForm152::acRozvahaExecute()
{
    tiskni(Vykaz::Rozvaha);
}

void TForm152::acVykazExecute()
{
    tiskni(Vykaz::VykazZiskuAZtrat);
}

// The definitions window is created once as a child of this dialog, which Qt deletes along with
// it. Company and month are passed on each opening, since both may have changed in between.
// Definitions are read again at the next print, so changes stored there take effect without
// reopening this dialog.
void TForm152::acNastaveniExecute()
{
    if (!m_definice)
        m_definice = new TForm154(this);
    m_definice->nastavFirmu(m_firma, volby().mesic);
    ui::execDialog(*m_definice);
}

} // namespace ledger::statements
