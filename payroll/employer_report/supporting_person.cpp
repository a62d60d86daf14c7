/*
 * Lets the user enter or edit one supporting person and writes the result to a row of the
 * `PVyzivuje` table. The caller sets the ids first, because `showEvent` uses them to choose
 * between loading a row and filling in defaults. Every text change runs `Kontrola`, whose verdict
 * lives in the enabled state of `acUlozit`; `uloz` reads it back before touching the database. A
 * successful save leaves the row's id in `RIDVyzivuje`, from where `upravVyzivujici` hands it to
 * its caller.
 */
#include "payroll/employer_report/supporting_person.h"

#include "framework/base/input_checks.h"
#include "payroll/employer_report/report_tables.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace payroll::hlaseni {

namespace {
const QString S(const char *t) { return QString::fromUtf8(t); }
} // namespace

TPVyzivuje::TPVyzivuje(db::Database &mzdy, QWidget *parent)
    : QDialog(parent)
    , m_mzdy(mzdy)
{
    setObjectName(S("TPVyzivuje"));
    setWindowTitle(S("Podání - Vyživující osoba"));
    // Each text box is wired to `Kontrola` as soon as it exists, but `scChyby` and `acUlozit` are
    // created further down. Setting a text in the constructor before they exist would run the
    // check on uninitialised pointers, so initial texts belong in `showEvent`.
    auto pole = [this](const char *jmeno) {
        auto *e = new QLineEdit(this);
        e->setObjectName(S(jmeno));
        connect(e, &QLineEdit::textChanged, this, &TPVyzivuje::Kontrola);
        return e;
    };
    edPrijmeni = pole("edPrijmeni");
    edJmeno = pole("edJmeno");
    edRodneCislo = pole("edRodneCislo");
    edMesice = pole("edMesice");
    edNarozen = new QDateEdit(this);
    edNarozen->setObjectName(S("edNarozen"));
    edNarozen->setCalendarPopup(true);
    edNarozen->setDisplayFormat(S("d.M.yyyy"));
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(S("scChyby"));
    scChyby->setReadOnly(true);
    acUlozit = new QAction(S("Uložit"), this);
    acUlozit->setObjectName(S("acUlozit"));
    acUlozit->setShortcut(QKeySequence(S("Ctrl+S")));
    acStorno = new QAction(S("Storno"), this);
    acStorno->setObjectName(S("acStorno"));
    acStorno->setShortcut(Qt::Key_Escape);
    addAction(acUlozit);
    addAction(acStorno);
    connect(acUlozit, &QAction::triggered, this, &TPVyzivuje::uloz);
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);

    auto *f = new QFormLayout;
    f->addRow(S("Příjmení"), edPrijmeni);
    f->addRow(S("Jméno"), edJmeno);
    f->addRow(S("Narozen"), edNarozen);
    f->addRow(S("Rodné číslo"), edRodneCislo);
    f->addRow(S("Měsíce vyživování"), edMesice);
    auto *tl = new QHBoxLayout;
    for (QAction *a : {acUlozit, acStorno}) {
        auto *b = new QPushButton(a->text(), this);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // `clicked` triggers the action, and `changed` copies the enabled state back, so
        // `Kontrola` needs to switch only the action for the button to follow.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        tl->addWidget(b);
    }
    auto *v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(scChyby);
    v->addLayout(tl);
}

void TPVyzivuje::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // An id whose row is not found ends in the same branch as an empty id: the form opens with the
    // defaults of a new person.
    const std::optional<db::Record> r =
        RIDVyzivuje.isEmpty() ? std::nullopt : radekPodleId(m_mzdy, PVyzivuje, RIDVyzivuje);
    if (r) {
        edJmeno->setText(r->value(S("A441")).toString());
        edPrijmeni->setText(r->value(S("A442")).toString());
        edNarozen->setDate(r->value(S("A443")).toDate());
        edRodneCislo->setText(r->value(S("A444")).toString());
        edMesice->setText(r->value(S("A445")).toString());
    } else {
        for (QLineEdit *e : {edJmeno, edPrijmeni, edRodneCislo})
            e->clear();
        edNarozen->setDate(QDate(io::Clock::today().year(), 1, 1));
        edMesice->setText(S("1-12"));
    }
    edPrijmeni->setFocus();
    // The `setText` calls above already ran the check on half-filled boxes, or not at all where a
    // text stayed the same; this run judges the final state.
    Kontrola();
}

void TPVyzivuje::Kontrola()
{
    QStringList chyby;
    // Spaces alone count as missing, yet `uloz` stores the text untrimmed. The birth date has no
    // entry here because a `QDateEdit` holds a date even when the user enters none.
    for (auto [e, text] : {std::pair{edJmeno, "Zadejte jméno."}, std::pair{edPrijmeni, "Zadejte příjmení."},
                           std::pair{edRodneCislo, "Zadejte rodné číslo."},
                           std::pair{edMesice, "Zadejte měsíce vyživování."}})
        if (e->text().trimmed().isEmpty())
            chyby << S(text);
    scChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    scChyby->setVisible(!chyby.isEmpty());
    scChyby->moveCursor(QTextCursor::Start);
    acUlozit->setEnabled(chyby.isEmpty());
}

void TPVyzivuje::uloz()
{
    Kontrola();
    if (!acUlozit->isEnabled())
        return;
    const QVariantMap hodnoty{{S("A441"), edJmeno->text()},
                              {S("A442"), edPrijmeni->text()},
                              {S("A443"), edNarozen->date()},
                              {S("A444"), edRodneCislo->text()},
                              {S("A445"), edMesice->text()}};
    // When the update touches no row, for instance because it was deleted while the form was open,
    // control falls through to the insert and the person is saved under a new id.
    if (!RIDVyzivuje.isEmpty() && upravRadek(m_mzdy, PVyzivuje, RIDVyzivuje, hodnoty) > 0) {
        accept();
        return;
    }
    QVariantMap novy = hodnoty;
    RIDVyzivuje = framework::nove_guid_registru();
    novy.insert(S("ID"), RIDVyzivuje);
    // The links to the relation and the report are written only on insert; an update leaves those
    // of the existing row alone.
    novy.insert(S("IDPomery"), RIDPomery);
    novy.insert(S("IDPodani"), RIDPodani);
    vlozRadek(m_mzdy, PVyzivuje, novy);
    accept();
}

// On cancel `id` keeps its old value. The ids must be set before `execDialog`, since showing the
// form reads them.
bool upravVyzivujici(QWidget *parent, db::Database &mzdy, QString &id, const QString &idPomery, const QString &idPodani)
{
    TPVyzivuje okno(mzdy, parent);
    okno.RIDVyzivuje = id;
    okno.RIDPomery = idPomery;
    okno.RIDPodani = idPodani;
    if (ui::execDialog(okno) != QDialog::Accepted)
        return false;
    id = okno.RIDVyzivuje;
    return true;
}

} // namespace payroll::hlaseni
