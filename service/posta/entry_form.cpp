/*
 * Edits one money order in a dialog. nastav() fills the fields from a record and keeps a copy of
 * it; saving puts the fields into a second copy, has it checked and takes it over when there is no
 * error. The payment condition decides whether the date field is open, and a panel of permitted
 * values is shown while the specification field has the focus. bezVychozihoTlacitka() also serves
 * the data file dialog, where Enter moves between fields too.
 */
#include "service/posta/entry_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

// Must be called after the buttons are created, since it changes those it finds at that moment,
// nested ones included.
void bezVychozihoTlacitka(QDialog *okno)
{
    for (QPushButton *b : okno->findChildren<QPushButton *>()) {
        // Both flags have to go: with no default button set, QDialog lets an autoDefault button
        // answer Enter.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

TForm25::TForm25(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Složenka"));
    m_adresat = pole(QStringLiteral("DBEdit1"), 40);
    m_ulice = pole(QStringLiteral("DBEdit2"), 40);
    m_castObce = pole(QStringLiteral("DBEdit3"), 40);
    m_obec = pole(QStringLiteral("DBEdit4"), 40);
    m_cislo = pole(QStringLiteral("DBEdit5"), 8);
    m_psc = pole(QStringLiteral("DBEdit6"), 5);
    m_specifikace = pole(QStringLiteral("DBEdit8"), 15);
    m_zprava = pole(QStringLiteral("DBEdit9"), 60);
    m_kcs = pole(QStringLiteral("DBEdit7"), 10);
    framework::filtrujDesetinna(m_kcs, 2, 10);
    m_podminka = new QComboBox(this);
    m_podminka->setObjectName(QStringLiteral("ComboBox1"));
    // Adding items to an empty combo box selects the first one and emits currentIndexChanged. The
    // signal is connected further down, so ComboBox1Change() does not run before m_datum exists.
    m_podminka->addItems(textyPodminek());
    m_datum = pole(QStringLiteral("Edit1"), 6);
    framework::filtrujCelaCisla(m_datum, 6);
    m_dodejka = new QCheckBox(QStringLiteral("Dodejka"), this);
    m_dodejka->setObjectName(QStringLiteral("CheckBox1"));
    m_specifikace->installEventFilter(this);

    m_povolene = new QGroupBox(QStringLiteral("Povolené hodnoty"), this);
    m_povolene->setObjectName(QStringLiteral("GroupBox1"));
    auto *pl = new QVBoxLayout(m_povolene);
    for (const QString &t : {QStringLiteral("Rodné číslo"), QStringLiteral("Datum narození ve tvaru DD.MM.RRRR"),
                             QStringLiteral("Rok narození ve tvaru RRRR")})
        pl->addWidget(new QLabel(t, m_povolene));
    m_povolene->hide();

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Adresát"), m_adresat);
    f->addRow(QStringLiteral("Ulice"), m_ulice);
    f->addRow(QStringLiteral("Část obce"), m_castObce);
    f->addRow(QStringLiteral("Obec"), m_obec);
    f->addRow(QStringLiteral("Domovní číslo"), m_cislo);
    f->addRow(QStringLiteral("PSČ"), m_psc);
    f->addRow(QStringLiteral("Specifikace"), m_specifikace);
    f->addRow(QStringLiteral("Zpráva"), m_zprava);
    f->addRow(QStringLiteral("Částka Kč"), m_kcs);
    f->addRow(QStringLiteral("Výplatní podmínky"), m_podminka);
    f->addRow(QStringLiteral("ddmmrr"), m_datum);
    f->addRow(QString(), m_dodejka);

    QAction *ulozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    QAction *storno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    tl->addWidget(framework::tlacitkoAkce(ulozit, this, QStringLiteral("btUlozit")));
    tl->addWidget(framework::tlacitkoAkce(storno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addLayout(f, 1);
    h->addWidget(m_povolene, 0, Qt::AlignTop);
    l->addLayout(h);
    l->addLayout(tl);

    connect(m_podminka, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ulozit, &QAction::triggered, this, [this] { acUlozitExecute(); });
    connect(storno, &QAction::triggered, this, &QDialog::reject);
    framework::vzhled(this);
    bezVychozihoTlacitka(this);
}

QLineEdit *TForm25::pole(const QString &name, int delka)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(delka);
    // Enter moves on as Tab does.
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return e;
}

void TForm25::nastav(const Slozenka &s)
{
    // Keeps the whole record, so a part the form has no field for, such as Pocitadlo, comes
    // through saving unchanged.
    m_s = s;
    m_adresat->setText(s.Adresat);
    m_ulice->setText(s.Ulice);
    m_castObce->setText(s.Cast_obce);
    m_obec->setText(s.Obec);
    m_cislo->setText(s.Domovni_cislo);
    m_psc->setText(s.PSC);
    m_specifikace->setText(s.Specifikace);
    m_zprava->setText(s.Zprava);
    // With Pocitadlo 0 the amount field stays empty instead of showing a formatted number.
    m_kcs->setText(s.Pocitadlo ? framework::cislo_carka(0, 2, s.Kcs).trimmed() : QString());
    // A condition outside 0 to 3 moves to the nearest valid one, and saving then stores that.
    m_podminka->setCurrentIndex(std::clamp(s.Podminka, 0, 3));
    // Called directly because setCurrentIndex() emits nothing when the index stays the same, as
    // with condition 0 in a new form. It has to come before the date is set, since it clears the
    // field for conditions 0 and 1.
    ComboBox1Change();
    m_datum->setText(s.Datum);
    m_dodejka->setChecked(s.Dodejka);
    m_adresat->setFocus();
}

// Opens the date field for conditions 2 and 3, the same two for which the item line of the data
// file carries a date. Moving to 0 or 1 erases the typed date, and going back does not restore it.
void TForm25::ComboBox1Change()
{
    const bool datum = m_podminka->currentIndex() >= 2;
    if (!datum)
        m_datum->clear();
    m_datum->setEnabled(datum);
    // palette() gives a copy, so the change takes effect through setPalette(). A closed field
    // takes the dialog's button colour as its background.
    QPalette p = m_datum->palette();
    p.setColor(QPalette::Base, datum ? QColor(Qt::white) : palette().color(QPalette::Button));
    m_datum->setPalette(p);
}

bool TForm25::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_specifikace && e->type() == QEvent::FocusIn)
        m_povolene->show();
    else if (o == m_specifikace && e->type() == QEvent::FocusOut)
        m_povolene->hide();
    // The field has to handle the focus event itself too; swallowing it here would leave the field
    // without its normal focus behaviour.
    return QDialog::eventFilter(o, e);
}

void TForm25::acUlozitExecute()
{
    // The work is done on a copy, so m_s keeps the values from nastav() when the check fails or
    // the user cancels.
    Slozenka s = m_s;
    s.Adresat = m_adresat->text();
    s.Ulice = m_ulice->text();
    s.Cast_obce = m_castObce->text();
    s.Obec = m_obec->text();
    s.Domovni_cislo = m_cislo->text();
    s.PSC = m_psc->text();
    s.Specifikace = m_specifikace->text();
    s.Zprava = m_zprava->text();
    QString kc = m_kcs->text().trimmed();
    // replace() changes a string in place, so it works on a temporary and kc keeps the comma as
    // typed. An empty or unreadable amount becomes 0 here, so the number alone cannot tell it from
    // a typed 0; the check below gets the text as well.
    s.Kcs = QString(kc).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    s.Podminka = m_podminka->currentIndex();
    // A closed field gives an empty date, so a date that came with condition 0 or 1 is dropped on
    // saving.
    s.Datum = m_datum->isEnabled() ? m_datum->text() : QString();
    s.Dodejka = m_dodejka->isChecked();
    if (const auto chyba = zkontrolujSlozenku(s, kc, m_datum->isEnabled())) {
        ui::information(chyba->zprava);
        // Links the field name reported by the check to its widget, so the cursor goes to the
        // field in error. A name missing from this table leaves the focus where it was, so a check
        // that reports another field needs an entry here.
        const std::pair<QString, QLineEdit *> pole[] = {
            {QStringLiteral("Adresat"), m_adresat}, {QStringLiteral("Domovni_cislo"), m_cislo},
            {QStringLiteral("Obec"), m_obec},       {QStringLiteral("PSC"), m_psc},
            {QStringLiteral("Kcs"), m_kcs},         {QStringLiteral("Datum"), m_datum}};
        for (const auto &[n, e] : pole)
            if (n == chyba->pole)
                e->setFocus();
        // Returns without accept(), so the dialog stays open with the typed values.
        return;
    }
    m_s = s;
    accept();
}

} // namespace service
