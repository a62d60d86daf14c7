/*
 * Prints the small assets either item by item or as sums, and provides the dialog that sets up the
 * print. TForm16 collects the restrictions and the sort and sum keys as text, has them checked,
 * and lets ddm::naplnTisk fill a work table while it shows progress and accepts an interruption.
 * TiskDdm then lays out the report over that table, with nested groups whose footers print running
 * sums. Those sums live in m_suma and m_pocet: slot 0 is the grand total, slots 1 to 3 the sum
 * levels and slot 4 the price band. The constructor defines the layout first, nactiData attaches
 * the rows next, and only then can the report be previewed.
 */
#include "assets/ddm/small_prints.h"

#include "assets/search/print_parts.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/report/dbsource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <cmath>

namespace assets {

namespace {

QString castka(double x) { return framework::cislo_na_text(15, 2, x); }

// Prints a code, or the given dots when it is 0. A NULL field also converts to 0 and so prints the
// dots.
QString kod(const report::Context &c, const char *pole, const QString &nula)
{
    const qint64 x = c.value(QString::fromLatin1(pole)).toLongLong();
    return x ? QString::number(x) : nula;
}

} // namespace

// ---- the lists

TiskDdm::TiskDdm(bool polozkovy, const framework::FiremniUdaje &firma, int rok, const ddm::ZadaniTisku &z,
                 const ddm::MezeTisku &m)
    : m_report(std::make_unique<report::Report>())
{
    report::Report &r = *m_report;
    // A title typed by the user wins; one made of spaces counts as empty and gives way to the
    // preset title of the chosen kind.
    const QString nadpis = !z.nadpis.trimmed().isEmpty() ? z.nadpis.trimmed()
                           : polozkovy                  ? QStringLiteral("POLOŽKOVÝ  SOUPIS  DDM")
                                                        : QStringLiteral("SOUPIS  DDM  SUMÁRNÍ");
    r.setFormName(polozkovy ? QStringLiteral("Form17") : QStringLiteral("Form18"));
    r.setTitle(nadpis);
    const double sirka = r.page().printableWidth();
    // The sums outlive a run because they are members, so they are zeroed at its start; otherwise
    // a repeated run would add to the earlier totals. The handlers capture this, so the object
    // must stay in place as long as its report is used.
    r.onStart([this] {
        m_suma.fill(0);
        m_pocet.fill(0);
    });
    report::Band &t = r.title(32);
    hlavickaFirmy(t, sirka, firma);
    t.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(rok)).right();
    t.text(0, 22, sirka, 7, nadpis).center().bold().sized(12);
    // The height covers the lines placed below. The item list uses 5 + 5 + 6 and two heading lines
    // of 5, together 26 of 27; the summary uses 5 + 6 + 10, together 21 of 22. A further line
    // needs a higher band.
    report::Band &h = r.columnHeader(polozkovy ? 27 : 22);
    double y = 0;
    if (polozkovy) {
        h.text(0, y, sirka, 5, ddm::jak_je_to_tridene(z));
        y += 5;
    }
    h.text(0, y, sirka, 5, ddm::jake_bylo_omezeni(z, m));
    y += 5;
    // For each of the three text columns of the summary this holds the number of the sum key shown
    // there, counted from 1, hence the - 1 when it indexes z.soucty.
    const std::array<int, 3> sloupce = ddm::sloupceSumarni(z);
    if (polozkovy) {
        h.text(0, y, sirka, 5, ddm::jake_jsou_tu_soucty(z));
        y += 6;
        // Left edge, width and two heading lines of each column. The detail band repeats the same
        // left edges in its own calls, so a column has to be moved in both places.
        const std::tuple<double, double, const char *, const char *> s[] = {
            {0, 10, "stře-", "disko"}, {10, 14, "místnost", ""}, {24, 17, "odpovědná", "osoba"}, {41, 13, "skupina", ""},
            {54, 20, "inventární", "číslo"}, {74, 40, "n á z e v", ""}, {114, 12, "počet", "kusů"},
            {126, 22, "cena", "za  kus"}, {148, 22, "celková", "hodnota"}, {172, 18, "zařazen", "měsíc-rok"}};
        for (const auto &[x, w, a, b] : s) {
            h.text(x, y, w, 5, QString::fromUtf8(a));
            h.text(x, y + 5, w, 5, QString::fromUtf8(b));
        }
    } else {
        h.text(0, y, sirka, 5, QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é"));
        y += 6;
        h.text(0, y, 20, 5, QStringLiteral("počet"));
        h.text(0, y + 5, 20, 5, QStringLiteral("položek"));
        h.text(20, y, 30, 5, QStringLiteral("celkem Kč")).right();
        // The three columns start at 55, 100 and 145, each 45 wide, which together match the
        // single 135-wide field that the footers print from 55.
        for (int sl = 0; sl < 3; ++sl)
            h.text(55 + sl * 45, y, 45, 5, ddm::za_co_soucet_do_zahlavi(z.soucty[size_t(sloupce[size_t(sl)] - 1)]));
    }
    // Three levels, the outermost on the third sum key; a fourth, innermost one on the price band.
    const bool pasma = std::any_of(z.trideni.begin(), z.trideni.end(), [](const QString &t) { return t.trimmed() == QLatin1String("7"); });
    std::array<report::Group *, 4> g{};
    // The groups are created from key 3 down to key 1 because the order of creation sets the
    // nesting. The array index still equals the level, and index 0 is left for the band.
    for (int u = 3; u >= 1; --u)
        g[size_t(u)] = &r.group(QStringLiteral("Udaj_pro_soucet_%1").arg(u), 0, 6);
    g[0] = &r.group(QStringLiteral("Hladina"), 0, 6);
    // Fills one footer of level index. The item list prints a caption and the sum; the summary
    // prints the row count, the sum and, if hodnoty is set, the key values. The handlers copy
    // index, since they run long after this lambda has returned.
    auto paticka = [&](report::Band &b, int index, const QString &popis, std::function<QString(const report::Context &)> hodnoty) {
        if (polozkovy) {
            b.text(74, 1, 74, 5, popis).bold();
            b.expr(148, 1, 22, 5, [this, index](const report::Context &) { return castka(m_suma[size_t(index)]); }).right().bold();
        } else {
            b.expr(0, 1, 20, 5, [this, index](const report::Context &) { return QString::number(m_pocet[size_t(index)]); });
            b.expr(20, 1, 30, 5, [this, index](const report::Context &) { return castka(m_suma[size_t(index)]); }).right();
            if (hodnoty)
                b.expr(55, 1, 135, 5, hodnoty);
        }
        // Clears only this level's slot, after it has been printed, so the next group starts from
        // zero while the outer levels and the grand total go on adding.
        b.afterPrint([this, index](report::Context &) {
            m_suma[size_t(index)] = 0;
            m_pocet[size_t(index)] = 0;
        });
    };
    // The band footer keeps its sum in slot 4.
    g[0]->footer->expr(74, 1, 74, 5, [](const report::Context &c) {
        // Only the first character identifies the band. An empty value is replaced by a question
        // mark, because at(0) needs at least one character.
        const QString h = c.value(QStringLiteral("Hladina")).toString();
        return ddm::textHladiny(h.isEmpty() ? QChar(u'?') : h.at(0));
    }).bold();
    g[0]->footer->expr(148, 1, 30, 5, [this](const report::Context &) { return castka(m_suma[4]) + QStringLiteral(" Kč"); }).right();
    // Band totals make sense only if price, key 7, is one of the sort keys; in other prints the
    // footer is hidden though the group exists.
    g[0]->footer->beforePrint([pasma](report::Context &c) {
        if (!pasma)
            c.hide();
    });
    g[0]->footer->afterPrint([this](report::Context &) { m_suma[4] = 0; m_pocet[4] = 0; });
    // Level u belongs to z.soucty[u - 1]. All three groups are set up in each print, and those
    // without a key merely have their footer hidden.
    for (int u = 1; u <= 3; ++u) {
        const QString klic = z.soucty[size_t(u - 1)];
        paticka(*g[size_t(u)]->footer, u, ddm::za_co_je_soucet(klic),
                polozkovy ? std::function<QString(const report::Context &)>()
                          : [sloupce, u](const report::Context &c) {
                                QStringList v;
                                // A group of level u has one value for key u and the outer keys,
                                // while inner keys vary among its rows, so their columns stay
                                // blank. At level 2 the columns for keys 2 and 3 are filled and
                                // the one for key 1 is empty. Each value is padded or cut to 28
                                // characters, so a long one cannot push the next out of its
                                // column.
                                for (int sl = 0; sl < 3; ++sl)
                                    v << (sloupce[size_t(sl)] >= u ? c.value(QStringLiteral("Udaj_pro_soucet_%1").arg(sloupce[size_t(sl)])).toString() : QString())
                                             .leftJustified(28, QLatin1Char(' '), true);
                                return v.join(QString());
                            });
        // Evaluated now and captured by value, because klic is a local that is gone when the
        // report runs.
        const bool tisknout = !klic.trimmed().isEmpty();
        g[size_t(u)]->footer->beforePrint([tisknout](report::Context &c) {
            if (!tisknout)
                c.hide();
        });
    }
    // The summary prints no item lines, but its detail band still has to exist with height 0,
    // since the sums are collected in its beforePrint.
    report::Band &d = r.detail(polozkovy ? 5 : 0);
    if (polozkovy) {
        d.expr(0, 0, 10, 5, [](const report::Context &c) { return kod(c, "Stred", QStringLiteral("..")); });
        d.expr(10, 0, 14, 5, [](const report::Context &c) { return kod(c, "Mistnost", QStringLiteral("...")); });
        d.expr(24, 0, 17, 5, [](const report::Context &c) { return kod(c, "Osoba", QStringLiteral("...")); });
        d.expr(41, 0, 13, 5, [](const report::Context &c) { return kod(c, "Skupina", QStringLiteral("...")); });
        d.expr(54, 0, 20, 5, [](const report::Context &c) {
            const QString s = c.value(QStringLiteral("Cislo")).toString().trimmed();
            return s.isEmpty() ? QStringLiteral("...") : s;
        });
        d.field(74, 0, 40, 5, QStringLiteral("Nazev"));
        d.field(114, 0, 12, 5, QStringLiteral("Kusy")).right();
        d.expr(126, 0, 22, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Cena")).toDouble()); }).right();
        d.expr(148, 0, 22, 5, [](const report::Context &c) { return castka(c.value(QStringLiteral("Celkem")).toDouble()); }).right();
        // A zero month or year prints as dots: 3 and 2015 give "3 / 2015", a missing month gives
        // ".. / 2015".
        d.expr(172, 0, 18, 5, [](const report::Context &c) {
            const int mesic = c.value(QStringLiteral("Mes_zar")).toInt(), rok = c.value(QStringLiteral("Rok_zar")).toInt();
            return (mesic ? QString::number(mesic) : QStringLiteral("..")) + QStringLiteral(" / ")
                   + (rok ? QString::number(rok) : QStringLiteral("...."));
        });
    }
    // Adds each row to every slot at once, and the footers clear their own slots later. Rows of
    // 100 and 250 in one group bring all slots up by 350 and the counts by 2. The count is of
    // rows, not of pieces.
    d.beforePrint([this](report::Context &c) {
        const double celkem = c.value(QStringLiteral("Celkem")).toDouble();
        for (size_t i = 0; i < m_suma.size(); ++i) {
            m_suma[i] += celkem;
            ++m_pocet[i];
        }
    });
    // The grand total comes from slot 0, which no footer clears; only the start of a run does.
    report::Band &s = r.summary(polozkovy ? 60 : 66);
    if (polozkovy) {
        s.text(74, 2, 74, 5, QStringLiteral("C E L K O V Ý   S O U Č E T :")).bold();
        s.expr(148, 2, 22, 5, [this](const report::Context &) { return castka(m_suma[0]); }).right().bold();
    } else {
        s.expr(0, 2, 20, 5, [this](const report::Context &) { return QString::number(m_pocet[0]); }).bold();
        s.expr(20, 2, 30, 5, [this](const report::Context &) { return castka(m_suma[0]); }).right().bold();
        s.text(55, 2, 100, 5, QStringLiteral("C E L K O V Ý     S O U Č E T")).bold();
    }
    s.text(0, 9, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    podpisy(s, 18);
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
}

TiskDdm::~TiskDdm() = default;

// Reads the work table in the order of its index By_Tr1. The groups break when a key value
// changes, so rows with equal keys must come together, or a group would be split and its sum
// printed in parts.
void TiskDdm::nactiData(db::Database &invMaj, const QString &tabulka)
{
    db::Cursor kurzor(invMaj, tabulka, QStringLiteral("By_Tr1"));
    report::CursorSource zdroj(kurzor);
    m_report->setData(zdroj);
}

// ---- TForm16

TForm16::TForm16(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(QStringLiteral("Tiskové výstupy DDM"));
    auto *g = new QGridLayout;
    // Kind c accepts whole numbers and d numbers with two decimals; another letter, such as t,
    // leaves only the length limit.
    auto box = [this](const QString &jmeno, int delka, char druh) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        e->setMaxLength(delka);
        if (druh == 'c')
            framework::filtrujCelaCisla(e, delka);
        else if (druh == 'd')
            framework::filtrujDesetinna(e, 2, delka);
        return e;
    };
    // The order of the rows is the order of z.rozsahy, since zadani() copies the boxes by index.
    // The loop below runs to ddm::PocetRozsahu, so the table must have exactly that many entries.
    const std::tuple<const char *, const char *, const char *, int, char> rozsahy[] = {
        {"1. Středisko", "Edit1", "Edit2", 2, 'c'},        {"2. Místnost", "Edit3", "Edit4", 6, 'c'},
        {"3. Odpovědná osoba", "Edit5", "Edit6", 6, 'c'},  {"4. Skupina", "Edit7", "Edit8", 6, 'c'},
        {"7. Cena", "Edit13", "Edit14", 15, 'd'},          {"8. Celkem Kč", "Edit15", "Edit16", 15, 'd'},
        {"Majetkový účet SU", "scMajUcetSUOd", "scMajUcetSUDo", 3, 'c'},
        {"Majetkový účet AU", "scMajUcetAUOd", "scMajUcetAUDo", 3, 'c'}};
    g->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    int r = 1;
    for (int i = 0; i < ddm::PocetRozsahu; ++i) {
        const auto &[popis, od, do_, delka, druh] = rozsahy[i];
        g->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        m_rozsahy[size_t(i)] = {box(QLatin1String(od), delka, druh), box(QLatin1String(do_), delka, druh)};
        g->addWidget(m_rozsahy[size_t(i)][0], r, 1);
        g->addWidget(m_rozsahy[size_t(i)][1], r, 2);
        ++r;
    }
    scfMesicOd = box(QStringLiteral("scfMesicOd"), 2, 'c');
    scfRokOd = box(QStringLiteral("scfRokOd"), 4, 'c');
    scfMesicDo = box(QStringLiteral("scfMesicDo"), 2, 'c');
    scfRokDo = box(QStringLiteral("scfRokDo"), 4, 'c');
    g->addWidget(new QLabel(QStringLiteral("Období (měsíc a rok)"), this), r, 0);
    auto *od = new QHBoxLayout;
    od->addWidget(scfMesicOd);
    od->addWidget(scfRokOd);
    auto *do_ = new QHBoxLayout;
    do_->addWidget(scfMesicDo);
    do_->addWidget(scfRokDo);
    g->addLayout(od, r, 1);
    g->addLayout(do_, r++, 2);
    scfCislo = box(QStringLiteral("scfCislo"), 8, 't');
    Edit11 = box(QStringLiteral("Edit11"), 30, 't');
    scKlice = box(QStringLiteral("scKlice"), 100, 't');
    Edit17 = box(QStringLiteral("Edit17"), 60, 't');
    const std::pair<const char *, framework::TklEdit *> texty[] = {
        {"5. Inventární číslo", scfCislo}, {"6. Název", Edit11}, {"Rozlišovací klíče", scKlice},
        {"Nadpis sestavy (prázdné pro přednastavený nadpis)", Edit17}};
    for (const auto &[popis, e] : texty) {
        g->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        g->addWidget(e, r++, 1, 1, 2);
    }
    // Both radio buttons have the dialog as parent, which makes them exclude each other without a
    // button group; zadani() therefore reads just the first.
    rbNenulove = new QRadioButton(QStringLiteral("jen nenulové položky"), this);
    rbNenulove->setObjectName(QStringLiteral("RadioButton1"));
    rbVsechny = new QRadioButton(QStringLiteral("všechny položky"), this);
    rbVsechny->setObjectName(QStringLiteral("RadioButton2"));
    rbNenulove->setChecked(true);
    g->addWidget(rbNenulove, r, 1);
    g->addWidget(rbVsechny, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Třídit řádkem (od nejvyššího hlediska)"), this), r, 0);
    auto *tr = new QHBoxLayout;
    // The names continue the series: Edit21 to Edit23 for sorting, and Edit24 to Edit26 for sums
    // in the next loop. Sort keys run from the highest level, sum keys from the lowest, so the
    // first sum box is the innermost group.
    for (int i = 0; i < 3; ++i)
        tr->addWidget(m_trideni[size_t(i)] = box(QStringLiteral("Edit%1").arg(21 + i), 2, 'c'));
    g->addLayout(tr, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Součtovat po řádku (od nejnižšího hlediska)"), this), r, 0);
    auto *so = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        so->addWidget(m_soucty[size_t(i)] = box(QStringLiteral("Edit%1").arg(24 + i), 2, 'c'));
    g->addLayout(so, r++, 1, 1, 2);
    // These are the numbers the user types into the sort and sum boxes. They must agree with the
    // numbered labels of the fields and with the test for key 7 in the report.
    auto *klice = new QLabel(QStringLiteral("1. Středisko\n2. Místnost\n3. Odpovědná osoba\n4. Skupina\n"
                                            "5. Inventární číslo\n6. Název\n7. Cena\n8. Celkem Kč"),
                             this);
    acPolozkove = framework::pridejAkci(this, QStringLiteral("acPolozkove"), QStringLiteral("Položkově"));
    acSumarne = framework::pridejAkci(this, QStringLiteral("acSumarne"), QStringLiteral("Sumárně"));
    acPrerusit = framework::pridejAkci(this, QStringLiteral("acPrerusit"), QStringLiteral("Přerušit"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // Visible only during a run, and its visibility also serves as the sign that a run is in
    // progress.
    acPrerusit->setVisible(false);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QAction *a : {acPolozkove, acSumarne, acPrerusit, acVse, acZpet})
        tlacitka->addWidget(framework::tlacitkoAkce(a, this));
    m_prubeh = new QProgressBar(this);
    m_prubeh->hide();
    auto *stred = new QHBoxLayout;
    stred->addWidget(klice);
    stred->addLayout(g, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(stred);
    layout->addLayout(tlacitka);
    layout->addWidget(m_prubeh);
    connect(acPolozkove, &QAction::triggered, this, [this] { framework::guarded([this] { beh(true); }); });
    connect(acSumarne, &QAction::triggered, this, [this] { framework::guarded([this] { beh(false); }); });
    // Only raises a flag. The click arrives through processEvents inside beh, whose progress
    // callback then returns false to stop the filling.
    connect(acPrerusit, &QAction::triggered, this, [this] { m_preruseno = true; });
    connect(acVse, &QAction::triggered, this, &TForm16::Button5Click);
    // Going back is ignored during a run, because beh is still on the stack and working with this
    // dialog.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (!acPrerusit->isVisible())
            reject();
    });
}

// Keeps a pointer without owning it, so stav must outlive its use here. Until it is set, beh does
// nothing.
void TForm16::nastavStav(StavMajetku &stav)
{
    m_stav = &stav;
}

void TForm16::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance after the window was
    // minimised; clearing the boxes then would lose what the user has typed.
    if (e->spontaneous())
        return;
    framework::vzhled(this);
    Button5Click();
    m_rozsahy[0][0]->setFocus();
}

void TForm16::Button5Click()
{
    // The restrictions and the title go; the sort and sum keys stay.
    for (auto &dvojice : m_rozsahy)
        for (framework::TklEdit *e : dvojice)
            e->clear();
    for (framework::TklEdit *e : {scfMesicOd, scfRokOd, scfMesicDo, scfRokDo, scfCislo, Edit11, scKlice, Edit17})
        e->clear();
}

// Collects the boxes as plain text without judging them; beh has them checked before they are
// used.
ddm::ZadaniTisku TForm16::zadani() const
{
    ddm::ZadaniTisku z;
    for (int i = 0; i < ddm::PocetRozsahu; ++i)
        z.rozsahy[size_t(i)] = {m_rozsahy[size_t(i)][0]->text(), m_rozsahy[size_t(i)][1]->text()};
    z.mesicOd = scfMesicOd->text();
    z.rokOd = scfRokOd->text();
    z.mesicDo = scfMesicDo->text();
    z.rokDo = scfRokDo->text();
    z.cislo = scfCislo->text();
    z.nazev = Edit11->text();
    z.klice = scKlice->text();
    z.jenNenulove = rbNenulove->isChecked();
    z.nadpis = Edit17->text();
    for (int i = 0; i < 3; ++i) {
        z.trideni[size_t(i)] = m_trideni[size_t(i)]->text();
        z.soucty[size_t(i)] = m_soucty[size_t(i)]->text();
    }
    return z;
}

// Switches between idle and running. Starting a second run or clearing the boxes is blocked while
// events are processed during the first.
void TForm16::butonky(bool behem)
{
    acPrerusit->setVisible(behem);
    for (QAction *a : {acPolozkove, acSumarne, acVse})
        a->setEnabled(!behem);
    m_prubeh->setVisible(behem);
}

// Runs one print: check the input, work out the limits, fill the work table, then preview. A
// failure in the first two steps is shown to the user and ends the run before the database is
// opened.
void TForm16::beh(bool polozkovy)
{
    if (!m_stav)
        return;
    // A snapshot of the boxes. They stay editable during the run, and the filling and the report
    // must both use the same values.
    const ddm::ZadaniTisku z = zadani();
    if (const io::Status s = ddm::proved_kontrolu_zadani(z); !s) {
        ui::information(s.error());
        return;
    }
    const io::Result<ddm::MezeTisku> meze = ddm::nastav_meze(z, m_stav->firma.rok);
    if (!meze) {
        ui::information(meze.error());
        // Guesses which month to correct. If the starting month is blank or between 1 and 12, the
        // focus goes to the closing one; a starting month of 13 gets the focus itself.
        const int od = scfMesicOd->text().trimmed().toInt();
        (scfMesicOd->text().trimmed().isEmpty() || (od >= 1 && od <= 12) ? scfMesicDo : scfMesicOd)->setFocus();
        return;
    }
    db::Database invMaj(m_stav->dir_inv_maj);
    // Without this an interruption of the previous run would stop the new one at its first
    // progress report.
    m_preruseno = false;
    butonky(true);
    QElapsedTimer obnova;
    obnova.start();
    std::unique_ptr<db::WorkTable> tabulka;
    try {
        // Called by naplnTisk as it proceeds; the return value tells it whether to go on. The
        // display and pending events are handled only when over 100 ms have passed, so that
        // redrawing doesn't slow the filling.
        tabulka = ddm::naplnTisk(invMaj, z, meze.value(), polozkovy, [&](int hotovo, int celkem) {
            if (obnova.elapsed() > 100) {
                // A maximum of 0 would turn QProgressBar into a busy indicator, so it is kept at 1
                // or more.
                m_prubeh->setMaximum(std::max(celkem, 1));
                m_prubeh->setValue(hotovo);
                QApplication::processEvents();
                obnova.restart();
            }
            return !m_preruseno;
        });
    } catch (...) {
        // The buttons must be restored on a failure too, otherwise the dialog would stay in its
        // running state and refuse to go back. The exception is passed on to the guarded call
        // around beh.
        butonky(false);
        throw;
    }
    butonky(false);
    // Without a table there is nothing to print, so the dialog simply returns to its idle state.
    if (!tabulka)
        return;
    // Declared after invMaj and tabulka, so it is destroyed before them; the work table and the
    // database remain available for the whole preview.
    TiskDdm tisk(polozkovy, m_stav->firma.udaje, m_stav->firma.rok, z, meze.value());
    tisk.nactiData(invMaj, tabulka->name());
    tisk.QuickRep1().preview();
}

} // namespace assets
