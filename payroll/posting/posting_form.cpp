/*
 * Shows the dialog that starts the payroll posting for a month and a document number. otevri must
 * come first, as it stores the payroll state that Button2Click reads. The click gathers the input,
 * runs zuctuj with a progress callback and lists the findings. If the batch was written, it takes
 * over the updated control record, previews the accounting document and closes; otherwise the
 * dialog stays open.
 */
#include "payroll/posting/posting_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/preview/preview_window.h"
#include "framework/ui/guard.h"
#include "payroll/app/windows.h"
#include "payroll/legislation/settings.h"
#include "payroll/posting/posting_document.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace payroll {

TForm36::TForm36(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm36"));
    framework::setHelpFile(this, QStringLiteral("mz_zuctovani_mezd"));
    Edit1 = new QLineEdit(this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setRange(1, 12);
    Edit2 = new QLineEdit(this);
    Button2 = new QPushButton(QStringLiteral("Spustit"), this);
    lbChyby = new QListWidget(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    // Adding the action to the dialog lets its Escape shortcut work without a menu.
    addAction(acZpet);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    framework::filtrujCelaCisla(Edit1, 3);
    framework::filtrujCelaCisla(Edit2, 9);

    auto *mesic = new QHBoxLayout;
    mesic->addWidget(new QLabel(QStringLiteral("Měsíc"), this));
    mesic->addWidget(Edit1);
    mesic->addWidget(UpDown1);
    mesic->addWidget(new QLabel(QStringLiteral("Doklad"), this));
    mesic->addWidget(Edit2);
    mesic->addStretch(1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addStretch(1);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mesic);
    layout->addWidget(Label5);
    layout->addWidget(Label4);
    layout->addLayout(tlacitka);
    layout->addWidget(lbChyby, 1);
    resize(560, 420);
    const std::pair<QObject *, const char *> jmena[] = {{Edit1, "Edit1"},     {UpDown1, "UpDown1"}, {Edit2, "Edit2"},
                                                        {Button2, "Button2"}, {lbChyby, "lbChyby"}, {Label4, "Label4"},
                                                        {Label5, "Label5"},   {acZpet, "acZpet"}};
    for (const auto &[w, jmeno] : jmena)
        w->setObjectName(QString::fromLatin1(jmeno));

    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int m = t.trimmed().toInt();
        if (m >= 1 && m <= 12 && UpDown1->value() != m) {
            // Without the blocker the spin box would write its number back into the field being
            // typed in: 05 would turn into 5 at once. A month outside 1-12 leaves the spin box as
            // it was.
            const QSignalBlocker b(UpDown1);
            UpDown1->setValue(m);
        }
        povolSpusteni();
    });
    // The new text comes back through textChanged, which finds the values equal and only refreshes
    // the button.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int m) { Edit1->setText(QString::number(m)); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { povolSpusteni(); });
    // The last month's number stays in the box: entering it selects it, so typing replaces it.
    Edit2->installEventFilter(this);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Goes through the action, so the button and Escape close the dialog the same way.
    connect(zpet, &QPushButton::clicked, acZpet, &QAction::trigger);
}

TForm36::~TForm36() = default;

// Only watches the event and passes it on. The delayed call is tied to Edit2 and lapses if the
// field is destroyed first.
bool TForm36::eventFilter(QObject *o, QEvent *e)
{
    // After the click that gave the focus, which would place the cursor and drop a selection.
    if (o == Edit2 && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Edit2, [e2 = Edit2] { e2->selectAll(); });
    return QDialog::eventFilter(o, e);
}

void TForm36::povolSpusteni()
{
    // Text that is not a number converts to 0 and so fails the range check; the document number
    // only has to be non-blank.
    const int m = Edit1->text().trimmed().toInt();
    Button2->setEnabled(!Edit1->text().trimmed().isEmpty() && m >= 1 && m <= 12 && !Edit2->text().trimmed().isEmpty());
}

void TForm36::otevri(StavMezd &stav)
{
    // Only the address is kept, so the state must outlive the use of the dialog.
    m_stav = &stav;
    framework::vzhled1(this);
    setWindowTitle(QStringLiteral("Zúčtování mezd - ") + stav.firma.hlavicka);
    Label5->setText(stav.popis_zuctovani);
    Label4->hide();
    lbChyby->clear();
    lbChyby->hide();
    Edit1->setText(QString::number(stav.mesic_mezd));
    Edit2->selectAll();
    // Needed besides the setText above, which sends no signal when the month is unchanged.
    povolSpusteni();
}

void TForm36::Button2Click()
{
    // Clears what the previous click left, so old findings are not taken for those of this run.
    lbChyby->clear();
    lbChyby->hide();
    m_doklad.reset();
    zuctovani_mezd::Zadani z;
    z.mesic = Edit1->text().trimmed().toInt();
    z.rok = m_stav->firma.rok;
    z.doklad = Edit2->text().trimmed().toInt();
    z.dirMzdy = m_stav->dir_mzdy();
    z.dirUcet = m_stav->dir_ucet();
    z.dirUcetnictvi = m_stav->dir_ucetnictvi;
    z.ridici = m_stav->rid_mzdy;
    z.procSoc2 = m_stav->legislativa.proc_soc2;
    z.nastaveni = cti_nastaveni_firmy(z.dirMzdy);
    zuctovani_mezd::Prubeh prubeh;
    prubeh.etapa = [this](const QString &text) {
        Label4->setText(text);
        Label4->setVisible(!text.isEmpty());
        // The run blocks the event loop; this lets the label repaint between steps.
        QApplication::processEvents();
    };
    // processEvents in the callback also delivers clicks, and one on this button would start a
    // second run inside the first.
    Button2->setEnabled(false);
    const io::Result<zuctovani_mezd::Vysledek> r = zuctovani_mezd::zuctuj(z, prubeh);
    Label4->hide();
    povolSpusteni();
    // A failed run has no result to show: m_vysledek and the control record stay as they were.
    if (!r) {
        ui::error(r.error());
        return;
    }
    m_vysledek = *r;
    // Findings are listed whether or not the batch was written.
    if (!m_vysledek.nalezy.isEmpty()) {
        lbChyby->addItems(m_vysledek.nalezy);
        lbChyby->show();
    }
    if (m_vysledek.konec != zuctovani_mezd::Konec::Zapsano) {
        // An unchanged month may have had its lost posting date recorded.
        if (m_vysledek.konec == zuctovani_mezd::Konec::JizZauctovano)
            m_stav->rid_mzdy = m_vysledek.ridici;
        ui::information(m_vysledek.zprava);
        Edit1->setFocus();
        return;
    }
    // The next run takes its control record from here, so it has to see what this one changed.
    m_stav->rid_mzdy = m_vysledek.ridici;
    db::Database ucet(z.dirUcetnictvi);
    m_doklad = ucetni_doklad_mzdy(ucet, m_stav->firma, m_vysledek, Edit1->text());
    // The batch is already written at this point; without a preview window only the display is
    // skipped and the dialog still closes.
    if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
        nahled->ukazAPockej(*m_doklad);
    accept();
}

void registrujZuctovaniMezd()
{
    registrujOknoMezd(QStringLiteral("acZuctovaniMezd"), [](QWidget *parent, StavMezd &stav) {
        // Reuses the dialog already owned by the parent, which is how the last document number
        // stays in Edit2 between openings.
        TForm36 *okno = parent ? parent->findChild<TForm36 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm36(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
