/*
 * Shows one book of received invoices in a modal window with a filter, a grid, the payments of the
 * current row and the actions on it. otevri opens the database and keeps it for as long as the
 * dialog runs; m_dotaz holds the statement last used, which feeds both the grid and the print.
 * Adding, editing and deleting end the same way: the book is filtered again and naRadek finds the
 * wanted row by its Pocitadlo. The labels and the enabled actions are derived from the grid in
 * radekZmenen.
 */
#include "invoicing/books/book_browser_form.h"

#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/books/book_grid.h"
#include "invoicing/books/invoice_entry_form.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace invoicing {

namespace {

// Identifies a row across filterings, where its position in the grid changes.
const QString kKlic = QStringLiteral("Pocitadlo");

} // namespace

// Runs the given statement again instead of taking rows from the grid, so the print has the filter
// and order of dotaz but the values the book holds now.
void pripravTiskKnihy(report::TemplateReport &r, db::Database &faktury, int kniha, const DotazKnihy &dotaz)
{
    const std::vector<db::Record> radky = faktury.select(dotaz.sql, dotaz.params);
    QStringList pole;
    for (const db::FieldDef &f : knihaDef(kniha).fields)
        pole << f.name;
    report::ListSource zdroj(pole);
    for (const db::Record &z : radky) {
        // Values go in by position, so they must follow the order of pole given to the ListSource.
        QVariantList v;
        for (const QString &p : pole)
            v << z.value(p);
        zdroj.add(v);
    }
    r.setDataSet(QStringLiteral("FakturyPrijate"), zdroj);
    r.setVariable(QStringLiteral("kniha"), QString::number(kniha));
}

TForm20::TForm20(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm20"));
    setWindowTitle(QStringLiteral("Kniha došlých faktur"));

    auto *filtrPanel = new QGroupBox(this);
    filtrPanel->setObjectName(QStringLiteral("pnFiltr"));
    auto *fl = new QGridLayout(filtrPanel);
    // The three arrays run in parallel, and their order is also the index into edFiltr that
    // filtr() relies on: 0 sequence number, 1 invoice number, 2 amount, 3 supplier.
    const char *const popisky[] = {"Pořadové číslo", "Číslo faktury", "Částka", "Dodavatel"};
    const char *const jmena[] = {"edPoradi", "edCfa", "edCastka", "edDodavatel"};
    const int delky[] = {6, 12, 15, 5};
    for (int i = 0; i < 4; ++i) {
        auto *e = new framework::TklEdit(filtrPanel);
        e->setObjectName(QString::fromLatin1(jmena[i]));
        e->setMaxLength(delky[i]);
        // Only the amount accepts decimals; the other fields let in whole numbers up to their own
        // length.
        if (i == 2)
            framework::filtrujKlavesy(e, [](QChar &k, const QString &t) { framework::filtr_desetinne(k, t, 1, 2, 15); });
        else
            framework::filtrujCelaCisla(e, delky[i]);
        edFiltr[size_t(i)] = e;
        fl->addWidget(new QLabel(QString::fromUtf8(popisky[i]), filtrPanel), 0, i);
        fl->addWidget(e, 1, i);
    }
    // Builds one radio group and hands it back through g. The id of a button is its position in
    // volby, and filtr() casts that id straight to an enum, so the texts must stand in the order
    // of the enum's values.
    auto skupina = [this](const QString &titulek, const QString &jmeno, const QStringList &volby, QButtonGroup *&g) {
        auto *box = new QGroupBox(titulek, this);
        box->setObjectName(jmeno);
        auto *l = new QVBoxLayout(box);
        g = new QButtonGroup(this);
        for (int i = 0; i < volby.size(); ++i) {
            auto *r = new QRadioButton(volby[i], box);
            r->setObjectName(jmeno + QString::number(i));
            g->addButton(r, i);
            l->addWidget(r);
        }
        g->button(0)->setChecked(true);
        return box;
    };
    // Order of Zauctovani.
    QGroupBox *zauct = skupina(QStringLiteral("Zaúčtování"), QStringLiteral("rgZauctovani"),
                               {QStringLiteral("Všechny"), QStringLiteral("Nezaúčtované"), QStringLiteral("Zaúčtované")},
                               rgZauctovani);
    // Order of Uhrada.
    QGroupBox *platba = skupina(QStringLiteral("Platba"), QStringLiteral("rgPlatba"),
                                {QStringLiteral("Všechny"), QStringLiteral("Nezaplacené - všechny"),
                                 QStringLiteral("Nezaplacené - neblokované"), QStringLiteral("Nezaplacené - blokované"),
                                 QStringLiteral("Zaplacené")},
                                rgPlatba);
    scTridit = new QComboBox(this);
    scTridit->setObjectName(QStringLiteral("scTridit"));
    // Order of Trideni, as filtr() casts the index of the chosen item.
    scTridit->addItems({QStringLiteral("Pořadové číslo"), QStringLiteral("Číslo faktury"),
                        QStringLiteral("Fakturovaná částka"), QStringLiteral("Zbývá uhradit"),
                        QStringLiteral("Datum splatnosti"), QStringLiteral("Číslo dodavatele"),
                        QStringLiteral("Bankovní účet")});
    acFiltruj = framework::pridejAkci(this, QStringLiteral("acFiltruj"), QStringLiteral("Filtruj"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    fl->addWidget(new QLabel(QStringLiteral("Třídit"), filtrPanel), 2, 0);
    fl->addWidget(scTridit, 3, 0, 1, 2);
    fl->addWidget(framework::tlacitkoAkce(acFiltruj, filtrPanel, QStringLiteral("btFiltruj")), 3, 2);
    fl->addWidget(framework::tlacitkoAkce(acVse, filtrPanel, QStringLiteral("btVse")), 3, 3);

    auto *uhrady = new QGroupBox(QStringLiteral("Provedené úhrady"), this);
    uhrady->setObjectName(QStringLiteral("pnUhrady"));
    auto *ul = new QGridLayout(uhrady);
    // One row of labels for each payment slot, filled by radekZmenen; the total goes into the row
    // below them.
    for (int i = 0; i < kPocetPlateb; ++i) {
        lbPlatbaDatum[size_t(i)] = new QLabel(uhrady);
        lbPlatbaDatum[size_t(i)]->setObjectName(QStringLiteral("lbPlatba%1Datum").arg(i + 1));
        lbPlatbaKcs[size_t(i)] = new QLabel(uhrady);
        lbPlatbaKcs[size_t(i)]->setObjectName(QStringLiteral("lbPlatba%1Kcs").arg(i + 1));
        lbPlatbaKcs[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ul->addWidget(lbPlatbaDatum[size_t(i)], i, 0);
        ul->addWidget(lbPlatbaKcs[size_t(i)], i, 1);
    }
    lbZaplaceno = new QLabel(uhrady);
    lbZaplaceno->setObjectName(QStringLiteral("lbZaplaceno"));
    lbZaplaceno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ul->addWidget(new QLabel(QStringLiteral("Zaplaceno"), uhrady), kPocetPlateb, 0);
    ul->addWidget(lbZaplaceno, kPocetPlateb, 1);
    lbPocet = new QLabel(this);
    lbPocet->setObjectName(QStringLiteral("lbPocet"));

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acKopirovat = framework::pridejAkci(this, QStringLiteral("acKopirovat"), QStringLiteral("Kopírovat"),
                                        QKeySequence(Qt::CTRL | Qt::Key_K));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QVBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acPridat, this, QStringLiteral("btPridat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acKopirovat, this, QStringLiteral("btKopirovat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acUpravit, this, QStringLiteral("btUpravit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acSmazat, this, QStringLiteral("btSmazat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acTisk, this, QStringLiteral("btTisk")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));

    m_model = new ui::TableModel(sloupceKnihy(false), this);
    // True only for a Zbyva cell with something left in either direction: an overpaid -20 counts,
    // a rounding remainder of 0.0004 does not.
    DBGrid1 = mrizkaKnihy(this, m_model, [this](int row, const QString &field) {
        return field.compare(QLatin1String("Zbyva"), Qt::CaseInsensitive) == 0
               && std::fabs(m_model->value(row, QStringLiteral("Zbyva")).toDouble()) >= 0.001;
    });
    DBGrid1->installEventFilter(this);

    auto *horni = new QHBoxLayout;
    horni->addWidget(filtrPanel);
    horni->addWidget(zauct);
    horni->addWidget(platba);
    horni->addWidget(uhrady);
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addLayout(tlacitka);
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(lbPocet);
    l->addLayout(stred, 1);
    resize(1200, 700);

    // Turns a method into a slot that runs inside framework::guarded. The method pointer is
    // captured by value, because the slot lives on after the constructor has ended.
    const auto chranene = [this](void (TForm20::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(acFiltruj, &QAction::triggered, this, chranene(&TForm20::Filtruj_knihu_faktur));
    connect(acVse, &QAction::triggered, this, chranene(&TForm20::acVseExecute));
    // activated comes only from a choice made by the user, so setting the order from code starts
    // no query.
    connect(scTridit, qOverload<int>(&QComboBox::activated), this, chranene(&TForm20::Filtruj_knihu_faktur));
    connect(acPridat, &QAction::triggered, this, [this] { framework::guarded([this] { Zadej_novou_vetu(1); }); });
    connect(acKopirovat, &QAction::triggered, this, [this] { framework::guarded([this] { Zadej_novou_vetu(2); }); });
    connect(acUpravit, &QAction::triggered, this, chranene(&TForm20::acUpravitExecute));
    connect(acSmazat, &QAction::triggered, this, chranene(&TForm20::acSmazatExecute));
    connect(acTisk, &QAction::triggered, this, chranene(&TForm20::acTiskExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    // Tied to the selection model the grid has at this moment. Giving the grid another model later
    // would replace it, and this connection would stay with the old one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { radekZmenen(); });
    // A reset clears the current row without emitting currentRowChanged, so the labels need this
    // second signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { radekZmenen(); });
}

TForm20::~TForm20() = default;

// The editor is created on first use and then kept, owned by this window through its parent.
// Because it is kept, ulozeno() can still be asked after its otevri has returned.
TForm21 *TForm20::editor()
{
    if (!m_editor)
        m_editor = new TForm21(this);
    return m_editor;
}

// Runs the whole life of one opening: drops the old rows, opens the database, shows the book
// unfiltered and blocks until the dialog closes. The window itself is reused, so anything that
// depends on the company or the book must be set here and not in the constructor.
void TForm20::otevri(const framework::Firma &firma, const QString &dirFaktury, int kniha)
{
    m_firma = firma;
    m_kniha = kniha;
    m_model->clear();
    m_db = std::make_unique<db::Database>(dirFaktury);
    zaloz_knihu_faktur(*m_db, kniha);
    for (QLineEdit *e : edFiltr)
        e->clear();
    setWindowTitle(QStringLiteral("Kniha došlých faktur č. %1 - ").arg(kniha) + firma.hlavicka);
    framework::vzhled(this);
    // The radio groups and the order keep their state but apply from the next filtering.
    m_dotaz = filtruj_knihu_faktur(kniha, FiltrKnihy{}, firma.rok);
    m_model->setQuery(*m_db, m_dotaz.sql, m_dotaz.params);
    // The default order is by year and sequence number, so the last row is the newest invoice. An
    // empty book gives -1, no current row.
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    radekZmenen();
    DBGrid1->setFocus();
    ui::execDialog(*this);
    // The database is closed with the dialog while the window lives on; this is why the handlers
    // test m_db first.
    m_db.reset();
}

FiltrKnihy TForm20::filtr() const
{
    FiltrKnihy f;
    f.poradi = edFiltr[0]->text();
    f.cfa = edFiltr[1]->text();
    f.castka = edFiltr[2]->text();
    f.dodavatel = edFiltr[3]->text();
    // checkedId() and currentIndex() return -1 when nothing is chosen; max makes that the first
    // value, which filters nothing or sorts by sequence number.
    f.zauctovani = Zauctovani(std::max(0, rgZauctovani->checkedId()));
    f.platba = Uhrada(std::max(0, rgPlatba->checkedId()));
    f.trideni = Trideni(std::max(0, scTridit->currentIndex()));
    return f;
}

// Takes over the filter as it stands, queries again and goes to the first row. Callers that want
// another row must call naRadek afterwards, since the position is lost here.
void TForm20::Filtruj_knihu_faktur()
{
    if (!m_db)
        return;
    m_dotaz = filtruj_knihu_faktur(m_kniha, filtr(), m_firma.rok);
    m_model->setQuery(*m_db, m_dotaz.sql, m_dotaz.params);
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    radekZmenen();
    DBGrid1->setFocus();
}

void TForm20::acVseExecute()
{
    for (QLineEdit *e : edFiltr)
        e->clear();
    // Only the actions and the order box start a filtering, so resetting both groups costs no
    // query of its own and the single one follows below. The chosen order is kept.
    rgZauctovani->button(0)->setChecked(true);
    rgPlatba->button(0)->setChecked(true);
    Filtruj_knihu_faktur();
}

// Counter of the current row, with 0 standing for no row; callers test for 0 before they use it.
qint64 TForm20::aktualni() const
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= m_model->rowCount())
        return 0;
    return m_model->value(r, kKlic).toLongLong();
}

void TForm20::naRadek(qint64 pocitadlo)
{
    // The wanted row may be missing, either deleted or hidden by the filter, for example a new
    // invoice from another supplier. The first row is then taken, or none in an empty grid.
    const int r = pocitadlo ? m_model->rowOf(kKlic, pocitadlo) : -1;
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    radekZmenen();
    DBGrid1->setFocus();
}

// Reads the current row from the book again, because the grid holds values from the last query and
// another program may have changed them since. If the row is gone, the user is told, the grid is
// refreshed and the caller gets nothing to work on.
std::optional<db::Record> TForm20::radekKnihy()
{
    const qint64 id = aktualni();
    if (!m_db || id == 0)
        return std::nullopt;
    std::optional<db::Record> r = zaznam_knihy(*m_db, m_kniha, id);
    if (!r) {
        ui::information(hlaskaSmazano());
        Filtruj_knihu_faktur();
    }
    return r;
}

void TForm20::radekZmenen()
{
    const int r = DBGrid1->currentRow();
    const bool je = r >= 0 && r < m_model->rowCount();
    double suma = 0;
    for (int i = 0; i < kPocetPlateb; ++i) {
        // The columns are named Zapl1_datum, Zapl1_Kcs and so on, counted from 1 while i counts
        // from 0.
        const QString n = QStringLiteral("Zapl%1_").arg(i + 1);
        const double kcs = je ? m_model->value(r, n + QStringLiteral("Kcs")).toDouble() : 0;
        // The raw amounts are added up and the sum is rounded once below. Without a current row
        // the dates are empty and the amounts zero.
        suma += kcs;
        lbPlatbaDatum[size_t(i)]->setText(je ? m_model->value(r, n + QStringLiteral("datum")).toString() : QString());
        lbPlatbaKcs[size_t(i)]->setText(framework::format_castky(naHalere(kcs)));
    }
    lbZaplaceno->setText(framework::format_castky(naHalere(suma)));
    lbPocet->setText(QStringLiteral("Počet záznamů: %1").arg(m_model->rowCount()));
    // Depends on the rows, not on the current one; a missing current row is caught later in
    // radekKnihy.
    const bool radky = m_model->rowCount() > 0;
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
}

// Mode 1 offers an empty invoice and mode 2 a copy of the current grid row; without a current row
// the fields of a new invoice stay.
void TForm20::Zadej_novou_vetu(int rezim)
{
    if (!m_db)
        return;
    // Read before the editor opens, as the filtering afterwards moves the grid to its first row.
    const qint64 puvodni = aktualni();
    PoleFaktury p = nova_faktura(*m_db, m_kniha);
    const int r = DBGrid1->currentRow();
    if (rezim == 2 && puvodni != 0)
        p = kopie_faktury(*m_db, m_kniha, m_model->recordAt(r));
    const bool ulozeno =
        editor()->otevri(*m_db, m_kniha, m_firma, p, rezim == 2 ? TForm21::Kopie : TForm21::Novy);
    Filtruj_knihu_faktur();
    // After saving, the grid goes to the new invoice; after a cancelled entry it returns to the
    // row it was on.
    naRadek(ulozeno ? editor()->ulozeno() : puvodni);
}

void TForm20::acUpravitExecute()
{
    const std::optional<db::Record> radek = radekKnihy();
    if (!radek)
        return;
    const qint64 id = radek->value(kKlic).toLongLong();
    // The result is not needed: the book is read again either way, and the counter taken above
    // leads back to the same row.
    editor()->otevri(*m_db, m_kniha, m_firma, pole_z_radku(*radek), TForm21::Oprava);
    Filtruj_knihu_faktur();
    naRadek(id);
}

void TForm20::acSmazatExecute()
{
    const std::optional<db::Record> radek = radekKnihy();
    // The question comes only after the row was found, so nobody confirms deleting a row that is
    // already gone.
    if (!radek || !framework::dotaz(QStringLiteral("Smazat záznam")))
        return;
    const int r = DBGrid1->currentRow();
    // Picks the neighbour while the grid still holds the old rows: the next one, or the previous
    // one when the last is deleted. In five rows, row 4 gives 3; a single row gives -1 and so
    // counter 0, no row to look for.
    const int dalsi = r + 1 < m_model->rowCount() ? r + 1 : r - 1;
    const qint64 kam = dalsi >= 0 ? m_model->value(dalsi, kKlic).toLongLong() : 0;
    const io::Status s = smaz_radek(*m_db, m_kniha, radek->value(kKlic).toLongLong());
    // Fails when the row vanished while the question was open; the filtering below then removes it
    // from the grid as well.
    if (!s)
        ui::information(s.error());
    Filtruj_knihu_faktur();
    naRadek(kam);
}

void TForm20::acTiskExecute()
{
    if (!m_db)
        return;
    report::TemplateReport r;
    // Prints by the statement last applied, so texts typed into the filter but not yet applied
    // have no effect.
    pripravTiskKnihy(r, *m_db, m_kniha, m_dotaz);
    framework::ZobrazSablonu(r, QStringLiteral("fap_kniha"));
}

// Makes Enter in the grid open the current row for editing.
bool TForm20::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (acUpravit->isEnabled())
                acUpravit->trigger();
            // The key is consumed even when editing is disabled; passed on, it could reach
            // QDialog, which answers Enter by pressing its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace invoicing
