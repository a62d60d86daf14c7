/*
 * Dialog that sets up the chart of accounts for up to six cost centres. Both chart buttons lead to
 * pracuj, which gathers the boxes, the model and the VAT rates and passes them to
 * zalozUctovyRozvrh. nastavUcet must have set the ledger folder before that, since the company's
 * year and stored rates are looked up from it. The dialog stays open after a run, whatever its
 * result, until the user leaves it.
 */
#include "service/ledgerfiles/chart_setup_form.h"

#include "framework/base/globals.h"
#include "framework/base/company_context.h"
#include "framework/base/key_filters.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/store/value_store.h"
#include "framework/store/vat_rates.h"
#include "framework/ui/messages.h"
#include "ledger/journal/registers.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

namespace {
// Whole numbers without a sign: digits, Backspace and Enter pass, other keys beep.
class CisloStrediska : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, false lets the edit box have it. The cast to QLineEdit
    // holds because the filter is installed on the six edit boxes only.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Keys without text, such as the arrows, and combinations with Ctrl or Alt go through, so
        // moving the cursor and shortcuts keep working.
        if (k->text().isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QChar znak = k->text().at(0);
        // filtr_cislo works on znak itself; a null character after the call means the key is
        // refused.
        framework::filtr_cislo(znak, static_cast<QLineEdit *>(o)->text(), 2, 3);
        return znak.isNull();
    }
};
} // namespace

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Založení účtového rozvrhu"));

    // One filter serves all six boxes; as a child of the dialog it lives as long as they do.
    auto *filtr = new CisloStrediska(this);
    auto *boxy = new QHBoxLayout;
    for (int i = 1; i <= 6; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i));
        e->setMaxLength(2);
        e->installEventFilter(filtr);
        boxy->addWidget(e);
        // The order of this list is the order in which Dopln_strediska reads the boxes, and so the
        // order of the slots.
        m_strediska << e;
    }
    auto *hospodarsky = new QPushButton(QStringLiteral("Hospodářský"), this);
    hospodarsky->setObjectName(QStringLiteral("Button1"));
    auto *prispevkovy = new QPushButton(QStringLiteral("Příspěvkový"), this);
    prispevkovy->setObjectName(QStringLiteral("Button3"));
    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(hospodarsky);
    tlacitka->addWidget(prispevkovy);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(m_zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Účty založit pro střediska"), this));
    layout->addLayout(boxy);
    layout->addLayout(tlacitka);

    connect(hospodarsky, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(prispevkovy, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

void TForm6::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm6::FormShow()
{
    framework::vzhled(this);
}

void TForm6::Button1Click()
{
    pracuj(DruhOsnovy::Hospodarska);
}

void TForm6::Button3Click()
{
    pracuj(DruhOsnovy::Prispevkova);
}

Strediska TForm6::Dopln_strediska() const
{
    QStringList texty;
    for (const QLineEdit *e : m_strediska)
        texty << e->text();
    return dopln_strediska(texty);
}

void TForm6::pracuj(DruhOsnovy druh)
{
    framework::guarded([&] {
        const Strediska strediska = Dopln_strediska();
        const QString sablony = framework::globals().DirSablony;
        // zalozUctovyRozvrh makes the same check, but asking here tells the user about a missing
        // model before any question on overwriting.
        const QString chybi = chybiVzorovaOsnova(sablony, druh);
        if (!chybi.isEmpty()) {
            ui::information(chybi);
            return;
        }
        db::Database ucet(m_ucet);
        if (ucet.tableExists(ledger::osnovaDef().name)
            && !framework::dotaz(QStringLiteral("Účtový rozvrh již existuje. Přepsat?")))
            return;
        // Lets waiting events, such as repainting after the question, run before the work below
        // holds up the event loop.
        QCoreApplication::processEvents();
        // Takes the last folder but one of the path: for a ledger folder /data/abc/ucto this is
        // "abc", from which rok_firmy gets the year.
        const int rok = framework::rok_firmy(QDir(m_ucet).absolutePath().section(QLatin1Char('/'), -2, -2));
        // The statutory rates of the year are the fallback; rates stored in the company's folder
        // replace them when the table of values exists there.
        framework::SazbyDph sazby = framework::zakonne_sazby_dph(rok);
        if (ucet.tableExists(framework::hodnotyDef().name)) {
            framework::Hodnoty hodnoty(m_ucet);
            sazby = framework::nacti_sazby_dph(hodnoty, rok);
        }
        const io::Status s =
            zalozUctovyRozvrh(ucet, sablony, druh, strediska, {}, analytikyDph(sazby.dphs1, sazby.dphs2, sazby.dphs3));
        if (s)
            ui::information(QStringLiteral("Účtový rozvrh byl založen."));
        else
            ui::error(s.error());
    });
}

void TForm6::acZpetExecute()
{
    reject();
}

} // namespace service
