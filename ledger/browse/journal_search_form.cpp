/*
 * Lets the user type search parameters and runs the search on the caller's cursor. hledej keeps
 * pointers to the database and cursor and shows the dialog modally; Button2Click then uses them,
 * so both must live until the dialog closes. collect and load translate between the widgets and
 * ParametryHledani, and every text change goes through kontrola, which enables the search button.
 * The array m_pole is matched by index with the field table in the constructor and with the lists
 * in collect and load, so all of these must keep one order.
 */
#include "ledger/browse/journal_search_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/browse/number_boxes.h"
#include "ledger/browse/screen_updates.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// The group must already have a layout, which skupina gives it. Radio buttons with the same parent
// exclude each other, so each group box forms an independent choice with no button group.
QRadioButton *volba(const QString &name, const QString &text, QGroupBox *skupina, bool vychozi = false)
{
    auto *r = new QRadioButton(text, skupina);
    r->setObjectName(name);
    r->setChecked(vychozi);
    skupina->layout()->addWidget(r);
    return r;
}

// The layout is not kept in a variable because its constructor installs it in the box, which then
// owns it.
QGroupBox *skupina(const QString &name, const QString &titulek, QWidget *parent)
{
    auto *g = new QGroupBox(titulek, parent);
    g->setObjectName(name);
    new QVBoxLayout(g);
    return g;
}

} // namespace

TForm41::TForm41(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form41"));
    struct Pole {
        const char *popis;
        // Used both as the length limit of the box and as the digit limit of its input filter.
        int cislic;
        int desetin; // -1 whole numbers, -2 text
    };
    // One entry for each edit box, Edit1 to Edit13, in the order used by collect and load. The
    // text field has to stay last, since the loop below recognises it by its position.
    static const Pole pole[] = {
        {"pořadové číslo:", 6, -1}, {"měsíc:", 2, -1},  {"dávka:", 3, -1},  {"doklad:", 8, -1},
        {"SU:", 3, -1},             {"AU:", 3, -1},     {"středisko:", 2, -1}, {"výkon:", 3, -1},
        {"účtovaná částka v Kč", 15, 2}, {"číslo faktury:", 12, -1},
        {"Naturální jednotka 1:", 12, 3}, {"Naturální jednotka 2:", 12, 3}, {"", 30, -2},
    };
    auto *nadpis = new QLabel(QStringLiteral("HLEDÁME  POLOŽKU"), this);
    nadpis->setObjectName(QStringLiteral("Label1"));
    auto *parametry = new QGroupBox(QStringLiteral("PARAMETRY  VYHLEDÁVANÉ  POLOŽKY"), this);
    parametry->setObjectName(QStringLiteral("GroupBox1"));
    auto *predpis = new QGroupBox(QStringLiteral("ÚČETNÍ  PŘEDPIS"), this);
    predpis->setObjectName(QStringLiteral("GroupBox2"));
    auto *textSkupina = new QGroupBox(QStringLiteral("FILTR  PRO  TEXT  ÚČETNÍHO  PŘÍPADU"), this);
    textSkupina->setObjectName(QStringLiteral("GroupBox3"));
    auto *lp = new QGridLayout(parametry);
    auto *lu = new QGridLayout(predpis);
    auto *lt = new QVBoxLayout(textSkupina);
    for (std::size_t i = 0; i < m_pole.size(); ++i) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setMaxLength(pole[i].cislic);
        if (pole[i].desetin == -1)
            filtrujCislice(e, pole[i].cislic);
        else if (pole[i].desetin >= 0)
            filtrujDesetinne(e, pole[i].desetin, pole[i].cislic);
        m_pole[i] = e;
        // The text box has a group of its own whose title serves as its label, so it skips the
        // label and grid placement below.
        if (i == m_pole.size() - 1) {
            lt->addWidget(e);
            continue;
        }
        // Account, cost centre and performance make the posting rule; the rest the row.
        const bool vPredpisu = i >= 4 && i <= 7;
        QGridLayout *l = vPredpisu ? lu : lp;
        // Read once before the label is added, because adding it makes the grid grow and a second
        // reading would put the box one row lower. An empty grid already reports one row, so the
        // first field lands in row 1.
        const int radek = l->rowCount();
        l->addWidget(new QLabel(QString::fromUtf8(pole[i].popis), this), radek, 0);
        l->addWidget(e, radek, 1);
    }

    // The choices checked at the start are the same as the defaults of ParametryHledani: from the
    // beginning, both sides, current year.
    auto *gOdkud = skupina(QStringLiteral("RadioGroup1"), QStringLiteral("V SOUBORU HLEDEJ"), this);
    rbOdZacatku = volba(QStringLiteral("rbOdZacatku"), QStringLiteral("od začátku"), gOdkud, true);
    rbOdKurzoru = volba(QStringLiteral("rbOdKurzoru"), QStringLiteral("od místa kde je kurzor"), gOdkud);
    auto *gStrana = skupina(QStringLiteral("RadioGroup2"), QStringLiteral("HLEDEJ NA STRANĚ ÚČTU"), this);
    rbObe = volba(QStringLiteral("rbMdIDal"), QStringLiteral("MÁ DÁTI  i  DAL"), gStrana, true);
    rbJenMd = volba(QStringLiteral("rbJenMd"), QStringLiteral("jen  MÁ DÁTI"), gStrana);
    rbJenDal = volba(QStringLiteral("rbJenDal"), QStringLiteral("jen  DAL"), gStrana);
    auto *gObdobi = skupina(QStringLiteral("RadioGroup3"), QStringLiteral("ZAJÍMÁ MNE:"), this);
    rbBezny = volba(QStringLiteral("rbBeznyRok"), QStringLiteral("jen běžný rok"), gObdobi, true);
    rbStav = volba(QStringLiteral("rbStavK11"), QStringLiteral("jen stav k 1.1."), gObdobi);
    rbStavIBezny = volba(QStringLiteral("rbStavIBezny"), QStringLiteral("stav k 1.1. i běžný rok"), gObdobi);

    // Stays hidden except during a search; Button2Click shows it and hides it again.
    lbCekejte = new QLabel(QStringLiteral("Čekejte - hledám..."), this);
    lbCekejte->setObjectName(QStringLiteral("lbCekejte"));
    lbCekejte->hide();
    Button2 = new QPushButton(QStringLiteral("H L E D E J"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zpět"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("zrušit zadáné parametry"), this);
    Button3->setObjectName(QStringLiteral("Button3"));

    auto *volby = new QVBoxLayout;
    volby->addWidget(gOdkud);
    volby->addWidget(gStrana);
    volby->addWidget(gObdobi);
    volby->addStretch();
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(parametry);
    vlevo->addWidget(predpis);
    vlevo->addWidget(textSkupina);
    auto *stred = new QHBoxLayout;
    stred->addLayout(vlevo);
    stred->addLayout(volby);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(lbCekejte);
    tlacitka->addStretch();
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(Button1);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(nadpis);
    lay->addLayout(stred);
    lay->addLayout(tlacitka);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    // Adding the action to the dialog itself makes its shortcut work without a menu or button that
    // carries it.
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // This is the handler that reads the database, so it runs inside guarded; the others only
    // touch widgets.
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &TForm41::Button3Click);
    // textChanged also fires for setText and clear, so load and Button3Click need no call of their
    // own to refresh the search button.
    for (QLineEdit *e : m_pole)
        connect(e, &QLineEdit::textChanged, this, &TForm41::kontrola);
    // Any change of the first field switches the search to start from the beginning, whether it
    // comes from typing, clearing or load.
    connect(m_pole[0], &QLineEdit::textChanged, rbOdZacatku, [this] { rbOdZacatku->setChecked(true); });
    framework::vzhled(this);
    // All boxes are still empty here, so this leaves the search button disabled.
    kontrola();
}

// Returns only after the dialog has closed and reports no result; the caller learns the outcome
// from where the cursor stands.
void TForm41::hledej(db::Database &ucet, db::Cursor &kurzor, int rok, const QString &hlavicka, QWidget *ovladace)
{
    m_ucet = &ucet;
    m_kurzor = &kurzor;
    m_rok = rok;
    m_hlavicka = hlavicka;
    m_ovladace = ovladace;
    setWindowTitle(m_hlavicka);
    ui::execDialog(*this);
}

// Runs at each showing, so a dialog opened again gets its title, button state and focus afresh
// while the typed parameters stay.
void TForm41::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TForm41::FormActivate()
{
    setWindowTitle(m_hlavicka);
    kontrola();
    m_pole[0]->setFocus();
}

ParametryHledani TForm41::collect() const
{
    ParametryHledani p;
    QString *cile[] = {&p.poradi, &p.mesic, &p.davka, &p.doklad, &p.su,  &p.au,  &p.st,
                       &p.vykon,  &p.kcs,   &p.cfa,   &p.nj1,    &p.nj2, &p.text};
    for (std::size_t i = 0; i < m_pole.size(); ++i)
        *cile[i] = m_pole[i]->text();
    p.odkud = rbOdKurzoru->isChecked() ? ParametryHledani::Odkud::OdKurzoru : ParametryHledani::Odkud::OdZacatku;
    // With neither single side checked, both sides are searched; the period below falls back to
    // the current year in the same way.
    p.strana = rbJenMd->isChecked() ? StranaUctu::JenMd : rbJenDal->isChecked() ? StranaUctu::JenDal : StranaUctu::MdIDal;
    p.obdobi = rbStav->isChecked()        ? ParametryHledani::Obdobi::StavK11
               : rbStavIBezny->isChecked() ? ParametryHledani::Obdobi::Oboji
                                           : ParametryHledani::Obdobi::BeznyRok;
    return p;
}

// Texts go in before the radio buttons. Setting the first field may switch the start to the
// beginning, so the stored choice of start must be applied after it or it would be lost.
void TForm41::load(const ParametryHledani &p)
{
    const QString *zdroje[] = {&p.poradi, &p.mesic, &p.davka, &p.doklad, &p.su,  &p.au,  &p.st,
                               &p.vykon,  &p.kcs,   &p.cfa,   &p.nj1,    &p.nj2, &p.text};
    for (std::size_t i = 0; i < m_pole.size(); ++i)
        m_pole[i]->setText(*zdroje[i]);
    (p.odkud == ParametryHledani::Odkud::OdKurzoru ? rbOdKurzoru : rbOdZacatku)->setChecked(true);
    (p.strana == StranaUctu::JenMd ? rbJenMd : p.strana == StranaUctu::JenDal ? rbJenDal : rbObe)->setChecked(true);
    (p.obdobi == ParametryHledani::Obdobi::StavK11  ? rbStav
     : p.obdobi == ParametryHledani::Obdobi::Oboji ? rbStavIBezny
                                                   : rbBezny)
        ->setChecked(true);
}

void TForm41::kontrola()
{
    Button2->setEnabled(collect().kontrola());
}

// Clears the texts only; the side and period keep their choice. The start goes back to the
// beginning only if the first field held something, since clearing an empty box sends no signal.
void TForm41::Button3Click()
{
    for (QLineEdit *e : m_pole)
        e->clear();
    m_pole[0]->setFocus();
}

void TForm41::Button2Click()
{
    if (!m_kurzor || !m_ucet)
        return;
    // Taken before any events are processed, so typing while the search runs cannot change its
    // conditions.
    const ParametryHledani p = collect();
    bool nalezeno = false;
    {
        // The inner block ends before the message below, so the label is hidden and the suspension
        // of the grid is over by the time the user reads it. Both are undone by destructors and so
        // also when the search throws.
        const PozastaveniOvladacu pozastaveni(m_ovladace);
        struct Skryti {
            QLabel *l;
            ~Skryti() { l->hide(); }
        } skryti{lbCekejte};
        lbCekejte->show();
        // Lets the label be painted before the search takes over the thread.
        QCoreApplication::processEvents();
        // The namespace is needed because the member function of the same name hides the free one.
        // The label blinks with the count: hidden after the first thousand, shown after the
        // second. Processing events here keeps the window responding.
        nalezeno = ledger::hledej(*m_ucet, *m_kurzor, p, m_rok, [this](int tisice) {
            lbCekejte->setVisible(tisice % 2 == 0);
            QCoreApplication::processEvents();
        });
    }
    if (!nalezeno)
        ui::information(QStringLiteral("Nebyla nalezena žádná položka."));
    // The dialog closes as accepted whether or not a row was found, so its result code does not
    // tell the two apart.
    accept();
}

} // namespace ledger
