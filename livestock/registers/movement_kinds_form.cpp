/*
 * Shows the list of movement kinds and edits one kind in a dialog. TForm2 fills the dialog through
 * load; the dialog checks the typed values with zkontroluj_pohyb, writes them itself and accepts
 * after a successful write. After an edit TForm2 reloads the in-memory code list and then the
 * grid, because the duplicate check of the next save reads that code list. The dialog is created
 * once and reused, so load has to set its whole state again.
 */
#include "livestock/registers/movement_kinds_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace livestock {

namespace {

// A null value converts to false and therefore shows as "ne".
QString anoNe(const db::Record &r, const char *pole)
{
    return r.value(QString::fromLatin1(pole)).toBool() ? QStringLiteral("ANO") : QStringLiteral("ne");
}

std::vector<ui::TableColumn> sloupce()
{
    const Qt::Alignment stred = Qt::AlignCenter;
    // Columns with a lambda derive their text from the record. The last two read predsazovat_cenu
    // and Cislo, not a field of their own name.
    return {
        {QStringLiteral("Cislo"), QStringLiteral("Číslo"), 50},
        {QStringLiteral("Nazev"), QStringLiteral("Název"), 200},
        {QStringLiteral("Cislo_UE"), QStringLiteral("Číslo ÚE"), 60},
        {QStringLiteral("Kusy_zadavat"), QStringLiteral("Kusy"), 50, {}, stred, false,
         [](const db::Record &r) -> QVariant { return anoNe(r, "Kusy_zadavat"); }},
        {QStringLiteral("Kilogramy_zadavat"), QStringLiteral("Kila"), 50, {}, stred, false,
         [](const db::Record &r) -> QVariant { return anoNe(r, "Kilogramy_zadavat"); }},
        {QStringLiteral("predsazovat_cenu_slovy"), QStringLiteral("Předsazovat cenu"), 120, {}, {}, false,
         [](const db::Record &r) -> QVariant { return predsazovat_cenu_slovy(r.value(QStringLiteral("predsazovat_cenu")).toInt()); }},
        {QStringLiteral("typ_slovy"), QStringLiteral("Typ"), 280, {}, {}, false,
         [](const db::Record &r) -> QVariant { return typ_slovy(r.value(QStringLiteral("Cislo")).toInt()); }},
    };
}

QComboBox *volba(QWidget *okno, const char *jmeno, const QStringList &polozky)
{
    auto *c = new QComboBox(okno);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(polozky);
    return c;
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Povolený druh pohybu"));
    // A length above 0 makes a whole-number field of that length. 0 leaves free text, which is how
    // the name field avoids the number filter and takes its own limit of 30.
    const auto pole = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        if (delka > 0) {
            e->setMaxLength(delka);
            framework::filtrujCelaCisla(e, 3);
        }
        return e;
    };
    Edit1 = pole("Edit1", 2);
    Edit2 = pole("Edit2", 0);
    Edit2->setMaxLength(30);
    Edit3 = pole("Edit3", 2);
    // Index 0 means that the quantity is entered; load and collect both rely on this item order.
    RadioGroup1 = volba(this, "RadioGroup1", {QStringLiteral("kusy zadáváme"), QStringLiteral("kusy nezadáváme")});
    RadioGroup2 = volba(this, "RadioGroup2", {QStringLiteral("kilogramy zadáváme"), QStringLiteral("kilogramy nezadáváme")});
    // The index itself is stored as predsazovat_cenu, so the items must keep the order of the
    // codes 0 to 3 in predsazovat_cenu_slovy.
    RadioGroup3 = volba(this, "RadioGroup3", {QStringLiteral("žádnou"), QStringLiteral("průměrnou"),
                                              QStringLiteral("cenu příchovku"), QStringLiteral("cenu přírůstku")});

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo pohybu"), Edit1);
    formular->addRow(QStringLiteral("Pohyb slovy"), Edit2);
    formular->addRow(QStringLiteral("Číslo pohybu pro ústřední evidenci"), Edit3);
    formular->addRow(QStringLiteral("Zadávání kusů"), RadioGroup1);
    formular->addRow(QStringLiteral("Zadávání kilogramů"), RadioGroup2);
    formular->addRow(QStringLiteral("Předsazování ceny"), RadioGroup3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(new QLabel(QStringLiteral("1 - 49  přírustky, příjmy"), this));
    layout->addWidget(new QLabel(QStringLiteral("51 - 99  úbytky, výdej"), this));
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acZpet}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Keeps pointers to the database and the code list, not copies, so both must stay alive while the
// dialog is in use. The starting number is kept apart from Edit1 because the duplicate check
// compares the two.
void TForm3::load(db::Database &zvirata, qint64 pocitadlo, const ZadaniPohybu &z, const Ciselniky &c)
{
    framework::vzhled(this);
    m_db = &zvirata;
    m_ciselniky = &c;
    m_pocitadlo = pocitadlo;
    m_puvodni = z.puvodni;
    Edit1->setText(z.cislo);
    Edit2->setText(z.nazev);
    Edit3->setText(z.cislo_ue);
    RadioGroup1->setCurrentIndex(z.kusy ? 0 : 1);
    RadioGroup2->setCurrentIndex(z.kila ? 0 : 1);
    // A stored code outside the list is pulled to the nearest item: 7 selects item 3, and saving
    // then writes 3.
    RadioGroup3->setCurrentIndex(std::clamp(z.predsazovat, 0, 3));
    Edit1->setFocus();
}

ZadaniPohybu TForm3::collect() const
{
    // Filled by position, so the values must follow the member order of ZadaniPohybu: cislo,
    // puvodni, nazev, cislo_ue.
    ZadaniPohybu z{Edit1->text(), m_puvodni, Edit2->text(), Edit3->text()};
    z.kusy = RadioGroup1->currentIndex() == 0;
    z.kila = RadioGroup2->currentIndex() == 0;
    z.predsazovat = RadioGroup3->currentIndex();
    return z;
}

void TForm3::acUlozitExecute()
{
    // The database pointer is null until load has run.
    if (!m_db)
        return;
    const ZadaniPohybu z = collect();
    if (const ChybaPole e = zkontroluj_pohyb(z, *m_ciselniky)) {
        ui::information(e.zprava);
        (e.pole == 0 ? Edit1 : Edit2)->setFocus();
        return;
    }
    const io::Status s = uloz_pohyb(*m_db, m_pocitadlo, z);
    // A failed write leaves the dialog open with the typed values in place, so the user can try
    // again.
    if (!s) {
        ui::error(s.error());
        return;
    }
    accept();
}

TForm2::TForm2(QWidget *parent)
    : SeznamZvirat(QStringLiteral("Form2"), QStringLiteral("Druhy pohybů"), sloupce(), parent)
{
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        const int cislo = m_model->value(cell.row, QStringLiteral("Cislo")).toInt();
        QColor barva;
        switch (barva_pohybu(cislo)) {
        case BarvaPohybu::Cervena: barva = Qt::red; break;
        case BarvaPohybu::Zelena: barva = QColor(0, 128, 0); break;
        case BarvaPohybu::Namornicka: barva = QColor(0, 0, 128); break;
        // The basic kind returns early and keeps the colours left by the common row painter.
        case BarvaPohybu::Zakladni: return;
        }
        cell.option.palette.setColor(QPalette::Text, barva);
        // The selected row draws its text with this role, so without it the colour would be lost
        // on selection.
        cell.option.palette.setColor(QPalette::HighlightedText, barva);
    });
    rozloz({acPridat, acOpravit, acSmazat, acTisk, acZpet}, 860);
}

QString TForm2::dotaz() const
{
    // Pocitadlo settles the order among rows with equal numbers.
    return QStringLiteral("SELECT * FROM Pohyby ORDER BY Cislo, Pocitadlo");
}

void TForm2::nastavAkce()
{
    // An empty list counts as mandatory. This disables both actions, and the short circuit keeps
    // aktualni() from being called without a row.
    const bool povinny = !maRadky() || povinny_pohyb(aktualni().value(QStringLiteral("Cislo")).toInt());
    acOpravit->setEnabled(!povinny);
    acSmazat->setEnabled(!povinny);
}

void TForm2::dvojklik()
{
    ui::information(QStringLiteral("Nelze opravovat povinné pohyby"));
}

TForm3 *TForm2::dialog()
{
    // Created on first use; as a child of this window it is deleted together with it.
    if (!m_dialog)
        m_dialog = new TForm3(this);
    return m_dialog;
}

void TForm2::poZmene()
{
    if (m_stav && m_db)
        m_stav->ciselniky.Nacti_pohyby(*m_db);
}

void TForm2::acPridatExecute()
{
    if (!m_db || !m_stav)
        return;
    // Taken before the dialog opens, so poPridani receives the row that was current before the
    // addition.
    const qint64 zpet = aktualniPocitadlo();
    ZadaniPohybu z;
    z.puvodni = QStringLiteral("-1");
    dialog()->load(*m_db, 0, z, m_stav->ciselniky);
    const bool pridano = upravenoDialogem(*dialog());
    // The dialog object outlives its closing, so the typed number can still be read from its
    // fields here.
    poPridani(pridano, zpet, QStringLiteral("Cislo"), dialog()->collect().cislo.trimmed().toInt());
}

void TForm2::acOpravitExecute()
{
    if (!m_db || !m_stav || !maRadky())
        return;
    const db::Record r = aktualni();
    // Cislo fills both the typed and the starting number, so saving without changing it passes the
    // duplicate check.
    ZadaniPohybu z{r.value(QStringLiteral("Cislo")).toString(), r.value(QStringLiteral("Cislo")).toString(),
                   r.value(QStringLiteral("Nazev")).toString(), r.value(QStringLiteral("Cislo_UE")).toString()};
    z.kusy = r.value(QStringLiteral("Kusy_zadavat")).toBool();
    z.kila = r.value(QStringLiteral("Kilogramy_zadavat")).toBool();
    z.predsazovat = r.value(QStringLiteral("predsazovat_cenu")).toInt();
    const qint64 pocitadlo = aktualniPocitadlo();
    dialog()->load(*m_db, pocitadlo, z, m_stav->ciselniky);
    upravenoDialogem(*dialog());
    // Runs after a cancelled dialog too. The code list is refreshed first, then the grid is loaded
    // with the key of the edited row.
    poZmene();
    nacti(pocitadlo);
}

void TForm2::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat záznam?"), QStringLiteral("Smazání záznamu"), smaz_pohyb);
}

void TForm2::acTiskExecute()
{
    if (m_db && m_stav)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniDruhyPohybu(*m_db, *m_stav); });
}

} // namespace livestock
