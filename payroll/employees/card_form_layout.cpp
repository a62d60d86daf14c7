/*
 * Builds the employee card dialog: its eight tab pages with their fields, then the actions, and
 * last the signal connections. Edits made through vazany, directly or by way of cislo and
 * desetinne, are registered in m_edity by field name, and code fields go to m_ciselniky with the
 * name of their list. The remaining inputs are reachable only through the form's own members. Each
 * page places its widgets as it creates them, and those that no member holds but later steps need
 * are handed on in PrvkyStranek. No employee data is loaded here, so several labels and combos
 * start out empty.
 */
#include "payroll/employees/card_form.h"

#include "framework/base/birth_numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "payroll/overview/employee_overview_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Qt parents the page to the tab widget, which frees it. Tabs are appended, so their order on
// screen is the order in which the page methods are called.
QWidget *stranka(QTabWidget *tabs, const QString &titulek, const char *jmeno)
{
    auto *w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(jmeno));
    tabs->addTab(w, titulek);
    return w;
}

QCheckBox *zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

// Without polozky the combo starts empty, as cbInvalidita, cbJakeSocialni, cbJakeZdravotni and
// cbJakaDan do; their items must be added before an index can be selected.
QComboBox *seznam(QWidget *rodic, const char *jmeno, const QStringList &polozky = {})
{
    auto *c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(polozky);
    return c;
}

QLabel *popisek(QWidget *rodic, const char *jmeno, const QString &text = {})
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

// A row of a page: the widgets side by side, a code field followed by its list button.
QHBoxLayout *radek(QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr)
{
    auto *h = new QHBoxLayout;
    // Null arguments are skipped, so one helper serves rows of one to three widgets.
    for (QWidget *w : {a, b, c})
        if (w) {
            h->addWidget(w);
            // ciselnik stores its button in this property, and this is the only place that puts
            // the button into a layout. A code field must therefore be added to its form through
            // radek even when it stands alone in the row, or its button would stay unplaced on the
            // page. The cast below holds as long as nothing but a widget is stored under this
            // name.
            if (QObject *t = w->property("tlacitko").value<QObject *>())
                h->addWidget(static_cast<QWidget *>(t));
        }
    return h;
}

// Thirteen entries, so that 1 to 12 are the calendar months and 0 is the December before January.
// The sickness averages walk 0 to 12, the benefits only 1 to 12. The names are UTF-8 and have to
// be read with fromUtf8; fromLatin1, which suffices for the object names, would garble the
// accents.
const char *const mesice[] = {"Prosinec", "Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
                              "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};

} // namespace

// The pages' buttons and edits that the actions and the wiring reach once every page exists.
struct TForm7::PrvkyStranek {
    // strankaJmhz fills btOverit and btWeb, strankaOsobni fills btPrepocet and the two X buttons,
    // and strankaDanove fills btKdo and the two edits below. vytvorAkce and propoj use the
    // pointers without a null check, so a new member needs a page that sets it.
    QPushButton *btOverit, *btWeb, *btPrepocet, *btRpdX, *btRpdMinX, *btKdo;
    framework::TklEdit *edPf, *edSazbaPf;
};

// Creates an edit tied to a field of the row. A delka of 0 sets no length limit, which is also how
// cislo and desetinne call it, since they leave the limit to their filter.
framework::TklEdit *TForm7::vazany(QWidget *rodic, const QString &pole, int delka)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QStringLiteral("ed") + pole);
    if (delka > 0)
        e->setMaxLength(delka);
    // The key is lower-cased while the object name keeps its case: "Jmeno" gives the name
    // "edJmeno" and the key "jmeno". Using one field for two edits would leave only the later one
    // in the map.
    m_edity.insert(pole.toLower(), e);
    return e;
}

framework::TklEdit *TForm7::cislo(QWidget *rodic, const QString &pole, int cislic)
{
    framework::TklEdit *e = vazany(rodic, pole);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

// The length covers the whole number and desetin the places after the decimal point, so "tpd" with
// 5 and 2 is meant for entries like 37.50.
framework::TklEdit *TForm7::desetinne(QWidget *rodic, const QString &pole, int delka, int desetin)
{
    framework::TklEdit *e = vazany(rodic, pole);
    // The filter takes the decimals first and the length second, the reverse of this method's
    // parameters. Both are int, so a swapped pair would still compile.
    framework::filtrujDesetinna(e, desetin, delka);
    return e;
}

// Makes a field whose value is chosen from a named code list. It is not entered in m_edity, so it
// is found through its own member or m_ciselniky, where the list name is kept beside it.
framework::TklEdit *TForm7::ciselnik(QWidget *rodic, const char *jmeno, const QString &nazev)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    // Read-only stops typing but not setText, so the value changes only through the list button or
    // from code.
    e->setReadOnly(true);
    m_ciselniky.emplace_back(e, nazev);
    auto *b = new QPushButton(QStringLiteral("..."), rodic);
    // The first two letters are swapped for "bt": "edStat" gets the button "btStat". The name
    // passed in therefore has to begin with a two-letter prefix.
    b->setObjectName(QStringLiteral("bt") + QString::fromLatin1(jmeno).mid(2));
    // The button never takes the focus, so the Tab key goes from field to field and a click leaves
    // the focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumWidth(28);
    // The edit and the list name are captured by value because the parameters are gone by the time
    // of the click. The current text goes in as the starting key, and what the picker returns
    // replaces it.
    connect(b, &QPushButton::clicked, this, [e, nazev] {
        framework::guarded([&] { e->setText(framework::ciselnik_klic(nazev, e->text())); });
    });
    // Stored as QObject* because radek asks for exactly that type; a variant holding another
    // pointer type might not be read back.
    e->setProperty("tlacitko", QVariant::fromValue<QObject *>(b));
    return e;
}

// The order of the steps matters. The tab widget must exist before the pages, the pages before
// vytvorAkce, which labels their buttons, and the actions before the button row, which is made
// from two of them. propoj comes last because it connects all of these.
TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Pracovník"));
    framework::setHelpFile(this, QStringLiteral("mz_pracovnici_detail"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // The braces set every pointer to null until its page fills it. The struct lives only as long
    // as the constructor, so later handlers must copy the pointers they need and not refer to t.
    PrvkyStranek t{};
    strankaJmhz(t);
    strankaOsobni(t);
    strankaDanove(t);
    strankaPrumery();
    strankaVolitelne();
    strankaTexty();
    strankaCssz();
    strankaCizozemci();
    vytvorAkce(t);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));

    propoj(t);
    resize(760, 680);
}

void TForm7::strankaJmhz(PrvkyStranek &t)
{
    QWidget *s = stranka(PageControl1, QStringLiteral("JMHZ údaje"), "tsJmhz");
    auto *f = new QFormLayout(s);
    f->addRow(QStringLiteral("Jméno, Titul"), radek(vazany(s, QStringLiteral("Jmeno"), 20), vazany(s, QStringLiteral("Titul"), 10)));
    f->addRow(QStringLiteral("Příjmení"), vazany(s, QStringLiteral("Prijmeni")));
    f->addRow(QStringLiteral("Rodné příjmení"), vazany(s, QStringLiteral("Prijmeni_puvodni")));
    f->addRow(QStringLiteral("Rodné číslo"), vazany(s, QStringLiteral("rc")));
    dtNarozen = new framework::DatumBox(s);
    dtNarozen->setObjectName(QStringLiteral("dtNarozen"));
    dtNarozen->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    dtNarozen->setCalendarPopup(true);
    f->addRow(QStringLiteral("Narozen"), dtNarozen);
    f->addRow(QStringLiteral("Místo narození"), vazany(s, QStringLiteral("Misto_narozeni")));
    f->addRow(QStringLiteral("Ulice"), vazany(s, QStringLiteral("Ulice"), 100));
    f->addRow(QStringLiteral("Bydliště"), vazany(s, QStringLiteral("Bydliste"), 100));
    f->addRow(QStringLiteral("PSČ, Pošta"), radek(vazany(s, QStringLiteral("PSC"), 15), vazany(s, QStringLiteral("Posta"), 100)));
    // Left without name, text or tooltip here; vytvorAkce copies them from the matching action,
    // and the same goes for btWeb and btPrepocet.
    auto *btOverit = new QPushButton(s);
    auto *btWeb = new QPushButton(s);
    f->addRow(QString(), radek(btOverit, btWeb));
    f->addRow(QStringLiteral("Další předchozí"), vazany(s, QStringLiteral("CSSZ113")));
    // The two employment dates are created directly and not with vazany, so edit() does not find
    // them by a field name and they have to be read and filled through their members.
    edPomerOd = new framework::TklEdit(s);
    edPomerOd->setObjectName(QStringLiteral("edPomerOd"));
    edPomerDo = new framework::TklEdit(s);
    edPomerDo->setObjectName(QStringLiteral("edPomerDo"));
    f->addRow(QStringLiteral("Poměr od"), radek(edPomerOd, popisek(s, "lbDo", QStringLiteral("do")), edPomerDo));
    framework::TklEdit *edNastup = vazany(s, QStringLiteral("CSSZ114"), 6);
    // Key, focus and other events of this edit pass through the form's eventFilter before the edit
    // sees them.
    edNastup->installEventFilter(this);
    f->addRow(QStringLiteral("Skutečný nástup (pro e-Podání)"), edNastup);
    edPohlavi = ciselnik(s, "edPohlavi", QStringLiteral("pohlavi"));
    f->addRow(QStringLiteral("Pohlaví"), radek(edPohlavi));
    edDruhCinnosti = ciselnik(s, "edDruhCinnosti", QStringLiteral("druh_cinnosti"));
    cbZamMalehoRozsahu = zaskrtavatko(s, "cbZamMalehoRozsahu", QStringLiteral("Zaměstnání malého rozsahu"));
    f->addRow(QStringLiteral("Druh činnosti"), radek(edDruhCinnosti, cbZamMalehoRozsahu));
    // The state, the citizenship and the place of work all pick from the same "stat" list; only
    // their object names tell them apart.
    edStat = ciselnik(s, "edStat", QStringLiteral("stat"));
    f->addRow(QStringLiteral("Stát"), radek(edStat));
    edObcanstvi = ciselnik(s, "edObcanstvi", QStringLiteral("stat"));
    f->addRow(QStringLiteral("Státní občanství"), radek(edObcanstvi));
    edMistoVykonu = ciselnik(s, "edMistoVykonu", QStringLiteral("stat"));
    f->addRow(QStringLiteral("Místo výkonu činnosti"), radek(edMistoVykonu));
    edDruhDuchodu = ciselnik(s, "edDruhDuchodu", QStringLiteral("druh_duchodu"));
    f->addRow(QStringLiteral("Druh důchodu"), radek(edDruhDuchodu));
    f->addRow(QStringLiteral("Pobírán od"), vazany(s, QStringLiteral("CSSZ112"), 6));
    f->addRow(QStringLiteral("Interní číslo"), cislo(s, QStringLiteral("Cislo_zdrav_poj"), 2));
    t.btOverit = btOverit;
    t.btWeb = btWeb;
}

void TForm7::strankaOsobni(PrvkyStranek &t)
{
    QWidget *s = stranka(PageControl1, QStringLiteral("Osobní"), "tsOsobni");
    auto *f = new QFormLayout(s);
    f->addRow(QStringLiteral("Stálý plat"), cislo(s, QStringLiteral("Staly_plat"), 6));
    // The array counts from 0 and the names from 1: lbOsOh[0] is "lbOsOh1" and stands beside the
    // field Os_oh_1. The labels are created empty and get their captions elsewhere.
    for (int i = 0; i < 5; ++i) {
        lbOsOh[i] = new QLabel(s);
        lbOsOh[i]->setObjectName(QStringLiteral("lbOsOh%1").arg(i + 1));
        f->addRow(lbOsOh[i], cislo(s, QStringLiteral("Os_oh_%1").arg(i + 1), 6));
    }
    f->addRow(QStringLiteral("Kmenové středisko"), cislo(s, QStringLiteral("Stredisko"), 2));
    f->addRow(QStringLiteral("Účtovat na výkon"), cislo(s, QStringLiteral("Vykon"), 3));
    f->addRow(QStringLiteral("Týdenní pracovní doba"), desetinne(s, QStringLiteral("tpd"), 5, 2));
    f->addRow(QStringLiteral("Osobní účet"), cislo(s, QStringLiteral("Osobni_ucet"), 3));
    f->addRow(QStringLiteral("Sazba za osobní třídu"), desetinne(s, QStringLiteral("Sazba_OT"), 8, 2));
    f->addRow(QStringLiteral("Celý plat spořit do sloupce"), cislo(s, QStringLiteral("Cely_plat_sporit"), 2));
    f->addRow(QStringLiteral("Nevyčerpáno loni"), radek(desetinne(s, QStringLiteral("Dovolena_nevycerpano"), 5, 2),
                                                       desetinne(s, QStringLiteral("DOVOLENA_NEVYCERPANO_HOD"), 5, 2)));
    auto *btPrepocet = new QPushButton(s);
    f->addRow(QStringLiteral("Nárok letos"), radek(desetinne(s, QStringLiteral("Dovolena_narok"), 5, 2), btPrepocet));
    lbRpd = popisek(s, "lbRpd", vyberteKlepnutim);
    lbRpdMin = popisek(s, "lbRpdMin", vyberteKlepnutim);
    auto *btRpdX = new QPushButton(QStringLiteral("X"), s);
    btRpdX->setObjectName(QStringLiteral("btRpdX"));
    auto *btRpdMinX = new QPushButton(QStringLiteral("X"), s);
    btRpdMinX->setObjectName(QStringLiteral("btRpdMinX"));
    for (QLabel *l : {lbRpd, lbRpdMin}) {
        // A QLabel takes no focus by default. It needs it here because the Insert action decides
        // by hasFocus which year's calendar to choose, and the event filter lets the form react to
        // clicks and keys on the label.
        l->setFocusPolicy(Qt::StrongFocus);
        l->installEventFilter(this);
    }
    f->addRow(popisek(s, "lbPracovniKalendar", QStringLiteral("Pracovní kalendář")));
    f->addRow(QStringLiteral("Aktuální rok"), radek(lbRpd, btRpdX));
    f->addRow(QStringLiteral("Minulý rok"), radek(lbRpdMin, btRpdMinX));
    cbKratitPlat = zaskrtavatko(s, "cbKratitPlat", QStringLiteral("Stálý plat a osob. ohodnocení krátit podle RPD vč. dnů a hod."));
    f->addRow(cbKratitPlat);
    f->addRow(QStringLiteral("Číslo pracovníka: Nyní"), cislo(s, QStringLiteral("Cislo"), 6));
    f->addRow(QStringLiteral("Minulý rok"), cislo(s, QStringLiteral("Cislo_min_rok"), 6));
    edKlice = new framework::TklEdit(s);
    edKlice->setObjectName(QStringLiteral("edKlice"));
    edKlice->setMaxLength(100);
    f->addRow(QStringLiteral("Rožlišovací klíče"), edKlice);
    t.btPrepocet = btPrepocet;
    t.btRpdX = btRpdX;
    t.btRpdMinX = btRpdMinX;
}

void TForm7::strankaDanove(PrvkyStranek &t)
{
    QWidget *s = stranka(PageControl1, QStringLiteral("Daňové"), "tsDanove");
    auto *f = new QFormLayout(s);
    cbClenstviOS = zaskrtavatko(s, "cbClenstviOS", QStringLiteral("Člen odborového svazu"));
    cbZamestnanec = zaskrtavatko(s, "cbZamestnanec", QStringLiteral("Zaměstnanec (opak člena)"));
    cbDuchodce = zaskrtavatko(s, "cbDuchodce", QStringLiteral("Důchodce 1. 1."));
    cbStudent = zaskrtavatko(s, "cbStudent", QStringLiteral("Student"));
    cbOsamelaOsoba = zaskrtavatko(s, "cbOsamelaOsoba", QStringLiteral("Osamělá osoba"));
    cbProhlaseni = zaskrtavatko(s, "cbProhlaseni", QStringLiteral("Podepsal prohlášení na měsíce"));
    edProhlaseniMesice = new framework::TklEdit(s);
    edProhlaseniMesice->setObjectName(QStringLiteral("edProhlaseniMesice"));
    cbNerezident = zaskrtavatko(s, "cbNerezident", QStringLiteral("Nerezident"));
    cbRocniZuctovani = zaskrtavatko(s, "cbRocniZuctovani", QStringLiteral("Roční zúčtování"));
    f->addRow(radek(cbClenstviOS, cbZamestnanec));
    f->addRow(radek(cbDuchodce, cbStudent, cbOsamelaOsoba));
    f->addRow(radek(cbProhlaseni, edProhlaseniMesice));
    f->addRow(radek(cbNerezident, cbRocniZuctovani));
    f->addRow(QStringLiteral("Poplatník"), cislo(s, QStringLiteral("Odp_poplatnik"), 6));
    framework::TklEdit *edManzelka = vazany(s, QStringLiteral("Odp_manzelka"));
    // The amount is bound to its field like the others but can be changed only from code.
    edManzelka->setReadOnly(true);
    f->addRow(QStringLiteral("Manžel/ka"), edManzelka);
    cbInvalidita = seznam(s, "cbInvalidita");
    f->addRow(QStringLiteral("Invalidita"), radek(cislo(s, QStringLiteral("Odp_invalidita"), 6), cbInvalidita));
    f->addRow(QStringLiteral("Student"), cislo(s, QStringLiteral("Odp_ostatni"), 6));
    f->addRow(popisek(s, "lbSlevaNaDeti", QStringLiteral("Sleva na děti se zadává v údajích dětí")));
    framework::TklEdit *edPf = cislo(s, QStringLiteral("Cislo_penz_fondu"), 2);
    f->addRow(QStringLiteral("Číslo PF"), edPf);
    // A plain edit limited to four characters, without the digit filter the fund number has. The
    // fund number and this rate are handed to propoj, which clears the rate when the number is
    // emptied.
    framework::TklEdit *edSazbaPf = vazany(s, QStringLiteral("penz_fond_podnik_sazba"), 4);
    edSazbaPf->setToolTip(QStringLiteral("Způsob zadávání v Nápovědě."));
    f->addRow(QStringLiteral("Sazba"), edSazbaPf);
    f->addRow(QStringLiteral("Smlouva"), vazany(s, QStringLiteral("penz_fond_podnik_smlouva"), 10));
    cbJakeSocialni = seznam(s, "cbJakeSocialni");
    cbJakeZdravotni = seznam(s, "cbJakeZdravotni");
    cbJakaDan = seznam(s, "cbJakaDan");
    f->addRow(QStringLiteral("Sociální pojištění"), cbJakeSocialni);
    f->addRow(QStringLiteral("Zdravotní pojištění"), cbJakeZdravotni);
    f->addRow(QStringLiteral("Daň"), cbJakaDan);
    lbPoznamkaDane = popisek(s, "lbPoznamkaDane",
                             QStringLiteral("pro itemindex1=15 % při výdělku do 10.000 Kč srážková, pokud neuplatňuje "
                                            "odpočty, jen u DPP, jinak 15 % zálohová."));
    f->addRow(lbPoznamkaDane);
    cbVzdySuperhruba = zaskrtavatko(s, "cbVzdySuperhruba", QStringLiteral("Vždy přepočítat superhrubou mzdu"));
    f->addRow(cbVzdySuperhruba);
    cbTypSlevySoc = seznam(s, "cbTypSlevySoc", slevySoc);
    cbTypSlevySoc->setToolTip(QStringLiteral("Jakou uplatňuje slevu na pojistném zaměstnavatele dle zák. 216/2022. "
                                             "Vyberte číslo odstavce dle zákona."));
    f->addRow(QStringLiteral("Typ slevy poj. zaměstnavatele"), cbTypSlevySoc);
    auto *btKdo = new QPushButton(QStringLiteral("..."), s);
    btKdo->setObjectName(QStringLiteral("btKdoPlatiDan"));
    f->addRow(QStringLiteral("Mzdu bude zdaňovat pracovník"), radek(cislo(s, QStringLiteral("Kdo_plati_dan"), 6), btKdo));
    t.edPf = edPf;
    t.edSazbaPf = edSazbaPf;
    t.btKdo = btKdo;
}

void TForm7::strankaPrumery()
{
    QWidget *s = stranka(PageControl1, QStringLiteral("Průměry"), "tsPrumery");
    auto *g = new QGridLayout(s);
    g->addWidget(popisek(s, "lbPrumeryNemoc", QStringLiteral("Průměry na nemoc")), 0, 0, 1, 2);
    // Month i goes to grid row i + 1 because row 0 holds the heading, so index 0, the earlier
    // December, is in row 1 and December of the year in row 13. These edits take columns 0 and 1;
    // the holiday averages take columns 2 to 4.
    for (int i = 0; i <= 12; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(mesice[i]), s), i + 1, 0);
        g->addWidget(desetinne(s, QStringLiteral("Prum_nemoc_%1").arg(i), 8, 2), i + 1, 1);
    }
    lbPrumeryMinuly = popisek(s, "lbPrumeryMinuly");
    lbPrumeryAktualni = popisek(s, "lbPrumeryAktualni");
    g->addWidget(popisek(s, "lbPrumeryDovolena", QStringLiteral("Průměry na dovolenou")), 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Denní"), s), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Hodinový"), s), 1, 4);
    g->addWidget(lbPrumeryMinuly, 2, 2);
    g->addWidget(lbPrumeryAktualni, 4, 2);
    // The order must match the indexes used below: 0 to 3 daily and 4 to 7 hourly for this year's
    // quarters, then 8 daily and 9 hourly for last year's fourth quarter. Moving a name would put
    // the wrong object name on an edit without any error.
    static const char *const pdov[] = {"PdovD1akt", "PdovD2akt", "PdovD3akt", "PdovD4akt", "PdovH1akt",
                                       "PdovH2akt", "PdovH3akt", "PdovH4akt", "PdovD4min", "PdovH4min"};
    for (int i = 0; i < 10; ++i) {
        edPdov[i] = new framework::TklEdit(s);
        edPdov[i]->setObjectName(QStringLiteral("ed") + QString::fromLatin1(pdov[i]));
        edPdov[i]->setMaxLength(10);
    }
    g->addWidget(new QLabel(QStringLiteral("4. čtvrtletí"), s), 3, 2);
    g->addWidget(edPdov[8], 3, 3);
    g->addWidget(edPdov[9], 3, 4);
    // The hourly average lies four places after the daily one. For q = 2, the third quarter, row 7
    // shows edPdov[2] (PdovD3akt) and edPdov[6] (PdovH3akt).
    for (int q = 0; q < 4; ++q) {
        g->addWidget(new QLabel(QStringLiteral("%1. čtvrtletí").arg(q + 1), s), 5 + q, 2);
        g->addWidget(edPdov[q], 5 + q, 3);
        g->addWidget(edPdov[4 + q], 5 + q, 4);
    }
}

void TForm7::strankaVolitelne()
{
    QWidget *s = stranka(PageControl1, QStringLiteral("Volitelné"), "tsVolitelne");
    auto *g = new QGridLayout(s);
    for (int i = 0; i < 10; ++i) {
        lbVolit[i] = new QLabel(s);
        // The captions are left empty; the handler of a page change in propoj fills them from the
        // control record, using the same numbers 1 to 10.
        lbVolit[i]->setObjectName(QStringLiteral("lbVolit%1").arg(i + 1));
        g->addWidget(lbVolit[i], i, 0);
        g->addWidget(cislo(s, QStringLiteral("Volit_%1").arg(i + 1), 6), i, 1);
    }
    auto *skoly = new QGroupBox(QStringLiteral("Poznámky pro školská zařízení"), s);
    auto *sk = new QVBoxLayout(skoly);
    for (const char *t : {"1 učitel", "2 učitel odborného předmětu", "jiný znak nebo prázdné ostatní",
                          "Tento kód má vliv na výpočet přepočteného evidenčního stavu pracovníka."})
        sk->addWidget(new QLabel(QString::fromUtf8(t), skoly));
    // Row 10 is the first one free under the ten optional fields, which use rows 0 to 9. The box
    // spans columns 0 and 1 and shares its row with October's benefit in columns 2 and 3.
    g->addWidget(skoly, 10, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Benefity [Kč]"), s), 0, 2);
    // The month number serves as grid row, as index to mesice and as field suffix: m = 3 gives row
    // 3, "Březen" and Benefit3. Row 0 is taken by the heading.
    for (int m = 1; m <= 12; ++m) {
        g->addWidget(new QLabel(QString::fromUtf8(mesice[m]), s), m, 2);
        g->addWidget(desetinne(s, QStringLiteral("Benefit%1").arg(m), 8, 2), m, 3);
    }
}

void TForm7::strankaTexty()
{
    QWidget *s = stranka(PageControl1, QStringLiteral("Texty"), "tsTexty");
    auto *v = new QVBoxLayout(s);
    v->addWidget(new QLabel(QStringLiteral("Text na mzdovém listu"), s));
    // The only multi-line input; it is not a TklEdit, so it cannot be in m_edity and is reached
    // through its member.
    mmTextMl = new QPlainTextEdit(s);
    mmTextMl->setObjectName(QStringLiteral("mmTextMl"));
    v->addWidget(mmTextMl);
}

void TForm7::strankaCssz()
{
    QWidget *s = stranka(PageControl1, QStringLiteral("ČSSZ"), "tsCssz");
    auto *f = new QFormLayout(s);
    // Unlike the combos on the tax page that start empty, this one has its fixed items from the
    // start. Their positions run from 0 for an undetermined status to 4 for widowed.
    cbCSSZ103 = seznam(s, "cbCSSZ103", {QStringLiteral("Nezjištěn"), QStringLiteral("Svobodný / -á"),
                                        QStringLiteral("Ženatý / Vdaná"), QStringLiteral("Rozvedený / -á"),
                                        QStringLiteral("Ovdovělý / -á")});
    f->addRow(QStringLiteral("Rodinný stav"), cbCSSZ103);
    f->addRow(QStringLiteral("Předpokl. hrubý měsíční příjem"), desetinne(s, QStringLiteral("CSSZ108"), 8, 2));
    f->addRow(QStringLiteral("Druh činnosti (platný do roku 2008)"), vazany(s, QStringLiteral("CSSZ106")));
    f->addRow(QStringLiteral("Počet dětí (pouze ženy)"), cislo(s, QStringLiteral("CSSZ104"), 2));
    edCsszInso = new framework::TklEdit(s);
    edCsszInso->setObjectName(QStringLiteral("edCsszInso"));
    edCsszInso->setMaxLength(100);
    edCsszInsp = new framework::TklEdit(s);
    edCsszInsp->setObjectName(QStringLiteral("edCsszInsp"));
    edCsszInsp->setMaxLength(100);
    f->addRow(QStringLiteral("Název současného orgánu nem. pojištění (mimo ČSSZ)"), edCsszInso);
    f->addRow(QStringLiteral("Název předchozího orgánu nem. pojištění (mimo ČSSZ)"), edCsszInsp);
}

void TForm7::strankaCizozemci()
{
    QWidget *s = stranka(PageControl1, QStringLiteral("Cizozemci"), "tsCizozemci");
    auto *v = new QVBoxLayout(s);
    auto *nositel = new QGroupBox(QStringLiteral("Identifikace posledního cizozemského nositele pojištění"), s);
    auto *f = new QFormLayout(nositel);
    f->addRow(QStringLiteral("Název"), vazany(nositel, QStringLiteral("CSSZ131")));
    f->addRow(QStringLiteral("Cizozemské číslo pojištěnce"), vazany(nositel, QStringLiteral("CSSZ137")));
    cbCnpSpecifikace = seznam(nositel, "cbCnpSpecifikace", {QStringLiteral("--- neurčeno ---"), QStringLiteral("Poslední"),
                                                            QStringLiteral("Současný"), QStringLiteral("Není")});
    f->addRow(QStringLiteral("Specifikace"), cbCnpSpecifikace);
    f->addRow(QStringLiteral("Ulice"), vazany(nositel, QStringLiteral("CSSZ132")));
    f->addRow(QStringLiteral("č.p."), vazany(nositel, QStringLiteral("CSSZ134")));
    f->addRow(QStringLiteral("Obec"), vazany(nositel, QStringLiteral("CSSZ133")));
    f->addRow(QStringLiteral("Post Code"), vazany(nositel, QStringLiteral("CSSZ135")));
    framework::TklEdit *edStatCiz = vazany(nositel, QStringLiteral("CSSZ136"));
    // Turns the state code into capitals while it is typed. setText emits textChanged but not
    // textEdited, so the handler does not call itself.
    connect(edStatCiz, &QLineEdit::textEdited, edStatCiz, [edStatCiz](const QString &t) {
        // setText moves the cursor to the end, so the position is kept and put back. Typing "v"
        // after the S of "SK" gives "SvK" with the cursor at 2; the text becomes "SVK" and the
        // cursor stays at 2, not 3.
        const int kurzor = edStatCiz->cursorPosition();
        edStatCiz->setText(t.toUpper());
        edStatCiz->setCursorPosition(kurzor);
    });
    f->addRow(QStringLiteral("Stát"), edStatCiz);
    v->addWidget(nositel);
    auto *pobyt = new QGroupBox(QStringLiteral("Adresa pobytu v ČR je-li rvalý pobyt mimo ČR"), s);
    // The variable is reused for the second group; the first layout already belongs to its group
    // box, so nothing is lost.
    f = new QFormLayout(pobyt);
    f->addRow(QStringLiteral("Ulice, č.p."), radek(vazany(pobyt, QStringLiteral("CSSZ121")), vazany(pobyt, QStringLiteral("CSSZ123"))));
    f->addRow(QStringLiteral("PSČ, Obec"), radek(vazany(pobyt, QStringLiteral("CSSZ124")), vazany(pobyt, QStringLiteral("CSSZ122"))));
    v->addWidget(pobyt);
    // The stretch takes the spare height, so both groups stay at the top of the page.
    v->addStretch();
}

void TForm7::vytvorAkce(const PrvkyStranek &t)
{
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    acOveritAdresu = framework::pridejAkci(this, QStringLiteral("acOveritAdresu"), QStringLiteral("Ověřit adresu v  RÚIAN"));
    acOveritAdresu->setToolTip(QStringLiteral("Přímé ověření adresy."));
    acWebRuian = framework::pridejAkci(this, QStringLiteral("acWebRuian"), QStringLiteral("..."));
    acWebRuian->setToolTip(QStringLiteral("Webová stránka RÚIAN pro ruční dohledání údajů."));
    acPrepocet = framework::pridejAkci(this, QStringLiteral("acPrepocet"), QStringLiteral("Přepočet"));
    acPrepocet->setToolTip(QStringLiteral("Přepočítá stav nároku na dovolenou podle počtu týdnů dovolené nastavených v parametrech mezd."));
    // The two calendar actions have neither caption nor key. They can be triggered from code,
    // while the Insert action below reaches the same method by way of the focused label.
    acRpd = framework::pridejAkci(this, QStringLiteral("acRpd"), QString());
    acRpdMin = framework::pridejAkci(this, QStringLiteral("acRpdMin"), QString());
    acCiselniky = framework::pridejAkci(this, QStringLiteral("acCiselniky"), QString(), Qt::Key_Insert);
    // The action is the single source of name, caption and tooltip: acOveritAdresu gives the
    // button "btOveritAdresu". They are copied once, so the action's texts must be set before this
    // loop and a later change would not reach the button. A click triggers the action and so runs
    // the same handler that propoj connects to it.
    for (auto [b, a] : {std::pair{t.btOverit, acOveritAdresu}, std::pair{t.btWeb, acWebRuian}, std::pair{t.btPrepocet, acPrepocet}}) {
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setText(a->text());
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
    }
}

void TForm7::propoj(const PrvkyStranek &t)
{
    // Connects an action to a method run inside framework::guarded. The function is moved into the
    // slot because the parameter ends with this call, and the checked flag of triggered is
    // dropped.
    auto hlidane = [this](QAction *a, std::function<void()> f) {
        connect(a, &QAction::triggered, this, [f = std::move(f)] { framework::guarded(f); });
    };
    hlidane(acUlozit, [this] { acUlozitExecute(); });
    // reject is virtual, so this connection runs the form's own override with its question about
    // unsaved changes, though it names the base class.
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    hlidane(acOveritAdresu, [this] { acOveritAdresuExecute(); });
    hlidane(acWebRuian, [this] { acWebRuianExecute(); });
    hlidane(acPrepocet, [this] { acPrepocetExecute(); });
    hlidane(acRpd, [this] { acRpdExecute(false); });
    hlidane(acRpdMin, [this] { acRpdExecute(true); });
    // Insert acts only while one of the two calendar labels has the focus; elsewhere on the card
    // this handler does nothing.
    hlidane(acCiselniky, [this] {
        if (lbRpd->hasFocus())
            acRpdExecute(false);
        else if (lbRpdMin->hasFocus())
            acRpdExecute(true);
    });
    connect(t.btRpdX, &QPushButton::clicked, this, [this] { zrusKalendar(false); });
    connect(t.btRpdMinX, &QPushButton::clicked, this, [this] { zrusKalendar(true); });
    // m_mzdy is read at the time of the click because it is still empty while the constructor
    // connects the signals. The window exists only for the duration of the call.
    connect(t.btKdo, &QPushButton::clicked, this, [this] {
        framework::guarded([this] {
            TForm114 okno(this);
            okno.Zobrazit_seznam_pracovniku(m_mzdy);
        });
    });
    // activated comes only from a choice by the user, not from setCurrentIndex, so selecting an
    // item from code does not run this handler or the next one.
    connect(cbInvalidita, qOverload<int>(&QComboBox::activated), this, [this](int i) { invaliditaZmenena(i); });
    // The tax modes count from 1 and the combo from 0, so the first item passes 1.
    connect(cbJakaDan, qOverload<int>(&QComboBox::activated), this, [this](int i) { danZmenena(i + 1); });
    // toggled, unlike activated above, also fires when code changes the check box, so setting it
    // from code runs this handler as well.
    connect(cbProhlaseni, &QCheckBox::toggled, this, [this](bool on) { prohlaseniZmeneno(on); });
    // Runs when the edit is left or Enter is pressed, not at each key. A birth number that yields
    // no valid date leaves the date of birth as it was; a valid one overwrites it, even if it was
    // entered by hand.
    connect(edit(QStringLiteral("rc")), &QLineEdit::editingFinished, this, [this] {
        const QDate d = framework::datum_z_rc(edit(QStringLiteral("rc"))->text());
        if (d.isValid())
            dtNarozen->setDate(d);
    });
    // The rate and the contract go with the fund number, so emptying it clears both; a number of
    // spaces alone counts as empty. The two edits are copied into the handler because t ends with
    // the constructor.
    connect(t.edPf, &QLineEdit::editingFinished, this, [this, edPf = t.edPf, edSazbaPf = t.edSazbaPf] {
        if (edPf->text().trimmed().isEmpty()) {
            edSazbaPf->clear();
            edit(QStringLiteral("penz_fond_podnik_smlouva"))->clear();
        }
    });
    // Refreshes the captions that depend on the loaded year and control record at each change of
    // page, whichever page is opened. With m_rok 2024 the labels read 2023 and 2024. The
    // connection is made after the pages were added, so the signal Qt sends for the first tab does
    // not run it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        lbPrumeryMinuly->setText(QStringLiteral("Minulý rok %1").arg(m_rok - 1));
        lbPrumeryAktualni->setText(QStringLiteral("Aktuální rok %1").arg(m_rok));
        for (int i = 0; i < 10; ++i)
            lbVolit[i]->setText(m_rid.volitText(i + 1));
    });
}

} // namespace payroll
