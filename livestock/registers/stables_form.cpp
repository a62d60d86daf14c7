/*
 * Lists the stables in a grid window and edits one of them in a dialog that the window creates
 * once and reuses. Adding or editing fills the dialog through load, and the dialog itself checks
 * and writes the row before it accepts. The row counter Pocitadlo links the two: 0 asks for an
 * insert, another value names the row to update. After an edit the window rereads the stable code
 * list, which the duplicate check consults, and then the grid.
 */
#include "livestock/registers/stables_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace livestock {

namespace {
std::vector<ui::TableColumn> sloupce()
{
    return {{QStringLiteral("Staj"), QStringLiteral("Číslo stáje"), 80},
            {QStringLiteral("Nazev"), QStringLiteral("Název stáje"), 220},
            {QStringLiteral("Cislo_UE"), QStringLiteral("Číslo stáje pro ÚE"), 120, QStringLiteral("0")},
            {QStringLiteral("Cislo_UE_prasata"), QStringLiteral("Tetovací znak"), 100}};
}
} // namespace

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Stáj"));
    // The digit filter gets the same limit as the field length: two characters for a stable
    // number, ten for a registry number.
    const auto pole = [this](const char *jmeno, int delka, bool cislo) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        if (cislo)
            framework::filtrujCelaCisla(e, delka);
        return e;
    };
    Edit1 = pole("Edit1", 2, true);
    Edit2 = pole("Edit2", 30, false);
    Edit3 = pole("Edit3", 10, true);
    Edit4 = pole("Edit4", 10, false);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo stáje"), Edit1);
    formular->addRow(QStringLiteral("Stáj slovy"), Edit2);
    formular->addRow(QStringLiteral("Číslo stáje pro ústřední evidenci skotu a prasat"), Edit3);
    formular->addRow(QStringLiteral("Tetovací znak prasat"), Edit4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(new QLabel(
        QStringLiteral("Číslo stáje pro ÚE je společný pro skot i prasata a zadává se jako desetimístný číselný údaj."), this));
    layout->addWidget(
        new QLabel(QStringLiteral("Pro Ústření evideni (ÚE) se bere při vlastním zpracování prvních 8 číselných znaků."), this));
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acZpet}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Must run before saving, which does nothing while m_db is null. Only the addresses of the
// database and the code lists are kept, so both must outlive the dialog's use. Each field is set
// again because the same dialog serves one stable after another.
void TForm7::load(db::Database &zvirata, qint64 pocitadlo, const ZadaniStaje &z, const Ciselniky &c)
{
    framework::vzhled(this);
    m_db = &zvirata;
    m_ciselniky = &c;
    m_pocitadlo = pocitadlo;
    m_puvodni = z.puvodni;
    Edit1->setText(z.cislo);
    Edit2->setText(z.nazev);
    Edit3->setText(z.cislo_ue);
    Edit4->setText(z.tetovani);
    Edit1->setFocus();
}

// Returns the text as typed, since the check and the save do the trimming; the original number
// comes second, as in ZadaniStaje.
ZadaniStaje TForm7::collect() const
{
    return {Edit1->text(), m_puvodni, Edit2->text(), Edit3->text(), Edit4->text()};
}

void TForm7::acUlozitExecute()
{
    if (!m_db)
        return;
    const ZadaniStaje z = collect();
    // The error carries the index of the field to correct: 0 goes to Edit1, 1 to Edit2 and the
    // rest to Edit3.
    if (const ChybaPole e = zkontroluj_staj(z, *m_ciselniky)) {
        ui::information(e.zprava);
        (e.pole == 0 ? Edit1 : e.pole == 1 ? Edit2 : Edit3)->setFocus();
        return;
    }
    // A failed write leaves the dialog open with the typed text; accept is reached only once the
    // row is stored.
    if (const io::Status s = uloz_staj(*m_db, m_pocitadlo, z); !s) {
        ui::error(s.error());
        return;
    }
    accept();
}

TForm6::TForm6(QWidget *parent)
    : SeznamZvirat(QStringLiteral("Form6"), QStringLiteral("Stáje"), sloupce(), parent)
{
    auto *layout = rozloz({acPridat, acOpravit, acSmazat, acTisk, acZpet}, 640);
    auto *nadpis = new QLabel(QStringLiteral("POVOLENÉ  STÁJE"), this);
    nadpis->setObjectName(QStringLiteral("Label1"));
    layout->insertWidget(1, nadpis);
}

QString TForm6::dotaz() const
{
    return QStringLiteral("SELECT * FROM Staje ORDER BY Staj, Pocitadlo");
}

// Created on first use with the window as its Qt parent, which deletes it.
TForm7 *TForm6::dialog()
{
    if (!m_dialog)
        m_dialog = new TForm7(this);
    return m_dialog;
}

void TForm6::poZmene()
{
    if (m_stav && m_db)
        m_stav->ciselniky.Nacti_staje(*m_db);
}

void TForm6::acPridatExecute()
{
    if (!m_db || !m_stav)
        return;
    // Noted before the dialog opens, so that the list can return to this row when nothing is
    // added.
    const qint64 zpet = aktualniPocitadlo();
    ZadaniStaje z;
    z.puvodni = QStringLiteral("-1");
    dialog()->load(*m_db, 0, z, m_stav->ciselniky);
    const bool pridano = upravenoDialogem(*dialog());
    // The dialog object outlives its closing, so collect still gives the typed number; 05 becomes
    // 5, the value the save stores.
    poPridani(pridano, zpet, QStringLiteral("Staj"), dialog()->collect().cislo.trimmed().toInt());
}

void TForm6::acOpravitExecute()
{
    if (!m_db || !m_stav || !maRadky())
        return;
    const db::Record r = aktualni();
    const QString cislo = r.value(QStringLiteral("Staj")).toString();
    // The number goes in as both current and original, so saving it unchanged is not taken for a
    // duplicate. The registry number passes through qint64 because printing the double directly
    // would turn 1234567890 into 1.23457e+09.
    const ZadaniStaje z{cislo, cislo, r.value(QStringLiteral("Nazev")).toString(),
                        QString::number(qint64(r.value(QStringLiteral("Cislo_UE")).toDouble())),
                        r.value(QStringLiteral("Cislo_UE_prasata")).toString()};
    const qint64 pocitadlo = aktualniPocitadlo();
    dialog()->load(*m_db, pocitadlo, z, m_stav->ciselniky);
    upravenoDialogem(*dialog());
    poZmene();
    // Reached after a cancelled dialog too. The row is looked up by its counter because a changed
    // stable number moves it in the sort order.
    nacti(pocitadlo);
}

void TForm6::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat vybranou stáj?"), QStringLiteral("Smazání záznamu"), smaz_staj);
}

void TForm6::acTiskExecute()
{
    if (m_db && m_stav)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniStaje(*m_db, *m_stav); });
}

} // namespace livestock
