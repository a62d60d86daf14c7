/*
 * Builds the dialogs that print an employee's yearly payroll documents, and holds one shared
 * instance of each. pripravRocniVystupy must run first, because it creates the dialogs and gives
 * them the data source and the year's parameters that later steps read. When a dialog is shown,
 * some of them refill or clear their boxes. A click on the preview button then runs the dialog's
 * own nahled, which collects payroll data through the functions of year_prints.h, fills a local
 * template report with data sets and variables, and hands it to the preview with a template name.
 * A false result before that point means nothing was shown.
 */
#include "payroll/yearprints/year_prints_forms.h"

#include "framework/preview/report_groups_window.h"
#include "framework/preview/template_reports.h"
#include "framework/store/value_store.h"
#include "payroll/yearprints/year_prints.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Makes a line edit owned by its parent widget. The length limit counts characters and also cuts
// text set from code, such as the stored clerk's name.
QLineEdit *radek(QWidget *rodic, const char *jmeno, int delka)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

QSpinBox *spin(QWidget *rodic, const QString &jmeno)
{
    auto *s = new QSpinBox(rodic);
    s->setObjectName(jmeno);
    // A fresh QSpinBox accepts only 0 to 99 and clamps the rest, so 1500 would turn into 99. The
    // full int range lets crown amounts through, negative ones included.
    s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return s;
}

QCheckBox *volba(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

QDateEdit *datum(QWidget *rodic, const char *jmeno)
{
    // The starting day comes from the application's clock, not from QDate directly, the same
    // source showEvent of the certificates uses.
    auto *d = new QDateEdit(io::Clock::today(), rodic);
    d->setObjectName(QString::fromLatin1(jmeno));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    return d;
}

// Keeps the order of the list. That matters because a list may start with resets and name the same
// variable again later with its computed value.
void nastavPromenne(report::TemplateReport &r, const Promenne &v)
{
    for (const auto &[n, h] : v)
        r.setVariable(n, h);
}

// Returns 0 in each doubtful case: no callback set, no Cislo field in the record, or a value that
// toInt cannot convert. Callers therefore treat 0 as no employee, and must not pass it on where 0
// would mean all of them.
int cisloPracovnika(const ZdrojVystupu &z)
{
    const db::Record a = z.aktualni ? z.aktualni() : db::Record();
    return a.contains(QStringLiteral("Cislo")) ? a.value(QStringLiteral("Cislo")).toInt() : 0;
}

// The list's current employee; with none (a filter that lists nobody) the user is told, since
// number 0 would read every employee's payslips.
int vybranyPracovnik(const ZdrojVystupu &z)
{
    const int cislo = cisloPracovnika(z);
    if (cislo <= 0)
        ui::information(QStringLiteral("V seznamu pracovníků není vybrán žádný pracovník."));
    return cislo;
}

// Gives an invalid variant when the record or the field is missing. Callers convert the result at
// once, so a missing number becomes 0 and a missing text becomes an empty string.
QVariant poleAktualniho(const ZdrojVystupu &z, const QString &pole)
{
    const db::Record a = z.aktualni ? z.aktualni() : db::Record();
    return a.contains(pole) ? a.value(pole) : QVariant();
}

} // namespace

// Sets up what the dialogs share: object name, title and the preview button. The button is created
// here but not placed; each derived constructor puts it into its own layout and then calls
// nahledNaKonec. The click reaches nahled of the concrete dialog, and its bool result is dropped.
VystupRoku::VystupRoku(const char *jmeno, const QString &titulek, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(jmeno));
    setWindowTitle(titulek);
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));
    connect(btNahled, &QPushButton::clicked, this, [this] { nahled(); });
}

// Moves the preview button to the end of the tab order. The base constructor creates it before the
// other widgets, so by default it would come first. Call this last in a derived constructor, since
// widgets added afterwards are not considered.
void VystupRoku::nahledNaKonec()
{
    QWidget *posledni = nullptr;
    // findChildren walks the whole tree, nested group boxes and pages included, and the last
    // widget that accepts Tab wins. With none found, the order stays as it is.
    for (QWidget *w : findChildren<QWidget *>())
        if (w != btNahled && (w->focusPolicy() & Qt::TabFocus))
            posledni = w;
    if (posledni)
        setTabOrder(posledni, btNahled);
}

// Hands the list's current record to the template as a data set of at most one row, with the
// record's own field names as columns. Without a current record the set is still registered under
// its name, only empty.
void VystupRoku::pracovnikDoSestavy(report::TemplateReport &r, const QString &sada) const
{
    const db::Record a = m_z.aktualni ? m_z.aktualni() : db::Record();
    report::ListSource s(a.names());
    if (a.count() > 0)
        s.add(a.values());
    r.setDataSet(sada, s);
}

// Sets the employer's address lines, tax number and the year under the variable names used by the
// certificate templates. The sickness overview does not use this, because its template has
// different names for the same data.
void VystupRoku::firmaDoSestavy(report::TemplateReport &r) const
{
    r.setVariable(QStringLiteral("platce1"), m_z.udaje.Adr1);
    r.setVariable(QStringLiteral("platce2"), m_z.udaje.Adr2);
    r.setVariable(QStringLiteral("platce3"), m_z.udaje.Adr3);
    r.setVariable(QStringLiteral("dic_platce"), m_z.udaje.DIC);
    r.setVariable(QStringLiteral("roro"), m_z.rok);
}

// Creates the three signature boxes common to both certificates. They are not laid out here, so a
// derived constructor has to add them to its form layout.
VystupPotvrzeni::VystupPotvrzeni(const char *jmeno, const QString &titulek, QWidget *parent)
    : VystupRoku(jmeno, titulek, parent)
{
    scVyhotovil = radek(this, "scVyhotovil", 30);
    scTelefon = radek(this, "scTelefon", 20);
    scDne = datum(this, "scDne");
}

// Resets the date to today at each opening and reloads the clerk's name and phone from the store.
// Without a store directory the two texts stay as they were left.
void VystupPotvrzeni::showEvent(QShowEvent *e)
{
    VystupRoku::showEvent(e);
    scDne->setDate(io::Clock::today());
    if (m_p.dirUcet.isEmpty())
        return;
    framework::Hodnoty h(m_p.dirUcet);
    scVyhotovil->setText(h.cti(QStringLiteral("mzdova_ucetni_jmeno"), QString()));
    scTelefon->setText(h.cti(QStringLiteral("mzdova_ucetni_telefon"), QString()));
}

// Saves the name and phone whenever the dialog hides, whether or not a preview was made. The keys
// must match those in showEvent, as both certificates share the values through them.
void VystupPotvrzeni::hideEvent(QHideEvent *e)
{
    if (!m_p.dirUcet.isEmpty()) {
        framework::Hodnoty h(m_p.dirUcet);
        h.zapis(QStringLiteral("mzdova_ucetni_jmeno"), scVyhotovil->text());
        h.zapis(QStringLiteral("mzdova_ucetni_telefon"), scTelefon->text());
    }
    VystupRoku::hideEvent(e);
}

// Reads the boxes at the moment of the preview, so edits made since the dialog opened are
// included. The date goes over as finished text, which leaves the template nothing to format.
void VystupPotvrzeni::zahlaviDoSestavy(report::TemplateReport &r) const
{
    r.setVariable(QStringLiteral("vyhotovil"), scVyhotovil->text());
    r.setVariable(QStringLiteral("telefon"), scTelefon->text());
    r.setVariable(QStringLiteral("dne"), scDne->date().toString(QStringLiteral("d.M.yyyy")));
    firmaDoSestavy(r);
}

// Builds the certificate dialog with two alternative pages of manual amounts, one for each layout
// of the form. The page is chosen in showEvent by the year, so the constructor needs no data.
TForm146::TForm146(QWidget *parent)
    : VystupPotvrzeni("Form146", QStringLiteral("Potvrzení o zdanitelných příjmech ze závislé činnosti"), parent)
{
    scPreplatek = radek(this, "scPreplatek", 6);
    // Both ends of the range fill the six characters allowed above: 999999 has six digits, and
    // -99999 has five digits plus the sign.
    scPreplatek->setValidator(new QIntValidator(-99999, 999999, scPreplatek));
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *s2023 = new QWidget(PageControl1);
    s2023->setObjectName(QStringLiteral("2023"));
    scRadek15 = spin(s2023, QStringLiteral("scRadek15"));
    scRadek19_15_5 = spin(s2023, QStringLiteral("scRadek19_15_5"));
    scRadek19_15_6 = spin(s2023, QStringLiteral("scRadek19_15_6"));
    auto *f2023 = new QFormLayout(s2023);
    f2023->addRow(QStringLiteral("Řádek 10. Příspěvek zamtele na souk. živ. poj."), scRadek15);
    f2023->addRow(QStringLiteral("Řádek 14. Roční zúčtování zohledněno podle § 15 odst. 5"), scRadek19_15_5);
    f2023->addRow(QStringLiteral("Řádek 14. Roční zúčtování zohledněno podle § 15 odst. 6"), scRadek19_15_6);
    auto *s2024 = new QWidget(PageControl1);
    s2024->setObjectName(QStringLiteral("2024"));
    auto *f2024 = new QFormLayout(s2024);
    f2024->addRow(new QLabel(QStringLiteral("Řádek 10 (§ 6 odst. 9 písm. m)) / Řádek 13 (§ 15 odst. 5 a 6)"), s2024));
    const char *radky[] = {"Penzijní připojištění (§ 15a písm. a))", "Doplňkové penzijní spoření (§ 15a písm. b))",
                           "Penzijní pojištění (§ 15a písm. c))", "Životní pojištění (§ 15a písm. d))",
                           "Dlouhodobý investiční produkt (§ 15a písm. e))"};
    for (int i = 0; i < 5; ++i) {
        // The letters run from a to e, so i = 2 gives scRadek10c and scRadek13c. The same index
        // picks the label, and nahled derives the variable names the same way, so the order of the
        // labels must not change alone.
        const QChar p = QLatin1Char(char('a' + i));
        scRadek10[i] = spin(s2024, QStringLiteral("scRadek10") + p);
        scRadek13[i] = spin(s2024, QStringLiteral("scRadek13") + p);
        auto *h = new QHBoxLayout;
        h->addWidget(scRadek10[i]);
        h->addWidget(scRadek13[i]);
        f2024->addRow(QString::fromUtf8(radky[i]), h);
    }
    // The order of these two calls fixes the page indexes that showEvent relies on: 0 for years up
    // to 2023, 1 for later ones.
    PageControl1->addWidget(s2023);
    PageControl1->addWidget(s2024);
    auto *l = new QFormLayout(this);
    l->addRow(QStringLiteral("Vyhotovil"), scVyhotovil);
    l->addRow(QStringLiteral("Telefon"), scTelefon);
    l->addRow(QStringLiteral("Dne"), scDne);
    l->addRow(QStringLiteral("Řádek 19. Roční zúčtování přeplatek"), scPreplatek);
    l->addRow(PageControl1);
    l->addRow(btNahled);
    nahledNaKonec();
}

// Starts each opening with zero amounts, so figures typed for one employee do not carry over to
// the next.
void TForm146::showEvent(QShowEvent *e)
{
    VystupPotvrzeni::showEvent(e);
    // Covers the spin boxes of both pages, the hidden one too. nahled sends the values of both
    // pages whatever the year, so those the user cannot see must be 0.
    for (QSpinBox *s : findChildren<QSpinBox *>())
        s->setValue(0);
    PageControl1->setCurrentIndex(m_z.rok <= 2023 ? 0 : 1);
    scPreplatek->setText(QStringLiteral("0"));
}

// Needs a payroll database and a selected employee, then reads that employee's payslips for the
// year and computes the certificate from them. The template is chosen by the year as well.
bool TForm146::nahled()
{
    if (m_z.mzdy.isEmpty())
        return false;
    const int cislo = vybranyPracovnik(m_z);
    if (cislo <= 0)
        return false;
    db::Database mzdy(m_z.mzdy);
    const auto radky = radky_roku(mzdy, cislo);
    // Only the absence of any month table stops the print here. If tables exist but hold no rows
    // for this employee, the list is empty and the certificate is still computed from it.
    if (!radky) {
        ui::information(zadneMzdy());
        return false;
    }
    const Potvrzeni p = spocitej_potvrzeni(*radky, m_z.rok, m_p.legislativa);
    report::TemplateReport r;
    pracovnikDoSestavy(r, QStringLiteral("Pracovnici"));
    report::ListSource deti({QStringLiteral("cele_jmeno"), QStringLiteral("rc"), QStringLiteral("vyse1"),
                             QStringLiteral("vyse2"), QStringLiteral("vyse3")});
    // One row for each child. The three month lists keep the order of the credit: vyse[0] goes to
    // vyse1, vyse[1] to vyse2 and vyse[2] to vyse3.
    for (const DiteVPotvrzeni &d : p.deti)
        deti.add({d.cele_jmeno, d.rc, d.vyse[0], d.vyse[1], d.vyse[2]});
    r.setDataSet(QStringLiteral("frxDBDataset1"), deti);
    // This list begins with resets, so it is set before the values of the dialog's boxes. In the
    // opposite order a reset could wipe out what the user typed.
    nastavPromenne(r, promenne_potvrzeni(p));
    r.setVariable(QStringLiteral("radek15"), scRadek15->value());
    for (int i = 0; i < 5; ++i) {
        const QChar c = QLatin1Char(char('a' + i));
        r.setVariable(QStringLiteral("radek10") + c, scRadek10[i]->value());
        r.setVariable(QStringLiteral("radek13") + c, scRadek13[i]->value());
    }
    r.setVariable(QStringLiteral("radek19_15_5"), QString::number(scRadek19_15_5->value()));
    r.setVariable(QStringLiteral("radek19_15_6"), QString::number(scRadek19_15_6->value()));
    r.setVariable(QStringLiteral("preplatek"), scPreplatek->text());
    zahlaviDoSestavy(r);
    return framework::ZobrazSablonu(r, sablona_potvrzeni(m_z.rok));
}

// Builds the certificate for income at the special rate. The two residency boxes are independent,
// so both or neither may be ticked. They are not reset on opening and keep their state as long as
// the dialog lives.
TForm147::TForm147(QWidget *parent)
    : VystupPotvrzeni("Form147", QStringLiteral("Potvrzení o zdanitelných příjmech ze závislé činnosti...podle zvláštní sazby daně"),
                      parent)
{
    scDrCr = volba(this, "scDrCr", QStringLiteral("Daňový rezident ČR"));
    scDrCr->setChecked(true);
    scDrEu = volba(this, "scDrEu", QStringLiteral("Daňový rezident EU nebo EHP"));
    auto *l = new QFormLayout(this);
    l->addRow(QStringLiteral("Vyhotovil"), scVyhotovil);
    l->addRow(QStringLiteral("Telefon"), scTelefon);
    l->addRow(QStringLiteral("Dne"), scDne);
    l->addRow(scDrCr);
    l->addRow(scDrEu);
    l->addRow(btNahled);
    nahledNaKonec();
}

// Follows the same steps as the other certificate, but on the special-rate computation and with
// one template for all years; the year goes in only as a value.
bool TForm147::nahled()
{
    if (m_z.mzdy.isEmpty())
        return false;
    const int cislo = vybranyPracovnik(m_z);
    if (cislo <= 0)
        return false;
    db::Database mzdy(m_z.mzdy);
    const auto radky = radky_roku(mzdy, cislo);
    if (!radky) {
        ui::information(zadneMzdy());
        return false;
    }
    // The two insurance rates come from different places: the social one from the legislation
    // record, the health one straight from the year's parameters.
    const PotvrzeniZvl p = spocitej_potvrzeni_zvl(*radky, m_p.legislativa.proc_soc2, m_p.procZdrav2);
    report::TemplateReport r;
    pracovnikDoSestavy(r, QStringLiteral("Pracovnici"));
    zahlaviDoSestavy(r);
    nastavPromenne(r, promenne_potvrzeni_zvl(p, m_z.rok, scDrCr->isChecked(), scDrEu->isChecked()));
    return framework::ZobrazSablonu(r, QStringLiteral("mz_pzp_zvl8"));
}

// Builds the declaration dialog. The details of the other taxpayer stay hidden until the box above
// them is ticked; unticking only hides the group and leaves its texts in place.
TForm198::TForm198(QWidget *parent)
    : VystupRoku("Form198", QStringLiteral("Prohlášení poplatníka daně z příjmů fyzických osob ze závislé činnosti"), parent)
{
    scDatum = datum(this, "scDatum");
    scJinyPoplatnik = volba(this, "scJinyPoplatnik", QStringLiteral("Mnou vyživované děti vyživuje i jiný poplatník"));
    GroupBox1 = new QGroupBox(QStringLiteral("Údaje o jiném poplatníkovi"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    scJmeno = radek(GroupBox1, "scJmeno", 20);
    scPrijmeni = radek(GroupBox1, "scPrijmeni", 30);
    scRodneCislo = radek(GroupBox1, "scRodneCislo", 20);
    scBydliste = radek(GroupBox1, "scBydliste", 100);
    scZvyhodneni = volba(GroupBox1, "scZvyhodneni", QStringLiteral("Uplatňuje daňové zvýhodnění"));
    scZamestnani = volba(GroupBox1, "scZamestnani", QStringLiteral("Zaměstnání"));
    scNazev = radek(GroupBox1, "scNazev", 100);
    scAdresa = radek(GroupBox1, "scAdresa", 100);
    auto *g = new QFormLayout(GroupBox1);
    g->addRow(QStringLiteral("Jméno"), scJmeno);
    g->addRow(QStringLiteral("Příjmení"), scPrijmeni);
    g->addRow(QStringLiteral("Rodné číslo"), scRodneCislo);
    g->addRow(QStringLiteral("Bydliště"), scBydliste);
    g->addRow(scZvyhodneni);
    g->addRow(scZamestnani);
    g->addRow(QStringLiteral("Název plátce daně"), scNazev);
    g->addRow(QStringLiteral("Adresa plátce daně"), scAdresa);
    auto *l = new QFormLayout(this);
    l->addRow(QStringLiteral("Datum"), scDatum);
    l->addRow(scJinyPoplatnik);
    l->addRow(GroupBox1);
    l->addRow(new QLabel(QStringLiteral("Tisk do PDF lze podepsat elektronicky."), this));
    l->addRow(btNahled);
    GroupBox1->setVisible(false);
    connect(scJinyPoplatnik, &QCheckBox::toggled, GroupBox1, &QWidget::setVisible);
    nahledNaKonec();
}

// Clears the other taxpayer's details so that they do not reach the next employee's declaration.
// The date is left alone and keeps the last value set.
void TForm198::showEvent(QShowEvent *e)
{
    VystupRoku::showEvent(e);
    scJinyPoplatnik->setChecked(false);
    // The toggled signal comes only when the state changes, so the group is hidden explicitly as
    // well and does not depend on the box having been ticked.
    GroupBox1->setVisible(false);
    for (QLineEdit *t : {scJmeno, scPrijmeni, scRodneCislo, scBydliste, scNazev, scAdresa})
        t->clear();
    scZvyhodneni->setChecked(false);
    scZamestnani->setChecked(false);
}

// Collects the values into one Prohlaseni and lets the template ask for them by name. No employee
// has to be selected: without a current record both deductions are 0 and the children are looked
// up under number 0.
bool TForm198::nahled()
{
    if (m_z.mzdy.isEmpty())
        return false;
    db::Database mzdy(m_z.mzdy);
    Prohlaseni p;
    p.rok = m_z.rok;
    p.odpPoplatnik = poleAktualniho(m_z, QStringLiteral("Odp_poplatnik")).toDouble();
    p.odpInvalidita = poleAktualniho(m_z, QStringLiteral("Odp_invalidita")).toDouble();
    p.legislativa = m_p.legislativa;
    p.deti = sloty_deti(mzdy, cisloPracovnika(m_z));
    p.datum = scDatum->date();
    // Filled by position, so the order must follow the members of JinyPoplatnik. Six neighbouring
    // members are strings, and swapping two of them would still compile. The texts go over even
    // when the first flag is false.
    p.jiny = {scJinyPoplatnik->isChecked(), scJmeno->text(), scPrijmeni->text(), scRodneCislo->text(),
              scBydliste->text(), scNazev->text(), scAdresa->text(), scZvyhodneni->isChecked(), scZamestnani->isChecked()};
    report::TemplateReport r;
    pracovnikDoSestavy(r, QStringLiteral("prac"));
    // The lambda holds its own copy of the declaration and so does not depend on the local
    // variable. Names it does not know yield an invalid variant, which leaves them to the report.
    r.setVariableProvider([p](const QString &n) { return hodnota_prohlaseni(n, p); });
    return framework::ZobrazSablonu(r, QStringLiteral("mz_prohlaseni_dp_fo_zc"));
}

// Builds a dialog with nothing to fill in, just a read-only note and the preview button. All the
// data come from the current employee and the year.
TForm200::TForm200(QWidget *parent)
    : VystupRoku("Form200", QStringLiteral("Žádost o roční zúčtování záloh a daňového zvýhodnění"), parent)
{
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("Tiskopis „Žádost o roční zúčtování záloh a daňového zvýhodnění“ pro poplatníky - "
                                      "zaměstnance, kteří žádají zaměstnavatele o roční zúčtování záloh a daňového zvýhodnění."));
    auto *l = new QVBoxLayout(this);
    l->addWidget(memo);
    l->addWidget(btNahled);
    nahledNaKonec();
}

// Takes the birth number from the database by employee number, but the names from the current list
// record. Missing fields print as empty text.
bool TForm200::nahled()
{
    if (m_z.mzdy.isEmpty())
        return false;
    db::Database mzdy(m_z.mzdy);
    const QString rc = rc_bez_pomlcek(mzdy, cisloPracovnika(m_z));
    const QString prijmeni = poleAktualniho(m_z, QStringLiteral("Prijmeni")).toString();
    const QString jmeno = poleAktualniho(m_z, QStringLiteral("Jmeno")).toString();
    const int rok = m_z.rok;
    report::TemplateReport r;
    pracovnikDoSestavy(r, QStringLiteral("prac"));
    // Captures by value, so the answers are fixed when the provider is created. The name is
    // lowered first, so RoRo and roro give the same year; a literal added here has to be in lower
    // case. Other names get an invalid variant.
    r.setVariableProvider([=](const QString &n) -> QVariant {
        const QString x = n.toLower();
        if (x == QLatin1String("roro"))
            return rok;
        if (x == QLatin1String("prijmeni"))
            return prijmeni;
        if (x == QLatin1String("jmeno"))
            return jmeno;
        if (x == QLatin1String("rc"))
            return rc;
        return {};
    });
    return framework::ZobrazSablonu(r, QStringLiteral("mz_zadost_o_rocni_zuctovani_zaloh_a_danoveho_zvyhodneni"));
}

// Builds the ledger summary dialog. The radio buttons exclude each other because they share the
// group box as parent, so no QButtonGroup is needed. The choice survives closing and reopening.
TFMZ_117::TFMZ_117(QWidget *parent) : VystupRoku("FMZ_117", QStringLiteral("Sumář mzdových listů"), parent)
{
    auto *typ = new QGroupBox(QStringLiteral("Typ daně"), this);
    typ->setObjectName(QStringLiteral("rgTypDane"));
    rbBezIdentifikace = new QRadioButton(QStringLiteral("bez identifikace"), typ);
    rbBezIdentifikace->setObjectName(QStringLiteral("rbBezIdentifikace"));
    rbZalohova = new QRadioButton(QStringLiteral("zálohová"), typ);
    rbZalohova->setObjectName(QStringLiteral("rbZalohova"));
    rbSrazkova = new QRadioButton(QStringLiteral("srážková"), typ);
    rbSrazkova->setObjectName(QStringLiteral("rbSrazkova"));
    rbZalohova->setChecked(true);
    auto *t = new QVBoxLayout(typ);
    t->addWidget(rbBezIdentifikace);
    t->addWidget(rbZalohova);
    t->addWidget(rbSrazkova);
    cbVse = volba(this, "cbVse", QStringLiteral("Všechny záznamy"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(typ);
    l->addWidget(cbVse);
    l->addWidget(btNahled);
    l->addStretch();
    nahledNaKonec();
}

// Sums the year's payslips into month rows, for one employee or for all, and prints them for the
// chosen type of tax.
bool TFMZ_117::nahled()
{
    if (m_z.mzdy.isEmpty())
        return false;
    const bool vse = cbVse->isChecked();
    // With all records ticked the number is not used later, so the silent lookup is enough and no
    // message appears about a missing selection. Otherwise a missing employee ends the preview.
    const int cislo = vse ? cisloPracovnika(m_z) : vybranyPracovnik(m_z);
    if (!vse && cislo <= 0)
        return false;
    db::Database mzdy(m_z.mzdy);
    // Number 0 deliberately reads all employees. The last argument asks for order by employee,
    // month and module, which spocitej_sumar requires, even when a single employee is read.
    const auto radky = radky_roku(mzdy, vse ? 0 : cislo, modulySumare(), true);
    if (!radky) {
        ui::information(zadneMzdy());
        return false;
    }
    // Advance tax is the fallback when neither of the other two buttons is checked, which matches
    // the default set in the constructor.
    const TypDane typ = rbBezIdentifikace->isChecked() ? TypDane::BezIdentifikace
                        : rbSrazkova->isChecked()      ? TypDane::Srazkova
                                                       : TypDane::Zalohova;
    report::ListSource s(poleSumare());
    // Adds exactly twelve rows, as Sumar is a fixed array, so months without payslips have a row
    // too. hodnotyRadku must give its values in the order of the columns from poleSumare.
    for (const RadekSumare &m : spocitej_sumar(*radky, typ))
        s.add(hodnotyRadku(m));
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("frxDBDataset1"), s);
    r.setVariable(QStringLiteral("jmeno_pracovnika"),
                  vse ? QStringLiteral("Všichni pracovníci")
                      : poleAktualniho(m_z, QStringLiteral("Prijmeni")).toString() + QLatin1Char(' ')
                            + poleAktualniho(m_z, QStringLiteral("Jmeno")).toString());
    r.setVariable(QStringLiteral("cislo_pracovnika"), vse ? QString() : QString::number(cislo));
    r.setVariable(QStringLiteral("rok"), QString::number(m_z.rok));
    r.setVariable(QStringLiteral("typ_dane"), textTypuDane(typ));
    return framework::ZobrazSablonu(r, QStringLiteral("mz_sumar_mzdovych_listu"));
}

// Builds the overview of sickness compensations, preset to the whole year from 1 to 12. There is
// no reset on opening, so a changed range stays for the next use.
TForm123::TForm123(QWidget *parent) : VystupRoku("Form123", QStringLiteral("Přehled náhrad za pracovní neschopnost"), parent)
{
    scMesicOd = radek(this, "scMesicOd", 2);
    scMesicDo = radek(this, "scMesicDo", 2);
    // The validator keeps out letters and signs but not an empty box; vyber_nahrad counts an empty
    // box as month 1 or 12.
    for (QLineEdit *e : {scMesicOd, scMesicDo})
        e->setValidator(new QIntValidator(0, 99, e));
    scMesicOd->setText(QStringLiteral("1"));
    scMesicDo->setText(QStringLiteral("12"));
    cbVse = volba(this, "cbVse", QStringLiteral("Všechny záznamy"));
    cbSamostatne = volba(this, "cbSamostatne", QStringLiteral("Každý pracovník na samostatné straně (jako příloha mzdového listu)"));
    cbSamostatne->setVisible(false);
    // One page for each employee makes sense only when all are printed. Hiding the box does not
    // untick it, and nahled reads it even when hidden, so it is cleared here.
    connect(cbVse, &QCheckBox::toggled, this, [this](bool v) {
        cbSamostatne->setVisible(v);
        if (!v)
            cbSamostatne->setChecked(false);
    });
    auto *mesice = new QHBoxLayout;
    mesice->addWidget(scMesicOd);
    mesice->addWidget(new QLabel(QStringLiteral("-"), this));
    mesice->addWidget(scMesicDo);
    auto *l = new QFormLayout(this);
    l->addRow(QStringLiteral("Měsíc od-do"), mesice);
    l->addRow(cbVse);
    l->addRow(cbSamostatne);
    l->addRow(btNahled);
    nahledNaKonec();
}

// Unlike the other prints, it feeds the template straight from a database query, without computing
// rows in between. The employee's number is passed even when all are wanted, and vyber_nahrad
// decides by the flag.
bool TForm123::nahled()
{
    if (m_z.mzdy.isEmpty())
        return false;
    db::Database mzdy(m_z.mzdy);
    const VyberNahrad v = vyber_nahrad(scMesicOd->text(), scMesicDo->text(), cbVse->isChecked(), cisloPracovnika(m_z));
    db::Query q = mzdy.query(v.sql);
    q.bindAll(v.params);
    report::QuerySource zdroj(q);
    report::TemplateReport r;
    r.setDataSet(QStringLiteral("myNahrady"), zdroj);
    r.setVariable(QStringLiteral("firAdr1"), m_z.udaje.Adr1);
    r.setVariable(QStringLiteral("firAdr2"), m_z.udaje.Adr2);
    r.setVariable(QStringLiteral("firAdr3"), m_z.udaje.Adr3);
    r.setVariable(QStringLiteral("firICO"), m_z.udaje.ICO);
    r.setVariable(QStringLiteral("firDIC"), m_z.udaje.DIC);
    r.setVariable(QStringLiteral("firRok"), m_z.rok);
    // The months reach the template as typed, so an empty box stays empty here although the
    // selection counts it as 1 or 12.
    r.setVariable(QStringLiteral("MesicOd"), scMesicOd->text());
    r.setVariable(QStringLiteral("MesicDo"), scMesicDo->text());
    const bool samostatne = cbSamostatne->isChecked();
    r.setVariable(QStringLiteral("kazdy_na_strane"), samostatne);
    // The two flags are always opposite: exactly one of the page-by-page and continuous layouts is
    // on.
    r.setVariable(QStringLiteral("souvisle"), !samostatne);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_003_blank"));
}

// Creates the dialogs on the first call and reuses them afterwards, so repeated calls only refresh
// their data. Call it again whenever the source or the parameters change.
void pripravRocniVystupy(const ZdrojVystupu &z, const PodkladyRoku &p)
{
    static QPointer<TForm146> f146;
    static QPointer<TForm147> f147;
    static QPointer<TForm198> f198;
    static QPointer<TForm200> f200;
    static QPointer<TFMZ_117> f117;
    static QPointer<TForm123> f123;
    const auto jednou = [](auto &f) {
        using T = std::remove_pointer_t<decltype(f.data())>;
        // A QPointer turns null when its dialog is destroyed, so the next call builds and
        // registers a new one instead of using a dangling pointer. A living dialog is not
        // registered twice.
        if (!f) {
            f = new T();
            framework::registerPrintForm(f);
        }
    };
    jednou(f146);
    jednou(f147);
    jednou(f198);
    jednou(f200);
    jednou(f117);
    jednou(f123);
    // The six pointers have different types, so the list names the base class to convert them all.
    // This runs on each call, for new and existing dialogs alike.
    for (VystupRoku *f : std::initializer_list<VystupRoku *>{f146, f147, f198, f200, f117, f123})
        f->nastav(z, p);
}

} // namespace payroll
