/*
 * Shows the filter's bounds, runs the scan in the dialog with a progress bar and hands the result
 * to the result window. filtruj stores the database, cursor and company and opens the dialog;
 * Button2Click then collects the entries, scans and closes it. The scan runs in the interface
 * thread and processes events between steps, so a click on Button1 can set m_preruseno, which the
 * next step reads. While it runs, behem keeps the other buttons disabled, which prevents a second
 * scan from starting inside the first.
 */
#include "ledger/browse/journal_filter_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/browse/filter_result_form.h"
#include "ledger/browse/number_boxes.h"
#include "ledger/browse/screen_updates.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// Makes one entry box whose length limit and key filter both follow cislic. A negative desetin
// selects whole numbers; otherwise it is the number of decimal places.
QLineEdit *pole(QWidget *parent, const QString &name, int cislic, int desetin)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(cislic);
    if (desetin < 0)
        filtrujCislice(e, cislic);
    else
        filtrujDesetinne(e, desetin, cislic);
    return e;
}

} // namespace

TForm42::TForm42(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form42"));
    struct Radek {
        const char *popis;
        int cislic;
        int desetin; // -1 whole numbers
    };
    // The rows must stand in the order of Kriterium, because the index of a row is also the index
    // of its bounds in collect, load and nastav_meze.
    static const Radek radky[kKriterii] = {
        {"Měsíc", 2, -1},      {"Doklad", 9, -1},     {"Dávka", 3, -1},   {"Položka", 6, -1},
        {"SU/AU", 3, -1},      {"Středisko", 2, -1},  {"Výkon", 3, -1},   {"Částka", 15, 2},
        {"Naturální jednotka 1", 12, 3}, {"Naturální jednotka 2", 12, 3}, {"Číslo faktury", 12, -1},
        {"Kalkulační jednotka", 7, -1},  {"Dodavatel/odběratel", 5, -1},
    };
    auto *meze = new QGridLayout;
    meze->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    meze->addWidget(new QLabel(QStringLiteral("do"), this), 0, 3);
    for (std::size_t i = 0; i < kKriterii; ++i) {
        const int r = int(i) + 1;
        m_od[i] = pole(this, QStringLiteral("Od%1").arg(r), radky[i].cislic, radky[i].desetin);
        m_do[i] = pole(this, QStringLiteral("Do%1").arg(r), radky[i].cislic, radky[i].desetin);
        meze->addWidget(new QLabel(QString::fromUtf8(radky[i].popis), this), r, 0);
        meze->addWidget(m_od[i], r, 1);
        // The account takes two boxes per bound: m_od and m_do hold SU, and the AU boxes stand
        // beside them in columns 2 and 4. The other rows leave those columns empty.
        if (Kriterium(i) == Kriterium::Ucet) {
            m_auOd = pole(this, QStringLiteral("AuOd"), 3, -1);
            m_auDo = pole(this, QStringLiteral("AuDo"), 3, -1);
            meze->addWidget(m_auOd, r, 2);
            meze->addWidget(m_do[i], r, 3);
            meze->addWidget(m_auDo, r, 4);
        } else {
            meze->addWidget(m_do[i], r, 3);
        }
    }
    m_text = new framework::TklEdit(this);
    m_text->setObjectName(QStringLiteral("EditText"));
    m_text->setMaxLength(30);
    auto *strana = new QGroupBox(QStringLiteral("Položky na straně účtu"), this);
    strana->setObjectName(QStringLiteral("RadioGroup1"));
    auto *ls = new QVBoxLayout(strana);
    rbObe = new QRadioButton(QStringLiteral("MD i DAL"), strana);
    rbObe->setObjectName(QStringLiteral("rbMdIDal"));
    rbObe->setChecked(true);
    rbJenMd = new QRadioButton(QStringLiteral("jen MD"), strana);
    rbJenMd->setObjectName(QStringLiteral("rbJenMd"));
    rbJenDal = new QRadioButton(QStringLiteral("jen DAL"), strana);
    rbJenDal->setObjectName(QStringLiteral("rbJenDal"));
    for (QRadioButton *b : {rbObe, rbJenMd, rbJenDal})
        ls->addWidget(b);
    cbStav = new QCheckBox(QStringLiteral("přidat stav k 1.1."), this);
    cbStav->setObjectName(QStringLiteral("cbStav"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Button1 = new QPushButton(QStringLiteral("Přerušit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Filtruj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Zpět"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("Smazat zadání"), this);
    Button4->setObjectName(QStringLiteral("Button4"));

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Text účetního případu"), this));
    vpravo->addWidget(m_text);
    vpravo->addWidget(strana);
    vpravo->addWidget(cbStav);
    vpravo->addStretch();
    auto *stred = new QHBoxLayout;
    stred->addLayout(meze);
    stred->addLayout(vpravo);
    auto *dole = new QHBoxLayout;
    dole->addWidget(ProgressBar1, 1);
    dole->addWidget(Button1);
    dole->addStretch();
    dole->addWidget(Button2);
    dole->addWidget(Button4);
    dole->addWidget(Button3);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(stred);
    lay->addLayout(dole);
    // Sets the idle state, with the progress bar and Button1 hidden. It touches the bar and all
    // four buttons, so it has to come after they are created.
    behem(false);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    // Escape follows the state of Button3, which behem disables during a scan, so this action
    // cannot close the dialog while the scan is processing events.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (Button3->isEnabled())
            reject();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm42::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button4, &QPushButton::clicked, this, &TForm42::Button4Click);
}

// Keeps only the addresses of ucet and kurzor, so both must live at least as long as the dialog is
// open. The boxes are not cleared, so the entries of an earlier run on the same form are offered
// again.
void TForm42::filtruj(db::Database &ucet, db::Cursor &kurzor, const framework::Firma &firma, QWidget *ovladace)
{
    m_ucet = &ucet;
    m_kurzor = &kurzor;
    m_firma = firma;
    m_ovladace = ovladace;
    setWindowTitle(QStringLiteral("Filtr položek - ") + m_firma.hlavicka);
    ui::execDialog(*this);
}

void TForm42::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::vzhled(this);
    FormActivate();
}

void TForm42::FormActivate()
{
    setWindowTitle(QStringLiteral("Filtr položek - ") + m_firma.hlavicka);
    m_od[0]->setFocus();
}

// Takes the boxes as raw text. Empty and unreadable entries are resolved later, in nastav_meze.
ZadaniFiltru TForm42::collect() const
{
    ZadaniFiltru z;
    for (std::size_t i = 0; i < kKriterii; ++i) {
        z.od[i] = m_od[i]->text();
        z.do_[i] = m_do[i]->text();
    }
    z.auOd = m_auOd->text();
    z.auDo = m_auDo->text();
    z.text = m_text->text();
    z.strana = rbJenMd->isChecked() ? StranaUctu::JenMd : rbJenDal->isChecked() ? StranaUctu::JenDal : StranaUctu::MdIDal;
    z.stavK11 = cbStav->isChecked();
    return z;
}

// The reverse of collect. Checking one radio button is enough, as Qt unchecks the others in the
// same group box.
void TForm42::load(const ZadaniFiltru &z)
{
    for (std::size_t i = 0; i < kKriterii; ++i) {
        m_od[i]->setText(z.od[i]);
        m_do[i]->setText(z.do_[i]);
    }
    m_auOd->setText(z.auOd);
    m_auDo->setText(z.auDo);
    m_text->setText(z.text);
    (z.strana == StranaUctu::JenMd ? rbJenMd : z.strana == StranaUctu::JenDal ? rbJenDal : rbObe)->setChecked(true);
    cbStav->setChecked(z.stavK11);
}

void TForm42::behem(bool bezi)
{
    ProgressBar1->setVisible(bezi);
    Button1->setVisible(bezi);
    for (QPushButton *b : {Button2, Button3, Button4})
        b->setEnabled(!bezi);
}

// Only sets the flag. The scan sees it at its next step, so up to 25 more rows may be read before
// it stops.
void TForm42::Button1Click()
{
    m_preruseno = true;
}

void TForm42::Button4Click()
{
    // A default ZadaniFiltru has empty texts, both sides and no stavK11, so this restores the form
    // to its initial state.
    load({});
    m_od[0]->setFocus();
}

void TForm42::Button2Click()
{
    if (!m_kurzor || !m_ucet)
        return;
    // Created on first use and then reused. As a child of this form it is deleted with it.
    if (!m_vysledky)
        m_vysledky = new TForm43(this);
    // The cursor is shared with the caller, so its position is saved before the run and restored
    // after it.
    const db::Cursor::Bookmark zalozka = m_kurzor->bookmark();
    zpracuj_podklady();
    m_kurzor->gotoBookmark(zalozka);
    // Reached after an interrupted scan as well, so the dialog closes in either case.
    accept();
}

// Expects m_ucet, m_kurzor and m_vysledky to be set, which Button2Click ensures. The entries are
// read once at the start, so typing during the scan does not change the running selection.
void TForm42::zpracuj_podklady()
{
    const MezeFiltru meze = nastav_meze(collect());
    // Clears an interruption left from an earlier run, which would otherwise stop this one at its
    // first step.
    m_preruseno = false;
    behem(true);
    std::optional<VysledekFiltru> v;
    {
        // Restores the buttons on every way out of the block, including an exception. Declared
        // before pozastaveni, it is destroyed after it.
        struct Konec {
            TForm42 *f;
            ~Konec() { f->behem(false); }
        } konec{this};
        const PozastaveniOvladacu pozastaveni(m_ovladace);
        ProgressBar1->setValue(0);
        // The ledger:: prefix is needed because the member function of the same name hides the
        // free one.
        v = ledger::zpracuj_podklady(*m_ucet, *m_kurzor, meze, m_firma.rok, [this](int cislo, int celkem) {
            // A maximum of 0 would turn the bar into Qt's busy indicator, hence at least 1. The
            // bar moves in steps of 25: with 60 rows it shows 25 and 50, and with fewer than 25
            // this function is not called at all.
            ProgressBar1->setMaximum(std::max(celkem, 1));
            ProgressBar1->setValue(cislo);
            // Lets the bar repaint and delivers a click on Button1, whose flag is read on the next
            // line.
            QApplication::processEvents();
            return !m_preruseno;
        });
    }
    // An interrupted scan returns no result, so nothing is passed to the result window.
    if (!v)
        return;
    // The block above has ended, so the buttons are enabled again by now. The result is moved
    // because it owns the work table through a unique_ptr and cannot be copied.
    m_vysledky->zobraz(*m_ucet, std::move(*v), m_firma.rok, m_firma.udaje);
}

} // namespace ledger
