/*
 * Adds, edits, copies, deletes and prints the rooms kept in the table Mistnost. Adding, editing
 * and copying all run through uprav, which fills one shared TForm38, waits for the user to confirm
 * it, writes the row and reloads the list. The dialog only checks and hands back what was typed;
 * the database is written by TForm37. Rows are addressed by Pocitadlo, since the room number Cislo
 * can itself be edited.
 */
#include "assets/inventura/rooms_form.h"

#include "assets/inventura/stocktaking.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QtDebug>

namespace assets {

TForm38::TForm38(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm38"));
    scCislo = new framework::TklEdit(this);
    scCislo->setObjectName(QStringLiteral("scCislo"));
    scCislo->setMaxLength(9);
    // Nine digits at most keep the number within the int that cislo() returns: 999999999 is below
    // 2147483647.
    framework::filtrujCelaCisla(scCislo, 9);
    scNazev = new framework::TklEdit(this);
    scNazev->setObjectName(QStringLiteral("scNazev"));
    scNazev->setMaxLength(25);
    for (framework::TklEdit *e : {scCislo, scNazev})
        e->setSwitchAmong(framework::saBoth);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Číslo"), scCislo);
    f->addRow(QStringLiteral("Název"), scNazev);
    auto *ok = framework::pridejAkci(this, QStringLiteral("acOK"), QStringLiteral("Uložit"), Qt::Key_F2);
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(ok, &QAction::triggered, this, &TForm38::acOKExecute);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(ok, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(f);
    layout->addLayout(tlacitka);
}

// Refills both fields on every call, because the same dialog serves one record after another and
// would otherwise show the previous entry. The mode changes only the window title; the caller
// decides which number and name go with it.
void TForm38::nacti(Rezim rezim, int cislo, const QString &nazev)
{
    framework::vzhled(this);
    setWindowTitle(rezim == Rezim::Novy    ? QStringLiteral("Nový záznam")
                   : rezim == Rezim::Kopie ? QStringLiteral("Kopie záznamu")
                                           : QStringLiteral("Oprava záznamu"));
    scCislo->setText(QString::number(cislo));
    scNazev->setText(nazev);
    scCislo->setFocus();
}

// toInt gives 0 for text that is no number, but acOKExecute refuses such input before the dialog
// can be accepted.
int TForm38::cislo() const { return scCislo->text().trimmed().toInt(); }
QString TForm38::nazev() const { return scNazev->text(); }

// Accepts the dialog only when kontrola_mistnosti returns an empty text; otherwise it shows the
// message and stays open with the typed values.
void TForm38::acOKExecute()
{
    const QString chyba = inventura::kontrola_mistnosti(scCislo->text(), scNazev->text());
    if (!chyba.isEmpty()) {
        ui::information(chyba);
        (chyba.startsWith(QLatin1String("Číslo")) ? scCislo : scNazev)->setFocus();
        return;
    }
    accept();
}

TForm37::TForm37(QWidget *parent)
    : SeznamRegistru({QStringLiteral("Form37"), QStringLiteral("Místnosti"), QStringLiteral("Mistnost"),
                      QStringLiteral("By_Cislo"), QKeySequence(Qt::Key_Insert), framework::Agenda::Majetek},
                     {{QStringLiteral("Cislo"), QStringLiteral("Číslo")}, {QStringLiteral("Nazev"), QStringLiteral("Název")}},
                     parent)
{
    DBGrid1->setObjectName(QStringLiteral("grMistnosti"));
    acUpravit->setText(QStringLiteral("Opravit"));
    acKopirovat = framework::pridejAkci(this, QStringLiteral("acKopirovat"), QStringLiteral("Kopírovat"),
                                        QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(acKopirovat, &QAction::triggered, this, [this] { framework::guarded([this] { acKopirovatExecute(); }); });
    rozloz({acPridat, acUpravit, acKopirovat, acSmazat, acTisk, acZpet}, 560);
}

void TForm37::nastavAkce()
{
    SeznamRegistru::nastavAkce();
    const bool radky = maRadky();
    // These four need a row to work on; acPridat is left as the base class set it. acKopirovat is
    // nullptr until the constructor has created it, hence the null test.
    for (QAction *a : {acUpravit, acKopirovat, acSmazat, acTisk})
        if (a)
            a->setEnabled(radky);
}

// Serves all three modes. Oprava starts from the record's own number and name and updates that
// row. Novy and Kopie take the highest number plus one and insert a row, Kopie keeping the name:
// with rooms 1, 2 and 7, copying room 2 offers number 8 under room 2's name.
void TForm37::uprav(TForm38::Rezim rezim)
{
    if (!m_db)
        return;
    // Made at first use and kept for later calls; the QPointer turns null if the dialog is
    // destroyed, and then a new one is made.
    if (!m_editor)
        m_editor = new TForm38(this);
    // Taken before the dialog opens, so the update below goes to the record the editing began
    // with.
    const db::Record r = aktualni();
    const bool oprava = rezim == TForm38::Rezim::Oprava;
    if (oprava && r.count() == 0)
        return;
    m_editor->nacti(rezim, oprava ? r.value(QStringLiteral("Cislo")).toInt() : inventura::dalsi_cislo_mistnosti(*m_db),
                    rezim == TForm38::Rezim::Novy ? QString() : r.value(QStringLiteral("Nazev")).toString());
    if (!potvrzeno(*m_editor))
        return;
    try {
        db::Query q = m_db->query(oprava ? QStringLiteral("UPDATE Mistnost SET Cislo = ?1, Nazev = ?2 WHERE Pocitadlo = ?3")
                                         : QStringLiteral("INSERT INTO Mistnost(Cislo, Nazev) VALUES(?1, ?2)"));
        q.bindInteger(1, m_editor->cislo());
        q.bindText(2, m_editor->nazev());
        if (oprava)
            q.bindInteger(3, r.value(QStringLiteral("Pocitadlo")).toLongLong());
        q.exec();
        // The reload is given the key of the saved row: the existing one after an update, the
        // newly generated one after an insert.
        nacti(oprava ? r.value(QStringLiteral("Pocitadlo")) : QVariant(q.lastInsertId()));
    } catch (const db::Error &e) {
        qWarning() << "místnost:" << e.message() << e.detail();
        ui::information(QStringLiteral("Údaje se nepodařilo uložit."));
    }
    DBGrid1->setFocus();
}

void TForm37::acPridatExecute() { uprav(TForm38::Rezim::Novy); }
void TForm37::acUpravitExecute() { uprav(TForm38::Rezim::Oprava); }
void TForm37::acKopirovatExecute() { uprav(TForm38::Rezim::Kopie); }

void TForm37::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Smazat místnost?"), QString(), [](db::Database &d, qint64 klic) {
        db::Query q = d.query(QStringLiteral("DELETE FROM Mistnost WHERE Pocitadlo = ?1"));
        q.bindInteger(1, klic);
        q.exec();
    });
}

void TForm37::acTiskExecute()
{
    if (!m_db)
        return;
    report::TemplateReport r;
    report::ListSource mistnosti({QStringLiteral("Cislo"), QStringLiteral("Nazev")});
    // Reads the table and not the grid, so the print covers the whole register in number order,
    // with Pocitadlo settling equal numbers.
    for (const db::Record &z : m_db->select(QStringLiteral("SELECT Cislo, Nazev FROM Mistnost ORDER BY Cislo, Pocitadlo")))
        mistnosti.add({z.value(0), z.value(1)});
    report::ListSource firma({QStringLiteral("Adr1"), QStringLiteral("Adr2"), QStringLiteral("Adr3"), QStringLiteral("ICO")});
    firma.add({m_firma.udaje.Adr1, m_firma.udaje.Adr2, m_firma.udaje.Adr3, m_firma.udaje.ICO});
    r.setDataSet(QStringLiteral("frxDBDataset1"), mistnosti);
    r.setDataSet(QStringLiteral("frxDBDataset2"), firma);
    r.setVariable(QStringLiteral("rok"), m_firma.rok);
    framework::ZobrazSablonu(r, QStringLiteral("ma_seznam_mistnosti"));
}

bool TForm37::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With acSmazat disabled the key goes on to the base class; trigger() would do nothing
        // then, yet the key would be swallowed.
        if (key == Qt::Key_Delete && acSmazat->isEnabled()) {
            acSmazat->trigger();
            return true;
        }
        if (key == Qt::Key_Insert) {
            acPridat->trigger();
            return true;
        }
    }
    return SeznamRegistru::eventFilter(watched, event);
}

} // namespace assets
