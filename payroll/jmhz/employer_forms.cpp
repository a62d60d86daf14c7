/*
 * Builds the panel of the employer's reporting settings and two dialogs around it: one edits and
 * saves the settings, the other shows them locked and writes an XML file from them. Both fill the
 * panel from an ini file and let the panel's check decide whether their action is enabled. load is
 * silent, so each dialog runs zkontroluj itself after loading; later text changes reach the
 * settings dialog through the signal zmeneno. The check runs once more right before saving or
 * generating.
 */
#include "payroll/jmhz/employer_forms.h"

#include "framework/base/globals.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "payroll/jmhz/regzec.h"
#include "payroll/jmhz/regzeldopl.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace payroll {

namespace {
// With delka 0 Qt's own length limit stays. A set limit also cuts text put in by code: with delka
// 7, an eight-character value loads without its last character. The digit check works on typing
// and pasting, not on setText.
QLineEdit *edit(QWidget *parent, const char *jmeno, int delka = 0, bool cislice = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(jmeno));
    if (delka > 0)
        e->setMaxLength(delka);
    if (cislice)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    return e;
}

// A code-list key taken only from its picker.
QWidget *sVyberem(QWidget *parent, QLineEdit *e, QPushButton *&bt, const char *jmeno)
{
    // The layout of w takes over e as well, so the edit moves from its first parent into w. bt is
    // handed back through the reference for the connections and for setEditable.
    auto *w = new QWidget(parent);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    e->setReadOnly(true);
    bt = new QPushButton(QStringLiteral("..."), w);
    bt->setObjectName(QLatin1String(jmeno));
    bt->setMaximumWidth(30);
    l->addWidget(e);
    l->addWidget(bt);
    return w;
}
} // namespace

PoleZamestnavatele::PoleZamestnavatele(QWidget *parent) : QWidget(parent)
{
    edA004 = edit(this, "edA004");
    edA221 = edit(this, "edA221", 10, true);
    edA137 = edit(this, "edA137");
    edA140 = edit(this, "edA140", 7);
    edA123 = edit(this, "edA123", 9, true);
    edA411 = edit(this, "edA411");
    edA412 = edit(this, "edA412");
    // The layout gets its parent when it is added to l below. The picker buttons are made together
    // with their rows, so the rows must stand before the connections that use btA004, btA411 and
    // btA412.
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Kód OSSZ"), sVyberem(this, edA004, btA004, "btA004"));
    f->addRow(QStringLiteral("Variabilní symbol"), edA221);
    f->addRow(QStringLiteral("E-mail pro odpověď"), edA137);
    f->addRow(QStringLiteral("ID datové schránky pro notifikaci zpracování"), edA140);
    f->addRow(QStringLiteral("Vlastní číslo plátce"), edA123);
    f->addRow(QStringLiteral("FÚ / Spec. FÚ"), sVyberem(this, edA411, btA411, "btA411"));
    f->addRow(QStringLiteral("Územní pracoviště FÚ"), sVyberem(this, edA412, btA412, "btA412"));
    auto *skupina = new QGroupBox(QStringLiteral("Doplňující informace"), this);
    auto *g = new QVBoxLayout(skupina);
    cbA212 = new QCheckBox(QStringLiteral("Integrační sociální podnik"), skupina);
    cbA210 = new QCheckBox(QStringLiteral("Agentura práce"), skupina);
    cbA211 = new QCheckBox(QStringLiteral("Chráněný trh"), skupina);
    cbA212->setObjectName(QStringLiteral("cbA212"));
    cbA210->setObjectName(QStringLiteral("cbA210"));
    cbA211->setObjectName(QStringLiteral("cbA211"));
    g->addWidget(cbA212);
    g->addWidget(cbA210);
    g->addWidget(cbA211);
    memChyby = new QPlainTextEdit(this);
    memChyby->setObjectName(QStringLiteral("memChyby"));
    memChyby->setReadOnly(true);
    memChyby->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));
    memChyby->setMaximumHeight(110);
    memChyby->hide();
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(f);
    l->addWidget(skupina);
    l->addWidget(memChyby);

    // textChanged also fires when a picker sets the text of a read-only edit, so a choice from a
    // list is reported like typing.
    for (QLineEdit *e : {edA004, edA221, edA137, edA140, edA123, edA411, edA412})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!m_nacitani)
                emit zmeneno();
        });
    // ciselnik is kept as a bare pointer in the click handler, so it must be a string literal or
    // other text that outlives the window. The current key goes into the picker, and what it
    // returns replaces the text.
    const auto vyber = [this](QPushButton *bt, QLineEdit *e, const char *ciselnik) {
        connect(bt, &QPushButton::clicked, this, [e, ciselnik] {
            framework::guarded([&] { e->setText(framework::ciselnik_klic(QLatin1String(ciselnik), e->text())); });
        });
    };
    vyber(btA004, edA004, "okresy");
    vyber(btA411, edA411, "gfr_pracoviste_nadrizene");
    vyber(btA412, edA412, "gfr_pracoviste");
}

// The flag holds back zmeneno until all fields are filled; without it each setText that changes a
// text would start a check of a half-loaded form.
void PoleZamestnavatele::load(const jmhz::NastaveniZamestnavatele &n)
{
    m_nacitani = true;
    edA004->setText(n.a004);
    edA221->setText(n.a221);
    edA137->setText(n.a137);
    edA140->setText(n.a140);
    edA123->setText(n.a123);
    edA411->setText(n.a411);
    edA412->setText(n.a412);
    cbA212->setChecked(n.a212);
    cbA210->setChecked(n.a210);
    cbA211->setChecked(n.a211);
    m_nacitani = false;
}

jmhz::NastaveniZamestnavatele PoleZamestnavatele::collect() const
{
    jmhz::NastaveniZamestnavatele n;
    n.a004 = edA004->text();
    n.a221 = edA221->text();
    n.a137 = edA137->text();
    n.a140 = edA140->text();
    n.a123 = edA123->text();
    n.a411 = edA411->text();
    n.a412 = edA412->text();
    n.a212 = cbA212->isChecked();
    n.a210 = cbA210->isChecked();
    n.a211 = cbA211->isChecked();
    return n;
}

bool PoleZamestnavatele::zkontroluj()
{
    const QStringList chyby = jmhz::kontrolaNastaveni(collect());
    // The text is replaced even when there is no message, so old ones do not linger in the hidden
    // memo.
    memChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    memChyby->setVisible(!chyby.isEmpty());
    return chyby.isEmpty();
}

void PoleZamestnavatele::setEditable(bool upravitelne)
{
    // The element type is written out because the braces mix three widget classes. The pickers are
    // in the list since they write into edits that are read-only anyway; memChyby is left out, so
    // messages stay readable in a locked panel.
    for (QWidget *w : std::initializer_list<QWidget *>{edA004, edA221, edA137, edA140, edA123, edA411, edA412, btA004, btA411,
                                                       btA412, cbA212, cbA210, cbA211})
        w->setEnabled(upravitelne);
}

TNastaveniZamestnavatele::TNastaveniZamestnavatele(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NastaveniZamestnavatele"));
    setWindowTitle(QStringLiteral("Nastavení zaměstnavatele"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_nastaveni_zamestnavatele"));
    pole = new PoleZamestnavatele(this);
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(pole);
    l->addLayout(tlacitka);

    connect(pole, &PoleZamestnavatele::zmeneno, this, [this] { acUlozit->setEnabled(pole->zkontroluj()); });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

// The window is reused, so each opening reads the file again and drops what a cancelled visit left
// in the fields. The path is kept for the save.
void TNastaveniZamestnavatele::zobraz(const QString &dataIni)
{
    m_dataIni = dataIni;
    pole->load(jmhz::nactiNastaveni(dataIni));
    acUlozit->setEnabled(pole->zkontroluj());
}

void TNastaveniZamestnavatele::acUlozitExecute()
{
    // Checked again on the values about to be written, so the save does not rest on the state of
    // the button alone.
    if (!pole->zkontroluj())
        return;
    // A failed write is reported and the window stays open with the values, so the user can try
    // again; accept comes only after a successful write.
    if (const io::Status st = jmhz::zapisNastaveni(m_dataIni, pole->collect()); !st) {
        ui::error(st.error());
        return;
    }
    accept();
}

TRegzelDopl::TRegzelDopl(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RegzelDopl"));
    setWindowTitle(QStringLiteral("Doregistrace zaměstnavatele (REGZEL_DOPL)"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_doregistrace_zamestnavatele"));
    pole = new PoleZamestnavatele(this);
    // Locked because this window only reads the settings; errors found in them block Generovat XML
    // until they are put right in the settings window.
    pole->setEditable(false);
    auto *poznamka = new QLabel(QStringLiteral("Údaje je možné upravit v agendě Nastavení zaměstnavatele."), this);
    poznamka->setObjectName(QStringLiteral("lbPoznamka"));
    acGenerovat = framework::pridejAkci(this, QStringLiteral("acGenerovat"), QStringLiteral("Generovat XML"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acGenerovat, this, QStringLiteral("btGenerovat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(poznamka);
    l->addWidget(pole);
    l->addLayout(tlacitka);

    connect(acGenerovat, &QAction::triggered, this, [this] { framework::guarded([this] { acGenerovatExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TRegzelDopl::zobraz(const QString &dataIni, const QString &dirVystupy)
{
    m_dirVystupy = dirVystupy;
    pole->load(jmhz::nactiNastaveni(dataIni));
    acGenerovat->setEnabled(pole->zkontroluj());
}

void TRegzelDopl::acGenerovatExecute()
{
    if (!pole->zkontroluj())
        return;
    // The XML is built from the panel, which still holds what zobraz loaded, since its fields are
    // locked.
    const QByteArray xml = jmhz::regzeldoplXml(pole->collect(),
                                               jmhz::jmennyProstor(jmhz::hostSchemat(), QStringLiteral("/REGZELDOPL/2025")),
                                               jmhz::produktProgramu(), jmhz::verzeProgramu());
    if (const io::Status st = jmhz::ulozRegzelDopl(jmhz::souborRegzelDopl(m_dirVystupy), xml); !st) {
        ui::error(st.error());
        return;
    }
    ui::information(QStringLiteral("Soubor uložen ve složce ") + QDir::toNativeSeparators(m_dirVystupy) + QLatin1Char('.'));
}

void registrujNastaveniZamestnavatele()
{
    framework::registerWindow(QStringLiteral("acNastaveniZamestnavatele"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TNastaveniZamestnavatele> okno;
        TNastaveniZamestnavatele &o = framework::kept(okno, parent);
        o.zobraz(jmhz::dataIni(firma.slozka));
        ui::execDialog(o);
    });
    framework::registerWindow(QStringLiteral("acDoregistraceZamtele"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TRegzelDopl> okno;
        TRegzelDopl &o = framework::kept(okno, parent);
        // Both windows take the ini path from the company folder in the same way, so settings
        // saved in the first appear in the second at its next opening.
        o.zobraz(jmhz::dataIni(firma.slozka), framework::globals().DirVystupy);
        ui::execDialog(o);
    });
}

} // namespace payroll
