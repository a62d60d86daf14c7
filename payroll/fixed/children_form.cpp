/*
 * Builds the two dialogs for a child and a supporting person, and runs the add, change and delete
 * actions of the employee list around them. Each action loads the dialog first, then shows it;
 * load also resets the result and the state left from the previous use, so one dialog object can
 * serve many records. The dialogs differ in who writes: TForm9 only accepts, and the calling
 * action saves what collect returns, while TVyzivujeDet saves by itself before it closes. In both,
 * kontrola shows the messages and enables or disables the save action.
 */
#include "payroll/fixed/children_form.h"

#include "framework/base/birth_numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace payroll {

namespace {
// The date edit's empty value: an unknown birth date is stored empty.
const QDate nulovyDatum(1899, 12, 30);

framework::TklEdit *edit(QWidget *okno, const char *jmeno, int delka)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

QDateEdit *datum(QWidget *okno, const char *jmeno)
{
    auto *d = new framework::DatumBox(okno);
    d->setObjectName(QString::fromLatin1(jmeno));
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    // The empty value is also the lowest date of the box, so no real date can be entered below it.
    d->setMinimumDate(nulovyDatum);
    d->setCalendarPopup(true);
    return d;
}

QPlainTextEdit *memo(QWidget *okno, const char *jmeno, const QColor &barva)
{
    auto *m = new QPlainTextEdit(okno);
    m->setObjectName(QString::fromLatin1(jmeno));
    m->setReadOnly(true);
    // Read-only text that takes no focus keeps the Tab order on the input fields; the box stays
    // hidden until ukazMemo has lines for it.
    m->setFocusPolicy(Qt::NoFocus);
    m->setMaximumHeight(60);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, barva);
    m->setPalette(p);
    m->hide();
    return m;
}

void ukazMemo(QPlainTextEdit *m, const QStringList &radky)
{
    m->setPlainText(radky.join(QLatin1Char('\n')));
    // An empty list hides the box as well as clearing it, so an old message can't stay visible.
    m->setVisible(!radky.isEmpty());
}

// A child without a birth date shows the one of the birth number; a new child starts at today,
// as a new employee's card does, never at the box's empty value.
QDate narozeniKZobrazeni(const Dite &d)
{
    // The stored date wins over the one derived from the birth number, so a date corrected by hand
    // survives reopening.
    if (d.narozeni.isValid())
        return d.narozeni;
    if (const QDate z = framework::datum_z_rc(d.rc.trimmed()); z.isValid())
        return z;
    // A record without surname, first name and birth number is taken as new; the other fields
    // don't count, as nove_dite already fills the credit.
    if (d.prijmeni.isEmpty() && d.jmeno.isEmpty() && d.rc.isEmpty())
        return io::Clock::today();
    return nulovyDatum;
}

QDate zDatumu(const QDateEdit *d)
{
    // Reverses the substitution made when loading: the box can't hold an invalid date, so the
    // empty value stands for one and must be turned back before saving.
    return d->date() == nulovyDatum ? QDate() : d->date();
}
} // namespace

// ---- TForm9

TForm9::TForm9(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Dítě"));
    framework::setHelpFile(this, QStringLiteral("mz_deti"));
    edJmeno = edit(this, "edJmeno", 20);
    edPrijmeni = edit(this, "edPrijmeni", 30);
    edBydliste = edit(this, "edBydliste", 30);
    edRc = edit(this, "edRc", 13);
    edSleva = edit(this, "edSleva", 4);
    framework::filtrujCelaCisla(edSleva, 4);
    sePoradi = new QSpinBox(this);
    sePoradi->setObjectName(QStringLiteral("sePoradi"));
    // The range is set before valueChanged is connected, so raising the spin box from its initial
    // 0 to 1 doesn't reach poradiZmeneno.
    sePoradi->setRange(1, 99);
    dtNarozeni = datum(this, "dtNarozeni");
    memoNavrhy = memo(this, "memoNavrhy", Qt::blue);
    memoChyby = memo(this, "memoChyby", Qt::red);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Jméno"), edJmeno);
    formular->addRow(QStringLiteral("Příjmení"), edPrijmeni);
    formular->addRow(QStringLiteral("Bydliště"), edBydliste);
    formular->addRow(QStringLiteral("Rodné číslo"), edRc);
    formular->addRow(QStringLiteral("Daňové zvýhodnění (Kč)"), edSleva);
    formular->addRow(QStringLiteral("Pořadí dítěte"), sePoradi);
    formular->addRow(QStringLiteral("Datum narození"), dtNarozeni);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(memoNavrhy);
    layout->addWidget(memoChyby);
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    // editingFinished fires on Enter or on leaving the field, so messages don't change while
    // typing. The birth number has its own handler below because it also sets the date.
    for (framework::TklEdit *e : {edJmeno, edPrijmeni, edSleva})
        connect(e, &QLineEdit::editingFinished, this, [this] { kontrola(); });
    connect(edRc, &QLineEdit::editingFinished, this, [this] { rcOpusteno(); });
    connect(sePoradi, &QSpinBox::valueChanged, this, [this](int poradi) { poradiZmeneno(poradi); });
    resize(420, 360);
}

void TForm9::load(const Dite &d, int mesic, int rok)
{
    // A dialog used before may still hold Accepted; this clears it before the next showing.
    setResult(QDialog::Rejected);
    m_mesic = mesic;
    m_rok = rok;
    // Set by hand because the signal is blocked below; poradiZmeneno needs the loaded order as its
    // old one.
    m_poradi = d.poradi;
    framework::vzhled(this);
    edJmeno->setText(d.jmeno);
    edPrijmeni->setText(d.prijmeni);
    edBydliste->setText(d.bydliste);
    edRc->setText(d.rc);
    edSleva->setText(d.sleva);
    {
        const QSignalBlocker ticho(sePoradi); // the stored credit stays as it was saved
        sePoradi->setValue(d.poradi);
    }
    dtNarozeni->setDate(narozeniKZobrazeni(d));
    // setText doesn't emit editingFinished, so the check has to be called once the fields are
    // filled.
    kontrola();
}

Dite TForm9::collect() const
{
    // Positional, in the field order of Dite: surname comes before first name, the reverse of the
    // form. The credit stays as typed, since uloz_dite trims and converts it.
    return {edPrijmeni->text().trimmed(), edJmeno->text().trimmed(), edBydliste->text().trimmed(),
            edRc->text().trimmed(),       zDatumu(dtNarozeni),       edSleva->text(),
            sePoradi->value()};
}

void TForm9::poradiZmeneno(int poradi)
{
    // Before the first load the year is 0 and there is no month to look a credit up for, so only
    // the order is remembered.
    if (m_rok > 0)
        edSleva->setText(sleva_po_zmene_poradi(edSleva->text(), m_poradi, poradi, m_mesic, m_rok));
    // Must come after the credit is worked out, which compares the box with the order just left.
    // Going 1, 2, 3 compares with the credit of order 1, then of order 2, so an untouched proposal
    // keeps following.
    m_poradi = poradi;
}

void TForm9::kontrola()
{
    const KontrolaDitete k = kontrola_ditete(edJmeno->text(), edPrijmeni->text(), edRc->text());
    ukazMemo(memoNavrhy, k.navrhy);
    ukazMemo(memoChyby, k.chyby);
    acUlozit->setEnabled(k.chyby.isEmpty());
}

void TForm9::rcOpusteno()
{
    // A birth number that gives a date replaces the one in the box; an incomplete or unreadable
    // number leaves the box alone.
    if (const QDate d = framework::datum_z_rc(edRc->text().trimmed()); d.isValid())
        dtNarozeni->setDate(d);
    kontrola();
}

void TForm9::acUlozitExecute()
{
    // Ctrl+S can arrive while the cursor is still in a field whose editingFinished hasn't fired,
    // so the check runs again on the current text before accepting.
    kontrola();
    if (acUlozit->isEnabled())
        accept();
}

void TForm9::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    kontrola();
    // Focus goes back to the first field at each showing, as a reused dialog would otherwise keep
    // it where the last use ended.
    edJmeno->setFocus();
}

// ---- TVyzivujeDet

TVyzivujeDet::TVyzivujeDet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VyzivujeDet"));
    setWindowTitle(QStringLiteral("Vyživující osoba"));
    edJmeno = edit(this, "edJmeno", 50);
    edPrijmeni = edit(this, "edPrijmeni", 50);
    edRc = edit(this, "edRc", 20);
    edMesice = edit(this, "edMesice", 50);
    dtNarozeni = datum(this, "dtNarozeni");
    memoChyby = memo(this, "memoChyby", Qt::red);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Příjmení"), edPrijmeni);
    formular->addRow(QStringLiteral("Jméno"), edJmeno);
    formular->addRow(QStringLiteral("Datum narození"), dtNarozeni);
    formular->addRow(QStringLiteral("Rodné číslo"), edRc);
    formular->addRow(QStringLiteral("Měsíce vyživování"), edMesice);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(memoChyby);
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    layout->addLayout(framework::radekTlacitek(this, {acUlozit, acStorno}));
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    // Here the check runs on every text change, so the save action follows the typing at once.
    for (framework::TklEdit *e : {edJmeno, edPrijmeni, edRc, edMesice})
        connect(e, &QLineEdit::textChanged, this, [this] { kontrola(); });
    resize(420, 300);
}

void TVyzivujeDet::load(db::Database &mzdy, const QString &id, int cisloPracovnika)
{
    setResult(QDialog::Rejected);
    framework::vzhled(this);
    // Only the address is kept, so the database must outlive the use of this dialog.
    m_db = &mzdy;
    m_id = id;
    m_cislo = cisloPracovnika;
    // Defaults come first and a row found by its ID replaces them whole, its employee number
    // included; the dialog itself keeps the number passed in.
    Vyzivujici v = novy_vyzivujici(cisloPracovnika, io::Clock::today());
    if (!id.isEmpty())
        if (const auto z = nacti_vyzivujiciho(mzdy, id))
            v = *z;
    edJmeno->setText(v.jmeno);
    edPrijmeni->setText(v.prijmeni);
    edRc->setText(v.rc);
    edMesice->setText(v.mesice);
    dtNarozeni->setDate(v.narozeni.isValid() ? v.narozeni : nulovyDatum);
    // The setText calls above already trigger checks on half-filled fields; this last one judges
    // the complete record, even if no text changed.
    kontrola();
    edPrijmeni->setFocus();
}

Vyzivujici TVyzivujeDet::collect() const
{
    // Positional, in the field order of Vyzivujici; here the first name comes before the surname,
    // unlike in Dite. Texts go out untrimmed because the check and the save trim them.
    return {m_id, m_cislo, edJmeno->text(), edPrijmeni->text(), edRc->text(), edMesice->text(), zDatumu(dtNarozeni)};
}

void TVyzivujeDet::kontrola()
{
    const QStringList c = chyby_vyzivujici(collect());
    ukazMemo(memoChyby, c);
    acUlozit->setEnabled(c.isEmpty());
}

void TVyzivujeDet::acUlozitExecute()
{
    kontrola();
    if (!acUlozit->isEnabled() || !m_db)
        return;
    const io::Result<QString> r = uloz_vyzivujiciho(*m_db, collect());
    if (!r) {
        // On failure the dialog stays open with the typed values, so the clerk can try again or
        // cancel.
        ui::error(r.error());
        return;
    }
    // Taken over before closing, because the list actions read ID() after the dialog ends and a
    // new person gets its ID only from the save.
    m_id = r.value();
    accept();
}

// ---- the employee list's actions

bool pridej_dite(TForm9 &okno, db::Database &mzdy, int cisloPracovnika, int mesic, int rok)
{
    okno.load(nove_dite(mesic, rok), mesic, rok);
    if (ui::execDialog(okno) != QDialog::Accepted)
        return false;
    // Key 0 asks for an insert. The dialog is closed by now, so after a failed write the clerk
    // sees the error and the action returns false.
    const io::Result<qint64> r = uloz_dite(mzdy, 0, cisloPracovnika, okno.collect());
    if (!r)
        ui::error(r.error());
    return bool(r);
}

bool uprav_dite(TForm9 &okno, db::Database &mzdy, qint64 pocitadlo, int mesic, int rok)
{
    okno.load(nacti_dite(mzdy, pocitadlo), mesic, rok);
    if (ui::execDialog(okno) != QDialog::Accepted)
        return false;
    // The employee number 0 is never stored: uloz_dite writes that column only when the key is 0.
    const io::Result<qint64> r = uloz_dite(mzdy, pocitadlo, 0, okno.collect());
    if (!r)
        ui::error(r.error());
    return bool(r);
}

bool smaz_dite_s_dotazem(db::Database &mzdy, qint64 pocitadlo)
{
    // Declining the question returns false just as a failed delete does, but without an error
    // message.
    if (!framework::dotaz(QStringLiteral("Smazat záznam?"), QStringLiteral("Smazázní záznamu dítěte")))
        return false;
    const io::Status s = smaz_dite(mzdy, pocitadlo);
    if (!s)
        ui::error(s.error());
    return bool(s);
}

bool lze_pridat_vyzivujiciho(db::Database &mzdy, int cisloPracovnika)
{
    return ma_deti(mzdy, cisloPracovnika);
}

QString pridej_vyzivujiciho(TVyzivujeDet &okno, db::Database &mzdy, int cisloPracovnika)
{
    // The condition is tested again here, so the rule holds even if the caller didn't ask first.
    if (!lze_pridat_vyzivujiciho(mzdy, cisloPracovnika))
        return {};
    okno.load(mzdy, QString(), cisloPracovnika);
    // The person is already saved when the dialog is accepted. An empty result means nothing was
    // added, whether by cancelling or because the employee has no child.
    return ui::execDialog(okno) == QDialog::Accepted ? okno.ID() : QString();
}

QString uprav_vyzivujiciho(TVyzivujeDet &okno, db::Database &mzdy, const QString &id, int cisloPracovnika)
{
    // With a non-empty ID the save is an update, so the employee number passed along isn't
    // written.
    okno.load(mzdy, id, cisloPracovnika);
    return ui::execDialog(okno) == QDialog::Accepted ? okno.ID() : QString();
}

bool smaz_vyzivujiciho_s_dotazem(db::Database &mzdy, const QString &id)
{
    if (!framework::dotaz(QStringLiteral("Smazat záznam")))
        return false;
    const io::Status s = smaz_vyzivujiciho(mzdy, id);
    if (!s)
        ui::error(s.error());
    return bool(s);
}

} // namespace payroll
