/*
 * Lets the user start the yearly payroll transfer and follow it. priprav() fills the fields with
 * defaults for the coming year, zadani() gathers them back as text, and btPrevedClick() has them
 * checked and hands them to rocni_prevod. During the run the transfer reports through callbacks
 * into a protocol of fixed lines; after a success the transferred employees are listed beside it.
 * The dialog holds only a pointer to the payroll state, so priprav() has to run before the button
 * can do anything.
 */
#include "payroll/yearend/transfer_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "ledger/yearend/copy_window.h"
#include "ledger/yearend/next_year.h"
#include "payroll/app/company_opening.h"
#include "payroll/app/windows.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The validator allows digits only, up to cislic of them, and also an empty field, so what is
// typed has no sign and fits an int. Whether an empty field is acceptable is decided later in
// over_zadani: it is for a range bound but not for an amount.
QLineEdit *cislo(QWidget *rodic, const char *jmeno, int cislic)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(cislic)), e));
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

TFRocniPrevod::TFRocniPrevod(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFRocniPrevod"));
    framework::setHelpFile(this, QStringLiteral("mz_rocni_prevod"));
    setWindowTitle(QStringLiteral("Roční převod"));
    edSlozka = new QLineEdit(this);
    edSlozka->setObjectName(QStringLiteral("edSlozka"));
    edPoplatnik = cislo(this, "edPoplatnik", 5);
    edStudent = cislo(this, "edStudent", 5);
    edCastecna = cislo(this, "edCastecna", 5);
    edPlna = cislo(this, "edPlna", 5);
    edZTPP = cislo(this, "edZTPP", 5);
    // Eight digits leave room for 99999999, and the six of the range fields below match their
    // upper default of 999999.
    edMaxVzSoc = cislo(this, "edMaxVzSoc", 8);
    edMaxVzZdr = cislo(this, "edMaxVzZdr", 8);
    edBonus = cislo(this, "edBonus", 8);
    edMinMzda = cislo(this, "edMinMzda", 8);
    edNeprevadetOd = cislo(this, "edNeprevadetOd", 6);
    edNeprevadetDo = cislo(this, "edNeprevadetDo", 6);
    edVzdyOd = cislo(this, "edVzdyOd", 6);
    edVzdyDo = cislo(this, "edVzdyDo", 6);
    lbProtokol = new QListWidget(this);
    lbProtokol->setObjectName(QStringLiteral("lbProtokol"));
    lbPrevedeni = new QListWidget(this);
    lbPrevedeni->setObjectName(QStringLiteral("lbPrevedeni"));
    lbPrevedeni->setMaximumWidth(160);

    auto *slevy = new QGroupBox(QStringLiteral("Měsíční slevy na dani platné pro nový rok"), this);
    auto *sl = new QFormLayout(slevy);
    sl->addRow(QStringLiteral("Poplatník"), edPoplatnik);
    auto *lbStudent = new QLabel(QStringLiteral("Student"), slevy);
    sl->addRow(lbStudent, edStudent);
    // The student credit is hidden together with its label, but still goes through nacti() and
    // zadani(). Its text must therefore stay a whole number, or over_zadani refuses the form over
    // a field the user cannot see.
    lbStudent->hide();
    edStudent->hide();
    sl->addRow(QStringLiteral("Částečná invalidita"), edCastecna);
    sl->addRow(QStringLiteral("Plná invalidita"), edPlna);
    sl->addRow(QStringLiteral("ZTP/P"), edZTPP);
    auto *limity = new QFormLayout;
    limity->addRow(QStringLiteral("max. VZ roční pro soc. poj."), edMaxVzSoc);
    limity->addRow(QStringLiteral("max. VZ roční pro zdr. poj."), edMaxVzZdr);
    limity->addRow(QStringLiteral("Maximální měsíční bonus"), edBonus);
    limity->addRow(QStringLiteral("Minimální mzda"), edMinMzda);
    // Builds one group "from number, to number" around two existing fields; it is used for both
    // ranges, and the group takes over the fields as their new parent.
    const auto rozsah = [this](const QString &titulek, QLineEdit *od, QLineEdit *do_) {
        auto *g = new QGroupBox(titulek, this);
        auto *l = new QHBoxLayout(g);
        l->addWidget(new QLabel(QStringLiteral("Od čísla"), g));
        l->addWidget(od);
        l->addWidget(new QLabel(QStringLiteral("po číslo"), g));
        l->addWidget(do_);
        return g;
    };

    auto *preved = framework::pridejAkci(this, QStringLiteral("acPreved"), QStringLiteral("Převeď"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // The click runs inside guarded(), unlike a direct call of btPrevedClick(), which the tests
    // make.
    connect(preved, &QAction::triggered, this, [this] { framework::guarded([this] { btPrevedClick(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);

    auto *levy = new QVBoxLayout;
    levy->addWidget(new QLabel(QStringLiteral("Složka příštího roku"), this));
    levy->addWidget(edSlozka);
    levy->addWidget(slevy);
    levy->addLayout(limity);
    levy->addWidget(rozsah(QStringLiteral("Nepřevádět pracovníky"), edNeprevadetOd, edNeprevadetDo));
    levy->addWidget(rozsah(QStringLiteral("Vždy převést pracovníky"), edVzdyOd, edVzdyDo));
    levy->addWidget(new QLabel(QStringLiteral("Protokol o převodu"), this));
    levy->addWidget(lbProtokol, 1);
    auto *horni = new QHBoxLayout;
    horni->addLayout(levy, 1);
    horni->addWidget(lbPrevedeni);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(preved, this, QStringLiteral("btPreved")));
    tlacitka->addStretch(1);
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni, 1);
    layout->addLayout(tlacitka);
    resize(640, 640);
}

// Sets the dialog up afresh for each opening: values typed earlier, the protocol and the list are
// all replaced. Only the address of stav is kept, so it must live as long as the dialog is used.
void TFRocniPrevod::priprav(const StavMezd &stav)
{
    m_stav = &stav;
    const QString tabulka = souborLegislativy(framework::globals().DirSablony);
    const io::Result<RadekLegislativy> letos = radek_legislativy(tabulka, stav.firma.rok);
    // The nearest row stands in for a next year the table does not know yet.
    const io::Result<RadekLegislativy> pristi = radek_legislativy(tabulka, stav.firma.rok + 1);
    m_zakladniSlevaLetos = letos ? letos->hodnoty.SlevaNaDani_Mesicni_Zakladni : 0;
    // If no row can be read at all, this year's values are used. The record is kept as well as
    // shown, because the transfer takes limit_vydelku_srazkova from it and the form has no field
    // for that.
    m_pristi = pristi ? pristi->hodnoty : stav.legislativa;
    nacti(prevod::vychozi_zadani(ledger::yearend::slozkaDalsihoRoku(stav.firma.slozka), stav.legislativa, m_pristi));
    lbProtokol->clear();
    lbPrevedeni->clear();
}

// The counterpart of zadani(): a field added to one must be added to the other, or its value is
// lost between the defaults and the run. setText does not apply the validators.
void TFRocniPrevod::nacti(const prevod::Zadani &z)
{
    edSlozka->setText(z.cil);
    edPoplatnik->setText(z.poplatnik);
    edStudent->setText(z.student);
    edCastecna->setText(z.castecna);
    edPlna->setText(z.plna);
    edZTPP->setText(z.ztpp);
    edMaxVzSoc->setText(z.maxVzSoc);
    edMaxVzZdr->setText(z.maxVzZdr);
    edBonus->setText(z.bonus);
    edMinMzda->setText(z.minMzda);
    edNeprevadetOd->setText(z.nepOd);
    edNeprevadetDo->setText(z.nepDo);
    edVzdyOd->setText(z.vzdyOd);
    edVzdyDo->setText(z.vzdyDo);
}

// Hands over raw text without trimming or converting, so that all the checks and their messages
// stay in over_zadani.
prevod::Zadani TFRocniPrevod::zadani() const
{
    prevod::Zadani z;
    z.cil = edSlozka->text();
    z.poplatnik = edPoplatnik->text();
    z.student = edStudent->text();
    z.castecna = edCastecna->text();
    z.plna = edPlna->text();
    z.ztpp = edZTPP->text();
    z.maxVzSoc = edMaxVzSoc->text();
    z.maxVzZdr = edMaxVzZdr->text();
    z.bonus = edBonus->text();
    z.minMzda = edMinMzda->text();
    z.nepOd = edNeprevadetOd->text();
    z.nepDo = edNeprevadetDo->text();
    z.vzdyOd = edVzdyOd->text();
    z.vzdyDo = edVzdyDo->text();
    return z;
}

// The order is question, form values, conditions of the transfer, then the run. Whatever is
// refused before the run leaves the old protocol on screen and the target untouched.
void TFRocniPrevod::btPrevedClick()
{
    if (!m_stav)
        return;
    const int rok = m_stav->firma.rok;
    if (!framework::dotaz(QStringLiteral("Před převodem musíte mít přepočítaný průměr\r\nna dovolenou za 4. čtvrtletí roku %1\r\n"
                                         "a proveden Převod dat do nového roku v modulu Účetnictví.\r\n\r\n"
                                         "Pokračovat v převodu dat z roku %1 na rok %2?")
                              .arg(rok)
                              .arg(rok + 1),
                          QStringLiteral("Roční převod")))
        return;
    // Stops at the first bad value, so one click reports one error. From here on the target folder
    // is h->cil, the resolved path, and not the typed text.
    const io::Result<prevod::Hodnoty> h = prevod::over_zadani(zadani(), framework::globals().DirDataRoot);
    if (!h) {
        ui::error(h.error());
        return;
    }
    // rocni_prevod makes the same check again; asking here first keeps the protocol from being
    // cleared and the copy window from being made for a run that cannot start.
    if (const io::Status s = prevod::lze_prevest(m_stav->dir_mzdy(), h->cil); !s.ok()) {
        ui::error(s.error());
        return;
    }
    lbProtokol->clear();
    lbPrevedeni->clear();
    // One empty line is needed for every protocol number from 0 to Verdikt, eight in all, because
    // the callback below writes straight into item(radek), which is null for a missing line.
    for (int i = 0; i <= prevod::Verdikt; ++i)
        lbProtokol->addItem(QString());
    // Must outlive the run, since the transfer reports its copying to the callback taken from this
    // window.
    ledger::yearend::OknoKopie okno(this);
    prevod::Prubeh p;
    p.protokol = [this](int radek, const QString &text) {
        lbProtokol->item(radek)->setText(text);
        // The transfer runs in this same thread, so without handling events here the new line
        // would not be painted until the end.
        QCoreApplication::processEvents();
    };
    p.kopie.prubeh = okno.prubeh();
    const io::Result<prevod::Vysledek> r =
        prevod::rocni_prevod(m_stav->kontext, m_stav->rid_mzdy, *h, m_zakladniSlevaLetos, m_pristi, p);
    // The protocol is left as the run wrote it, so the user can see beside the message how far it
    // got.
    if (!r) {
        ui::error(r.error());
        return;
    }
    for (const prevod::Prevadeny &pr : r->prevedeni)
        lbPrevedeni->addItem(pr.text());
    ui::information(QStringLiteral("V novém roce nezapomeňte na kartě pracovníků\r\nprovést Přepočet nároku na dovolenou."));
}

void registrujRocniPrevod()
{
    registrujOknoMezd(QStringLiteral("acRocniPrevod"), [](QWidget *parent, StavMezd &stav) {
        // The pointer outlives the call, so a later opening can use the same dialog again, and it
        // turns null by itself if the dialog is destroyed with its parent. priprav() then brings
        // the values up to date each time.
        static QPointer<TFRocniPrevod> okno;
        framework::guarded([&] {
            TFRocniPrevod &o = framework::kept(okno, parent);
            o.priprav(stav);
            ui::execDialog(o);
        });
    });
}

} // namespace payroll
