/*
 * Drives the table browser window: choosing a company folder fills the modules, choosing a module
 * opens its database, and choosing a table writes a statement and runs it. Every statement goes
 * through proved_dotaz, which closes the old result, checks the new text and picks one of two
 * models. m_vysledek shows any result read-only; m_upravitelny, over m_kurzor, lets a whole table
 * be edited once the password has been accepted. m_databaze has to outlive the cursor and queries
 * made from it, so results are closed before it is replaced.
 */
#include "service/tablebrowser/table_browser_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/io/paths.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"
#include "service/tablebrowser/result_model.h"
#include "service/tablebrowser/table_browser.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace service {

namespace {
// "Přístup": the editing password, typed without echo.
class Pristup : public QDialog {
public:
    explicit Pristup(QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("Pristup"));
        setWindowTitle(QStringLiteral("Přístup"));
        m_heslo = new QLineEdit(this);
        m_heslo->setObjectName(QStringLiteral("edHeslo"));
        m_heslo->setEchoMode(QLineEdit::Password);
        auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
        // Enter in the password field then accepts the dialog.
        tlacitka->button(QDialogButtonBox::Ok)->setDefault(true);
        tlacitka->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Zadejte heslo"), this));
        layout->addWidget(m_heslo);
        layout->addWidget(tlacitka);
        connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    QString heslo() const { return m_heslo->text(); }

private:
    QLineEdit *m_heslo;
};

QListWidget *seznam(QWidget *parent, const QString &name)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(name);
    l->setSortingEnabled(true);
    return l;
}

void napln(QListWidget *l, const QStringList &polozky)
{
    // Without the blocker, refilling could raise currentRowChanged and start a click handler on a
    // half-filled list.
    const QSignalBlocker blok(l);
    l->clear();
    l->addItems(polozky);
    // With no row current, a later click on any row, the first included, is a change and reaches
    // its handler.
    l->setCurrentRow(-1);
}
} // namespace

TForm168::TForm168(QWidget *parent)
    : QDialog(parent), m_vysledek(new VysledekModel(this))
{
    setObjectName(QStringLiteral("Form168"));
    setWindowTitle(QStringLiteral("Tabulky"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    m_firmy = seznam(this, QStringLiteral("scFirmy"));
    m_moduly = seznam(this, QStringLiteral("scModuly"));
    m_tabulky = seznam(this, QStringLiteral("scTabulky"));
    auto *vlevo = new QSplitter(Qt::Vertical, this);
    vlevo->addWidget(m_firmy);
    vlevo->addWidget(m_moduly);
    vlevo->addWidget(m_tabulky);

    m_stranky = new QTabWidget(this);
    m_stranky->setObjectName(QStringLiteral("PageControl1"));
    m_grid = new ui::DataGrid(m_stranky);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    framework::setTag(m_grid, 1);
    m_grid->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });
    m_struktura = new QPlainTextEdit(m_stranky);
    m_struktura->setObjectName(QStringLiteral("Memo1"));
    m_struktura->setReadOnly(true);
    m_stranky->addTab(m_grid, QStringLiteral("Data"));
    m_stranky->addTab(m_struktura, QStringLiteral("Struktura"));

    auto *stred = new QSplitter(Qt::Horizontal, this);
    stred->addWidget(vlevo);
    stred->addWidget(m_stranky);
    stred->setStretchFactor(1, 3);

    // The actions have to exist before dolniPanel runs, because it builds the Run button from
    // m_run.
    m_run = framework::pridejAkci(this, QStringLiteral("acRun"), QStringLiteral("Run"), Qt::Key_F2);
    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(horniPanel());
    layout->addWidget(stred, 1);
    layout->addWidget(dolniPanel());

    // Row -1 means that no item is current; the handlers read currentItem() without a check, so
    // they must not run then. The same holds for the two lists below.
    connect(m_firmy, &QListWidget::currentRowChanged, this, [this](int r) { if (r >= 0) scFirmyClick(); });
    connect(m_moduly, &QListWidget::currentRowChanged, this, [this](int r) { if (r >= 0) scModulyClick(); });
    connect(m_tabulky, &QListWidget::currentRowChanged, this, [this](int r) { if (r >= 0) scTabulkyClick(); });
    // Uses clicked, which setChecked does not emit, so taking the tick back in scUpravyClick does
    // not call the handler again.
    connect(m_upravy, &QCheckBox::clicked, this, [this] { scUpravyClick(); });
    connect(m_run, &QAction::triggered, this, [this] { acRunExecute(); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });

    FormCreate();
}

TForm168::~TForm168()
{
    // The members, m_upravitelny among them, are destroyed before QWidget deletes its child
    // widgets. The grid must let go of the model first, or it would outlive a model it still
    // shows.
    m_grid->setSourceModel(nullptr);
}

QWidget *TForm168::horniPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    framework::setTag(panel, 1);
    auto *h = new QHBoxLayout(panel);
    // The position in this table is the number passed to navigace, so a button moved or added here
    // needs the same change in the switch there.
    const std::pair<const char *, const char *> tlacitka[] = {
        {"btFirst", "|<"}, {"btPrior", "<"}, {"btNext", ">"},  {"btLast", ">|"},
        {"btInsert", "+"}, {"btDelete", "-"}, {"btPost", "✓"}, {"btCancel", "✗"},
    };
    for (int i = 0; i < int(std::size(tlacitka)); ++i) {
        auto *b = new QPushButton(QString::fromUtf8(tlacitka[i].second), panel);
        b->setObjectName(QString::fromLatin1(tlacitka[i].first));
        h->addWidget(b);
        // i is captured by value, so each button keeps its own number after the loop has moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { framework::guarded([&] { navigace(i); }); });
    }
    m_upravy = new QCheckBox(QStringLiteral("Možnost úprav"), panel);
    m_upravy->setObjectName(QStringLiteral("scUpravy"));
    m_pocet = new QLabel(panel);
    m_pocet->setObjectName(QStringLiteral("lbPocet"));
    h->addSpacing(20);
    h->addWidget(m_upravy);
    h->addSpacing(20);
    h->addWidget(m_pocet, 1);
    return panel;
}

QWidget *TForm168::dolniPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    framework::setTag(panel, 2);
    m_sql = new QPlainTextEdit(panel);
    m_sql->setObjectName(QStringLiteral("scSQL"));
    m_sql->setMaximumHeight(90);
    auto *h = new QHBoxLayout(panel);
    h->addWidget(m_sql, 1);
    h->addWidget(framework::tlacitkoAkce(m_run, panel, QStringLiteral("btRun")));
    return panel;
}

void TForm168::FormCreate()
{
    m_stranky->setCurrentIndex(0);
}

void TForm168::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not reach FormShow, which would wipe the typed statement and the lists.
    if (!event->spontaneous())
        FormShow();
}

void TForm168::FormShow()
{
    framework::vzhled(this);
    m_sql->clear();
    m_pocet->clear();
    nacti_slozky();
}

void TForm168::nacti_slozky()
{
    mRoot = framework::globals().DirDataRoot + QLatin1Char('/');
    // The qualifier is needed: inside the class the bare name finds this member function, which
    // takes no folder.
    napln(m_firmy, service::nacti_slozky(framework::globals().DirDataRoot));
    napln(m_moduly, {});
    napln(m_tabulky, {});
}

void TForm168::scFirmyClick()
{
    framework::guarded([&] {
        // Both lower lists are emptied before the new folder is read, so a failure there leaves no
        // modules or tables of the previous company on show.
        napln(m_moduly, {});
        napln(m_tabulky, {});
        zavriVysledek();
        m_grid->hide();
        // The list holds names in upper case, so the joined path may differ from the one on disk
        // in letter case; it goes through io::resolvePath before use.
        const QString firma = io::resolvePath(io::joinPath(framework::globals().DirDataRoot, m_firmy->currentItem()->text()));
        napln(m_moduly, service::nacti_slozky(firma));
    });
}

void TForm168::scModulyClick()
{
    framework::guarded([&] {
        // Comes before m_databaze.reset(), because the cursor and the open query were made from
        // that database.
        zavriVysledek();
        m_databaze.reset();
        m_slozka = io::resolvePath(io::joinPath(framework::globals().DirDataRoot, m_firmy->currentItem()->text(),
                                                m_moduly->currentItem()->text()));
        // A folder without tables gets none made: nothing opens there.
        if (db::Database::existsIn(m_slozka))
            m_databaze.emplace(m_slozka);
        napln(m_tabulky, nacti_tabulky(m_slozka));
        m_grid->hide();
    });
}

void TForm168::scTabulkyClick()
{
    const QString tabulka = m_tabulky->currentItem()->text();
    m_sql->setPlainText(prikazTabulky(tabulka));
    // The text is run as it stands in the editor, so Run and the editing box can later repeat the
    // statement the person sees.
    proved_dotaz(m_sql->toPlainText());
    // The structure is read under its own guard, apart from the one around the query.
    framework::guarded([&] { zobraz_strukturu(tabulka); });
}

void TForm168::acRunExecute()
{
    proved_dotaz(m_sql->toPlainText());
    if (m_grid->isVisible())
        m_grid->setFocus();
}

void TForm168::zavriVysledek()
{
    // The order matters: the grid lets go of its model, then the model goes before the cursor it
    // was built on. At the end the grid shows the emptied m_vysledek, so a read-only result needs
    // only otevri to appear.
    m_grid->setSourceModel(nullptr);
    m_upravitelny.reset();
    m_kurzor.reset();
    m_vysledek->zavri();
    m_grid->setSourceModel(m_vysledek);
}

void TForm168::proved_dotaz(const QString &text)
{
    zavriVysledek();
    m_grid->show();
    framework::guarded([&] {
        // m_databaze is empty until a module is chosen, and also when the chosen folder holds no
        // database.
        if (!m_databaze)
            throw db::Error(QStringLiteral("Ve vybrané složce nejsou žádné tabulky."));
        const bool upravy = m_upravy->isChecked();
        // Prepared first so that overUpravy can judge it before anything runs. For a select, q
        // serves only this check; the model or the cursor reads the data itself.
        db::Query q = db::Query::fromUser(*m_databaze, text);
        overUpravy(q, upravy);
        if (!jeVysledek(text)) {
            q.exec();
            // A command has no rows, so the grid stays on the empty model and the record count is
            // not set again.
            return;
        }
        const QString tabulka = tabulkaPrikazu(text);
        // Editing needs the box ticked, a plain whole-table statement and an existing table. With
        // the box ticked, select * from "ZBOZI" opens a cursor, while the same statement with a
        // WHERE gives an empty name and is shown read-only.
        if (upravy && !tabulka.isEmpty() && m_databaze->tableExists(tabulka)) {
            m_kurzor = std::make_unique<db::Cursor>(*m_databaze, tabulka);
            std::vector<ui::TableColumn> sloupce;
            for (const db::FieldDef &f : m_kurzor->definition().fields)
                sloupce.push_back({f.name});
            m_upravitelny = std::make_unique<ui::TableModel>(*m_kurzor, std::move(sloupce));
            m_upravitelny->setEditable(true);
            connect(m_upravitelny.get(), &ui::TableModel::writeFailed, this, [](const QString &m) { ui::error(m); });
            // Connected after the model is built, so the first count comes from the call at the
            // end of this function and later resets bring it up to date.
            connect(m_upravitelny.get(), &QAbstractItemModel::modelReset, this, [this] { qTabulkaAfterOpen(); });
            m_grid->setSourceModel(m_upravitelny.get());
        } else {
            // The wait window shows once the count takes a while; its "Přerušit" stops the statement.
            QProgressDialog cekani(QStringLiteral("Počítám záznamy dotazu…"), QStringLiteral("Přerušit"), 0, 0, this);
            // While the wait window is shown the browser takes no input, so processEvents cannot
            // start another statement in the middle of this one.
            cekani.setWindowModality(Qt::WindowModal);
            cekani.setMinimumDuration(500);
            QElapsedTimer odPosledni;
            odPosledni.start();
            m_vysledek->otevri(*m_databaze, text, [&] {
                // The callback may come very often, so events are handled at most once in 50 ms.
                // That is what lets the wait window appear and a click on its button arrive; the
                // next answer is then false and otevri throws.
                if (odPosledni.elapsed() >= 50) {
                    cekani.setValue(0);
                    QCoreApplication::processEvents();
                    odPosledni.restart();
                }
                return !cekani.wasCanceled();
            });
        }
        qTabulkaAfterOpen();
    });
}

void TForm168::qTabulkaAfterOpen()
{
    // A set m_kurzor means that the editable model is on show. Otherwise the number is the whole
    // result: for 1000 rows it says 1000 even while only 256 are loaded.
    const qint64 pocet = m_kurzor ? m_kurzor->recordCount() : m_vysledek->pocet();
    m_pocet->setText(QStringLiteral("Záznamů: %1").arg(pocet));
}

void TForm168::zobraz_strukturu(const QString &tabulka)
{
    // Cleared first, so if the definition cannot be read the page stays empty instead of showing
    // the previous table.
    m_struktura->clear();
    if (m_databaze)
        m_struktura->setPlainText(struktura(m_databaze->tableDef(tabulka), m_moduly->currentItem()->text()));
}

bool TForm168::heslo()
{
    Pristup dialog(this);
    const int odpoved = ui::execDialog(dialog);
    activateWindow(); // the keyboard comes back to the browser
    if (odpoved != QDialog::Accepted)
        return false;
    // Also false while no password is stored, so editing stays locked until one has been set.
    return overHeslo(souborHesla(framework::DirAplikace()), dialog.heslo());
}

void TForm168::scUpravyClick()
{
    // The box has already changed when this runs. Only ticking it asks for the password; a
    // cancelled or wrong one takes the tick back and leaves the open result as it was.
    if (m_upravy->isChecked() && !heslo()) {
        m_upravy->setChecked(false);
        m_grid->setFocus();
        return;
    }
    // The open result is read again, editable or read-only as the box now says.
    if (m_kurzor || m_vysledek->columnCount() > 0)
        proved_dotaz(m_sql->toPlainText());
    m_grid->setFocus();
}

void TForm168::navigace(int kam)
{
    const int radku = m_grid->rowCount();
    switch (kam) {
    case 0: m_grid->setCurrentRow(radku > 0 ? 0 : -1); break;
    case 1: m_grid->setCurrentRow(qMax(0, m_grid->currentRow() - 1)); break;
    // On the last of 10 rows this gives min(9, 10) = 9, so the row stays; in an empty grid it
    // gives -1, no row.
    case 2: m_grid->setCurrentRow(qMin(radku - 1, m_grid->currentRow() + 1)); break;
    case 3: m_grid->setCurrentRow(radku - 1); break;
    case 4: pridej(); break;
    case 5: smaz(); break;
    case 6: m_grid->setFocus(); break; // leaving the cell editor posts the row
    // Reads the rows again from the table; a read-only result has no such model, so the button
    // does nothing.
    case 7: if (m_upravitelny) m_upravitelny->reload(); break;
    default: break;
    }
}

void TForm168::pridej()
{
    // Without a cursor the result is read-only and there is nothing to add to. m_kurzor and
    // m_upravitelny are set in the same branch of proved_dotaz and dropped together in
    // zavriVysledek.
    if (!m_kurzor)
        return;
    m_kurzor->append();
    // The new record is written at once, before the person types into it, and the reload then
    // brings it into the grid.
    m_kurzor->post();
    m_upravitelny->reload();
    m_grid->setCurrentRow(m_grid->rowCount() - 1);
}

void TForm168::smaz()
{
    const int radek = m_grid->currentRow();
    // The question comes last, so the person is asked only when an editable result is open and a
    // row is chosen.
    if (!m_kurzor || radek < 0 || !framework::dotaz(QStringLiteral("Smazat záznam?")))
        return;
    // Grid rows count from 0 and the cursor's records from 1, so row 0 is record 1.
    m_kurzor->moveTo(radek + 1);
    m_kurzor->remove();
    m_upravitelny->reload();
}

void TForm168::acZpetExecute()
{
    reject();
}

} // namespace service
