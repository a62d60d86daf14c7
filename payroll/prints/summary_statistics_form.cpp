/*
 * Builds and runs two payroll summary dialogs, from the filter to the print preview. Helpers
 * shared by both make the worker filter, the month boxes and the Enter handling. A print copies
 * the controls into local values, checks them, hands them with an open database to the
 * calculations in `tisky`, and turns the result into a report. The dialogs reach the payroll state
 * through `m_stav`, which is null until `otevri` runs, so `otevri` must come before the dialog is
 * shown. Long loads call back into the form, which processes waiting events so that a click on
 * "Přerušit" can stop them.
 */
#include "payroll/prints/summary_statistics_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/app/windows.h"
#include "payroll/columns/column_model.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/prints/form_parts.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/summary_statistics_print.h"
#include "payroll/services/month_sums.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Indexed from zero, so "leden" is 0 and "prosinec" 11, the same positions as in the month arrays.
// The names hold accented letters and are decoded with `fromUtf8`, so the file has to stay in
// UTF-8.
const char *const nazvyMesicu[12] = {"leden", "únor",     "březen", "duben", "květen",   "červen",
                                     "červenec", "srpen", "září",   "říjen", "listopad", "prosinec"};

// Used for the range as well as the ten dimensions. The edit only limits what can be typed; the
// text is turned into limits later, in `cti_filtr`.
QLineEdit *cislice(QWidget *rodic, const QString &jmeno)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaxLength(6);
    framework::filtrujCelaCisla(e, 7);
    return e;
}

// Gives back the pointer it got, with its own type, so a widget can be created, named and stored
// in a member in one expression. The name is read as Latin-1, so keep it to plain ASCII.
template <typename T>
T *pojmenuj(T *w, const char *jmeno)
{
    w->setObjectName(QString::fromLatin1(jmeno));
    return w;
}

// The range, the lookup button and the ten dimensions with their names.
QGroupBox *filtr(QWidget *rodic, QLineEdit *&od, QLineEdit *&do_, std::array<QLineEdit *, 10> &volit,
                 std::array<QLabel *, 10> &nazvy, const char *jmenoOd, const char *jmenoDo, StavMezd **stav)
{
    // `od`, `do_`, `volit` and `nazvy` are the form's own members, filled here by reference.
    // `stav` is the address of the form's `m_stav` and not its value, because this runs in the
    // constructor, when that pointer is still null.
    auto *box = new QGroupBox(QStringLiteral("Filtr pracovníků"), rodic);
    auto *g = new QGridLayout(box);
    od = cislice(box, QString::fromLatin1(jmenoOd));
    do_ = cislice(box, QString::fromLatin1(jmenoDo));
    g->addWidget(new QLabel(QStringLiteral("Číslo od"), box), 0, 0);
    g->addWidget(od, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("do"), box), 0, 2);
    g->addWidget(do_, 0, 3);
    auto *seznam = tlacitko(box, "SpeedButton1", QStringLiteral("..."));
    // `stav` is dereferenced at the click and not at the connection, so the list opens on the
    // directory of the latest `otevri`.
    QObject::connect(seznam, &QPushButton::clicked, box, [box, stav] {
        framework::guarded([box, stav] {
            // A look-up only: nothing is taken back from the list.
            TForm114 s(box->window());
            s.Zobrazit_seznam_pracovniku((*stav)->dir_mzdy());
        });
    });
    g->addWidget(seznam, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Filtr volitelných hledisek"), box), 1, 0, 1, 5);
    // The captions count from V1 while the object names count from 11: n = 2 gives "V3", "Edit13"
    // and "Label13" in grid row 4. The rows used are 2 to 11, which leaves row 12 free for the
    // button that both constructors add.
    for (int n = 0; n < 10; ++n) {
        volit[size_t(n)] = cislice(box, QStringLiteral("Edit%1").arg(11 + n));
        nazvy[size_t(n)] = new QLabel(box);
        nazvy[size_t(n)]->setObjectName(QStringLiteral("Label%1").arg(11 + n));
        g->addWidget(new QLabel(QStringLiteral("V%1").arg(n + 1), box), 2 + n, 0);
        g->addWidget(volit[size_t(n)], 2 + n, 1);
        g->addWidget(nazvy[size_t(n)], 2 + n, 2, 1, 3);
    }
    return box;
}

QGroupBox *mesiceBox(QWidget *rodic, const QString &titulek, std::array<QCheckBox *, 12> &boxy, QPushButton *&vse,
                     QPushButton *&nic)
{
    // The two buttons go back through references, so the caller decides whether to keep them.
    // `TForm52` does, as it disables them during a run.
    auto *box = new QGroupBox(titulek, rodic);
    auto *g = new QGridLayout(box);
    for (int i = 0; i < 12; ++i) {
        boxy[size_t(i)] = new QCheckBox(QString::fromUtf8(nazvyMesicu[i]), box);
        boxy[size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Two columns of six months: "srpen" has i = 7 and lands in row 1, column 1.
        g->addWidget(boxy[size_t(i)], i % 6, i / 6);
    }
    vse = tlacitko(box, "btMesiceVse", QStringLiteral("vše"));
    nic = tlacitko(box, "btMesiceNic", QStringLiteral("nic"));
    // The array is captured by reference, so it must outlive the box. Both forms pass a member
    // array; a local one would be left dangling after the constructor.
    QObject::connect(vse, &QPushButton::clicked, box, [&boxy] {
        for (QCheckBox *c : boxy)
            c->setChecked(true);
    });
    QObject::connect(nic, &QPushButton::clicked, box, [&boxy] {
        for (QCheckBox *c : boxy)
            c->setChecked(false);
    });
    g->addWidget(vse, 6, 0);
    g->addWidget(nic, 6, 1);
    return box;
}

// Takes a snapshot of the boxes. A run works on this copy, so ticking a box while events are
// processed does not change the months being summed.
tisky::VybraneMesice zaskrtnute(const std::array<QCheckBox *, 12> &boxy)
{
    tisky::VybraneMesice m{};
    for (size_t i = 0; i < 12; ++i)
        m[i] = boxy[i]->isChecked();
    return m;
}

// Collects the raw texts and leaves the parsing and checking to `nastav_meze`. The result holds
// either the limits or an error text, which both forms show to the user as it is.
io::Result<tisky::Meze> cti_filtr(QLineEdit *od, QLineEdit *do_, const std::array<QLineEdit *, 10> &volit)
{
    tisky::PoleVyberu p;
    p.od = od->text();
    p.do_ = do_->text();
    for (size_t n = 0; n < 10; ++n)
        p.volit[n] = volit[n]->text();
    return tisky::nastav_meze(p);
}

// Enter moves on; the memo keeps it for its new line.
bool jeEnter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || qobject_cast<QPlainTextEdit *>(o))
        return false;
    // The cast is valid only because the event type was tested above. Return is the main key and
    // Enter the one on the keypad, so both have to be accepted.
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    return true;
}

// Makes the dialog the event filter of its input controls. The search goes through tabs and group
// boxes too, but finds only widgets that already exist, so the constructors call it last. Push
// buttons are left out and keep their own handling of Enter. The list must stay among the types,
// because the Space key in `TForm52` comes through the same filter.
void sledujEnter(QDialog *d)
{
    for (QWidget *w : d->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
            || qobject_cast<QSpinBox *>(w) || qobject_cast<QListWidget *>(w))
            w->installEventFilter(d);
}

} // namespace

// --- TForm52 -------------------------------------------------------------------------------------

TForm52::TForm52(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm52"));
    setWindowTitle(QStringLiteral("Sumární statistika"));
    framework::setHelpFile(this, QStringLiteral("mz_sumarni_statistika"));

    // The range edits carry different object names in the two forms, Edit3 and Edit4 here, Edit1
    // and Edit2 in `TForm103`, which is why `filtr` takes them as arguments.
    QGroupBox *vyber = filtr(this, Edit3, Edit4, volitelna, nazvyHledisek, "Edit3", "Edit4", &m_stav);
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    connect(acVse, &QAction::triggered, this, &TForm52::acVseExecute);
    // The cast relies on `filtr` giving its box a grid layout. Row 12 is the first one below the
    // dimensions.
    static_cast<QGridLayout *>(vyber->layout())->addWidget(framework::tlacitkoAkce(acVse, vyber, QStringLiteral("BitBtn2")), 12, 0, 1, 2);
    QGroupBox *mes = mesiceBox(this, QStringLiteral("Měsíce"), mesicBox, btMesiceVse, btMesiceNic);

    PageControl1 = pojmenuj(new QTabWidget(this), "PageControl1");
    auto *s1 = new QWidget;
    auto *l1 = new QVBoxLayout(s1);
    Button1 = tlacitko(s1, "Button1", QStringLiteral("Tisk"));
    l1->addWidget(Button1);
    l1->addStretch(1);
    PageControl1->addTab(s1, QStringLiteral("Sumář"));

    auto *s2 = new QWidget;
    auto *l2 = new QVBoxLayout(s2);
    auto *podle = new QGroupBox(QStringLiteral("Údaje sumarizovat podle"), s2);
    auto *lp = new QVBoxLayout(podle);
    rbMesice = pojmenuj(new QRadioButton(QStringLiteral("Měsíců"), podle), "rbMesice");
    rbVolitelne = pojmenuj(new QRadioButton(QStringLiteral("Volitelného hlediska"), podle), "rbVolitelne");
    // The two buttons share a parent, so Qt keeps them exclusive. By month is the starting choice,
    // which is why the spin box is hidden below and appears only when `rbVolitelne` is switched
    // on.
    rbMesice->setChecked(true);
    scVolitelne = pojmenuj(new QSpinBox(podle), "scVolitelne");
    // The range matches the ten dimensions, counted from 1. Zero is kept free, as
    // `hlavni_blok_pro_mesic_vol` uses it for "by month".
    scVolitelne->setRange(1, 10);
    scVolitelne->hide();
    connect(rbVolitelne, &QRadioButton::toggled, scVolitelne, &QWidget::setVisible);
    lp->addWidget(rbMesice);
    lp->addWidget(rbVolitelne);
    lp->addWidget(scVolitelne);
    l2->addWidget(podle);
    Button2 = tlacitko(s2, "Button2", QStringLiteral("Tisk"));
    l2->addWidget(Button2);
    l2->addStretch(1);
    PageControl1->addTab(s2, QStringLiteral("Měsíce - volitelná hlediska"));

    auto *s3 = new QWidget;
    auto *l3 = new QVBoxLayout(s3);
    auto *popis = new QLabel(QStringLiteral("Intervaly pracovníků pro sumarizaci - každý řádek odpovídá řádku sumární sestavy "
                                            "(např.: 11-150)"),
                             s3);
    popis->setWordWrap(true);
    l3->addWidget(popis);
    Memo1 = pojmenuj(new QPlainTextEdit(s3), "Memo1");
    l3->addWidget(Memo1, 1);
    Button3 = tlacitko(s3, "Button3", QStringLiteral("Tisk"));
    btPrerusit = tlacitko(s3, "btPrerusit", QStringLiteral("Přerušit"));
    btPrerusit->hide();
    // Only sets a flag. The click is delivered when the loading callback calls `processEvents`,
    // and the same callback then returns the flag to the loader.
    connect(btPrerusit, &QPushButton::clicked, this, [this] { prerusit = true; });
    ProgressBar1 = pojmenuj(new QProgressBar(s3), "ProgressBar1");
    ProgressBar1->hide();
    auto *lb = new QHBoxLayout;
    lb->addWidget(Button3);
    lb->addWidget(btPrerusit);
    lb->addWidget(ProgressBar1, 1);
    l3->addLayout(lb);
    PageControl1->addTab(s3, QStringLiteral("Individuálně"));

    pnSloupce = pojmenuj(new QWidget(this), "pnSloupce");
    auto *ls = new QVBoxLayout(pnSloupce);
    ls->addWidget(new QLabel(QStringLiteral("Vyberte modul a sloupec VL"), pnSloupce));
    ListBox1 = pojmenuj(new QListWidget(pnSloupce), "ListBox1");
    // A fixed-pitch font keeps the marks at the end of the rows under each other, since a row is
    // one string with the mark placed by character position.
    ListBox1->setFont(QFont(QStringLiteral("Courier New")));
    // Passes the row and not the item, so that the Space key can use the same method.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) { ListBox1DblClick(ListBox1->row(it)); });
    ls->addWidget(ListBox1, 1);
    lbVybrano = pojmenuj(new QLabel(QStringLiteral("Nic nevybráno"), pnSloupce), "lbVybrano");
    btNic = tlacitko(pnSloupce, "btNic", QStringLiteral("nic"));
    connect(btNic, &QPushButton::clicked, this, &TForm52::nicSloupcu);
    auto *lv = new QHBoxLayout;
    lv->addWidget(lbVybrano, 1);
    lv->addWidget(btNic);
    ls->addLayout(lv);
    pnSloupce->hide();
    // The first page prints the whole span of columns and needs no choice, so the list belongs to
    // pages 1 and 2. The signal comes only on a change of page, hence the explicit `hide` above
    // for the first showing.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { pnSloupce->setVisible(i > 0); });

    lbCekejte = pojmenuj(new QLabel(QStringLiteral("Čekejte prosím..."), this), "lbCekejte");
    lbCekejte->hide();

    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { hlavni_blok_pro_mzdovy_sumar(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { hlavni_blok_pro_mesic_vol(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { hlavni_blok_pro_individualni_vyber(); }); });

    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(vyber);
    vlevo->addWidget(mes);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(PageControl1, 1);
    vpravo->addWidget(lbCekejte);
    auto *telo = new QHBoxLayout;
    telo->addLayout(vlevo);
    telo->addLayout(vpravo, 1);
    telo->addWidget(pnSloupce, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    resize(1100, 620);
    sledujEnter(this);
}

bool TForm52::eventFilter(QObject *o, QEvent *e)
{
    // Space toggles the current item as a double click does, for the keyboard.
    if (o == ListBox1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space) {
        // With no current item the row is -1; `ListBox1DblClick` then finds no item and does
        // nothing.
        ListBox1DblClick(ListBox1->currentRow());
        return true;
    }
    // Returning true swallows the key. If it went on to the dialog, `QDialog` would click its
    // default button instead of just moving the focus.
    if (jeEnter(o, e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Needs `m_stav`, so it may be called only after `otevri`. The statistics prints get it as a
// callback for naming their columns.
QString TForm52::sloupec_slovy(int s) const
{
    return m_stav->seznamy.sloupec_slovy(s);
}

void TForm52::Nastav_hodnoty_na_Form52()
{
    // Refills the list from the 18 module limits of the current payroll state. The " ne" mark
    // stands for a column that is not chosen, so the refill drops any earlier choice and the
    // counter has to go back to zero with it.
    std::array<int, 18> meze{};
    for (int i = 0; i < 18; ++i)
        meze[size_t(i)] = m_stav->rid_mzdy.modul(i);
    ListBox1->clear();
    ListBox1->addItems(tisky::seznam_sloupcu_vl(meze, [this](int s) { return sloupec_slovy(s); }, QStringLiteral(" ne")));
    pocet_vybranych_sloupcu = 0;
    lbVybrano->setText(tisky::text_vyberu(0));
}

void TForm52::otevri(StavMezd &stav)
{
    // Must come first, as the refill of the list reads the state through this pointer. The form
    // keeps only the address, so the state has to live as long as the dialog is in use.
    m_stav = &stav;
    // The dimension texts are numbered from 1, the label array from 0. They are read at each
    // opening because the window is reused and the state may be another one.
    for (int n = 0; n < 10; ++n)
        nazvyHledisek[size_t(n)]->setText(stav.rid_mzdy.volitText(n + 1));
    Nastav_hodnoty_na_Form52();
    Memo1->clear();
    PageControl1->setCurrentIndex(0);
    Edit3->setFocus();
}

void TForm52::ListBox1DblClick(int radek)
{
    // The choice is kept nowhere but in the item's text, whose closing mark is switched here. The
    // printing methods read the same texts back, so the text format is shared with the functions
    // in `tisky`.
    QListWidgetItem *it = ListBox1->item(radek);
    if (!it)
        return;
    it->setText(tisky::prepni_polozku(it->text(), QStringLiteral(" ne")));
    QStringList seznam;
    for (int i = 0; i < ListBox1->count(); ++i)
        seznam << ListBox1->item(i)->text();
    // Counted again from the whole list and not stepped by one, so the number always agrees with
    // the marks. 13 is the size of the column array the prints use: with 4 chosen the label says
    // "Vybráno 4, zbývá 9".
    pocet_vybranych_sloupcu = short(tisky::pocet_vybranych(seznam));
    lbVybrano->setText(QStringLiteral("Vybráno %1, zbývá %2").arg(pocet_vybranych_sloupcu).arg(13 - pocet_vybranych_sloupcu));
}

void TForm52::nicSloupcu()
{
    // The first 28 characters are the column's own text and what follows is the mark. The cut has
    // to agree with the rows made by `seznam_sloupcu_vl`; a different width there would damage the
    // text or leave part of the old mark.
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setText(ListBox1->item(i)->text().left(28) + QStringLiteral(" ne"));
    pocet_vybranych_sloupcu = 0;
    lbVybrano->setText(tisky::text_vyberu(0));
}

void TForm52::acVseExecute()
{
    // Empties the worker filter only; the ticked months and the chosen columns stay as they are.
    Edit3->clear();
    Edit4->clear();
    for (QLineEdit *e : volitelna)
        e->clear();
    Edit3->setFocus();
}

tisky::VybraneMesice TForm52::mesice() const
{
    return zaskrtnute(mesicBox);
}

bool TForm52::nacti_filtr(tisky::Meze &meze)
{
    // `meze` is written only when the texts are accepted; after a refusal it keeps its old
    // content.
    const auto m = cti_filtr(Edit3, Edit4, volitelna);
    if (!m) {
        ui::information(m.error());
        return false;
    }
    meze = m.value();
    return true;
}

bool TForm52::je_listina()
{
    // This database object lives just for the check. The printing methods open their own one
    // afterwards.
    db::Database mzdy(m_stav->dir_mzdy());
    if (je_nejaka_vyplatni_listina(mzdy))
        return true;
    ui::information(QStringLiteral("V datovém adresáři nejsou žádné výplatní listiny."));
    return false;
}

bool TForm52::zadani_statistiky(tisky::Meze &meze, tisky::VybraneMesice &m, std::array<int, 13> &sloupce)
{
    // The checks stop at the first refusal, so the user gets one message at a time. `meze` and `m`
    // may already be filled when the result is false, so callers must leave without using them.
    if (!je_listina())
        return false;
    if (!nacti_filtr(meze))
        return false;
    QStringList seznam;
    for (int i = 0; i < ListBox1->count(); ++i)
        seznam << ListBox1->item(i)->text();
    m = mesice();
    // Gets the list's texts and the months, and fills `sloupce` with the columns to print. An
    // empty text means the input was accepted.
    const QString chyba = tisky::proved_kontrolu_zadani(seznam, m, sloupce);
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        return false;
    }
    return true;
}

bool TForm52::pokracovat(const QStringList &chybi)
{
    // With no table missing there is no question and the run goes on at once.
    if (chybi.isEmpty())
        return true;
    // Made only for its `otazka`, which builds the question from the missing lines. The waiting
    // label is hidden first, because the form now waits for the user.
    tisky::SjednoceniMesicu s;
    s.chybi = chybi;
    lbCekejte->hide();
    return framework::dotaz(s.otazka());
}

void TForm52::beh(bool ano)
{
    // Blocks the buttons that could start a second run while `processEvents` is delivering clicks.
    // It has to be called in pairs: a path that left without `beh(false)` would keep the print
    // buttons disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button2, Button3, btMesiceVse, btMesiceNic, btNic})
        w->setEnabled(!ano);
    lbCekejte->setVisible(ano);
    // The work that follows blocks the event loop, so without this the waiting label would not be
    // painted in time.
    if (ano)
        QCoreApplication::processEvents();
}

tisky::HlavickaTisku TForm52::hlavicka(const QString &nadpis, const tisky::Meze &m) const
{
    return tisky::HlavickaTisku{nadpis, tisky::omezeni_s_predponou(m), 1, m_stav->firma.rok, m_stav->firma.udaje};
}

void TForm52::hlavni_blok_pro_mzdovy_sumar()
{
    if (!je_listina())
        return;
    // This print ignores the column list and does not go through `zadani_statistiky`, so it has to
    // check for an empty month selection itself.
    const tisky::VybraneMesice m = mesice();
    if (tisky::pocet_mesicu(m) == 0) {
        ui::information(QStringLiteral("Nevybrali jste žádný měsíc."));
        return;
    }
    tisky::Meze meze;
    if (!nacti_filtr(meze))
        return;
    beh(true);
    db::Database mzdy(m_stav->dir_mzdy());
    // The span of columns comes from the module limits of the payroll state, from the first column
    // of module 1 to limit 18.
    const sloupce::Meze b = sloupce::meze(m_stav->rid_mzdy);
    const tisky::MzdovySumar s = tisky::mzdovy_sumar(mzdy, meze, m, sloupce::prvniSloupec(b, 1), sloupce::mez(b, 18));
    // Missing tables are known only after the summing, so the question comes after the work. On No
    // the finished sum is dropped and the buttons are released.
    if (!pokracovat(s.chybi)) {
        beh(false);
        return;
    }
    auto r = tisky::tisk_mzdoveho_sumare(s, hlavicka(QStringLiteral("MZDOVÁ  SUMARIZACE"), meze), tisky::jake_mesice(m));
    // The period comes from the computed sum, whereas the statistics prints take it from the
    // ticked months.
    r->setPeriod(m_stav->firma.rok, s.prvni, s.posledni);
    // Released before the preview, so the waiting label is gone when it opens.
    beh(false);
    r->preview();
}

void TForm52::hlavni_blok_pro_mesic_vol()
{
    tisky::Meze meze;
    tisky::VybraneMesice m{};
    std::array<int, 13> sloupce{};
    if (!zadani_statistiky(meze, m, sloupce))
        return;
    // One number carries the whole choice: 0 sums by month, 1 to 10 by that dimension. With
    // `rbVolitelne` on and the spin box at 3, `hledisko` is 3 and the first column is headed
    // "volitelné", "hledisko 3". The spin box value is ignored while `rbMesice` is on.
    const int hledisko = rbVolitelne->isChecked() ? scVolitelne->value() : 0;
    beh(true);
    db::Database mzdy(m_stav->dir_mzdy());
    const tisky::StatistikaMezd s = tisky::statistika_mesicu(mzdy, meze, m, hledisko, sloupce);
    if (!pokracovat(s.chybi)) {
        beh(false);
        return;
    }
    const tisky::Nadpis prvni = hledisko == 0 ? tisky::Nadpis{QStringLiteral("mesic"), QStringLiteral("výplaty")}
                                              : tisky::Nadpis{QStringLiteral("volitelné"), QStringLiteral("hledisko %1").arg(hledisko)};
    auto r = tisky::tisk_statistiky_mezd(s, hlavicka(QStringLiteral("S T A T I S T I K A      M E Z D"), meze), tisky::jake_mesice(m),
                                         prvni, [this](int c) { return sloupec_slovy(c); });
    r->setPeriod(m_stav->firma.rok, tisky::prvni_mesic(m), tisky::posledni_mesic(m));
    beh(false);
    r->preview();
}

void TForm52::hlavni_blok_pro_individualni_vyber()
{
    tisky::Meze meze;
    tisky::VybraneMesice m{};
    std::array<int, 13> sloupce{};
    if (!zadani_statistiky(meze, m, sloupce))
        return;
    // Text ending in a line break splits into one extra empty line: "11-150" and "200-300", each
    // with a break, give three parts, and the last is dropped. An empty memo gives a single empty
    // part, so the list ends up empty and the message below is shown. Other empty lines stay and
    // go to the interval check.
    QStringList radky = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    if (radky.isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste žádný interval pro sumarizaci."));
        return;
    }
    db::Database mzdy(m_stav->dir_mzdy());
    // Asked before `beh(true)`, since the missing tables can be found without loading anything. A
    // No therefore has nothing to undo.
    if (!pokracovat(tisky::chybejici_listiny(mzdy, m)))
        return;
    const tisky::TestIntervalu test = tisky::testuj_zadani_v_memu(radky);
    if (!test.dobre) {
        // The checked lines replace the memo's text, so the user sees the marks in place and
        // corrects them there.
        Memo1->setPlainText(test.radky.join(QLatin1Char('\n')));
        ui::information(QStringLiteral("Zadání intervalu pracovníků není přesné.\nChybné řádky jsou označené třemi vykřičníky.\n\n"
                                       "Opravte zadání, jinak nelze pokračovat."));
        return;
    }
    // Clears a click left over from an earlier run, which would otherwise stop this one at its
    // first callback.
    prerusit = false;
    beh(true);
    // Holds the loaded rows between the two steps below, which find it by name. It has to exist
    // until `statistika_intervalu` has read it, and being declared after `mzdy` it is destroyed
    // before the database it belongs to.
    db::WorkTable vl(mzdy, QStringLiteral("VL"), tisky::poleIntervalu());
    btPrerusit->show();
    ProgressBar1->show();
    // Zero is no month, so the first callback counts as a new month and sets the bar's range.
    int mesicBehu = 0;
    const bool hotovo = tisky::nacti_intervaly(mzdy, vl.name(), m, test.kody, radky, [&](int mesic, int pozice, int pocet) {
        if (mesic != mesicBehu) {
            mesicBehu = mesic;
            prerusit = false;
            // At least 1, because a range of 0 to 0 turns a Qt progress bar into a busy indicator.
            ProgressBar1->setRange(0, std::max(pocet, 1));
        }
        // Refreshing at every position would slow the load. With 200 positions the bar moves at 1,
        // 65, 129, 193 and 200, and a click on "Přerušit" is noticed at those points only.
        if (pozice % 64 == 1 || pozice == pocet) {
            ProgressBar1->setValue(pozice);
            QCoreApplication::processEvents();
        }
        return !prerusit;
    });
    btPrerusit->hide();
    ProgressBar1->hide();
    // An interrupted load prints nothing and the form just returns to its ready state. The worker
    // filter is applied here, in the statistics, and not during the load, which gets only the
    // months and the intervals.
    if (hotovo) {
        const tisky::StatistikaMezd s = tisky::statistika_intervalu(mzdy, vl.name(), meze, sloupce);
        auto r = tisky::tisk_statistiky_mezd(s, hlavicka(QStringLiteral("S T A T I S T I K A      M E Z D"), meze),
                                             tisky::jake_mesice(m), tisky::Nadpis{QStringLiteral("interval"), QStringLiteral("pracovníků")},
                                             [this](int c) { return sloupec_slovy(c); });
        r->setPeriod(m_stav->firma.rok, tisky::prvni_mesic(m), tisky::posledni_mesic(m));
        r->preview();
    }
    beh(false);
}

// --- TForm103 ------------------------------------------------------------------------------------

TForm103::TForm103(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm103"));
    setWindowTitle(QStringLiteral("Sumář podle středisek a výkonů"));

    QGroupBox *vyber = filtr(this, Edit1, Edit2, volitelna, nazvyHledisek, "Edit1", "Edit2", &m_stav);
    auto *nic = tlacitko(vyber, "btNicFiltr", QStringLiteral("nic"));
    connect(nic, &QPushButton::clicked, this, [this] {
        Edit1->clear();
        Edit2->clear();
        for (QLineEdit *e : volitelna)
            e->clear();
    });
    static_cast<QGridLayout *>(vyber->layout())->addWidget(nic, 12, 0, 1, 2);
    // Locals are enough here, as this form does not disable the two buttons; their connections
    // hold the array of boxes and not these pointers.
    QPushButton *vse = nullptr, *zadny = nullptr;
    QGroupBox *mes = mesiceBox(this, QStringLiteral("Sumarizovat za"), mesicBox, vse, zadny);

    // Each pair gets a group box of its own as parent, which makes its buttons exclusive without
    // touching the other pairs. The first button of the pair is the default, so one of them is on
    // from the start.
    const auto skupina = [this](const QString &titulek, QRadioButton *&a, const char *ja, const QString &ta, QRadioButton *&b,
                                const char *jb, const QString &tb) {
        auto *g = new QGroupBox(titulek, this);
        auto *l = new QVBoxLayout(g);
        a = pojmenuj(new QRadioButton(ta, g), ja);
        b = pojmenuj(new QRadioButton(tb, g), jb);
        a->setChecked(true);
        l->addWidget(a);
        l->addWidget(b);
        return g;
    };
    QGroupBox *trid = skupina(QStringLiteral("Jak třídit"), rbStrediskoVykon, "rbStrediskoVykon", QStringLiteral("středisko - výkon"),
                              rbVykonStredisko, "rbVykonStredisko", QStringLiteral("výkon - středisko"));
    QGroupBox *str = skupina(QStringLiteral("Jak uvádět střediska"), rbStrediskaSamostatne, "rbStrediskaSamostatne",
                             QStringLiteral("každé středisko samostatně"), rbStrediskaDohromady, "rbStrediskaDohromady",
                             QStringLiteral("všechna střediska dohromady"));
    QGroupBox *vyk = skupina(QStringLiteral("Jak uvádět výkony"), rbVykonySamostatne, "rbVykonySamostatne",
                             QStringLiteral("každý výkon samostatně"), rbVykonyDohromady, "rbVykonyDohromady",
                             QStringLiteral("všechny výkony dohromady"));
    auto *sum = new QGroupBox(QStringLiteral("Sumarizovat"), this);
    auto *ls = new QVBoxLayout(sum);
    // Adds a ticked box to the "Sumarizovat" group. The reference captures are fine because the
    // lambda is used only inside this constructor.
    const auto box = [&](const char *jmeno, const QString &text) {
        auto *c = pojmenuj(new QCheckBox(text, sum), jmeno);
        c->setChecked(true);
        ls->addWidget(c);
        return c;
    };
    cbKoruny = box("cbKoruny", QStringLiteral("koruny"));
    cbHodOd = box("cbHodOd", QStringLiteral("hodiny odpracované"));
    cbHodNeod = box("cbHodNeod", QStringLiteral("hodiny neodpracované"));
    cbHodVedl = box("cbHodVedl", QStringLiteral("hodiny vedlejší poměr"));
    ls->addWidget(new QLabel(QStringLiteral("hodiny se sčítají do jedné hodnoty"), sum));

    btNahled = tlacitko(this, "btNahled", QStringLiteral("Náhled"));
    connect(btNahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { NahledClick(); }); });
    btPrerusit = tlacitko(this, "btPrerusit", QStringLiteral("Přerušit"));
    btPrerusit->hide();
    // Works as in `TForm52`: the flag is read by the loading callback in `NahledClick`, right
    // after it has processed the events.
    connect(btPrerusit, &QPushButton::clicked, this, [this] { prerusit = true; });
    lbStav = pojmenuj(new QLabel(this), "lbStav");
    ProgressBar1 = pojmenuj(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->hide();
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    auto *volby = new QVBoxLayout;
    volby->addWidget(trid);
    volby->addWidget(str);
    volby->addWidget(vyk);
    volby->addWidget(sum);
    auto *telo = new QHBoxLayout;
    telo->addWidget(vyber);
    telo->addWidget(mes);
    telo->addLayout(volby);
    auto *stav = new QHBoxLayout;
    stav->addWidget(btNahled);
    stav->addWidget(btPrerusit);
    stav->addWidget(lbStav, 1);
    stav->addWidget(ProgressBar1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(telo, 1);
    layout->addLayout(stav);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    framework::vzhled(this);
    sledujEnter(this);
}

bool TForm103::eventFilter(QObject *o, QEvent *e)
{
    if (jeEnter(o, e)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TForm103::otevri(StavMezd &stav)
{
    // Beyond the state, only the dimension names and the focus are set. The window is reused, so
    // the filter, the months and the options stay as the user left them.
    m_stav = &stav;
    for (int n = 0; n < 10; ++n)
        nazvyHledisek[size_t(n)]->setText(stav.rid_mzdy.volitText(n + 1));
    Edit1->setFocus();
}

tisky::NastaveniSumare TForm103::nastaveni(bool *ok)
{
    // After a refused filter the returned settings are just the defaults; the caller has to look
    // at `ok` before using them.
    tisky::NastaveniSumare n;
    const auto m = cti_filtr(Edit1, Edit2, volitelna);
    *ok = bool(m);
    if (!m) {
        ui::information(m.error());
        return n;
    }
    n.meze = m.value();
    n.mesice = zaskrtnute(mesicBox);
    // One button of each pair is enough to read, since the other is its opposite.
    n.vykonStredisko = rbVykonStredisko->isChecked();
    n.strediskaDohromady = rbStrediskaDohromady->isChecked();
    n.vykonyDohromady = rbVykonyDohromady->isChecked();
    n.koruny = cbKoruny->isChecked();
    n.hodOd = cbHodOd->isChecked();
    n.hodNeod = cbHodNeod->isChecked();
    n.hodVedl = cbHodVedl->isChecked();
    return n;
}

void TForm103::NahledClick()
{
    bool ok = false;
    const tisky::NastaveniSumare n = nastaveni(&ok);
    if (!ok)
        return;
    db::Database mzdy(m_stav->dir_mzdy());
    // The check needs the open database as well as the settings. An empty text means that the sum
    // can start.
    const QString chyba = tisky::kontrola_sumare(mzdy, n);
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        return;
    }
    // `nacti_sumar` fills this table and `cti_sumar` reads it back at the end, so it must live
    // through the whole method. Declared after `mzdy`, it goes away before the database.
    db::WorkTable h(mzdy, QStringLiteral("H"), tisky::poleSumare(), tisky::indexySumare());
    prerusit = false;
    // The callback processes events, so an enabled button could start a second run inside this
    // one.
    btNahled->setEnabled(false);
    btPrerusit->show();
    ProgressBar1->setRange(0, tisky::pocet_mesicu(n.mesice));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    int hotovych = 0;
    const auto nacteno = tisky::nacti_sumar(mzdy, h.name(), n, [&](int mesic) {
        lbStav->setText(QStringLiteral("Sumarizuji data za měsíc %1.").arg(mesic));
        // Shows the months already done and not the one being started: the calls set 0, 1, 2 and
        // so on, so the bar is not yet full while the last month is summed.
        ProgressBar1->setValue(hotovych++);
        QCoreApplication::processEvents();
        return !prerusit;
    });
    // The controls are restored before the result is looked at, so an error, an interruption and a
    // finished load leave the form in the same state.
    lbStav->clear();
    btPrerusit->hide();
    ProgressBar1->hide();
    btNahled->setEnabled(true);
    if (!nacteno) {
        ui::information(nacteno.error());
        return;
    }
    // No error but a value of false: the load did not finish, and the method ends without a
    // message or a print.
    if (!nacteno.value())
        return;
    const tisky::HlavickaTisku hl{QStringLiteral("SUMÁŘ  PODLE  STŘEDISEK  A  VÝKONŮ"), tisky::omezeni_s_predponou(n.meze), 1,
                                  m_stav->firma.rok, m_stav->firma.udaje};
    // Read back with the same settings that were used for the load, so the options changed in the
    // meantime have no effect on the print.
    auto r = tisky::tisk_sumare_stredisek(tisky::cti_sumar(mzdy, h.name(), n), n, hl);
    r->setPeriod(m_stav->firma.rok, tisky::prvni_mesic(n.mesice), tisky::posledni_mesic(n.mesice));
    r->preview();
}

void registrujSumarniStatistiku()
{
    registrujOknoMezd(QStringLiteral("acSumarniStatistika"), [](QWidget *parent, StavMezd &stav) {
        // One window serves the repeated openings, which is how the settings last between them. If
        // its parent is destroyed, the window goes with it, the `QPointer` turns null and the next
        // call makes a new one. While the window lives, a different `parent` is not used.
        static QPointer<TForm52> okno;
        if (!okno)
            okno = new TForm52(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
    registrujOknoMezd(QStringLiteral("acSumarPodleStredisek"), [](QWidget *parent, StavMezd &stav) {
        static QPointer<TForm103> okno;
        if (!okno)
            okno = new TForm103(parent);
        // Has to run before each showing, because the window may still point to the state of the
        // previous opening.
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
