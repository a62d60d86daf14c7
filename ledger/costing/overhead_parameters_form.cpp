/*
 * Lets the user edit the overhead parameters and starts the run with them. otevri reads both
 * control files and nastav spreads them over the controls; zadani and radkyPomeru collect them
 * again for each check and for the save. The grids have no cell editors: eventFilter catches the
 * keys and klavesaMrizky changes the cell text. m_leve and m_prave hold the latest results for the
 * overhead grid and the memo, and nastavZpracovat combines them with the two SU fields to enable
 * "Zpracovat".
 */
#include "ledger/costing/overhead_parameters_form.h"

#include "framework/base/key_filters.h"
#include "framework/forms/agenda_window.h"
#include "ledger/costing/overhead_parameters.h"
#include "ledger/costing/overhead_run_form.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

namespace {

// The header labels in the constructor and the field arrays in zadani and nastav must all have
// this many entries, in the same column order.
constexpr int kSloupcu = 7;

// The bell of a refused key, through the framework's filters so tests hear it.
void pipni()
{
    // With a permitted length of 0 the key is refused. It is a local value, so no cell changes.
    QChar key = QLatin1Char('x');
    framework::filtr_delka(key, QString(), 0);
}

QString text(const QTableWidget *m, int r, int s)
{
    const QTableWidgetItem *i = m->item(r, s);
    // A cell without an item reads as empty.
    return i ? i->text() : QString();
}

void nastavText(QTableWidget *m, int r, int s, const QString &t)
{
    if (QTableWidgetItem *i = m->item(r, s))
        i->setText(t);
    else
        m->setItem(r, s, new QTableWidgetItem(t));
}

QLineEdit *cisloUctu(const QString &name)
{
    // Created without a parent; the window becomes its parent through the layout it is placed in.
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMaximumWidth(50);
    framework::filtrujCelaCisla(e, 3);
    return e;
}

QTableWidget *mrizka(const QString &name, int radku, int sloupcu, const QStringList &sloupce, const QStringList &radky)
{
    auto *m = new QTableWidget(radku, sloupcu);
    m->setObjectName(name);
    m->setHorizontalHeaderLabels(sloupce);
    m->setVerticalHeaderLabels(radky);
    // Built-in editing is off because the typing rules are applied in eventFilter, which an open
    // cell editor would bypass.
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < radku; ++r)
        for (int s = 0; s < sloupcu; ++s)
            m->setItem(r, s, new QTableWidgetItem);
    m->setCurrentCell(0, 0);
    return m;
}

} // namespace

TForm49::TForm49(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form49"));
    auto *hlavni = new QVBoxLayout(this);
    auto *nadpis = new QLabel(QStringLiteral("ZÁKLADNÍ  PARAMETRY  PRO  ROZPUŠTĚNÍ  REŽIÍ"));
    nadpis->setObjectName(QStringLiteral("Label1"));
    hlavni->addWidget(nadpis);

    QStringList radky;
    for (int r = 1; r <= RidRez1::kRadku; ++r)
        radky << QStringLiteral("režie č. %1:").arg(r);
    StringGrid1 = mrizka(QStringLiteral("StringGrid1"), RidRez1::kRadku, kSloupcu,
                         {QStringLiteral("název režie"), QStringLiteral("výkon"), QStringLiteral("rozp.OD"),
                          QStringLiteral("rozp. DO"), QStringLiteral("podle stř?"), QStringLiteral("AU režie"),
                          QStringLiteral("N / P")},
                         radky);
    hlavni->addWidget(StringGrid1);
    hlavni->addWidget(new QLabel(QStringLiteral("např.:  režie RV   961   100   199   ANO   912   N")));
    // Qt passes the cell just left as the last two arguments, which is where an unfinished ANO or
    // NE gets completed.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int, int, int predRadek, int predSloupec) { opustBunku(predRadek, predSloupec); });

    auto *ucty = new QGridLayout;
    EditNaklady = cisloUctu(QStringLiteral("Edit1"));
    EditVynosy = cisloUctu(QStringLiteral("Edit2"));
    ucty->addWidget(new QLabel(QStringLiteral("SU vnitropod. nákladů:")), 0, 0);
    ucty->addWidget(EditNaklady, 0, 1);
    ucty->addWidget(new QLabel(QStringLiteral("SU vnitropod. výnosů:")), 1, 0);
    ucty->addWidget(EditVynosy, 1, 1);
    for (QLineEdit *e : {EditNaklady, EditVynosy})
        connect(e, &QLineEdit::textChanged, this, [this] { nastavZpracovat(); });
    ucty->addWidget(new QLabel(QStringLiteral("Spotřeba vlastních výrobků se sleduje na účtech")), 2, 0, 1, 7);
    for (int volba = 0; volba < 2; ++volba) {
        ucty->addWidget(new QLabel(volba == 0 ? QStringLiteral("1. volba:") : QStringLiteral("2. volba:")), 3 + volba, 0);
        const QStringList popisy{QStringLiteral("SU:"), QStringLiteral("AU od:"), QStringLiteral("AU do:")};
        for (int i = 0; i < 3; ++i) {
            // Both choices share one array, three fields each: "AU od" of the second choice is
            // index 3 * 1 + 1 = 4 and is named EditSpotreba5.
            m_spotreba[3 * volba + i] = cisloUctu(QStringLiteral("EditSpotreba%1").arg(3 * volba + i + 1));
            // Labels go to columns 1, 3 and 5 and their fields to 2, 4 and 6, beside the choice's
            // caption in column 0.
            ucty->addWidget(new QLabel(popisy[i]), 3 + volba, 1 + 2 * i);
            ucty->addWidget(m_spotreba[3 * volba + i], 3 + volba, 2 + 2 * i);
        }
    }
    auto *seznamy = new QGridLayout;
    seznamy->addWidget(new QLabel(QStringLiteral("DO ZÁKLADNY NEZAHRNOVAT ÚČTY")), 0, 0, 1, 10);
    seznamy->addWidget(new QLabel(QStringLiteral("DO ZÁKLADNY ZAHRNOUT JEN ÚČTY")), 2, 0, 1, 10);
    for (int i = 0; i < 10; ++i) {
        // Object names count from 1 while the arrays count from 0.
        m_nezahrnovat[i] = cisloUctu(QStringLiteral("EditNezahrnovat%1").arg(i + 1));
        m_zahrnout[i] = cisloUctu(QStringLiteral("EditZahrnout%1").arg(i + 1));
        seznamy->addWidget(m_nezahrnovat[i], 1, i);
        seznamy->addWidget(m_zahrnout[i], 3, i);
    }
    seznamy->addWidget(new QLabel(QStringLiteral("Do základny se budou brát všechny účty\nkromě účtů zde uvedených.\n"
                                                 "Toto omezení neplatí, je-li základna zadaná\npoměrným číslem.")),
                       4, 0, 1, 5);
    seznamy->addWidget(new QLabel(QStringLiteral("Do základny se budou brát jen účty\nzde uvedené.\n"
                                                 "Toto omezení neplatí, je-li základna zadaná\npoměrným číslem.")),
                       4, 5, 1, 5);
    auto *stred = new QHBoxLayout;
    stred->addLayout(ucty);
    stred->addLayout(seznamy);
    hlavni->addLayout(stred);

    auto *dole = new QHBoxLayout;
    auto *vykony = new QVBoxLayout;
    vykony->addWidget(new QLabel(QStringLiteral("REŽIE NEROZPOUŠTĚT NA VÝKONY")));
    QStringList cisla;
    for (int i = 1; i <= 10; ++i)
        cisla << QStringLiteral("%1.").arg(i);
    StringGrid2 = mrizka(QStringLiteral("StringGrid2"), 10, 10, cisla, cisla);
    vykony->addWidget(StringGrid2);
    dole->addLayout(vykony);
    auto *pomery = new QVBoxLayout;
    pomery->addWidget(new QLabel(QStringLiteral("ZÁKLADNA PRO ROZPUŠTĚNÍ\nREŽIÍ STANOVENÝM POMĚREM")));
    pomery->addWidget(new QLabel(QStringLiteral("ZADÁNÍ MUSÍ BÝT VE TVARU\nřádek-výkon-středisko-základna\n02-140-10-1280")));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    pomery->addWidget(Memo1);
    Button3 = new QPushButton(QStringLiteral("základnu zrušit"));
    Button3->setObjectName(QStringLiteral("Button3"));
    pomery->addWidget(Button3);
    dole->addLayout(pomery);
    hlavni->addLayout(dole);
    // Text set by the program raises this signal too, so filling the memo in nastav also runs the
    // check.
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm49::zkontroluj_prave_okno);
    connect(Button3, &QPushButton::clicked, this, &TForm49::Button3Click);

    auto *tlacitka = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("Zpracovat"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zpět"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setAutoDefault(false);
    Button1->setAutoDefault(false);
    tlacitka->addStretch();
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button1);
    hlavni->addLayout(tlacitka);
    connect(Button2, &QPushButton::clicked, this, &TForm49::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    // Both grids share one filter, which tells them apart by the watched object.
    for (QTableWidget *m : {StringGrid1, StringGrid2})
        m->installEventFilter(this);
}

bool TForm49::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    setWindowTitle(firma.hlavicka);
    const io::Result<ParametryRezii> p = nactiParametry(firma.ucet());
    // On failure the controls keep what they had, and the caller learns from false that the window
    // should not be used.
    if (!p) {
        ui::error(p.error());
        return false;
    }
    nastav(p->rid, p->radky);
    StringGrid1->setFocus();
    StringGrid1->setCurrentCell(0, 0);
    return true;
}

void TForm49::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWindowTitle(m_firma.hlavicka);
    // Both flags start as passed on every show, so at first the button depends on the two SU
    // fields alone. The next key release in StringGrid1 or change in the memo replaces the flag
    // concerned with a computed one.
    m_leve = true;
    m_prave = true;
    nastavZpracovat();
}

RidRez1 TForm49::zadani() const
{
    RidRez1 rid;
    for (int r = 0; r < RidRez1::kRadku; ++r) {
        // Pointers to the record's fields in grid column order, so the inner loop writes straight
        // into rid.
        std::array<QString *, kSloupcu> pole{&rid.nazev_rezie[r],     &rid.vykon_rezie[r], &rid.rozpustit_od[r],
                                            &rid.rozpustit_do[r],     &rid.podle_strediska[r], &rid.au_rezie[r],
                                            &rid.druh_zakladny[r]};
        for (int s = 0; s < kSloupcu; ++s)
            *pole[s] = text(StringGrid1, r, s);
    }
    rid.su_vnitropodnikovych_nakladu = EditNaklady->text();
    rid.su_vnitropodnikovych_vynosu = EditVynosy->text();
    for (int i = 0; i < 6; ++i)
        rid.spotreba_vlastnich_vyrobku[i] = m_spotreba[i]->text();
    for (int i = 0; i < 10; ++i) {
        rid.ucty_zahrnout[i] = m_zahrnout[i]->text();
        rid.ucty_nezahrnovat[i] = m_nezahrnovat[i]->text();
    }
    // The 100 performances are stored row by row: index 37 is row 3, column 7, which the headers
    // show as 4. and 8.
    for (int i = 0; i < 100; ++i)
        rid.vykony_nerozpoustet[i] = text(StringGrid2, i / 10, i % 10);
    return rid;
}

QStringList TForm49::radkyPomeru() const
{
    const QString t = Memo1->toPlainText();
    // Splitting an empty text would give one empty line, and prave_okno would refuse it. A line
    // break at the end of the memo does produce such a line.
    return t.isEmpty() ? QStringList{} : t.split(QLatin1Char('\n'));
}

void TForm49::nastav(const RidRez1 &rid, const QStringList &radky)
{
    for (int r = 0; r < RidRez1::kRadku; ++r) {
        // The reverse of zadani: the column order here must match the one there, or loading and
        // saving would swap fields.
        const std::array<QString, kSloupcu> pole{rid.nazev_rezie[r],     rid.vykon_rezie[r], rid.rozpustit_od[r],
                                                rid.rozpustit_do[r],     rid.podle_strediska[r], rid.au_rezie[r],
                                                rid.druh_zakladny[r]};
        for (int s = 0; s < kSloupcu; ++s)
            nastavText(StringGrid1, r, s, pole[s]);
    }
    EditNaklady->setText(rid.su_vnitropodnikovych_nakladu);
    EditVynosy->setText(rid.su_vnitropodnikovych_vynosu);
    for (int i = 0; i < 6; ++i)
        m_spotreba[i]->setText(rid.spotreba_vlastnich_vyrobku[i]);
    for (int i = 0; i < 10; ++i) {
        m_zahrnout[i]->setText(rid.ucty_zahrnout[i]);
        m_nezahrnovat[i]->setText(rid.ucty_nezahrnovat[i]);
    }
    for (int i = 0; i < 100; ++i)
        nastavText(StringGrid2, i / 10, i % 10, rid.vykony_nerozpoustet[i]);
    // Placed last, so the right check started by this change sees the memo as a whole.
    Memo1->setPlainText(radky.join(QLatin1Char('\n')));
}

bool TForm49::eventFilter(QObject *watched, QEvent *event)
{
    auto *m = qobject_cast<QTableWidget *>(watched);
    if (m && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Enter moves to the next cell, and returning true keeps the key from the grid and the
        // dialog.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            dalsiBunka(m);
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            // Character 8 is the mark klavesaMrizky recognises as a deletion.
            klavesaMrizky(m, QChar(8));
            return true;
        }
        // Arrows, Tab and other keys without a printable character fall through, so the grid's own
        // navigation still works.
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            klavesaMrizky(m, k->text().at(0));
            return true;
        }
    } else if (m && event->type() == QEvent::KeyRelease && m == StringGrid1) {
        // Checked on release because the press has already changed the cell by then.
        zkontroluj_leve_okno();
    } else if (m == StringGrid1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Rows without a name are emptied only when the focus enters or leaves the grid, not
        // during typing, so the order in which a row is filled is free.
        uprav_zadani();
    }
    return QDialog::eventFilter(watched, event);
}

void TForm49::klavesaMrizky(QTableWidget *mrizka, QChar key)
{
    const int r = mrizka->currentRow(), s = mrizka->currentColumn();
    // Without a current cell there is nothing to edit.
    if (r < 0 || s < 0)
        return;
    QString t = text(mrizka, r, s);
    if (key == QChar(8)) {
        // Typing and deleting work at the end of the text only, as a cell has no caret. On an
        // empty cell this does nothing.
        t.chop(1);
        nastavText(mrizka, r, s, t);
        return;
    }
    // Column 4 takes its answer letter by letter, and the returned text already includes the new
    // key.
    if (mrizka == StringGrid1 && s == 4) {
        const std::optional<QString> novy = zadej_ano_ne(t, key);
        if (!novy)
            return pipni();
        return nastavText(mrizka, r, s, *novy);
    }
    if (mrizka == StringGrid1 && s == 6) {
        const std::optional<QChar> druh = zadej_druh(key);
        if (!druh)
            return pipni();
        return nastavText(mrizka, r, s, t + *druh);
    }
    // The name column takes text up to the given length, while the remaining columns and the whole
    // of StringGrid2 go through the number filter.
    if (mrizka == StringGrid1 && s == 0)
        framework::filtr_delka(key, t, 20);
    else
        framework::filtr_cislo(key, t, 2, 3);
    // A key refused by the filter comes back null, and the cell keeps its text.
    if (!key.isNull())
        nastavText(mrizka, r, s, t + key);
}

void TForm49::dalsiBunka(QTableWidget *mrizka)
{
    int r = mrizka->currentRow(), s = mrizka->currentColumn() + 1;
    // Past the last column it continues on the next row, and after the last row at the top: in
    // StringGrid2 cell (9, 9) leads to (0, 0).
    if (s >= mrizka->columnCount()) {
        s = 0;
        r = (r + 1) % mrizka->rowCount();
    }
    mrizka->setCurrentCell(r, s);
}

void TForm49::opustBunku(int radek, int sloupec)
{
    // The row is -1 when there was no current cell before. An "A" left behind becomes "ANO", so
    // the stored value is a whole word.
    if (radek >= 0 && sloupec == 4)
        nastavText(StringGrid1, radek, 4, doplnAnoNe(text(StringGrid1, radek, 4)));
}

void TForm49::uprav_zadani()
{
    RidRez1 rid = zadani();
    // The qualified name is required, since this method hides the free function of the same name.
    // That function changes only the copy; the loop below empties the cells, leaving the name in
    // column 0.
    costing::uprav_zadani(rid);
    for (int r = 0; r < RidRez1::kRadku; ++r)
        if (!je_udaj(rid.nazev_rezie[r]))
            for (int s = 1; s < kSloupcu; ++s)
                nastavText(StringGrid1, r, s, QString());
}

void TForm49::zkontroluj_leve_okno()
{
    m_leve = leve_okno(zadani());
    nastavZpracovat();
}

void TForm49::zkontroluj_prave_okno()
{
    // Takes the whole memo each time, so one bad line keeps the button disabled until it is
    // corrected or removed.
    m_prave = prave_okno(radkyPomeru());
    nastavZpracovat();
}

void TForm49::nastavZpracovat()
{
    // A record with just the two SU fields is enough, because lzeZpracovat reads no others and
    // gets the grid and memo results as flags. This spares collecting all the controls at every
    // keystroke.
    RidRez1 rid;
    rid.su_vnitropodnikovych_nakladu = EditNaklady->text();
    rid.su_vnitropodnikovych_vynosu = EditVynosy->text();
    Button2->setEnabled(lzeZpracovat(rid, m_leve, m_prave));
}

void TForm49::Button3Click()
{
    Memo1->clear();
    // An empty memo passes, so clearing it also lifts a block caused by a malformed line.
    zkontroluj_prave_okno();
}

void TForm49::Button2Click()
{
    // The run window is created at the first use, owned by this dialog and used again afterwards.
    if (!m_form50)
        m_form50 = new TForm50(this);
    // Taken once, so the checks, the files and the run all work with the same values.
    const RidRez1 rid = zadani();
    const QStringList radky = radkyPomeru();
    const QStringList hlasky = kontrolyPredZpracovanim(rid, radky);
    if (!hlasky.isEmpty()) {
        // Every message of the failed stage is shown before returning; nothing has been saved at
        // this point and the dialog stays open for corrections.
        for (const QString &h : hlasky)
            ui::information(h);
        return;
    }
    // The run starts only after the parameters are stored; a failed save leaves the dialog open.
    if (io::Status s = ulozParametry(m_firma.ucet(), rid, radky); !s) {
        ui::error(s.error());
        return;
    }
    m_form50->priprav(m_firma, rid, radky);
    ui::execDialog(*m_form50);
    // The dialog closes once the run window is closed, whatever happened there, as its result is
    // not examined.
    accept();
}

} // namespace ledger
