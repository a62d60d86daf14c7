/*
 * Edits one fixed item in a dialog: column, amount and, for columns that carry one, a bank
 * connection. EditorFixni holds the shared edits, checks and bank archive; TForm12 adds the
 * employee number, while TForm13 works for an employee given by the caller. The derived load calls
 * priprav, which fills the edits and runs sloupecOpusten to lock or open the bank part. Saving
 * checks the input and closes the dialog, but writes nothing; the caller takes the input from
 * collect and stores it, as upravFixniPracovnika does.
 */
#include "payroll/fixed/fixed_item_editors.h"
#include "payroll/fixed/fixed_form_parts.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/overview/employee_overview_form.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

using fixni::cislo;
using fixni::tlacitko;
using fixni::zadaniZRadku;

namespace {

framework::TklEdit *text(QWidget *okno, const char *jmeno, int delka)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

// Locking also empties the edit, so text typed for another column does not linger unseen. Opening
// leaves the text alone. The grey or normal background is set by hand through the palette's Base
// colour.
void zapniEdit(QLineEdit *e, bool zapnout)
{
    if (!zapnout)
        e->clear();
    e->setEnabled(zapnout);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, zapnout ? QApplication::palette().color(QPalette::Base)
                                       : QApplication::palette().color(QPalette::Button));
    e->setPalette(p);
}

} // namespace

// ---- EditorFixni

EditorFixni::EditorFixni(const QString &jmeno, bool sCislem, const Popisky &p, QWidget *parent)
    : QDialog(parent), m_sCislem(sCislem), m_popisky(p)
{
    setObjectName(jmeno);
    setWindowTitle(QStringLiteral("Fixní položka"));
    edSloupec = cislo(this, "edSloupec", 2);
    edKcs = text(this, "edKcs", 6);
    // Digits only; a minus leads the amount of a column that takes negative values.
    framework::filtrujKlavesy(edKcs, [this](QChar &key, const QString &t) {
        framework::filtr_cislo(key, t, m_minus ? 1 : 2, 6);
    });
    edUcet = text(this, "edUcet", 20);
    edKod = cislo(this, "edKod", 4);
    edVS = text(this, "edVS", 10);
    edKS = cislo(this, "edKS", 4);
    edSS = text(this, "edSS", 10);
    lbCo = new QLabel(this);
    lbCo->setObjectName(QStringLiteral("lbCo"));

    auto *formular = new QFormLayout;
    // Kept so that TForm12 can insert its rows above these. TForm12 casts it back to QFormLayout,
    // so it has to stay one.
    m_hlavicka = formular;
    formular->addRow(p.sloupec, edSloupec);
    formular->addRow(QString(), lbCo);
    formular->addRow(p.kcs, edKcs);

    m_banka = new QGroupBox(QStringLiteral("Bankovní spojení pro odeslání platby"), this);
    auto *banka = new QFormLayout(m_banka);
    banka->addRow(QStringLiteral("Účet"), edUcet);
    banka->addRow(p.kod, edKod);
    banka->addRow(p.vs, edVS);
    banka->addRow(p.ks, edKS);
    banka->addRow(p.ss, edSS);
    auto *poznamka = new QLabel(this);
    poznamka->setObjectName(QStringLiteral("lbPoznamka"));
    banka->addRow(poznamka);

    auto *archiv = new QGroupBox(p.archiv, this);
    auto *archivLayout = new QVBoxLayout(archiv);
    lbArchiv = new QListWidget(archiv);
    lbArchiv->setObjectName(QStringLiteral("lbArchiv"));
    lbArchiv->setFont(QFont(QStringLiteral("Courier New")));
    btArchivuj = tlacitko(this, "btArchivuj", QStringLiteral("Archivuj"));
    btDosad = tlacitko(this, "btDosad", QStringLiteral("Dosaď"));
    btSmazatVse = tlacitko(this, "btSmazatVse", QStringLiteral("Smazat vše"));
    // There is nothing to take over until acArchivujExecute has added a first row.
    btDosad->setEnabled(false);
    auto *archivTlacitka = new QHBoxLayout;
    archivTlacitka->addWidget(btArchivuj);
    archivTlacitka->addWidget(btDosad);
    archivTlacitka->addWidget(btSmazatVse);
    archivLayout->addWidget(lbArchiv);
    archivLayout->addLayout(archivTlacitka);

    auto *struktura = new QGroupBox(p.struktura, this);
    auto *strukturaLayout = new QVBoxLayout(struktura);
    lbStruktura = new QListWidget(struktura);
    lbStruktura->setObjectName(QStringLiteral("lbStruktura"));
    strukturaLayout->addWidget(lbStruktura);

    auto *vlevo = new QVBoxLayout;
    vlevo->addLayout(formular);
    vlevo->addWidget(m_banka);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(struktura);
    vpravo->addWidget(archiv);
    auto *obsah = new QHBoxLayout;
    obsah->addLayout(vlevo);
    obsah->addLayout(vpravo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(obsah);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(btArchivuj, &QPushButton::clicked, this, [this] { acArchivujExecute(); });
    connect(btDosad, &QPushButton::clicked, this, [this] { acDosadExecute(); });
    connect(btSmazatVse, &QPushButton::clicked, this, [this] { acSmazatVseExecute(); });
    connect(edSloupec, &QLineEdit::editingFinished, this, [this] { sloupecOpusten(); });
    resize(760, 460);
}

void EditorFixni::priprav(const ModulyFixnich &m, const SeznamyMezd &sloupce, const ZadaniFixni &z)
{
    setResult(QDialog::Rejected); // a window kept for the run starts each use undecided
    framework::vzhled(this);
    // The modules and the column lists must be set before sloupecOpusten runs below, since it
    // reads both.
    m_moduly = m;
    m_sloupce = &sloupce;
    // The note is found by its object name, which must match the one given in the constructor.
    // With s10a 20 and s10b 29 it reads "( týká se pouze sloupců 20 až 29 )".
    findChild<QLabel *>(QStringLiteral("lbPoznamka"))
        ->setText(QStringLiteral("( týká se pouze sloupců %1 až %2 )").arg(m.s10a).arg(m.s10b));
    lbStruktura->clear();
    lbStruktura->addItems(Napln_listbox_na_form12(m, sloupce));
    zadaniDoEditu(z);
    // setText does not emit editingFinished, so the column's name, the minus rule and the locks
    // are brought up to date by hand.
    sloupecOpusten();
    // Loaded bank data of a deduction stay; sloupecOpusten empties only the locked edits.
    if (maBankovniSpojeni(m, z.sloupec.toInt()))
        zadaniDoEditu(z);
    edSloupec->setFocus();
}

void EditorFixni::zadaniDoEditu(const ZadaniFixni &z)
{
    // TForm13 has no number edit and leaves edCislo null.
    if (edCislo)
        edCislo->setText(z.cislo);
    edSloupec->setText(z.sloupec);
    edKcs->setText(z.kcs);
    edUcet->setText(z.banka.ucet);
    edKod->setText(z.banka.kod);
    edVS->setText(z.banka.variabilni);
    edKS->setText(z.banka.konstantni);
    edSS->setText(z.banka.specificky);
}

void EditorFixni::sloupecOpusten()
{
    const QString t = edSloupec->text().trimmed();
    const int sloupec = t.toInt();
    const bool banka = maBankovniSpojeni(m_moduly, sloupec);
    for (QLineEdit *e : {static_cast<QLineEdit *>(edUcet), static_cast<QLineEdit *>(edKod), static_cast<QLineEdit *>(edVS),
                         static_cast<QLineEdit *>(edKS), static_cast<QLineEdit *>(edSS)})
        zapniEdit(e, banka);
    // The window can lose focus before priprav has supplied the lists. An empty column gets an
    // empty name, and with it no minus.
    const QString nazev = (t.isEmpty() || !m_sloupce) ? QString() : m_sloupce->sloupec_slovy(sloupec);
    lbCo->setText(nazev);
    m_minus = povolenMinus(nazev);
}

ZadaniFixni EditorFixni::collect() const
{
    // Code 0 (the employee-list editor shows "0000" for none) is no bank code.
    const QString kod = edKod->text().trimmed().toInt() == 0 ? QString() : edKod->text();
    // Texts are returned as typed, without trimming. From TForm13 the employee number comes back
    // empty, and the caller has to fill it in.
    return {edCislo ? edCislo->text() : QString(),
            edSloupec->text(),
            edKcs->text(),
            {edUcet->text(), kod, edVS->text(), edKS->text(), edSS->text()}};
}

void EditorFixni::acUlozitExecute()
{
    if (!m_sloupce)
        return;
    // m_sCislem makes the employee number compulsory. TForm13 passes false, so no error can point
    // at its missing number edit.
    const ChybaFixni c = kontrola_fixni(m_moduly, collect(), m_sCislem, m_popisky.chybaBanky, *m_sloupce);
    if (c) {
        ui::information(c.zprava);
        // An error in the bank connection is reported for the whole combination, so the focus goes
        // to the account, the first of its edits.
        QLineEdit *pole = c.pole == PoleFixni::Cislo     ? static_cast<QLineEdit *>(edCislo)
                          : c.pole == PoleFixni::Sloupec ? static_cast<QLineEdit *>(edSloupec)
                          : c.pole == PoleFixni::Kcs     ? static_cast<QLineEdit *>(edKcs)
                                                         : static_cast<QLineEdit *>(edUcet);
        if (pole)
            pole->setFocus();
        return;
    }
    // Reached with checked input only; a refused one returns above and keeps the window open for
    // correction.
    accept();
}

void EditorFixni::acArchivujExecute()
{
    // The archive lives in the list widget alone, as fixed-width text that zArchivu can cut up
    // again. priprav does not clear it, so a connection archived with one item can be used for the
    // next one edited in the same window.
    lbArchiv->addItem(radekArchivu(collect().banka));
    btDosad->setEnabled(true);
}

void EditorFixni::acDosadExecute()
{
    QListWidgetItem *radek = lbArchiv->currentItem();
    // A list can have a current row that is not selected, so both are tested.
    if (!radek || !radek->isSelected()) {
        ui::information(QStringLiteral("Neoznačili jste v archivu žádnou položku."));
        return;
    }
    // Column, amount and number are read back from the edits first, so what was typed survives and
    // just the bank part is replaced. Going through the virtual zadaniDoEditu lets TForm13 pad the
    // code again.
    ZadaniFixni z = collect();
    z.banka = zArchivu(radek->text());
    zadaniDoEditu(z);
}

void EditorFixni::acSmazatVseExecute()
{
    lbArchiv->clear();
    // TForm12 sets this flag. In TForm13 the button stays enabled, and pressing it with an empty
    // archive gives the message about no marked item.
    if (m_popisky.smazatVseZakazeDosad)
        btDosad->setEnabled(false);
}

// ---- TForm12

TForm12::TForm12(QWidget *parent)
    : EditorFixni(QStringLiteral("Form12"), true,
                  {QStringLiteral("Sloupec VL"), QStringLiteral("Částka v Kč"), QStringLiteral("Kód banky"),
                   QStringLiteral("VS"), QStringLiteral("KS"), QStringLiteral("SS"),
                   QStringLiteral("Dočasný pomocný archiv bankovních účtů"), QStringLiteral("Struktura"),
                   chybaBankyForm12(), true},
                  parent)
{
    // Created after the base constructor has finished, which is why the base class tests edCislo
    // for null.
    edCislo = cislo(this, "edCislo", 6);
    lbKdo = new QLabel(this);
    lbKdo->setObjectName(QStringLiteral("lbKdo"));
    auto *acSeznam = framework::pridejAkci(this, QStringLiteral("acSeznam"), QStringLiteral("..."));
    auto *radek = new QHBoxLayout;
    radek->addWidget(edCislo);
    radek->addWidget(framework::tlacitkoAkce(acSeznam, this, QStringLiteral("btSeznam")));
    auto *formular = static_cast<QFormLayout *>(m_hlavicka);
    // Inserted at rows 0 and 1, so the number and the name stand above the base class's column and
    // amount.
    formular->insertRow(0, QStringLiteral("Číslo pracovníka"), radek);
    formular->insertRow(1, QString(), lbKdo);
    // Enter walks the item from the employee number down to the bank data.
    const QWidget *poradi[] = {edCislo, edSloupec, edKcs, edUcet, edKod, edVS, edKS, edSS};
    // edCislo was created last and would otherwise come late in the tab order. Eight edits give
    // seven pairs, from edCislo to edSloupec down to edKS to edSS.
    for (std::size_t i = 1; i < std::size(poradi); ++i)
        setTabOrder(const_cast<QWidget *>(poradi[i - 1]), const_cast<QWidget *>(poradi[i]));
    connect(edCislo, &QLineEdit::editingFinished, this, [this] { framework::guarded([this] { cisloOpusteno(); }); });
    connect(acSeznam, &QAction::triggered, this, [this] { framework::guarded([this] { acSeznamExecute(); }); });
}

void TForm12::load(db::Database &mzdy, const QString &dirMzdy, const QString &firma, const ModulyFixnich &m, const SeznamyMezd &sloupce,
                   const ZadaniFixni &z, const QString &kdo)
{
    // Borrowed: the database must stay open as long as leaving the number edit can look up a name.
    m_db = &mzdy;
    m_dirMzdy = dirMzdy;
    setWindowTitle(QStringLiteral("Fixní položka ") + firma);
    priprav(m, sloupce, z);
    lbKdo->setText(kdo);
    // priprav puts the focus on the column, so this has to come after it for the number to be
    // first.
    edCislo->setFocus();
}

void TForm12::cisloOpusteno()
{
    if (!m_db)
        return;
    // An empty or unreadable number is looked up as 0.
    const int cislo = edCislo->text().trimmed().toInt();
    const QString jmeno = jmenoPracovnika(*m_db, cislo);
    // A found name loses its two leading blanks; the missing card's text keeps them.
    lbKdo->setText(jmeno == jmenoPracovnika(std::map<int, QString>{}, cislo) ? jmeno : jmeno.mid(2));
}

void TForm12::acSeznamExecute()
{
    // The folder and the database are set together in load; before that there is no list to show.
    if (m_db) {
        TForm114 seznam(this);
        seznam.Zobrazit_seznam_pracovniku(m_dirMzdy);
    }
}

// ---- TForm13

TForm13::TForm13(QWidget *parent)
    : EditorFixni(QStringLiteral("Form13"), false,
                  {QStringLiteral("Sloupec"), QStringLiteral("Kč"), QStringLiteral("Banka"),
                   QStringLiteral("Variabilní symbol"), QStringLiteral("Konstantní symbol"),
                   QStringLiteral("Specifický symbol"),
                   QStringLiteral("Archiv\nbankovní účet          kód  variabilní konst. specifický"),
                   QStringLiteral("Struktura dávek a srážek"), chybaBankyForm13(), false},
                  parent)
{
}

void TForm13::load(int cislo, const QString &prijmeni, const QString &jmeno, const ModulyFixnich &m,
                   const SeznamyMezd &sloupce, const ZadaniFixni &z)
{
    // The two-argument arg replaces both names in one pass, so a percent sign within a name is not
    // taken for a place marker.
    setWindowTitle(QStringLiteral("Fixní položka pro pracovníka č. %1 - %2 %3").arg(cislo).arg(prijmeni, jmeno));
    priprav(m, sloupce, z);
    edKod->setText(QStringLiteral("%1").arg(z.banka.kod.toInt(), 4, 10, QLatin1Char('0')));
}

// Every filling of the edits passes through here, including a row taken from the archive, which
// holds codes without leading zeros: "800" is shown as "0800". An empty code becomes "0000", which
// collect turns back into an empty one.
void TForm13::zadaniDoEditu(const ZadaniFixni &z)
{
    EditorFixni::zadaniDoEditu(z);
    edKod->setText(QStringLiteral("%1").arg(z.banka.kod.toInt(), 4, 10, QLatin1Char('0')));
}

// Adding is refused when no module is defined at all; editing needs the range of d5a or s10a. With
// z13 alone defined, editing is therefore refused.
QString odmitnutiFixnich(const ModulyFixnich &m, bool pridat)
{
    if (pridat && m.nicNedefinovano())
        return QStringLiteral("Fixní položky nelze zadávat - není definován modul 5 ani modul 10 ani modul 13.");
    if (!pridat && m.d5a == 0 && m.s10a == 0)
        return QStringLiteral("Fixní položky nelze zadávat - není definován modul 5 ani modul 10.");
    return {};
}

// Runs one edit from the permission check through the dialog to the write. A return of 0 covers
// refusal, a row no longer found, leaving without saving and a failed write; of these, a missing
// row and a cancelled dialog give no message here.
qint64 upravFixniPracovnika(TForm13 &okno, db::Database &mzdy, const ModulyFixnich &m, const SeznamyMezd &sloupce,
                            int cislo, const QString &prijmeni, const QString &jmeno, qint64 pocitadlo)
{
    // A pocitadlo of 0 stands for a new item, so it also decides which of the two refusals
    // applies.
    if (const QString c = odmitnutiFixnich(m, pocitadlo == 0); !c.isEmpty()) {
        ui::information(c);
        return 0;
    }
    // A new item starts with the employee number and nothing else.
    ZadaniFixni z{QString::number(cislo), {}, {}, {}};
    if (pocitadlo != 0) {
        const auto r = mzdy.select(QStringLiteral("SELECT * FROM Fixni WHERE Pocitadlo = :P"),
                                   {{QStringLiteral("P"), pocitadlo}});
        if (r.empty())
            return 0;
        z = zadaniZRadku(r.front());
    }
    okno.load(cislo, prijmeni, jmeno, m, sloupce, z);
    if (ui::execDialog(okno) != QDialog::Accepted)
        return 0;
    ZadaniFixni ulozit = okno.collect();
    // collect returned an empty number, and uloz_fixni throws on one.
    ulozit.cislo = QString::number(cislo);
    // The same modules as in the dialog's check are passed on, so the check and the write agree on
    // which columns keep bank data.
    const io::Result<qint64> r = uloz_fixni(mzdy, pocitadlo, ulozit, m);
    if (!r) {
        ui::error(r.error());
        return 0;
    }
    return r.value();
}

} // namespace payroll
