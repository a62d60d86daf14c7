/*
 * Shows the monthly recap as a read-only grid with a "<<<" marker beside unbalanced months, and
 * builds a printable breakdown by batch for one month. The constructor lays out the widgets, nacti
 * fills them and keeps a copy of the figures, and showEvent sets the markers from that copy, so
 * nacti has to run before the window is shown. Grid row, marker and month are tied by position:
 * slot i of the recap is grid row i + 1 and marker i. The breakdown does not use the copy;
 * statistika reads the journal again.
 */
#include "ledger/posting/monthly_recap_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "platform/io/clock.h"
#include "platform/report/datasource.h"
#include "platform/report/report.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger {

// Builds an empty form: captions, markers and buttons are set here, while the figures come with
// nacti. The object names matter, since the handlers find "Button1" by its name.
TForm16::TForm16(QString ucetFolder, int rok, framework::FiremniUdaje firma, QWidget *parent)
    : QDialog(parent), m_ucetFolder(std::move(ucetFolder)), m_rok(rok), m_firma(std::move(firma))
{
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(QStringLiteral("Rekapitulace dosud zúčtovaných položek"));
    framework::setHelpFile(this, QStringLiteral("uc_rekapitulace"));
    auto *l = new QVBoxLayout(this);
    auto *radek = new QHBoxLayout;
    // Row 0 and column 0 hold the captions, which leaves 13 rows for the opening state and the
    // months and 6 columns for the cells of bunkyRekapitulace.
    m_grid = new QTableWidget(14, 7, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    const QStringList sloupce = {QStringLiteral("Dávek"), QStringLiteral("Položek"), QStringLiteral("Bez oprav"),
                                 QStringLiteral("Kontrolní číslo MD"), QStringLiteral("Kontrolní číslo DAL"),
                                 QStringLiteral("Poslední datum")};
    const QStringList radky = {QStringLiteral("Stav k 1.1."), QStringLiteral("Leden "),  QStringLiteral("Únor "),
                               QStringLiteral("Březen "),     QStringLiteral("Duben "),  QStringLiteral("Květen "),
                               QStringLiteral("Červen "),     QStringLiteral("Červenec "), QStringLiteral("Srpen "),
                               QStringLiteral("Září "),       QStringLiteral("Říjen "),  QStringLiteral("Listopad "),
                               QStringLiteral("Prosinec ")};
    m_grid->installEventFilter(this);
    const QColor hlavicka = m_grid->palette().color(QPalette::Button);
    // A new QTableWidget has no items and item() would return null, so each cell gets one here;
    // the caption loops below and nacti write through item() unchecked.
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 7; ++c) {
            auto *it = new QTableWidgetItem;
            if (r == 0 || c == 0)
                it->setBackground(hlavicka);
            m_grid->setItem(r, c, it);
        }
    for (int c = 1; c <= 6; ++c)
        m_grid->item(0, c)->setText(sloupce[c - 1]);
    for (int r = 1; r <= 13; ++r)
        m_grid->item(r, 0)->setText(radky[r - 1]);
    radek->addWidget(m_grid, 1);
    auto *znacky = new QVBoxLayout;
    for (int i = 0; i < 13; ++i) {
        // Object names count from 1 as the grid rows do, while the array counts from 0: lbZnacka1
        // is the marker of the opening state.
        m_znacky[i] = new QLabel(QStringLiteral("<<<"), this);
        m_znacky[i]->setObjectName(QStringLiteral("lbZnacka%1").arg(i + 1));
        znacky->addWidget(m_znacky[i]);
    }
    radek->addLayout(znacky);
    l->addLayout(radek);
    auto *info = new QGridLayout;
    m_vytvoreno = new QLabel(this);
    m_vytvoreno->setObjectName(QStringLiteral("Label8"));
    m_zapis = new QLabel(this);
    m_zapis->setObjectName(QStringLiteral("Label9"));
    info->addWidget(new QLabel(QStringLiteral("vytvořeno"), this), 0, 0);
    info->addWidget(m_vytvoreno, 0, 1);
    info->addWidget(new QLabel(QStringLiteral("poslední zápis"), this), 1, 0);
    info->addWidget(m_zapis, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("- <<< označují nepodvojné účtování v daném měsíci"), this), 0, 2);
    info->addWidget(new QLabel(QStringLiteral("- červený řádek označuje účetně uzavřený měsíc"), this), 1, 2);
    l->addLayout(info);
    auto *dole = new QHBoxLayout;
    dole->addWidget(new QLabel(QStringLiteral("Období"), this));
    m_mesice = new QComboBox(this);
    m_mesice->setObjectName(QStringLiteral("scMesice"));
    m_mesice->addItems({QStringLiteral("leden"), QStringLiteral("únor"), QStringLiteral("březen"),
                        QStringLiteral("duben"), QStringLiteral("květen"), QStringLiteral("červen"),
                        QStringLiteral("červenec"), QStringLiteral("srpen"), QStringLiteral("září"),
                        QStringLiteral("říjen"), QStringLiteral("listopad"), QStringLiteral("prosinec")});
    dole->addWidget(m_mesice);
    m_rozepis = new QPushButton(QStringLiteral("Rozepiš"), this);
    m_rozepis->setObjectName(QStringLiteral("Button3"));
    // Buttons in a dialog are auto-default in Qt and would take over Enter when focused; without
    // it Enter stays with "Pokračovat...".
    m_rozepis->setAutoDefault(false);
    dole->addWidget(m_rozepis);
    dole->addStretch();
    auto *dale = new QPushButton(QStringLiteral("Pokračovat..."), this);
    dale->setObjectName(QStringLiteral("Button1"));
    dale->setDefault(true);
    dole->addWidget(dale);
    l->addLayout(dole);
    // Connected after addItems, so the first item that Qt selects while the list is filled does
    // not reach this handler.
    connect(m_mesice, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_rozepis->setEnabled(i >= 0); });
    connect(m_rozepis, &QPushButton::clicked, this, [this] {
        // The list starts with January at index 0, so index + 1 is the month; the opening state
        // cannot be broken down here. The button is disabled at index -1, which would otherwise
        // ask for month 0.
        framework::guarded([&] { statistika(m_mesice->currentIndex() + 1)->preview(); });
    });
    connect(dale, &QPushButton::clicked, this, &QDialog::accept);
    auto *zpet = new QAction(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("acZpet"));
    zpet->setShortcut(Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    addAction(zpet);
    resize(820, 460);
    framework::vzhled(this);
}

// Entering the grid goes on to "Pokračovat...": the grid is only read.
bool TForm16::eventFilter(QObject *o, QEvent *e)
{
    // The focus is only passed on; the event itself still goes to the base class and then to the
    // grid.
    if (o == m_grid && e->type() == QEvent::FocusIn)
        findChild<QPushButton *>(QStringLiteral("Button1"))->setFocus();
    return QDialog::eventFilter(o, e);
}

// Writes the data cells of rows 1 to 13 anew, text and colours alike, so nothing of an earlier
// call shows through. The markers are left alone until kontrola_podvojnosti runs.
void TForm16::nacti(const RekapitulaceMesicu &r, const RidUcet &rid)
{
    m_rekapitulace = r;
    m_grid->item(0, 0)->setText(QString::number(m_rok));
    for (int i = 0; i < 13; ++i) {
        const auto bunky = bunkyRekapitulace(r.mesice[i]);
        const bool uzavreno = rid.uzavreno[i];
        for (int c = 1; c <= 6; ++c) {
            QTableWidgetItem *it = m_grid->item(i + 1, c);
            QString text = bunky[c - 1];
            // Columns 4 and 5 are the debit and credit sums. Whether a cell is empty is decided by
            // bunkyRekapitulace, where zero gives no text; a filled one is formatted again from
            // the number, with two decimals and the currency.
            if ((c == 4 || c == 5) && !text.isEmpty())
                text = framework::cislo_na_text(15, 2, c == 4 ? double(r.mesice[i].md) : double(r.mesice[i].dal)).trimmed()
                       + QStringLiteral(" Kč");
            it->setText(text);
            it->setTextAlignment((c == 6 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // The white and black of an open month are set explicitly, because the same items may
            // still carry the red of a previous call.
            it->setBackground(uzavreno ? QColor(Qt::red) : QColor(Qt::white));
            it->setForeground(uzavreno ? QColor(Qt::white) : QColor(Qt::black));
        }
    }
    // Widths follow the content, so this comes after the texts are in place.
    m_grid->resizeColumnsToContents();
    m_vytvoreno->setText(casSouboru(r.vytvoreno));
    m_zapis->setText(casSouboru(r.posledniZapis));
}

// Works on the figures kept by nacti. Before the first nacti the sums are all zero and no marker
// shows.
void TForm16::kontrola_podvojnosti()
{
    for (int i = 0; i < 13; ++i)
        m_znacky[i]->setVisible(m_rekapitulace.mesice[i].nepodvojny());
}

// isHidden tells whether the marker itself was hidden; isVisible would also be false while the
// whole window is not shown. Row 1 maps to array index 0.
bool TForm16::znacka(int radek) const { return !m_znacky[radek - 1]->isHidden(); }

// Starts each showing with no month chosen. The button is disabled explicitly because the combo
// signals only a change: if the index is already -1, the handler that disables it does not run.
void TForm16::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    m_mesice->setCurrentIndex(-1);
    m_rozepis->setEnabled(false);
    kontrola_podvojnosti();
    findChild<QPushButton *>(QStringLiteral("Button1"))->setFocus();
}

// Builds the report without showing it; the caller previews it. It opens the database itself, so
// the breakdown reflects the journal at this moment, which may be later than the recap on screen.
std::unique_ptr<report::Report> TForm16::statistika(int mesic) const
{
    auto r = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
    r->setFormName(QStringLiteral("TForm31"));
    r->setTitle(QStringLiteral("rozpis podkladů"));
    db::Database ucet(m_ucetFolder);
    const StatistikaMesice s = statistikaMesice(ucet, m_rok, mesic);
    report::Band &t = r->title(36);
    t.text(0, 0, 120, 6, m_firma.Adr1).bold();
    t.text(0, 6, 120, 5, m_firma.Adr2);
    t.text(0, 11, 120, 5, m_firma.Adr3);
    t.text(130, 0, 60, 6, io::Clock::now().toString(QStringLiteral("d.M.yyyy H:mm"))).right();
    t.text(0, 18, 190, 7, QStringLiteral("STATISTIKA  POŘÍZENÝCH  ÚDAJŮ  ") + QString::number(mesic) + u'/'
                              + QString::number(m_rok))
        .sized(12)
        .bold();
    t.text(0, 27, 60, 5, QStringLiteral("Rok: ") + QString::number(m_rok));
    report::Band &h = r->columnHeader(12);
    // Positions and widths match the data columns below; the 70 wide heading at 70 spans debit (70
    // to 105) and credit (105 to 140).
    const struct {
        double x, w;
        const char *a, *b;
    } hlavicky[] = {{0, 20, "číslo", "dávky"},          {20, 25, "položky", "celkem"},
                    {45, 25, "bez opravo-", "vaných vět"}, {70, 70, "k o n t r o l n í   č í s l a", "má dáti        dal"},
                    {140, 50, "p ů v o d", "účetních položek"}};
    for (const auto &k : hlavicky) {
        h.text(k.x, 0, k.w, 5, QString::fromUtf8(k.a)).center();
        h.text(k.x, 5, k.w, 5, QString::fromUtf8(k.b)).center();
    }
    // One formatter serves batch rows and total. Its order has to match sloupce, xs and ws, since
    // they are joined by index only.
    auto pole = [](const StatistikaDavky &b) {
        return QStringList{QString::number(b.davka) + u'.', QString::number(b.polozek), QString::number(b.bezOprav),
                           framework::cislo_na_text(15, 2, b.md), framework::cislo_na_text(15, 2, b.dal), b.puvod};
    };
    // One data row a batch: the batch lines print as the report's rows.
    const QStringList sloupce = {QStringLiteral("Davka"), QStringLiteral("Polozek"), QStringLiteral("BezOprav"),
                                 QStringLiteral("Md"),    QStringLiteral("Dal"),     QStringLiteral("Puvod")};
    report::ListSource radky(sloupce);
    for (const StatistikaDavky &b : s.davky) {
        const QStringList p = pole(b);
        radky.add(QVariantList(p.begin(), p.end()));
    }
    r->setData(radky);
    const double xs[] = {0, 20, 45, 70, 105, 140};
    const double ws[] = {20, 25, 25, 35, 35, 50};
    report::Band &d = r->detail(5);
    // The fields name the source's columns, so a renamed column has to change in sloupce, which
    // both sides use.
    for (int c = 0; c < 6; ++c)
        d.field(xs[c], 0, ws[c], 5, sloupce[c]).right();
    report::Band &sum = r->summary(14);
    const QStringList p = pole(s.celkem);
    sum.text(0, 0, 20, 5, QStringLiteral("Celkem:")).bold();
    // Columns 1 to 4 only: the total's batch number is the placeholder -1, and its origin is
    // merely that of the last row, so neither is printed.
    for (int c = 1; c < 5; ++c)
        sum.text(xs[c], 0, ws[c], 5, p[c]).right();
    sum.text(0, 7, 190, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    r->pageFooter(6).system(0, 0, 60, 5, report::System::Page, QStringLiteral("Strana "));
    return r;
}

} // namespace ledger
