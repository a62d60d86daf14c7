/*
 * Shows the formula lines in a grid, with a panel beside it that spells out the intervals of the
 * current line. Each change of the current row leads to obnovPanel, which reads the record into a
 * RadekVzorce and fills the labels; without a row they are emptied. Adding and editing pass
 * through one shared TForm65, with zapis_radek_vzorce as the function that stores the result. The
 * print is built from the database, not from the grid, and the form keeps it afterwards.
 */
#include "ledger/costing/calculation_formulas_form.h"

#include "framework/forms/list_window.h"
#include "ledger/costing/calculation_formulas.h"
#include "ledger/costing/formula_line_form.h"
#include "ledger/costing/formula_list_print.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

namespace {
// Adds a caption and an empty value label in one grid row and returns the value label for later
// filling. Both are created without a parent; the panel takes them over through its layout.
QLabel *hodnota(QGridLayout *g, int radek, const QString &name, const QString &popis)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    g->addWidget(new QLabel(popis), radek, 0);
    g->addWidget(l, radek, 1);
    return l;
}

QString ucetNaPanelu(const QString &interval)
{
    // A half such as "501/001" is seven characters long, so padding a blank first half to 7 keeps
    // the second halves in one column. The lining up also needs the fixed-width font set in the
    // constructor.
    return polovinaUctu(interval, 0).leftJustified(7) + QStringLiteral("   ") + polovinaUctu(interval, 1);
}
} // namespace

TForm64::TForm64(QWidget *parent)
    : SeznamRegistru({QStringLiteral("Form64"), QStringLiteral("Aktualizace kalkulačních vzorců"), QStringLiteral("VZOREC"),
                      QStringLiteral("By_vzorec"), {}},
                     {{QStringLiteral("Cislo_vzorce"), QStringLiteral("Číslo"), 60, {}, Qt::AlignRight | Qt::AlignVCenter},
                      {QStringLiteral("Poradi"), QStringLiteral("Pořadí"), 70},
                      {QStringLiteral("Text"), QStringLiteral("Text"), 230}},
                     parent)
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(panel);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("PLATÍ  PRO  VÝKONY  V  INTERVALU:")), r++, 0, 1, 2);
    for (int i = 0; i < 3; ++i)
        lbVykony[size_t(i)] = hodnota(g, r++, QStringLiteral("lbVykony%1").arg(i + 1), QStringLiteral("%1:").arg(i + 1));
    g->addWidget(new QLabel(QStringLiteral("HODNOTOVÉ  ÚDAJE  BRÁT  Z  ÚČTŮ:")), r++, 0, 1, 2);
    for (int i = 0; i < 5; ++i)
        lbHodnota[size_t(i)] = hodnota(g, r++, QStringLiteral("lbHodnota%1").arg(i + 1), QStringLiteral("%1:").arg(i + 1));
    g->addWidget(new QLabel(QStringLiteral("ÚDAJE O NATURÁLNÍCH JEDNOTKÁCH")), r++, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("BRÁT Z ÚČTŮ:")), r++, 0, 1, 2);
    for (int i = 0; i < 2; ++i)
        lbNj[size_t(i)] = hodnota(g, r++, QStringLiteral("lbNJ%1").arg(i + 1), QStringLiteral("%1:").arg(i + 1));
    g->addWidget(new QLabel(QStringLiteral("Kterou NJ brát do kalkulací? (1 nebo 2):")), r, 0);
    lbKteraNj = new QLabel;
    lbKteraNj->setObjectName(QStringLiteral("lbKteraNJ"));
    g->addWidget(lbKteraNj, r++, 1);
    g->setRowStretch(r, 1);
    QFont f = panel->font();
    f.setFamily(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    // This has to follow the building of the grid, because only labels already placed in the panel
    // are found as its children.
    for (QLabel *l : panel->findChildren<QLabel *>())
        l->setFont(f);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, {acPridat, acUpravit, acSmazat, acTisk, acZpet}));
    auto *obsah = new QHBoxLayout;
    obsah->addWidget(DBGrid1, 1);
    obsah->addWidget(panel);
    layout->addLayout(obsah);
    resize(860, 480);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { obnovPanel(); });
    // Comes last because it ends in obnovPanel, which writes to the labels created above.
    nastavAkce();
}

TForm64::~TForm64() = default;

TForm65 *TForm64::editor()
{
    // The dialog is created at first use, belongs to this window as its Qt parent and is used
    // again afterwards. The heading is set at each call, so it follows the current m_firma.
    if (!m_editor)
        m_editor = new TForm65(this);
    m_editor->setHlavicka(m_firma.hlavicka);
    return m_editor;
}

void TForm64::nastavAkce()
{
    SeznamRegistru::nastavAkce();
    acTisk->setEnabled(m_db != nullptr);
    obnovPanel();
}

void TForm64::obnovPanel()
{
    const db::Record z = aktualni();
    // Without a current row a default line stands in, and its empty intervals clear the labels.
    const RadekVzorce v = z.count() > 0 ? RadekVzorce::zeZaznamu(z) : RadekVzorce{};
    for (int i = 0; i < 3; ++i)
        lbVykony[size_t(i)]->setText(vykonyNaPanelu(v.vykony[size_t(i)]));
    for (int i = 0; i < 5; ++i)
        lbHodnota[size_t(i)]->setText(ucetNaPanelu(v.hodnota[size_t(i)]));
    for (int i = 0; i < 2; ++i)
        lbNj[size_t(i)]->setText(ucetNaPanelu(v.nj[size_t(i)]));
    // The default line would show 0 here, so the number is left blank when there is no row.
    lbKteraNj->setText(z.count() > 0 ? QString::number(v.ktera_nj) : QString());
}

void TForm64::acPridatExecute()
{
    vDetailu(*editor(), RadekVzorce{}, zapis_radek_vzorce);
    obnovPanel();
}

void TForm64::acUpravitExecute()
{
    const db::Record r = aktualni();
    if (r.count() > 0)
        vDetailu(*editor(), RadekVzorce::zeZaznamu(r), zapis_radek_vzorce);
    // Rewriting a line can leave the same row current, in which case currentRowChanged does not
    // fire; the panel is therefore refreshed directly.
    obnovPanel();
}

void TForm64::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete vypustit označenou položku?"), {}, smaz_radek_vzorce);
}

void TForm64::acTiskExecute()
{
    if (!m_db)
        return;
    // The report goes into m_opis so that it outlives this callback; a new print replaces the
    // previous one.
    framework::tiskniZMrizky(DBGrid1, [this] {
        m_opis = opisVzorcu(*m_db, m_firma);
        m_opis->preview();
    });
}

} // namespace ledger
