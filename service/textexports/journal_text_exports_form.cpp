/*
 * Builds the two dialogs that start the journal exports and show their outcome. A click on the
 * create button disables it, opens the database for the length of the export, and hands over a
 * callback that moves the progress bar. The export runs in the same thread, and the callback lets
 * Qt handle pending events in between, so the window keeps repainting. The second dialog first has
 * its edit texts turned into bounds and goes on only if they are valid.
 */
#include "service/textexports/journal_text_exports_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {

// The callback holds a bare pointer, so the bar must outlive it. Both users pass it to an export
// that ends before the click handler returns.
PrubehExportu prubehDo(QProgressBar *p)
{
    return [p](qint64 hotovo, qint64 celkem) {
        // A maximum of 0 would turn the bar into a busy indicator, hence at least 1. The value is
        // capped because QProgressBar ignores one above its maximum, which could occur if rows are
        // added after the count.
        p->setMaximum(int(std::max<qint64>(celkem, 1)));
        p->setValue(int(std::min(hotovo, celkem)));
        // Clicks are delivered here too, which is why the create button is disabled during an
        // export.
        QCoreApplication::processEvents();
    };
}

// Escape and the button on the right share one action, so both reject the dialog. The create
// button stands at index 0 with the stretch after it; TForm16 relies on this when it inserts its
// own button.
QHBoxLayout *tlacitka(QDialog *d, QPushButton *vytvorit)
{
    QAction *zpet = framework::pridejAkci(d, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    QObject::connect(zpet, &QAction::triggered, d, &QDialog::reject);
    auto *l = new QHBoxLayout;
    l->addWidget(vytvorit);
    l->addStretch();
    l->addWidget(framework::tlacitkoAkce(zpet, d, QStringLiteral("btZpet")));
    return l;
}

} // namespace

TForm14::TForm14(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Vytvoření textového souboru se zůstatky účtu"));
    m_vytvorit = new QPushButton(QStringLiteral("Vytvořit"), this);
    m_vytvorit->setObjectName(QStringLiteral("Button1"));
    // Enter in the dialog presses this button.
    m_vytvorit->setDefault(true);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("ProgressBar1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Měsíční obraty MD a Dal všech účtů a středisek do souboru %1.")
                                     .arg(nazevSouboruObratu(firma.rok)),
                                 this));
    layout->addWidget(m_prubeh);
    layout->addLayout(tlacitka(this, m_vytvorit));
    framework::vzhled(this);
    connect(m_vytvorit, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm14::Button1Click()
{
    framework::guarded([&] {
        m_vytvorit->setEnabled(false);
        // The lambda limits the life of the database object: it is destroyed before a message box
        // waits for the user.
        io::Result<QString> r = [&] {
            db::Database ucet(m_firma.ucet());
            return zapisObraty(ucet, m_firma.rok, m_firma.ucet(), prubehDo(m_prubeh));
        }();
        m_vytvorit->setEnabled(true);
        // After a failure the dialog stays open for another try; after a success it closes through
        // accept.
        if (!r) {
            ui::information(r.error());
            return;
        }
        ui::information(zpravaObratu(m_firma.rok, m_firma.ucet()));
        accept();
    });
}

// Lays out one grid row per Mez value below the heading row: label in column 0, "Od" in column 1,
// "Do" in column 2. The edits are kept in m_od and m_po under the same index, which nastav_meze
// expects.
TForm16::TForm16(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Export účetních případů"));
    // Maximum length and decimals of each row; 0 decimals: whole numbers.
    constexpr std::array<std::pair<int, int>, kPocetMezi> pole{{
        {2, 0}, {8, 0}, {8, 0}, {15, 2}, {3, 0}, {3, 0}, {2, 0}, {3, 0}, {6, 0}, {15, 3}, {15, 3}, {12, 0},
    }};
    auto *mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    for (int i = 0; i < kPocetMezi; ++i) {
        QString popis = popisMeze(Mez(i));
        if (Mez(i) == Mez::Datum)
            popis += QStringLiteral(" (DDMMRRRR)");
        mrizka->addWidget(new QLabel(popis, this), i + 1, 0);
        for (int strana = 0; strana < 2; ++strana) {
            auto *e = new QLineEdit(this);
            // Numbered in pairs along the rows: the amount row has index 3, so its edits are Edit7
            // and Edit8.
            e->setObjectName(QStringLiteral("Edit%1").arg(i * 2 + strana + 1));
            const auto [delka, desetin] = pole[size_t(i)];
            // The date row also comes this way, with eight digits and no separators.
            if (desetin == 0) {
                e->setMaxLength(delka);
                framework::filtrujCelaCisla(e, delka);
            } else {
                framework::filtrujDesetinna(e, desetin, delka, true);
            }
            mrizka->addWidget(e, i + 1, strana + 1);
            (strana == 0 ? m_od : m_po)[size_t(i)] = e;
        }
    }
    m_zahrnout = new QComboBox(this);
    m_zahrnout->setObjectName(QStringLiteral("ComboBox1"));
    m_zahrnout->addItems({QStringLiteral("Vše"), QStringLiteral("MD"), QStringLiteral("DAL")});
    m_zahrnout->setCurrentIndex(-1); // no choice counts as "Vše"
    mrizka->addWidget(new QLabel(QStringLiteral("Zahrnout"), this), kPocetMezi + 1, 0);
    mrizka->addWidget(m_zahrnout, kPocetMezi + 1, 1);

    m_vytvorit = new QPushButton(QStringLiteral("Vytvořit"), this);
    m_vytvorit->setObjectName(QStringLiteral("Button1"));
    auto *vse = new QPushButton(QStringLiteral("Vše"), this);
    vse->setObjectName(QStringLiteral("Button2"));
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("ProgressBar1"));
    auto *dole = tlacitka(this, m_vytvorit);
    // Index 1 puts the button between the create button and the stretch.
    dole->insertWidget(1, vse);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addWidget(m_prubeh);
    layout->addLayout(dole);
    framework::vzhled(this);
    connect(m_vytvorit, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(vse, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm16::Button1Click()
{
    framework::guarded([&] {
        std::array<QString, kPocetMezi> od, po;
        for (size_t i = 0; i < od.size(); ++i) {
            od[i] = m_od[i]->text();
            po[i] = m_po[i]->text();
        }
        // The numbers follow the order of addItems: 1 is MD, 2 is DAL, and both 0 and -1 mean no
        // restriction.
        const int volba = m_zahrnout->currentIndex();
        auto meze = nastav_meze(od, po, volba == 1 ? Zahrnout::MD : volba == 2 ? Zahrnout::Dal : Zahrnout::Vse);
        // A bad bound ends the click before the database is opened, and the typed texts stay for
        // correction.
        if (!meze) {
            ui::information(meze.error());
            return;
        }
        m_vytvorit->setEnabled(false);
        io::Result<VysledekUcPol> r = [&] {
            db::Database ucet(m_firma.ucet());
            return zapisUcPol(ucet, m_firma.rok, m_firma.ucet(), *meze, prubehDo(m_prubeh));
        }();
        m_vytvorit->setEnabled(true);
        // The dialog stays open after a success as well, so another export with different bounds
        // can follow.
        ui::information(r ? zpravaUcPol(m_firma.ucet(), r->pocet) : r.error());
    });
}

// An empty bound takes its default, so this restores the default ranges. The choice in the combo
// box is left as it is.
void TForm16::Button2Click()
{
    for (size_t i = 0; i < m_od.size(); ++i) {
        m_od[i]->clear();
        m_po[i]->clear();
    }
}

} // namespace service
