/*
 * Dialog that edits one table row through controls bound to columns. The page and field methods
 * build the controls and register them in m_vazby and m_poradi; these bindings then drive both
 * loading and saving. Showing the dialog runs nacti, which fills the controls, applies pravidla
 * and lists the errors from chyby; later edits of text boxes and check boxes refresh that list.
 * uloz collects the values with hodnoty, updates the row and closes the dialog only when a row was
 * really changed. Controls must therefore be registered before the dialog is shown.
 */
#include "payroll/employer_report/row_editor.h"

#include "framework/forms/code_list_picker.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/tables.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace payroll::hlaseni {

namespace {

// A picker holding its earliest date shows nothing: the column is null.
const QDate bezData(1900, 1, 1);

QString celeText(const QVariant &v)
{
    // Cuts the fraction off instead of rounding: 3.9 shows as 3. A null column shows as 0.
    return QString::number(qint64(std::trunc(v.toDouble())));
}

QString desetinneText(const QVariant &v, int mista)
{
    return QString::number(v.toDouble(), 'f', mista).replace(QLatin1Char('.'), framework::edit::DecimalSeparator);
}

// The text of a number box as a number; no number reads 0.
double cislo(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // A plain whole number is read directly; text with a decimal separator fails here and goes on
    // to parseNumber.
    const qint64 cele = t.toLongLong(&ok);
    if (ok)
        return double(cele);
    return framework::edit::parseNumber(t).value_or(0.0);
}

db::TableDef definice(const QString &tabulka)
{
    namespace t = payroll::tabulky;
    // A name outside this list gives an empty definition.
    for (const db::TableDef &d : {t::podani(), t::pomery(), t::souhrny(), t::pdeti(), t::peldp()})
        if (d.name == tabulka)
            return d;
    return {};
}

bool celociselny(const db::FieldDef *f)
{
    return f && (f->type == db::FieldType::Short || f->type == db::FieldType::Long);
}

} // namespace

// Builds the footer with the error box and the two buttons; the pages come later and are inserted
// above it. With zpet the closing action is called "Zpět" instead of "Storno", and both forms
// answer to Escape. jenBezChyb makes Save depend on an empty error list.
EditorRadku::EditorRadku(QWidget *parent, const QString &jmeno, const QString &titulek, const QString &tabulka,
                         const QKeySequence &ulozit, bool zpet, bool jenBezChyb)
    : QDialog(parent), m_tabulka(tabulka), m_jenBezChyb(jenBezChyb), m_def(definice(tabulka))
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_mh"));
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));
    scChyby->setMaximumHeight(70);
    scChyby->hide();
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), ulozit);
    acZavrit = framework::pridejAkci(this, zpet ? QStringLiteral("acZpet") : QStringLiteral("acStorno"),
                                     zpet ? QStringLiteral("Zpět") : QStringLiteral("Storno"), Qt::Key_Escape);
    auto *pata = new QHBoxLayout;
    pata->addWidget(scChyby, 1);
    pata->addStretch();
    pata->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    pata->addWidget(framework::tlacitkoAkce(acZavrit, this, zpet ? QStringLiteral("btZpet") : QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(pata);
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { uloz(); }); });
    connect(acZavrit, &QAction::triggered, this, &QDialog::reject);
}

// An untitled page goes straight into the dialog, a titled one becomes a tab. The tab widget is
// created with the first titled page, so a dialog without titles has none. Both kinds get a
// vertical layout, which skupina and formular rely on when they cast the page's layout.
QWidget *EditorRadku::stranka(const QString &titulek)
{
    if (titulek.isEmpty()) {
        auto *w = new QWidget(this);
        new QVBoxLayout(w);
        // Position 0 puts the page above the footer, and the stretch of 1 gives it the spare
        // height.
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, w, 1);
        return w;
    }
    if (!stranky) {
        stranky = new QTabWidget(this);
        stranky->setObjectName(QStringLiteral("stranky"));
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, stranky, 1);
    }
    // Created without a parent; addTab takes it over.
    auto *w = new QWidget;
    new QVBoxLayout(w);
    stranky->addTab(w, titulek);
    return w;
}

QFormLayout *EditorRadku::skupina(QWidget *stranka, const QString &titulek)
{
    auto *g = new QGroupBox(titulek, stranka);
    auto *f = new QFormLayout(g);
    static_cast<QVBoxLayout *>(stranka->layout())->addWidget(g);
    return f;
}

QFormLayout *EditorRadku::formular(QWidget *stranka)
{
    auto *f = new QFormLayout;
    static_cast<QVBoxLayout *>(stranka->layout())->addLayout(f);
    return f;
}

// Creates the control for a column and registers it. A column may be registered once: a second
// call would replace its binding in m_vazby but list the column again in m_poradi.
QWidget *EditorRadku::vytvor(QWidget *rodic, const QString &sloupec, Ovladani druh, const QString &ciselnik, int mista,
                             const QString &popisek)
{
    QWidget *w = nullptr;
    Vazba v{druh, nullptr, ciselnik, mista};
    switch (druh) {
    case Ovladani::Zaskrtnuti: {
        auto *cb = new QCheckBox(popisek, rodic);
        // Loading sets the controls one after another; the flag keeps each of those changes from
        // checking a half-filled form.
        connect(cb, &QCheckBox::toggled, this, [this] {
            if (!m_nacitani)
                kontrola();
        });
        w = cb;
        break;
    }
    case Ovladani::Vyber: {
        auto *d = new QDateEdit(rodic);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
        d->setMinimumDate(bezData);
        // Qt shows this text when the value equals the minimum, so bezData looks blank. It has to
        // be a space, since an empty text switches the feature off.
        d->setSpecialValueText(QStringLiteral(" "));
        w = d;
        break;
    }
    case Ovladani::DatumCas: {
        auto *d = new QDateTimeEdit(rodic);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm:ss"));
        d->setMinimumDate(bezData);
        d->setSpecialValueText(QStringLiteral(" "));
        w = d;
        break;
    }
    default: {
        auto *e = new framework::TklEdit(rodic);
        switch (druh) {
        case Ovladani::Cele:
        case Ovladani::CteniCele:
            e->setEditType(framework::etInteger);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case Ovladani::Desetinne:
            e->setEditType(framework::etFloat);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case Ovladani::Datum:
            e->setEditType(framework::etDate);
            break;
        default:
            break;
        }
        if (druh == Ovladani::Cteni || druh == Ovladani::CteniCele || druh == Ovladani::Popis)
            e->setReadOnly(true);
        const bool kod = druh == Ovladani::Kod || druh == Ovladani::KodVyber || druh == Ovladani::KodZakazany;
        // Free text and codes are limited to the column's size, so nothing longer than the column
        // can be typed. Numbers and dates are left out, as their text is converted before saving.
        if (const db::FieldDef *f = m_def.field(sloupec);
            (druh == Ovladani::Text || kod) && f && f->type == db::FieldType::Alpha && f->size > 0)
            e->setMaxLength(f->size);
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!m_nacitani)
                kontrola();
        });
        w = e;
        break;
    }
    }
    w->setObjectName(QStringLiteral("ed") + sloupec);
    v.w = w;
    m_vazby.insert(sloupec, v);
    m_poradi << sloupec;
    return w;
}

QWidget *EditorRadku::pole(QFormLayout *f, const QString &sloupec, Ovladani druh, const QString &ciselnik, int mista,
                           const QString &jednotka, const QString &popisek)
{
    const QString text = popisek.isEmpty() ? popisekSloupce(sloupec) : popisek;
    // A form layout that is not yet placed in a widget has no parent widget; the dialog then owns
    // the control.
    QWidget *rodic = f->parentWidget() ? f->parentWidget() : this;
    QWidget *w = vytvor(rodic, sloupec, druh, ciselnik, mista, text);
    // A check box carries its caption itself, so its row gets no label.
    if (druh == Ovladani::Zaskrtnuti) {
        f->addRow(w);
        return w;
    }
    const bool kod = druh == Ovladani::Kod || druh == Ovladani::KodVyber || druh == Ovladani::KodZakazany;
    if (!kod && jednotka.isEmpty()) {
        f->addRow(text, w);
        return w;
    }
    auto *radek = new QHBoxLayout;
    radek->addWidget(w);
    if (kod) {
        auto *bt = new QToolButton(rodic);
        bt->setObjectName(QStringLiteral("bt") + sloupec);
        bt->setText(QStringLiteral("..."));
        // The binding exists only after vytvor, so the button is added to it here and not earlier.
        m_vazby[sloupec].tlacitko = bt;
        radek->addWidget(bt);
        if (druh == Ovladani::KodZakazany) {
            w->setEnabled(false);
            bt->setEnabled(false);
        }
        // The column name is captured by value because the click comes long after this method has
        // returned. The code list is looked up at the click. Setting a changed text runs kontrola
        // first, and vybrano follows with the new code already in the box.
        connect(bt, &QToolButton::clicked, this, [this, sloupec] {
            framework::guarded([&] {
                framework::TklEdit *e = edit(sloupec);
                e->setText(framework::ciselnik_klic(m_vazby.value(sloupec).ciselnik, e->text()));
                emit vybrano(sloupec);
            });
        });
    }
    if (!jednotka.isEmpty())
        radek->addWidget(new QLabel(jednotka, rodic));
    radek->addStretch();
    f->addRow(text, radek);
    return w;
}

void EditorRadku::poleVse(QFormLayout *f, std::initializer_list<const char *> sloupce, Ovladani druh, int mista,
                          const QString &jednotka)
{
    for (const char *s : sloupce)
        pole(f, QString::fromLatin1(s), druh, {}, mista, jednotka);
}

// Creates and registers a control without a row, leaving its placement to the caller.
QWidget *EditorRadku::samotne(QWidget *rodic, const QString &sloupec, Ovladani druh)
{
    return vytvor(rodic, sloupec, druh, {}, 0, popisekSloupce(sloupec));
}

QWidget *EditorRadku::ovladac(const QString &sloupec) const
{
    return m_vazby.value(sloupec).w;
}

framework::TklEdit *EditorRadku::edit(const QString &sloupec) const
{
    // Null when the column is bound to another kind of control, such as a check box or a date
    // picker.
    return qobject_cast<framework::TklEdit *>(ovladac(sloupec));
}

QCheckBox *EditorRadku::zaskrtnuti(const QString &sloupec) const
{
    return qobject_cast<QCheckBox *>(ovladac(sloupec));
}

QToolButton *EditorRadku::vyber(const QString &sloupec) const
{
    return m_vazby.value(sloupec).tlacitko;
}

void EditorRadku::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again then would throw away what the user has typed.
    if (!e->spontaneous())
        framework::guarded([this] { nacti(); });
}

void EditorRadku::nacti()
{
    db::Database mzdy(slozkaMzdy);
    // A row that no longer exists reads as an empty record, so the controls are filled from nulls.
    const db::Record r = radekPodleId(mzdy, m_tabulka, klic()).value_or(db::Record());
    auto hodnota = [&r](const QString &s) { return r.contains(s) ? r.value(s) : QVariant(); };
    // Raised until all controls are filled, so that the check runs once at the end.
    m_nacitani = true;
    for (const QString &s : m_poradi) {
        const Vazba &v = m_vazby[s];
        const QVariant h = hodnota(s);
        switch (v.druh) {
        case Ovladani::Zaskrtnuti:
            static_cast<QCheckBox *>(v.w)->setChecked(h.toBool());
            break;
        case Ovladani::Vyber: {
            const QDate d = h.toDate();
            static_cast<QDateEdit *>(v.w)->setDate(d.isValid() ? d : bezData);
            break;
        }
        case Ovladani::DatumCas: {
            const QDateTime d = h.toDateTime();
            static_cast<QDateTimeEdit *>(v.w)->setDateTime(d.isValid() ? d : QDateTime(bezData, QTime(0, 0)));
            break;
        }
        case Ovladani::Cele:
        case Ovladani::CteniCele:
            edit(s)->setText(celeText(h));
            break;
        case Ovladani::Desetinne:
            edit(s)->setText(desetinneText(h, v.mista));
            break;
        case Ovladani::Datum:
            edit(s)->setText(h.toDate().isValid() ? framework::edit::formatDate(h.toDate()) : QString());
            break;
        // Shows the description of the stored code, not the code; hodnoty therefore skips this
        // kind.
        case Ovladani::Popis:
            edit(s)->setText(framework::ciselnik_popis(v.ciselnik, h.toString()));
            break;
        case Ovladani::KodVyber:
            // a code whose list is not delivered is typed, or it could never be filled
            edit(s)->setReadOnly(framework::ciselnik_ma_polozky(v.ciselnik));
            edit(s)->setText(h.toString());
            break;
        default:
            edit(s)->setText(h.toString());
            break;
        }
    }
    // Runs while the flag is still up, so texts it changes do not start a check. The rules and the
    // check follow once the form is complete.
    poNacteni(r);
    m_nacitani = false;
    pravidla();
    kontrola();
}

void EditorRadku::kontrola()
{
    const QStringList c = chyby();
    scChyby->setPlainText(c.join(QLatin1Char('\n')));
    scChyby->setVisible(!c.isEmpty());
    // Back to the top, so the first error is visible in the low box.
    scChyby->verticalScrollBar()->setValue(0);
    // Without m_jenBezChyb the errors are shown as a warning and the row can still be saved.
    if (m_jenBezChyb)
        acUlozit->setEnabled(c.isEmpty());
}

// Reads the controls back by kind, reversing what nacti did. The first invalid date ends it with a
// failure, so the caller gets either a full set of values or none.
io::Result<QVariantMap> EditorRadku::hodnoty() const
{
    QVariantMap out;
    // Taken once, so the date fields are all judged against the same moment.
    const QDateTime ted = io::Clock::now();
    for (const QString &s : m_poradi) {
        const Vazba &v = m_vazby[s];
        switch (v.druh) {
        // Display kinds are left out of the map, so saving does not write their columns from the
        // screen.
        case Ovladani::Popis:
        case Ovladani::Cteni:
        case Ovladani::CteniCele:
            break;
        case Ovladani::Zaskrtnuti:
            out.insert(s, static_cast<QCheckBox *>(v.w)->isChecked());
            break;
        case Ovladani::Vyber: {
            const QDate d = static_cast<QDateEdit *>(v.w)->date();
            out.insert(s, d == bezData ? QDate() : d);
            break;
        }
        case Ovladani::DatumCas: {
            const QDateTime d = static_cast<QDateTimeEdit *>(v.w)->dateTime();
            // Just the date is compared: any time on 1.1.1900 counts as null.
            out.insert(s, d.date() == bezData ? QDateTime() : d);
            break;
        }
        case Ovladani::Cele:
        case Ovladani::Desetinne: {
            const double c = cislo(edit(s)->text());
            // The column type decides before the control kind: 3.7 typed for an integer column is
            // saved as 3. In other columns a whole-number box still cuts the fraction off, while a
            // decimal box keeps 3.7.
            if (celociselny(m_def.field(s)))
                out.insert(s, qint64(std::trunc(c)));
            else
                out.insert(s, v.druh == Ovladani::Cele ? std::trunc(c) : c);
            break;
        }
        case Ovladani::Datum: {
            const QString t = edit(s)->text().trimmed();
            // An emptied date box saves null and is not an error.
            if (t.isEmpty()) {
                out.insert(s, QDate());
                break;
            }
            const framework::edit::ExitCheck k = framework::edit::checkOnExit(framework::etDate, t, ted);
            // The text handed back by checkOnExit is parsed, not the typed one, and only after the
            // check has passed.
            const auto d = k.ok ? framework::edit::parseDate(k.text, ted.date()) : std::nullopt;
            if (!d)
                return io::Result<QVariantMap>::failure(QStringLiteral("Hodnota ") + t + QStringLiteral(" není platné datum"));
            out.insert(s, *d);
            break;
        }
        // Text and codes are saved exactly as they stand in the box, without trimming; a disabled
        // code box is saved too.
        default:
            out.insert(s, edit(s)->text());
            break;
        }
    }
    // Runs after the controls have been read, so it sees their values and whatever it sets has the
    // last word.
    doplnUlozeni(out);
    return out;
}

// Returns true only after the row was updated and the dialog accepted. Every failure leaves the
// dialog open with the user's input intact.
bool EditorRadku::uloz()
{
    // A disabled action does not fire by itself, but this method can also be called directly; the
    // test holds the rule for both ways.
    if (!acUlozit->isEnabled())
        return false;
    const io::Result<QVariantMap> h = hodnoty();
    if (!h) {
        ui::error(h.error());
        return false;
    }
    // Opened after the values have passed, so an invalid date ends the save before the database is
    // touched.
    db::Database mzdy(slozkaMzdy);
    if (upravRadek(mzdy, m_tabulka, klic(), *h) == 0) {
        // the row went meanwhile: nothing was saved, and the caller must not think so
        ui::error(QStringLiteral("Záznam byl pravděpodobně již smazán."));
        return false;
    }
    accept();
    return true;
}

} // namespace payroll::hlaseni
