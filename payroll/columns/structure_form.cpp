/*
 * Lets the user type the column bounds of the 14 modules and saves them as the first payslip
 * structure. The 18 edits stand for the 18 bound positions in order, and
 * dosad_hodnoty_do_parametru reads them into one array for checking and saving. Edit1Exit runs the
 * full check whenever an edit is left and on showing, and so controls the error list and the save
 * button. Vypln_formular_2 should run before the window is shown, or the first check sees empty
 * edits.
 */
#include "payroll/columns/structure_form.h"

#include "framework/forms/agenda_window.h"
#include "payroll/columns/column_model.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace payroll {

using namespace sloupce;

TForm2::TForm2(QWidget *parent, StavMezd &stav)
    : QDialog(parent), m_stav(stav)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Struktura výplatní listiny"));
    auto *hlavni = new QVBoxLayout(this);
    auto *skupina = new QGroupBox(QStringLiteral("Prvotní rozsah sloupců ve výplatní listině"), this);
    auto *g = new QGridLayout(skupina);
    g->addWidget(new QLabel(QStringLiteral("modul")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("popis")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("rozsah sloupců")), 0, 2, 1, 3);
    for (int c = 1; c <= 14; ++c) {
        const Modul &m = modul(c);
        g->addWidget(new QLabel(QString::number(c)), c, 0);
        g->addWidget(new QLabel(nazev_modulu(c)), c, 1);
        // A module with one bound gets one edit; a range gets two, with "až" between them. The
        // modules together must cover positions 1 to 18, because the other methods use all the
        // pointers.
        for (int p = m.od; p <= m.do_; ++p) {
            auto *e = new QLineEdit(skupina);
            e->setObjectName(QStringLiteral("Edit%1").arg(p));
            framework::filtrujCelaCisla(e, 3);
            connect(e, &QLineEdit::editingFinished, this, &TForm2::Edit1Exit);
            m_edity[p - 1] = e;
            g->addWidget(e, c, p == m.od ? 2 : 4);
        }
        if (m.rozsah)
            g->addWidget(new QLabel(QStringLiteral("až")), c, 3);
    }
    hlavni->addWidget(skupina);
    gbChyby = new QGroupBox(QStringLiteral("Chyby"), this);
    gbChyby->setObjectName(QStringLiteral("gbChyby"));
    ListBox1 = new QListWidget(gbChyby);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    (new QVBoxLayout(gbChyby))->addWidget(ListBox1);
    gbChyby->hide();
    hlavni->addWidget(gbChyby);
    auto *tlacitka = new QHBoxLayout;
    btOK = new QPushButton(QStringLiteral("Uložit"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    Button1 = new QPushButton(QStringLiteral("Storno"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    tlacitka->addStretch();
    tlacitka->addWidget(btOK);
    tlacitka->addWidget(Button1);
    hlavni->addLayout(tlacitka);
    btOK->setAutoDefault(false);
    Button1->setAutoDefault(false);
    connect(btOK, &QPushButton::clicked, this, &TForm2::btOKClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm2::Vypln_formular_2()
{
    for (int p = 1; p <= 18; ++p)
        m_edity[p - 1]->setText(QString::number(p));
}

std::array<int, 18> TForm2::dosad_hodnoty_do_parametru() const
{
    Meze m{};
    // Empty text reads as 0, which means the bound isn't set.
    for (int p = 0; p < 18; ++p)
        m[p] = m_edity[p]->text().trimmed().toInt();
    return m;
}

void TForm2::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Index 1 is the second edit, the upper bound of module 1.
    m_edity[1]->setFocus();
    Edit1Exit();
}

void TForm2::Edit1Exit()
{
    const QStringList chyby = uplna_kontrola(dosad_hodnoty_do_parametru());
    ListBox1->clear();
    ListBox1->addItems(chyby);
    gbChyby->setVisible(!chyby.isEmpty());
    btOK->setEnabled(chyby.isEmpty());
}

void TForm2::btOKClick()
{
    const Meze m = dosad_hodnoty_do_parametru();
    // Checked again on saving, so the list and the button agree with the values just read.
    Edit1Exit();
    if (!uplna_kontrola(m).isEmpty()) {
        m_edity[1]->setFocus();
        return;
    }
    const io::Result<VetaRidiciMzdy> v = uloz_strukturu(m_stav.dir_mzdy(), m_stav.rid_mzdy, m);
    if (!v) {
        ui::error(v.error());
        return;
    }
    // The running record is replaced only after a successful save; after an error the window stays
    // open with the typed values.
    m_stav.rid_mzdy = v.value();
    ui::information(QStringLiteral("Parametry pro projekt mezd podle Vašich požadavků byly založeny."));
    accept();
}

} // namespace payroll
