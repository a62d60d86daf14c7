/*
 * Two windows for attendance: a list of employees for one month and an editor for one employee's
 * month. The list loads through dotaz_dochazky with the filter kept in m_filtr. For an edit it
 * reads the record, passes it to TForm163::load, runs the dialog and, once that is accepted,
 * stores what collect() returns; the editor itself does not touch the database. otevri sets
 * folder, year and month and has to run before the list is shown, because showing it loads the
 * data.
 */
#include "payroll/registers/attendance_form.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/registers/day_funds.h"
#include "payroll/registers/register_prints.h"
#include "payroll/registers/register_writes.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {
// Monday comes first, so the index is QDate::dayOfWeek() less 1: Sunday, 7, reads entry 6.
const char *const kZkratky[] = {"Po", "Út", "St", "Čt", "Pá", "So", "Ne"};
const QColor kZluta{0xFF, 0xFF, 0x00};
const QColor kStribrna{0xC0, 0xC0, 0xC0};

// Changes one colour role on a copy of the palette and sets the copy back, which leaves the other
// roles of the widget as they were.
void obarvi(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Empty or unreadable text counts as 0, so a cleared box means no hours.
double cislo(const QString &t)
{
    return desetinne_cislo(t.trimmed()).value_or(0);
}

// The model always carries hours and letters of 31 days. Switching the view therefore only changes
// the grid columns and needs no new query.
std::vector<ui::TableColumn> sloupceModelu()
{
    std::vector<ui::TableColumn> s{{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 60, QStringLiteral("0")},
                                   {QStringLiteral("Pracovnik"), QStringLiteral("Pracovník"), 180}};
    for (int d = 1; d <= 31; ++d)
        s.push_back({QStringLiteral("Hod%1").arg(d), QStringLiteral("%1.").arg(d), 34});
    for (int d = 1; d <= 31; ++d)
        s.push_back({QStringLiteral("Typ%1").arg(d), QStringLiteral("%1.").arg(d), 34});
    s.push_back({QStringLiteral("Poznamka"), QStringLiteral("Poznámka")});
    return s;
}
} // namespace

// Builds the boxes for 31 days once; load() later hides those the month does not have, so one
// window serves all months.
TForm163::TForm163(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form163"));
    setWindowTitle(QStringLiteral("Zadání docházky"));
    lbPracovnik = new QLabel(this);
    lbPracovnik->setObjectName(QStringLiteral("lbPracovnik"));
    lbMesic = new QLabel(this);
    lbMesic->setObjectName(QStringLiteral("lbMesic"));
    auto *dny = new QGridLayout;
    dny->setVerticalSpacing(1);
    // The days stand in two halves of four grid columns each, starting at column 0 and column 4;
    // row 0 holds the headings.
    for (int sloupec : {0, 4}) {
        dny->addWidget(new QLabel(QStringLiteral("Odpracováno"), this), 0, sloupec + 2);
        dny->addWidget(new QLabel(QStringLiteral("Nepřítomnost"), this), 0, sloupec + 3);
    }
    QWidget *predchozi = nullptr;
    for (int d = 1; d <= 31; ++d) {
        const auto i = std::size_t(d - 1);
        lbDen[i] = new QLabel(QString::number(d), this);
        lbDen[i]->setObjectName(QStringLiteral("lbDen%1").arg(d));
        // Without this the label would not paint the background with which load() marks a holiday.
        lbDen[i]->setAutoFillBackground(true);
        lbTyden[i] = new QLabel(this);
        lbTyden[i]->setObjectName(QStringLiteral("lbTyden%1").arg(d));
        edHod[i] = new framework::TklEdit(this);
        edHod[i]->setObjectName(QStringLiteral("edHod%1").arg(d));
        edHod[i]->setEditType(framework::etFloat);
        edHod[i]->setMaxLength(5);
        edHod[i]->setFixedWidth(50);
        edHod[i]->installEventFilter(this);
        edTyp[i] = new QLineEdit(this);
        edTyp[i]->setObjectName(QStringLiteral("edTyp%1").arg(d));
        edTyp[i]->setMaxLength(1);
        edTyp[i]->setFixedWidth(28);
        edTyp[i]->installEventFilter(this);
        // Sixteen days to a half: day 16 goes to row 16 of the first half, day 17 to row 1 at
        // column 4, day 31 to row 15 there.
        const int sloupec = (d - 1) / 16 * 4;
        const int radek = (d - 1) % 16 + 1;
        dny->addWidget(lbDen[i], radek, sloupec);
        dny->addWidget(lbTyden[i], radek, sloupec + 1);
        dny->addWidget(edHod[i], radek, sloupec + 2);
        dny->addWidget(edTyp[i], radek, sloupec + 3);
        // Tab runs from the hours of a day to its letter and on to the hours of the next day.
        // Enter in a letter box follows the same chain in eventFilter.
        if (predchozi)
            setTabOrder(predchozi, edHod[i]);
        setTabOrder(edHod[i], edTyp[i]);
        predchozi = edTyp[i];
    }
    lbLegenda = new QLabel(legenda_nepritomnosti().join(QLatin1Char('\n')), this);
    lbLegenda->setObjectName(QStringLiteral("lbLegenda"));
    lbLegenda->hide();

    edPoznamka = new QLineEdit(this);
    edPoznamka->setObjectName(QStringLiteral("edPoznamka"));
    edPoznamka->setMaxLength(255);
    // The sums are ordinary edit boxes: acPrepocitej fills them, but the user may type over them,
    // and collect() takes what they show.
    const auto soucet = [this](const char *jmeno, framework::TEditType typ) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setEditType(typ);
        return e;
    };
    edSumaHod = soucet("edSumaHod", framework::etFloat);
    edSumaOdprac = soucet("edSumaOdprac", framework::etInteger);
    edSumaNeodprac = soucet("edSumaNeodprac", framework::etInteger);
    auto *spodek = new QGridLayout;
    spodek->addWidget(new QLabel(QStringLiteral("Poznámka"), this), 0, 0);
    spodek->addWidget(edPoznamka, 0, 1, 1, 3);
    spodek->addWidget(new QLabel(QStringLiteral("Odpracovaných hodin"), this), 1, 0);
    spodek->addWidget(edSumaHod, 1, 1);
    spodek->addWidget(new QLabel(QStringLiteral("Odpracovaných dnů"), this), 2, 0);
    spodek->addWidget(edSumaOdprac, 2, 1);
    spodek->addWidget(new QLabel(QStringLiteral("Neodpracovaných dnů"), this), 3, 0);
    spodek->addWidget(edSumaNeodprac, 3, 1);

    auto *acPrepocitej = framework::pridejAkci(this, QStringLiteral("acPrepocitej"), QStringLiteral("Přepočítej"));
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::Key_F2);
    // setShortcuts replaces the shortcut given at creation, so F2 is listed again. Return and
    // Enter are different keys in Qt, the second being the one on the keypad.
    acUlozit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_Return),
                            QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    spodek->addWidget(framework::tlacitkoAkce(acPrepocitej, this, QStringLiteral("btPrepocitej")), 1, 2);

    auto *stred = new QHBoxLayout;
    stred->addLayout(dny);
    stred->addWidget(lbLegenda, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbPracovnik);
    layout->addWidget(lbMesic);
    layout->addLayout(stred);
    layout->addWidget(new QLabel(QStringLiteral("Chcete-li posuzovat svátek jako odpracovaný den, pak musí být do "
                                                "Nepřítomnosti zapsáno \"S\""),
                                 this));
    layout->addWidget(new QLabel(QStringLiteral("Mezi dny můžete přecházet šipkami ▲ a ▼."), this));
    layout->addLayout(spodek);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acPrepocitej, &QAction::triggered, this, [this] { framework::guarded([this] { acPrepocitejExecute(); }); });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

// Fills the form from one record. The window is used repeatedly, so colours, visibility and texts
// from the previous employee or month have to be set anew here.
void TForm163::load(const DochazkaMesice &d, const QString &pracovnik, int rok)
{
    setResult(QDialog::Rejected); // a window kept for the run starts each use undecided
    framework::vzhled(this);
    // The whole record is kept because the form has no boxes for employee number and month;
    // collect() starts from this copy and so returns them unchanged.
    m_puvodni = d;
    // This limit also governs collect(), the recalculation and the arrow keys.
    m_dnu = framework::dni_v_mesici(d.mesic, rok);
    lbPracovnik->setText(QString::number(d.cislo_pracovnika) + QStringLiteral(" - ") + pracovnik);
    lbMesic->setText(QStringLiteral("Docházka v měsíci ") + mesic_slovy(d.mesic).toLower());
    for (int den = 1; den <= 31; ++den) {
        const auto i = std::size_t(den - 1);
        const QDate datum(rok, d.mesic, den);
        // QDate is invalid for a day the month lacks, such as 30 February.
        const bool existuje = datum.isValid();
        edHod[i]->setVisible(existuje);
        edTyp[i]->setVisible(existuje);
        // Clears the holiday mark of the previous use; it comes before the skip below so that
        // missing days lose it too.
        obarvi(lbDen[i], QPalette::Window, palette().color(QPalette::Window));
        if (!existuje) {
            lbTyden[i]->setText(QStringLiteral("==="));
            obarvi(lbTyden[i], QPalette::WindowText, kStribrna);
            // The hidden boxes keep whatever text they had; that does no harm to the result, as
            // collect() stops reading at m_dnu.
            continue;
        }
        lbTyden[i]->setText(QString::fromUtf8(kZkratky[datum.dayOfWeek() - 1]));
        obarvi(lbTyden[i], QPalette::WindowText, palette().color(QPalette::WindowText));
        // A holiday colours the day number, a weekend (dayOfWeek 6 or 7) the hours box, so a
        // holiday on a Sunday shows both marks.
        if (framework::je_svatek(datum))
            obarvi(lbDen[i], QPalette::Window, kZluta);
        framework::detail::paintBackground(edHod[i], datum.dayOfWeek() >= 6 ? kZluta : QColor(Qt::white));
        edHod[i]->setText(framework::desetinny_text(d.hod[i]));
        edTyp[i]->setText(d.typ[i].trimmed());
    }
    edPoznamka->setText(d.poznamka);
    edSumaHod->setText(framework::desetinny_text(d.suma_hod));
    edSumaOdprac->setText(QString::number(d.suma_odprac));
    edSumaNeodprac->setText(QString::number(d.suma_neodprac));
    lbLegenda->hide();
    edHod[0]->setFocus();
}

// Returns the form as a record, without saving it. Days past the month's end come out as 0 hours
// and no letter: for a February of 28 days that clears days 29 to 31 even if the loaded row had
// values there.
DochazkaMesice TForm163::collect() const
{
    DochazkaMesice d = m_puvodni;
    for (int den = 1; den <= 31; ++den) {
        const auto i = std::size_t(den - 1);
        d.hod[i] = den <= m_dnu ? cislo(edHod[i]->text()) : 0;
        // Trimming and upper case matter for the sums, since prepocitej looks for a capital "S".
        d.typ[i] = den <= m_dnu ? edTyp[i]->text().trimmed().toUpper() : QString();
    }
    d.poznamka = edPoznamka->text();
    d.suma_hod = cislo(edSumaHod->text());
    d.suma_odprac = int(cislo(edSumaOdprac->text()));
    d.suma_neodprac = int(cislo(edSumaNeodprac->text()));
    return d;
}

// Sums what is on screen now, unsaved changes included, and writes only the three sum boxes.
void TForm163::acPrepocitejExecute()
{
    const SouctyDochazky s = prepocitej(collect(), m_dnu);
    edSumaHod->setText(framework::desetinny_text(s.hodin));
    edSumaOdprac->setText(QString::number(s.odpracovano));
    edSumaNeodprac->setText(QString::number(s.neodpracovano));
}

// Refuses only when all three sums are 0; a month with 0 hours and 20 days not worked passes.
// Accepting just closes the dialog, and the caller does the saving.
void TForm163::acUlozitExecute()
{
    if (cislo(edSumaHod->text()) == 0 && cislo(edSumaOdprac->text()) == 0 && cislo(edSumaNeodprac->text()) == 0) {
        ui::information(QStringLiteral("Vyplňte součty."));
        edSumaHod->setFocus();
        return;
    }
    accept();
}

// Handles keys and focus for the day boxes. Returning true swallows the key, so the box itself
// does not see it; everything not handled goes on to QDialog.
bool TForm163::eventFilter(QObject *watched, QEvent *event)
{
    // Finds the day index, 0 to 30, of the watched box or gives -1. It is generic because the
    // hours and the letters are arrays of different widget types.
    const auto den = [&](const auto &edity) {
        for (int d = 0; d < 31; ++d)
            if (watched == edity[std::size_t(d)])
                return d;
        return -1;
    };
    const int hod = den(edHod);
    const int typ = den(edTyp);
    if (hod < 0 && typ < 0)
        return QDialog::eventFilter(watched, event);
    // The legend appears with a letter box and goes away when an hours box gets the focus.
    if (event->type() == QEvent::FocusIn)
        lbLegenda->setVisible(typ >= 0);
    // A typed blank is a valid entry and sits in the box as a character; trimming on leaving makes
    // the box empty again, so a letter can be typed there afterwards in the usual way.
    if (event->type() == QEvent::FocusOut && typ >= 0)
        edTyp[std::size_t(typ)]->setText(edTyp[std::size_t(typ)]->text().trimmed());
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    const int d = hod >= 0 ? hod : typ;
    if (k->key() == Qt::Key_Home) {
        edTyp[0]->setFocus();
        return true;
    }
    // Up and Down stay in the same kind of box and move by one day. On the last day of a 30-day
    // month the target is 29 + 1 = 30, which is not below m_dnu, so the focus stays put; the key
    // is swallowed all the same.
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        const int cil = d + (k->key() == Qt::Key_Down ? 1 : -1);
        if (cil >= 0 && cil < m_dnu)
            (hod >= 0 ? static_cast<QWidget *>(edHod[std::size_t(cil)]) : edTyp[std::size_t(cil)])->setFocus();
        return true;
    }
    // A printable key replaces the letter at once, which the length limit of 1 would otherwise
    // prevent while the box is full. "d" writes "D"; a character that is not accepted is swallowed
    // and changes nothing. Backspace and Delete are not printable and reach the box as usual.
    if (typ >= 0 && k->text().size() == 1 && k->text().at(0).isPrint()) {
        if (const auto p = pismeno_nepritomnosti(k->text().at(0)))
            edTyp[std::size_t(typ)]->setText(QString(*p));
        return true;
    }
    // Enter moves along the tab order, normally to the hours of the next day, and is swallowed so
    // that it does not reach the dialog.
    if (typ >= 0 && framework::jeEnter(event)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TForm162::TForm162(QWidget *parent)
    : SeznamRegistru(QStringLiteral("Form162"), QStringLiteral("Evidence docházky"), sloupceModelu(), parent)
{
    cbMesic = new QComboBox(this);
    cbMesic->setObjectName(QStringLiteral("cbMesic"));
    for (int m = 1; m <= 12; ++m)
        cbMesic->addItem(mesic_slovy(m));
    edCislo = new framework::TklEdit(this);
    edCislo->setObjectName(QStringLiteral("edCislo"));
    framework::filtrujCelaCisla(edCislo, 9);
    edPrijmeni = new framework::TklEdit(this);
    edPrijmeni->setObjectName(QStringLiteral("edPrijmeni"));
    edPrijmeni->setMaxLength(30);
    lbPoznamka = new QLabel(this);
    lbPoznamka->setObjectName(QStringLiteral("lbPoznamka"));
    acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    acPrepnout = framework::pridejAkci(this, QStringLiteral("acPrepnout"), QStringLiteral("Zobrazit nepřítomnost"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"), QKeySequence(Qt::CTRL | Qt::Key_P));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *filtr = new QHBoxLayout;
    filtr->addWidget(cbMesic);
    filtr->addWidget(new QLabel(QStringLiteral("Číslo"), this));
    filtr->addWidget(edCislo);
    filtr->addWidget(new QLabel(QStringLiteral("Příjmení"), this));
    filtr->addWidget(edPrijmeni);
    filtr->addLayout(framework::radekTlacitek(this, {acFiltrovat, acVse}));
    filtr->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtr);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(lbPoznamka);
    layout->addLayout(framework::radekTlacitek(this, {acPrepnout, acUpravit, acTisk, acZpet}));
    resize(1100, 560);

    // All these actions run the same way, through guarded, so a new one needs just a line in this
    // table. acZpet is connected apart because it only closes the window.
    const std::pair<QAction *, void (TForm162::*)()> obsluhy[] = {
        {acFiltrovat, &TForm162::acFiltrovatExecute}, {acVse, &TForm162::acVseExecute},
        {acPrepnout, &TForm162::acPrepnoutExecute},   {acUpravit, &TForm162::acUpravitExecute},
        {acTisk, &TForm162::acTiskExecute}};
    for (const auto &[a, obsluha] : obsluhy)
        connect(a, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(cbMesic, &QComboBox::currentIndexChanged, this, [this] { framework::guarded([this] { nactiSeznam(); }); });
    // Columns 0 and 1 hold number and name, so column 2 is day 1 and the day is column - 1.
    // Weekend days are underlined; the font has to be changed before the shared row painting draws
    // the cell.
    DBGrid1->setCellPainter([this](ui::GridCell &c) {
        const QDate datum(m_rok, cbMesic->currentIndex() + 1, c.column - 1);
        if (c.column >= 2 && datum.isValid() && datum.dayOfWeek() >= 6)
            c.option.font.setUnderline(true);
        framework::kresli_radek_mrizky(c);
    });
    napoj(acUpravit, nullptr, {});
    nastavSloupce();
}

// Prepares the window before it is shown. A month outside 1 to 12 is pulled to the nearest end: 0
// selects January, 13 December.
void TForm162::otevri(const QString &dirMzdy, int rokMezd, int mesic)
{
    otevriSlozku(dirMzdy);
    m_rok = rokMezd;
    // Setting the month would otherwise fire currentIndexChanged and load the list here already;
    // showEvent does the loading.
    const QSignalBlocker b(cbMesic);
    cbMesic->setCurrentIndex(std::clamp(mesic, 1, 12) - 1);
}

void TForm162::showEvent(QShowEvent *event)
{
    SeznamRegistru::showEvent(event);
    framework::guarded([this] { nactiSeznam(); });
}

// The month is the combo index plus 1. The surname is taken exactly as typed, blanks included,
// while the number is trimmed.
FiltrDochazky TForm162::filtr() const
{
    return {cbMesic->currentIndex() + 1, edCislo->text().trimmed(), edPrijmeni->text()};
}

// Text and parameters are both built from m_filtr, not from the input fields, so they fit each
// other even if the fields have been edited since the last load.
QString TForm162::dotaz() const
{
    return dotaz_dochazky(m_filtr).sql;
}

QVariantMap TForm162::parametry() const
{
    return dotaz_dochazky(m_filtr).parametry;
}

// Called without a number it takes over the filter fields; with a number it also returns to that
// employee's row. The search is by number because the row position may differ after a reload; if
// the employee is no longer found, the current row is left alone.
void TForm162::nactiSeznam(const QVariant &naCislo)
{
    // A reload after saving keeps the filter the list was loaded with.
    if (!naCislo.isValid())
        m_filtr = filtr();
    nacti();
    if (naCislo.isValid()) {
        const int r = m_model->rowOf(QStringLiteral("Cislo"), naCislo);
        if (r >= 0)
            DBGrid1->setCurrentRow(r);
    }
    // The columns follow the selected month, 28 to 31 days, and the actions follow the current
    // row, so both are set after the load and the row search.
    nastavSloupce();
    nastavAkce();
}

void TForm162::nastavSloupce()
{
    // Until a year is set the length of the month cannot be computed, so all 31 days get a column.
    const int dnu = m_rok > 0 ? framework::dni_v_mesici(cbMesic->currentIndex() + 1, m_rok) : 31;
    // An employee without an attendance row has NULL here and gets an empty cell, which keeps him
    // apart from one with a stored 0.
    const auto hodiny = [](const QVariant &v) { return v.isNull() ? QString() : framework::desetinny_text(v.toDouble()); };
    std::vector<ui::GridColumn> s{{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 60, Qt::AlignRight | Qt::AlignVCenter, false, {}},
                                  {QStringLiteral("Pracovnik"), QStringLiteral("Pracovník"), 180, Qt::AlignLeft | Qt::AlignVCenter, false, {}}};
    for (int d = 1; d <= dnu; ++d) {
        // The view decides the field prefix: day 5 reads Typ5 for absence or Hod5 for hours. Only
        // the hours need a number format.
        ui::GridColumn c{(nepritomnost ? QStringLiteral("Typ%1") : QStringLiteral("Hod%1")).arg(d), QStringLiteral("%1.").arg(d), 32,
                         Qt::AlignRight | Qt::AlignVCenter, false, {}};
        if (!nepritomnost)
            c.format = hodiny;
        s.push_back(c);
    }
    DBGrid1->setColumns(std::move(s));
}

void TForm162::nastavAkce()
{
    acUpravit->setEnabled(maRadky());
    lbPoznamka->setText(m_model->value(DBGrid1->currentRow(), QStringLiteral("Poznamka")).toString());
}

void TForm162::acFiltrovatExecute()
{
    nactiSeznam();
}

void TForm162::acVseExecute()
{
    // The fields are emptied first because nactiSeznam reads its filter from them. The month stays
    // as selected.
    edCislo->clear();
    edPrijmeni->clear();
    nactiSeznam();
}

// Swaps the view without a reload, as the model holds both sets of fields. The button names the
// view that the next click will bring.
void TForm162::acPrepnoutExecute()
{
    nepritomnost = !nepritomnost;
    acPrepnout->setText(nepritomnost ? QStringLiteral("Zobrazit odpracované hodiny") : QStringLiteral("Zobrazit nepřítomnost"));
    nastavSloupce();
}

// Created at the first edit, owned by this window and then reused; load() resets it for each
// employee.
TForm163 *TForm162::editor()
{
    if (!m_editor)
        m_editor = new TForm163(this);
    return m_editor;
}

void TForm162::acUpravitExecute()
{
    if (!m_db || !maRadky())
        return;
    const int cislo = m_model->value(DBGrid1->currentRow(), QStringLiteral("Cislo")).toInt();
    // The month comes from the filter of the loaded list, so the record edited belongs to the rows
    // on display.
    const int mesic = m_filtr.mesic;
    // The record is read from the database again rather than taken from the grid, so the edit
    // starts from its stored state.
    editor()->load(nacti_dochazku(*m_db, cislo, mesic),
                   m_model->value(DBGrid1->currentRow(), QStringLiteral("Pracovnik")).toString(), m_rok);
    if (ui::execDialog(*editor()) == QDialog::Accepted) {
        uloz_dochazku(*m_db, editor()->collect());
        // Passing the number keeps the filter and puts the cursor back on the employee just saved.
        nactiSeznam(cislo);
    }
    DBGrid1->setFocus();
}

void TForm162::acTiskExecute()
{
    // Printing uses m_filtr, so it covers the selection the list was loaded with, not text typed
    // into the fields since. Without an open database nothing happens.
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniDochazku(*m_db, m_filtr, m_rok); });
}

} // namespace payroll
