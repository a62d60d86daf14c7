/*
 * Lets the clerk turn payroll data into social security e-form files, one dialog per form.
 * pripravEpodani creates the dialogs, registers them and hands each the list's data source in m_z,
 * which showEvent and sestav read, so the hand-over has to come before a window is shown or run. A
 * click on the button goes through the action to acVytvoritExecute in the base class, which asks
 * the form's own sestav for the file, saves it with its log rows and reports with the form's
 * ulozeno. The forms differ in what they reset on showing and in whether the employee is taken
 * then or at the click.
 */
#include "payroll/eforms/eform_windows.h"

#include "framework/base/globals.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/report_groups_window.h"
#include "framework/schema/schema_check.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/eforms/record_values.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/services/employee_values.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll {

namespace {

// Builds a titled box of radio buttons and hands the group back through `skupina`. The ids count
// from 0, so checkedId() is the index into `polozky`, while the object names count from 1: the
// second item of "scAkce" has id 1 and the name "scAkce2". Nothing is checked here; until a caller
// or the clerk picks one, checkedId() is -1. The box owns the group and the buttons.
QGroupBox *skupinaVoleb(QWidget *rodic, const char *jmeno, const QString &titulek, const QStringList &polozky,
                        QButtonGroup *&skupina)
{
    auto *box = new QGroupBox(titulek, rodic);
    box->setObjectName(QString::fromLatin1(jmeno) + QStringLiteral("Box"));
    skupina = new QButtonGroup(box);
    skupina->setObjectName(QString::fromLatin1(jmeno));
    auto *l = new QVBoxLayout(box);
    for (int i = 0; i < polozky.size(); ++i) {
        auto *b = new QRadioButton(polozky[i], box);
        b->setObjectName(QString::fromLatin1(jmeno) + QString::number(i + 1));
        skupina->addButton(b, i);
        l->addWidget(b);
    }
    return box;
}

// Leaves a group with no button checked, so its checkedId() is -1 again.
void bezVolby(QButtonGroup *g)
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop.
    g->setExclusive(false);
    for (QAbstractButton *b : g->buttons())
        b->setChecked(false);
    // Without this the clerk could afterwards check both Ano and Ne of one question.
    g->setExclusive(true);
}

// Reads day, month and four-digit year with or without leading zeros, so "5.3.2025" and
// "05.03.2025" give the same day. A text that is no date, such as "31.2.2025", gives an invalid
// QDate, which the caller has to test.
QDate datumTextu(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

} // namespace

// Makes the action and its button but puts the button in no layout: each form's constructor adds
// btVytvorit to its own. `jmeno` and `akce` become object names, by which the window and its
// action can be found.
OknoPodani::OknoPodani(const char *jmeno, const QString &titulek, const char *akce, const QString &popisek)
{
    setObjectName(QString::fromLatin1(jmeno));
    setWindowTitle(titulek);
    acVytvorit = new QAction(popisek, this);
    acVytvorit->setObjectName(QString::fromLatin1(akce));
    btVytvorit = new QPushButton(acVytvorit->text(), this);
    btVytvorit->setObjectName(QStringLiteral("btVytvorit"));
    // The button only triggers the action, so a click and a trigger from elsewhere take the same
    // path and the run starts once.
    connect(btVytvorit, &QPushButton::clicked, acVytvorit, &QAction::trigger);
    connect(acVytvorit, &QAction::triggered, this, [this] { framework::guarded([this] { acVytvoritExecute(); }); });
}

// Reads the settings anew on each call rather than keeping them, so values taken over by
// nabidniNastaveni are already in the file of the same run.
eforms::NastaveniCssz OknoPodani::nastaveni() const
{
    return eforms::nacti_nastaveni_cssz(m_z.mzdy, m_z.slozkaFirmy);
}

// Asks only when there is something to offer. Whether the clerk declines or the write fails, the
// run goes on and sestav works with whatever settings are then stored.
void OknoPodani::nabidniNastaveni()
{
    const eforms::NabidkaCssz n = eforms::nabidka_nastaveni_cssz(m_z.mzdy, m_z.slozkaFirmy);
    if (n.prazdna() || !framework::dotaz(eforms::otazka_nabidky(n)))
        return;
    if (const io::Status s = eforms::prevezmi_nastaveni_cssz(m_z.mzdy, n); !s)
        ui::error(s.error());
}

// The run of the button: offer missing settings, build, save, report. The offer has to precede
// sestav, which reads the settings. A refusal by sestav is a warning and ends the run before the
// payroll database is opened for saving, so it leaves no file and no log row from uloz_podani; a
// failure to save is shown as an error.
void OknoPodani::acVytvoritExecute()
{
    if (cteNastaveniCssz())
        nabidniNastaveni();
    // The clock is read once and the moment passed down, so all that sestav derives from it
    // agrees.
    const io::Result<eforms::Podani> p = sestav(io::Clock::nowToSecond());
    if (!p) {
        ui::warning(p.error());
        return;
    }
    db::Database mzdy(m_z.mzdy);
    const QString slozka = framework::globals().DirVystupy;
    const io::Result<QString> r = eforms::uloz_podani(*p, slozka, mzdy);
    if (!r) {
        ui::error(r.error());
        return;
    }
    ui::information(ulozeno(slozka));
}

TForm178::TForm178()
    : OknoPodani("Form178", QStringLiteral("Hlášení zaměstnavatele / osoby dobrovolně nemocensky pojištěné při "
                                           "ukončení pracovní neschopnosti"))
{
    auto *l = new QVBoxLayout(this);
    auto *text = new QLabel(windowTitle(), this);
    text->setWordWrap(true);
    l->addWidget(text);
    l->addStretch();
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    framework::vzhled(this);
}

// Fixes the employee and the issue date at the moment of showing. Moving to another employee in
// the list afterwards does not change this form until it is shown again. Without a source of the
// current employee an empty record is kept.
void TForm178::showEvent(QShowEvent *e)
{
    m_pracovnik = m_z.aktualni ? m_z.aktualni() : db::Record();
    m_vystaveno = io::Clock::today();
    OknoPodani::showEvent(e);
}

// Uses the employee kept by showEvent, but reads the company data and settings at the click.
io::Result<eforms::Podani> TForm178::sestav(const QDateTime &kdy)
{
    eforms::VstupHzupn v;
    v.pracovnik = m_pracovnik;
    v.firma = m_z.udaje;
    v.nastaveni = nastaveni();
    v.vyrobce = eforms::vyrobceProgramu();
    // The day the window was shown, while `kdy` is the moment of the click; the two differ when
    // the window stays open past midnight.
    v.vystaveno = m_vystaveno;
    v.kdy = kdy;
    return eforms::hzupn(v);
}

QString TForm178::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Uloženo do složky ") + slozka + QLatin1Char('.');
}

TForm182::TForm182() : OknoPodani("Form182", QStringLiteral("Příloha k žádosti o dávku nem. pojištění"))
{
    auto *mmText = new QPlainTextEdit(this);
    mmText->setObjectName(QStringLiteral("mmText"));
    mmText->setReadOnly(true);
    mmText->setPlainText(QStringLiteral(
        "Po 1. 1. 2025 se používají obě verze přílohy: NEMPRI20 pro sociální události, o jejichž vzniku nebo "
        "potvrzení bylo rozhodnuto do konce roku 2024, NEMPRI25 pro sociální události rozhodnuté od 1. 1. 2025. "
        "NEMPRI20 se používá až do skončení poslední dávky vyplácené podle předpisů platných do 31. 12. 2024."));
    auto *l = new QVBoxLayout(this);
    l->addWidget(mmText);
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    framework::vzhled(this);
}

// Takes the employee at the click, unlike TForm178, so the file follows the list's current row
// even if it moved while the window was open. The form has no input of its own, hence no showEvent
// to reset anything.
io::Result<eforms::Podani> TForm182::sestav(const QDateTime &kdy)
{
    eforms::VstupNempri v;
    v.pracovnik = m_z.aktualni ? m_z.aktualni() : db::Record();
    v.firma = m_z.udaje;
    v.nastaveni = nastaveni();
    v.vyrobce = eforms::vyrobceProgramu();
    v.kdy = kdy;
    return eforms::nempri20(v);
}

QString TForm182::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Uloženo do složky: ") + slozka + QLatin1Char('.');
}

// Builds a row for every question of every benefit once, up front; choosing a benefit only shows
// and hides rows. The three special fields get rows of the same make so that they can be hidden
// with their captions.
TForm171::TForm171() : OknoPodani("Form171", QStringLiteral("NEMPRI25"))
{
    auto *druhy = skupinaVoleb(this, "scDruhDavky", QStringLiteral("Druh dávky"), eforms::druhyDavek(), scDruhDavky);
    // Preselects the second benefit, as ids count from 0. The list of benefits must have at least
    // two entries, since button() returns null for an unknown id.
    scDruhDavky->button(1)->setChecked(true);

    auto *otazky = new QGroupBox(QStringLiteral("Údaje k žádosti"), this);
    otazky->setObjectName(QStringLiteral("pnOdpovedi"));
    auto *lo = new QVBoxLayout(otazky);
    // Puts a caption and a field into one row widget and returns it, so that hiding the row hides
    // both. The row takes over the field, which is why the callers can create theirs without a
    // parent.
    const auto radek = [&](const QString &popisek, QWidget *pole, const QString &jmeno) {
        auto *w = new QWidget(otazky);
        w->setObjectName(QStringLiteral("pn") + jmeno);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(popisek, w), 1);
        pole->setParent(w);
        h->addWidget(pole);
        lo->addWidget(w);
        return w;
    };
    for (const QString &davka : eforms::druhyDavek()) {
        for (const eforms::Otazka &o : eforms::otazky(davka)) {
            const QString prvek = QLatin1String(o.prvek);
            // Benefits may share a question: if two of them ask for the same element, the first
            // creates the row and the second finds the key here and skips it. The caption is
            // therefore the one of the benefit listed first.
            if (m_odpovedi.contains(prvek))
                continue;
            auto *volba = new QWidget;
            auto *h = new QHBoxLayout(volba);
            h->setContentsMargins(0, 0, 0, 0);
            auto *g = new QButtonGroup(volba);
            g->setObjectName(QStringLiteral("sc") + prvek);
            // The ids carry the answer: 1 is yes, 0 is no, and -1 from checkedId() means not
            // answered. sestav relies on this, and no button is preset so that a missing answer
            // stays distinguishable from "Ne".
            for (const auto &[id, text] : {std::pair{1, QStringLiteral("Ano")}, std::pair{0, QStringLiteral("Ne")}}) {
                auto *b = new QRadioButton(text, volba);
                b->setObjectName(QStringLiteral("sc") + prvek + text);
                g->addButton(b, id);
                h->addWidget(b);
            }
            m_odpovedi.insert(prvek, g);
            m_radky.insert(prvek, radek(o.popisek, volba, prvek));
        }
    }
    edOdeDne = new framework::TklEdit;
    edOdeDne->setObjectName(QStringLiteral("edOdeDne"));
    edOdeDne->setEditType(framework::etDate);
    m_radekOdeDne = radek(QStringLiteral("Ode dne"), edOdeDne, QStringLiteral("OdeDne"));
    edDuvodOtcovske = new framework::TklEdit;
    edDuvodOtcovske->setObjectName(QStringLiteral("edDuvodOtcovske"));
    m_radekDuvodu = radek(QStringLiteral("Důvod otcovské (kód)"), edDuvodOtcovske, QStringLiteral("DuvodOtcovske"));
    cbDite = new QComboBox;
    cbDite->setObjectName(QStringLiteral("cbDite"));
    m_radekDitete = radek(QStringLiteral("Dítě"), cbDite, QStringLiteral("Dite"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(druhy);
    l->addWidget(otazky);
    l->addStretch();
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    // idClicked comes only from the clerk's click, not from setChecked, so the preselection above
    // needs the direct call below to set the first visibility.
    connect(scDruhDavky, &QButtonGroup::idClicked, this, [this] { scDruhDavkyClick(); });
    scDruhDavkyClick();
    framework::vzhled(this);
}

// Gives the benefit's text as listed in druhyDavek(), or an empty string when none is chosen.
QString TForm171::druhDavky() const
{
    const int i = scDruhDavky->checkedId();
    return i < 0 ? QString() : eforms::druhyDavek().value(i);
}

// Shows just the rows the chosen benefit asks for. Hiding does not clear: an answer given under
// one benefit is still there when the clerk switches away and back.
void TForm171::scDruhDavkyClick()
{
    const QString davka = druhDavky();
    QStringList ptane;
    for (const eforms::Otazka &o : eforms::otazky(davka))
        ptane << QLatin1String(o.prvek);
    for (auto i = m_radky.cbegin(); i != m_radky.cend(); ++i)
        i.value()->setVisible(ptane.contains(i.key()));
    m_radekOdeDne->setVisible(eforms::ptaSeOdeDne(davka));
    m_radekDuvodu->setVisible(eforms::ptaSeDuvodu(davka));
    m_radekDitete->setVisible(eforms::ptaSeDitete(davka));
}

// Clears the answers and loads the children of the employee now current, while the chosen benefit
// stays as it was. The clearing belongs here because the window is reused for one employee after
// another.
void TForm171::showEvent(QShowEvent *e)
{
    // The answers belong to one claim: none is carried to the next employee.
    for (QButtonGroup *g : std::as_const(m_odpovedi))
        bezVolby(g);
    edOdeDne->clear();
    edDuvodOtcovske->clear();
    cbDite->clear();
    m_deti.clear();
    const db::Record p = m_z.aktualni ? m_z.aktualni() : db::Record();
    // Without a database path or a current employee there is no one to look up, and the list of
    // children stays empty.
    if (!m_z.mzdy.isEmpty() && p.count()) {
        db::Database mzdy(m_z.mzdy);
        m_deti = eforms::deti_pracovnika(mzdy, eforms::cislo(p, "Cislo"));
    }
    // Items go in the order of m_deti, so the combo's index is also the index into that vector;
    // sestav depends on it. Sorting or adding a blank item would break the match. The first item
    // added to an empty combo becomes current, so the first child is preselected.
    for (const eforms::DiteNempri &d : m_deti)
        cbDite->addItem(d.jmeno + QLatin1Char(' ') + d.prijmeni);
    scDruhDavkyClick();
    OknoPodani::showEvent(e);
}

// Collects the employee, the settings and what was typed into one input for nempri25. Only a
// malformed date is refused here.
io::Result<eforms::Podani> TForm171::sestav(const QDateTime &kdy)
{
    eforms::VstupNempri v;
    v.pracovnik = m_z.aktualni ? m_z.aktualni() : db::Record();
    v.firma = m_z.udaje;
    v.nastaveni = nastaveni();
    v.vyrobce = eforms::vyrobceProgramu();
    v.kdy = kdy;
    v.davka = druhDavky();
    // An unanswered question is left out of the map rather than entered as "Ne". Answers in rows
    // now hidden go along too, together with the chosen benefit in v.davka.
    for (auto i = m_odpovedi.cbegin(); i != m_odpovedi.cend(); ++i)
        if (i.value()->checkedId() >= 0)
            v.odpovedi.insert(i.key(), i.value()->checkedId() == 1);
    // The date is read only if the benefit asks for it. A blank field is no error here: odeDne is
    // left unset and nempri25 gets it so.
    if (eforms::ptaSeOdeDne(v.davka) && !edOdeDne->text().trimmed().isEmpty()) {
        v.odeDne = datumTextu(edOdeDne->text());
        if (!v.odeDne.isValid())
            return io::Result<eforms::Podani>::failure(QStringLiteral("Hodnota ") + edOdeDne->text().trimmed()
                                                        + QStringLiteral(" není platné datum"));
    }
    v.duvodOtcovske = edDuvodOtcovske->text().trimmed();
    // With no children the index is -1 and `dite` keeps its default.
    if (cbDite->currentIndex() >= 0 && cbDite->currentIndex() < int(m_deti.size()))
        v.dite = m_deti[size_t(cbDite->currentIndex())];
    // The whole list is loaded before the first code is added, so a failed load leaves
    // druhyCinnosti empty and does not stop the form.
    try {
        for (const framework::PolozkaCiselniku &c :
             framework::nacti_ciselnik(framework::soubor_ciselniku(QStringLiteral("druh_cinnosti"))))
            v.druhyCinnosti << c.klic.trimmed();
    } catch (const std::exception &) {
        // Without the delivered code list any code of the right form is taken.
    }
    return eforms::nempri25(v);
}

QString TForm171::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor uložen do slozky: ") + slozka;
}

// The date starts at the day the window is created and, unlike the kind of submission, is not
// reset on showing, so the clerk's last choice remains.
TForm186::TForm186() : OknoPodani("Form186", QStringLiteral("ELDP"))
{
    auto *typy = skupinaVoleb(this, "scTypPodani", QStringLiteral("Typ podání"), eforms::typyEldp(), scTypPodani);
    scPlatnostKeDni = new QDateEdit(io::Clock::today(), this);
    scPlatnostKeDni->setObjectName(QStringLiteral("scPlatnostKeDni"));
    scPlatnostKeDni->setCalendarPopup(true);
    scPlatnostKeDni->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Platnost ke dni"), scPlatnostKeDni);
    auto *l = new QVBoxLayout(this);
    l->addWidget(typy);
    l->addLayout(f);
    l->addStretch();
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    framework::vzhled(this);
}

// Each showing starts from the first kind, so one chosen for the previous employee is not carried
// over.
void TForm186::showEvent(QShowEvent *e)
{
    scTypPodani->button(0)->setChecked(true);
    OknoPodani::showEvent(e);
}

io::Result<eforms::Podani> TForm186::sestav(const QDateTime &kdy)
{
    eforms::VstupEldp v;
    v.pracovnik = m_z.aktualni ? m_z.aktualni() : db::Record();
    v.firma = m_z.udaje;
    v.nastaveni = nastaveni();
    v.rok = m_z.rok;
    // The list's text is translated to its code. With nothing checked the id is -1, which max()
    // turns into 0, the first kind.
    v.typ = eforms::kod_typu_eldp(eforms::typyEldp().value(std::max(0, scTypPodani->checkedId())));
    v.platnost = scPlatnostKeDni->date();
    {
        // The wages are those of the payroll year for the employee just read into v.pracovnik, so
        // that assignment has to stay above. The block ends the database object's life before the
        // form is built.
        db::Database mzdy(m_z.mzdy);
        v.mzdy = eforms::mzdy_eldp(mzdy, eforms::cislo(v.pracovnik, "Cislo"), m_z.rok);
    }
    v.kdy = kdy;
    return eforms::eldp(v);
}

QString TForm186::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor uložen do složky ") + slozka;
}

namespace {
// A date field with a calendar, starting at today's date.
QDateEdit *vyberData(QWidget *rodic, const char *jmeno)
{
    auto *d = new QDateEdit(io::Clock::today(), rodic);
    d->setObjectName(QString::fromLatin1(jmeno));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    return d;
}
} // namespace

TForm185::TForm185() : OknoPodani("Form185", QStringLiteral("ONZ"))
{
    auto *typy = skupinaVoleb(this, "scTypPodani", QStringLiteral("Typ podání"), eforms::typyOnz(), scTypPodani);
    scPlatnostKeDni = vyberData(this, "scPlatnostKeDni");
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Platnost ke dni"), scPlatnostKeDni);
    auto *l = new QVBoxLayout(this);
    l->addWidget(typy);
    l->addLayout(f);
    l->addStretch();
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    // idToggled also fires when the code checks a button, not only on a click. A change sends it
    // twice, for the button going off and for the one going on; only the second is acted on, when
    // the new choice is in place.
    connect(scTypPodani, &QButtonGroup::idToggled, this, [this](int, bool zapnuto) {
        if (zapnuto)
            scTypPodaniClick();
    });
    framework::vzhled(this);
}

// Translates the chosen text to the notice's code; no choice counts as the first item.
int TForm185::akce() const
{
    return eforms::kod_akce_onz(eforms::typyOnz().value(std::max(0, scTypPodani->checkedId())));
}

// Opens the date field only for notices that take a date. Disabling keeps the date in the field,
// and sestav passes it on together with the code.
void TForm185::scTypPodaniClick()
{
    scPlatnostKeDni->setEnabled(eforms::onz_s_datem(akce()));
}

// Goes back to the first notice. If that one is already checked, setChecked sends no signal, so
// the date field's state is set by the direct call.
void TForm185::showEvent(QShowEvent *e)
{
    scTypPodani->button(0)->setChecked(true);
    scTypPodaniClick();
    OknoPodani::showEvent(e);
}

io::Result<eforms::Podani> TForm185::sestav(const QDateTime &kdy)
{
    eforms::VstupOnz v;
    v.pracovnik = m_z.aktualni ? m_z.aktualni() : db::Record();
    v.firma = m_z.udaje;
    v.nastaveni = nastaveni();
    v.akce = akce();
    v.platnost = scPlatnostKeDni->date();
    {
        db::Database mzdy(m_z.mzdy);
        // The employee record holds only the insurer's number; its code is looked up in the
        // payroll database. v.pracovnik must be filled before this.
        v.kodZp = zp_kod(mzdy, eforms::cislo(v.pracovnik, "Cislo_zdrav_poj"));
    }
    v.kdy = kdy;
    return eforms::onz(v);
}

QString TForm185::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor uložen do složky ") + slozka;
}

// The date is set to today once, at creation, and stays as the clerk left it; the text fields are
// filled on each showing.
TForm139::TForm139()
    : OknoPodani("Form139", QStringLiteral("Oznámení záměru uplatňovat slevu na pojistném za zaměstnance"))
{
    scUplatnovatOd = vyberData(this, "scUplatnovatOd");
    const auto edit = [this](const char *jmeno) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        return e;
    };
    scKod = edit("scKod");
    scVS = edit("scVS");
    scJmeno = edit("scJmeno");
    scPrijmeni = edit("scPrijmeni");
    scTelefon = edit("scTelefon");
    scEmail = edit("scEmail");
    auto *od = new QFormLayout;
    od->addRow(QStringLiteral("Uplatňovat ode dne"), scUplatnovatOd);
    auto *ossz = new QGroupBox(QStringLiteral("OSSZ"), this);
    auto *fo = new QFormLayout(ossz);
    fo->addRow(QStringLiteral("Kód"), scKod);
    fo->addRow(QStringLiteral("VS"), scVS);
    auto *kontakt = new QGroupBox(QStringLiteral("Kontakt"), this);
    auto *fk = new QFormLayout(kontakt);
    fk->addRow(QStringLiteral("Jméno"), scJmeno);
    fk->addRow(QStringLiteral("Příjmení"), scPrijmeni);
    fk->addRow(QStringLiteral("Telefon"), scTelefon);
    fk->addRow(QStringLiteral("Email"), scEmail);
    auto *l = new QVBoxLayout(this);
    l->addLayout(od);
    l->addWidget(ossz);
    l->addWidget(kontakt);
    l->addStretch();
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    framework::vzhled(this);
}

// Loads the stored contact on each showing, so anything typed but not run through the button is
// replaced.
void TForm139::showEvent(QShowEvent *e)
{
    const eforms::KontaktOzuspoj k = eforms::nacti_kontakt_ozuspoj(m_z.mzdy);
    // Empty keys are offered from the employer settings the clerk has filled.
    const jmhz::NastaveniZamestnavatele zam = jmhz::nactiNastaveni(jmhz::dataIni(m_z.slozkaFirmy));
    // The office and the symbol fall back separately: a stored code with a blank symbol keeps the
    // code and is offered only the symbol. A value of spaces counts as empty. What is offered here
    // is only in the field until sestav stores it.
    scKod->setText(k.kod.trimmed().isEmpty() ? zam.a004.trimmed() : k.kod);
    scVS->setText(k.vs.trimmed().isEmpty() ? zam.a221.trimmed() : k.vs);
    scJmeno->setText(k.jmeno);
    scPrijmeni->setText(k.prijmeni);
    scTelefon->setText(k.telefon);
    scEmail->setText(k.email);
    OknoPodani::showEvent(e);
}

// Stores the contact before building, and a failure to store ends the run with no file. The office
// and symbol come from these fields, not from nastaveni(), which is why cteNastaveniCssz() is
// false for this form.
io::Result<eforms::Podani> TForm139::sestav(const QDateTime &kdy)
{
    eforms::VstupOzuspoj v;
    // The values are matched by position, so their order must follow the fields of the contact
    // structure.
    v.kontakt = {scKod->text(), scVS->text(), scJmeno->text(), scPrijmeni->text(), scTelefon->text(), scEmail->text()};
    // Kept even when the run is refused below.
    if (const io::Status s = eforms::uloz_kontakt_ozuspoj(m_z.mzdy, v.kontakt); !s)
        return io::Result<eforms::Podani>::failure(s.error());
    v.pracovnik = m_z.aktualni ? m_z.aktualni() : db::Record();
    v.firma = m_z.udaje;
    v.vyrobce = eforms::vyrobceProgramu();
    v.od = scUplatnovatOd->date();
    v.kdy = kdy;
    return eforms::ozuspoj(v);
}

QString TForm139::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor byl uložen do složky ") + slozka;
}

// Passes its own action name and caption to the base. All presets are made here and there is no
// showEvent, so the action, month and scope stay as last chosen while the window exists.
TForm175::TForm175()
    : OknoPodani("Form175", QStringLiteral("ČSSZ.XML.DPP"), "acVytvor", QStringLiteral("Vytvoř"))
{
    auto *akce = skupinaVoleb(this, "scAkce", QStringLiteral("Akce"), eforms::akceVpdpp(), scAkce);
    scAkce->button(0)->setChecked(true);
    auto *rozsah = skupinaVoleb(this, "scRozsah", QStringLiteral("Rozsah"),
                                {QStringLiteral("Aktuální záznam"), QStringLiteral("Označené záznamy")}, scRozsah);
    scRozsah->button(0)->setChecked(true);
    scMesicDpp = new QSpinBox(this);
    scMesicDpp->setObjectName(QStringLiteral("scMesicDpp"));
    scMesicDpp->setRange(1, 12);
    // Worked out from the day the window is created; it does not move on by itself if the program
    // runs into the next month.
    scMesicDpp->setValue(eforms::mesic_vpdpp(io::Clock::today()));
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Za měsíc"), scMesicDpp);
    auto *l = new QVBoxLayout(this);
    l->addWidget(akce);
    l->addLayout(f);
    l->addWidget(rozsah);
    l->addStretch();
    l->addWidget(btVytvorit, 0, Qt::AlignRight);
    framework::vzhled(this);
}

// Gathers one employee or the marked ones, then builds a single report for the chosen month of the
// payroll year. The database stays open throughout, since vpdpp reads from it as well.
io::Result<eforms::Podani> TForm175::sestav(const QDateTime &kdy)
{
    eforms::VstupVpdpp v;
    v.oznacene = scRozsah->checkedId() == 1;
    db::Database mzdy(m_z.mzdy);
    if (v.oznacene) {
        const DotazPracovniku d = m_z.dotaz ? m_z.dotaz() : DotazPracovniku{};
        const std::vector<int> oznaceno = m_z.oznaceni ? m_z.oznaceni() : std::vector<int>{};
        // Runs the list's own query again and keeps the marked rows, so the report follows the
        // list's order, not the order of marking: rows 3, 5, 8 with 8 and 3 marked give 3, 8. A
        // marked employee the query does not return is left out.
        if (!d.sql.isEmpty() && !oznaceno.empty())
            for (const db::Record &r : mzdy.select(d.sql, d.params))
                if (std::find(oznaceno.begin(), oznaceno.end(), eforms::cislo(r, "Cislo")) != oznaceno.end())
                    v.pracovnici.push_back(r);
    } else if (m_z.aktualni) {
        // An empty record means no current employee; it is not added, so vpdpp gets an empty list
        // rather than a blank person.
        if (const db::Record r = m_z.aktualni(); r.count())
            v.pracovnici.push_back(r);
    }
    v.firma = m_z.udaje;
    v.nastaveni = nastaveni();
    v.vyrobce = eforms::vyrobceProgramu();
    // Ids count from 0 and the action codes from 1, so the first button gives 0 + 1 = 1.
    v.akce = std::max(0, scAkce->checkedId()) + 1;
    v.mesic = scMesicDpp->value();
    v.rok = m_z.rok;
    v.kdy = kdy;
    const io::Result<eforms::Podani> p = eforms::vpdpp(mzdy, v);
    // The file's name does not change with the month: a refused report leaves no earlier one under it.
    if (const QString soubor = eforms::soubor_vpdpp(v); !p && !soubor.isEmpty())
        return io::Result<eforms::Podani>::failure(
            framework::odmitni_soubor(QDir(framework::globals().DirVystupy).filePath(soubor + QStringLiteral(".xml")), p.error())
                .error());
    return p;
}

QString TForm175::ulozeno(const QString &slozka) const
{
    return QStringLiteral("Soubor vytvořen do složky ") + slozka + QLatin1Char('.');
}

// Can be called again at any time: existing windows are kept and only get the new source. The
// order of the calls at the end is the order of registration.
void pripravEpodani(const ZdrojVystupu &z)
{
    static QPointer<TForm178> f178;
    static QPointer<TForm182> f182;
    static QPointer<TForm171> f171;
    static QPointer<TForm186> f186;
    static QPointer<TForm185> f185;
    static QPointer<TForm139> f139;
    static QPointer<TForm175> f175;
    // Takes the window's type from the pointer passed in, so one lambda serves all the forms.
    const auto jednou = [&z](auto &f) {
        using T = std::remove_pointer_t<decltype(f.data())>;
        // A QPointer turns null when its window is destroyed, so a window deleted in the meantime
        // is created and registered anew instead of being used after its end.
        if (!f) {
            f = new T();
            framework::registerPrintForm(f);
        }
        // Outside the condition on purpose: a window made earlier would otherwise keep reading the
        // old source.
        f->nastav(z);
    };
    jednou(f178);
    jednou(f182);
    jednou(f171);
    jednou(f186);
    jednou(f185);
    jednou(f139);
    jednou(f175);
}

} // namespace payroll
