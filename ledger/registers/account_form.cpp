/*
 * Edits one account: load puts a record into the widgets and remembers its original number pair,
 * kontrola checks the texts while the user types, and collect turns the widgets back into a
 * record. Saving goes through a single action that is disabled while there are errors. The form
 * itself writes nothing; the caller takes the result from collect once the dialog is accepted. The
 * database must be set before the checks can report anything.
 */
#include "ledger/registers/account_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger {

namespace {
// The position ties a code to its radio button: AKT belongs to m_aktivni[0]. load and collect both
// go by it.
const char *const kAktivni[3] = {"AKT", "PAS", "ZUS"};

// -1 marks an unused centre and shows as an empty edit, while centre 0 shows as 0. strediskoZTextu
// reverses this.
QString stredisko(int v)
{
    return v == -1 ? QString() : QString::number(v);
}

int strediskoZTextu(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : -1;
}

// A lone minus passes the validator but is not a number, so it becomes 0, as does empty text.
int celeNeboNula(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}
} // namespace

TForm157::TForm157(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form157"));
    setWindowTitle(QStringLiteral("Účet účtového rozvrhu"));

    scSu = cisloveEdit(QStringLiteral("scSu"), 3);
    scAu = cisloveEdit(QStringLiteral("scAu"), 3);
    scNazev = new framework::TklEdit(this);
    scNazev->setObjectName(QStringLiteral("scNazev"));
    scNazev->setMaxLength(40);
    auto *charakter = new QGroupBox(QStringLiteral("Charakter účtu"), this);
    charakter->setObjectName(QStringLiteral("scAktivni"));
    auto *charakterLayout = new QVBoxLayout(charakter);
    const char *const texty[3] = {"vždy aktivní", "vždy pasivní", "podle zůstatku"};
    for (int i = 0; i < 3; ++i) {
        m_aktivni[i] = new QRadioButton(QString::fromUtf8(texty[i]), charakter);
        m_aktivni[i]->setObjectName(QStringLiteral("scAktivni%1").arg(i));
        charakterLayout->addWidget(m_aktivni[i]);
    }
    scPriznani = new QCheckBox(QStringLiteral("Do daňového přiznání"), this);
    scPriznani->setObjectName(QStringLiteral("scPriznani"));
    for (int i = 0; i < 10; ++i)
        scSt[size_t(i)] = cisloveEdit(QStringLiteral("scSt%1").arg(i + 1), 2, false);
    scStOd = cisloveEdit(QStringLiteral("scStOd"), 2, false);
    scStDo = cisloveEdit(QStringLiteral("scStDo"), 2, false);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->setMaximumHeight(70);
    m_ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    m_ulozit->setObjectName(QStringLiteral("btUlozit"));
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("btStorno"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("SU"), this), 0, 0);
    grid->addWidget(scSu, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("AU"), this), 0, 2);
    grid->addWidget(scAu, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Název"), this), 1, 0);
    grid->addWidget(scNazev, 1, 1, 1, 3);
    auto *strediska = new QGroupBox(QStringLiteral("Účet se povoluje pro střediska"), this);
    auto *stLayout = new QHBoxLayout(strediska);
    for (auto *e : scSt)
        stLayout->addWidget(e);
    stLayout->addWidget(new QLabel(QStringLiteral("nebo v intervalu"), strediska));
    stLayout->addWidget(scStOd);
    stLayout->addWidget(scStDo);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_ulozit);
    tlacitka->addWidget(storno);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(charakter);
    layout->addWidget(scPriznani);
    layout->addWidget(strediska);
    layout->addWidget(scChyby);
    layout->addLayout(tlacitka);

    acUlozit = new QAction(QStringLiteral("Uložit"), this);
    acUlozit->setObjectName(QStringLiteral("acUlozit"));
    acUlozit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_F2)});
    addAction(acUlozit);
    connect(acUlozit, &QAction::triggered, this, [this] {
        if (m_ulozit->isEnabled())
            accept();
    });
    // The click goes through the action, so the button and the shortcuts share one way to accept.
    connect(m_ulozit, &QPushButton::clicked, acUlozit, &QAction::trigger);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    // Of the texts on the form only these three go into kontrola_uctu, so only they start a new
    // check.
    for (auto *e : {scSu, scAu, scNazev})
        connect(e, &QLineEdit::textChanged, this, [this] { kontrola(); });
}

// The length counts a minus sign too: three characters allow 999 or -99. The validator is a child
// of the edit and is deleted with it.
framework::TklEdit *TForm157::cisloveEdit(const QString &name, int delka, bool znamenko)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(name);
    e->setMaxLength(delka);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(znamenko ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(delka * 14 + 12);
    return e;
}

void TForm157::load(const UcetOsnovy &u, bool jeNovy)
{
    novy = jeNovy;
    scSu->setText(QString::number(u.su));
    scAu->setText(QString::number(u.au));
    scNazev->setText(u.nazev);
    // An unknown code leaves i at 3, and the loop below then falls back to the first button, AKT.
    int i = 0;
    while (i < 3 && u.aktivni != QLatin1String(kAktivni[i]))
        ++i;
    for (int k = 0; k < 3; ++k)
        m_aktivni[k]->setChecked(k == (i < 3 ? i : 0));
    // Only ANO checks the box; collect writes NE for an unchecked one.
    scPriznani->setChecked(u.priznani == QLatin1String("ANO"));
    for (int k = 0; k < 10; ++k)
        scSt[size_t(k)]->setText(stredisko(u.st[size_t(k)]));
    scStOd->setText(stredisko(u.stod));
    scStDo->setText(stredisko(u.stdo));
    // Changing the texts above already ran kontrola with the previous pair, so the new pair is
    // stored now and the check repeated.
    puv_su = u.su;
    puv_au = u.au;
    kontrola();
}

UcetOsnovy TForm157::collect() const
{
    UcetOsnovy u;
    u.su = celeNeboNula(scSu->text());
    u.au = celeNeboNula(scAu->text());
    u.nazev = scNazev->text();
    for (int k = 0; k < 3; ++k)
        if (m_aktivni[k]->isChecked())
            u.aktivni = QString::fromLatin1(kAktivni[k]);
    u.priznani = scPriznani->isChecked() ? QStringLiteral("ANO") : QStringLiteral("NE");
    Sloty st;
    for (int k = 0; k < 10; ++k)
        st[size_t(k)] = strediskoZTextu(scSt[size_t(k)]->text());
    // Closes gaps between the slots: 5, empty, 2 come back as 2, 5 and then -1 in the rest.
    u.st = serad_strediska(st);
    u.stod = strediskoZTextu(scStOd->text());
    u.stdo = strediskoZTextu(scStDo->text());
    return u;
}

void TForm157::kontrola()
{
    // Without a database there is nothing to count in, so the list stays empty and saving stays
    // enabled.
    const QStringList chyby =
        m_db ? kontrola_uctu(*m_db, novy, scSu->text(), scAu->text(), scNazev->text(), puv_su, puv_au) : QStringList();
    scChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    scChyby->setVisible(!chyby.isEmpty());
    m_ulozit->setEnabled(chyby.isEmpty());
    // Ctrl+S and F2 reach the action directly, so it is disabled together with the button.
    acUlozit->setEnabled(chyby.isEmpty());
    // The box is at most 70 pixels high; moving to the start keeps the first message in view.
    scChyby->moveCursor(QTextCursor::Start);
}

// setDatabase does not start a check, so one runs here in case the database was set after load.
void TForm157::showEvent(QShowEvent *event)
{
    framework::vzhled(this);
    kontrola();
    QDialog::showEvent(event);
}

} // namespace ledger
