/*
 * Shows the rows of a work table in a modal dialog, with a detail panel for the current row, nine
 * sort orders, a correction action and removal of the rows from the cursor to the end. ukaz sets
 * the database, code lists and year first, then opens the cursor, because the detail and action
 * methods read those members. Moving in the grid leads to DataSource1DataChange, which refills the
 * panel, while choosing a sort leads to ComboBox1Change, which swaps the index under the same
 * cursor. Correction works on one record through a replaceable handler, and removal works by row
 * position, so it depends on the first sort.
 */
#include "livestock/browse/movement_browser.h"
#include "livestock/browse/browse_parts.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace livestock {

using prohlizeni::datumText;
using prohlizeni::naRadek;
using prohlizeni::nedostupne;
using prohlizeni::opravaPohybu;
using prohlizeni::popisek;
using prohlizeni::PustTabulku;

namespace {

// Field names must match the work table, since the grid reads its values by them. Every column
// starts 80 wide, and inv_cislo and odkud_kam also get the "0" format.
std::vector<ui::TableColumn> sloupcePohybu()
{
    const std::pair<const char *, const char *> s[] = {
        {"mesic_zuctovani", "Měs. zúčt."}, {"kategorie", "Kategorie"},   {"staj", "Stáj"},
        {"pohyb", "Pohyb"},                {"doklad", "Doklad"},         {"datum_pohybu", "Datum"},
        {"ksh", "Kusy hrom."},             {"kgh", "Kg hrom."},          {"cenah", "Cena hrom."},
        {"kcsh", "Kč hrom."},              {"inv_cislo", "Inv. číslo"},  {"ksp", "Kusy pol."},
        {"kgp", "Kg pol."},                {"Kcs_neHim", "Kč ne HIM"},   {"kcs_him", "Kč HIM"},
        {"odkud_kam", "Odkud - kam"},      {"Datum_hlaseni_UE_zar", "ÚE zař."}, {"Datum_hlaseni_UE_vyr", "ÚE vyř."},
        {"rec_puv", "Pův. Pocitadlo"}};
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : s) {
        ui::TableColumn c{QString::fromLatin1(pole), QString::fromUtf8(titulek), 80};
        if (c.field == QLatin1String("inv_cislo") || c.field == QLatin1String("odkud_kam"))
            c.format = QStringLiteral("0");
        out.push_back(c);
    }
    return out;
}

// Position decides the index: entry i is shown by index By_tr(i+1), so "netříděno" is By_tr1 and
// the ninth text is By_tr9. Reordering the texts without the indexes would label the sorts
// wrongly.
const char *const kTrideniPohybu[] = {"netříděno", "doklad", "kategorie - pohyb", "kategorie - stáj - pohyb",
                                      "měsíc - doklad", "měsíc - datum", "měsíc - kategorie - pohyb",
                                      "měsíc - kategorie - datum", "měsíc - kategorie - stáj - datum"};

} // namespace

TForm18::TForm18(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Prohlížení pohybů"));
    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button2 = new QPushButton(QStringLiteral("Vypustit věty od kurzoru do konce souboru"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    Button3 = framework::tlacitkoAkce(acOpravit, Panel1, QStringLiteral("Button3"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char *t : kTrideniPohybu)
        ComboBox1->addItem(QString::fromUtf8(t));
    // One line for each sort, so the open list shows them all without scrolling.
    ComboBox1->setMaxVisibleItems(9);
    Label11 = popisek(Panel1, QStringLiteral("Label11"));
    auto *lp = new QHBoxLayout(Panel1);
    lp->addWidget(Button2);
    lp->addWidget(Button3);
    lp->addWidget(framework::tlacitkoAkce(acZpet, Panel1));
    lp->addStretch();
    lp->addWidget(new QLabel(QStringLiteral("Třídění"), Panel1));
    lp->addWidget(ComboBox1);
    lp->addWidget(Label11);

    m_model = new ui::TableModel(sloupcePohybu(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    // The shared row painting runs first, so that the red text set afterwards is what remains.
    // Movement 49 keeps the normal colour and 50 turns red, the same limit that makes
    // DataSource1DataChange write "Výdej".
    DBGrid1->setCellPainter([this](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        if (c.grid->value(c.row, QStringLiteral("Pohyb")).toInt() > 49)
            c.option.palette.setColor(QPalette::Text, Qt::red);
    });

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *gd = new QGridLayout(GroupBox1);
    const std::pair<const char *, const char *> detaily[] = {
        {"Kategorie", "lbKategorie"}, {"Stáj", "lbStaj"},           {"Pohyb", "lbPohyb"},
        {"Měsíc", "lbMesic"},         {"Doklad", "lbDoklad"},       {"Datum", "lbDatum"},
        {"Text", "lbText"},           {"Odkud-Kam", "lbOdkudKam"},  {"Kusy", "lbKusy"},
        {"Kilogramy", "lbKilogramy"}, {"Cena", "lbCena"},           {"Celkem Kč", "lbCelkem"},
        {"Inventární číslo", "lbInvCislo"}};
    int i = 0;
    for (const auto &[text, jmeno] : detaily) {
        // Seven pairs go down, then the next pair of columns begins: item 6 (Text) lands in row 6,
        // column 0, and item 7 (Odkud-Kam) in row 0, column 2. Thirteen items use columns 0 to 3,
        // which leaves column 4 for the three labels below.
        gd->addWidget(new QLabel(QString::fromUtf8(text), GroupBox1), i % 7, (i / 7) * 2);
        gd->addWidget(popisek(GroupBox1, QString::fromLatin1(jmeno)), i % 7, (i / 7) * 2 + 1);
        ++i;
    }
    lbTyp = popisek(GroupBox1, QStringLiteral("lbTyp"));
    lbPrijemVydej = popisek(GroupBox1, QStringLiteral("lbPrijemVydej"));
    Label60 = popisek(GroupBox1, QStringLiteral("Label60"), QStringLiteral(" HIM "));
    Label60->setAutoFillBackground(true);
    QPalette p = Label60->palette();
    p.setColor(QPalette::Window, Qt::blue);
    p.setColor(QPalette::WindowText, Qt::white);
    Label60->setPalette(p);
    gd->addWidget(lbTyp, 0, 4);
    gd->addWidget(lbPrijemVydej, 1, 4);
    gd->addWidget(Label60, 2, 4);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(GroupBox1);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them. Turning this
    // off leaves Enter to eventFilter, which uses it for the correction.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1100, 640);

    // The activated signal comes from the user's choice alone, so the setCurrentIndex(0) in ukaz
    // does not start a re-sort.
    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { DataSource1DataChange(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acOpravit, &QAction::trigger);
    connect(acOpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravitExecute(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// The model is a child object and outlives the member m_cursor, which is destroyed before the
// QDialog base deletes its children. Detaching here keeps the model from holding a dangling
// pointer in between.
TForm18::~TForm18()
{
    m_model->setCursor(nullptr);
}

// Returning true swallows Enter even when acOpravit is disabled and the trigger does nothing.
bool TForm18::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        acOpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm18::ukaz(db::Database &zvirata, const Ciselniky &c, int rok, const QString &tabulka, const QString &omezeni,
                   bool vyberBezOmezeni)
{
    m_db = &zvirata;
    m_c = &c;
    m_rok = rok;
    m_bezOmezeni = vyberBezOmezeni;
    // A named local, so it lives through execDialog and releases the table on every way out, an
    // exception included.
    PustTabulku pust{m_model, m_cursor};
    m_cursor = std::make_unique<db::Cursor>(zvirata, tabulka, QStringLiteral("By_tr1"));
    m_model->setCursor(m_cursor.get());
    ComboBox1->setCurrentIndex(0);
    Label11->setText(omezeni);
    // An empty table gives row -1, which the other methods treat as no current row.
    DBGrid1->setCurrentRow(m_model->rowCount() - 1);
    povolVypousteni();
    // Called directly because currentRowChanged stays silent when the row does not change, as with
    // an empty table, and the panel would keep its old contents.
    DataSource1DataChange();
    framework::vzhled(this);
    DBGrid1->setFocus();
    ui::execDialog(*this);
}

// Removal counts rows from the cursor to the end, which means the last records in the first sort
// alone. It has to run again after a change of sort or a new table.
void TForm18::povolVypousteni()
{
    // Nothing to remove in an empty list.
    Button2->setEnabled(ComboBox1->currentIndex() == 0 && m_model->rowCount() > 0);
}

void TForm18::ComboBox1Change()
{
    if (m_cursor) {
        // The key is read before the index changes, because the same row number means another
        // record afterwards. naRadek then finds that key's new row, so the user stays on the same
        // movement.
        const QVariant klic = m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo"));
        m_cursor->setIndex(QStringLiteral("By_tr%1").arg(ComboBox1->currentIndex() + 1));
        m_model->setCursor(m_cursor.get());
        DBGrid1->setCurrentRow(naRadek(m_model, klic));
    }
    povolVypousteni();
    DBGrid1->setFocus();
}

// Labels are found by object name, and an unknown name is ignored without a message, so a name
// here must match the list in the constructor.
void TForm18::detail(const QString &jmeno, const QString &text)
{
    if (QLabel *l = GroupBox1->findChild<QLabel *>(jmeno))
        l->setText(text);
}

void TForm18::DataSource1DataChange()
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !m_c) {
        acOpravit->setEnabled(false);
        // The captions have no object name and stay; the value labels start with "lb" and are
        // emptied. Label60 does not match that prefix, so it is hidden separately.
        for (QLabel *l : GroupBox1->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("lb")))
                l->clear();
        Label60->hide();
        return;
    }
    const db::Record r = m_model->recordAt(row);
    auto n = [&r](const char *f) { return r.value(QLatin1String(f)).toDouble(); };
    auto i = [&r](const char *f) { return r.value(QLatin1String(f)).toInt(); };
    const int typ = i("typ");
    // Records of other types can be viewed but not corrected.
    acOpravit->setEnabled(typ >= 1 && typ <= 3);
    const int kategorie = i("Kategorie"), staj = i("Staj"), pohyb = i("Pohyb");
    detail(QStringLiteral("lbKategorie"), QString::number(kategorie) + QStringLiteral(" - ") + m_c->kategorie_slovy(kategorie));
    detail(QStringLiteral("lbStaj"), QString::number(staj) + QStringLiteral(" - ") + m_c->staj_slovy(staj));
    detail(QStringLiteral("lbPohyb"), QString::number(pohyb) + QStringLiteral(" - ") + m_c->pohyb_slovy(pohyb));
    detail(QStringLiteral("lbMesic"), framework::nazev_mesice(i("mesic_zuctovani"), m_rok));
    detail(QStringLiteral("lbDoklad"), QString::number(i("Doklad")));
    detail(QStringLiteral("lbDatum"), datumText(r.value(QStringLiteral("Datum_pohybu"))));
    detail(QStringLiteral("lbText"), r.value(QStringLiteral("text")).toString());
    const double odkud = n("Odkud_Kam");
    // The value is a double, so anything within 0.01 of zero counts as unfilled and shows dots.
    detail(QStringLiteral("lbOdkudKam"), std::fabs(odkud) > 0.01 ? framework::desetinny_text(odkud) : QStringLiteral("..."));
    lbPrijemVydej->setText(pohyb > 49 ? QStringLiteral("Výdej") : QStringLiteral("Příjem"));
    QPalette p = lbTyp->palette();
    // Group records take pieces, kilograms, price and amount from the fields ending in h. Item
    // records use the other set, and each branch blanks the label it has no value for, as the
    // previous row's text would otherwise remain.
    if (m_c->Jaka_je_evidence(kategorie) == 1) {
        lbTyp->setText(QStringLiteral("Hromadná evidence"));
        p.setColor(QPalette::WindowText, QColor(255, 128, 0));
        Label60->hide();
        detail(QStringLiteral("lbKusy"), framework::int_nebo_tecky(i("Ksh")));
        detail(QStringLiteral("lbKilogramy"), framework::castka_nebo_tecky(n("Kgh")));
        detail(QStringLiteral("lbCena"), framework::castka_nebo_tecky(n("Cenah")));
        detail(QStringLiteral("lbCelkem"), framework::castka_nebo_tecky(n("Kcsh")));
        detail(QStringLiteral("lbInvCislo"), QString());
    } else {
        lbTyp->setText(QStringLiteral("Položková evidence"));
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        detail(QStringLiteral("lbKusy"), framework::int_nebo_tecky(i("Ksp")));
        detail(QStringLiteral("lbKilogramy"), framework::castka_nebo_tecky(n("Kgp")));
        detail(QStringLiteral("lbCena"), QString());
        detail(QStringLiteral("lbInvCislo"), framework::desetinny_text(n("Inv_cislo")));
        // A non-HIM amount wins when it differs from zero, negative ones included. Kcs_neHim 500
        // shows 500 without the HIM mark; Kcs_neHim 0 with Kcs_Him 12000 shows 12000 with it.
        const bool mimo = std::fabs(n("Kcs_neHim")) > 0.001;
        detail(QStringLiteral("lbCelkem"), framework::castka_nebo_tecky(mimo ? n("Kcs_neHim") : n("Kcs_Him")));
        Label60->setVisible(!mimo);
    }
    // The palette above is a copy, so the colour takes effect only once it is set back.
    lbTyp->setPalette(p);
}

// The handler may be unset, and then a message is shown instead. After a correction the current
// row can stay the same, so the details are refreshed explicitly after the reload.
void TForm18::acOpravitExecute()
{
    const int row = DBGrid1->currentRow();
    if (!acOpravit->isEnabled() || row < 0 || !m_db)
        return;
    if (!opravaPohybu()) {
        ui::information(nedostupne());
    } else {
        opravaPohybu()(this, *m_db, m_cursor->table(), m_model->value(row, QStringLiteral("Pocitadlo")).toLongLong());
        m_model->reload();
        DataSource1DataChange();
    }
    DBGrid1->setFocus();
}

void TForm18::Button2Click()
{
    const int row = DBGrid1->currentRow();
    const int pocet = m_model->rowCount();
    if (row < 0 || pocet == 0 || !m_db)
        return;
    // An empty text means the removal may go on; otherwise the text is the reason shown to the
    // user.
    const QString odmitnuti = prohlizeni::vypousteni_povoleno(
        ComboBox1->currentIndex() == 0, !m_bezOmezeni, m_model->value(row, QStringLiteral("Pohyb")).toInt());
    if (!odmitnuti.isEmpty()) {
        ui::warning(odmitnuti);
        DBGrid1->setFocus();
        return;
    }
    // The current row is included: with 10 rows and the cursor on row 7, rows 7, 8 and 9 go, so n
    // is 3.
    const int n = pocet - row;
    // Ten records need one confirmation and eleven need two. Refusing the first skips the second.
    if (!framework::dotaz(prohlizeni::otazka_vypusteni(n), QStringLiteral("Vypuštění položek"))
        || (n > 10 && !framework::dotaz(prohlizeni::kPrilisMnoho(), QStringLiteral("Nevratné mazání pohybů")))) {
        DBGrid1->setFocus();
        return;
    }
    std::vector<prohlizeni::Vymaz> vymazy;
    // Collected from the last row back to the cursor, so the latest records come first. The values
    // are copied out before the removal starts.
    for (int i = pocet - 1; i >= row; --i)
        vymazy.push_back({m_model->value(i, QStringLiteral("typ")).toInt(),
                          m_model->value(i, QStringLiteral("rec_puv")).toLongLong(),
                          m_model->value(i, QStringLiteral("mesic_zuctovani")).toInt()});
    // Messages wait until the work is committed, so no box is open while the tables are locked.
    QStringList zpravy;
    prohlizeni::vypustit_polozky(*m_db, *m_c, vymazy, [&zpravy](const QString &z) { zpravy << z; });
    for (const QString &z : zpravy)
        ui::error(z);
    ui::information(prohlizeni::hlaseni_smazano(n));
    DBGrid1->setFocus();
}

} // namespace livestock
