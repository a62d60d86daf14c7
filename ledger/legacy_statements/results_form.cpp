/*
 * Shows a finished statement line by line with its totals, and lets the user correct a number,
 * print, or export it. TForm61 works on a SestavenyVykaz it does not own: nastav() stores the
 * pointer, and the remaining methods read the values through it. The grid rows come from the
 * statement's database table while the totals come from the values in memory, so after a
 * correction both are refreshed. TForm62 is the small editor for one line, created on the first
 * correction. The kind of statement decides which export is offered: workbooks for the business
 * one, regional files for the subsidised one.
 */
#include "ledger/legacy_statements/results_form.h"

#include "framework/base/globals.h"
#include "framework/base/key_filters.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "ledger/legacy_statements/form_parts.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "ledger/journal/control.h"
#include "ledger/legacy_statements/regional_files.h"
#include "ledger/legacy_statements/workbook_output.h"
#include "ledger/legacy_statements/statement_print.h"
#include "platform/db/sql.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QScopeGuard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::legacy {

namespace {
QFrame *nesouhlas(QWidget *rodic, const char *name)
{
    auto *p = pojmenuj(new QFrame(rodic), name);
    // Without this the frame would not paint its own background and the yellow of the palette
    // would not show.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::yellow);
    p->setPalette(pal);
    auto *l = new QVBoxLayout(p);
    l->addWidget(new QLabel(QStringLiteral("Nesouhlasi"), p));
    l->addWidget(new QLabel(QStringLiteral("aktiva a pasiva !!!"), p));
    return p;
}
} // namespace

TForm62::TForm62(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm62"));
    setWindowTitle(QStringLiteral("Ruční oprava"));
    Edit1 = pojmenuj(new QLineEdit(this), "Edit1");
    Edit2 = pojmenuj(new QLineEdit(this), "Edit2");
    Edit3 = pojmenuj(new QLineEdit(this), "Edit3");
    // Typed keys pass through eventFilter() first. It casts the watched object to QLineEdit, so
    // the filter must not be installed on other kinds of widgets.
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->installEventFilter(this);
    Label3 = pojmenuj(new QLabel(QStringLiteral("sloupec 4:"), this), "Label3");
    Button1 = tlacitko(this, "Button1", "Uložit");
    Button2 = tlacitko(this, "Button2", "Zpět");
    Button2->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *m = new QGridLayout;
    m->addWidget(new QLabel(QStringLiteral("sloupec 1:"), this), 0, 0);
    m->addWidget(Edit1, 0, 1);
    m->addWidget(new QLabel(QStringLiteral("sloupec 2:"), this), 1, 0);
    m->addWidget(Edit2, 1, 1);
    m->addWidget(Label3, 2, 0);
    m->addWidget(Edit3, 2, 1);
    auto *t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(Button1);
    t->addWidget(Button2);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(m);
    hlavni->addLayout(t);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes two or three values; with two, the third field and its label disappear. The number of
// decimals is kept for the key filter, so this has to run before the dialog is shown.
void TForm62::napln(const std::vector<double> &hodnoty, int desetin)
{
    m_desetin = desetin;
    QLineEdit *edity[] = {Edit1, Edit2, Edit3};
    for (size_t i = 0; i < 3; ++i)
        edity[i]->setText(i < hodnoty.size() ? textOpravy(hodnoty[i]) : QString());
    Edit3->setVisible(hodnoty.size() > 2);
    Label3->setVisible(hodnoty.size() > 2);
    Edit1->setFocus();
}

QStringList TForm62::texty() const
{
    QStringList t{Edit1->text(), Edit2->text()};
    // isHidden() instead of !isVisible(): the caller reads the texts after the dialog has closed,
    // when none of its fields is visible any more. Only a field hidden on purpose by napln() is
    // left out.
    if (!Edit3->isHidden())
        t << Edit3->text();
    return t;
}

void TForm62::Button1Click()
{
    // Every field must parse before the dialog closes. The first error is shown and the dialog
    // stays open with the texts untouched, so a caller that sees Accepted gets readable numbers.
    for (const QString &t : texty()) {
        const io::Result<double> x = cisloOpravy(t);
        if (!x.ok()) {
            ui::information(x.error());
            return;
        }
    }
    accept();
}

bool TForm62::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Keys without text, such as arrows, and combinations with Ctrl or Alt are left to the
        // field, so moving and copying still work.
        if (!k->text().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QChar key = k->text().at(0);
            auto *pole = static_cast<QLineEdit *>(o);
            // Selected text counts as an empty field, because the typed character is going to
            // replace it; otherwise a full field could refuse its first new digit. A refused key
            // comes back as null, and returning true keeps it from the edit.
            framework::filtr_desetinne(key, pole->hasSelectedText() ? QString() : pole->text(), 1, m_desetin, 15);
            if (key.isNull())
                return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TForm61::TForm61(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm61"));
    auto *nadpis = new QLabel(QStringLiteral("ROZVAHA  -  VÝKAZ  ZISKU  A  ZTRÁTY"), this);
    lbSestava = pojmenuj(new QLabel(this), "lbSestava");
    // The grid shows the Text column alone. The other columns of the query stay available through
    // value(), and the correction needs them.
    m_model = new ui::TableModel({{QStringLiteral("Text"), QStringLiteral("Text"), 1000}}, this);
    DBGrid1 = pojmenuj(new ui::DataGrid(this), "DBGrid1");
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // Each row is one ready-made line of text, so its columns line up only in a fixed-pitch font.
    DBGrid1->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    DBGrid1->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });

    lbAktiva = pojmenuj(new QLabel(this), "lbAktiva");
    lbPasiva = pojmenuj(new QLabel(this), "lbPasiva");
    lbVysledek = pojmenuj(new QLabel(this), "lbVysledek");
    pnNesouhlas1 = nesouhlas(this, "pnNesouhlas1");
    pnNesouhlas2 = nesouhlas(this, "pnNesouhlas2");
    auto *uhrny = new QGridLayout;
    uhrny->addWidget(pnNesouhlas1, 0, 0, 3, 1);
    uhrny->addWidget(new QLabel(QStringLiteral("Úhrn aktiv:"), this), 0, 1);
    uhrny->addWidget(lbAktiva, 0, 2);
    uhrny->addWidget(new QLabel(QStringLiteral("Úhrn pasiv:"), this), 1, 1);
    uhrny->addWidget(lbPasiva, 1, 2);
    uhrny->addWidget(new QLabel(QStringLiteral("Hospodářský výsledek:"), this), 2, 1);
    uhrny->addWidget(lbVysledek, 2, 2);
    uhrny->addWidget(pnNesouhlas2, 0, 3, 3, 1);

    pnExcel = pojmenuj(new QGroupBox(QStringLiteral("Výstup v EXCELU"), this), "pnExcel");
    auto *ex = new QHBoxLayout(pnExcel);
    ex->addWidget(tlacitko(pnExcel, "btRozvaha", "ROZVAHA"));
    ex->addWidget(tlacitko(pnExcel, "btVykazZisku", "VÝKAZ  ZISKU"));
    pnKrajsky = pojmenuj(new QGroupBox(QStringLiteral("výstup pro Krajský úřad"), this), "pnKrajsky");
    auto *kr = new QHBoxLayout(pnKrajsky);
    kr->addWidget(tlacitko(pnKrajsky, "btJasu", "MÚZO - JASU"));
    kr->addWidget(tlacitko(pnKrajsky, "btAris", "PVT - ARIS"));
    // Links buttons to outputs by object name. The names must equal those given to tlacitko()
    // above, because findChild() returns null for an unknown one.
    const std::pair<const char *, std::function<void(TForm61 *)>> vystupy[] = {
        {"btRozvaha", [](TForm61 *f) { f->vystupSesit(true); }},
        {"btVykazZisku", [](TForm61 *f) { f->vystupSesit(false); }},
        {"btJasu", [](TForm61 *f) { f->vystupKraj(false); }},
        {"btAris", [](TForm61 *f) { f->vystupKraj(true); }}};
    // The function is captured by copy, since the table is a local of the constructor and is gone
    // when a button is clicked.
    for (const auto &[jmeno, akce] : vystupy)
        connect(findChild<QPushButton *>(QLatin1String(jmeno)), &QPushButton::clicked, this,
                [this, akce] { framework::guarded([this, akce] { akce(this); }); });
    // Kept in a member that vystupKraj() calls. The dialog returns an empty string when the user
    // cancels, and vystupKraj() then stops.
    vyberSlozky = [](QWidget *rodic, const QString &start) {
        return QFileDialog::getExistingDirectory(rodic, QStringLiteral("Složka pro Krajský úřad"), start);
    };

    pnTlacitka = pojmenuj(new QFrame(this), "pnTlacitka");
    btOpravit = tlacitko(pnTlacitka, "btOpravit", "Opravit");
    btTisk = tlacitko(pnTlacitka, "btTisk", "Tisk");
    Button1 = tlacitko(pnTlacitka, "Button1", "Zpět");
    Button1->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *tl = new QHBoxLayout(pnTlacitka);
    tl->addWidget(btOpravit);
    tl->addWidget(btTisk);
    tl->addStretch();
    tl->addWidget(Button1);

    auto *dole = new QHBoxLayout;
    dole->addLayout(uhrny);
    dole->addStretch();
    dole->addWidget(pnExcel);
    dole->addWidget(pnKrajsky);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(nadpis);
    hlavni->addWidget(lbSestava);
    hlavni->addWidget(DBGrid1, 1);
    hlavni->addLayout(dole);
    hlavni->addWidget(pnTlacitka);
    resize(1100, 700);

    connect(btOpravit, &QPushButton::clicked, this, [this] { framework::guarded([this] { btOpravitClick(); }); });
    connect(btTisk, &QPushButton::clicked, this, [this] { framework::guarded([this] { btTiskClick(); }); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Correction is possible only on a row whose je_to_cislo is set; headings and other text rows
    // disable the button.
    auto opravitelny = [this] {
        const int r = DBGrid1->currentRow();
        btOpravit->setEnabled(r >= 0 && m_model->value(r, QStringLiteral("je_to_cislo")).toBool());
    };
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, opravitelny);
    // A model reset drops the current row without a currentRowChanged signal, so the button state
    // has to be worked out here as well.
    connect(m_model, &QAbstractItemModel::modelReset, this, opravitelny);
}

// Must be called before the dialog is shown, and the statement must outlive its use here, because
// only the pointer is kept. The rows are loaded before the first one is selected; an empty table
// selects -1, which also disables the correction.
void TForm61::nastav(const framework::Firma &firma, SestavenyVykaz *vykaz)
{
    m_firma = firma;
    m_vykaz = vykaz;
    const bool h = vykaz->druh == Tabulka::Hospodarska;
    lbSestava->setText(popisSestavy(vykaz->druh));
    pnExcel->setVisible(h);
    pnKrajsky->setVisible(!h);
    nactiRadky();
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    dosad_uhrny();
}

// Reads the lines of the built statement from the table named in m_vykaz, unlike the free function
// of the same name, which reads parameter rows. The order by Pocitadlo is the order of the printed
// lines, and btOpravitClick() counts on it to find its row again.
void TForm61::nactiRadky()
{
    db::Database ucet(m_firma.ucet());
    m_model->setQuery(ucet, db::Sql(QStringLiteral("SELECT Pocitadlo, Jaky_vykaz, radek, je_to_cislo, Text FROM "))
                                .name(m_vykaz->tabulka)
                                .add(QStringLiteral(" ORDER BY Pocitadlo"))
                                .text());
}

void TForm61::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    setWindowTitle(m_firma.hlavicka);
    framework::vzhled(this);
    DBGrid1->setFocus();
}

// Accepting and rejecting both end here, so the rows are released whichever way the dialog closes.
// The next nastav() loads them again.
void TForm61::done(int r)
{
    m_model->clear();
    QDialog::done(r);
}

// Works from the values in memory and not from the grid, so it has to be called again after every
// correction. Both yellow panels follow the same flag.
void TForm61::dosad_uhrny()
{
    const Uhrny u = m_vykaz->uhrny();
    lbAktiva->setText(u.aktiva.trimmed());
    lbPasiva->setText(u.pasiva.trimmed());
    lbVysledek->setText(u.vysledek.trimmed());
    pnNesouhlas1->setVisible(u.nerovnost);
    pnNesouhlas2->setVisible(u.nerovnost);
}

void TForm61::btOpravitClick()
{
    const int r = DBGrid1->currentRow();
    // The same condition as for the button, checked again so that the method does not depend on
    // the button's state.
    if (r < 0 || !m_model->value(r, QStringLiteral("je_to_cislo")).toBool())
        return;
    const QString kod = m_model->value(r, QStringLiteral("Jaky_vykaz")).toString();
    const int radek = m_model->value(r, QStringLiteral("radek")).toInt();
    // An empty list means the line has nothing to correct, and the editor is not opened. Otherwise
    // its size decides between two and three fields.
    const std::vector<double> hodnoty = hodnotyOpravy(m_vykaz->hodnoty, m_vykaz->druh, druhRadku(kod), radek);
    if (hodnoty.empty())
        return;
    // Created once with this window as parent, which also deletes it; later corrections refill the
    // same dialog.
    if (!m_form62)
        m_form62 = new TForm62(this);
    m_form62->napln(hodnoty, desetinOpravy(m_vykaz->zahlavi.zaokrouhleni));
    // The buttons are hidden while the editor is open and come back below, whether it was accepted
    // or cancelled.
    pnTlacitka->hide();
    if (ui::execDialog(*m_form62) == QDialog::Accepted) {
        m_form62->Button1->setEnabled(false);
        db::Database ucet(m_firma.ucet());
        const io::Status s = ulozOpravu(ucet, *m_vykaz, kod, radek, m_form62->texty());
        m_form62->Button1->setEnabled(true);
        if (!s.ok())
            ui::information(s.error());
        // Done after a failed save too, so the screen shows what is really stored. Loading resets
        // the model and loses the position, hence the return to row r.
        nactiRadky();
        DBGrid1->setCurrentRow(r);
        dosad_uhrny();
    }
    pnTlacitka->show();
    DBGrid1->setFocus();
}

void TForm61::btTiskClick()
{
    TForm63(m_vykaz->vystup, m_vykaz->druh)->preview();
    DBGrid1->setFocus();
}

// Creates one workbook, the balance sheet or the profit and loss, for the business statement. The
// steps that can refuse come first: the kind of statement, a closed December, and the user's
// consent to overwrite.
void TForm61::vystupSesit(bool rozvaha)
{
    if (m_vykaz->druh != Tabulka::Hospodarska)
        return;
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_firma.ucet());
    // Index 12 is December: once it is closed, the workbook is not produced and the user is told
    // why.
    if (rid.ok() && rid.value().uzavreno[12]) {
        ui::information(zpravaProsinec(m_firma.rok));
        return;
    }
    const Sesit druh = rozvaha ? Sesit::Rozvaha : Sesit::VykazZisku;
    const QString cil = cilSesitu(druh, m_firma.ucet(), m_firma.rok);
    // The question shows when the existing file was last changed; without a file there is no
    // question.
    if (QFileInfo::exists(cil) && !framework::dotaz(otazkaPrepsani(QFileInfo(cil).lastModified())))
        return;
    pnExcel->setEnabled(false);
    // Enables the panel again on every way out, including the early returns below.
    const auto zpet = qScopeGuard([this] { pnExcel->setEnabled(true); });
    const io::Result<std::vector<BunkaSesitu>> rozvrzeni =
        nactiRozvrzeni(io::resolvePath(io::joinPath(framework::globals().DirSablony, sablonaSesitu(druh))));
    if (!rozvrzeni.ok()) {
        ui::information(rozvrzeni.error());
        return;
    }
    // Starts with the cells of the template layout and appends the computed ones, so zapisSesit()
    // receives a single list with the statement's values after the layout.
    std::vector<BunkaSesitu> bunky = rozvrzeni.value();
    for (const BunkaSesitu &b : bunkySesitu(druh, m_vykaz->hodnoty, m_firma, m_vykaz->zahlavi.mesic.toInt(), m_vykaz->zahlavi.zaokrouhleni))
        bunky.push_back(b);
    const io::Status s = zapisSesit(cil, bunky);
    if (!s.ok()) {
        ui::information(s.error());
        return;
    }
    // Reached only when the file was written, so a failed write does not open an older workbook.
    framework::otevri_dokument(cil);
}

void TForm61::vystupKraj(bool aris)
{
    if (m_vykaz->druh != Tabulka::Prispevkova)
        return;
    // Checked before the folder is asked for, so the user does not choose one in vain. The call
    // with empty arguments returns at the rounding test and serves only for its message.
    if (aris && m_vykaz->zahlavi.zaokrouhleni != Zaokrouhleni::Tisice2) {
        ui::information(zapisAris({}, m_vykaz->hodnoty, {}, 0, 0, m_vykaz->zahlavi.zaokrouhleni).zprava);
        return;
    }
    // A folder the user picks instead of the diskette drive; the last one is remembered.
    io::IniFile ini(io::resolvePath(io::joinPath(m_firma.ucet(), QStringLiteral("Firma.ini"))));
    // Remembered per company in its Firma.ini; until the first choice the general output folder is
    // offered.
    const QString posledni = ini.readString(QStringLiteral("Vykazy"), QStringLiteral("slozka_kraj"), framework::globals().DirVystupy);
    const QString slozka = vyberSlozky(this, posledni);
    if (slozka.isEmpty())
        return;
    // Stored before the files are written, so the choice is remembered even if writing fails.
    ini.writeString(QStringLiteral("Vykazy"), QStringLiteral("slozka_kraj"), slozka);
    pnKrajsky->setEnabled(false);
    pnTlacitka->setEnabled(false);
    const int mesic = m_vykaz->zahlavi.mesic.toInt();
    const VystupKraj v = aris ? zapisAris(slozka, m_vykaz->hodnoty, m_firma.udaje.ICO, m_firma.rok, mesic, m_vykaz->zahlavi.zaokrouhleni)
                              : zapisJasu(slozka, m_vykaz->hodnoty, m_firma.udaje.ICO, m_firma.rok, mesic);
    pnKrajsky->setEnabled(true);
    pnTlacitka->setEnabled(true);
    // The message covers both outcomes: the folder and record count, or the reason nothing was
    // saved.
    ui::information(v.zprava);
}

} // namespace ledger::legacy
