/*
 * Runs the dialogs that prepare the ISP survey. TForm57 holds the sources of the items and lets
 * the user continue only when their check finds no error; from it TForm58 edits the survey items
 * of the employee cards, and TForm59 takes the employer's data, runs zpracuj and opens TForm60
 * with the results. Folder, year and sources are handed down through nastav and otevri, which must
 * come before anything that reads them. The child dialogs are created at first use and kept, and
 * TForm57 and TForm59 save their input in done().
 */
#include "service/ispv/forms.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/messages.h"
#include "payroll/services/employee_filter.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"
#include "service/ispv/card_items.h"
#include "service/ispv/processing.h"
#include "service/ispv/results.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace service::ispv {

namespace {

// The flags are set in full, so a cell without ItemIsEditable can be selected but not typed into,
// even though the grid uses AllEditTriggers.
QTableWidgetItem *bunka(const QString &text, bool upravitelna)
{
    auto *i = new QTableWidgetItem(text);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (upravitelna)
        f |= Qt::ItemIsEditable;
    i->setFlags(f);
    return i;
}

// A delka of 0 sets no length limit. The object name is the one given by the caller, the parent
// owns the field.
framework::TklEdit *pole(QWidget *parent, const QString &jmeno, int delka, framework::TEditType typ)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    if (delka > 0)
        e->setMaxLength(delka);
    e->setEditType(typ);
    return e;
}

} // namespace

// --- TForm57 ---------------------------------------------------------------------------------

TForm57::TForm57(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form57"));
    setWindowTitle(QStringLiteral("Podklady pro zadání datových údajů za zaměstnance:"));
    auto *l = new QVBoxLayout(this);
    m_grid = new QTableWidget(kPocetRadku, 5, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels({QString(), QString(50, u' ') + QStringLiteral("Ukazatel"), QString(),
                                       QString(10, u' ') + QStringLiteral("Zdroj"), QString()});
    m_grid->verticalHeader()->hide();
    const int sirky[] = {84, 476, 71, 159, 64};
    for (int c = 0; c < 5; ++c)
        m_grid->setColumnWidth(c, sirky[c]);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Items are numbered from 1 and grid rows from 0: item r sits in row r - 1, and zdroje()
    // returns it at index r - 1.
    for (int r = 1; r <= kPocetRadku; ++r) {
        const RadekPolozky &p = polozka(r);
        m_grid->setItem(r - 1, 0, bunka(p.kod, false));
        m_grid->setItem(r - 1, 1, bunka(QStringLiteral("  ") + p.nazev, false));
        m_grid->setItem(r - 1, 2, bunka(p.uzivatelsky ? QStringLiteral(">>>") : QString(), false));
        // Typing is possible only where uzivatelsky is set; the other sources can change only
        // through nastavZdroje().
        m_grid->setItem(r - 1, 3, bunka(QString(), p.uzivatelsky));
        m_grid->setItem(r - 1, 4, bunka(QString(), false));
    }
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellClicked, this, [this] { proved_kontrolu(); });
    // The sources are checked as they are typed, too.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        // The check writes column 4 itself, so only column 3 may start it; m_plnim keeps it quiet
        // while the program fills the cells.
        if (!m_plnim && i->column() == 3)
            proved_kontrolu();
    });
    l->addWidget(m_grid);
    m_chyby = new QLabel(this);
    m_chyby->setObjectName(QStringLiteral("Label1"));
    l->addWidget(m_chyby);
    auto *b = new QHBoxLayout;
    auto *karta = new QPushButton(QStringLiteral("Doplnit osobní kartu"), this);
    karta->setObjectName(QStringLiteral("Button2"));
    m_pokracovat = new QPushButton(QStringLiteral("Pokračovat"), this);
    m_pokracovat->setObjectName(QStringLiteral("Button3"));
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("Button1"));
    for (QPushButton *t : {karta, m_pokracovat, zpet}) {
        // Otherwise Enter pressed in the dialog could click one of the buttons.
        t->setAutoDefault(false);
        b->addWidget(t);
    }
    l->addLayout(b);
    connect(karta, &QPushButton::clicked, this, &TForm57::Button2Click);
    connect(m_pokracovat, &QPushButton::clicked, this, &TForm57::Button3Click);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 600);
}

void TForm57::nastav(const framework::Firma &firma)
{
    m_firma = firma;
    m_slozka = firma.agenda(framework::Agenda::Mzdy);
}

Zdroje TForm57::zdroje() const
{
    Zdroje z;
    for (int r = 0; r < kPocetRadku; ++r)
        z << m_grid->item(r, 3)->text();
    return z;
}

void TForm57::nastavZdroje(const Zdroje &z)
{
    // Without the flag each setText would start a check over a mixture of old and new sources. No
    // check follows here, so the caller has to run it, as showEvent does after Vypln_tabulku.
    m_plnim = true;
    for (int r = 0; r < kPocetRadku; ++r)
        m_grid->item(r, 3)->setText(z.value(r));
    m_plnim = false;
}

void TForm57::Nacti_parametry()
{
    // The grid's current sources are the starting values, so an entry that nactiZdroje does not
    // touch keeps its text.
    Zdroje z = zdroje();
    nactiZdroje(m_slozka, z);
    nastavZdroje(z);
}

void TForm57::Zapis_parametry()
{
    // Before nastav() has supplied a folder there is nowhere to write, and closing the dialog then
    // gives no warning.
    if (m_slozka.isEmpty())
        return;
    const io::Status s = zapisZdroje(m_slozka, zdroje());
    if (!s.ok())
        ui::warning(s.error());
}

// Passes the current sources through pevneZdroje and puts them back, so what the user typed stays
// wherever that function leaves it alone.
void TForm57::Vypln_tabulku()
{
    Zdroje z = zdroje();
    pevneZdroje(z);
    nastavZdroje(z);
}

void TForm57::proved_kontrolu()
{
    // The namespace is needed: inside the class the plain name means this method, which takes no
    // sources.
    const auto chyby = ispv::proved_kontrolu(zdroje());
    m_plnim = true;
    for (int r = 0; r < kPocetRadku; ++r)
        m_grid->item(r, 4)->setText(chyby[r] ? QStringLiteral("chyba") : QString());
    m_plnim = false;
    const int n = pocetChyb(chyby);
    m_chyby->setText(n ? QStringLiteral("%1 x chyba").arg(n) : QString());
    // This is the only place that switches the button, so its state is the result of the last
    // check, and Button3Click reads it as such.
    m_pokracovat->setEnabled(n == 0);
}

void TForm57::showEvent(QShowEvent *e)
{
    // The sources are completed before they are checked; in the opposite order the error marks
    // would belong to the earlier contents.
    Vypln_tabulku();
    proved_kontrolu();
    QDialog::showEvent(e);
    m_grid->setFocus();
    m_grid->setCurrentCell(0, 3);
}

bool TForm57::eventFilter(QObject *o, QEvent *e)
{
    // The focus loss is only observed and then passed on, so the grid still handles it in its own
    // way.
    if (o == m_grid && e->type() == QEvent::FocusOut)
        proved_kontrolu();
    return QDialog::eventFilter(o, e);
}

// Both accept() and reject() end here, so the sources are saved however the dialog is closed.
void TForm57::done(int r)
{
    Zapis_parametry();
    QDialog::done(r);
}

void TForm57::Button2Click()
{
    if (!m_karty)
        m_karty = new TForm58(this);
    m_karty->otevri(m_slozka);
}

void TForm57::Button3Click()
{
    // The check is repeated so that the decision rests on the sources as they are now, and its
    // result is read from the button.
    proved_kontrolu();
    if (!m_pokracovat->isEnabled())
        return;
    if (!m_zamestnavatel)
        m_zamestnavatel = new TForm59(this);
    m_zamestnavatel->setWindowTitle(windowTitle());
    // nastav() must come first, because the two calls after it read the folder it sets. The form
    // is refilled from the file at each opening, since the dialog object is kept.
    m_zamestnavatel->nastav(m_slozka, m_firma.rok, zdroje());
    m_zamestnavatel->ukazStavSouboru();
    m_zamestnavatel->Vyplnit_formular();
    ui::execDialog(*m_zamestnavatel);
    m_grid->setFocus();
}

// --- TForm58 ---------------------------------------------------------------------------------

TForm58::TForm58(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form58"));
    setWindowTitle(QStringLiteral("Doplnění osobní karty"));
    auto *l = new QHBoxLayout(this);
    auto *vlevo = new QVBoxLayout;
    auto *f = new QHBoxLayout;
    f->addWidget(new QLabel(QStringLiteral("Číslo, Příjmení nebo Jméno"), this));
    m_filtr = pole(this, QStringLiteral("Edit1"), 0, framework::etString);
    f->addWidget(m_filtr);
    auto *x = new QPushButton(QStringLiteral("X"), this);
    x->setObjectName(QStringLiteral("SpeedButton1"));
    x->setAutoDefault(false);
    f->addWidget(x);
    vlevo->addLayout(f);
    auto *t = new QHBoxLayout;
    t->addWidget(new QLabel(QStringLiteral("Třídit podle"), this));
    m_trideni = new QComboBox(this);
    m_trideni->setObjectName(QStringLiteral("ComboBox1"));
    m_trideni->addItems({QStringLiteral("Čísla pracovníka"), QStringLiteral("Příjmení, Jména"),
                         QStringLiteral("Jména, Příjmení"), QStringLiteral("Data narození")});
    t->addWidget(m_trideni);
    vlevo->addLayout(t);
    // These are only the visible columns. Pocitadlo, pomer_do, Udaj_pro_ISP and the code fields
    // are read from the model by name, so the query has to return them too.
    m_model = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 50},
                                  {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 120},
                                  {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 90},
                                  {QStringLiteral("Titul"), QStringLiteral("Titul"), 50},
                                  {QStringLiteral("narozen"), QStringLiteral("Narozen"), 80}},
                                 this);
    m_seznam = new ui::DataGrid(this);
    m_seznam->setObjectName(QStringLiteral("DBGrid1"));
    m_seznam->setOptions(ui::DataGrid::readOnlyOptions());
    m_seznam->setSourceModel(m_model);
    m_seznam->setCellPainter([this](ui::GridCell &c) {
        const QDate odchod = m_model->value(c.row, QStringLiteral("pomer_do")).toDate();
        // 30 December 1899 is day zero of the OLE date count and is taken as no date. A later
        // pomer_do turns the text red, whether it is past or still to come.
        if (odchod.isValid() && odchod > QDate(1899, 12, 30))
            c.option.palette.setColor(QPalette::Text, Qt::red);
    });
    vlevo->addWidget(m_seznam);
    l->addLayout(vlevo, 1);

    auto *panel = new QGridLayout;
    int radek = 0;
    for (int k = 0; k < kPolozekKarty; ++k) {
        const PolozkaKarty &p = polozkyKarty()[k];
        auto *popis = new QLabel(p.nazev, this);
        const framework::TEditType typ = p.klavesy == PolozkaKarty::Cislice    ? framework::etInteger
                                         : p.klavesy == PolozkaKarty::Desetinne ? framework::etFloat
                                                                                 : framework::etString;
        auto *e = pole(this, QStringLiteral("Polozka%1").arg(k + 1), p.delka, typ);
        m_polozky << e;
        // Item 6 cannot be edited here: its label is greyed and its field hidden. The field stays
        // in m_polozky so that index k keeps meaning item k + 1.
        if (k == 5) {
            popis->setEnabled(false);
            e->hide();
        }
        panel->addWidget(popis, radek, 0);
        // The row number grows only with the second widget, so the label and its field share one
        // row.
        panel->addWidget(e, radek++, 1);
    }
    panel->addWidget(new QLabel(QStringLiteral("Údaje od roku 2014 (zadané hodnoty mají přednost před zjištěnými)"), this),
                     radek++, 0, 1, 2);
    // The object name, the label and the later value of a field are all found by the same index i
    // in kodovaPole().
    for (int i = 0; i < kodovaPole().size(); ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(kodovaPole()[i]);
        e->setMaxLength(20);
        m_kody << e;
        panel->addWidget(new QLabel(popisyKodovychPoli()[i], this), radek, 0);
        panel->addWidget(e, radek++, 1);
    }
    auto *b = new QHBoxLayout;
    m_upravit = new QPushButton(QStringLiteral("Upravit"), this);
    m_ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    m_storno = new QPushButton(QStringLiteral("Storno"), this);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    for (QPushButton *t2 : {m_upravit, m_ulozit, m_storno, zpet}) {
        t2->setAutoDefault(false);
        b->addWidget(t2);
    }
    panel->addLayout(b, radek, 0, 1, 2);
    l->addLayout(panel, 1);

    connect(m_filtr, &QLineEdit::textChanged, this, &TForm58::filtruj);
    connect(x, &QPushButton::clicked, this, [this] {
        m_filtr->clear();
        // clear() emits textChanged only when there was some text, so this call reloads the list
        // for an already empty filter as well.
        filtruj();
        m_filtr->setFocus();
    });
    connect(m_trideni, &QComboBox::currentIndexChanged, this, [this] {
        filtruj();
        m_seznam->setFocus();
    });
    connect(m_seznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Zobrazit_udaje_na_panelu(); });
    connect(m_upravit, &QPushButton::clicked, this, &TForm58::UpravitClick);
    connect(m_ulozit, &QPushButton::clicked, this, &TForm58::UlozitClick);
    connect(m_storno, &QPushButton::clicked, this, &TForm58::StornoClick);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    Nastav_boxy(2);
    resize(1000, 650);
}

void TForm58::otevri(const QString &slozka)
{
    m_slozka = slozka;
    {
        // Without the blocker a changed sort order would already run filtruj() here, and the list
        // would be loaded twice.
        const QSignalBlocker b(m_trideni);
        m_trideni->setCurrentIndex(0);
    }
    filtruj();
    m_seznam->setFocus();
    ui::execDialog(*this);
}

// Returns the Pocitadlo of the selected card, or -1 without a selection; callers test for a
// negative number.
qint64 TForm58::aktualni() const
{
    const int r = m_seznam->currentRow();
    return r < 0 ? -1 : m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

void TForm58::naRadek(qint64 pocitadlo)
{
    const int r = pocitadlo < 0 ? -1 : m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
    // When the card is no longer in the list, the first row is taken, and in an empty list none.
    m_seznam->setCurrentRow(r >= 0 ? r : (m_model->rowCount() ? 0 : -1));
    // Called directly because the row number may stay the same while another card has moved to it,
    // and then currentRowChanged would not report it.
    Zobrazit_udaje_na_panelu();
}

void TForm58::filtruj()
{
    if (m_slozka.isEmpty())
        return;
    // The card is remembered by its Pocitadlo and not by its row, because a new filter or order
    // can move it.
    const qint64 byl = aktualni();
    const payroll::DotazKaret d = payroll::Filtruj_osobni_karty(m_filtr->text(), m_trideni->currentIndex());
    db::Database mzdy(m_slozka);
    m_model->setQuery(mzdy, d.sql, d.params);
    naRadek(byl);
}

void TForm58::Nastav_boxy(int rezim)
{
    // Mode 1 is editing, and another value means viewing. Upravit is enabled exactly when Uložit
    // and Storno are not.
    const bool upravy = rezim == 1;
    for (framework::TklEdit *e : m_polozky) {
        e->setEnabled(upravy);
        QPalette p = e->palette();
        // The colours come from the dialog's palette, not the field's own, which may still hold
        // the grey of the viewing mode and could not give the normal background back.
        p.setColor(QPalette::Base, upravy ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        e->setPalette(p);
    }
    for (QLineEdit *e : m_kody)
        e->setEnabled(upravy);
    m_upravit->setEnabled(!upravy);
    m_ulozit->setEnabled(upravy);
    m_storno->setEnabled(upravy);
}

void TForm58::Zobrazit_udaje_na_panelu()
{
    const int r = m_seznam->currentRow();
    // Without a selected row an empty text is unpacked, which gives eleven empty items and so
    // clears the fields.
    const QStringList polozky = zobrazenePolozky(r < 0 ? QString() : m_model->value(r, QStringLiteral("Udaj_pro_ISP")).toString());
    for (int k = 0; k < kPolozekKarty; ++k)
        m_polozky[k]->setText(polozky.value(k));
    // The hidden field cuts its text at 4 characters, so the whole item is kept aside and
    // UlozitClick writes it back unchanged.
    m_polozka6 = polozky.value(5);
    for (int i = 0; i < m_kody.size(); ++i)
        m_kody[i]->setText(r < 0 ? QString() : m_model->value(r, kodovaPole()[i]).toString());
}

void TForm58::UpravitClick()
{
    // Without a selected card there is no row to save to, so editing does not start.
    if (aktualni() < 0)
        return;
    Nastav_boxy(1);
    m_polozky.front()->setFocus();
}

void TForm58::UlozitClick()
{
    // Taken before the list is reloaded, because naRadek() needs it afterwards to return to the
    // same card.
    const qint64 pocitadlo = aktualni();
    UdajeKarty u;
    for (framework::TklEdit *e : m_polozky)
        u.polozky << e->text();
    // Replaces what was read from the hidden field. The loop above must include that field, or the
    // later items would move one place forward.
    u.polozky[5] = m_polozka6;
    for (QLineEdit *e : m_kody)
        u.kody << e->text();
    db::Database mzdy(m_slozka);
    const auto r = ulozKartu(mzdy, pocitadlo, u);
    if (!r.ok())
        ui::warning(r.error());
    Nastav_boxy(2);
    {
        // The filter is dropped so that the saved card can be found again even if it no longer
        // matches; the blocker prevents an additional query through textChanged.
        const QSignalBlocker b(m_filtr);
        m_filtr->clear();
    }
    const payroll::DotazKaret d = payroll::Filtruj_osobni_karty(QString(), m_trideni->currentIndex());
    // The reload also follows a failed save, so the panel then shows the stored values again and
    // not the typed ones.
    m_model->setQuery(mzdy, d.sql, d.params);
    naRadek(pocitadlo);
    m_seznam->setFocus();
}

void TForm58::StornoClick()
{
    Nastav_boxy(2);
    // Nothing was written during editing, so the values still held by the model are enough to
    // restore the fields.
    Zobrazit_udaje_na_panelu();
    m_seznam->setFocus();
}

// --- TForm59 ---------------------------------------------------------------------------------

TForm59::TForm59(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form59"));
    setWindowTitle(QStringLiteral("Podklady pro zadání datových údajů za zaměstnavatele"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    struct Pole {
        const char *popis;
        int delka;
        framework::TEditType typ;
    };
    // Entry i becomes Edit(i + 1) at m_pole[i]. Other methods address the fields by these indexes,
    // so a new entry in the middle would shift the mapping to the file lines.
    static const Pole pole_[] = {
        {"Kód zařízení bez vlastního IČ (10):", 10, framework::etString},
        {"Právní forma ekonomického subjektu (3):", 3, framework::etInteger},
        {"Kód NUTS okresu (6):", 6, framework::etString},
        {"Datum sběru dat (RRRRMMDD):", 8, framework::etInteger},
        {"Počet zaměstnanců rozpočtovaný (6):", 6, framework::etInteger},
        {"Objem prostředků na platy zaměstnanců (12):", 12, framework::etInteger},
        {"Průměrný evidenční počet  zaměstnanců přepočtený (4 des.m.):", 12, framework::etFloat},
        {"Evidenční počet zaměstnanců  fyzických osob (6):", 6, framework::etInteger},
        {"Platy zaměstnanců včetně  mimorozpočtových zdrojů (12):", 12, framework::etInteger},
        {"Mimorozpočtové zdroje  na platy celkem (12):", 12, framework::etInteger},
        {"Předkladatel:", 0, framework::etString},
        {"Autor:", 0, framework::etString},
        {"Telefon:", 9, framework::etInteger},
        {"Mail:", 0, framework::etString},
    };
    for (int i = 0; i < 14; ++i) {
        auto *e = pole(this, QStringLiteral("Edit%1").arg(i + 1), pole_[i].delka, pole_[i].typ);
        m_pole << e;
        f->addRow(QString::fromUtf8(pole_[i].popis), e);
    }
    m_smlouva = new QComboBox(this);
    m_smlouva->setObjectName(QStringLiteral("scKolektivniSmlouva"));
    m_smlouva->addItems(kolektivniSmlouvy());
    f->addRow(QStringLiteral("Kolektivní smlouva"), m_smlouva);
    auto *rozsah = new QHBoxLayout;
    for (int i = 15; i <= 16; ++i) {
        auto *e = pole(this, QStringLiteral("Edit%1").arg(i), 6, framework::etInteger);
        // Edit15 and Edit16 thus land at m_pole[14] and m_pole[15], the range passed to the
        // processing.
        m_pole << e;
        rozsah->addWidget(e);
    }
    f->addRow(QStringLiteral("Do zpracování zařadit pracovníky číslo od-do"), rozsah);
    l->addLayout(f);
    const QDate dnes = io::Clock::today();
    // 5 March 2024 gives "20240305". The date is preset only when the dialog is created, and as
    // the file does not keep it, a date typed later stays until the dialog is destroyed.
    m_pole[3]->setText(QStringLiteral("%1%2%3").arg(dnes.year(), 4, 10, QLatin1Char('0')).arg(dnes.month(), 2, 10, QLatin1Char('0'))
                           .arg(dnes.day(), 2, 10, QLatin1Char('0')));
    // textEdited reports typing only, so 12 typed as the start also sets the end to 12, and the
    // end can then be changed without affecting the start.
    connect(m_pole[14], &QLineEdit::textEdited, m_pole[15], &QLineEdit::setText);

    m_bylVytvoren = new QLabel(this);
    m_bylVytvoren->setObjectName(QStringLiteral("lbBylVytvoren"));
    m_postup = new QLabel(this);
    m_postup->setObjectName(QStringLiteral("lbPostup"));
    m_prubeh = new QProgressBar(this);
    m_prubeh->hide();
    l->addWidget(m_bylVytvoren);
    l->addWidget(m_postup);
    l->addWidget(m_prubeh);
    auto *b = new QHBoxLayout;
    m_zpracuj = new QPushButton(QStringLiteral("Zpracuj data"), this);
    m_zpracuj->setObjectName(QStringLiteral("Button2"));
    m_vstoupit = new QPushButton(QStringLiteral("Vstoupit do souboru"), this);
    m_vstoupit->setObjectName(QStringLiteral("Button3"));
    m_prerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    m_prerusit->setEnabled(false);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    for (QPushButton *t : {m_zpracuj, m_vstoupit, m_prerusit, zpet}) {
        t->setAutoDefault(false);
        b->addWidget(t);
    }
    l->addLayout(b);
    connect(m_zpracuj, &QPushButton::clicked, this, &TForm59::Button2Click);
    connect(m_vstoupit, &QPushButton::clicked, this, &TForm59::Button3Click);
    // Only sets a flag; the run ends when the progress callback next reads it.
    connect(m_prerusit, &QPushButton::clicked, this, [this] { m_prerus = true; });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm59::nastav(const QString &slozka, int rok, const Zdroje &zdroje)
{
    m_slozka = slozka;
    m_rok = rok;
    m_zdroje = zdroje;
    m_postup->clear();
}

void TForm59::ukazStavSouboru()
{
    bool je = false;
    QDateTime kdy;
    // The database is opened only when the folder has one; otherwise je stays false, which hides
    // the message and disables the entry to the results.
    if (db::Database::existsIn(m_slozka)) {
        db::Database mzdy(m_slozka);
        je = mzdy.tableExists(QStringLiteral("ISP"));
        if (je)
            kdy = mzdy.lastWritten(QStringLiteral("ISP"));
    }
    m_bylVytvoren->setVisible(je);
    m_vstoupit->setEnabled(je);
    // Only the minutes are padded: five past nine on 5 March 2024 reads "5.3.2024 v 9.05 hod."
    if (je)
        m_bylVytvoren->setText(QStringLiteral("Soubor ISP byl již vytvořen %1.%2.%3 v %4.%5 hod.")
                                   .arg(kdy.date().day()).arg(kdy.date().month()).arg(kdy.date().year())
                                   .arg(kdy.time().hour()).arg(kdy.time().minute(), 2, 10, QLatin1Char('0')));
}

void TForm59::Vyplnit_formular()
{
    // The first agreement item is the default when there is no file; the text fields then keep
    // what they hold.
    m_smlouva->setCurrentIndex(0);
    UdajeZamestnavatele u;
    if (!nactiZamestnavatele(m_slozka, u))
        return;
    const int mapa[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 13; ++i)
        m_pole[mapa[i]]->setText(u.radky.value(i));
    // A text that is not in the list gives -1, which leaves the box without a selection; udaje()
    // turns that back into an empty line.
    m_smlouva->setCurrentIndex(int(kolektivniSmlouvy().indexOf(u.radky.value(13))));
}

UdajeZamestnavatele TForm59::udaje() const
{
    UdajeZamestnavatele u;
    // Must match the array in Vyplnit_formular(), or the values would return to other fields at
    // the next opening. The agreement's text follows as the fourteenth line.
    const int mapa[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i : mapa)
        u.radky << m_pole[i]->text();
    u.radky << (m_smlouva->currentIndex() < 0 ? QString() : m_smlouva->currentText());
    u.datumSberu = m_pole[3]->text();
    u.cisloOd = m_pole[14]->text();
    u.cisloDo = m_pole[15]->text();
    return u;
}

void TForm59::Zapis_data_z_formulare()
{
    if (m_slozka.isEmpty())
        return;
    const io::Status s = zapisZamestnavatele(m_slozka, udaje());
    if (!s.ok())
        ui::warning(s.error());
}

// Runs for accept() and reject() alike, so the employer's data are also kept when the user goes
// back without processing.
void TForm59::done(int r)
{
    Zapis_data_z_formulare();
    QDialog::done(r);
}

void TForm59::Button2Click()
{
    const UdajeZamestnavatele u = udaje();
    ParametryBehu p;
    p.slozka = m_slozka;
    p.rok = m_rok;
    p.zdroje = m_zdroje;
    p.kodZarizeni = u.kodZarizeni();
    p.cisloOd = u.cisloOd;
    p.cisloDo = u.cisloDo;
    OhlasyBehu o;
    o.pokracovat = [](const QString &otazka) { return framework::dotaz(otazka); };
    o.prubeh = [this](int poradi, int celkem) {
        // The total is known only from the first call, so the bar gets its range and appears here.
        if (poradi == 1) {
            m_bylVytvoren->hide();
            m_prubeh->setRange(0, celkem);
            m_prubeh->show();
        }
        m_prubeh->setValue(poradi);
        m_postup->setText(QStringLiteral("%1 / %2").arg(poradi).arg(celkem));
        // zpracuj runs in this same thread, so without handling events here a click on Přerušit
        // would not arrive before the end. The other two action buttons are disabled before the
        // run because their clicks would be handled here as well.
        QApplication::processEvents();
        // A false result asks zpracuj to stop.
        return !m_prerus;
    };
    // Cleared before each run, otherwise an earlier interruption would stop the new run at its
    // first progress report.
    m_prerus = false;
    m_zpracuj->setEnabled(false);
    m_vstoupit->setEnabled(false);
    m_prerusit->setEnabled(true);
    const auto r = zpracuj(p, o);
    // The controls are restored before the result is examined, so a failed run leaves the form
    // usable too. ukazStavSouboru() decides about m_vstoupit by whether the ISP table exists now.
    m_prerusit->setEnabled(false);
    m_zpracuj->setEnabled(true);
    m_prubeh->hide();
    m_postup->clear();
    ukazStavSouboru();
    if (!r.ok()) {
        ui::warning(r.error());
        return;
    }
    // A run that was not carried through is no error: the form stays open without a message and
    // without the results.
    if (!r->provedeno)
        return;
    ukazVysledky();
    // Closing comes last and goes through done(), which saves the employer's data once more.
    accept();
}

void TForm59::Button3Click() { ukazVysledky(); }

void TForm59::ukazVysledky()
{
    if (!m_vysledky)
        m_vysledky = new TForm60(this);
    VstupDavky v;
    // The first two sources are grid rows 1 and 2 of TForm57, the months and the employer's
    // number. The employer's data come from the fields as they are now, saved or not.
    v.rok = m_rok;
    v.radek1 = m_zdroje.value(0);
    v.radek2 = m_zdroje.value(1);
    v.zamestnavatel = udaje();
    m_vysledky->otevri(m_slozka, v);
}

} // namespace service::ispv
