/*
 * Runs the monthly stock posting from a dialog. The user gives a month and a document mode, Start
 * copies them with the company's folders and control record into a Zadani, and zuctuj works
 * through it on the GUI thread. Meanwhile the krok callback lets events through, so a press of
 * Přerušit can set the flag that the callback returns. The outcome decides whether the window
 * stays open, closes, or closes and previews the accounting document. The window is kept between
 * openings, so otevri must load the company before each showing and showEvent clears the last
 * run's traces.
 */
#include "inventory/monthend/stock_posting_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "inventory/app/main_form.h"
#include "inventory/monthend/stock_check_form.h"
#include "inventory/monthend/stock_posting_print.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace inventory {

namespace zz = zuctovani_zasob;

TForm12::TForm12(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(QStringLiteral("Zúčtování zásob"));
    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    framework::filtrujCelaCisla(Edit1, 2);
    Edit1->setMaxLength(2);
    RadioButton1 = new QRadioButton(QStringLiteral("je společný pro celé zúčtování zásob"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("dosazovat čísla příjemek (výdejek)"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit2 = new framework::TklEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    framework::filtrujCelaCisla(Edit2, 8);
    Edit2->setMaxLength(8);
    m_dokladPopis = new QLabel(QStringLiteral("Číslo účetního dokladu"), this);
    Button2 = new QPushButton(QStringLiteral("Start"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Přerušit"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    lbKody = new QListWidget(this);
    lbKody->setObjectName(QStringLiteral("lbKody"));
    m_etapa = new QLabel(this);
    m_majetkove = new QLabel(this);
    m_nakladove = new QLabel(this);
    m_informace = new QLabel(this);
    m_prubeh = new QProgressBar(this);

    auto *zadani = new QGridLayout;
    zadani->addWidget(new QLabel(QStringLiteral("Měsíc"), this), 0, 0);
    zadani->addWidget(Edit1, 0, 1);
    zadani->addWidget(RadioButton1, 1, 0, 1, 2);
    zadani->addWidget(RadioButton2, 2, 0, 1, 2);
    zadani->addWidget(m_dokladPopis, 3, 0);
    zadani->addWidget(Edit2, 3, 1);
    auto *kody = new QGroupBox(QStringLiteral("Nenalezené kódy"), this);
    (new QVBoxLayout(kody))->addWidget(lbKody);
    auto *info = new QGroupBox(QStringLiteral("Informace"), this);
    auto *infoLayout = new QVBoxLayout(info);
    // The casts give the braced list one element type; QLabel and QProgressBar pointers side by
    // side would not deduce.
    for (QWidget *w : {static_cast<QWidget *>(m_etapa), static_cast<QWidget *>(m_majetkove),
                       static_cast<QWidget *>(m_nakladove), static_cast<QWidget *>(m_informace),
                       static_cast<QWidget *>(m_prubeh)})
        infoLayout->addWidget(w);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button3);
    tlacitka->addStretch();
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(zadani);
    hlavni->addWidget(kody);
    hlavni->addWidget(info);
    hlavni->addLayout(tlacitka);

    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(acZpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { proved_kontrolu_zadani(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { proved_kontrolu_zadani(); });
    // Connected after the check of the input, so a new month is checked first; an offer then
    // written to Edit2 fires textChanged there and the check runs again with the number in place.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { framework::guarded([this] { navrhni_doklad(); }); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { proved_kontrolu_zadani(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { proved_kontrolu_zadani(); });
}

void TForm12::otevri(const framework::Firma &firma, const QString &informace)
{
    m_firma = firma;
    const io::Result<RidZas> rid = cti_ridici_soubor_pro_zasoby(firma.agenda(framework::Agenda::Zasoby));
    // A control record that can't be read doesn't stop the window: the defaults stand in, and both
    // the labels below and the run use them.
    m_ridZas = rid ? rid.value() : RidZas::vychozi();
    m_majetkove->setText(m_ridZas.majetkove_ucty == 1 ? QStringLiteral("Majetkové účty sledujeme podle středisek.")
                                                      : QStringLiteral("Majetkové účty nesledujeme podle středisek."));
    m_nakladove->setText(m_ridZas.nakladove_ucty == 1 ? QStringLiteral("Nákladové účty sledujeme podle středisek.")
                                                      : QStringLiteral("Nákladové účty nesledujeme podle středisek."));
    m_informace->setText(informace);
}

void TForm12::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    ukazPrubeh(false);
    lbKody->clear();
    proved_kontrolu_zadani();
    Edit1->setFocus();
    QDialog::showEvent(e);
}

// Runs at every change of the month. Typing "1" may offer 41; going on to "12" asks again and
// replaces it, because Edit2 still holds the offered "41". Had the user changed it to 500, the
// first test would end the method. An empty month reads as 0 and gets no offer.
void TForm12::navrhni_doklad()
{
    // Only a number the window offered itself gives way; one the user typed stays.
    if (!Edit2->text().trimmed().isEmpty() && Edit2->text() != m_navrzenyDoklad)
        return;
    const int mesic = Edit1->text().trimmed().toInt();
    if (mesic < 1 || mesic > 12)
        return;
    const std::optional<int> d = zz::navrh_spolecneho_dokladu(dir_ucetnictvi(m_ridZas, m_firma.nazev), m_firma.rok, mesic);
    if (!d)
        return;
    // Kept as the very text put into Edit2, since the next call tells an offer from a typed number
    // by comparing the two strings.
    m_navrzenyDoklad = QString::number(*d);
    Edit2->setText(m_navrzenyDoklad);
}

void TForm12::ukazPrubeh(bool b)
{
    Button3->setVisible(b);
    m_prubeh->setVisible(b);
    m_etapa->setVisible(b);
}

// Start needs a month from 1 to 12, and a document number only in the common mode. Month "3" with
// an empty number is refused under RadioButton1 and accepted under RadioButton2. Text that is no
// number converts to 0 and fails the range. The number field is hidden, not cleared, so its value
// is back when the mode is switched back.
void TForm12::proved_kontrolu_zadani()
{
    const bool spolecny = RadioButton1->isChecked();
    Edit2->setVisible(spolecny);
    m_dokladPopis->setVisible(spolecny);
    const int mesic = Edit1->text().trimmed().toInt();
    Button2->setEnabled(!Edit1->text().trimmed().isEmpty() && mesic >= 1 && mesic <= 12
                        && (!spolecny || !Edit2->text().trimmed().isEmpty()));
}

void TForm12::Button3Click()
{
    // Only a request: the run ends when krok next returns false, so the passes that don't call
    // krok are not interrupted by it.
    m_preruseno = true;
}

void TForm12::acZpetExecute()
{
    reject();
}

void TForm12::Button2Click()
{
    if (!Button2->isEnabled())
        return;
    // Disabled before the run because krok processes events, and a second click would otherwise
    // start another run inside this one.
    Button2->setEnabled(false);
    zz::Zadani z;
    z.mesic = Edit1->text().trimmed().toInt();
    z.rok = m_firma.rok;
    z.spolecnyDoklad = RadioButton1->isChecked();
    z.doklad = Edit2->text().trimmed().toInt();
    z.dirZasoby = m_firma.agenda(framework::Agenda::Zasoby);
    z.dirUcet = m_firma.ucet();
    z.dirUcetnictvi = dir_ucetnictvi(m_ridZas, m_firma.nazev);
    z.ridZas = m_ridZas;
    // A press left over from an earlier run would stop this one at its first krok.
    m_preruseno = false;
    lbKody->clear();
    zz::Prubeh prubeh;
    prubeh.etapa = [this](const QString &text) {
        m_etapa->setText(text);
        ukazPrubeh(true);
    };
    QElapsedTimer obnova;
    obnova.start();
    prubeh.krok = [this, &obnova](int hotovo, int celkem) {
        // The window answers "Přerušit" a few times a second, not at every movement.
        if (obnova.elapsed() > 100 || hotovo == celkem) {
            // A maximum of 0 would turn the bar into Qt's endless busy indicator, so an empty pass
            // counts as 1. The test for hotovo equal to celkem draws the end of a pass even when
            // it took under 100 ms.
            m_prubeh->setMaximum(std::max(celkem, 1));
            m_prubeh->setValue(hotovo);
            QApplication::processEvents();
            obnova.restart();
        }
        return !m_preruseno;
    };
    // Declared outside the try so that the code after it can read the result; the initial failure
    // is overwritten when zuctuj returns.
    io::Result<zz::Vysledek> v = io::Result<zz::Vysledek>::failure({});
    try {
        v = zz::zuctuj(z, prubeh);
    } catch (...) {
        // The progress widgets are hidden here too, then the exception goes on to the guarded call
        // that wraps the click.
        ukazPrubeh(false);
        throw;
    }
    ukazPrubeh(false);
    // A failed Result carries only an error text; the ends a run can foresee come as konec in a
    // successful one.
    if (!v) {
        ui::error(v.error());
        reject();
        return;
    }
    lbKody->addItems(v->nenalezene);
    switch (v->konec) {
    // The window stays open with the focus on the month, so that another one can be typed.
    case zz::Konec::Uzavreno:
        ui::information(v->zprava);
        Button2->setEnabled(true);
        Edit1->setFocus();
        return;
    case zz::Konec::ChybiKody:
        // No message here: the window stays open and the list of codes is the answer. Start
        // remains disabled until the month, the number or the mode changes, or the window is shown
        // again.
        lbKody->setCurrentRow(lbKody->count() - 1);
        return;
    case zz::Konec::Preruseno:
        reject();
        return;
    case zz::Konec::ChybiSoubory:
    case zz::Konec::Pouzivano:
        ui::information(v->zprava);
        reject();
        return;
    // The rows are already in the journal though the movements are not marked, so after the error
    // the document is still previewed, as for Zapsano.
    case zz::Konec::NeoznacenoPoZapisu:
        ui::error(v->zprava);
        break;
    case zz::Konec::Zapsano:
        ui::information(zz::zprava_zapsano(z.spolecnyDoklad, z.doklad, v.value()));
        break;
    }
    db::Database ucet(z.dirUcetnictvi);
    const auto doklad = ucetni_doklad_zasoby(ucet, m_firma, v.value(), Edit1->text(), z.spolecnyDoklad);
    // The document is built first and the dialog closed before the preview opens.
    accept();
    doklad->preview();
}

void registerMonthEndWindows()
{
    framework::registerWindow(QStringLiteral("acZuctovaniZasob"), [](QWidget *parent, const framework::Firma &firma) {
        // One window serves all openings; QPointer turns null if Qt deletes the window along with
        // its parent.
        static QPointer<TForm12> f;
        framework::guarded([&] {
            TForm12 &okno = framework::kept(f, parent);
            // Gives null for a missing parent or one that is not TForm1, and the line of
            // information is then empty.
            const auto *hlavni = qobject_cast<const TForm1 *>(parent);
            okno.otevri(firma, hlavni ? hlavni->informaceZuctovani() : QString());
            ui::execDialog(okno);
        });
    });
    registerStockCheckWindow();
}

} // namespace inventory
