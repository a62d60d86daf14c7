/*
 * Runs the dialog that asks for customers, month, excluded accounts and letter texts, and builds
 * the letter previewed from them. nastav has to come before the dialog is used: it sets the
 * company whose ledger folder the other methods work in and loads the texts. btNahledClick reads
 * the fields through volby, fills a work table with odsouhlas and hands its name to TForm82, which
 * describes the letter's layout for postavDopis. Leaving the dialog ends in done, which writes the
 * texts back only if they were read.
 */
#include "ledger/saldokonto/confirmation_form.h"

#include "framework/base/key_filters.h"
#include "framework/base/numbers.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/saldokonto/letter_print.h"
#include "ledger/saldokonto/subledger_query.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace ledger::saldokonto {

namespace {

const QString kCara = QStringLiteral("----------------------------------------------------------------------");

// Digits only, at most n, Enter moves on.
class Cislice : public QObject {
public:
    Cislice(QLineEdit *e, int n) : QObject(e), m_n(n) {}

protected:
    // Returning true swallows the key, which happens when filtr_cislo has nulled the character.
    // Keys without text, such as arrows, and Ctrl or Alt combinations pass untouched. The cast of
    // o holds because pole installs the filter on line edits alone.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->text().isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QChar c = k->text().at(0);
        framework::filtr_cislo(c, static_cast<QLineEdit *>(o)->text(), 2, m_n);
        return c.isNull();
    }

private:
    int m_n;
};

// A positive cislic gives a digits-only field and delka is then ignored; otherwise delka limits
// the length of free text. The filter object belongs to the edit and goes with it.
QLineEdit *pole(QWidget *rodic, const QString &jmeno, int cislic, int delka = 0)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    if (cislic > 0)
        e->installEventFilter(new Cislice(e, cislic));
    else
        e->setMaxLength(delka);
    return e;
}

// Only an empty field takes the default; a typed 0 stays 0. For an AU that matters: blank gives
// -1, every account of the SU, while 0 gives just AU 0.
int cislo(const QLineEdit *e, int vychozi)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? vychozi : t.toInt();
}

} // namespace

TForm82::TForm82(db::Database &ucet, const QString &tabulka, const TextyDopisu &texty, const QString &misto)
    : m_report(std::make_unique<report::Report>(QStringLiteral("QuickRep1")))
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form82"));
    r.setTitle(QStringLiteral("Věc:  ODSOUHLASENÍ  POHLEDÁVEK"));
    VzorDopisu v;
    v.vec = {QStringLiteral("Věc:  ODSOUHLASENÍ  POHLEDÁVEK"), QStringLiteral("dle zákona o účetnictví č. 563/91 Sb., par. 29 a 30")};
    v.cara = kCara;
    v.hlavicka = {QStringLiteral("    číslo    vystavená     splatná        fakturováno          zbývá"),
                  QStringLiteral("   faktury       dne         dne               Kč           uhradit Kč")};
    v.texty = texty;
    v.misto = misto;
    v.adresat = [](const report::Context &c, const std::map<int, AdresaDopisu> &adresy) {
        const auto a = adresy.find(c.value(QStringLiteral("Dod_odb")).toInt());
        return a != adresy.end() ? a->second : AdresaDopisu{};
    };
    v.radek = [](const report::Context &c) {
        const double fakturovano = c.value(QStringLiteral("Fakturovano")).toDouble();
        const double zbyva = c.value(QStringLiteral("Zbyva")).toDouble();
        const auto datum = [&](const char *p) {
            return c.value(QString::fromLatin1(p)).toDate().toString(QStringLiteral("d.M.yyyy")).leftJustified(12);
        };
        // Columns are made by padding: 12 + 1 + 12 + 12 = 37 characters stand before the two
        // amounts of 15. sirkaSouctu repeats that 37, so the widths here, there and in v.hlavicka
        // must change together.
        return framework::desetinny_text(c.value(QStringLiteral("Cfa")).toDouble()).rightJustified(12) + QLatin1Char(' ')
            + datum("Datum_vystaveni") + datum("Datum_splatnosti") + framework::cislo_na_text(15, 2, fakturovano)
            + framework::cislo_na_text(15, 2, zbyva);
    };
    v.sirkaSouctu = 37;
    // The same order as index By_Tr1; it keeps each customer's rows together.
    postavDopis(r, ucet, v, tabulka, QStringLiteral("Dod_odb, Datum_vystaveni, Pocitadlo"));
}

TForm81::TForm81(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form81"));
    auto *l = new QGridLayout(this);
    int r = 0;
    l->addWidget(new QLabel(QStringLiteral("Uvozující text"), this), r++, 0, 1, 4);
    for (int i = 0; i < 10; ++i) {
        if (i == 5)
            l->addWidget(new QLabel(QStringLiteral("Ukončující text"), this), r++, 0, 1, 4);
        m_texty[i] = pole(this, QStringLiteral("Edit%1").arg(i + 1), 0, 70);
        l->addWidget(m_texty[i], r++, 0, 1, 4);
    }
    Edit11 = pole(this, QStringLiteral("Edit11"), 5);
    Edit12 = pole(this, QStringLiteral("Edit12"), 5);
    Edit13 = pole(this, QStringLiteral("Edit13"), 2);
    Edit14 = pole(this, QStringLiteral("Edit14"), 0, 30);
    l->addWidget(new QLabel(QStringLiteral("Odběratel číslo od-do"), this), r, 0);
    l->addWidget(Edit11, r, 1);
    l->addWidget(Edit12, r++, 2);
    l->addWidget(new QLabel(QStringLiteral("Podle stavu ke konci účetního období"), this), r, 0);
    l->addWidget(Edit13, r++, 1);
    l->addWidget(new QLabel(QStringLiteral("V... dne..."), this), r, 0);
    l->addWidget(Edit14, r++, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Nezahrnovat účty"), this), r++, 0);
    // Three SU and AU pairs, Edit15 to Edit20: an even i is the SU, an odd i its AU, and the grid
    // row advances after each AU. volby relies on this order.
    for (int i = 0; i < 6; ++i) {
        m_vyjimky[i] = pole(this, QStringLiteral("Edit%1").arg(15 + i), 3);
        l->addWidget(m_vyjimky[i], r, 1 + i % 2);
        if (i % 2 == 1)
            ++r;
    }
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));
    btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    l->addWidget(btNahled, r, 1);
    l->addWidget(btZpet, r, 2);

    // In a QDialog, Enter in a line edit presses an auto-default button; with that switched off,
    // Enter only moves the focus.
    btNahled->setAutoDefault(false);
    btZpet->setAutoDefault(false);
    // Enter moves to the next input, as everywhere in the suite.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    // btNahledClick can throw, and an exception must not leave a Qt slot.
    connect(btNahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { btNahledClick(); }); });
}

TForm81::~TForm81() = default;

// On a failed read the text fields are emptied and m_textyPlatne is false, which keeps done from
// writing those blanks over the file. The other inputs keep what they held.
void TForm81::nastav(const framework::Firma &firma)
{
    m_firma = firma;
    setWindowTitle(QStringLiteral("Odsouhlasení pohledávek - ") + firma.hlavicka);
    const io::Result<TextyDopisu> t = cti_texty_dopisu(firma.ucet());
    m_textyPlatne = t.ok();
    for (int i = 0; i < 10; ++i)
        m_texty[i]->setText(t ? (*t)[size_t(i)].trimmed() : QString());
    if (!t)
        ui::error(t.error());
}

// Blank fields give the widest choice: customers 1 to 99999, month 12, no account excluded.
VolbyOdsouhlaseni TForm81::volby() const
{
    VolbyOdsouhlaseni v;
    v.rok = m_firma.rok;
    v.odberatelOd = cislo(Edit11, 1);
    v.odberatelDo = cislo(Edit12, 99999);
    v.mesic = cislo(Edit13, 12);
    for (int i = 0; i < 3; ++i)
        v.vyjimky[size_t(i)] = {cislo(m_vyjimky[2 * i], 0), cislo(m_vyjimky[2 * i + 1], -1)};
    return v;
}

void TForm81::btNahledClick()
{
    if (Edit14->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste udaj \"V Praze dne ...\""));
        Edit14->setFocus();
        return;
    }
    btNahled->setEnabled(false);
    // Enables the button again however the method ends, be it an early return, an exception or the
    // normal end.
    struct Zapnout {
        QPushButton *b;
        ~Zapnout() { b->setEnabled(true); }
    } zapnout{btNahled};
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    db::Database ucet(m_firma.ucet());
    // oz is declared after ucet and so is destroyed first, while the database its table lives in
    // still exists.
    const auto oz = odsouhlas(ucet, nacti_saldokonto(ucet, *rid), *rid, volby(), [](const QString &t) { ui::error(t); });
    if (ucet.rowCount(oz->name()) == 0)
        return;
    // The texts come from the fields, so edits not yet saved are printed too. m_dopis is replaced
    // only once preview has returned without an exception.
    auto dopis = std::make_unique<TForm82>(ucet, oz->name(), textyZPoli(m_texty), Edit14->text());
    dopis->report().preview();
    m_dopis = std::move(dopis);
}

void TForm81::done(int r)
{
    // Back into the folder they came from; a file that could not be read is left alone.
    if (m_textyPlatne) {
        if (const io::Status s = zapis_texty_dopisu(m_firma.ucet(), textyZPoli(m_texty)); !s)
            ui::error(s.error());
    }
    QDialog::done(r);
}

void TForm81::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    QDialog::showEvent(e);
}

} // namespace ledger::saldokonto
