/*
 * Shows the Fixni table of one payroll folder in a grid where amounts are corrected in place, with
 * a combo box for the sort order. otevri opens the database, puts a cursor on the table and hands
 * it to the model; the two descriptive columns are worked out per row from borrowed column lists
 * and a name map read at opening. The model holds a raw pointer to the cursor and the cursor
 * stands on the database, so closing must go model, cursor, database.
 */
#include "payroll/fixed/fixed_amounts_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace payroll {

TForm75::TForm75(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form75"));
    m_model = new ui::TableModel(
        {{QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60, {}, {}, true},
         {QStringLiteral("Sloupec"), QStringLiteral("sloupec"), 60, {}, {}, true},
         {QStringLiteral("Kcs"), QStringLiteral("Kč"), 80, QStringLiteral("0")},
         {QStringLiteral("mezera"), QStringLiteral(" "), 10, {}, {}, true, [](const db::Record &) { return QVariant(); }},
         {QStringLiteral("sl_slovy"), QStringLiteral("sloupec slovy"), 200, {}, {}, true,
          [this](const db::Record &r) -> QVariant {
              // m_sloupce is null until the first otevri, so the cell stays blank rather than
              // following a null pointer.
              return m_sloupce ? m_sloupce->sloupec_slovy(r.value(QStringLiteral("Sloupec")).toInt()) : QString();
          }},
         {QStringLiteral("jmeno"), QStringLiteral("jméno"), 220, {}, {}, true,
          [this](const db::Record &r) -> QVariant {
              return jmenoPracovnika(m_jmena, r.value(QStringLiteral("Cislo_pracovnika")).toInt());
          }}},
        this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::DoubleClicked);
    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems({QStringLiteral("sloupec - pracovník"), QStringLiteral("pracovník - sloupec")});
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Opravovat lze pouze sloupec Kč."), this));
    horni->addStretch();
    horni->addWidget(new QLabel(QStringLiteral("Třídění"), this));
    horni->addWidget(cbTrideni);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    layout->addLayout(framework::radekTlacitek(this, {acZpet}));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(m_model, &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
    connect(cbTrideni, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Before otevri and after zavri there is no cursor, and a change of the combo box then
        // does nothing.
        if (m_cursor) {
            m_cursor->setIndex(i == 0 ? QStringLiteral("By_Sloupec") : QStringLiteral("By_Cislo"));
            m_model->reload();
        }
    });
    resize(700, 480);
}

TForm75::~TForm75()
{
    // The model is a child object and outlives the unique_ptr members, so it has to drop its
    // cursor pointer here.
    zavri();
}

void TForm75::otevri(const QString &dirMzdy, const QString &firma, const QString &index, const SeznamyMezd &sloupce)
{
    setWindowTitle(QStringLiteral("Oprava korun u fixních položek - ") + firma);
    framework::vzhled(this);
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(dirMzdy);
    // Borrowed, and not reset by zavri: the caller's lists must live as long as the grid may ask
    // for a column name.
    m_sloupce = &sloupce;
    m_jmena = jmena_pracovniku(*m_db);
    m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Fixni"), index);
    {
        // The cursor was just opened in the wanted order. Unblocked, a changed choice would run
        // the handler and reload the model before it has been given this cursor.
        const QSignalBlocker b(cbTrideni);
        cbTrideni->setCurrentIndex(index.compare(QStringLiteral("By_Cislo"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    }
    m_model->setCursor(m_cursor.get());
    m_model->setEditable(true);
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

void TForm75::zavri()
{
    m_model->clear();
    m_cursor.reset();
    m_db.reset();
}

void TForm75::done(int r)
{
    // An amount still being typed is stored before the table closes.
    if (QWidget *f = DBGrid1->focusWidget(); f && f != DBGrid1)
        DBGrid1->setFocus();
    // reject also ends in done, so leaving with Escape releases the table as well. It must follow
    // the focus change above, because clearing the model first would leave the typed amount
    // nowhere to go.
    zavri();
    QDialog::done(r);
}

} // namespace payroll
