/*
 * Two modal dialogs lead the user through removing a block of journal rows. TForm7 shows the
 * journal and takes the first and last counter, has the work table built, and passes the block
 * with the returned journal state to TForm8. TForm8 shows the old and the new journal side by side
 * and either swaps them or drops the work table. Grids are closed before their tables are replaced
 * or dropped and opened again when the window stays in use.
 */
#include "service/journaltools/block_delete_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/io/clock.h"
#include "ledger/journal/journal.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {
// Empty text or text that is no number gives 0, which platnyBlok refuses, so no separate check is
// needed.
qint64 cislo(const QLineEdit *e) { return e->text().trimmed().toLongLong(); }

// Seven digits limit a counter to 9999999, far inside the range of qint64.
QLineEdit *poleBloku(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(7);
    framework::filtrujCelaCisla(e, 7);
    return e;
}
} // namespace

// Uc_prac must already exist, as the constructor opens a grid on it. The state is kept as it was
// when the rows were copied and is not read afresh, otherwise a change made during the review
// would go unnoticed.
TForm8::TForm8(const framework::Firma &firma, qint64 od, qint64 po, const StavDeniku &stav, QWidget *parent)
    : QDialog(parent), m_firma(firma), m_od(od), m_po(po), m_stav(stav), m_puvodni(this, QStringLiteral("DBGrid1")),
      m_novy(this, QStringLiteral("DBGrid2"))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Smazat záznamy v souboru účetních případů - závěrečný přehled"));
    m_lbNovy = new QLabel(QStringLiteral("Nový soubor bez bloku %1-%2").arg(od).arg(po), this);
    m_lbNovy->setObjectName(QStringLiteral("lbNovy"));
    // The block is drawn red in the old journal.
    m_puvodni.grid()->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        // Tested by the row's counter, not its position, since the two differ once counters have
        // gaps. The colour is set after the common row painting so that it has the last word.
        const qint64 p = m_puvodni.pocitadlo(cell.row);
        if (p >= m_od && p <= m_po)
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });
    auto *smazat = new QPushButton(QStringLiteral("Smazat"), this);
    smazat->setObjectName(QStringLiteral("Button1"));
    QAction *storno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);

    auto *gridy = new QHBoxLayout;
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QStringLiteral("Původní soubor"), this));
    vlevo->addWidget(m_puvodni.grid(), 1);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(m_lbNovy);
    vpravo->addWidget(m_novy.grid(), 1);
    gridy->addLayout(vlevo);
    gridy->addLayout(vpravo);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(smazat);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(storno, this, QStringLiteral("btStorno")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(gridy, 1);
    layout->addLayout(tlacitka);
    resize(1000, 500);

    connect(smazat, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(storno, &QAction::triggered, this, [this] { acStornoExecute(); });

    m_puvodni.otevri(m_firma.ucet(), ledger::tabulkaUctovano());
    m_novy.otevri(m_firma.ucet(), tabulkaUcPrac());
    // Both grids are asked for the counter just before the block. For the block 10 to 20 in a
    // journal without gaps that is 9 in each: the old one goes on with the red row 10, the new one
    // with former row 21, now numbered 10.
    m_puvodni.najdi(od - 1);
    m_novy.najdi(od - 1);
}

TForm8::~TForm8() = default;

// Swaps the journal for the work table through nahradDenik. On a refusal the message is shown,
// both grids are opened again and the review stays. The kept state does not change, so after a
// change in the journal another click is refused as well; the block has to be chosen anew in
// TForm7.
void TForm8::Button1Click()
{
    framework::guarded([&] {
        // The grids let go of both tables before one replaces the other.
        m_puvodni.zavri();
        m_novy.zavri();
        db::Database ucet(m_firma.ucet());
        const QString zaloha =
            slozkaZalohyDeniku(framework::globals().backup_root, m_firma.nazev, io::Clock::now());
        const io::Result<QString> r = nahradDenik(ucet, m_stav, zaloha, m_od, m_po);
        if (!r) {
            ui::error(r.error());
            m_puvodni.otevri(m_firma.ucet(), ledger::tabulkaUctovano());
            m_novy.otevri(m_firma.ucet(), tabulkaUcPrac());
            return;
        }
        // Must precede accept(), which runs done(): with the flag still false, done() would try to
        // drop Uc_prac, which by now has become the journal.
        m_nahrazeno = true;
        accept();
    });
}

void TForm8::acStornoExecute() { reject(); }

// Both accept() and reject() end here, which makes it the one place for the cleanup. The grids
// close first because one of them reads the table being dropped. A work table that stays behind
// after a killed program is replaced by the next zaloz_nove_ucetni_pripady.
void TForm8::done(int result)
{
    // "Storno", Esc or the title bar's close: the work table goes in every case.
    if (!m_nahrazeno) {
        m_puvodni.zavri();
        m_novy.zavri();
        framework::guarded([&] {
            db::Database ucet(m_firma.ucet());
            zrusPracovniTabulku(ucet);
        });
    }
    QDialog::done(result);
}

TForm7::TForm7(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_firma(firma), m_mrizka(this, QStringLiteral("DBGrid1"))
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Smazat záznamy v souboru účetních případů"));
    m_od = poleBloku(this, QStringLiteral("Edit1"));
    m_po = poleBloku(this, QStringLiteral("Edit2"));
    m_pokracovat = new QPushButton(QStringLiteral("Pokračovat"), this);
    m_pokracovat->setObjectName(QStringLiteral("Button2"));
    m_pokracovat->setEnabled(false);
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *blok = new QHBoxLayout;
    blok->addWidget(new QLabel(QStringLiteral("Smazat záznamy od bloku číslo"), this));
    blok->addWidget(m_od);
    blok->addWidget(new QLabel(QStringLiteral("po blok číslo"), this));
    blok->addWidget(m_po);
    blok->addWidget(m_pokracovat);
    blok->addStretch();
    blok->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_mrizka.grid(), 1);
    layout->addLayout(blok);
    resize(900, 500);

    // Both fields share one handler because the block is judged as a pair: 12 with an empty second
    // field leaves the button disabled.
    connect(m_od, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(m_po, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(m_pokracovat, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

void TForm7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// The journal is opened here and not in the constructor, so a window that was built but not shown
// reads nothing.
void TForm7::FormShow()
{
    framework::vzhled(this);
    framework::guarded([&] { m_mrizka.otevri(m_firma.ucet(), ledger::tabulkaUctovano()); });
    m_mrizka.grid()->setFocus();
}

void TForm7::Edit1Change()
{
    m_pokracovat->setEnabled(platnyBlok(cislo(m_od), cislo(m_po)));
    m_mrizka.grid()->viewport()->update();
}

// Runs one whole round: builds the work table, shows the review and returns to the choice. The
// grid is closed for all of it and opened again whether the round ended in a refusal, a cancel or
// a replacement.
void TForm7::Button2Click()
{
    framework::guarded([&] {
        const qint64 od = cislo(m_od);
        const qint64 po = cislo(m_po);
        if (!platnyBlok(od, po))
            return;
        m_pokracovat->setEnabled(false);
        m_mrizka.zavri();
        // The lambda is called at once and ends the life of its database object, so this
        // connection is not held while TForm8 opens its own.
        io::Result<StavDeniku> stav = [&] {
            db::Database ucet(m_firma.ucet());
            return zaloz_nove_ucetni_pripady(ucet, od, po);
        }();
        if (!stav) {
            ui::error(stav.error());
        } else {
            TForm8 form8(m_firma, od, po, *stav, this);
            ui::execDialog(form8);
            // After a replacement the rows are renumbered and the typed counters would name other
            // rows, so they are cleared. After a cancel they stay for another try.
            if (form8.nahrazeno()) {
                m_od->clear();
                m_po->clear();
            }
        }
        m_mrizka.otevri(m_firma.ucet(), ledger::tabulkaUctovano());
        // Enables the button again when the fields still hold a valid block; it was disabled above
        // for the duration of the round.
        Edit1Change();
        m_mrizka.grid()->setFocus();
    });
}

void TForm7::acZpetExecute() { reject(); }

} // namespace service
