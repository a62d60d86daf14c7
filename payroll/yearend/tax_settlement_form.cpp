/*
 * Shows the yearly tax of one employee at a time as found, correction and total columns, stores
 * changed corrections and fills two print templates. The window works only after priprav, which
 * sets the data directory, year and legislation that the other methods rely on. From there vypis
 * loads the employees into m_prac, zobrazPracovnika computes the current one into m_v, and ukaz
 * copies m_v into the widgets. A changed correction goes the other way, through ulozKorekci into
 * m_v and the year's table. The prints do not use m_v: they compute each employee again from the
 * database.
 */
#include "payroll/yearend/tax_settlement_form.h"

#include "framework/base/globals.h"
#include "framework/forms/date_box.h"
#include "framework/forms/tag.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "payroll/app/company_opening.h"
#include "payroll/app/windows.h"
#include "platform/io/clock.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll {

using namespace zuctovani;

namespace {

// The names stand in the order in which pripravTiskopis appends its values: six personal fields,
// then radek1 to radek33, 39 in all. A field added or moved here must move there as well, since
// the rows carry no names.
QStringList poleTiskopisu()
{
    QStringList p{QStringLiteral("cislo"), QStringLiteral("cele_jmeno"), QStringLiteral("jmeno_prijmeni"),
                  QStringLiteral("rc"), QStringLiteral("adresa_bydliste"), QStringLiteral("psc")};
    for (int n = 1; n <= PocetRadku; ++n)
        p << QStringLiteral("radek%1").arg(n);
    return p;
}

QLineEdit *cislo(QWidget *rodic, const QString &jmeno, const QString &text, const QString &vzor)
{
    auto *e = new QLineEdit(text, rodic);
    e->setObjectName(jmeno);
    // QLineEdit emits editingFinished only for input its validator accepts. The patterns used here
    // accept an empty text, so the handlers do run for a field left blank and have to cope with
    // it. setText is not held back by the validator.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    return e;
}

} // namespace

void pripravTiskopis(report::TemplateReport &r, db::Database &mzdy, int rok, const Legislativa &l,
                     const std::vector<Pracovnik> &prac, const QDate &provedl)
{
    // The values go in as data, never as expressions: a name with an apostrophe prints as it is.
    report::ListSource zdroj(poleTiskopisu());
    for (const Pracovnik &p : prac) {
        // spocitej takes the corrections from the table, not from the window, so a print holds
        // what has been stored. For an employee without a row in the year's table it also creates
        // one.
        const Vysledek v = spocitej(mzdy, rok, p.pocitadlo, p.cislo, l);
        QVariantList radek{p.cislo, p.cele_jmeno, jmeno_prijmeni(p), p.rc, adresa_bydliste(p), p.psc};
        // The totals go in as plain digits, not through zobraz, so index 19 has no plus sign here.
        for (int n = 1; n <= PocetRadku; ++n)
            radek << QString::number(v.c[size_t(n)]);
        zdroj.add(radek);
    }
    r.setDataSet(QStringLiteral("prac"), zdroj);
    r.setVariable(QStringLiteral("provedl_dne"), provedl.toString(QStringLiteral("d.M.yyyy")));
    r.setVariable(QStringLiteral("roro"), QString::number(rok));
}

void pripravRekapitulaci(report::TemplateReport &r, db::Database &mzdy, int rok, const Legislativa &l,
                         const std::vector<Pracovnik> &prac)
{
    // These are row indexes as in Sloupec, not the numbers printed on the form. They give both the
    // field names, such as Celkem11, and the values read below, so the two loops cannot drift
    // apart.
    const int sloupce[] = {11, 20, 21, 22, 27, 29, 31, 32};
    QStringList pole{QStringLiteral("Cislo"), QStringLiteral("Jmeno"), QStringLiteral("RC")};
    for (int n : sloupce)
        pole << QStringLiteral("Celkem%1").arg(n);
    report::ListSource temp1(pole);
    for (const Pracovnik &p : prac) {
        const Vysledek v = spocitej(mzdy, rok, p.pocitadlo, p.cislo, l);
        QVariantList radek{p.cislo, p.cele_jmeno, p.rc};
        // The amounts stay numbers here, while pripravTiskopis passes them as text.
        for (int n : sloupce)
            radek << v.c[size_t(n)];
        temp1.add(radek);
    }
    r.setDataSet(QStringLiteral("cds1"), temp1);
    r.setVariable(QStringLiteral("roro"), QString::number(rok));
}

// Builds the widgets and connections only; no data is read until priprav. The handlers that touch
// the database run inside framework::guarded.
TFMZ_118::TFMZ_118(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFMZ_118"));
    framework::setHelpFile(this, QStringLiteral("mz_vypocet_dane_a_danoveho_zvyhodneni"));
    setWindowTitle(QStringLiteral("Roční zúčtování daně - "));

    grid = new QTableWidget(0, 2, this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Jméno")});
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(260);
    grid->installEventFilter(this);

    // It has no parent at first: the scroll area takes ownership in setWidget below.
    auto *radky = new QWidget;
    auto *rl = new QGridLayout(radky);
    rl->addWidget(new QLabel(QStringLiteral("Zjištěno"), radky), 0, 2);
    rl->addWidget(new QLabel(QStringLiteral("Korekce"), radky), 0, 3);
    rl->addWidget(new QLabel(QStringLiteral("Celkem"), radky), 0, 4);
    // The layout row follows the form's order, with row 0 taken by the headings, whereas f.n is
    // the index used for the maps, object names and corrections. The two must not be exchanged.
    int r = 1;
    for (const RadekFormulare &f : radkyFormulare()) {
        rl->addWidget(new QLabel(QString::fromLatin1(f.cislo), radky), r, 0);
        auto *popis = new QLabel(QString::fromUtf8(f.popis), radky);
        popis->setWordWrap(true);
        rl->addWidget(popis, r, 1);
        auto *z = new QLabel(QStringLiteral("0"), radky);
        z->setObjectName(QStringLiteral("lbZjisteno%1").arg(f.n));
        z->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // At most nine digits with an optional minus, so a correction lies between -999999999 and
        // 999999999. An empty text and a lone "-" pass too; ulozKorekci turns both into 0.
        auto *k = cislo(radky, QStringLiteral("edKorekce%1").arg(f.n), QStringLiteral("0"), QStringLiteral("-?[0-9]{0,9}"));
        k->setAlignment(Qt::AlignRight);
        k->installEventFilter(this);
        auto *c = new QLabel(QStringLiteral("0"), radky);
        c->setObjectName(QStringLiteral("lbCelkem%1").arg(f.n));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rl->addWidget(z, r, 2);
        rl->addWidget(k, r, 3);
        rl->addWidget(c, r, 4);
        zjisteno[f.n] = z;
        korekce[f.n] = k;
        celkem[f.n] = c;
        // The lambda outlives the loop, so it captures its own copy of the index.
        const int n = f.n;
        connect(k, &QLineEdit::editingFinished, this, [this, n] { framework::guarded([&] { ulozKorekci(n); }); });
        ++r;
    }
    rl->setColumnStretch(1, 1);
    auto *svitek = new QScrollArea(this);
    svitek->setWidget(radky);
    svitek->setWidgetResizable(true);

    lbNapoveda = new QLabel(this);
    lbNapoveda->setObjectName(QStringLiteral("lbNapoveda"));

    edProvedl = new framework::DatumBox(io::Clock::today(), this);
    edProvedl->setObjectName(QStringLiteral("edProvedlDne"));
    edProvedl->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    rbVybrany = new QRadioButton(QStringLiteral("Pro vybraného pracovníka"), this);
    rbVybrany->setObjectName(QStringLiteral("rbVybrany"));
    rbRozsah = new QRadioButton(QStringLiteral("Pro zadaný rozsah čísel pracovníků"), this);
    rbRozsah->setObjectName(QStringLiteral("rbRozsah"));
    rbVybrany->setChecked(true);
    edOd = cislo(this, QStringLiteral("edOd"), QStringLiteral("1"), QStringLiteral("[0-9]{0,5}"));
    edDo = cislo(this, QStringLiteral("edDo"), QStringLiteral("99999"), QStringLiteral("[0-9]{0,5}"));
    connect(edOd, &QLineEdit::editingFinished, this, [this] { framework::guarded([this] { vypis(); }); });
    connect(edDo, &QLineEdit::editingFinished, this, [this] { framework::guarded([this] { vypis(); }); });

    auto *volby = new QGroupBox(QStringLiteral("Tisk"), this);
    auto *vl = new QGridLayout(volby);
    vl->addWidget(new QLabel(QStringLiteral("Provedl dne"), volby), 0, 0);
    vl->addWidget(edProvedl, 0, 1);
    vl->addWidget(rbVybrany, 1, 0, 1, 2);
    vl->addWidget(rbRozsah, 2, 0, 1, 2);
    vl->addWidget(new QLabel(QStringLiteral("Od čísla"), volby), 3, 0);
    vl->addWidget(edOd, 3, 1);
    vl->addWidget(new QLabel(QStringLiteral("do"), volby), 4, 0);
    vl->addWidget(edDo, 4, 1);

    auto *btTiskopis = new QPushButton(QStringLiteral("Tiskopis"), this);
    btTiskopis->setObjectName(QStringLiteral("btTiskopis"));
    auto *btRekapitulace = new QPushButton(QStringLiteral("Rekapitulace"), this);
    btRekapitulace->setObjectName(QStringLiteral("btRekapitulace"));
    auto *btVsichni = new QPushButton(QStringLiteral("Všichni"), this);
    btVsichni->setObjectName(QStringLiteral("btVsichni"));
    auto *btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    connect(btTiskopis, &QPushButton::clicked, this, [this] { framework::guarded([this] { tiskopis(); }); });
    connect(btRekapitulace, &QPushButton::clicked, this, [this] { framework::guarded([this] { rekapitulace(); }); });
    connect(btVsichni, &QPushButton::clicked, this, [this] { framework::guarded([this] { vsichni(); }); });
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    // The signal carries four numbers and the lambda takes just the first, the new row, which is
    // -1 when no cell is current.
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int radek) { framework::guarded([&] { zobrazPracovnika(radek); }); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { korekce.at(1)->setFocus(); });

    auto *levy = new QVBoxLayout;
    levy->addWidget(grid, 1);
    levy->addWidget(volby);
    auto *tlacitka = new QHBoxLayout;
    for (QPushButton *b : {btTiskopis, btRekapitulace, btVsichni})
        tlacitka->addWidget(b);
    tlacitka->addStretch(1);
    tlacitka->addWidget(btZpet);
    auto *pravy = new QVBoxLayout;
    pravy->addWidget(svitek, 1);
    pravy->addWidget(lbNapoveda);
    auto *horni = new QHBoxLayout;
    horni->addLayout(levy);
    horni->addLayout(pravy, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni, 1);
    layout->addLayout(tlacitka);
    resize(980, 680);
}

// Opens the directory set by priprav; each operation makes its own Database object and none is
// kept in the window.
db::Database TFMZ_118::mzdy() const
{
    return db::Database(m_dirMzdy);
}

// The order matters: the members come first because mzdy() and the computation read them, then the
// year's table, then the list, whose first employee is computed at once.
bool TFMZ_118::priprav(const StavMezd &stav, const Legislativa &l)
{
    setWindowTitle(QStringLiteral("Roční zúčtování daně - ") + stav.firma.hlavicka);
    m_dirMzdy = stav.dir_mzdy();
    m_rok = stav.firma.rok;
    m_l = l;
    db::Database d = mzdy();
    // Must come before vypis, which reaches this table through spocitej.
    zaloz_rocni(d, m_rok);
    // With the full range restored, an empty list below means that nobody has the settlement
    // ticked, not that an earlier range was too narrow.
    edOd->setText(QStringLiteral("1"));
    edDo->setText(QStringLiteral("99999"));
    edProvedl->setDate(io::Clock::today());
    vypis();
    if (m_prac.empty()) {
        ui::information(QStringLiteral("Není žádný pracovník se zaškrtnutým ročním zúčtováním.\r\n"
                                       "Zaškrtněte pole \"Roční zúčtování\", které najdete na kartě odpovídajícího pracovníka."));
        return false;
    }
    return true;
}

// Reloads m_prac for the range and makes the first employee current. Grid row i always shows
// m_prac[i], which lets the row number serve as the index elsewhere. An empty range field reads as
// 0.
void TFMZ_118::vypis()
{
    db::Database d = mzdy();
    m_prac = pracovnici(d, edOd->text().toInt(), edDo->text().toInt());
    m_aktualni = -1;
    // Filling the grid and moving its current cell would otherwise emit currentCellChanged and
    // compute employees while the list is still being rebuilt.
    const QSignalBlocker ticho(grid);
    grid->setRowCount(int(m_prac.size()));
    for (int i = 0; i < int(m_prac.size()); ++i) {
        auto *c = new QTableWidgetItem(QString::number(m_prac[size_t(i)].cislo));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(i, 0, c);
        grid->setItem(i, 1, new QTableWidgetItem(m_prac[size_t(i)].cele_jmeno));
    }
    if (!m_prac.empty())
        grid->setCurrentCell(0, 0);
    // The blocked grid does not report its new current cell, so the employee is shown by hand. For
    // an empty list -1 clears the columns, which would otherwise keep the previous employee's
    // numbers.
    zobrazPracovnika(m_prac.empty() ? -1 : 0);
}

void TFMZ_118::vsichni()
{
    edOd->setText(QStringLiteral("1"));
    edDo->setText(QStringLiteral("99999"));
    // setText does not emit editingFinished, so the list has to be reloaded explicitly.
    vypis();
}

void TFMZ_118::zobrazPracovnika(int radek)
{
    m_aktualni = radek;
    // A row outside the list leaves this empty result, so ukaz then shows zeros in all three
    // columns.
    m_v = {};
    if (radek >= 0 && radek < int(m_prac.size())) {
        db::Database d = mzdy();
        const Pracovnik &p = m_prac[size_t(radek)];
        // pocitadlo finds the corrections and cislo the payslip rows. Both are int, so the
        // compiler would not notice them swapped.
        m_v = spocitej(d, m_rok, p.pocitadlo, p.cislo, m_l);
    }
    ukaz();
}

void TFMZ_118::ukaz()
{
    for (int n = 1; n <= PocetRadku; ++n) {
        zjisteno.at(n)->setText(zobraz(n, m_v.z[size_t(n)]));
        // The correction is shown unformatted because ulozKorekci reads it back from the field.
        // Through zobraz, a correction of 500 at index 3 would show as "0", and leaving the field
        // would then store 0.
        korekce.at(n)->setText(QString::number(m_v.k[size_t(n)]));
        celkem.at(n)->setText(zobraz(n, m_v.c[size_t(n)]));
    }
}

// Runs when a correction field is left or Enter is pressed in it. It writes only a changed value,
// then works out the totals again without reading the payslips.
void TFMZ_118::ulozKorekci(int n)
{
    QLineEdit *e = korekce.at(n);
    // Done before the checks below, so that the field never stays blank, even when no employee is
    // current.
    if (e->text().trimmed().isEmpty() || e->text().trimmed() == QStringLiteral("-"))
        e->setText(QStringLiteral("0"));
    if (m_aktualni < 0 || m_aktualni >= int(m_prac.size()))
        return;
    const qint64 h = e->text().toLongLong();
    // The field may be left without a change; comparing with the loaded value spares the write and
    // the recomputation.
    if (h == m_v.k[size_t(n)])
        return;
    m_v.k[size_t(n)] = h;
    db::Database d = mzdy();
    uloz_korekci(d, m_rok, m_prac[size_t(m_aktualni)].pocitadlo, n, h);
    // A correction changes neither the found column nor X, so both are reused from m_v. The
    // namespace is needed because the member map celkem hides the function of the same name.
    m_v.c = zuctovani::celkem(m_v.z, m_v.k, m_v.s.X, m_l);
    ukaz();
}

bool TFMZ_118::tiskopis()
{
    std::vector<Pracovnik> tisk;
    // m_prac already holds just the employees within the range, as vypis loaded them, so the range
    // is not applied again. The other choice prints the current employee alone.
    if (rbRozsah->isChecked())
        tisk = m_prac;
    else if (m_aktualni >= 0 && m_aktualni < int(m_prac.size()))
        tisk.push_back(m_prac[size_t(m_aktualni)]);
    if (tisk.empty())
        return false;
    db::Database d = mzdy();
    report::TemplateReport r;
    pripravTiskopis(r, d, m_rok, m_l, tisk, edProvedl->date());
    return framework::ZobrazSablonu(r, QStringLiteral("mz_vypocet_dane_a_danoveho_zvyhodneni_rozsah"));
}

// Covers every listed employee whichever print option is chosen; the radio buttons affect only
// tiskopis.
bool TFMZ_118::rekapitulace()
{
    db::Database d = mzdy();
    report::TemplateReport r;
    pripravRekapitulaci(r, d, m_rok, m_l, m_prac);
    // The computation of each employee leaves the current one as it was.
    zobrazPracovnika(m_aktualni);
    return framework::ZobrazSablonu(r, QStringLiteral("mz_rekapitulace_dane_a_danoveho_zvyhodneni"));
}

// Installed on the grid and on each correction field: Enter in the grid moves to the first
// correction, and a field gaining focus sets the hint.
bool TFMZ_118::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            korekce.at(1)->setFocus();
            // Swallows the key; passed on, it could reach the dialog, where Enter presses the
            // default button.
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        if (o == korekce.at(33))
            lbNapoveda->setText(QStringLiteral("Zadejte částku maximálně do výše minimální mzdy na každé dítě."));
        else if (o != grid)
            lbNapoveda->clear();
    }
    return QDialog::eventFilter(o, e);
}

void TFMZ_118::keyPressEvent(QKeyEvent *e)
{
    // Esc in a correction returns to the list; in the list it closes.
    if (e->key() == Qt::Key_Escape && !grid->hasFocus()) {
        // Applies to any focus outside the grid, the range fields and buttons included. Moving the
        // focus ends the edit, so a correction already typed is stored, not dropped. A second Esc
        // reaches QDialog and closes the window.
        grid->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

void registrujRocniZuctovani()
{
    registrujOknoMezd(QStringLiteral("acRocniZuctovaniDane"), [](QWidget *parent, StavMezd &stav) {
        // Shared by all calls of this handler; QPointer turns null when the window is destroyed,
        // so no dangling pointer is left.
        static QPointer<TFMZ_118> okno;
        framework::guarded([&] {
            // Read at each opening for the year of the current company. Without a row for that
            // year the error is shown and the window does not open.
            const io::Result<RadekLegislativy> l =
                radek_legislativy(souborLegislativy(framework::globals().DirSablony), stav.firma.rok);
            if (!l) {
                ui::error(l.error());
                return;
            }
            TFMZ_118 &o = framework::kept(okno, parent);
            if (o.priprav(stav, l->hodnoty))
                ui::execDialog(o);
        });
    });
}

} // namespace payroll
