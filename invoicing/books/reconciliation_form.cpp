/*
 * Runs the monthly check of received invoices against the ledger from one modal window and spreads
 * its outcome over three tabs. otevri stores the company, showEvent hides the result of the
 * previous opening, and acZkontrolujExecute opens both databases and hands zkontroluj a progress
 * callback. That callback pumps the event loop, so the window reacts while the check is still on
 * the stack. Meanwhile m_bezi holds off a second start and Zpět, and m_preruseno carries a click
 * on Přerušit back to the check.
 */
#include "invoicing/books/reconciliation_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// A line of column titles: each text from its 1-based position.
QString sloupce(std::initializer_list<std::pair<int, const char *>> texty)
{
    QString s;
    for (const auto &[pozice, text] : texty) {
        // Pads to one character short of the position, so the text starts exactly on it: after
        // "kniha" (columns 15 to 19) position 21 adds one space. leftJustified does not cut, so
        // positions must rise and leave room, or a title slides to the right.
        s = s.leftJustified(pozice - 1, QLatin1Char(' '));
        s += QString::fromUtf8(text);
    }
    return s;
}

// Titles over the columns of the result lines; a not-evaluated line has its bars and columns elsewhere.
QString zahlavi(bool nevyhodnocene)
{
    // The three lines go into one label above the list; they line up with the rows only because
    // both use the same fixed-width font.
    QStringList radky;
    if (!nevyhodnocene) {
        radky << sloupce({{14, "|"}, {16, "údaje z knihy došlých faktur"}, {48, "|"}, {50, "Údaje z účetnictví"}})
              << sloupce({{1, "Číslo faktury"}, {14, "|"}, {15, "kniha"}, {21, "fakturováno"}, {38, "zaplaceno"}, {48, "|"},
                          {50, "zúčtováno Kč"}, {65, "zúčtováno Kč"}, {78, "úč. doklad"}})
              << sloupce({{14, "|"}, {15, "číslo"}, {30, "Kč"}, {45, "Kč"}, {48, "|"}, {53, "u faktury"}, {69, "u plateb"},
                          {79, "u faktury"}});
    } else {
        radky << sloupce({{14, "|"}, {16, "údaje z knihy došlých faktur"}, {50, "|"}, {52, "Údaje z účetnictví"}})
              << sloupce({{1, "Číslo faktury"}, {14, "|"}, {18, "fakturováno"}, {34, "zaplaceno"}, {44, "počet"}, {50, "|"},
                          {53, "zúčtováno Kč"}, {67, "zúčtováno Kč"}, {80, "počet"}})
              << sloupce({{14, "|"}, {27, "Kč"}, {42, "Kč"}, {46, "vět"}, {50, "|"}, {56, "u faktury"}, {71, "u plateb"},
                          {82, "vět"}});
    }
    return radky.join(QLatin1Char('\n'));
}

} // namespace

TForm33::TForm33(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(QStringLiteral("Kontrola došlých faktur na účetnictví"));
    auto *mesic = new framework::TklEdit(this);
    mesic->setObjectName(QStringLiteral("scMesic"));
    mesic->setMaxLength(2);
    framework::filtrujCelaCisla(mesic, 2);
    scMesic = mesic;
    auto *volba = new QGroupBox(QStringLiteral("Jako číslo faktury se v účetnictví zadává"), this);
    volba->setObjectName(QStringLiteral("RadioGroup1"));
    rbSkutecne = new QRadioButton(QStringLiteral("skutečné číslo faktury"), volba);
    rbSkutecne->setObjectName(QStringLiteral("rbSkutecne"));
    rbPoradove = new QRadioButton(QStringLiteral("pořadové číslo faktury"), volba);
    rbPoradove->setObjectName(QStringLiteral("rbPoradove"));
    rbSkutecne->setChecked(true);
    auto *vl = new QVBoxLayout(volba);
    vl->addWidget(rbSkutecne);
    vl->addWidget(rbPoradove);

    acZkontroluj = framework::pridejAkci(this, QStringLiteral("acZkontroluj"), QStringLiteral("Zkontroluj"));
    acPrerusit = framework::pridejAkci(this, QStringLiteral("acPrerusit"), QStringLiteral("Přerušit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The index ties everything together: tab, ListBox entry, Vysledek value and the order of
    // lists in zobraz. Index 2 is the not-evaluated list, hence its own titles.
    for (int i = 0; i < 3; ++i) {
        auto *strana = new QWidget(PageControl1);
        strana->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        auto *hlava = new QLabel(zahlavi(i == 2), strana);
        hlava->setFont(pevne);
        ListBox[size_t(i)] = new QListWidget(strana);
        ListBox[size_t(i)]->setObjectName(QStringLiteral("ListBox%1").arg(i + 1));
        ListBox[size_t(i)]->setFont(pevne);
        auto *sl = new QVBoxLayout(strana);
        sl->addWidget(hlava);
        sl->addWidget(ListBox[size_t(i)], 1);
        PageControl1->addTab(strana, titulek(Vysledek(i), 0));
    }

    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Měsíc"), this));
    horni->addWidget(scMesic);
    horni->addWidget(volba);
    horni->addStretch();
    // Button names follow from the action names: acZkontroluj gives btZkontroluj.
    for (QAction *a : {acZkontroluj, acPrerusit, acZpet})
        horni->addWidget(framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2)));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(ProgressBar1);
    l->addWidget(PageControl1, 1);
    resize(900, 600);

    connect(acZkontroluj, &QAction::triggered, this, [this] { framework::guarded([this] { acZkontrolujExecute(); }); });
    connect(acPrerusit, &QAction::triggered, this, &TForm33::acPrerusitExecute);
    // Ignored during a check, because processEvents can deliver this action while
    // acZkontrolujExecute is still using the window.
    connect(acZpet, &QAction::triggered, this, [this] {
        if (!m_bezi)
            reject();
    });
    connect(scMesic, &QLineEdit::textChanged, this, &TForm33::nastavZkontroluj);
    nastavZkontroluj();
}

TForm33::~TForm33() = default;

void TForm33::otevri(const KontrolaFirmy &firma)
{
    // Taken anew at each opening, since the same window object is reused and the company may
    // differ.
    m_firma = firma;
    scMesic->setFocus();
    ui::execDialog(*this);
}

void TForm33::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example after minimizing; going on
    // would hide a result the user is still reading.
    if (e->spontaneous())
        return;
    framework::vzhled(this);
    // The lists keep their old lines but stay hidden until zobraz fills them for this opening.
    PageControl1->setVisible(false);
    PageControl1->setCurrentIndex(0);
    acPrerusit->setVisible(false);
    ProgressBar1->setValue(0);
    scMesic->setFocus();
}

void TForm33::nastavZkontroluj()
{
    // Empty or unreadable text converts to 0 and so falls outside 1 to 12.
    const int m = scMesic->text().trimmed().toInt();
    acZkontroluj->setEnabled(!m_bezi && m >= 1 && m <= 12);
}

void TForm33::acPrerusitExecute()
{
    // Only raises a flag; the check learns of it from the return value of its next progress
    // callback.
    m_preruseno = true;
}

void TForm33::acZkontrolujExecute()
{
    const int mesic = scMesic->text().trimmed().toInt();
    // Repeats the test of nastavZkontroluj, because this public method can also be called without
    // going through the action.
    if (m_bezi || mesic < 1 || mesic > 12)
        return;
    // Must be cleared before the start, or an interruption of the previous run would stop this one
    // at its first callback.
    m_preruseno = false;
    m_bezi = true;
    acPrerusit->setVisible(true);
    nastavZkontroluj();
    // Shared by the normal and the failing way out. m_bezi has to drop before nastavZkontroluj,
    // which would otherwise keep the action disabled.
    const auto konec = [this] {
        m_bezi = false;
        acPrerusit->setVisible(false);
        nastavZkontroluj();
    };
    std::optional<VysledekKontroly> v;
    try {
        // Both databases are opened inside the try, so a failure to open also brings the window
        // back to its idle state; they close when the block ends.
        db::Database faktury(m_firma.dirFaktury);
        db::Database ucet(m_firma.dirUcet);
        const ZadaniKontroly z{m_firma.rok, mesic, m_firma.ucetDodavatelu,
                               rbPoradove->isChecked() ? CisloVUcetnictvi::PoradoveCislo : CisloVUcetnictvi::SkutecneCislo};
        QElapsedTimer obnova;
        obnova.start();
        v = zkontroluj(faktury, ucet, z, [&](int hotovo, int celkem) {
            // Redraws at most about every 50 ms to keep a long run fast, but lets the last step
            // through so that the bar ends full.
            if (obnova.elapsed() > 50 || hotovo == celkem) {
                // A maximum of 0 would turn QProgressBar into an endless busy indicator, so an
                // empty check uses 1.
                ProgressBar1->setMaximum(std::max(celkem, 1));
                ProgressBar1->setValue(hotovo);
                // Lets the click on Přerušit in; the return below then already sees the flag it
                // set.
                QApplication::processEvents();
                obnova.restart();
            }
            return !m_preruseno;
        });
    } catch (...) {
        konec();
        // Passed on to the guarded call around the action, once the window is usable again.
        throw;
    }
    konec();
    // An interrupted run leaves the previous result as it was.
    if (v)
        zobraz(*v);
}

void TForm33::zobraz(const VysledekKontroly &v)
{
    // Pointers into v in tab order, so nothing is copied.
    const QStringList *seznamy[] = {&v.sparovane, &v.neparovane, &v.nevyhodnocene};
    for (int i = 0; i < 3; ++i) {
        ListBox[size_t(i)]->clear();
        ListBox[size_t(i)]->addItems(*seznamy[i]);
        PageControl1->setTabText(i, titulek(Vysledek(i), int(seznamy[i]->size())));
    }
    PageControl1->setVisible(true);
}

} // namespace invoicing
