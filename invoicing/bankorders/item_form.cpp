/*
 * Lets the user decide which invoices of a run are paid and how much of each, then hands the
 * chosen ones to the bank form and records the result. The amounts live in the run's work table,
 * in Kolik_zaplatime, and not in the widgets: the handlers write there and then call obnov, which
 * re-reads the cursor, the model and the list of chosen rows. otevri must run first, since it
 * supplies the database and opens the cursor that the handlers use. acZpracujExecute is the way
 * out, by the bank form and then zapis_platby.
 */
#include "invoicing/bankorders/item_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/bankorders/bank_form.h"
#include "invoicing/bankorders/bulk_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {

std::vector<ui::TableColumn> sloupce()
{
    const QString penize = QStringLiteral("#,##0.00");
    std::vector<ui::TableColumn> s = {
        {QStringLiteral("Pck"), QStringLiteral("kniha")},
        {QStringLiteral("Por_cislo"), QStringLiteral("poř.č.")},
        {QStringLiteral("Rok"), QStringLiteral("rok")},
        {QStringLiteral("Cfa"), QStringLiteral("číslo faktury"), 0, {}, Qt::AlignRight | Qt::AlignVCenter, false,
         [](const db::Record &r) {
             // The number goes through a double to a whole qint64, so 250117.0 shows as 250117. A
             // null is returned as it is, otherwise an empty number would appear as 0.
             const QVariant v = r.value(QStringLiteral("Cfa"));
             return v.isNull() ? v : QVariant(qint64(v.toDouble()));
         }},
        {QStringLiteral("Datum_doruceni"), QStringLiteral("doručena")},
        {QStringLiteral("Datum_splatnosti"), QStringLiteral("splatná")},
        {QStringLiteral("Fakturovano"), QStringLiteral("fakturováno"), 0, penize},
        {QStringLiteral("Zbyva"), QStringLiteral("zbývá"), 0, penize},
        {QStringLiteral("Kolik_zaplatime"), QStringLiteral("k úhradě Kč"), 0, penize},
        {QStringLiteral("Za_co"), QStringLiteral("za co")},
        {QStringLiteral("Dodavatel"), QStringLiteral("dodav.")},
    };
    for (int i = 1; i <= 4; ++i)
        s.push_back({QStringLiteral("Adr%1").arg(i), QStringLiteral("%1. řádek adresy").arg(i)});
    const char *const dalsi[][2] = {{"Ucet", "bankovní účet"}, {"Kod_banky", "kód banky"}, {"Variabilni", "variabilní"},
                                    {"Konstantni", "konst."},  {"specificky", "specifický"}};
    for (const auto &d : dalsi)
        s.push_back({QString::fromLatin1(d[0]), QString::fromUtf8(d[1])});
    return s;
}

// Caption and index name of each sort order; the index name travels as the combo item's data.
// By_tr1 must stay first, because otevri selects item 0 and opens the cursor on By_tr1 without
// asking the combo.
const char *const kTrideni[][2] = {{"Pořadové číslo", "By_tr1"},   {"Číslo faktury", "By_tr2"},
                                   {"Zbývá k úhradě", "By_tr3"},   {"Budeme hradit", "By_tr4"},
                                   {"Datum splatnosti", "By_tr5"}, {"Číslo dodavatele", "By_tr6"},
                                   {"Bankovní účet", "By_tr7"}};

} // namespace

TForm24::TForm24(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm24"));
    setWindowTitle(QStringLiteral("Bankovní příkazy - výběr položek"));
    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // Red is set after the common row painting, so that painting cannot override it. The colour
    // follows the amount in the model, which is why a changed amount shows only after obnov.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        if (vybrana(m_model->value(cell.row, QStringLiteral("Kolik_zaplatime")).toDouble()))
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lbPolozek = new QLabel(this);
    lbPolozek->setObjectName(QStringLiteral("lbPolozek"));
    lbSuma = new QLabel(this);
    lbSuma->setObjectName(QStringLiteral("lbSuma"));
    lbMinula = new QLabel(this);
    lbMinula->setObjectName(QStringLiteral("lbMinula"));
    auto *uhradit = new framework::TklEdit(this);
    uhradit->setObjectName(QStringLiteral("edUhraditPouze"));
    uhradit->setMaxLength(15);
    framework::filtrujDesetinna(uhradit, 2, 15);
    edUhraditPouze = uhradit;
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    for (const auto &t : kTrideni)
        scTrideni->addItem(QString::fromUtf8(t[0]), QString::fromLatin1(t[1]));
    const auto tlacitko = [this](const char *jmeno, const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(tip);
        // Without this, Qt would let Enter in an edit box press one of these buttons and change
        // the selection unasked.
        b->setAutoDefault(false);
        return b;
    };
    Button2 = tlacitko("Button2", QStringLiteral(">"), QStringLiteral("Přesunout vybranou"));
    Button3 = tlacitko("Button3", QStringLiteral("<"), QStringLiteral("Zrušit vybranou"));
    Button4 = tlacitko("Button4", QStringLiteral(">>>"), QStringLiteral("Přesunout všechny"));
    Button5 = tlacitko("Button5", QStringLiteral("<<<"), QStringLiteral("Zrušit všechny"));
    acHromadnyVyber = framework::pridejAkci(this, QStringLiteral("acHromadnyVyber"), QStringLiteral("Hromadný výběr..."));
    acZpracuj = framework::pridejAkci(this, QStringLiteral("acZpracuj"), QStringLiteral("Pokračuj..."));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(new QLabel(QStringLiteral("Uhradit pouze Kč"), this));
    vpravo->addWidget(edUhraditPouze);
    for (QPushButton *b : {Button2, Button3, Button4, Button5})
        vpravo->addWidget(b);
    vpravo->addWidget(framework::tlacitkoAkce(acHromadnyVyber, this, QStringLiteral("btHromadnyVyber")));
    vpravo->addWidget(ListBox1, 1);
    vpravo->addWidget(lbPolozek);
    vpravo->addWidget(lbSuma);
    vpravo->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    vpravo->addWidget(scTrideni);
    auto *nahore = new QHBoxLayout;
    nahore->addWidget(lbMinula, 1);
    nahore->addWidget(framework::tlacitkoAkce(acZpracuj, this, QStringLiteral("btZpracuj")));
    nahore->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addLayout(vpravo);
    auto *l = new QVBoxLayout(this);
    l->addLayout(nahore);
    l->addLayout(stred, 1);
    resize(1100, 600);

    // Wraps a handler so that it runs inside framework::guarded: database work can throw, and Qt
    // does not support exceptions leaving a slot. The lambda holds the member pointer by value, as
    // it outlives the constructor. acZpet goes straight to reject, which touches no payment data.
    const auto chranene = [this](void (TForm24::*h)()) { return [this, h] { framework::guarded([this, h] { (this->*h)(); }); }; };
    connect(Button2, &QPushButton::clicked, this, chranene(&TForm24::Button2Click));
    connect(Button3, &QPushButton::clicked, this, chranene(&TForm24::Button3Click));
    connect(Button4, &QPushButton::clicked, this, chranene(&TForm24::Button4Click));
    connect(Button5, &QPushButton::clicked, this, chranene(&TForm24::Button5Click));
    connect(scTrideni, &QComboBox::currentIndexChanged, this, chranene(&TForm24::scTrideniChange));
    connect(acHromadnyVyber, &QAction::triggered, this, chranene(&TForm24::acHromadnyVyberExecute));
    connect(acZpracuj, &QAction::triggered, this, chranene(&TForm24::acZpracujExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm24::~TForm24() = default;

void TForm24::otevri(const Beh &beh)
{
    // The copy still holds raw pointers to the database and the control record, so both must stay
    // alive while the dialog is shown.
    m_beh = beh;
    ListBox1->clear();
    lbPolozek->clear();
    lbSuma->clear();
    edUhraditPouze->clear();
    lbMinula->setText(beh.minula);
    // The index has to exist before the cursor opens on it.
    zajisti_index(*beh.faktury, beh.pracovni, QStringLiteral("By_tr1"));
    m_cursor = std::make_unique<db::Cursor>(*beh.faktury, beh.pracovni, QStringLiteral("By_tr1"));
    m_model->setCursor(m_cursor.get());
    {
        // On a second opening the combo may stand on another order. Going back to item 0 would
        // then fire scTrideniChange and build a second cursor, since m_cursor is already set.
        const QSignalBlocker b(scTrideni);
        scTrideni->setCurrentIndex(0);
    }
    DBGrid1->setCurrentRow(0);
    DBGrid1->setFocus();
    // What each showing does: look, caption, the chosen list of rows loaded as chosen.
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Bankovní příkazy - výběr položek - ") + beh.firma.hlavicka);
    Spocitej_vybrane_polozky();
    ui::execDialog(*this);
    // The model holds only a plain pointer to the cursor, so it is detached before the cursor is
    // destroyed.
    m_model->setCursor(nullptr);
    m_cursor.reset();
}

// Returns the Pocitadlo key of the current row, or 0 when there is none. Handlers for a single row
// stop on 0; the others pass it to obnov, which falls back to the first row when the key is not
// found.
qint64 TForm24::aktualni() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? 0 : m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
}

void TForm24::obnov(qint64 pocitadlo)
{
    // The cursor is refreshed before the model reloads from it. The row is then found by key and
    // not by position, because a new amount can move it when the sort order depends on that
    // amount.
    m_cursor->refresh();
    m_model->reload();
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
    DBGrid1->setCurrentRow(r < 0 ? 0 : r);
    Spocitej_vybrane_polozky();
    DBGrid1->setFocus();
}

void TForm24::Spocitej_vybrane_polozky()
{
    if (!m_beh.faktury)
        return;
    // The qualifier is needed: the member function of the same name hides the free one, which
    // reads the totals from the work table.
    const Vybrane v = invoicing::Spocitej_vybrane_polozky(*m_beh.faktury, m_beh.pracovni);
    ListBox1->clear();
    ListBox1->addItems(v.radky);
    lbPolozek->setText(v.pocet ? QStringLiteral("Položek: %1").arg(v.pocet) : QString());
    lbSuma->setText(v.pocet ? framework::format_castky(v.suma) + QStringLiteral(" Kč") : QString());
}

void TForm24::Button2Click()
{
    const qint64 p = aktualni();
    if (!p)
        return;
    const double zbyva = m_model->value(DBGrid1->currentRow(), QStringLiteral("Zbyva")).toDouble();
    // Both the typed text and the row's remainder go in, and the result is either the amount to
    // pay or a message. On an error the text stays in the box for correction; it is cleared only
    // once accepted, so that it does not carry over to the next row.
    const io::Result<double> k = castka_k_vyberu(edUhraditPouze->text(), zbyva);
    if (!k) {
        ui::error(k.error());
        return;
    }
    edUhraditPouze->clear();
    nastav_kolik(*m_beh.faktury, m_beh.pracovni, p, k.value());
    obnov(p);
}

void TForm24::Button3Click()
{
    const qint64 p = aktualni();
    if (!p)
        return;
    // There is no separate mark for a chosen row. Being chosen is judged from Kolik_zaplatime by
    // vybrana, so writing 0 takes the row out.
    nastav_kolik(*m_beh.faktury, m_beh.pracovni, p, 0);
    obnov(p);
}

void TForm24::Button4Click()
{
    vyber_vse(*m_beh.faktury, m_beh.pracovni);
    obnov(aktualni());
}

void TForm24::Button5Click()
{
    zrus_vse(*m_beh.faktury, m_beh.pracovni);
    obnov(aktualni());
}

void TForm24::scTrideniChange()
{
    // The cursor exists only while otevri is showing the dialog; at other times there is nothing
    // to sort.
    if (!m_cursor)
        return;
    // Read while the model still has the old cursor, since the row number means nothing in the new
    // order.
    const qint64 p = aktualni();
    const QString index = scTrideni->currentData().toString();
    zajisti_index(*m_beh.faktury, m_beh.pracovni, index);
    // A cursor knows the indexes its table had when it opened: one built now needs a new cursor.
    auto cursor = std::make_unique<db::Cursor>(*m_beh.faktury, m_beh.pracovni, index);
    // The model moves to the new cursor first; the assignment below destroys the old one, which
    // must no longer be in use.
    m_model->setCursor(cursor.get());
    m_cursor = std::move(cursor);
    obnov(p);
}

void TForm24::acHromadnyVyberExecute()
{
    // Created on first use and owned by this dialog through its Qt parent, so later openings reuse
    // it with its texts.
    if (!m_form29)
        m_form29 = new TForm29(this);
    if (!m_form29->ukaz())
        return;
    const qint64 p = aktualni();
    Proved_hromadne_oznaceni_polozek(*m_beh.faktury, m_beh.pracovni, m_form29->zadani(), m_beh.firma.rok);
    obnov(p);
}

void TForm24::acZpracujExecute()
{
    // Counted afresh from the work table, not taken from the labels.
    if (invoicing::Spocitej_vybrane_polozky(*m_beh.faktury, m_beh.pracovni).pocet == 0) {
        ui::information(QStringLiteral("Nevybrali jste žádnou fakturu k úhradě - nelze pokračovat."));
        DBGrid1->setFocus();
        return;
    }
    // The same index orders the payments sent to the bank form and the later write-back, so both
    // follow the order seen in the grid.
    const QString index = scTrideni->currentData().toString();
    std::vector<PolozkaPrikazu> platby;
    for (const PolozkaPrikazu &p : nacti_polozky(*m_beh.faktury, m_beh.pracovni, index))
        if (vybrana(p.Kolik_zaplatime))
            platby.push_back(p);
    acZpracuj->setEnabled(false);
    // Stands in when the run has no control record: the bank form can still write its boxes back,
    // and the changes are dropped on return.
    RidKni prazdny;
    VysledekBanky banka;
    const bool ok = framework::guarded(
        [&] { banka = bankovniFormular()(this, platby, m_beh.rid ? *m_beh.rid : prazdny, m_beh.firma, *m_beh.faktury); });
    // Enabled again before the failure check, so after a failed bank form the dialog stays open
    // and the user can try again.
    acZpracuj->setEnabled(true);
    if (!ok)
        return;
    // An empty date means nothing was printed or written, so the question is skipped and the
    // dialog just closes. Answering no also closes it, with nothing recorded in the books.
    if (!banka.datum.isEmpty() &&
        framework::dotaz(QStringLiteral("Mají se vybrané položky v KNIZE zablokovat,\naby nebyly v nabídce příštího zpracování?"))) {
        VysledekZapisu v;
        try {
            v = zapis_platby(*m_beh.faktury, m_beh.pracovni, index, banka.datum, m_beh.drivejsi);
        } catch (const std::exception &) {
            // Nothing was recorded: the order made must not go out, or the invoices are paid twice.
            ui::error(hlaskaNezaznamenano(banka.soubor));
            accept();
            return;
        }
        // These are messages from a write-back that did return, unlike the exception above. They
        // are shown together, one per line, and the dialog closes all the same.
        if (!v.chyby.isEmpty())
            ui::error(v.chyby.join(QLatin1Char('\n')));
    }
    accept();
}

} // namespace invoicing
