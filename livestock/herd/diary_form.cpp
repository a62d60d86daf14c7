#include "livestock/herd/diary_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace livestock {

namespace stado {

std::unique_ptr<report::Report> tisk_stavu(const std::vector<RadekStavu> &radky, const Ciselniky &c,
                                           const framework::FiremniUdaje &firma, int rok, const QString &nadpis,
                                           const QString &omezeni)
{
    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form22"));
    r.setTitle(QStringLiteral("Stavy zvířat"));
    const double sirka = r.page().printableWidth();
    sestavy::hlavicka_tisku(r, {firma, rok, nadpis, {}, omezeni});
    report::Band &h = r.columnHeader(7);
    h.text(0, 0, 60, 5, QStringLiteral("k a t e g o r i e"));
    h.text(62, 0, 50, 5, QStringLiteral("s  t  á  j"));
    h.text(112, 0, 14, 5, QStringLiteral("kusy")).right();
    h.text(127, 0, 18, 5, QStringLiteral("kg")).right();
    h.text(146, 0, 16, 5, QStringLiteral("cena")).right();
    h.text(163, 0, sirka - 163, 5, QStringLiteral("celkem")).right();
    h.line(0, 6.5, sirka, 6.5);

    report::ListSource zdroj({QStringLiteral("kat_text"), QStringLiteral("staj_text"), QStringLiteral("kusy"),
                              QStringLiteral("kg"), QStringLiteral("cena"), QStringLiteral("celkem")});
    double soucet = 0;
    for (const RadekStavu &s : radky) {
        soucet += s.Kcs;
        zdroj.add({QString::number(s.Kategorie) + QStringLiteral(" - ") + c.kategorie_slovy(s.Kategorie).trimmed(),
                   s.Staj < 0 ? QStringLiteral("všechny")
                              : QStringLiteral("%1 - ").arg(s.Staj, 2, 10, QLatin1Char('0')) + c.staj_slovy(s.Staj).trimmed(),
                   s.Kusy, std::fabs(s.Kg) <= 0.001 ? QStringLiteral("..  ") : QString::number(s.Kg, 'g', 15),
                   framework::cislo_na_text(0, 2, s.Cena), framework::cislo_na_text(0, 2, s.Kcs)});
    }
    report::Band &d = r.detail(5);
    d.field(0, 0, 60, 5, QStringLiteral("kat_text"));
    d.field(62, 0, 50, 5, QStringLiteral("staj_text"));
    d.field(112, 0, 14, 5, QStringLiteral("kusy")).right();
    d.field(127, 0, 18, 5, QStringLiteral("kg")).right();
    d.field(146, 0, 16, 5, QStringLiteral("cena")).right();
    d.field(163, 0, sirka - 163, 5, QStringLiteral("celkem")).right();
    report::Band &p = r.pageFooter(6);
    p.system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("konec stránky: ")).right();
    report::Band &z = r.summary(16);
    z.line(112, 0.5, sirka, 0.5);
    z.text(62, 1.5, 50, 5, QStringLiteral("Celkový součet:")).bold();
    z.text(146, 1.5, sirka - 146, 5, framework::cislo_na_text(0, 2, soucet)).right().bold();
    z.text(0, 9, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r.setData(zdroj);
    return rep;
}

} // namespace stado

void registrujDenikZvirat()
{
    // Created on first use and kept for the run, so the typed bounds stay.
    registrujOknoZvirat(QStringLiteral("acSestavyDenikZvirat"), [](QWidget *parent, PredaniZvirat &predani) {
        static QPointer<TForm20> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm20(parent);
        okno->otevri(predani.stav);
        ui::execDialog(*okno);
    });
}

TForm20::TForm20(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Deník zvířat"));
    auto *l = new QGridLayout(this);
    const auto pole = [this, l](const char *jmeno, const char *popis, int delka, int radek) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        sestavy::vstupSestavy(e, delka);
        auto *p = new QLabel(QString::fromUtf8(popis), this);
        p->setBuddy(e);
        l->addWidget(p, radek, 0);
        l->addWidget(e, radek, 1);
        return e;
    };
    Edit1 = pole("Edit1", "Měsíc", sestavy::kDelkaMesice, 0);
    Edit2 = pole("Edit2", "Kategorie od", sestavy::kDelkaKategorie, 1);
    Edit3 = pole("Edit3", "do", sestavy::kDelkaKategorie, 2);
    Edit4 = pole("Edit4", "Stáj", sestavy::kDelkaStaje, 3);
    const auto seznam = [this, l](const char *jmeno, const char *popis, QStringList polozky, int radek) {
        auto *s = new QComboBox(this);
        s->setObjectName(QLatin1String(jmeno));
        s->addItems(polozky);
        if (*popis)
            l->addWidget(new QLabel(QString::fromUtf8(popis), this), radek, 0);
        l->addWidget(s, radek, 1);
        return s;
    };
    scPrirustky = seznam("scPrirustky", "Přírůstky", {QStringLiteral("Sumárně"), QStringLiteral("Položkově")}, 4);
    scStavy = seznam("scStavy", "Stavy",
                     {QStringLiteral("Podle stájí"), QStringLiteral("Všechny stáje dohromady")}, 5);
    scKorekce = seznam("scKorekce", "",
                       {QStringLiteral("Sčítat s korekcí"), QStringLiteral("Uvádět odděleně od korekce")}, 6);
    const auto tlacitko = [this, l](const char *jmeno, int radek) {
        auto *b = new QPushButton(QStringLiteral("Stav"), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        l->addWidget(b, radek, 0, 1, 2);
        return b;
    };
    btStav1 = tlacitko("btStav1", 7);
    Button5 = tlacitko("Button5", 8);
    connect(btStav1, &QPushButton::clicked, this, [this] { Zpracuj_stav_pro_sumar(sestavy::Okamzik::KPrvnimu); });
    connect(Button5, &QPushButton::clicked, this, [this] { Zpracuj_stav_pro_sumar(sestavy::Okamzik::NaKonci); });
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setAutoDefault(false);
    l->addWidget(zpet, 9, 0, 1, 2);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    sestavy::tlacitkaPodleMesice(Edit1, {btStav1, Button5});
    connect(Edit1, &QLineEdit::textChanged, this, &TForm20::Edit1Change);
}

TForm20::~TForm20() = default;

void TForm20::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    m_db = std::make_unique<db::Database>(stav.dir_zvirata);
    for (QComboBox *s : {scPrirustky, scStavy, scKorekce})
        s->setCurrentIndex(0);
    framework::vzhled(this);
    Edit1Change();
    Edit1->setFocus();
}

void TForm20::Edit1Change()
{
    if (!m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text())) {
        btStav1->setText(QStringLiteral("Stav"));
        Button5->setText(QStringLiteral("Stav"));
        return;
    }
    const int rok = m_stav->firma.rok;
    const QString mesic = Edit1->text(); // as typed
    btStav1->setText(QStringLiteral("Stav k 1.") + mesic + QLatin1Char('.') + QString::number(rok));
    Button5->setText(QStringLiteral("Stav k %1.").arg(framework::dni_v_mesici(mesic.toInt(), rok)) + mesic
                     + QLatin1Char('.') + QString::number(rok));
}

void TForm20::Zpracuj_stav_pro_sumar(sestavy::Okamzik okamzik)
{
    if (!m_db || !m_stav || !sestavy::mesic_povoluje_sestavy(Edit1->text()))
        return;
    const int mesic = Edit1->text().toInt();
    const int rok = m_stav->firma.rok;
    const sestavy::MezeSestavy meze = sestavy::mezeZeVstupu(Edit2, Edit3, nullptr, nullptr, Edit4);
    const auto radky = stado::stavy_zvirat(*m_db, m_stav->ciselniky, meze,
                                           sestavy::posledni_mesic_stavu(okamzik, mesic), scStavy->currentIndex() == 1);
    stado::tisk_stavu(radky, m_stav->ciselniky, m_stav->firma.udaje, rok, stado::nadpis_stavu(okamzik, mesic, rok),
                      sestavy::Omezeni(meze))
        ->preview();
}

} // namespace livestock
