/*
 * Lists a company's predefined texts and adds, edits, deletes and prints them. otevri comes before
 * showing: it opens the database and drops the old cursor, and the showing then reads through
 * nacti, which builds a new one. Each change runs in its own transaction and, once committed,
 * calls nacti with the key of the row to stand on. The model works on a cursor owned by the
 * window, so it has to be cleared before that cursor is destroyed.
 */
#include "ledger/registers/predefined_texts_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/registers/predefined_text_form.h"
#include "ledger/registers/predefined_texts.h"
#include "ledger/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {
// Names of the calculated columns in the order of CastiUctu, because a name's position is also the
// index of its part in the split key.
const QStringList &castiPole()
{
    static const QStringList p{QStringLiteral("MDSU"),  QStringLiteral("MDAU"),  QStringLiteral("MDST"),
                               QStringLiteral("MDVYK"), QStringLiteral("DALSU"), QStringLiteral("DALAU"),
                               QStringLiteral("DALST"), QStringLiteral("DALVYK")};
    return p;
}

// The text and the eight parts of its account key, each split off the stored key.
std::vector<ui::TableColumn> sloupceTextu()
{
    const char *const titulky[8] = {"MD SU", "MD AU", "MD stř.", "MD Výkon", "Dal SU", "Dal AU", "Dal stř.", "Dal výkon"};
    std::vector<ui::TableColumn> s{{QStringLiteral("Text"), QStringLiteral("Text"), 220}};
    // These columns are worked out from Ucty, not read from fields of their own: for a key
    // starting "311001" the first shows 311 and the second 001. i is captured by value because the
    // function is called after the loop has ended.
    for (int i = 0; i < 8; ++i)
        s.push_back({castiPole()[i], QString::fromUtf8(titulky[i]), 60, {}, {}, true, [i](const db::Record &r) {
                         const int u = r.indexOf(QStringLiteral("Ucty"));
                         return u < 0 ? QVariant() : QVariant(rozloz_ucty(r.value(u).toString())[size_t(i)]);
                     }});
    return s;
}
} // namespace

TForm8::TForm8(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Předsazované texty"));

    m_model = new ui::TableModel(sloupceTextu(), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);

    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *horni = new QHBoxLayout;
    for (QAction *a : {acTisk, acPridat, acUpravit, acSmazat, acZpet})
        horni->addWidget(framework::tlacitkoAkce(a, this));
    horni->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    resize(820, 480);

    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acPridat, &QAction::triggered, this, [this] { framework::guarded([this] { acPridatExecute(); }); });
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Goes through the action and not straight to the handler, so a double click does nothing
    // while Upravit is disabled and otherwise takes the same guarded path as the button.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    // No database is open and no rows are read yet, so this leaves only Zpět enabled.
    nastavAkce();
}

TForm8::~TForm8()
{
    // Members are destroyed before the QObject base deletes its children, so m_cursor would be
    // gone while the model, a child of this window, still existed.
    m_model->clear(); // before the cursor goes
}

TForm131 *TForm8::detail()
{
    // Created once and kept; load overwrites its contents before each use.
    if (!m_detail)
        m_detail = new TForm131(this);
    return m_detail;
}

void TForm8::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // The order matters: the model lets go of the cursor, the cursor is destroyed, and only then
    // is the database it reads from replaced.
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(firma.ucet());
    setWindowTitle(QStringLiteral("Předsazované texty - ") + firma.hlavicka);
}

void TForm8::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs at each showing, so the list is read again whenever the window opens.
    framework::guarded([this] { FormShow(); });
}

void TForm8::FormShow()
{
    framework::vzhled(this);
    nacti();
    DBGrid1->setFocus();
}

void TForm8::nacti(const QVariant &naKlic)
{
    // The first reading after otevri builds the cursor and hands it to the model; later calls
    // reload through the same one.
    if (m_db && !m_cursor) {
        m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Texty"), QStringLiteral("By_Ucty"));
        m_model->setCursor(m_cursor.get());
    } else {
        m_model->reload();
    }
    // When no row has the key, the first row becomes current, or none (-1) in an empty list.
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), naKlic);
    DBGrid1->setCurrentRow(r >= 0 ? r : (m_model->rowCount() > 0 ? 0 : -1));
    nastavAkce();
}

void TForm8::nastavAkce()
{
    const bool radky = m_model->rowCount() > 0;
    acUpravit->setEnabled(radky);
    acSmazat->setEnabled(radky);
    acTisk->setEnabled(radky);
    acPridat->setEnabled(m_db != nullptr);
}

void TForm8::acPridatExecute()
{
    TForm131 *d = detail();
    // Empties the reused dialog, which may still hold the record edited last.
    d->load(QString(), QString());
    if (!m_db || ui::execDialog(*d) != QDialog::Accepted)
        return;
    db::Transaction t(*m_db);
    db::Query q = m_db->query(QStringLiteral("INSERT INTO Texty (Ucty, Text) VALUES (:U, :T)"));
    q.bind(QStringLiteral("U"), d->ucty()).bind(QStringLiteral("T"), d->text());
    q.exec();
    // The new row's Pocitadlo is needed so that nacti can find it wherever By_Ucty order places
    // it.
    const qint64 klic = q.lastInsertId();
    t.commit();
    nacti(klic);
}

void TForm8::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    // Rows are found again by Pocitadlo, not by position, because a changed Ucty can move the row
    // in the list.
    const QVariant klic = m_model->value(r, QStringLiteral("Pocitadlo"));
    TForm131 *d = detail();
    d->load(m_model->value(r, QStringLiteral("Ucty")).toString(), m_model->value(r, QStringLiteral("Text")).toString());
    if (ui::execDialog(*d) != QDialog::Accepted)
        return;
    db::Transaction t(*m_db);
    m_db->exec(QStringLiteral("UPDATE Texty SET Ucty = :U, Text = :T WHERE Pocitadlo = :P"),
               {{QStringLiteral("U"), d->ucty()}, {QStringLiteral("T"), d->text()}, {QStringLiteral("P"), klic}});
    t.commit();
    nacti(klic);
}

void TForm8::acSmazatExecute()
{
    const int r = DBGrid1->currentRow();
    // The question stands last in the condition, so it is asked only when there is a row to
    // delete.
    if (!m_db || r < 0 || !framework::dotaz(QStringLiteral("Smazat záznam")))
        return;
    const QString klic = QStringLiteral("Pocitadlo");
    // Takes the neighbour's key before the deletion shifts the rows. Of 5 rows, deleting row 2
    // picks row 3; deleting row 4, the last, picks row 3 as well.
    const QVariant dalsi = m_model->value(r + 1 < m_model->rowCount() ? r + 1 : r - 1, klic);
    db::Transaction t(*m_db);
    m_db->exec(QStringLiteral("DELETE FROM Texty WHERE Pocitadlo = :P"), {{QStringLiteral("P"), m_model->value(r, klic)}});
    t.commit();
    nacti(dalsi);
}

void TForm8::acTiskExecute()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniTexty(*m_db, m_firma.rok); });
}

bool TForm8::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the grid edits the current row; returning true keeps the key from the grid's own
    // handling. With Upravit disabled the event passes on as usual.
    if (watched == DBGrid1 && framework::jeEnter(event) && acUpravit->isEnabled()) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
