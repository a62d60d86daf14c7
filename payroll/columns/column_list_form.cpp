/*
 * Shows the payslip's column structure and opens the dialogs that change it. The window has two
 * sources: the module summary comes from the bounds in the shared m_stav.rid_mzdy, the grid from
 * the table Ridici, read into m_radky. Grid row i stands for m_radky[i], and the detail label, the
 * marker hints and the edit and remove buttons find their row through that index. After a dialog
 * closes the rows are read again, and adding or removing a column refills the summary as well.
 */
#include "payroll/columns/column_list_form.h"

#include "framework/forms/tag.h"
#include "framework/preview/template_reports.h"
#include "payroll/columns/column_change_form.h"
#include "payroll/columns/column_edit_form.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll {

using namespace sloupce;

// With the default bounds module 1 reads "1 až 2" and module 2 reads "3". A number outside 1-14
// makes the lookup throw.
QString souhrn_modulu(const Meze &m, int c)
{
    const int od = prvniSloupec(m, c), do_ = posledniSloupec(m, c);
    if (od == 0 && do_ == 0)
        return QStringLiteral("není");
    // A ranged module shows both ends even when they are equal, as in "4 až 4". For the others od
    // and do_ come from the same position, so one number is enough.
    if (modul(c).rozsah)
        return QStringLiteral("%1 až %2").arg(od).arg(do_);
    return QString::number(od);
}

TForm3::TForm3(QWidget *parent, StavMezd &stav)
    : QDialog(parent), m_stav(stav)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Parametry výplatní listiny"));
    framework::setHelpFile(this, QStringLiteral("mz_struktura_vyplatni_listiny"));
    auto *hlavni = new QHBoxLayout(this);
    lbModuly = new QLabel(this);
    lbModuly->setObjectName(QStringLiteral("lbModuly"));
    hlavni->addWidget(lbModuly);
    auto *stred = new QVBoxLayout;
    grVL = new QTableWidget(0, 4, this);
    grVL->setObjectName(QStringLiteral("grVL"));
    grVL->setHorizontalHeaderLabels({QStringLiteral("Modul"), QStringLiteral("Název modulu"), QStringLiteral("Sloupec"),
                                     QStringLiteral("Název sloupce")});
    grVL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grVL->setSelectionBehavior(QAbstractItemView::SelectRows);
    grVL->setSelectionMode(QAbstractItemView::SingleSelection);
    grVL->setAlternatingRowColors(true);
    grVL->verticalHeader()->hide();
    stred->addWidget(grVL);
    lbDetail = new QLabel(this);
    lbDetail->setObjectName(QStringLiteral("lbDetail"));
    stred->addWidget(lbDetail);
    gbZnacky = new QGroupBox(QStringLiteral("Kdekoliv v názvu zadejte"), this);
    gbZnacky->setObjectName(QStringLiteral("gbZnacky"));
    auto *znacky = new QVBoxLayout(gbZnacky);
    for (const char *radek : {"*DIS* pro odesílání údajů do České spořitelny", "*PF* pro výstupy pro penzijní fond",
                              "--- pro zadávání záporné hodnoty"})
        znacky->addWidget(new QLabel(QString::fromUtf8(radek), gbZnacky));
    gbZnacky->hide();
    stred->addWidget(gbZnacky);
    hlavni->addLayout(stred);
    auto *tlacitka = new QVBoxLayout;
    auto tlacitko = [&](const char *jmeno, const char *popis) {
        auto *b = new QPushButton(QString::fromUtf8(popis), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
        return b;
    };
    Button2 = tlacitko("Button2", "Upravit");
    Button3 = tlacitko("Button3", "Přidat");
    Button4 = tlacitko("Button4", "Vypustit");
    BitBtn1 = tlacitko("BitBtn1", "Náhled");
    tlacitka->addStretch();
    hlavni->addLayout(tlacitka);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(grVL, &QTableWidget::cellDoubleClicked, this, &TForm3::Button2Click);
    grVL->installEventFilter(this); // Enter edits as a double-click does
    // Connected after lbDetail and gbZnacky exist, because the slot writes to both, and before the
    // first nactiSloupce, which sets the current cell.
    connect(grVL, &QTableWidget::currentCellChanged, this, &TForm3::zobrazit_hodnoty_na_panelu);
    Vypln_formular_3();
    nactiSloupce();
}

bool TForm3::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == grVL && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (Button2->isEnabled())
                Button2Click();
            // The key is consumed even when Button2 is disabled, so Enter in the grid never goes
            // on to the table or the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TForm3::Vypln_formular_3()
{
    const Meze m = meze(m_stav.rid_mzdy);
    QStringList radky;
    for (int c = 1; c <= 14; ++c)
        radky << QStringLiteral("%1 %2: %3").arg(c).arg(nazev_modulu(c), souhrn_modulu(m, c));
    lbModuly->setText(radky.join(QLatin1Char('\n')));
}

void TForm3::nactiSloupce()
{
    // Taken before the grid is resized, which can move the current row. With no current row
    // currentRow() is -1, and the selection then starts at row 0.
    const int radek = std::max(0, grVL->currentRow());
    db::Database mzdy(m_stav.dir_mzdy());
    // The vector is replaced before the grid changes, so a signal raised by the lines below
    // already looks into the new rows.
    m_radky = cti_ridici(mzdy);
    grVL->setRowCount(int(m_radky.size()));
    for (int i = 0; i < int(m_radky.size()); ++i) {
        const RadekRidici &r = m_radky[i];
        const QString bunky[] = {QString::number(r.Modul), nazev_modulu(r.Modul), QString::number(r.Sloupec), r.text};
        for (int j = 0; j < 4; ++j)
            grVL->setItem(i, j, new QTableWidgetItem(bunky[j]));
    }
    // The last row takes over when the remembered one is gone: row 5 of a list shrunk to five rows
    // becomes row 4.
    if (!m_radky.empty())
        grVL->setCurrentCell(std::min(radek, int(m_radky.size()) - 1), 0);
    Button2->setEnabled(!m_radky.empty());
    // Called directly because currentCellChanged stays silent when the same cell remains current,
    // although the row's contents may have changed.
    zobrazit_hodnoty_na_panelu();
}

// The pointer leads into m_radky and dies with the next nactiSloupce; take it anew after every
// reload. The bounds check covers an empty grid and moments when grid and vector differ in length.
const RadekRidici *TForm3::aktualni() const
{
    const int i = grVL->currentRow();
    return i >= 0 && i < int(m_radky.size()) ? &m_radky[i] : nullptr;
}

void TForm3::zobrazit_hodnoty_na_panelu()
{
    const RadekRidici *r = aktualni();
    gbZnacky->setVisible(r && r->Modul == 10);
    if (!r || (r->Modul != 1 && r->Modul != 3)) {
        lbDetail->hide();
        return;
    }
    QStringList t;
    for (int i = 0; i < 4; ++i) {
        // The heading decides whether a value is in use; without one its prefill code, limits and
        // constant are not shown.
        if (r->nadpis[i].isEmpty())
            t << QStringLiteral("%1: ... ... ... ...").arg(i + 1);
        else
            t << QStringLiteral("%1: %2  %3  %4  %5  %6")
                     .arg(i + 1)
                     .arg(r->nadpis[i])
                     .arg(r->predrazeno[i])
                     .arg(r->min[i])
                     .arg(r->max[i])
                     .arg(QString::number(r->konstanta[i], 'f', 2));
    }
    auto ano = [](bool b) { return b ? QStringLiteral("ANO") : QStringLiteral("ne"); };
    t << popisVarianty(r->var_vyp) << textDnu(r->Jake_dny) << textHodin(r->Jake_hodiny)
      << QStringLiteral("datum %1, středisko %2, výkon %3, stroj %4")
             .arg(ano(r->Datum), ano(r->Stredisko), ano(r->Vykon), ano(r->Stroj));
    lbDetail->setText(t.join(QLatin1Char('\n')));
    lbDetail->show();
}

void TForm3::Button2Click()
{
    const RadekRidici *r = aktualni();
    if (!r)
        return;
    // The dialog keeps its own copy of the row, so the reload below may discard the one r points
    // to.
    TForm4 okno(this, m_stav, *r);
    ui::execDialog(okno);
    nactiSloupce();
}

void TForm3::Button3Click()
{
    TForm5 okno(this, m_stav, true);
    ui::execDialog(okno);
    // The bounds may have moved, so the summary is refilled too; after a plain edit in
    // Button2Click only the rows are reread.
    Vypln_formular_3();
    nactiSloupce();
}

void TForm3::Button4Click()
{
    const RadekRidici *r = aktualni();
    // Module 0 and column 0 stand for no current row, so removal can be opened from an empty list.
    TForm5 okno(this, m_stav, false, r ? r->Modul : 0, r ? r->Sloupec : 0);
    ui::execDialog(okno);
    Vypln_formular_3();
    nactiSloupce();
}

void TForm3::BitBtn1Click()
{
    report::ListSource zdroj({QStringLiteral("Modul"), QStringLiteral("Sloupec"), QStringLiteral("text"),
                              QStringLiteral("Modul_slovy")});
    // Prints the rows as last read, without going back to the database. The values must keep the
    // order of the field names given to zdroj above.
    for (const RadekRidici &r : m_radky)
        zdroj.add({r.Modul, r.Sloupec, r.text, nazev_modulu(r.Modul)});
    report::TemplateReport t;
    t.setDataSet(QStringLiteral("Ridici"), zdroj);
    t.setVariable(QStringLiteral("roro"), QString::number(m_stav.firma.rok));
    framework::ZobrazSablonu(t, QStringLiteral("mz_ridici"));
}

} // namespace payroll
