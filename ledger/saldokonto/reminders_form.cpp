/*
 * Asks for the reminder options and previews the letters. TForm92 receives the company and the
 * subledger rows through nastav, which must run before the preview; btNahledClick turns the fields
 * into VolbyUpominek, has the UP table filled and gives its name to TForm93. TForm93 only
 * describes the letter, through texts and hooks for the address and the row, and leaves the
 * building to postavDopis. The letter texts are loaded from the company's folder into the fields
 * and written back when the dialog closes.
 */
#include "ledger/saldokonto/reminders_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/date_box.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/saldokonto/due_recap.h"
#include "ledger/saldokonto/letter_print.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ledger::saldokonto {

namespace {

// Makes either kind of input: a positive cislic gives a whole-number field of that many digits,
// while 0 gives a free text field of at most delka characters.
QLineEdit *pole(QWidget *rodic, const QString &jmeno, int cislic, int delka = 0)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(jmeno);
    if (cislic > 0) {
        e->setMaxLength(cislic);
        framework::filtrujCelaCisla(e, cislic);
    } else {
        e->setMaxLength(delka);
    }
    return e;
}

// Blank text gives vychozi, which differs from a typed 0: a blank Edit11 starts the range at 1 and
// leaves partner 0 out, while "0" takes it in. Text that is no number gives 0.
int cislo(const QLineEdit *e, int vychozi)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? vychozi : t.toInt();
}

} // namespace

// The hooks are stored for the report and may run after this constructor has returned, so they
// capture the flag and the day by value, not by reference.
TForm93::TForm93(db::Database &ucet, const QString &tabulka, const TextyDopisu &texty, const QString &misto, const QDate &den,
                 bool adresyZRadku)
    : m_report(std::make_unique<report::Report>(QStringLiteral("QuickRep1")))
{
    report::Report &r = *m_report;
    r.setFormName(QStringLiteral("Form93"));
    r.setTitle(QStringLiteral("upomínky"));
    VzorDopisu v;
    v.vec = {QStringLiteral("Věc:  UPOMÍNKA OHLEDNĚ VYROVNÁNÍ POHLEDÁVEK"),
             QStringLiteral("(vyhodnoceno ke dni ") + den.toString(QStringLiteral("d.M.yyyy")) + QLatin1Char(')')};
    v.cara = QString(76, QLatin1Char('-'));
    v.hlavicka = {QStringLiteral("    číslo    vystavená     splatná     dny      fakturováno          zbývá"),
                  QStringLiteral("   faktury       dne         dne    prodlení         Kč           uhradit Kč")};
    v.texty = texty;
    v.misto = misto;
    v.ramecky = true;
    // Partner 0 and a partner missing from the address book take the row's lines, when the
    // address filter chose them.
    v.adresat = [adresyZRadku](const report::Context &c, const std::map<int, AdresaDopisu> &adresy) {
        const int dod = c.value(QStringLiteral("Dod_odb")).toInt();
        if (const auto a = adresy.find(dod); dod != 0 && a != adresy.end())
            return a->second;
        // These four lines stay blank unless an address filter was given; then they are the row's
        // own A1 to A4.
        AdresaDopisu a;
        if (adresyZRadku)
            for (int i = 0; i < 4; ++i)
                a[size_t(i)] = c.value(QStringLiteral("A%1").arg(i + 1)).toString();
        return a;
    };
    // One row is plain text in fixed columns: 12 characters for the invoice number, a space, 12
    // for each date, 6 for the days overdue, then the two amounts. The lines in v.hlavicka are
    // spaced by hand to match, so widths and headings must change together.
    v.radek = [den](const report::Context &c) {
        const double fakturovano = c.value(QStringLiteral("Fakturovano")).toDouble();
        const double zbyva = c.value(QStringLiteral("Zbyva")).toDouble();
        const QDate splatnost = c.value(QStringLiteral("Datum_splatnosti")).toDate();
        // An invalid date formats as empty text and is still padded to 12, so the columns after it
        // keep their place.
        const auto datum = [](const QDate &d) { return d.toString(QStringLiteral("d.M.yyyy")).leftJustified(12); };
        return framework::desetinny_text(c.value(QStringLiteral("Cfa")).toDouble()).rightJustified(12) + QLatin1Char(' ')
            + datum(c.value(QStringLiteral("Datum_vystaveni")).toDate()) + datum(splatnost)
            + QString::number(dni_prodleni(splatnost, den)).rightJustified(6) + framework::cislo_na_text(15, 2, fakturovano)
            + framework::cislo_na_text(15, 2, zbyva);
    };
    // Equals the characters before a row's first amount, 12 + 1 + 12 + 12 + 6 = 43, so it must
    // follow any change of the widths in v.radek.
    v.sirkaSouctu = 43;
    // Partner comes first in the order, which keeps a customer's rows together for one letter; the
    // same fields make up the index By_Tr1.
    postavDopis(r, ucet, v, tabulka, QStringLiteral("Dod_odb, Datum_splatnosti, Pocitadlo"));
}

TForm92::TForm92(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form92"));
    auto *l = new QGridLayout(this);
    int r = 0;
    Edit11 = pole(this, QStringLiteral("Edit11"), 5);
    Edit12 = pole(this, QStringLiteral("Edit12"), 5);
    DateTimePicker1 = new framework::DatumBox(io::Clock::today(), this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    Edit13 = pole(this, QStringLiteral("Edit13"), 0, 30);
    Edit14 = pole(this, QStringLiteral("Edit14"), 0, 30);
    l->addWidget(new QLabel(QStringLiteral("Odběratel číslo"), this), r, 0);
    l->addWidget(new QLabel(QStringLiteral("Od"), this), r, 1);
    l->addWidget(Edit11, r, 2);
    l->addWidget(new QLabel(QStringLiteral("Do"), this), r, 3);
    l->addWidget(Edit12, r++, 4);
    l->addWidget(new QLabel(QStringLiteral("odběratele \"0\" musíte výslovně uvést"), this), r++, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Splatnost nejpozději"), this), r, 0);
    l->addWidget(DateTimePicker1, r++, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Filtr pro první řádek adresy"), this), r, 0);
    l->addWidget(Edit13, r, 1, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("platí pouze pro oděratele 0"), this), r++, 4);
    l->addWidget(new QLabel(QStringLiteral("V <lokalitě> dne <den>"), this), r, 0);
    l->addWidget(Edit14, r++, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Nezahrnovat účty"), this), r, 0);
    l->addWidget(new QLabel(QStringLiteral("SU"), this), r, 1);
    l->addWidget(new QLabel(QStringLiteral("AU"), this), r++, 2);
    // Edit15 to Edit20 in three rows of two: even indexes are SU, odd ones AU. volby() reads them
    // back as pairs 2i and 2i + 1.
    for (int i = 0; i < 6; ++i) {
        m_vyjimky[i] = pole(this, QStringLiteral("Edit%1").arg(15 + i), 3);
        l->addWidget(m_vyjimky[i], r, 1 + i % 2);
        if (i % 2 == 1)
            ++r;
    }
    l->addWidget(new QLabel(QStringLiteral("Uvozující text"), this), r++, 0, 1, 5);
    // Ten lines named Edit1 to Edit10: the first five open the letter and the last five, under the
    // label added at i = 5, close it.
    for (int i = 0; i < 10; ++i) {
        if (i == 5)
            l->addWidget(new QLabel(QStringLiteral("Ukončující text"), this), r++, 0, 1, 5);
        m_texty[i] = pole(this, QStringLiteral("Edit%1").arg(i + 1), 0, 70);
        l->addWidget(m_texty[i], r++, 0, 1, 5);
    }
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));
    btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    l->addWidget(btNahled, r, 2);
    l->addWidget(btZpet, r, 3);

    // In a QDialog an auto-default button is clicked by Enter, which here must only move the
    // focus.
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
    connect(btNahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { btNahledClick(); }); });
}

TForm92::~TForm92() = default;

// Keeps the address of dotaz, not a copy, so the caller's vector must outlive the use of this
// dialog; TForm32 passes its own member and is the parent. The control record is copied.
void TForm92::nastav(const framework::Firma &firma, const std::vector<UcetniZaznam> &dotaz, const RidUcet &rid, bool preruseno)
{
    m_dotaz = &dotaz;
    m_rid = rid;
    m_preruseno = preruseno;
    if (firma == m_firma && m_textyPlatne)
        return;
    // The texts are read once per company, when it is first seen.
    m_firma = firma;
    const io::Result<TextyDopisu> t = cti_texty(firma.ucet(), souborUpominek(), vychoziTexty());
    // After a failed read this stays false, so the next call tries again even for the same
    // company, and done() writes nothing.
    m_textyPlatne = t.ok();
    textyDoPoli(m_texty, t);
}

// Blank fields fall back to the widest usual choice: partners 1 to 99999. A blank exception pair
// gives {0, -1}, the same value VolbyUpominek starts with; SU "311" with a blank AU gives {311,
// -1}.
VolbyUpominek TForm92::volby() const
{
    VolbyUpominek v;
    v.rok = m_firma.rok;
    v.od = cislo(Edit11, 1);
    v.do_ = cislo(Edit12, 99999);
    v.den = DateTimePicker1->date();
    v.filtrAdresy = Edit13->text().trimmed();
    for (int i = 0; i < 3; ++i)
        v.vyjimky[size_t(i)] = {cislo(m_vyjimky[2 * i], 0), cislo(m_vyjimky[2 * i + 1], -1)};
    return v;
}

void TForm92::btNahledClick()
{
    if (Edit14->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Nezadali jste udaj \"V Praze dne ...\""));
        Edit14->setFocus();
        return;
    }
    // A subledger run that was interrupted left its query unfinished: nothing is reminded from it.
    if (!m_dotaz || m_preruseno)
        return;
    btNahled->setEnabled(false);
    // Enables the button again on every way out, the early return for an empty table and
    // exceptions included.
    struct Zapnout {
        QPushButton *b;
        ~Zapnout() { b->setEnabled(true); }
    } zapnout{btNahled};
    db::Database ucet(m_firma.ucet());
    const VolbyUpominek v = volby();
    // Declared after ucet, so it is destroyed first and the table is dropped while its database is
    // still open. The preview below runs before that.
    const auto up = nacti_finalni_soubor(ucet, *m_dotaz, m_rid, v);
    if (ucet.rowCount(up->name()) == 0) {
        ui::information(QStringLiteral("V saldokontu nebyla nalezena žádná položka."));
        return;
    }
    auto dopis = std::make_unique<TForm93>(ucet, up->name(), textyZPoli(m_texty), Edit14->text(), v.den, !v.filtrAdresy.isEmpty());
    dopis->report().preview();
    m_dopis = std::move(dopis);
}

// Both Zpět and Escape end here through reject(), so the texts are saved however the dialog is
// left. A failed write is reported but does not keep the dialog open.
void TForm92::done(int r)
{
    // Back into the folder they came from; a file that could not be read is left alone.
    if (m_textyPlatne) {
        if (const io::Status s = zapis_texty(m_firma.ucet(), souborUpominek(), textyZPoli(m_texty)); !s)
            ui::error(s.error());
    }
    QDialog::done(r);
}

void TForm92::showEvent(QShowEvent *e)
{
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Upomínky - ") + m_firma.hlavicka);
    QDialog::showEvent(e);
}

} // namespace ledger::saldokonto
