/*
 * Asks for the ranges and the sort order of the yearly tax depreciation list and previews it. The
 * action opens one kept dialog; its button turns the boxes into a Zadani, has it checked, reads
 * the rows and passes them to tisk_seznamu. The print takes detail values from a row source, but
 * its footers are expressions worked out while the report is rendered, from sums that the report's
 * own lambdas keep alive. One podleDanovych value runs through reading, summing and captions and
 * has to be the same in all three.
 */
#include "livestock/itemlists/tax_list_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/db/db.h"
#include "platform/report/datasource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace livestock {

namespace danove_odpisy {

namespace {

QString tec(double x)
{
    return framework::castka_nebo_tecky(x);
}

// Month 0 means no entry or retirement in the year and prints as dots.
QString mesic(int m)
{
    return m == 0 ? QStringLiteral("..") : QString::number(m);
}

// The amount columns: accounting P, D, A, P − A, then tax P, D, A, P − A.
constexpr double kPopisek = 44, kSloupec = 29;
// Left edge of amount column i: xs(0) = 44, xs(4) = 160, xs(7) = 247. Header, detail and sum rows
// all use it, so a change of either constant moves them together.
double xs(int i)
{
    return kPopisek + i * kSloupec;
}

// Declared ahead because tisk_seznamu calls it; the definition is in the second unnamed namespace
// below, which is the same namespace within one source file.
void radekSouctu(report::Band &b, double y, const QString &popisek, std::function<Soucet(const report::Context &)> hodnota);

} // namespace

std::unique_ptr<report::Report> tisk_seznamu(const std::vector<RadekDane> &radky, const framework::FiremniUdaje &firma,
                                             int rok, bool podleDanovych, const QString &omezeni)
{
    // Shared ownership is needed because the footer expressions run after this function has
    // returned. Each lambda copies the pointer; a reference to a local would dangle by then.
    auto soucty = std::make_shared<Soucty>(secti(radky, podleDanovych));
    report::ListSource zdroj({QStringLiteral("Skupina"), QStringLiteral("Inv"), QStringLiteral("Ucetni_skupina"),
                              QStringLiteral("Danova_skupina"), QStringLiteral("Skp"), QStringLiteral("Kategorie"),
                              QStringLiteral("Puvodni"), QStringLiteral("Zar"), QStringLiteral("Vyr"),
                              QStringLiteral("Index"), QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"),
                              QStringLiteral("U4"), QStringLiteral("U5"), QStringLiteral("D1"), QStringLiteral("D2"),
                              QStringLiteral("D3"), QStringLiteral("D4"), QStringLiteral("D5")});
    for (const RadekDane &r : radky) {
        const Soucet h = hodnoty_radku(r);
        // Values pair up by position with the twenty names above. The first one is the group that
        // the footer breaks on and looks its sums up by, so it has to follow podleDanovych just as
        // secti does.
        zdroj.add({podleDanovych ? r.danova_skupina : r.ucetni_skupina, framework::desetinny_text(r.inv),
                   r.ucetni_skupina, r.danova_skupina, r.skp, r.kategorie_slovy, r.puvodni_zarazeni, mesic(r.mes_zar),
                   mesic(r.mes_vyr), index_slovy(r.index), tec(h.vcU), tec(h.odpisU), tec(h.opravkyU),
                   tec(h.vcU - h.opravkyU), tec(r.ucetni_procento), tec(h.vcD), tec(h.odpisD), tec(h.opravkyD),
                   tec(h.vcD - h.opravkyD), Zobrazit_danove_procento(r.danove_procento, r.danova_skupina, r.ktery_rok)});
    }

    auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    report::Report &r = *rep;
    r.setFormName(QStringLiteral("Form52"));
    r.setTitle(QStringLiteral("soupis daňových odpisů"));
    r.page().width = 330;
    r.page().length = 305;
    r.page().left = r.page().right = r.page().top = r.page().bottom = 10;
    const double sirka = r.page().printableWidth();
    const QString konecRoku = QStringLiteral("31.12.") + QString::number(rok);
    sestavy::hlavicka_tisku(r, {firma, rok, QStringLiteral("SOUPIS  DAŇOVÝCH  ODPISŮ  ZVÍŘAT  k  ") + konecRoku, {},
                                omezeni});

    report::Band &h = r.columnHeader(22);
    h.text(0, 0, sirka, 5,
           podleDanovych ? QStringLiteral("( tříděno daňovou skupinou )") : QStringLiteral("( tříděno účetní skupinou )"))
        .center()
        .named(QStringLiteral("trideni"));
    const struct {
        double x, w;
        const char *horni, *dolni;
    } sloupce[] = {{0, 20, "inventární", "číslo"}, {21, 10, "účetní", "skupina"}, {32, 10, "daňová", "skupina"},
                   {xs(0), kSloupec, "", "vstupní cena"}, {xs(1), kSloupec, "", "roční odpis"},
                   {xs(2), kSloupec, "", "oprávky"}, {xs(3), kSloupec, "", "zůst.hodnota"},
                   {xs(4), kSloupec, "% odpisů", "skup/rok"}};
    for (const auto &s : sloupce) {
        // The amount columns have only a lower caption; an empty upper one is skipped instead of
        // adding a blank item.
        if (*s.horni)
            h.text(s.x, 6, s.w, 5, QString::fromUtf8(s.horni));
        h.text(s.x, 11, s.w, 5, QString::fromUtf8(s.dolni));
    }
    h.text(xs(5), 6, 40, 5, QStringLiteral("S K P"));
    h.text(xs(6), 6, 30, 5, QStringLiteral("m ě s í c"));
    h.text(xs(6), 11, 12, 5, QStringLiteral("zař."));
    h.text(xs(6) + 14, 11, 12, 5, QStringLiteral("vyř."));
    h.text(0, 16, sirka, 5,
           QStringLiteral("(hodnota  odpovídá  stavu  k ") + konecRoku + QStringLiteral(", event. ke dni vyřazení)"));
    h.line(0, 21.5, sirka, 21.5);

    // Each animal takes three lines of 5: identification at 0, accounting values at 5 and tax
    // values at 10, with 1 left as a gap.
    report::Band &d = r.detail(16);
    d.field(0, 0, 20, 5, QStringLiteral("Inv")).right();
    d.field(21, 0, 10, 5, QStringLiteral("Ucetni_skupina")).right();
    d.field(32, 0, 10, 5, QStringLiteral("Danova_skupina")).right();
    d.field(xs(0), 0, 2 * kSloupec, 5, QStringLiteral("Kategorie"));
    d.field(xs(2), 0, kSloupec, 5, QStringLiteral("Puvodni"));
    d.field(xs(5), 0, 40, 5, QStringLiteral("Skp"));
    d.field(xs(6), 0, 12, 5, QStringLiteral("Zar")).right();
    d.field(xs(6) + 14, 0, 12, 5, QStringLiteral("Vyr")).right();
    d.field(xs(7), 0, sirka - xs(7), 5, QStringLiteral("Index"));
    d.text(0, 5, kPopisek, 5, QStringLiteral("hodnoty účetní:"));
    d.text(0, 10, kPopisek, 5, QStringLiteral("hodnoty daňové:"));
    for (int i = 0; i < 5; ++i) {
        // U1 to U4 and D1 to D4 are price, depreciation, accumulated and residual; the fifth is
        // the percentage, which on the tax line may be a text such as "2/3".
        d.field(xs(i), 5, kSloupec, 5, QStringLiteral("U%1").arg(i + 1)).right();
        d.field(xs(i), 10, kSloupec, 5, QStringLiteral("D%1").arg(i + 1)).right();
    }

    // Group footer and list footer: a row per presence kind and the total.
    const QString popisekSkupiny =
        podleDanovych ? QStringLiteral("Součet za daňovou skupinu:") : QStringLiteral("Součet za účetní skupinu:");
    // The footer holds a caption at 2, four presence rows at 7, 12, 17 and 22 and the total at 27,
    // which ends at 32 and so fits into 33.
    report::Group &g = r.group(QStringLiteral("Skupina"), 0, 33);
    g.footer->line(0, 1, sirka, 1);
    g.footer->text(0, 2, 80, 5, popisekSkupiny);
    // Returns an expression for one presence kind, or for the total of all four when index is 0.
    // The group is read from the current row at print time, which lets one set of footer items
    // serve every group.
    auto zeSkupiny = [soucty](int index) {
        return [soucty, index](const report::Context &c) {
            const auto it = soucty->skupiny.find(c.value(QStringLiteral("Skupina")).toInt());
            // find leaves the shared map unchanged, where operator[] would insert an empty group;
            // an unknown group prints as zero sums.
            if (it == soucty->skupiny.end())
                return Soucet{};
            return index == 0 ? it->second.celkem() : it->second.podleIndexu[size_t(index)];
        };
    };
    for (int i = 1; i <= 4; ++i)
        radekSouctu(*g.footer, 2 + 5 * i, index_souctu(i), zeSkupiny(i));
    radekSouctu(*g.footer, 27, QStringLiteral("C E L K E M :"), zeSkupiny(0));

    sestavy::paticka_tisku(r, sestavy::kKonecStrankyVelke);
    // The band is dereferenced unchecked, so paticka_tisku has to come first.
    report::Band &s = *r.band(report::BandType::Summary);
    const double vyska = 33;
    // Shifts what the band already holds by 33 before the sums are added, so that they take the
    // freed space at the top and are not moved themselves.
    for (report::Item &i : s.items())
        i.rect.translate(0, vyska);
    s.setHeight(s.height() + vyska);
    s.line(0, 1, sirka, 1);
    s.text(0, 2, 80, 5, QStringLiteral("C E L K O V Ý   S O U Č E T :"));
    // Works like zeSkupiny but ignores the current row, as these sums cover the whole list.
    auto zeVsech = [soucty](int index) {
        return [soucty, index](const report::Context &) {
            return index == 0 ? soucty->vse.celkem() : soucty->vse.podleIndexu[size_t(index)];
        };
    };
    for (int i = 1; i <= 4; ++i)
        radekSouctu(s, 2 + 5 * i, index_souctu(i), zeVsech(i));
    radekSouctu(s, 27, QStringLiteral("C E L K E M :"), zeVsech(0));

    r.setData(zdroj);
    return rep;
}

namespace {

// Adds one sum row: a caption, eight amounts and the number of items. hodnota is called again for
// each cell when the report is rendered, so it should stay cheap and free of side effects.
void radekSouctu(report::Band &b, double y, const QString &popisek, std::function<Soucet(const report::Context &)> hodnota)
{
    b.text(0, y, kPopisek, 5, popisek);
    // The order gives the columns: 0 to 3 are accounting price, depreciation, accumulated and
    // residual, 4 to 7 the same for tax. Unlike the detail, which uses two lines, a sum row puts
    // all eight side by side.
    const std::function<double(const Soucet &)> sloupce[] = {
        [](const Soucet &s) { return s.vcU; },          [](const Soucet &s) { return s.odpisU; },
        [](const Soucet &s) { return s.opravkyU; },     [](const Soucet &s) { return s.vcU - s.opravkyU; },
        [](const Soucet &s) { return s.vcD; },          [](const Soucet &s) { return s.odpisD; },
        [](const Soucet &s) { return s.opravkyD; },     [](const Soucet &s) { return s.vcD - s.opravkyD; }};
    for (int i = 0; i < 8; ++i)
        b.expr(xs(i), y, kSloupec, 5, [hodnota, f = sloupce[i]](const report::Context &c) { return tec(f(hodnota(c))); })
            .right();
    b.expr(xs(8), y, 45, 5, [hodnota](const report::Context &c) {
        return QStringLiteral("počet  položek:  ") + QString::number(hodnota(c).pocet);
    });
}

} // namespace

} // namespace danove_odpisy

void registrujRocniDanoveOdpisy()
{
    registrujOknoZvirat(QStringLiteral("acRocniDanoveOdpisy"), [](QWidget *parent, PredaniZvirat &predani) {
        if (!predani.stav.maFirmu()) {
            ui::information(QStringLiteral("Nejdříve vyberte firmu."));
            return;
        }
        // Null again once the dialog has been destroyed, for example with its parent; a new dialog
        // is then made, as it is for a different parent. Otherwise the kept one is opened again.
        static QPointer<TForm51> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm51(parent);
        okno->otevri(predani.stav);
    });
}

TForm51::TForm51(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form51"));
    setWindowTitle(QStringLiteral("Roční daňové odpisy"));
    auto edit = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        sestavy::vstupSestavy(e, delka);
        return e;
    };
    // Qt's default tab order follows creation, so the boxes are made in the order in which they
    // are filled in.
    Edit1 = edit("Edit1", 3);
    Edit2 = edit("Edit2", 3);
    Edit3 = edit("Edit3", 2);
    Edit4 = edit("Edit4", 2);
    Edit5 = edit("Edit5", 2);
    Edit6 = edit("Edit6", 2);
    scTrideni = new QComboBox(this);
    scTrideni->setObjectName(QStringLiteral("scTrideni"));
    // Button3Click takes index 0 as the tax group, so the order of these two items must not change
    // on its own.
    scTrideni->addItems({QStringLiteral("Daňovou skupinou"), QStringLiteral("Účetní skupinou")});
    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    // The table copies the pointers, so the boxes have to exist before it is filled.
    const struct {
        const char *popisek;
        framework::TklEdit *od, *po;
    } radky[] = {{"Číslo kategorie", Edit1, Edit2}, {"Číslo pohybu vyřazení", Edit3, Edit4}, {"Měsíc vyřazení", Edit5, Edit6}};
    // Row 0 holds the "Od" and "Do" captions. After the loop radek is 4, the row of the sort box.
    int radek = 1;
    for (const auto &r : radky) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(r.popisek), this), radek, 0);
        mrizka->addWidget(r.od, radek, 1);
        mrizka->addWidget(r.po, radek, 2);
        ++radek;
    }
    mrizka->addWidget(new QLabel(QStringLiteral("Třídění"), this), radek, 0);
    mrizka->addWidget(scTrideni, radek, 1, 1, 2);
    Button3 = new QPushButton(QStringLiteral("Náhled"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addLayout(tlacitka);
    framework::vzhled(this);
    // The click goes through framework::guarded, while the slot itself keeps its plain form and
    // can be called directly.
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// The values follow the member order of Zadani. The number beside each text equals the default of
// that member, which omezeni_slovy and radky take as no restriction; a different number here would
// show up as a range.
danove_odpisy::Zadani TForm51::zadani() const
{
    return {sestavy::mez(Edit1->text(), 1), sestavy::mez(Edit2->text(), 999), sestavy::mez(Edit3->text(), 1),
            sestavy::mez(Edit4->text(), 99),  sestavy::mez(Edit5->text(), 0),   sestavy::mez(Edit6->text(), 12)};
}

// Each opening starts again with the tax group and the focus in the first box, but the ranges
// typed last time stay in the boxes. The state is borrowed only until the dialog closes, after
// which the pointer is cleared.
void TForm51::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    scTrideni->setCurrentIndex(0);
    Edit1->setFocus();
    ui::execDialog(*this);
    m_stav = nullptr;
}

void TForm51::Button3Click()
{
    if (!m_stav)
        return;
    const danove_odpisy::Zadani z = zadani();
    // Bad input ends here, before the button is disabled or the database opened, and the dialog
    // stays open for correction.
    if (const auto chyba = danove_odpisy::zadani_ok(z)) {
        ui::information(chyba->zprava);
        // Chyba numbers the boxes from 1, so slot 0 is a filler and Edit1 stands twice; field 3
        // gives Edit3.
        framework::TklEdit *pole[] = {Edit1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
        pole[chyba->pole]->setFocus();
        return;
    }
    Button3->setEnabled(false);
    // Runs on every way out, exceptions included, so a failed read does not leave the button
    // disabled.
    const auto zpet = qScopeGuard([this] { Button3->setEnabled(true); });
    const bool podleDanovych = scTrideni->currentIndex() == 0;
    std::vector<danove_odpisy::RadekDane> radky;
    {
        // The database object is destroyed at the end of the block, before the preview opens; the
        // rows outlive it for the print.
        db::Database zvirata(m_stav->dir_zvirata);
        radky = danove_odpisy::radky(zvirata, m_stav->ciselniky, z, podleDanovych);
    }
    // The report is a temporary of this statement and is destroyed once preview returns. The
    // restriction line is made from the same z as the query, so the heading states the ranges the
    // rows were read with.
    danove_odpisy::tisk_seznamu(radky, m_stav->firma.udaje, m_stav->firma.rok, podleDanovych,
                                danove_odpisy::omezeni_slovy(z))
        ->preview();
}

} // namespace livestock
