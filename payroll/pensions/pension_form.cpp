/*
 * Builds the two-tab window and runs its two outputs, the contribution file and the fund print.
 * nastav has to run before either button is used, because the click handlers take the folders, the
 * month and the payslip columns from m_v. Both handlers follow one path: check the boxes, stop at
 * the first failure with the focus on its box, switch the buttons off, open the payroll database
 * and build the output. zapamatovane then lays the edited boxes over the record nastav received.
 */
#include "payroll/pensions/pension_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/look.h"
#include "payroll/pensions/fund_print.h"
#include "payroll/pensions/pension_file.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

TForm89::TForm89(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form89"));
    setWindowTitle(QStringLiteral("Výstupy pro penzijní fond"));
    // Each box starts as a child of the dialog; adding it to a page's layout later moves it under
    // that page or its group box, so Qt deletes it with the window.
    auto edit = [this](const char *jmeno, int delka, bool cislice) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        if (cislice) {
            e->setEditType(framework::etInteger);
            e->setNegative(false);
        }
        return e;
    };
    Edit1 = edit("Edit1", 10, true);
    Edit2 = edit("Edit2", 10, true);
    Edit3 = edit("Edit3", 50, false);
    Edit4 = edit("Edit4", 2, true);
    Edit5 = edit("Edit5", 10, true);
    Edit6 = edit("Edit6", 30, false);
    Edit7 = edit("Edit7", 4, true);
    Edit8 = edit("Edit8", 10, true);
    Edit9 = edit("Edit9", 10, true);
    Edit10 = edit("Edit10", VetaPenzijniFond::DelkaCesty, false);
    Edit21 = edit("Edit21", 2, true);
    Edit22 = edit("Edit22", 30, false);
    Edit23 = edit("Edit23", 10, true);
    Edit24 = edit("Edit24", 10, true);
    Button2 = new QPushButton(QStringLiteral("Vytvoř"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, &TForm89::Button2Click);
    Button3 = new QPushButton(QStringLiteral("Tisk"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    connect(Button3, &QPushButton::clicked, this, &TForm89::Button3Click);
    // Push buttons in a QDialog are auto-default, so without this Enter in an edit box would press
    // one of them and start an output.
    for (QPushButton *b : {Button2, Button3})
        b->setAutoDefault(false);
    m_mesic = new QLabel(this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *soubor = new QWidget(PageControl1);
    auto *sestava = new QWidget(PageControl1);
    // Labels arrive as narrow UTF-8 literals, hence fromUtf8; the form layout takes over the boxes
    // passed in the rows.
    auto skupina = [](QWidget *strana, const QString &titul, std::initializer_list<std::pair<const char *, QWidget *>> radky) {
        auto *g = new QGroupBox(titul, strana);
        auto *f = new QFormLayout(g);
        for (const auto &[popis, w] : radky)
            f->addRow(QString::fromUtf8(popis), w);
        return g;
    };
    auto *ls = new QVBoxLayout(soubor);
    ls->addWidget(skupina(soubor, QStringLiteral("Zaměstnavatel"), {{"IČ", Edit1}, {"Kód", Edit2}, {"Název", Edit3}}));
    ls->addWidget(skupina(soubor, QStringLiteral("Penzijní fond"), {{"Číslo", Edit4}, {"IČ", Edit5}, {"Název", Edit6}}));
    ls->addWidget(skupina(soubor, QStringLiteral("Platba"), {{"KS", Edit7}, {"VS", Edit8}, {"SS", Edit9}}));
    ls->addWidget(new QLabel(QStringLiteral("Umístění a název výstupního souboru (např. C:\\Export\\Soubor1.txt)"), soubor));
    ls->addWidget(Edit10);
    ls->addWidget(Button2, 0, Qt::AlignRight);
    auto *lt = new QVBoxLayout(sestava);
    // Created without a parent, so its labels and boxes get the page as parent when addLayout puts
    // it into lt.
    auto *ft = new QFormLayout;
    ft->addRow(QStringLiteral("Číslo penzijního fondu"), Edit21);
    ft->addRow(QStringLiteral("Název penzijního fondu"), Edit22);
    ft->addRow(QStringLiteral("Variabilní symbol - příspěvek účastníci"), Edit23);
    ft->addRow(QStringLiteral("Variabilní symbol - příspěvek organizace"), Edit24);
    lt->addLayout(ft);
    lt->addStretch();
    lt->addWidget(Button3, 0, Qt::AlignRight);
    PageControl1->addTab(soubor, QStringLiteral("Soubor"));
    PageControl1->addTab(sestava, QStringLiteral("Sestava"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_mesic);
    l->addWidget(PageControl1);
    framework::vzhled(this);
}

// Keeps the whole record as well as showing it, since zapamatovane starts from that copy. Edit4 to
// Edit6, Edit21 and Edit22 are not set here and keep what they held.
void TForm89::nastav(const VstupOknaPf &v, const VetaPenzijniFond &z)
{
    m_v = v;
    m_veta = z;
    m_mesic->setText(QStringLiteral("za měsíc  ") + framework::nazev_mesice(v.mesic, v.rokMezd));
    Edit1->setText(z.ico);
    Edit2->setText(z.kod);
    Edit3->setText(z.nazev);
    Edit7->setText(z.ks);
    Edit8->setText(z.vs);
    Edit9->setText(z.ss);
    Edit10->setText(z.soubor);
    Edit23->setText(z.vsUcastnici);
    Edit24->setText(z.vsOrganizace);
}

void TForm89::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The print's tab is selected first, so that Edit21 lies on the visible page when it gets the
    // focus.
    PageControl1->setCurrentIndex(1);
    Edit21->setFocus();
}

VetaPenzijniFond TForm89::zapamatovane() const
{
    // Starting from the stored record carries over the fields that have no box here; the boxes go
    // back exactly as typed, untrimmed and unchecked.
    VetaPenzijniFond z = m_veta;
    z.ico = Edit1->text();
    z.kod = Edit2->text();
    z.nazev = Edit3->text();
    z.ks = Edit7->text();
    z.vs = Edit8->text();
    z.ss = Edit9->text();
    z.soubor = Edit10->text();
    z.vsUcastnici = Edit23->text();
    z.vsOrganizace = Edit24->text();
    return z;
}

void TForm89::Button2Click()
{
    // The values are matched by position to the fields of ZadaniSouboruPf. All ten are strings, so
    // a swapped pair would still compile and end up in the wrong place.
    const ZadaniSouboruPf z{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
                            Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
    if (const auto chyba = kontrola_souboru_pf(z)) {
        ui::information(chyba->zprava);
        framework::TklEdit *pole[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
        // The check numbers the boxes from 1, so box 4 is index 3, Edit4. A new check must set
        // pole within 1 to 10.
        pole[chyba->pole - 1]->setFocus();
        return;
    }
    for (QPushButton *b : {Button2, Button3})
        b->setEnabled(false);
    // Switches the buttons on again on each way out of the function, an exception included.
    const auto konec = qScopeGuard([this] {
        for (QPushButton *b : {Button2, Button3})
            b->setEnabled(true);
    });
    db::Database mzdy(m_v.dirMzdy);
    const SouborPf s = sestav_soubor_pf(mzdy, m_v.rokMezd, m_v.mesic, m_v.sloupecDavky, m_v.sloupecSrazky, z);
    // Indication errors are reported one by one but do not stop the output; the file is still
    // written below.
    for (const QString &c : s.chyby)
        ui::information(c);
    const io::Result<QString> zapsano = zapis_soubor_pf(s, z.soubor, m_v.dirVystupy);
    if (zapsano)
        ui::information(zprava_souboru_pf(s));
    else
        ui::error(zapsano.error());
}

void TForm89::Button3Click()
{
    if (const auto chyba = kontrola_sestavy_pf(Edit21->text(), Edit22->text(), Edit23->text(), Edit24->text())) {
        ui::information(chyba->zprava);
        framework::TklEdit *pole[] = {Edit21, Edit22, Edit23, Edit24};
        // Box numbers start at 21 here, so 23 gives index 2, Edit23. The array order must follow
        // the box numbers.
        pole[chyba->pole - 21]->setFocus();
        return;
    }
    for (QPushButton *b : {Button2, Button3})
        b->setEnabled(false);
    const auto konec = qScopeGuard([this] {
        for (QPushButton *b : {Button2, Button3})
            b->setEnabled(true);
    });
    db::Database mzdy(m_v.dirMzdy);
    // t has to live until preview returns, because the print is given only the table's name and
    // not the table itself.
    const std::unique_ptr<db::WorkTable> t =
        tabulka_sestavy_pf(mzdy, m_v.mesic, m_v.sloupecSrazky, Edit21->text().trimmed().toInt());
    const HlavickaSestavyPf h{m_mesic->text(), Edit22->text(), Edit23->text(), Edit24->text(), m_v.rokMezd, m_v.mesic,
                              m_v.firma};
    tisk_sestavy_pf(mzdy, t->name(), h)->preview();
}

} // namespace payroll
