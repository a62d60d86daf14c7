#include "payroll/pensions/pension_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/look.h"
#include "payroll/pensions/pension_file.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace payroll {

TForm89::TForm89(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form89"));
    setWindowTitle(QStringLiteral("Výstupy pro penzijní fond"));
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
    Button2 = new QPushButton(QStringLiteral("Vytvoř"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, &TForm89::Button2Click);
    m_mesic = new QLabel(this);

    auto skupina = [this](const QString &titul, std::initializer_list<std::pair<const char *, QWidget *>> radky) {
        auto *g = new QGroupBox(titul, this);
        auto *f = new QFormLayout(g);
        for (const auto &[popis, w] : radky)
            f->addRow(QString::fromUtf8(popis), w);
        return g;
    };
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_mesic);
    l->addWidget(skupina(QStringLiteral("Zaměstnavatel"), {{"IČ", Edit1}, {"Kód", Edit2}, {"Název", Edit3}}));
    l->addWidget(skupina(QStringLiteral("Penzijní fond"), {{"Číslo", Edit4}, {"IČ", Edit5}, {"Název", Edit6}}));
    l->addWidget(skupina(QStringLiteral("Platba"), {{"KS", Edit7}, {"VS", Edit8}, {"SS", Edit9}}));
    l->addWidget(new QLabel(QStringLiteral("Umístění a název výstupního souboru (např. C:\\Export\\Soubor1.txt)"), this));
    l->addWidget(Edit10);
    l->addWidget(Button2, 0, Qt::AlignRight);
    framework::vzhled(this);
}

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
}

VetaPenzijniFond TForm89::zapamatovane() const
{
    VetaPenzijniFond z = m_veta;
    z.ico = Edit1->text();
    z.kod = Edit2->text();
    z.nazev = Edit3->text();
    z.ks = Edit7->text();
    z.vs = Edit8->text();
    z.ss = Edit9->text();
    z.soubor = Edit10->text();
    return z;
}

void TForm89::Button2Click()
{
    const ZadaniSouboruPf z{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
                            Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
    if (const auto chyba = kontrola_souboru_pf(z)) {
        ui::information(chyba->zprava);
        framework::TklEdit *pole[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
        pole[chyba->pole - 1]->setFocus();
        return;
    }
    Button2->setEnabled(false);
    db::Database mzdy(m_v.dirMzdy);
    const SouborPf s = sestav_soubor_pf(mzdy, m_v.rokMezd, m_v.mesic, m_v.sloupecDavky, m_v.sloupecSrazky, z);
    for (const QString &c : s.chyby)
        ui::information(c);
    const io::Result<QString> zapsano = zapis_soubor_pf(s, z.soubor, m_v.dirVystupy);
    if (zapsano)
        ui::information(zprava_souboru_pf(s));
    else
        ui::error(zapsano.error());
    Button2->setEnabled(true);
}

void zobrazVystupProPf(QWidget *parent, const VstupOknaPf &v)
{
    {
        db::Database mzdy(v.dirMzdy);
        if (!mzdy.tableExists(listina(v.mesic))) {
            ui::information(QStringLiteral("Výplatní listina za měsíc ") + framework::nazev_mesice(v.mesic, v.rokMezd)
                            + QStringLiteral(" nebyla nalezena."));
            return;
        }
    }
    const io::Result<VetaPenzijniFond> z = cti_ridici_soubor_fondu(v.dirMzdy);
    static QPointer<TForm89> okno;
    if (!okno)
        okno = new TForm89(parent);
    okno->nastav(v, z ? *z : VetaPenzijniFond{});
    okno->exec();
    if (const io::Status s = zapis_ridici_soubor_fondu(v.dirMzdy, okno->zapamatovane()); !s)
        ui::error(s.error());
}

} // namespace payroll
