/*
 * Runs the window that builds one insurer's monthly notice. Button1Click checks the month and
 * insurer, fills a fresh work table from the employee cards and shows it in an editable grid;
 * pridej and smaz change that table, and Button2Click prints from it. The database, the table and
 * the cursor live from one filtering until zavri, which a new filtering, a changed directory,
 * closing the window and the destructor all reach. Edits made in the grid last only as long as the
 * work table, so filtering again discards them.
 */
#include "payroll/insurers/notification_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/grid_rows.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/messages.h"
#include "payroll/insurers/notification.h"
#include "payroll/insurers/notification_print.h"
#include "payroll/prints/form_parts.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

TForm59::TForm59(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form59"));
    setWindowTitle(QStringLiteral("Hromadné oznámení zdravotní pojišťovně"));
    Edit25 = poleTkl(this, "Edit25", 2, true);
    Edit24 = poleTkl(this, "Edit24", 2, true);
    Edit26 = poleTkl(this, "Edit26", 0, false);
    Edit27 = poleTkl(this, "Edit27", 3, false);
    Edit28 = poleTkl(this, "Edit28", 10, true);
    Edit29 = poleTkl(this, "Edit29", 0, false);
    // A typed comma becomes a full stop.
    connect(Edit29, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.contains(u',')) {
            // setText moves the cursor to the end, so its position is kept and put back; one
            // character replaces one, so the position still fits. setText does not emit
            // textEdited, so this handler does not call itself.
            const int k = Edit29->cursorPosition();
            Edit29->setText(QString(t).replace(u',', u'.'));
            Edit29->setCursorPosition(k);
        }
    });
    Button1 = tlacitko(this, "Button1", QStringLiteral("Filtrovat"));
    Button2 = tlacitko(this, "Button2", QStringLiteral("Náhled"));
    // The print reads the work table, so the button stays off until Button1Click has made one.
    Button2->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &TForm59::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm59::Button2Click);

    m_model = new ui::TableModel({{QStringLiteral("Kod"), QStringLiteral("Kód"), 40},
                                  {QStringLiteral("Cislo_pojistence"), QStringLiteral("Číslo pojištěnce"), 110},
                                  {QStringLiteral("Datum_zmeny"), QStringLiteral("Datum změny"), 90},
                                  {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 220},
                                  {QStringLiteral("Bydliste"), QStringLiteral("Bydliště"), 260}},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::DoubleClicked);
    connect(m_model, &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"),
                                     QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(acPridat, &QAction::triggered, this, &TForm59::pridej);
    connect(acSmazat, &QAction::triggered, this, &TForm59::smaz);
    for (QAction *a : {acPridat, acSmazat})
        a->setEnabled(false);

    auto *filtr = new QGroupBox(this);
    filtr->setObjectName(QStringLiteral("pnFiltr"));
    auto *ff = new QFormLayout;
    ff->addRow(QStringLiteral("Měsíc"), Edit25);
    ff->addRow(QStringLiteral("Zdravotní pojišťovna"), Edit24);
    auto *fh = new QVBoxLayout(filtr);
    fh->addLayout(ff);
    fh->addWidget(Button1);
    auto *tisk = new QGroupBox(this);
    tisk->setObjectName(QStringLiteral("pnTisky"));
    auto *tf = new QFormLayout;
    tf->addRow(QStringLiteral("Zkratka pojišťovky"), Edit26);
    tf->addRow(QStringLiteral("Kód pojišťovny"), Edit27);
    tf->addRow(QStringLiteral("Číslo plátce pojistného"), Edit28);
    tf->addRow(QStringLiteral("Datum vystavení"), Edit29);
    auto *th = new QVBoxLayout(tisk);
    th->addLayout(tf);
    th->addWidget(Button2);
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(filtr);
    vlevo->addWidget(tisk);
    vlevo->addStretch();
    auto *l = new QHBoxLayout(this);
    l->addLayout(vlevo);
    // The stretch factor gives the grid the extra width when the window grows.
    l->addWidget(DBGrid1, 1);
    framework::vzhled(this);
    resize(1000, 520);
}

TForm59::~TForm59()
{
    // The model is a child object, destroyed by the base class only after the members of this
    // class, so it has to let go of the cursor here first.
    zavri();
}

void TForm59::nastav(const QString &dirMzdy, int rok, const framework::FiremniUdaje &firma)
{
    // The open work table belongs to the old directory's database, so it is closed when the
    // directory changes. The comparison has to come before m_dirMzdy is overwritten.
    if (dirMzdy != m_dirMzdy)
        zavri();
    m_dirMzdy = dirMzdy;
    m_rok = rok;
    m_firma = firma;
}

QString TForm59::tabulka() const
{
    return m_tabulka ? m_tabulka->name() : QString();
}

void TForm59::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The same window object can be opened repeatedly, so the focus is put on the month at each
    // showing.
    Edit25->setFocus();
}

void TForm59::Button1Click()
{
    // A refused filter returns before zavri, so the earlier table and its grid stay as they were.
    if (const auto chyba = kontrola_filtru_oznameni(Edit24->text(), Edit25->text())) {
        ui::information(chyba->zprava);
        (chyba->pole == 24 ? Edit24 : Edit25)->setFocus();
        return;
    }
    // The previous table is dropped before the next one is made, so the window holds at most one.
    zavri();
    m_db = std::make_unique<db::Database>(m_dirMzdy);
    // The month is kept for the print heading: typing another month into Edit25 without filtering
    // again does not change what the print says about these rows.
    m_mesic = Edit25->text().trimmed().toInt();
    m_tabulka = tabulka_oznameni(
        *m_db, radky_oznameni(vsechny_karty(*m_db), Edit24->text().trimmed().toInt(), m_mesic, m_rok));
    // The grid reads through the same index as the print, so both show the same order.
    m_cursor = std::make_unique<db::Cursor>(*m_db, m_tabulka->name(), indexOznameni());
    m_model->setCursor(m_cursor.get());
    m_model->setEditable(true);
    // With no rows the current row is set to -1, which smaz takes as nothing to delete.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    for (QAction *a : {acPridat, acSmazat})
        a->setEnabled(true);
    Button2->setEnabled(true);
    DBGrid1->setFocus();
}

void TForm59::pridej()
{
    if (!m_tabulka)
        return;
    framework::Mrizka m{m_db.get(), DBGrid1, m_model};
    // The new row starts with an empty code, and its cells are filled in through the grid.
    db::Query q = m_db->query(QStringLiteral("INSERT INTO %1 (Kod) VALUES ('')").arg(m_tabulka->name()));
    framework::vloz_zaznam(q, m, m_tabulka->name(), QStringLiteral("Pocitadlo"));
    DBGrid1->setFocus();
}

void TForm59::smaz()
{
    if (!m_tabulka || DBGrid1->currentRow() < 0)
        return;
    if (!framework::dotaz(QStringLiteral("Smazat záznam?")))
        return;
    framework::Mrizka m{m_db.get(), DBGrid1, m_model};
    framework::smaz_zaznam(m, m_tabulka->name(), QStringLiteral("Pocitadlo"));
}

void TForm59::Button2Click()
{
    if (const auto chyba = kontrola_tisku_oznameni(Edit26->text(), Edit27->text(), Edit28->text(), Edit29->text())) {
        ui::information(chyba->zprava);
        framework::TklEdit *pole[] = {Edit26, Edit27, Edit28, Edit29};
        // The checks number the boxes as the edits are named, so 28 gives index 2, which is
        // Edit28.
        pole[chyba->pole - 26]->setFocus();
        return;
    }
    // The button is off without a table, but this method is public and can be called directly.
    if (!m_tabulka)
        return;
    // A cell still being typed is stored before the print reads the table.
    if (QWidget *f = DBGrid1->focusWidget(); f && f != DBGrid1)
        DBGrid1->setFocus();
    // The boxes are passed on as text, so a payer number such as 9999999999, too large for a
    // 32-bit integer, prints digit for digit.
    const HlavickaOznameni h{Edit26->text(), Edit27->text(), Edit28->text(), Edit29->text(), m_mesic, m_rok, m_firma};
    tisk_oznameni(*m_db, m_tabulka->name(), h)->preview();
}

void TForm59::zavri()
{
    // The order follows the dependence: the model points at the cursor, the cursor reads the
    // table, and dropping the table needs its database still open. Resetting an empty pointer does
    // nothing, so the destructor can run this again after done.
    m_model->clear();
    m_cursor.reset();
    m_tabulka.reset(); // drops the work table
    m_db.reset();
    for (QAction *a : {acPridat, acSmazat})
        a->setEnabled(false);
    Button2->setEnabled(false);
}

void TForm59::done(int r)
{
    // accept and reject both end in done, so the work table goes when the dialog closes, even if
    // the window object is kept for another opening.
    zavri();
    QDialog::done(r);
}

} // namespace payroll
