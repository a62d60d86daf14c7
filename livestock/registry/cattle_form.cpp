/*
 * Lets the user prepare the monthly cattle report for central records: build a working file, look
 * through or print it, write the final file and cancel a report for a given day. TForm43 is the
 * main dialog and reaches its data through m_predani, which is set only while otevri runs. Its
 * button handlers open a database for the single task and close it before showing a result, then
 * refresh the buttons that need the working file. TForm46 is the editable grid over that file and
 * holds its own database and cursor from otevri until zavri.
 */
#include "livestock/registry/cattle_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/app/company_opening.h"
#include "livestock/registry/cattle_print.h"
#include "livestock/registry/cattle_registry.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace livestock {

using namespace registr;

namespace {

QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, okno);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

} // namespace

// Builds the window without data. The model gets a cursor only in otevri, so one window can be
// opened repeatedly.
TForm46::TForm46(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm46"));
    setWindowTitle(QStringLiteral("Souboru UE skotu"));
    m_model = new ui::TableModel({{QStringLiteral("Inv_cislo"), QStringLiteral("inventární číslo"), 100, QStringLiteral("0")},
                                  {QStringLiteral("Datum"), QStringLiteral("datum"), 80},
                                  {QStringLiteral("rok"), QStringLiteral("rok"), 40},
                                  {QStringLiteral("Pohyb_zvirata"), QStringLiteral("pohyb zvířata"), 80},
                                  {QStringLiteral("Pohyb_UE"), QStringLiteral("pohyb v ÚE"), 70},
                                  {QStringLiteral("Staj_UE"), QStringLiteral("stáj ÚE"), 100, QStringLiteral("0")},
                                  {QStringLiteral("odkud_kam"), QStringLiteral("odkud - kam"), 100, QStringLiteral("0")},
                                  {QStringLiteral("Je_to_narozeni"), QStringLiteral("je to narození?"), 90},
                                  {QStringLiteral("Prubeh_porodu"), QStringLiteral("Průběh porodu"), 90}},
                                 this);
    // Edits in the grid go through the model to the table, so a failed write is reported by the
    // writeFailed handler below.
    m_model->setEditable(true);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([](ui::GridCell &c) { framework::kresli_radek_mrizky(c); });
    connect(m_model, &ui::TableModel::writeFailed, this, [](const QString &m) { ui::error(m); });
    auto *poradi = new QGroupBox(QStringLiteral("Třídění"), this);
    auto *l = new QHBoxLayout(poradi);
    // The position in this array, the text beside it and the index name built in trid must agree:
    // entry 0 sorts by By_tr1 and entry 3 by By_tr4.
    QRadioButton **volby[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    const char *texty[] = {"jak byly věty pořizovány", "pohyb - inv.číslo", "inv.číslo - pohyb", "stáj ÚE - inv.číslo"};
    for (int i = 0; i < 4; ++i) {
        *volby[i] = new QRadioButton(QString::fromUtf8(texty[i]), poradi);
        (*volby[i])->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        l->addWidget(*volby[i]);
        // clicked is not emitted by setChecked, so preselecting the first button in otevri does
        // not start a sort before the model has its cursor.
        connect(*volby[i], &QRadioButton::clicked, this, [this, i] { framework::guarded([this, i] { trid(i); }); });
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addWidget(poradi);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // finished comes whichever way the dialog is closed, so the table is not held open while the
    // hidden window waits for its next use.
    connect(this, &QDialog::finished, this, [this] { zavri(); });
}

TForm46::~TForm46()
{
    // Covers a window destroyed without being closed first. The model is a child object and still
    // exists at this point.
    zavri();
}

// The order matters: the model lets go of the cursor, then the cursor goes, and last the database
// it was opened on. Running it again is harmless, since the pointers are already empty.
void TForm46::zavri()
{
    m_model->clear();
    m_cursor.reset();
    m_db.reset();
}

// Expects the previous opening to have ended through zavri, because replacing m_db under a live
// cursor would take away the database that cursor uses.
void TForm46::otevri(const QString &dirZvirata)
{
    framework::vzhled(this);
    m_db = std::make_unique<db::Database>(dirZvirata);
    m_cursor = std::make_unique<db::Cursor>(*m_db, kUeSkot, QStringLiteral("By_tr1"));
    // The window is reused, so the button may still show the last sort chosen. It is set back to
    // match By_tr1, with which the cursor has just been opened.
    RadioButton1->setChecked(true);
    m_model->setCursor(m_cursor.get());
    m_cursor->first();
    // An empty table has no row 0, so the grid is told that no row is current.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

// Takes the button's position from 0, so 2 selects By_tr3. The model must reload after the index
// changes, as its rows follow the old order until then.
void TForm46::trid(int poradi)
{
    if (!m_cursor)
        return;
    m_cursor->setIndex(QStringLiteral("By_tr%1").arg(poradi + 1));
    m_model->reload();
    DBGrid1->setFocus();
}

TForm43::TForm43(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm43"));
    setWindowTitle(QStringLiteral("Ústřední evidence skotu"));
    framework::TklEdit **pole[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9};
    // Maximum digits for each field in the order of pole. Zero marks the folder in Edit8, which
    // gets neither the digit filter nor a limit.
    const int delky[] = {2, 2, 2, 3, 3, 2, 2, 0, 4};
    for (int i = 0; i < 9; ++i) {
        *pole[i] = new framework::TklEdit(this);
        (*pole[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // The target folder may be as long as the outputs folder is.
        if (delky[i] > 0) {
            framework::filtrujCelaCisla(*pole[i], delky[i]);
            (*pole[i])->setMaxLength(delky[i]);
        }
    }
    Button3 = tlacitko(this, "Button3", QStringLiteral("Vytvořit"));
    Button4 = tlacitko(this, "Button4", QStringLiteral("Zobrazit"));
    Button5 = tlacitko(this, "Button5", QStringLiteral("Náhled"));
    Button6 = tlacitko(this, "Button6", QStringLiteral("Vytvořit"));
    Button7 = tlacitko(this, "Button7", QStringLiteral("Zrušit"));
    // Both start disabled because their fields are empty, and the textChanged handlers below
    // switch them on.
    Button3->setEnabled(false);
    Button7->setEnabled(false);

    auto *a = new QGroupBox(QStringLiteral("Pracovní soubor"), this);
    auto *ga = new QGridLayout(a);
    ga->addWidget(new QLabel(QStringLiteral("Měsíc"), a), 0, 0);
    ga->addWidget(Edit1, 0, 1);
    ga->addWidget(new QLabel(QStringLiteral("Dny"), a), 1, 0);
    ga->addWidget(new QLabel(QStringLiteral("Od"), a), 1, 1);
    ga->addWidget(Edit2, 1, 2);
    ga->addWidget(new QLabel(QStringLiteral("Do"), a), 1, 3);
    ga->addWidget(Edit3, 1, 4);
    ga->addWidget(new QLabel(QStringLiteral("Kategorie"), a), 2, 0);
    ga->addWidget(new QLabel(QStringLiteral("Od"), a), 2, 1);
    ga->addWidget(Edit4, 2, 2);
    ga->addWidget(new QLabel(QStringLiteral("Do"), a), 2, 3);
    ga->addWidget(Edit5, 2, 4);
    ga->addWidget(new QLabel(QStringLiteral("Pohyb narození"), a), 3, 0);
    ga->addWidget(Edit6, 3, 2);
    ga->addWidget(Edit7, 3, 4);
    auto *ta = new QHBoxLayout;
    for (QPushButton *b : {Button3, Button4, Button5})
        ta->addWidget(b);
    ga->addLayout(ta, 4, 0, 1, 5);

    auto *b = new QGroupBox(QStringLiteral("Vytvoření finálního souboru"), this);
    auto *gb = new QGridLayout(b);
    gb->addWidget(new QLabel(QStringLiteral("Do složky"), b), 0, 0);
    gb->addWidget(Edit8, 0, 1);
    gb->addWidget(Button6, 1, 1);

    auto *c = new QGroupBox(QStringLiteral("Zrušit hlášení"), this);
    auto *gc = new QGridLayout(c);
    gc->addWidget(new QLabel(QStringLiteral("Ke dni"), c), 0, 0);
    gc->addWidget(Edit9, 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("ddmm"), c), 0, 2);
    gc->addWidget(Button7, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(c);

    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Only a whole number from 1 to 12 enables the button, so an empty field, 0 or 13 keeps it
    // off. The remaining fields are checked when it is pressed.
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        bool ok = false;
        const int m = Edit1->text().trimmed().toInt(&ok);
        Button3->setEnabled(ok && m >= 1 && m <= 12);
    });
    // Any text is enough here. Whether the day can be used is found out in Button7Click.
    connect(Edit9, &QLineEdit::textChanged, this, [this] { Button7->setEnabled(!Edit9->text().isEmpty()); });
    const std::pair<QPushButton *, void (TForm43::*)()> akce[] = {{Button3, &TForm43::Button3Click},
                                                                   {Button4, &TForm43::Button4Click},
                                                                   {Button5, &TForm43::Button5Click},
                                                                   {Button6, &TForm43::Button6Click},
                                                                   {Button7, &TForm43::Button7Click}};
    // Each handler runs inside guarded, so a new button needs only an entry in the table above to
    // get the same treatment.
    for (const auto &[t, fn] : akce)
        connect(t, &QPushButton::clicked, this, [this, fn] { framework::guarded([this, fn] { (this->*fn)(); }); });
}

// Gives an empty path outside otevri, when no data has been handed over.
QString TForm43::slozka() const
{
    return m_predani ? m_predani->stav.dir_zvirata : QString();
}

// To be called after work that may create or remove the working file, as viewing, printing and the
// final file all depend on it.
void TForm43::Hlaseni_o_souboru()
{
    const bool je = Hlaseni_o_souboru_UE_skot(slozka());
    for (QPushButton *b : {Button4, Button5, Button6})
        b->setEnabled(je);
}

// Runs the whole dialog and returns only when it is closed. The reference is kept just for that
// time, so the caller's object must live through the call.
void TForm43::otevri(PredaniZvirat &predani)
{
    m_predani = &predani;
    framework::vzhled(this);
    Edit4->setText(predani.ue_skot.kategorie_od);
    Edit5->setText(predani.ue_skot.kategorie_do);
    Edit6->setText(predani.ue_skot.pohyb_narozeni_1);
    Edit7->setText(predani.ue_skot.pohyb_narozeni_2);
    Edit8->setText(predani.dir_vystupy);
    for (QPushButton *b : {Button4, Button5, Button6})
        b->setEnabled(predani.ue_skot_soubor);
    Edit1->setFocus();
    ui::execDialog(*this);
    // The selection is handed back however the dialog was closed, so leaving with Escape also
    // keeps the typed categories and movements for the next opening. The order must match the
    // fields read above.
    predani.ue_skot = {Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text()};
    m_predani = nullptr;
}

void TForm43::Button3Click()
{
    // A disabled button sends no click, but the method can also be called directly, so the same
    // conditions are tested again.
    if (!Button3->isEnabled() || !m_predani)
        return;
    VyberUESkotu v;
    const ChybaZadani ch = Proved_kontrolu_zadani(
        {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text()},
        m_predani->stav.firma.rok, v);
    // Field numbers start at 1 and 0 means no fault, hence the subtraction: 4 leads to pole[3],
    // which is Edit4. The array must keep the order in which the texts were passed to the check.
    if (ch.pole) {
        ui::information(ch.zprava);
        framework::TklEdit *pole[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
        pole[ch.pole - 1]->setFocus();
        return;
    }
    {
        // The block closes the database before the buttons are refreshed and the message waits for
        // the user.
        db::Database z(slozka());
        Nacti_pohyby_polozkove(z, v, m_predani->stav.ciselniky,
                               [](const QString &text) { return framework::dotaz(text); });
    }
    Hlaseni_o_souboru();
    ui::information(QStringLiteral("Soubor byl vytvořen."));
}

void TForm43::Button4Click()
{
    if (!Button4->isEnabled() || !m_predani)
        return;
    // Created once and then reused. Fresh data is loaded by otevri, which therefore has to come
    // before the dialog is run.
    if (!Form46)
        Form46 = new TForm46(this);
    Form46->otevri(slozka());
    ui::execDialog(*Form46);
}

void TForm43::Button5Click()
{
    if (!Button5->isEnabled() || !m_predani)
        return;
    // Declared outside the block because the report outlives the database. It is built in full
    // first, so the table is not kept open during the preview.
    std::unique_ptr<report::Report> r;
    {
        db::Database z(slozka());
        r = tisk_UE_skotu(z);
    }
    r->preview();
}

void TForm43::Button6Click()
{
    if (!Button6->isEnabled() || !m_predani)
        return;
    // The folder is settled before any data is touched. If it cannot be used, the message is shown
    // and the user goes back to Edit8 with nothing written.
    const CilovaSlozka cil = cilova_slozka(Edit8->text());
    if (!cil.chyba.isEmpty()) {
        ui::information(cil.chyba);
        Edit8->setFocus();
        return;
    }
    // Blocks a second press while the file is being made. Hlaseni_o_souboru below decides whether
    // the button comes back.
    Button6->setEnabled(false);
    VysledekSouboru v;
    {
        db::Database z(slozka());
        v = Vytvor_finalni_soubor(z, cil.slozka, io::Clock::today());
    }
    Hlaseni_o_souboru();
    // Success needs both steps. A file that was written but not archived is reported as an error,
    // with the text from the result.
    if (v.zapsano && v.archivovano)
        ui::information(v.zprava);
    else
        ui::error(v.zprava);
}

void TForm43::Button7Click()
{
    if (!Button7->isEnabled() || !m_predani)
        return;
    VysledekZruseni v;
    {
        db::Database z(slozka());
        v = Zrus_hlaseni(z, Edit9->text(), m_predani->stav.firma.rok);
    }
    // The result carries a text for success and failure alike. Only a failure returns the user to
    // the day field.
    ui::information(v.zprava);
    if (v.chyba)
        Edit9->setFocus();
}

void registrujUESkotu()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acUESkot"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent deletes the window, so a dangling pointer is not
        // reused. A call with a different parent makes a new window under that parent.
        static QPointer<TForm43> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm43(parent);
        okno->otevri(predani);
    });
}

} // namespace livestock
