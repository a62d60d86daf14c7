/*
 * Lets the user move a run of journal rows to another month while the journal is visible in a
 * grid. Each edit rechecks the input and switches Start; Start closes the grid, runs zmenMesic and
 * opens the grid again. The work runs in the click handler itself, so the progress callback has to
 * process events, and a click on Přerušit only sets m_preruseni, which the callback reports after
 * each month.
 */
#include "service/journaltools/month_change_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/journal/journal.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {
// Empty or unreadable text gives 0, which testuj_zadani rejects, so an empty field needs no test
// of its own.
qint64 cislo(const QLineEdit *e) { return e->text().trimmed().toLongLong(); }
} // namespace

TForm53::TForm53(const framework::Firma &firma, QWidget *parent)
    : QDialog(parent), m_firma(firma), m_mrizka(this, QStringLiteral("DBGrid1"))
{
    setObjectName(QStringLiteral("Form53"));
    setWindowTitle(QStringLiteral("Změnit měsíc zúčtování"));
    auto pole = [this](const QString &name, int cislic) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(cislic);
        framework::filtrujCelaCisla(e, cislic);
        // The handler reads all three fields and m_start, so no text may be set in the constructor
        // before they exist.
        connect(e, &QLineEdit::textChanged, this, [this] { testuj_zadani(); });
        return e;
    };
    m_mesic = pole(QStringLiteral("Edit3"), 3);
    m_od = pole(QStringLiteral("Edit1"), 7);
    m_po = pole(QStringLiteral("Edit2"), 7);
    m_start = new QPushButton(QStringLiteral("Start"), this);
    m_start->setObjectName(QStringLiteral("Button3"));
    // The check runs only when a text changes, so the empty form has to begin with Start disabled.
    m_start->setEnabled(false);
    m_prerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    m_prerusit->setObjectName(QStringLiteral("Button2"));
    m_prerusit->hide();
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("ProgressBar1"));
    m_prubeh->hide();
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *zadani = new QHBoxLayout;
    zadani->addWidget(new QLabel(QStringLiteral("Měsíc změnit na"), this));
    zadani->addWidget(m_mesic);
    zadani->addWidget(new QLabel(QStringLiteral("u záznamů od bloku"), this));
    zadani->addWidget(m_od);
    zadani->addWidget(new QLabel(QStringLiteral("po blok"), this));
    zadani->addWidget(m_po);
    zadani->addWidget(m_start);
    zadani->addWidget(m_prerusit);
    zadani->addStretch();
    zadani->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_mrizka.grid(), 1);
    layout->addWidget(m_prubeh);
    layout->addLayout(zadani);
    resize(900, 500);

    connect(m_start, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(m_prerusit, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

void TForm53::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm53::FormShow()
{
    framework::vzhled(this);
    // otevri closes what is open first, so showing the dialog again rereads the journal.
    framework::guarded([&] { m_mrizka.otevri(m_firma.ucet(), ledger::tabulkaUctovano()); });
    m_mrizka.grid()->setFocus();
}

void TForm53::testuj_zadani()
{
    // The qualifier is needed: inside the class the bare name finds the member without parameters,
    // which hides the free function.
    m_start->setEnabled(service::testuj_zadani(cislo(m_od), cislo(m_po), int(cislo(m_mesic))));
}

void TForm53::Button3Click()
{
    framework::guarded([&] {
        const qint64 od = cislo(m_od);
        const qint64 po = cislo(m_po);
        const int mesic = int(cislo(m_mesic));
        if (!service::testuj_zadani(od, po, mesic))
            return;
        m_preruseni = false;
        m_start->setEnabled(false);
        m_prerusit->show();
        m_prubeh->setValue(0);
        m_prubeh->show();
        // The grid gives up its own connection before zmenMesic starts a write transaction on
        // another one.
        m_mrizka.zavri();
        // The inner lambda ends the life of ucet before the grid opens the same database again,
        // while the result outlives it.
        io::Result<VysledekPresunu> r = [&] {
            db::Database ucet(m_firma.ucet());
            return zmenMesic(ucet, m_firma.rok, od, po, mesic, [this](int hotovo, int celkem) {
                m_prubeh->setMaximum(celkem);
                m_prubeh->setValue(hotovo);
                // Without this call a click on Přerušit would wait until the whole move was over.
                // The last answer is taken after month 12; from then on the move runs to its end.
                QCoreApplication::processEvents();
                return !m_preruseni;
            });
        }();
        m_prerusit->hide();
        m_prubeh->hide();
        m_start->setEnabled(true);
        // Reopening comes before the result is examined, so the grid is filled again after a
        // failed result or an interruption too.
        m_mrizka.otevri(m_firma.ucet(), ledger::tabulkaUctovano());
        if (!r) {
            ui::information(r.error());
            return;
        }
        if (r->preruseno)
            return;
        m_mrizka.najdi(od);
        ui::information(zpravaPresunu(r->pocet));
        m_mrizka.grid()->setFocus();
    });
}

void TForm53::Button2Click() { m_preruseni = true; }

void TForm53::acZpetExecute() { reject(); }

} // namespace service
