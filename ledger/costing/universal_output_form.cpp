/*
 * Shows the dialog for the universal listing and runs its two prints, by item and in summary. The
 * fields are gathered by zadani into one ZadaniVystupu, which tiskni has checked, turned into
 * bounds and used to fill a work table before a report is built and previewed. A refusal travels
 * back as a PoleVystupu, which pole maps to the edit to focus. otevri must supply the firm before
 * a print, because the database and the year come from it.
 */
#include "ledger/costing/universal_output_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/costing/universal_output_prints.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

namespace {

// A positive cislic selects the whole-number filter in editace; with 0 the field is decimal and
// desetin applies.
struct Radek {
    const char *popis;
    int cislic;  // digits only, at most this many
    int desetin; // a decimal field: decimals allowed (cislic 0)
};

// Row i belongs to cell i of the bounds, so the order must stay that of the item codes. The date
// takes 8 digits because nastav_meze expects DDMMRRRR.
const Radek kRadky[kPolozekVystupu] = {
    {"1. Měsíc zúčtování", 2, 0},   {"2. Účetní doklad", 8, 0}, {"3. Datum zúčtování", 8, 0},
    {"4. Účtovaná částka", 0, 2},   {"5. SU", 3, 0},            {"6. AU", 3, 0},
    {"7. Středisko", 2, 0},         {"8. Výkon", 3, 0},         {"9. Kalkulační jednotka", 7, 0},
    {"10. NJ1", 0, 3},              {"11. NJ2", 0, 3},          {"12. Číslo faktury", 12, 0},
    {"13. Dodav.-odběr.", 5, 0}};

QLineEdit *editace(const QString &name, const Radek &r)
{
    // Created without a parent; the dialog becomes its owner once the layout holding it is
    // installed there.
    auto *e = new framework::TklEdit;
    e->setObjectName(name);
    if (r.cislic > 0)
        framework::filtrujCelaCisla(e, r.cislic);
    else
        framework::filtrujDesetinna(e, r.desetin, 15, true);
    return e;
}

QPushButton *tlacitko(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    // A push button in a QDialog is an auto-default button, so Enter in a field could press it and
    // start a print.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm69::TForm69(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form69"));
    setWindowTitle(QStringLiteral("Univerzální výstup"));
    auto *hlavni = new QVBoxLayout(this);
    auto *meze = new QGridLayout;
    meze->addWidget(new QLabel(QStringLiteral("Od")), 0, 1);
    meze->addWidget(new QLabel(QStringLiteral("Do")), 0, 2);
    for (int i = 0; i < kPolozekVystupu; ++i) {
        meze->addWidget(new QLabel(QString::fromUtf8(kRadky[i].popis)), i + 1, 0);
        m_od[i] = editace(QStringLiteral("EditOd%1").arg(i + 1), kRadky[i]);
        m_do[i] = editace(QStringLiteral("EditDo%1").arg(i + 1), kRadky[i]);
        meze->addWidget(m_od[i], i + 1, 1);
        meze->addWidget(m_do[i], i + 1, 2);
    }
    auto *vpravo = new QVBoxLayout;
    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Filtr")));
    EditFiltr = new framework::TklEdit;
    EditFiltr->setObjectName(QStringLiteral("EditFiltr"));
    EditFiltr->setMaxLength(30);
    filtr->addWidget(EditFiltr);
    vpravo->addLayout(filtr);
    auto *zahrnout = new QGroupBox(QStringLiteral("Zahrnout"));
    zahrnout->setObjectName(QStringLiteral("RadioGroup1"));
    auto *lz = new QHBoxLayout(zahrnout);
    RadioVse = new QRadioButton(QStringLiteral("Vše"));
    RadioVse->setObjectName(QStringLiteral("RadioVse"));
    // Matches the fallback in zadani, which gives Vse when neither of the other two buttons is
    // checked.
    RadioVse->setChecked(true);
    RadioMD = new QRadioButton(QStringLiteral("MD"));
    RadioMD->setObjectName(QStringLiteral("RadioMD"));
    RadioDAL = new QRadioButton(QStringLiteral("DAL"));
    RadioDAL->setObjectName(QStringLiteral("RadioDAL"));
    for (QRadioButton *b : {RadioVse, RadioMD, RadioDAL})
        lz->addWidget(b);
    vpravo->addWidget(zahrnout);
    auto *klice = new QGridLayout;
    klice->addWidget(new QLabel(QStringLiteral("Třídit řádkem")), 0, 0);
    klice->addWidget(new QLabel(QStringLiteral("Seskupit řádkem")), 1, 0);
    // Created row by row, so Enter walks the sort keys first, then the subtotal keys.
    for (int k = 0; k < 4; ++k) {
        // Two digits are enough for the codes 1 to 13; a number above that is treated by kod_klice
        // as no key.
        m_trideni[k] = editace(QStringLiteral("EditTrideni%1").arg(k + 1), {"", 2, 0});
        klice->addWidget(m_trideni[k], 0, k + 1);
    }
    for (int k = 0; k < 4; ++k) {
        m_soucty[k] = editace(QStringLiteral("EditSoucet%1").arg(k + 1), {"", 2, 0});
        klice->addWidget(m_soucty[k], 1, k + 1);
    }
    vpravo->addLayout(klice);
    vpravo->addWidget(new QLabel(QStringLiteral("Nadpis sestavy (prázdné pro standardní)")));
    EditNadpis = new framework::TklEdit;
    EditNadpis->setObjectName(QStringLiteral("EditNadpis"));
    vpravo->addWidget(EditNadpis);
    vpravo->addStretch();
    auto *stred = new QHBoxLayout;
    stred->addLayout(meze);
    stred->addLayout(vpravo);
    hlavni->addLayout(stred);

    auto *tlacitka = new QHBoxLayout;
    ButtonPolozkovy = tlacitko(QStringLiteral("ButtonPolozkovy"), QStringLiteral("Položkový"));
    ButtonSumarni = tlacitko(QStringLiteral("ButtonSumarni"), QStringLiteral("Sumární"));
    ButtonVse = tlacitko(QStringLiteral("ButtonVse"), QStringLiteral("Vše"));
    ButtonZpet = tlacitko(QStringLiteral("ButtonZpet"), QStringLiteral("Zpět"));
    for (QPushButton *b : {ButtonPolozkovy, ButtonSumarni, ButtonVse, ButtonZpet})
        tlacitka->addWidget(b);
    hlavni->addLayout(tlacitka);
    // The button triggers this action instead of calling reject itself, so both ways of leaving
    // share one path.
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(ButtonZpet, &QPushButton::clicked, acZpet, &QAction::trigger);
    // Both prints open the database and run through guarded; VseClick below only clears fields and
    // is connected directly.
    connect(ButtonPolozkovy, &QPushButton::clicked, this, [this] { framework::guarded([this] { PolozkovyClick(); }); });
    connect(ButtonSumarni, &QPushButton::clicked, this, [this] { framework::guarded([this] { SumarniClick(); }); });
    connect(ButtonVse, &QPushButton::clicked, this, &TForm69::VseClick);
    m_od[0]->setFocus();
}

TForm69::~TForm69() = default;

// Only stores the firm; the database is opened anew in tiskni for each print.
void TForm69::otevri(const framework::Firma &firma)
{
    m_firma = firma;
}

void TForm69::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // Set again after vzhled, so this title is the one that remains whenever the dialog is shown.
    setWindowTitle(QStringLiteral("Univerzální výstup"));
}

// Texts are passed on as typed: trimming, parsing and range checks are left to the costing
// functions, so a refusal can still be tied to its field.
ZadaniVystupu TForm69::zadani() const
{
    ZadaniVystupu z;
    for (int i = 0; i < kPolozekVystupu; ++i) {
        z.od[i] = m_od[i]->text();
        z.do_[i] = m_do[i]->text();
    }
    z.filtr = EditFiltr->text();
    z.strana = RadioMD->isChecked()    ? ZadaniVystupu::Strana::MD
               : RadioDAL->isChecked() ? ZadaniVystupu::Strana::DAL
                                       : ZadaniVystupu::Strana::Vse;
    for (int k = 0; k < 4; ++k) {
        z.trideni[k] = m_trideni[k]->text();
        z.soucty[k] = m_soucty[k]->text();
    }
    z.nadpis = EditNadpis->text();
    return z;
}

// The index counts from 0, as in PoleVystupu: sort key 3 has index 2 and leads to EditTrideni3.
QLineEdit *TForm69::pole(const PoleVystupu &p) const
{
    switch (p.druh) {
    case PoleVystupu::Druh::Od: return m_od[size_t(p.index)];
    case PoleVystupu::Druh::Do: return m_do[size_t(p.index)];
    case PoleVystupu::Druh::Trideni: return m_trideni[size_t(p.index)];
    }
    return nullptr;
}

void TForm69::PolozkovyClick()
{
    tiskni(false);
}

void TForm69::SumarniClick()
{
    tiskni(true);
}

// Clears the ranges, the filter and the heading; the side, the sort keys and the subtotal keys
// stay as chosen.
void TForm69::VseClick()
{
    for (int i = 0; i < kPolozekVystupu; ++i) {
        m_od[i]->clear();
        m_do[i]->clear();
    }
    EditFiltr->clear();
    EditNadpis->clear();
}

// Nothing touches the database until both checks have passed. The same input and bounds then serve
// the filling, the restriction text and the report, so the printed restriction describes the rows
// selected.
void TForm69::tiskni(bool sumarni)
{
    const ZadaniVystupu z = zadani();
    std::optional<OdmitnutiVystupu> odmitnuti = proved_kontrolu_zadani(z);
    MezeVystupu m;
    // Bounds are set only if the sort keys passed, so one message appears per attempt and a
    // refusal about the keys comes first.
    if (!odmitnuti)
        odmitnuti = nastav_meze(z, m);
    if (odmitnuti) {
        ui::information(odmitnuti->zprava);
        if (QLineEdit *e = pole(odmitnuti->pole))
            e->setFocus();
        return;
    }
    // Must be declared before the work table: locals are destroyed in reverse order, and the table
    // holds a reference to this database.
    db::Database ucet(m_firma.ucet());
    // The table goes when this scope ends: after the preview, and on any error on the way.
    PracovniVystup tabulka(ucet, z);
    // Has to come before the report is built and previewed, as that reads the filled table. The
    // row count is not used, so an empty selection still leads to a preview.
    tabulka.napln(m, m_firma.rok);
    const QString omezeni = jake_bylo_omezeni(z, m);
    m_report = sumarni ? tiskSumarni(ucet, tabulka, m_firma, z, omezeni) : tiskPolozkovy(ucet, tabulka, m_firma, z, omezeni);
    if (sumarni) {
        // The column changes must be undone after the preview. The destructor of Vrat does it when
        // the block ends, also if preview throws, and while the work table still exists.
        nastavit_sloupecky_na_sestave(*m_report, z);
        struct Vrat {
            report::Report &r;
            ~Vrat() { vratit_sloupecky_na_sestave(r); }
        } vrat{*m_report};
        m_report->preview();
    } else {
        m_report->preview();
    }
}

} // namespace ledger
