/*
 * Shows three small modal windows over the company's databases: two read-only lists of ledger
 * tables and a text list of the document numbers of one month. Each ukaz_ function holds its
 * window in a static QPointer, loads it through otevri and only then runs it modally. The lists
 * put a query straight into a table model, so the model must let go of its data before the
 * database behind it is replaced. The month list is gathered in a loop that keeps processing
 * events, and two flags shared with the event handlers steer interruption and re-entry.
 */
#include "inventory/movements/document_windows_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/window_registry.h"
#include "inventory/movements/document.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

// The widths add up to the dialog sizes set in the constructor: 120 + 300 = 420 fits in 480, and
// 60 + 200 + 12 * 40 = 740 fits in 760.
std::vector<ui::TableColumn> sloupce(TSeznamUctu::Druh druh)
{
    if (druh == TSeznamUctu::Druh::KalkulacniJednotky)
        return {{QStringLiteral("Cislo"), QStringLiteral("Kalkulační jednotka"), 120},
                {QStringLiteral("Text"), QStringLiteral("Název slovy"), 300}};
    std::vector<ui::TableColumn> s{{QStringLiteral("Vykon"), {}, 60}, {QStringLiteral("Text"), {}, 200}};
    // Builds the field names St1 to St10, which must match the columns of Vykony.
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("St%1").arg(i), {}, 40});
    s.push_back({QStringLiteral("Stod"), {}, 40});
    s.push_back({QStringLiteral("Stdo"), {}, 40});
    return s;
}

} // namespace

TSeznamUctu::TSeznamUctu(Druh druh, QWidget *parent) : QDialog(parent), m_druh(druh)
{
    const bool vykony = druh == Druh::Vykony;
    setObjectName(vykony ? QStringLiteral("Form38") : QStringLiteral("Form39"));
    m_model = new ui::TableModel(sloupce(druh), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    resize(vykony ? 760 : 480, 400);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// m_model is a child of the dialog and so outlives the m_db member. Clearing it here drops the
// query while its database still exists.
TSeznamUctu::~TSeznamUctu()
{
    m_model->clear();
}

void TSeznamUctu::otevri(const framework::Firma &firma)
{
    const bool vykony = m_druh == Druh::Vykony;
    // The window is reused, so the model may still hold the previous company's query; it has to go
    // before the assignment below destroys that database.
    m_model->clear();
    m_db = std::make_unique<db::Database>(firma.ucet());
    framework::vzhled(this);
    setWindowTitle((vykony ? QStringLiteral("Povolené výkony - ") : QStringLiteral("Povolené kalkulační jednotky - "))
                   + firma.hlavicka);
    m_model->setQuery(*m_db, vykony ? QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo")
                                    : QStringLiteral("SELECT * FROM Kalk_jed ORDER BY Cislo, Pocitadlo"));
    // Row -1 means no current row, for an empty table.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

TForm40::TForm40(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form40"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    btPrerusit = new QPushButton(QStringLiteral("Přerušit"), this);
    btPrerusit->setObjectName(QStringLiteral("btPrerusit"));
    // Keeps Enter in the dialog from pressing the interrupt button.
    btPrerusit->setAutoDefault(false);
    btPrerusit->hide();
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(btPrerusit);
    resize(300, 400);
    connect(btPrerusit, &QPushButton::clicked, this, &TForm40::btPrerusitClick);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm40::~TForm40() = default;

// The month is stored because changeEvent rebuilds the list later without any arguments.
void TForm40::otevri(const framework::Firma &firma, int mesic)
{
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
    m_mesic = mesic;
    framework::vzhled(this);
    setWindowTitle(firma.hlavicka);
    sestav();
}

void TForm40::changeEvent(QEvent *event)
{
    // Activation changes arrive on losing focus too, hence isActiveWindow. m_db is null until
    // otevri has run, and m_sestavuji blocks a second build started from the event processing
    // inside sestav.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_db && !m_sestavuji)
        sestav();
    QDialog::changeEvent(event);
}

// Walks the month's documents with a callback that moves the bar and reports whether to go on;
// btPrerusitClick only sets the flag that the callback reads on its next call.
void TForm40::sestav()
{
    m_sestavuji = true;
    m_preruseno = false;
    btPrerusit->show();
    Memo1->clear();
    const std::optional<std::vector<qint32>> d = doklady_v_mesici(*m_db, m_mesic, [this](int radek, int celkem) {
        if (radek % 25 == 0) {
            // Updated at rows 0, 25, 50 and so on. A maximum of 0 would turn the bar into a busy
            // indicator, so an empty table counts as 1.
            ProgressBar1->setMaximum(std::max(celkem, 1));
            ProgressBar1->setValue(radek);
        }
        // Without this the click on btPrerusit would not be delivered until the loop had ended.
        QApplication::processEvents();
        return !m_preruseno;
    });
    // Without a result the memo stays empty, as cleared above.
    if (d)
        Memo1->setPlainText(rady_dokladu(*d).join(QLatin1Char('\n')));
    btPrerusit->hide();
    m_sestavuji = false;
}

void ukaz_kalkulacni_jednotky(QWidget *parent, const framework::Firma &firma)
{
    // Tested before the window is touched, so otevri does not query Kalk_jed when this check
    // fails.
    if (!kalkulacni_jednotky(firma.ucet())) {
        ui::information(QStringLiteral("Soubor \"KALK_JED.DB\" nebyl nalezen.\n\nSoubor se založí a aktualizuje v subsystému ÚČETNICTVÍ."));
        return;
    }
    // The QPointer becomes null by itself if the window is destroyed, for instance together with
    // its parent.
    static QPointer<TForm39> f;
    TForm39 &okno = framework::kept(f, parent);
    okno.otevri(firma);
    ui::execDialog(okno);
}

void ukaz_povolene_vykony(QWidget *parent, const framework::Firma &firma)
{
    static QPointer<TForm38> f;
    TForm38 &okno = framework::kept(f, parent);
    okno.otevri(firma);
    ui::execDialog(okno);
}

void ukaz_doklady_v_mesici(QWidget *parent, const framework::Firma &firma, int mesic)
{
    static QPointer<TForm40> f;
    TForm40 &okno = framework::kept(f, parent);
    okno.otevri(firma, mesic);
    ui::execDialog(okno);
}

} // namespace inventory
