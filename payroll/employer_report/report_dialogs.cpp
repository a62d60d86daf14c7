/*
 * Holds the modal windows that create a monthly report and edit its header, relations, summaries,
 * pension records and children. The new-report window stands alone: it checks the chosen month
 * against the database, creates the report and leaves the id and month for its caller. The others
 * derive from EditorRadku; their constructors lay out boxes by column name, and some add rules
 * that show or hide boxes by another box's value, or a list of errors. The functions at the end
 * reuse one window per type, so they set the folder and the row id or year before each run, and
 * they return whether the user accepted.
 */
#include "payroll/employer_report/report_dialogs.h"

#include "framework/forms/code_lists.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "payroll/employer_report/report_tables.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace payroll::hlaseni {

using O = Ovladani;

namespace {

// Whole-number text of a box: a value other than zero.
bool nenulove(const framework::TklEdit *e)
{
    // Decimals count too. With a comma as the separator, "12,5" is read as 12.5 and gives true;
    // "0,00", a blank box and text that is no number all give false.
    const QString t = e->text().trimmed();
    bool ok = false;
    const double v = QString(t).replace(framework::edit::DecimalSeparator, QLatin1Char('.')).toDouble(&ok);
    return ok && v != 0;
}

} // namespace

// ---- new regular report ----

TPodaniPridat::TPodaniPridat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PodaniPridat"));
    setWindowTitle(QStringLiteral("Nové měsíční hlášení"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_mh"));
    edMesic = new QSpinBox(this);
    edMesic->setObjectName(QStringLiteral("edMesic"));
    edMesic->setRange(1, 12);
    // The error pane is hidden from the start and appears only when KontrolaHodnot has something
    // to say.
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));
    scChyby->setMaximumHeight(60);
    scChyby->hide();
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Za období"), this));
    horni->addWidget(edMesic);
    horni->addStretch();
    auto *pata = new QHBoxLayout;
    pata->addWidget(scChyby, 1);
    pata->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    pata->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addStretch();
    l->addLayout(pata);
    resize(420, 160);
    framework::vzhled1(this);
    // Each change of month repeats the check, so the messages and the save action follow the spin
    // box. Code that sets the month without wanting a check has to block the signal.
    connect(edMesic, &QSpinBox::valueChanged, this, [this] { framework::guarded([this] { KontrolaHodnot(); }); });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { uloz(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

void TPodaniPridat::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The window is kept between openings, so the defaults are set on showing and not in the
    // constructor. A spontaneous event comes from the window system, for instance on restoring a
    // minimized window, and must not throw away the month the user has picked.
    if (!e->spontaneous())
        framework::guarded([this] {
            NastavVychoziMesic();
            KontrolaHodnot();
        });
}

void TPodaniPridat::NastavVychoziMesic()
{
    // Without the blocker setValue would run KontrolaHodnot through valueChanged, and showEvent
    // would then run it a second time.
    const QSignalBlocker b(edMesic);
    // Offers the previous month: in March 3 - 1 gives 2. In January 1 - 1 gives 0, which is raised
    // to 1, because the year is fixed by the caller in RRok and does not step back to December.
    edMesic->setValue(std::max(1, io::Clock::today().month() - 1));
}

void TPodaniPridat::KontrolaHodnot()
{
    // Opened afresh for each check, so slozkaMzdy and RRok must be set before the window is shown:
    // showEvent already comes through here.
    db::Database mzdy(slozkaMzdy);
    const QStringList c = kontrolaNovehoPodani(mzdy, edMesic->value(), RRok);
    scChyby->setPlainText(c.join(QLatin1Char('\n')));
    scChyby->setVisible(!c.isEmpty());
    // Long messages scroll in the low pane; this brings the first one into view.
    scChyby->verticalScrollBar()->setValue(0);
    // The enabled state doubles as the verdict that uloz reads, so nothing else should switch this
    // action on.
    acUlozit->setEnabled(c.isEmpty());
}

bool TPodaniPridat::uloz()
{
    // Checked again right before writing, since the database may have changed after the month was
    // last touched. Saving stops here with the messages visible and the window open.
    KontrolaHodnot();
    if (!acUlozit->isEnabled())
        return false;
    db::Database mzdy(slozkaMzdy);
    // The id and the month are stored before accept, because pridejPodani reads them as soon as
    // the modal run ends.
    RIDPodani = zalozRadnePodani(mzdy, edMesic->value(), RRok, io::Clock::nowToSecond());
    RMesic = edMesic->value();
    accept();
    return true;
}

// ---- header ----

TPodaniDet::TPodaniDet(QWidget *parent)
    : EditorRadku(parent, QStringLiteral("PodaniDet"), QStringLiteral("Měsíční hlášení"), Podani, Qt::Key_F2, false, false)
{
    QWidget *zaklad = stranka(QStringLiteral("  Základní údaje  "));
    QFormLayout *info = skupina(zaklad, QStringLiteral("Informace"));
    pole(info, QStringLiteral("A010"), O::CteniCele);
    pole(info, QStringLiteral("A011"), O::CteniCele);
    pole(info, QStringLiteral("A001"), O::Cteni);
    pole(info, QStringLiteral("A007"), O::Popis, QStringLiteral("typ_podani"));
    QFormLayout *f = formular(zaklad);
    // Elements shown for orientation only: a label without a box, so there is nothing to edit or
    // load for them.
    for (const char *bez : {"+ 10002 Pořadí balíků dat", "+ 10003 Počet balíků dat"})
        f->addRow(new QLabel(QString::fromUtf8(bez), zaklad));
    pole(f, QStringLiteral("A005"), O::DatumCas);
    pole(f, QStringLiteral("A408"), O::KodVyber, QStringLiteral("rozhodna_skutecnost"));
    pole(f, QStringLiteral("A409"), O::Datum);
    pole(f, QStringLiteral("A410"), O::Datum);
    pole(f, QStringLiteral("A214"), O::KodVyber, QStringLiteral("kolektivni_smlouva"));
    pole(f, QStringLiteral("A220"), O::KodVyber, QStringLiteral("hospodarska_a_financni_kontrola"));
    pole(f, QStringLiteral("A221"), O::Text);
    // Up to ten digits, and a blank box is also valid. The validator needs the box to exist, so it
    // follows the line that adds the field.
    edit(QStringLiteral("A221"))->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), this));
    for (const char *bez : {"+ 10015 Počet formulářů v balíku dat", "+ 10488 Počet formulářů celkem"})
        f->addRow(new QLabel(QString::fromUtf8(bez), zaklad));

    QWidget *pojistne = stranka(QStringLiteral("  Přehled o výši pojistného  "));
    // a grid of boxes under column heads, each labelled by its element
    const auto mrizka = [this](QWidget *s, const QString &titulek, const QStringList &sloupce, const QStringList &radky,
                               const std::vector<std::vector<const char *>> &bunky) {
        // Row 0 of the grid holds the column heads and column 0 the row labels, so each cell moves
        // by one in both directions: A024, at bunky[1][0] in the first call, lands in grid row 2,
        // column 1.
        auto *g = new QGroupBox(titulek, s);
        auto *v = new QVBoxLayout(g);
        auto *m = new QGridLayout;
        v->addLayout(m);
        for (int c = 0; c < sloupce.size(); ++c)
            m->addWidget(new QLabel(sloupce[c], g), 0, c + 1);
        for (int r = 0; r < radky.size(); ++r) {
            m->addWidget(new QLabel(radky[r], g), r + 1, 0);
            for (int c = 0; c < sloupce.size(); ++c) {
                // The indexes are not checked, so bunky needs a list for each row label and in it
                // an entry for each column head. Adding a column means extending every inner list.
                const QString sl = QString::fromLatin1(bunky[size_t(r)][size_t(c)]);
                auto *bunka = new QHBoxLayout;
                bunka->addWidget(new QLabel(popisekSloupce(sl), g));
                bunka->addWidget(samotne(g, sl, O::Cele));
                m->addLayout(bunka, r + 1, c + 1);
            }
        }
        // The cast relies on the page having a vertical box layout, as do the stretch loops at the
        // end of the constructors. A page with another layout would break both.
        static_cast<QVBoxLayout *>(s->layout())->addWidget(g);
        // A plain form under the grid in the same group, for totals that belong to no column. The
        // first call fills it with A027 to A029; the second leaves it empty.
        auto *f = new QFormLayout;
        v->addLayout(f);
        return f;
    };
    QFormLayout *odvadene = mrizka(pojistne, QStringLiteral("Odváděné pojistné"),
                                   {QStringLiteral("Standardní"), QStringLiteral("Záchranáři"), QStringLiteral("Riziková zaměstnání")},
                                   {QStringLiteral("Úhrn vyměřovacích základů"), QStringLiteral("z toho pojistné za zaměstnavatele")},
                                   {{"A023", "A025", "A483"}, {"A024", "A026", "A484"}});
    poleVse(odvadene, {"A027", "A028", "A029"}, O::Cele);
    mrizka(pojistne, QStringLiteral("Slevy na pojistném"),
           {QStringLiteral("Sleva zamtele"), QStringLiteral("Pracující důchodci"), QStringLiteral("Ovocnářství a pěstování zeleniny")},
           {QStringLiteral("Počet zaměstnanců"), QStringLiteral("Úhrn vyměřovacích základů zaměstnanců"),
            QStringLiteral("Úhrn slev na pojistném zaměstnců")},
           {{"A030", "A485", "A543"}, {"A031", "A486", "A544"}, {"A032", "A487", "A545"}});
    poleVse(skupina(pojistne, QStringLiteral("Pojistné k úhradě")), {"A033"}, O::Cele);

    QWidget *dane = stranka(QStringLiteral("  Daňové údaje  "));
    poleVse(formular(dane), {"A034", "A035", "A036", "A037"}, O::Cele);
    // The stretch comes after the last group of each page and keeps the groups at the top. A group
    // added later would end up below it, at the bottom of the page.
    for (QWidget *s : {zaklad, pojistne, dane})
        static_cast<QVBoxLayout *>(s->layout())->addStretch();
    resize(820, 560);
    framework::vzhled1(this);
}

// ---- relation ----

TPomeryDet::TPomeryDet(QWidget *parent)
    : EditorRadku(parent, QStringLiteral("PomeryDet"), QStringLiteral("Detail poměru"), Pomery, Qt::Key_F2, false, false)
{
    const QString hod = QStringLiteral("hod.");
    QWidget *pozice = stranka(QStringLiteral("Vykonávaná pozice"));
    QFormLayout *info = skupina(pozice, QStringLiteral("Informace"));
    pole(info, QStringLiteral("A012"), O::Cteni);
    pole(info, QStringLiteral("A016"), O::Cteni);
    // The label is given here explicitly, unlike for the fields around it, which pass none.
    pole(info, QStringLiteral("RelCislo"), O::CteniCele, {}, 0, {}, QStringLiteral("Číslo pracovníka"));
    QFormLayout *f = formular(pozice);
    poleVse(f, {"A051", "A053", "A054"}, O::Text);
    pole(f, QStringLiteral("A056"), O::Vyber);
    pole(f, QStringLiteral("A228"), O::Text);
    pole(f, QStringLiteral("A495"), O::Zaskrtnuti);
    pole(f, QStringLiteral("A239"), O::KodVyber, QStringLiteral("druh_cinnosti"));
    poleVse(f, {"A223", "A224"}, O::Datum);
    QFormLayout *misto = skupina(pozice, QStringLiteral("Místo výkonu činnosti"));
    pole(misto, QStringLiteral("A230"), O::Kod, QStringLiteral("obce"));
    pole(misto, QStringLiteral("A229"), O::Text);
    QFormLayout *g = formular(pozice);
    pole(g, QStringLiteral("A231"), O::Kod, QStringLiteral("stat"));
    pole(g, QStringLiteral("A548"), O::Kod, QStringLiteral("typ_odlozeneho_prijmu"));
    poleVse(g, {"A247", "A232"}, O::Zaskrtnuti);
    pole(g, QStringLiteral("A233"), O::KodZakazany, QStringLiteral("nastroj_opatreni"));
    pole(g, QStringLiteral("A251"), O::Zaskrtnuti);

    QWidget *doba = stranka(QStringLiteral("Pracovní doba"));
    QFormLayout *fond = skupina(doba, QStringLiteral("Fond pracovní doby"));
    pole(fond, QStringLiteral("A261"), O::Desetinne, {}, 2, hod);
    poleVse(fond, {"A259", "A260"}, O::Desetinne, 3, hod);
    QFormLayout *neodpr = skupina(doba, QStringLiteral("Neodpracovaná doba"));
    poleVse(neodpr, {"A275", "A279", "A471", "A472"}, O::Desetinne, 3, hod);
    poleVse(neodpr, {"A276", "A278", "A277", "A280"}, O::Cele, 0, hod);
    QFormLayout *prac = skupina(doba, QStringLiteral("Pracovní doba"));
    pole(prac, QStringLiteral("A265"), O::Cele, {}, 0, QStringLiteral("dní"));
    poleVse(prac, {"A268", "A269"}, O::Desetinne, 3, hod);
    QFormLayout *riziko = skupina(doba, QStringLiteral("Riziková práce"));
    pole(riziko, QStringLiteral("A274"), O::Kod, QStringLiteral("kategorizace_rizika"));
    pole(riziko, QStringLiteral("A273"), O::Cele, {}, 0, hod);
    QFormLayout *hornictvi = skupina(doba, QStringLiteral("Hlubinné hornictví"));
    poleVse(hornictvi, {"A270", "A271"}, O::Cele);
    pole(hornictvi, QStringLiteral("A272"), O::Datum);

    QWidget *mzda = stranka(QStringLiteral("Mzda"));
    poleVse(skupina(mzda, QStringLiteral("Mzda zúčtovaná")), {"A328", "A329", "A330", "A331"}, O::Cele);
    poleVse(skupina(mzda, QStringLiteral("Příplatky")), {"A332", "A333", "A334", "A335", "A336", "A343"}, O::Cele);
    QFormLayout *zaklad = skupina(mzda, QStringLiteral("Základ daně, PHV"));
    pole(zaklad, QStringLiteral("A535"), O::Cele);
    pole(zaklad, QStringLiteral("A345"), O::Desetinne, {}, 3);
    poleVse(skupina(mzda, QStringLiteral("Náhrady")), {"A337", "A338", "A339", "A340", "A341", "A342"}, O::Cele);

    QWidget *soc = stranka(QStringLiteral("Sociální pojištění"));
    poleVse(skupina(soc, QStringLiteral("Trvání pojištění, období ELDP")), {"A354", "A355"}, O::Datum);
    poleVse(skupina(soc, QStringLiteral("Odvod pojistného")), {"A476", "A477", "A478", "A479", "A480", "A481", "A370"},
              O::Cele);
    QFormLayout *slevy = skupina(soc, QStringLiteral("Slevy na pojistném"));
    pole(slevy, QStringLiteral("A372"), O::Zaskrtnuti);
    pole(slevy, QStringLiteral("A374"), O::Kod, QStringLiteral("duvod_uplatneni_slevy"));
    pole(slevy, QStringLiteral("A373"), O::Desetinne, {}, 2, hod);
    poleVse(slevy, {"A491", "A547"}, O::Cele);
    poleVse(slevy, {"A490", "A546"}, O::Zaskrtnuti);
    for (QWidget *s : {pozice, doba, mzda, soc})
        static_cast<QVBoxLayout *>(s->layout())->addStretch();
    resize(760, 700);
    framework::vzhled1(this);

    // The clicked signal comes only from the user, not from code that sets the box, so no loading
    // guard is needed here. After values are set by code, pravidla has to be run to bring the
    // boxes into line.
    connect(zaskrtnuti(QStringLiteral("A372")), &QCheckBox::clicked, this, [this] { ZobrazSlevu(); });
    // Unlike clicked, textChanged also fires when code fills the box. The m_nacitani guard keeps
    // the rule from running in the middle of a load, while other boxes may not be filled yet.
    connect(edit(QStringLiteral("A268")), &QLineEdit::textChanged, this, [this] {
        if (!m_nacitani)
            ZobrazOdpracovanouDobu();
    });
    // Picking a municipality code in A230 also fills its name into A229. Picks in the other coded
    // columns are ignored, and a code without a name in the list leaves A229 as it was.
    connect(this, &EditorRadku::vybrano, this, [this](const QString &sloupec) {
        if (sloupec != QLatin1String("A230"))
            return;
        const QString nazev = framework::ciselnik_popis(QStringLiteral("obce"), edit(sloupec)->text());
        if (!nazev.isEmpty())
            edit(QStringLiteral("A229"))->setText(nazev);
    });
}

// Reads the code from the box and not from the record, so A230 must already be filled when this
// runs. The list's name wins over the stored one: after a renaming in the list, the window shows
// the new name.
void TPomeryDet::poNacteni(const db::Record &)
{
    // The name of a listed code; a code the list lacks (or no list) keeps the stored name.
    const QString nazev = framework::ciselnik_popis(QStringLiteral("obce"), edit(QStringLiteral("A230"))->text());
    if (!nazev.isEmpty())
        edit(QStringLiteral("A229"))->setText(nazev);
}

// Applies both visibility rules from the current contents of the boxes, so it can be repeated at
// no cost and in either order. A new dependent field needs its rule called here as well as from
// its signal.
void TPomeryDet::pravidla()
{
    ZobrazSlevu();
    ZobrazOdpracovanouDobu();
}

namespace {
void ukaz(EditorRadku *o, std::initializer_list<const char *> sloupce, bool viditelne)
{
    // Only visibility changes: a hidden box keeps its value, and showing it again brings the same
    // value back.
    for (const char *s : sloupce) {
        const QString sl = QString::fromLatin1(s);
        // The control is used without a null test, so each column listed by a caller must have
        // been added in that window's constructor.
        o->ovladac(sl)->setVisible(viditelne);
        // Not each column has a picker button; where there is one it has to follow its box, or it
        // would stay behind alone.
        if (QToolButton *b = o->vyber(sl))
            b->setVisible(viditelne);
    }
}
} // namespace

void TPomeryDet::ZobrazSlevu()
{
    // The reason and the hours of the relief make sense only while A372 is ticked. A491, A547 and
    // the two check boxes after them stay visible either way.
    ukaz(this, {"A373", "A374"}, zaskrtnuti(QStringLiteral("A372"))->isChecked());
}

void TPomeryDet::ZobrazOdpracovanouDobu()
{
    // A268 steers the rest of its own group and all the fields of the risk and mining groups.
    // Typing "8" shows them; clearing the box or typing "0" hides them again.
    ukaz(this, {"A269", "A270", "A271", "A272", "A273", "A274"}, nenulove(edit(QStringLiteral("A268"))));
}

// ---- summary ----

TSouhrnDet::TSouhrnDet(QWidget *parent)
    : EditorRadku(parent, QStringLiteral("SouhrnDet"), QStringLiteral("Detail souhrnných dat zaměstnance"), Souhrny,
                  Qt::Key_F2, false, false)
{
    QWidget *data = stranka(QStringLiteral("Souhrnná data"));
    poleVse(skupina(data, QStringLiteral("Zúčtovaný příjem celkem")), {"A286", "A416", "A289"}, O::Cele);
    poleVse(skupina(data, QStringLiteral("Produkty na stáří")), {"A417", "A292", "A293", "A294", "A295", "A296", "A418"},
              O::Cele);
    poleVse(skupina(data, QStringLiteral("Zdravotní pojištění")), {"A482", "A371"}, O::Cele);
    QFormLayout *cista = skupina(data, QStringLiteral("Čistá mzda"));
    pole(cista, QStringLiteral("A344"), O::Cele);
    pole(cista, QStringLiteral("A116"), O::Zaskrtnuti);
    QFormLayout *ozp = skupina(data, QStringLiteral("OZP na chráněném trhu práce"));
    pole(ozp, QStringLiteral("A347"), O::Datum);
    poleVse(ozp, {"A348", "A349"}, O::Zaskrtnuti);
    poleVse(skupina(data, QStringLiteral("Srážky")), {"A350", "A351", "A352", "A353"}, O::Cele);

    QWidget *dan = stranka(QStringLiteral("Daň z příjmů"));
    QFormLayout *zaloha = skupina(dan, QStringLiteral("Výpočet zálohy na daň"));
    // A419 stands below the boxes it controls, A299 to A304, so ticking it changes the rows above
    // it.
    poleVse(zaloha, {"A297", "A298", "A299", "A300", "A301", "A302", "A303", "A304", "A305", "A306"}, O::Cele);
    pole(zaloha, QStringLiteral("A419"), O::Zaskrtnuti);
    poleVse(skupina(dan, QStringLiteral("Výpočet daně podle zvláštní sazby daně")), {"A307", "A308", "A309", "A310"},
              O::Cele);
    pole(formular(dan), QStringLiteral("A453"), O::Zaskrtnuti);
    for (QWidget *s : {data, dan})
        static_cast<QVBoxLayout *>(s->layout())->addStretch();
    resize(760, 700);
    framework::vzhled1(this);

    connect(zaskrtnuti(QStringLiteral("A419")), &QCheckBox::clicked, this, [this] { ZobrazSlevyNaDani(); });
    // Runs on each keystroke, so the dependent boxes come and go while the amount is being typed;
    // a load is kept out by m_nacitani.
    connect(edit(QStringLiteral("A286")), &QLineEdit::textChanged, this, [this] {
        if (!m_nacitani)
            ZobrazDlePrijmu();
    });
}

void TSouhrnDet::pravidla()
{
    // The two rules share no column, so their order does not matter. Any column put into both
    // lists would end up as the second call leaves it.
    ZobrazSlevyNaDani();
    ZobrazDlePrijmu();
}

void TSouhrnDet::ZobrazSlevyNaDani()
{
    // Covers only the middle of the advance tax group: A297, A298, A305 and A306 remain visible
    // whatever A419 says.
    ukaz(this, {"A299", "A300", "A301", "A302", "A303", "A304"}, zaskrtnuti(QStringLiteral("A419"))->isChecked());
}

void TSouhrnDet::ZobrazDlePrijmu()
{
    // The dependent boxes are spread over both pages: the rest of the income group, the whole
    // old-age products group and, on the tax page, A308 to A310. A307 is not among them and stays
    // visible. A negative amount such as "-500" counts as income here, because the test is only
    // for a value other than zero.
    ukaz(this, {"A289", "A417", "A292", "A293", "A294", "A295", "A296", "A418", "A308", "A309", "A310", "A416"},
         nenulove(edit(QStringLiteral("A286"))));
}

// ---- pension record and child ----

TPEldp::TPEldp(QWidget *parent)
    : EditorRadku(parent, QStringLiteral("PEldp"), QStringLiteral("Podání - Pracovní poměr - ELDP"), PEldp,
                  QKeySequence(Qt::CTRL | Qt::Key_S), true, true)
{
    // One page with an empty title; the groups below stack on it in the order they are created.
    QWidget *s = stranka({});
    QFormLayout *zaklad = skupina(s, QStringLiteral("Základní údaje"));
    pole(zaklad, QStringLiteral("A240"), O::Kod, QStringLiteral("kod_eldp"));
    poleVse(zaklad, {"A241", "A242"}, O::Datum);
    poleVse(zaklad, {"A356", "A245"}, O::Cele);
    poleVse(skupina(s, QStringLiteral("Vyloučené doby (důchodové pojištění)")),
              {"A357", "A358", "A359", "A360", "A362", "A536"}, O::Cele);
    poleVse(skupina(s, QStringLiteral("Vyloučené dny (nemocenské pojištění)")), {"A366", "A473", "A474", "A475"},
              O::Cele);
    poleVse(skupina(s, QStringLiteral("Doby odečítané (důchodové pojištění)")),
              {"A375", "A462", "A463", "A464", "A465", "A466", "A468", "A469"}, O::Cele);
    resize(520, 720);
    framework::vzhled1(this);
}

namespace {
// Blank after trimming spaces and control characters.
bool prazdny(const QString &t)
{
    // Anything above U+0020 counts as content, so a no-break space (U+00A0) makes the text not
    // blank. That is narrower than trimmed(), which would strip it.
    for (const QChar c : t)
        if (c > u' ')
            return false;
    return true;
}
} // namespace

QStringList TPEldp::chyby() const
{
    // Only the code is required. Dates and day counts are not compared with each other here, and
    // an empty list means there is nothing to object to.
    if (prazdny(edit(QStringLiteral("A240"))->text()))
        return {QStringLiteral("Zadejte Kód ELDP.")};
    return {};
}

TPDite::TPDite(QWidget *parent)
    : EditorRadku(parent, QStringLiteral("PDite"), QStringLiteral("Podání - Primární pracovní poměr - Dítě"), PDeti,
                  QKeySequence(Qt::CTRL | Qt::Key_S), true, true)
{
    QFormLayout *f = formular(stranka({}));
    poleVse(f, {"A436", "A435"}, O::Text);
    pole(f, QStringLiteral("A437"), O::Datum);
    pole(f, QStringLiteral("A438"), O::Text);
    pole(f, QStringLiteral("A440"), O::Kod, QStringLiteral("poradi_ditete"));
    pole(f, QStringLiteral("A439"), O::Zaskrtnuti);
    resize(460, 260);
    framework::vzhled1(this);
}

QStringList TPDite::chyby() const
{
    // The surname is the only required field; trimmed() also removes Unicode spaces, so a name
    // made of them alone is refused.
    if (edit(QStringLiteral("A436"))->text().trimmed().isEmpty())
        return {QStringLiteral("Zadejte příjmení.")};
    return {};
}

namespace {

template <class Okno>
Okno &okno(QWidget *parent, const QString &mzdy)
{
    // The static sits in a template, so each window type has its own pointer. QPointer turns null
    // when the window is destroyed, for instance together with its parent, and so never leaves a
    // dangling address for the next call.
    static QPointer<Okno> o;
    Okno &w = framework::kept(o, parent);
    // Set on each call, since a kept window still holds the folder of its previous use.
    w.slozkaMzdy = mzdy;
    return w;
}

} // namespace

bool pridejPodani(QWidget *parent, const QString &mzdy, int rok, QString &idPodani, int &mesic)
{
    TPodaniPridat &o = okno<TPodaniPridat>(parent, mzdy);
    // Has to precede the modal run: showEvent checks the proposed month against this year at once.
    o.RRok = rok;
    if (ui::execDialog(o) != QDialog::Accepted)
        return false;
    // The caller's variables are written only after acceptance; on cancel they keep what they
    // held.
    idPodani = o.RIDPodani;
    mesic = o.RMesic;
    return true;
}

bool upravPodani(QWidget *parent, const QString &mzdy, const QString &id)
{
    TPodaniDet &o = okno<TPodaniDet>(parent, mzdy);
    // The window still carries the id from its last use, so the new one must be in place before it
    // opens. The editors below follow the same order.
    o.RIDPodani = id;
    return ui::execDialog(o) == QDialog::Accepted;
}

bool upravPomer(QWidget *parent, const QString &mzdy, const QString &id)
{
    TPomeryDet &o = okno<TPomeryDet>(parent, mzdy);
    // The id belongs to the Pomery table, the one this editor was built over; an id from another
    // table would address the wrong row.
    o.RIDPomery = id;
    return ui::execDialog(o) == QDialog::Accepted;
}

bool upravSouhrn(QWidget *parent, const QString &mzdy, const QString &id)
{
    TSouhrnDet &o = okno<TSouhrnDet>(parent, mzdy);
    // Accepted is the only result reported as true, so a caller can skip reloading its rows after
    // a cancel.
    o.RIDSouhrny = id;
    return ui::execDialog(o) == QDialog::Accepted;
}

bool upravEldp(QWidget *parent, const QString &mzdy, const QString &id)
{
    TPEldp &o = okno<TPEldp>(parent, mzdy);
    // These are ids of single pension rows, not of the relation that they hang under.
    o.RIDPEldp = id;
    return ui::execDialog(o) == QDialog::Accepted;
}

bool upravDite(QWidget *parent, const QString &mzdy, const QString &id)
{
    TPDite &o = okno<TPDite>(parent, mzdy);
    // As with the pension row, the id is that of the child's own row in PDeti.
    o.RIDPDeti = id;
    return ui::execDialog(o) == QDialog::Accepted;
}

} // namespace payroll::hlaseni
