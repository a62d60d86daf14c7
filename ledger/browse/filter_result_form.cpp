/*
 * Shows the result of a journal filter run in a modal window where it can be sorted, printed
 * narrow or wide, and exported. zobraz takes the result over, opens a cursor on its work table and
 * gives that cursor to the grid's model. Sorting changes the cursor's index, and printing derives
 * its query from the same cursor. When the dialog ends, the model, the cursor and the result are
 * let go in that order, so nothing reads the work table after it has gone.
 */
#include "ledger/browse/filter_result_form.h"

#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/spreadsheet_export.h"
#include "ledger/browse/journal_browse.h"
#include "ledger/browse/journal_search.h"
#include "ledger/browse/screen_updates.h"
#include "platform/report/dbsource.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

std::vector<ui::TableColumn> sloupce()
{
    auto pole = [](const char *p, const char *titulek, int sirka, const char *format = "") {
        return ui::TableColumn{QString::fromLatin1(p), QString::fromUtf8(titulek), sirka, QString::fromLatin1(format), {}, true};
    };
    // Date columns carry a text function that goes through textBunky, so a date before 1900 shows
    // as an empty cell. The field name is captured by value because the function is called long
    // after this one has returned.
    auto datum = [](const char *p, const char *titulek) {
        const QString f = QString::fromLatin1(p);
        return ui::TableColumn{f, QString::fromUtf8(titulek), 80, {}, {}, true,
                               [f](const db::Record &r) { return QVariant(textBunky(r.value(f))); }};
    };
    return {
        pole("Pocitadlo", "Poř.č.", 60), pole("Mesic_zuctovani", "měs.", 35), pole("Rok_zuctovani", "rok", 45),
        pole("Davka", "dávka", 45), datum("Datum_Zuctovani", "datum"), pole("Doklad", "doklad", 70),
        pole("Su", "SU", 40), pole("Au", "AU", 40), pole("St", "střed", 40), pole("Vykon", "výkon", 45),
        pole("Kcs_MD", "Kč Má dáti", 100, "#,##0.00"), pole("Kcs_Dal", "Kč Dal", 100, "#,##0.00"),
        pole("Text", "t e x t", 180), pole("Cfa", "číslo faktury", 90), pole("Kalk_jed", "kalkul.jed.", 70),
        pole("Nj1", "natur. jed. 1", 70), pole("Nj2", "natur. jed. 2", 70), pole("Puvod", "původ účetní položky", 130),
        datum("Datum_Zapisu", "datum prvot. zápisu"), datum("Datum_vystaveni", "datum vystavení"),
        datum("Datum_splatnosti", "datum splatnosti"), pole("Dod_odb", "dod./odb.", 60),
        pole("A1", "první řádek adresy", 150), pole("A2", "druhý řádek adresy", 150),
        pole("A3", "třetí řádek adresy", 150), pole("A4", "čtvrtý řádek adresy", 150),
        datum("Datum_Zdanitelneho_plneni", "datum zdan.plnění"), pole("DPH22_kod", "DPH19 kód", 55),
        pole("DPH22_Kcs", "DPH19 Kč", 90), pole("DPH22_zaklad", "DPH19 základ", 90), pole("DPH5_kod", "DPH5 kód", 55),
        pole("DPH5_Kcs", "DPH5 Kč", 90), pole("DPH5_zaklad", "DPH5 základ", 90), pole("DPH_Doklad", "DPH doklad", 120),
    };
}

} // namespace

// The position in this list is the position in the sort box, and the index is looked up by that
// position alone. The numbers in the index names do not follow it: position 4 selects By_Tr7 and
// position 7 By_Tr4. Reordering the list therefore reorders the box, and texts and indexes must
// move together.
const std::vector<std::pair<QString, QString>> &trideniVyberu()
{
    static const std::vector<std::pair<QString, QString>> t = {
        {QStringLiteral("netřídit"), QStringLiteral("Index1")},
        {QStringLiteral("měsíc-dávka"), QStringLiteral("By_Tr1")},
        {QStringLiteral("měsíc-dávka zúčtování"), QStringLiteral("By_Tr2")},
        {QStringLiteral("měsíc-doklad"), QStringLiteral("By_Tr3")},
        {QStringLiteral("měsíc-SU-AU-Kč"), QStringLiteral("By_Tr7")},
        {QStringLiteral("měsíc-SU-AU-středisko-výkon"), QStringLiteral("By_Tr5")},
        {QStringLiteral("měsíc-Kč"), QStringLiteral("By_Tr9")},
        {QStringLiteral("SU-středisko-měsíc-doklad"), QStringLiteral("By_Tr4")},
        {QStringLiteral("SU-AU-středisko-výkon"), QStringLiteral("By_Tr6")},
        {QStringLiteral("SU-AU-Kč"), QStringLiteral("By_Tr8")},
        {QStringLiteral("Kč"), QStringLiteral("By_Tr10")},
    };
    return t;
}

TForm43::TForm43(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form43"));
    setWindowTitle(QStringLiteral("Výběr z účetních položek (běžný stav + stav k 1.1.)"));
    lbTitulek = new QLabel(this);
    lbTitulek->setObjectName(QStringLiteral("Label1"));
    lbOmezeni = new QLabel(this);
    lbOmezeni->setObjectName(QStringLiteral("Label2"));
    auto *lbTrideni = new QLabel(QStringLiteral("Třídění"), this);
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    scTrideni->setMaxVisibleItems(20);
    for (const auto &[text, index] : trideniVyberu())
        scTrideni->addItem(text);
    scTrideni->setCurrentIndex(0);
    Button1 = new QPushButton(QStringLiteral("Zpět"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Tisk široký"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Tisk úzký"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button6 = new QPushButton(QStringLiteral("Export Excel"), this);
    Button6->setObjectName(QStringLiteral("Button6"));
    m_model = new ui::TableModel(sloupce(), this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);

    auto *hlava = new QHBoxLayout;
    hlava->addWidget(lbTitulek, 1);
    hlava->addWidget(lbTrideni);
    hlava->addWidget(scTrideni);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(lbOmezeni, 1);
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(Button6);
    tlacitka->addWidget(Button1);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(hlava);
    lay->addWidget(DBGrid1, 1);
    lay->addLayout(tlacitka);
    resize(900, 560);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button6Click(); }); });
    // `activated` is emitted for a choice made by the user and not for setCurrentIndex, so setting
    // the box from code does not sort.
    connect(scTrideni, &QComboBox::activated, this, [this] { framework::guarded([this] { scTrideniChange(); }); });
}

TForm43::~TForm43()
{
    // The grid reads the cursor, which goes before its work table.
    delete DBGrid1;
    // Left to Qt, these children would be deleted only in the base class destructor, after the
    // members. Deleting them here puts them ahead of m_kurzor, which in turn is declared after
    // m_vysledek and so is destroyed before it.
    delete m_model;
}

QString TForm43::tabulka() const
{
    return m_vysledek && m_vysledek->tabulka ? m_vysledek->tabulka->name() : QString();
}

// Returns only when the window is closed. The result must carry a work table, as its name is
// needed for the cursor, and `ucet` is kept as a pointer, so it has to stay alive for the whole
// call.
void TForm43::zobraz(db::Database &ucet, VysledekFiltru vysledek, int rok, const framework::FiremniUdaje &firma)
{
    m_ucet = &ucet;
    m_rok = rok;
    m_firma = firma;
    m_vysledek = std::move(vysledek);
    lbTitulek->setText(m_vysledek->titulek);
    lbOmezeni->setText(m_vysledek->omezeni);
    // The sort box keeps its choice from one showing to the next, so the new cursor opens in the
    // order the box displays. With no current item the index would be -1, and max turns that into
    // 0, the primary order.
    const int i = std::max(0, scTrideni->currentIndex());
    m_kurzor = std::make_unique<db::Cursor>(ucet, m_vysledek->tabulka->name(), trideniVyberu()[std::size_t(i)].second);
    m_kurzor->first();
    m_model->setCursor(m_kurzor.get());
    DBGrid1->setFocus();
    // A local object's destructor does the release, so it also happens when an exception leaves
    // the dialog. The model lets go of the cursor first, then the cursor is closed, and the result
    // that owns the table goes last. m_posledni is only a borrowed pointer and is merely
    // forgotten.
    struct Konec {
        TForm43 *f;
        ~Konec()
        {
            f->m_model->clear();
            f->m_kurzor.reset();
            f->m_vysledek.reset();
            f->m_posledni = nullptr;
        }
    } konec{this};
    ui::execDialog(*this);
}

void TForm43::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TForm43::FormShow()
{
    framework::vzhled(this);
    Button6->setEnabled(true);
}

// Sorts by switching the index of the open cursor, so the work table is not built again. Without a
// cursor, that is outside zobraz, or with a position beyond the list, it does nothing.
void TForm43::scTrideniChange()
{
    const int i = scTrideni->currentIndex();
    if (!m_kurzor || i < 0 || i >= int(trideniVyberu().size()))
        return;
    m_kurzor->setIndex(trideniVyberu()[std::size_t(i)].second);
    // The cursor is the same object as before, but the model has to be given it again to show the
    // rows in the new order.
    m_model->setCursor(m_kurzor.get());
    DBGrid1->setFocus();
}

// Shared by both print buttons, which differ only in the layout passed in. Outside zobraz there is
// no cursor and nothing is printed.
void TForm43::tiskni(TiskVyberu &tisk)
{
    if (!m_kurzor)
        return;
    // Remembered so that the user is back on the same row once the preview is closed.
    const db::Cursor::Bookmark zalozka = m_kurzor->bookmark();
    {
        const PozastaveniOvladacu pozastaveni(DBGrid1);
        // The report reads through a query of its own, derived from the cursor, instead of moving
        // the grid's cursor along row by row.
        db::Query q = m_ucet->query(vyberVPoradiKurzoru(*m_kurzor, QStringLiteral("*")));
        report::QuerySource radky(q);
        m_posledni = &tisk.priprav(radky, {m_vysledek->titulek, m_vysledek->omezeni, m_rok, m_firma});
    }
    tisk.QuickRep1Preview();
    m_kurzor->gotoBookmark(zalozka);
    DBGrid1->setFocus();
}

void TForm43::Button2Click()
{
    tiskni(m_uzky);
}

void TForm43::Button3Click()
{
    tiskni(m_siroky);
}

void TForm43::Button6Click()
{
    // Disabled while the export runs, so that a second click cannot start another one. FormShow
    // enables it too, so a newly opened window offers the export however the last one ended.
    Button6->setEnabled(false);
    QStringList titulky;
    // Taken from the model itself, so the titles have the same order and number as its columns.
    for (const ui::TableColumn &c : m_model->columns())
        titulky << c.title;
    const io::Result<QString> r = framework::export_do_excelu(*m_model, titulky, lbTitulek);
    Button6->setEnabled(true);
    if (!r)
        ui::warning(r.error());
}

} // namespace ledger
