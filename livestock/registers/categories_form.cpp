/*
 * Lists, edits and prints the livestock categories. TForm4 shows the table with a text detail of
 * the current row and opens one reused TForm5 for adding and correcting. There load() fills the
 * boxes, collect() gathers their texts, Hledej_chyby() checks them and switches the save action,
 * and acUlozitExecute() converts them to a record and writes it. Both windows work with the same
 * code lists, which poZmene() reloads so that later checks and details know the changed
 * categories. A number divisible by 100 is a group and has only a name.
 */
#include "livestock/registers/categories_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/registers/categories_print.h"
#include "livestock/registers/performances_view.h"
#include "livestock/registers/register_writes.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace livestock {

namespace {

// Zero means not filled in and shows as two dots in the detail.
QString tecky(int n)
{
    return n == 0 ? QStringLiteral("..") : QString::number(n);
}

// Compares with a tolerance, as the value is a floating-point number: 0.0005 still counts as not
// filled in.
QString procentoNeboTecky(double p)
{
    return std::fabs(p) <= 0.001 ? QStringLiteral("..") : framework::desetinny_text(p);
}

// A zero price leaves the place after the label blank instead of showing dots; the trim removes
// the padding of the 15-character format.
QString cenaNeboNic(double c)
{
    return std::fabs(c) <= 0.001 ? QString() : framework::cislo_na_text(15, 2, c).trimmed();
}

// For edit boxes: zero gives an empty box, which toInt() reads back as 0 on saving.
QString textCisla(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

// The decimal counterpart of textCisla; a value within 0.001 of zero gives an empty box.
QString textCastky(double d)
{
    return std::fabs(d) <= 0.001 ? QString() : framework::desetinny_text(d);
}

} // namespace

// Builds the record from the texts of the dialog. A blank or unreadable whole number becomes 0.
// The two prices are not part of the entry, so the caller has to add them before writing. The
// kinds are passed as stored, counted from 1, with 0 for a group.
Kategorie kategorieZeZadani(const ZadaniKategorie &z, int cena, int evidence, bool ue)
{
    Kategorie k;
    k.Cislo = z.cislo.trimmed().toInt();
    k.Nazev = z.nazev;
    k.SU = z.su.trimmed().toInt();
    k.AU = z.au.trimmed().toInt();
    k.Vykon = z.vykon.trimmed().toInt();
    k.Jaka_cena = cena;
    k.Jaka_evidence = evidence;
    k.je_UE = ue;
    k.povolene_pohyby = z.A;
    k.povolene_prevody = z.B;
    k.povolene_staje = z.C;
    k.prevody_staj_stredisko = z.D;
    k.Ucetni_skupina = z.ucetni_skupina.trimmed().toInt();
    k.Ucetni_odpisova_skupina = z.ucetni_odpisova_skupina.trimmed().toInt();
    k.Ucetni_procento = framework::na_realne_cislo(z.ucetni_procento);
    k.Skp = z.skp;
    k.Danova_skupina = z.danova_skupina.trimmed().toInt();
    k.Danove_procento = framework::na_realne_cislo(z.danove_procento);
    k.Ktery_rok = z.ktery_rok.trimmed().toInt();
    return k;
}

QString jednotkaCeny(bool zaKus)
{
    return zaKus ? QStringLiteral("Kč/ks") : QStringLiteral("Kč/kg");
}

// Returns the detail as lines of text, none for a group: 200 gives an empty list, 210 the full
// detail. The flag reports a faulty item in the list of stables or of centres; the lines are
// returned even then.
QStringList detailKategorie(const Kategorie &k, const Ciselniky &c, bool &chybnaPolozka)
{
    QStringList r;
    // Set before the early return, so that the caller gets a valid flag for a group too.
    chybnaPolozka = false;
    if (k.Cislo % 100 == 0)
        return r;
    r << QStringLiteral("SU: ") + tecky(k.SU) << QStringLiteral("AU: ") + tecky(k.AU)
      << QStringLiteral("Výkon: ") + tecky(k.Vykon);
    r << QStringLiteral("Cena příchovku: ") + cenaNeboNic(k.Cena_prichovku)
      << QStringLiteral("Cena přírůstku: ") + cenaNeboNic(k.Cena_prirustku);
    // Another value, such as the 0 stored with a group, adds no line.
    if (k.Jaka_cena == 1)
        r << QStringLiteral("Cena se sleduje za kus.");
    else if (k.Jaka_cena == 2)
        r << QStringLiteral("Cena se sleduje za kilogram.");
    // Only kind 3 carries the accounting and tax data for HIM, so only there are they listed.
    switch (k.Jaka_evidence) {
    case 1: r << QStringLiteral("Evidence je hromadná."); break;
    case 2: r << QStringLiteral("Evidence je položková bez HIMu."); break;
    case 3:
        r << QStringLiteral("Evidence je položková včetně HIMu.")
          << QStringLiteral("účetní skupina: ") + tecky(k.Ucetni_skupina)
          << QStringLiteral("účetní odpis.skup.: ") + tecky(k.Ucetni_odpisova_skupina)
          << QStringLiteral("účetní procento: ") + procentoNeboTecky(k.Ucetni_procento)
          << QStringLiteral("S K P : ") + k.Skp << QStringLiteral("daňová skupina: ") + tecky(k.Danova_skupina)
          << QStringLiteral("daňové procento: ") + procentoNeboTecky(k.Danove_procento)
          << QStringLiteral("který rok: ") + tecky(k.Ktery_rok);
        break;
    default: break;
    }
    r << (k.je_UE ? QStringLiteral("Sleduje se v ústřední evidenci.") : QStringLiteral("Nesleduje se v ústřední evidenci."));
    r << QStringLiteral("Povolené pohyby") << radky_pohybu(k.povolene_pohyby, c).radky;
    r << QStringLiteral("Povoluje se převod do kategorie") << radky_prevodu(k.povolene_prevody, c).radky;
    const RadkyTextu staje = radky_staji(k.povolene_staje, c);
    r << QStringLiteral("Povolené stáje") << staje.radky;
    const RadkyTextu strediska = radky_stredisek(k.prevody_staj_stredisko);
    r << QStringLiteral("Převod stáje na účetní středisko") << strediska.radky;
    // Only the stables and the centres report faults here; the movements and the transfers
    // contribute just their lines.
    chybnaPolozka = staje.chyba || strediska.chyba;
    return r;
}

// Builds the boxes, then the layout, then the connections. The dialog holds no record until load()
// is called, and until then the check and the save return without doing anything.
TForm5::TForm5(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Kategorie"));
    // For text a length of 0 means no limit, as for the lists A to D. Decimal boxes ignore the
    // length and get their limits from the fixed arguments of the filter.
    const auto pole = [this](const char *jmeno, int delka, int druh) { // 0 text, 1 whole, 2 decimal
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        if (druh == 1) {
            e->setMaxLength(delka);
            framework::filtrujCelaCisla(e, delka);
        } else if (druh == 2) {
            framework::filtrujDesetinna(e, 2, 7);
        } else if (delka > 0) {
            e->setMaxLength(delka);
        }
        return e;
    };
    edCislo = pole("edCislo", 3, 1);
    edNazev = pole("edNazev", 30, 0);
    edSU = pole("edSU", 3, 1);
    edAU = pole("edAU", 3, 1);
    edVykon = pole("edVykon", 3, 1);
    edCenaPrichovku = pole("edCenaPrichovku", 7, 2);
    edCenaPrirustku = pole("edCenaPrirustku", 7, 2);
    edUcetniSkupina = pole("edUcetniSkupina", 2, 1);
    edUcetniOdpisovaSkupina = pole("edUcetniOdpisovaSkupina", 2, 1);
    edUcetniProcento = pole("edUcetniProcento", 7, 2);
    edSkp = pole("edSkp", 8, 0);
    edDanovaSkupina = pole("edDanovaSkupina", 2, 1);
    edDanoveProcento = pole("edDanoveProcento", 7, 2);
    edKteryRok = pole("edKteryRok", 1, 1);
    edA = pole("edA", 0, 0);
    edB = pole("edB", 0, 0);
    edC = pole("edC", 0, 0);
    edD = pole("edD", 0, 0);
    // A comma typed here counts as a dot, and a dot is taken only when two or five characters are
    // already in the box, so 12.34.56 can be typed. Other keys must be digits; a null character
    // drops the key.
    framework::filtrujKlavesy(edSkp, [](QChar &key, const QString &text) {
        if (key == QLatin1Char(','))
            key = QLatin1Char('.');
        if (key == QLatin1Char('.') ? !(text.size() == 2 || text.size() == 5) : !key.isDigit())
            key = QChar();
    });
    // The items of these lists are separated by commas, so a typed dot is turned into one.
    for (auto *e : {edA, edB, edC, edD})
        framework::filtrujKlavesy(e, [](QChar &key, const QString &) {
            if (key == QLatin1Char('.'))
                key = QLatin1Char(',');
        });
    cbUE = new QCheckBox(QStringLiteral("Sleduje se v ÚE"), this);
    cbUE->setObjectName(QStringLiteral("cbUE"));
    rgCena = new QComboBox(this);
    rgCena->setObjectName(QStringLiteral("rgCena"));
    // The order is tied to the stored data: index + 1 is saved as Jaka_cena, 1 for a piece and 2
    // for a kilogram.
    rgCena->addItems({QStringLiteral("kus"), QStringLiteral("kilogram")});
    rgEvidence = new QComboBox(this);
    rgEvidence->setObjectName(QStringLiteral("rgEvidence"));
    // Index + 1 is saved as Jaka_evidence. Index 2, the last item, decides whether the HIM panel
    // is shown, so a reordering would change both the data and the panel.
    rgEvidence->addItems({QStringLiteral("hromadná"), QStringLiteral("položková bez HIMu"), QStringLiteral("položková včetně HIMu")});
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The list of errors is only for reading and stays out of the Tab order.
    Memo1->setFocusPolicy(Qt::NoFocus);

    auto *hlava = new QFormLayout;
    hlava->addRow(QStringLiteral("Číslo"), edCislo);
    hlava->addRow(QStringLiteral("Název"), edNazev);
    Panel1 = new QGroupBox(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *f1 = new QFormLayout(Panel1);
    f1->addRow(QStringLiteral("SU"), edSU);
    f1->addRow(QStringLiteral("AU"), edAU);
    f1->addRow(QStringLiteral("Výkon"), edVykon);
    // The label is passed as a reference to the pointer, so the helper also fills the member that
    // ukazJednotkyCen() uses later.
    const auto sJednotkou = [this](framework::TklEdit *e, QLabel *&jednotka, const char *jmeno) {
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        jednotka = new QLabel(this);
        jednotka->setObjectName(QString::fromLatin1(jmeno));
        // The label is still empty here, so room for the unit is reserved in advance.
        jednotka->setMinimumWidth(jednotka->fontMetrics().horizontalAdvance(QStringLiteral("Kč/kg ")));
        h->addWidget(jednotka);
        return h;
    };
    f1->addRow(QStringLiteral("Cena příchovku"), sJednotkou(edCenaPrichovku, lbJednotkaPrichovku, "lbJednotkaPrichovku"));
    f1->addRow(QStringLiteral("Cena přírůstku"), sJednotkou(edCenaPrirustku, lbJednotkaPrirustku, "lbJednotkaPrirustku"));
    f1->addRow(cbUE);
    f1->addRow(QStringLiteral("Cenu sledovat za"), rgCena);
    f1->addRow(QStringLiteral("Evidence"), rgEvidence);
    const auto vzor = [this](framework::TklEdit *e, const char *text) {
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(new QLabel(QString::fromUtf8(text), this));
        return h;
    };
    f1->addRow(QStringLiteral("A)  povolené pohyby:"), vzor(edA, " vzor: xx,xx,xx,xx "));
    f1->addRow(QStringLiteral("B)  povoluje se převod do kategorie:"), vzor(edB, " vzor: xxx,xxx,xxx "));
    f1->addRow(QStringLiteral("C) povolená čísla stájí"), vzor(edC, " vzor: xx,xx-xx,xx "));
    f1->addRow(QStringLiteral("D)  převod stáje na účetní středisko"), vzor(edD, " vzor: xx:xx,xx-xx:xx "));
    f1->addRow(new QLabel(QStringLiteral("( není-li zde kombinace uvedena, bude se stáj účtovat na středisko nula )"), this));
    // A child of Panel1, so hiding the panel for a group hides the HIM data as well.
    Panel2 = new QGroupBox(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *f2 = new QFormLayout(Panel2);
    f2->addRow(new QLabel(QStringLiteral("ÚDAJE  PRO  HIM (účetní)"), Panel2));
    f2->addRow(QStringLiteral("Účetní skupina"), edUcetniSkupina);
    f2->addRow(QStringLiteral("Účetní odpisová skupina"), edUcetniOdpisovaSkupina);
    f2->addRow(QStringLiteral("Účetní procento"), edUcetniProcento);
    f2->addRow(QStringLiteral("SKP"), edSkp);
    f2->addRow(new QLabel(QStringLiteral("ÚDAJE  PRO  HIM (daňové)"), Panel2));
    f2->addRow(QStringLiteral("Daňová odpisová skupina (1 nebo 2)"), edDanovaSkupina);
    f2->addRow(QStringLiteral("Daňové procento"), edDanoveProcento);
    f2->addRow(QStringLiteral("Který rok (vždy 1)"), edKteryRok);
    f1->addRow(Panel2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addWidget(Panel1);
    layout->addWidget(new QLabel(QStringLiteral("U  SKUPINY  SE  ZADÁVÁ  POUZE  SLOVNÍ  NÁZEV"), this));
    layout->addWidget(new QLabel(QStringLiteral("kategorie se v HIM nesleduje"), this));
    layout->addWidget(Memo1);
    // Kept as a member, because Hledej_chyby() enables and disables it.
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *acVykony = framework::pridejAkci(this, QStringLiteral("acVykony"), QStringLiteral("Povolené výkony a účty"));
    layout->addLayout(framework::radekTlacitek(this, {acZpet, acUlozit, acVykony}));
    connect(acVykony, &QAction::triggered, this, [this] { framework::guarded([this] { acVykonyExecute(); }); });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // The number has a handler of its own, since leaving it can turn the entry into a group and
    // hide the panel.
    connect(edCislo, &QLineEdit::editingFinished, this, [this] { cisloOpusteno(); });
    // The activated signal comes only from a choice by the user. With currentIndexChanged, load()
    // would trigger the handler when it sets the index, and that could clear boxes it has just
    // filled.
    connect(rgEvidence, &QComboBox::activated, this, [this] { evidenceZmenena(); });
    // Here the signal for any change is wanted, so that the unit also follows an index set by
    // load().
    connect(rgCena, &QComboBox::currentIndexChanged, this, [this] { ukazJednotkyCen(); });
    // The combo box took its first item before the connection was made, so the first unit has to
    // be shown by hand.
    ukazJednotkyCen();
    // editingFinished comes on Enter or when the box loses focus, so the check runs after a
    // finished entry and not on each key.
    for (auto *e : {edNazev, edSU, edAU, edVykon, edUcetniSkupina, edUcetniOdpisovaSkupina, edUcetniProcento,
                    edDanovaSkupina, edDanoveProcento, edKteryRok, edA, edB, edC, edD})
        connect(e, &QLineEdit::editingFinished, this, [this] { Hledej_chyby(); });
}

// Prepares the reused dialog for one record; key 0 means a new category. The database and the code
// lists are kept as plain pointers, not owned, so both must outlive the use of the dialog.
void TForm5::load(db::Database &zvirata, qint64 pocitadlo, const Kategorie &k, const Ciselniky &c)
{
    m_db = &zvirata;
    m_ciselniky = &c;
    m_pocitadlo = pocitadlo;
    framework::setHelpContext(this, pocitadlo == 0 ? 1 : 3);
    framework::vzhled(this);
    // The number before editing, which collect() hands to the checks; -1 marks a new category.
    m_puvodni = pocitadlo == 0 ? QStringLiteral("-1") : QString::number(k.Cislo);
    edCislo->setText(pocitadlo == 0 ? QString() : QString::number(k.Cislo));
    edNazev->setText(k.Nazev);
    // A stored category's accounts and performance are required: 0 (AU 000, no performance) shows
    // as 0, or correcting the category would demand them again.
    const auto ucet = [pocitadlo](int n) { return pocitadlo == 0 ? QString() : QString::number(n); };
    edSU->setText(ucet(k.SU));
    edAU->setText(ucet(k.AU));
    edVykon->setText(ucet(k.Vykon));
    edCenaPrichovku->setText(textCastky(k.Cena_prichovku));
    edCenaPrirustku->setText(textCastky(k.Cena_prirustku));
    edUcetniSkupina->setText(textCisla(k.Ucetni_skupina));
    edUcetniOdpisovaSkupina->setText(textCisla(k.Ucetni_odpisova_skupina));
    edUcetniProcento->setText(textCastky(k.Ucetni_procento));
    edSkp->setText(k.Skp);
    edDanovaSkupina->setText(textCisla(k.Danova_skupina));
    edDanoveProcento->setText(textCastky(k.Danove_procento));
    edKteryRok->setText(textCisla(k.Ktery_rok));
    edA->setText(k.povolene_pohyby);
    edB->setText(k.povolene_prevody);
    edC->setText(k.povolene_staje);
    edD->setText(k.prevody_staj_stredisko);
    if (pocitadlo != 0) {
        cbUE->setChecked(k.je_UE);
        if (k.Jaka_cena >= 1 && k.Jaka_cena <= 2)
            rgCena->setCurrentIndex(k.Jaka_cena - 1);
        if (k.Jaka_evidence >= 1 && k.Jaka_evidence <= 3)
            rgEvidence->setCurrentIndex(k.Jaka_evidence - 1);
    } else {
        // The dialog is reused: a new category must not start on the last one's kinds.
        rgCena->setCurrentIndex(0);
        rgEvidence->setCurrentIndex(0);
    }
    // A group shows only its number and name. For a new category the panel stays visible until
    // cisloOpusteno() sees the number.
    Panel1->setVisible(pocitadlo == 0 || k.Cislo % 100 != 0);
    // Set directly, because changing the index from code does not run evidenceZmenena(). Index 2
    // is evidence kind 3, with HIM.
    Panel2->setVisible(rgEvidence->currentIndex() == 2);
    edCislo->setFocus();
    // Runs last, so that the error list and the save action match the record just loaded.
    Hledej_chyby();
}

// Gathers the raw texts without converting them. It depends only on the state of the boxes, so
// TForm4 can still call it after the dialog has closed. The prices are left out; acUlozitExecute()
// reads them itself.
ZadaniKategorie TForm5::collect() const
{
    ZadaniKategorie z;
    z.cislo = edCislo->text();
    z.puvodni = m_puvodni;
    z.nazev = edNazev->text();
    z.su = edSU->text();
    z.au = edAU->text();
    z.vykon = edVykon->text();
    // isVisible() would not do here: it is false while the dialog itself is not shown, and load()
    // checks the entry before that. isHidden() tells only whether the panel was hidden explicitly.
    z.panel = !Panel1->isHidden();
    // A group has no kind of evidence, which is expressed by 0.
    z.evidence = z.panel ? rgEvidence->currentIndex() + 1 : 0;
    z.ucetni_skupina = edUcetniSkupina->text();
    z.ucetni_odpisova_skupina = edUcetniOdpisovaSkupina->text();
    z.ucetni_procento = edUcetniProcento->text();
    z.skp = edSkp->text();
    z.danova_skupina = edDanovaSkupina->text();
    z.danove_procento = edDanoveProcento->text();
    z.ktery_rok = edKteryRok->text();
    z.A = edA->text();
    z.B = edB->text();
    z.C = edC->text();
    z.D = edD->text();
    return z;
}

void TForm5::cisloOpusteno()
{
    bool ok = false;
    const int cislo = edCislo->text().trimmed().toInt(&ok);
    // 200 is a group, 210 is not. The ok flag matters for an empty box, whose conversion gives 0
    // and would otherwise pass as a group too.
    const bool skupina = ok && cislo % 100 == 0;
    Panel1->setVisible(!skupina);
    // The listed boxes disappear with the panel, so they are emptied; otherwise values typed
    // earlier would be saved with the group.
    if (skupina)
        for (auto *e : {edSU, edAU, edVykon, edCenaPrichovku, edCenaPrirustku, edUcetniSkupina, edSkp, edUcetniProcento,
                        edDanovaSkupina, edDanoveProcento, edKteryRok, edA, edB, edC, edD})
            e->clear();
    Hledej_chyby();
}

// Shows the HIM data only for the last kind. Leaving that kind empties the listed boxes, so that
// what the user no longer sees is not saved; choosing it again does not bring the values back.
void TForm5::evidenceZmenena()
{
    const bool him = rgEvidence->currentIndex() == 2;
    Panel2->setVisible(him);
    if (!him)
        for (auto *e : {edUcetniSkupina, edSkp, edUcetniProcento, edDanovaSkupina, edDanoveProcento, edKteryRok})
            e->clear();
    Hledej_chyby();
}

// Both price labels follow the one choice of unit; index 0 is a piece.
void TForm5::ukazJednotkyCen()
{
    const QString j = jednotkaCeny(rgCena->currentIndex() == 0);
    lbJednotkaPrichovku->setText(j);
    lbJednotkaPrirustku->setText(j);
}

// Checks the current entry, lists what is wrong and allows saving only when nothing is. It can be
// called before load(), when there are no code lists to check against, and then does nothing.
void TForm5::Hledej_chyby()
{
    if (!m_ciselniky)
        return;
    // The qualified name is needed, since inside the class the plain one means this method.
    const QStringList chyby = livestock::Hledej_chyby(collect(), *m_ciselniky);
    acUlozit->setEnabled(chyby.isEmpty());
    Memo1->setPlainText(chyby.isEmpty() ? QStringLiteral("\n\n") + QString(25, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY")
                                        : chyby.join(QLatin1Char('\n')));
}

void TForm5::acUlozitExecute()
{
    if (!m_db || !m_ciselniky)
        return;
    // F2 can come while a box is still being edited, before its editingFinished, so the entry is
    // checked again in its present state.
    Hledej_chyby();
    if (!acUlozit->isEnabled())
        return;
    const ZadaniKategorie z = collect();
    // A further check made only on saving. On an error the message is shown and the dialog stays
    // open at the number box.
    if (const ChybaPole e = zkontroluj_ulozeni_kategorie(z, *m_ciselniky)) {
        ui::information(e.zprava);
        edCislo->setFocus();
        return;
    }
    // For a group, whose panel is hidden, the price kind and the evidence are stored as 0 and the
    // ÚE flag as false, whatever the hidden controls hold.
    Kategorie k = kategorieZeZadani(z, z.panel ? rgCena->currentIndex() + 1 : 0, z.evidence, z.panel && cbUE->isChecked());
    k.Cena_prichovku = framework::na_realne_cislo(edCenaPrichovku->text());
    k.Cena_prirustku = framework::na_realne_cislo(edCenaPrirustku->text());
    // If the write fails, the dialog stays open with the entry intact; it is accepted only after a
    // successful write, so the caller can take that as stored.
    if (const io::Status s = zapisRadek(*m_db, kategorie(), m_pocitadlo, k); !s) {
        ui::error(s.error());
        return;
    }
    accept();
}

// The window is created at first use and then kept; as a child of this dialog it is deleted with
// it. The caller has to set dirUcet beforehand, as TForm4 does before load().
void TForm5::acVykonyExecute()
{
    if (!m_vykony)
        m_vykony = new TForm36(this);
    m_vykony->otevri(dirUcet);
    ui::execDialog(*m_vykony);
    edSU->setFocus();
}

TForm4::TForm4(QWidget *parent)
    : SeznamZvirat(QStringLiteral("Form4"), QStringLiteral("Kategorie"),
                   {{QStringLiteral("Cislo"), QStringLiteral("číslo"), 60, {}, Qt::AlignCenter},
                    {QStringLiteral("Nazev"), QStringLiteral("název"), 240}},
                   parent)
{
    // The red is set after the common row painter, so it replaces the colour chosen there. Setting
    // the highlighted text too keeps a group red when its row is selected.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        if (m_model->value(cell.row, QStringLiteral("Cislo")).toInt() % 100 == 0) {
            cell.option.palette.setColor(QPalette::Text, Qt::red);
            cell.option.palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    });
    lbDetail = new QLabel(this);
    lbDetail->setObjectName(QStringLiteral("lbDetail"));
    lbDetail->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *layout = rozloz({acPridat, acOpravit, acSmazat, acTisk, acZpet}, 900);
    auto *radek = new QHBoxLayout;
    // The grid already lies in the vertical layout made by rozloz(), so it is taken out before
    // being placed beside the detail.
    layout->removeWidget(DBGrid1);
    radek->addWidget(DBGrid1, 1);
    radek->addWidget(lbDetail, 1);
    layout->addLayout(radek);
    // Moving to another row by mouse or keyboard refreshes the detail.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ukazDetail(); });
}

// The key as the second criterion gives rows with the same number a fixed order.
QString TForm4::dotaz() const
{
    return QStringLiteral("SELECT * FROM Kateg ORDER BY Cislo, Pocitadlo");
}

void TForm4::FormShow()
{
    if (m_stav)
        setWindowTitle(QStringLiteral("Povolené druhy kategorií - ") + m_stav->firma.hlavicka);
    SeznamZvirat::FormShow();
    // Called after the base handler, so that the detail describes the row which that handler
    // leaves current.
    ukazDetail();
}

void TForm4::nastavAkce()
{
    SeznamZvirat::nastavAkce();
}

void TForm4::ukazDetail()
{
    // With no rows, for example after the last one has been deleted, the old detail must not stay
    // on the screen.
    if (!m_stav || !maRadky()) {
        lbDetail->clear();
        return;
    }
    bool chybna = false;
    lbDetail->setText(detailKategorie(kategorie().read(aktualni()), m_stav->ciselniky, chybna).join(QLatin1Char('\n')));
    if (chybna)
        ui::information(QStringLiteral("Sem byl neměl dojít."));
}

// One dialog serves both adding and correcting. It is created on first use, belongs to this
// window, and keeps its boxes between uses, which is why load() has to set them again.
TForm5 *TForm4::dialog()
{
    if (!m_dialog)
        m_dialog = new TForm5(this);
    return m_dialog;
}

// The dialog points to these same lists, so its next check works with the new state.
void TForm4::poZmene()
{
    if (m_stav && m_db)
        m_stav->ciselniky.Nacti_kategorie(*m_db);
}

void TForm4::acPridatExecute()
{
    if (!m_db || !m_stav)
        return;
    // Remembers the current row, so that a cancelled add can return to it.
    const qint64 zpet = aktualniPocitadlo();
    dialog()->dirUcet = m_stav->dir_ucet;
    dialog()->load(*m_db, 0, Kategorie{}, m_stav->ciselniky);
    const bool pridano = upravenoDialogem(*dialog());
    // The number comes from the boxes of the closed dialog, which keep their texts; it serves to
    // find the added row.
    poPridani(pridano, zpet, QStringLiteral("Cislo"), dialog()->collect().cislo.trimmed().toInt());
    ukazDetail();
}

void TForm4::acOpravitExecute()
{
    if (!m_db || !m_stav || !maRadky())
        return;
    const qint64 pocitadlo = aktualniPocitadlo();
    dialog()->dirUcet = m_stav->dir_ucet;
    dialog()->load(*m_db, pocitadlo, kategorie().read(aktualni()), m_stav->ciselniky);
    upravenoDialogem(*dialog());
    poZmene();
    // The row is found again by its key, because a correction may have changed the number and with
    // it the place in the list. The reload is done after a cancelled dialog too.
    nacti(pocitadlo);
    ukazDetail();
}

void TForm4::acSmazatExecute()
{
    if (!m_stav || !maRadky())
        return;
    // A non-empty text is the reason why the category cannot be deleted; it is shown instead of
    // the question and nothing is changed.
    const QString brani = brani_smazani_kategorie(aktualni().value(QStringLiteral("Cislo")).toInt(), m_stav->ciselniky);
    if (!brani.isEmpty()) {
        ui::information(brani);
        DBGrid1->setFocus();
        return;
    }
    smazAktualni(QStringLiteral("Opravdu chcete vypustit označenou kategorii?"), {},
                 [](db::Database &db, qint64 pocitadlo) { return smazRadek(db, kategorie().table(), pocitadlo); });
    ukazDetail();
}

void TForm4::acTiskExecute()
{
    if (!m_db || !m_stav)
        return;
    // The report reads the categories from the database anew rather than from the grid.
    framework::tiskniZMrizky(DBGrid1, [this] {
        TForm11 tisk(m_stav->firma.udaje, m_stav->firma.rok);
        tisk.nactiData(*m_db, m_stav->ciselniky);
        tisk.report().preview();
    });
}

} // namespace livestock
