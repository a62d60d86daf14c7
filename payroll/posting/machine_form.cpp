/*
 * Takes a month and a document number, shows the machine statement for approval, and after a
 * confirmed question posts it to the ledger and shows the resulting document. The same Zadani and
 * Sestava go through both steps, so what is posted is what was printed. The window works on a
 * StavMezd it does not own, so otevri has to run before Button2Click. Results and reports stay in
 * members until the next run, and the registered handler reuses the window it finds under its
 * parent.
 */
#include "payroll/posting/machine_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/report_bands.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "payroll/posting/posting_document.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace payroll {

namespace zm = zuctovani_mechanizace;

// Copies the statement rows into a list source and lays out the bands that read it by column name.
// The caller owns the returned report.
std::unique_ptr<report::Report> sestava_mechanizace(const framework::Firma &firma, const zm::Sestava &s, int mesic)
{
    // The order here must match the order of values in zdroj.add below; the detail band then finds
    // them by these names.
    const QStringList pole{QStringLiteral("Stroj"), QStringLiteral("Hodiny"), QStringLiteral("Sazba"),
                           QStringLiteral("Kcs"), QStringLiteral("Ma_dati"), QStringLiteral("Dal")};
    report::ListSource zdroj(pole);
    for (const zm::RadekSestavy &r : s.radky)
        zdroj.add({r.stroj, r.hodiny, r.sazba, r.kcs, r.maDati, r.dal});
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("Form64"));
    r->setTitle(QStringLiteral("zúčtování mechanizace"));
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, firma.udaje,
                              QStringLiteral("ZÚČTOVÁNÍ  MECHANIZACE  -  ") + framework::nazev_mesice(mesic, firma.rok), QString(),
                              firma.rok);
    // The headings use the same left edges and widths as the detail fields below (22, 49, 76, 110,
    // 150), so a column has to be moved in both places.
    report::Band &h = r->columnHeader(12);
    h.text(0, 0, 20, 5, QStringLiteral("číslo"));
    h.text(0, 5, 20, 5, QStringLiteral("stroje"));
    h.text(22, 0, 25, 5, QStringLiteral("odpracované")).right();
    h.text(22, 5, 25, 5, QStringLiteral("hodiny")).right();
    h.text(49, 0, 25, 5, QStringLiteral("hodinová")).right();
    h.text(49, 5, 25, 5, QStringLiteral("sazba")).right();
    h.text(76, 5, 30, 5, QStringLiteral("Kč")).right();
    h.text(110, 0, 80, 5, QStringLiteral("ú č e t n í   p ř e d p i s")).center();
    h.text(110, 5, 40, 5, QStringLiteral("MÁ  DÁTI"));
    h.text(150, 5, 40, 5, QStringLiteral("DAL"));
    report::Band &d = r->detail(5);
    // The returned function keeps the bare pointer and runs later, when the report is laid out.
    // The names passed in are string literals, which live for the whole program; a pointer into a
    // temporary would dangle.
    auto cislo = [](const char *p) {
        return [p](const report::Context &c) { return framework::cislo_na_text(12, 2, c.value(QString::fromLatin1(p)).toDouble()); };
    };
    d.field(0, 0, 20, 5, QStringLiteral("Stroj"));
    d.expr(22, 0, 25, 5, cislo("Hodiny")).right();
    d.expr(49, 0, 25, 5, cislo("Sazba")).right();
    d.expr(76, 0, 30, 5, cislo("Kcs")).right();
    d.field(110, 0, 40, 5, QStringLiteral("Ma_dati"));
    d.field(150, 0, 40, 5, QStringLiteral("Dal"));
    r->summary(10).text(0, 3, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    framework::patickaStranky(*r, sirka, QStringLiteral("konec stránky: "));
    r->setData(zdroj);
    return r;
}

TForm63::TForm63(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm63"));
    framework::setHelpFile(this, QStringLiteral("mz_zuctovani_mechanizace"));
    setWindowTitle(QStringLiteral("Zúčtování mechanizace"));
    // Setting the range lifts the spin box from 0 to 1, so it agrees with this initial text before
    // the two are connected.
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setRange(1, 12);
    Edit2 = new QLineEdit(this);
    Button2 = new QPushButton(QStringLiteral("Zúčtovat"), this);
    ListBox9 = new QListWidget(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    // The shortcut needs the action to belong to a widget, hence addAction. The button triggers
    // the same action, so both ways end in reject.
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    framework::filtrujCelaCisla(Edit1, 3);
    framework::filtrujCelaCisla(Edit2, 9);
    auto *info = new QLabel(QStringLiteral("Veškerá data se získávají z výplatní listiny. Zúčtování mechanizace NEPRACUJE s kartami "
                                           "pracovníků. Pokud změníte hodnotu na kartě pracovníka, musíte opětovně spustit "
                                           "Zpracování výplat."),
                            this);
    info->setWordWrap(true);

    auto *mesic = new QHBoxLayout;
    mesic->addWidget(new QLabel(QStringLiteral("Měsíc pro zúčtování mechanizace"), this));
    mesic->addWidget(Edit1);
    mesic->addWidget(UpDown1);
    mesic->addWidget(new QLabel(QStringLiteral("Doklad"), this));
    mesic->addWidget(Edit2);
    mesic->addStretch(1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addStretch(1);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(mesic);
    layout->addWidget(Label5);
    layout->addWidget(Label4);
    layout->addLayout(tlacitka);
    layout->addWidget(ListBox9, 1);
    resize(560, 420);
    const std::pair<QObject *, const char *> jmena[] = {{Edit1, "Edit1"},     {UpDown1, "UpDown1"}, {Edit2, "Edit2"},
                                                        {Button2, "Button2"}, {ListBox9, "ListBox9"}, {Label4, "Label4"},
                                                        {Label5, "Label5"},   {acZpet, "acZpet"}};
    for (const auto &[w, jmeno] : jmena)
        w->setObjectName(QString::fromLatin1(jmeno));

    // Typing moves the spin box with its signals blocked. Otherwise valueChanged would rewrite the
    // box during typing, turning 07 into 7. A number outside 1 to 12 leaves the spin box where it
    // was and disables the button.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int m = t.trimmed().toInt();
        if (m >= 1 && m <= 12 && UpDown1->value() != m) {
            const QSignalBlocker b(UpDown1);
            UpDown1->setValue(m);
        }
        povolSpusteni();
    });
    // setText fires textChanged, which finds the spin box already at this value, so the two
    // handlers do not loop.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int m) { Edit1->setText(QString::number(m)); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { povolSpusteni(); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(zpet, &QPushButton::clicked, acZpet, &QAction::trigger);
    // The connections did not exist when the first texts were set, so the state is computed once
    // here; with no document number the button starts disabled.
    povolSpusteni();
}

TForm63::~TForm63() = default;

// Keeps the run button in step with the entries. Text that is empty or not a number converts to 0
// and so fails the month range. Button2Click does not check the month again and relies on this.
void TForm63::povolSpusteni()
{
    const int m = Edit1->text().trimmed().toInt();
    Button2->setEnabled(m >= 1 && m <= 12 && !Edit2->text().trimmed().isEmpty());
}

// Prepares the window for another showing. The progress label and the list may hold content from
// the previous run, while the month and document entries are kept. The state is stored as a
// pointer and must outlive the window's use of it.
void TForm63::otevri(StavMezd &stav)
{
    m_stav = &stav;
    framework::vzhled1(this);
    Label5->setText(stav.popis_zuctovani);
    Label4->hide();
    ListBox9->clear();
}

// Goes through statement, preview, question, posting and document, leaving at the first step that
// cannot go on. Only a finished posting closes the window; the other ends leave it open so the
// entries can be changed and the run repeated.
void TForm63::Button2Click()
{
    // Dropped before anything can return, so the accessors do not show an earlier run's results
    // after this one stops early.
    m_sestava.reset();
    m_doklad.reset();
    m_vysledek = {};
    zm::Zadani z;
    z.mesic = Edit1->text().trimmed().toInt();
    z.rok = m_stav->firma.rok;
    z.doklad = Edit2->text().trimmed().toInt();
    z.dirMzdy = m_stav->dir_mzdy();
    z.dirUcet = m_stav->dir_ucet();
    z.dirUcetnictvi = m_stav->dir_ucetnictvi;
    ListBox9->clear();
    Label4->setText(QStringLiteral("Načítám  hrubé  mzdy  -  čekejte  prosím."));
    Label4->show();
    const io::Result<zm::Sestava> s = zm::sestav(z);
    Label4->hide();
    if (!s) {
        ui::error(s.error());
        return;
    }
    // A statement that was built can still be blocked. Findings go to the list; the remaining
    // states, such as a closed month or no machine hours, carry a single message.
    switch (s->stav) {
    case zm::Stav::Pripraveno: break;
    case zm::Stav::Nalezy:
        ListBox9->addItems(s->nalezy);
        // The last row is the notice that sestav adds after the findings; selecting it brings it
        // into view.
        ListBox9->setCurrentRow(ListBox9->count() - 1);
        ListBox9->setFocus();
        return;
    default:
        ui::information(s->zprava);
        Edit1->setFocus();
        return;
    }
    m_sestava = sestava_mechanizace(m_stav->firma, *s, z.mesic);
    if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
        nahled->ukazAPockej(*m_sestava);
    // Nothing has been posted up to here, so a refusal needs no undoing and the statement stays
    // available.
    if (!framework::dotaz(QStringLiteral("Mají se položky podle předchozí sestavy zúčtovat v účetnictví?")))
        return;
    Label4->setText(QStringLiteral("Zapisuji data do účetnictví."));
    Label4->show();
    const io::Result<zuctovani_mezd::Vysledek> r = zm::zuctuj(z, *s);
    Label4->hide();
    if (!r) {
        ui::error(r.error());
        return;
    }
    m_vysledek = *r;
    // A locked ledger or a month closed meanwhile arrives as a normal result with its own message,
    // unlike the failure handled above.
    if (m_vysledek.konec != zuctovani_mezd::Konec::Zapsano) {
        ui::information(m_vysledek.zprava);
        return;
    }
    // Built after the posting because it takes the result of zuctuj as its input.
    db::Database ucet(z.dirUcetnictvi);
    m_doklad = ucetni_doklad_mechanizace(ucet, m_stav->firma, m_vysledek, Edit1->text());
    if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
        nahled->ukazAPockej(*m_doklad);
    accept();
}

void registrujZuctovaniMechanizace()
{
    registrujOknoMezd(QStringLiteral("acZuctovaniMechanizace"), [](QWidget *parent, StavMezd &stav) {
        // Looks among the direct children only, so a second call gets the earlier window back with
        // its entries instead of a new one.
        TForm63 *okno = parent ? parent->findChild<TForm63 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm63(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
