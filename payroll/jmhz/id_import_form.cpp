/*
 * Runs the dialog that reads a CSV list, shows its effect on the employees in a grid and saves on
 * request. zobraz has to come first: it opens the database that saving uses and loads m_radky, the
 * rows shared by import, display and saving. nactiSoubor changes those rows in memory only, so
 * leaving by reject stores nothing and the next zobraz loads them afresh. The three actions that
 * do work run inside framework::guarded.
 */
#include "payroll/jmhz/id_import_form.h"

#include "framework/base/globals.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace payroll {

TIdZamImport::TIdZamImport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IdZamImport"));
    setWindowTitle(QStringLiteral("Načtení identifikačních údajů"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_nacteni_identifikacnich_udaju"));
    model = new QStandardItemModel(0, 6, this);
    model->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Zaměstnanec"), QStringLiteral("Rodné číslo"),
                                      QStringLiteral("Druh činnosti"), QStringLiteral("ID zaměstnání"), QStringLiteral("OIČ")});
    grid = new ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("grZamestnanci"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    grid->setSourceModel(model);
    acStahnout = framework::pridejAkci(this, QStringLiteral("acStahnout"), QStringLiteral("Stáhnout..."));
    acNacist = framework::pridejAkci(this, QStringLiteral("acNacist"), QStringLiteral("Načíst..."));
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acStahnout, this, QStringLiteral("btStahnout")));
    tlacitka->addWidget(framework::tlacitkoAkce(acNacist, this, QStringLiteral("btNacist")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(tlacitka);
    resize(860, 520);

    // Gives an empty string when the user cancels, which acNacistExecute relies on.
    vyberSouboru = [this](const QString &slozka, const QString &titulek) {
        return QFileDialog::getOpenFileName(this, titulek, slozka, QStringLiteral("CSV (*.csv);;*.*"));
    };
    connect(acStahnout, &QAction::triggered, this, [this] { framework::guarded([this] { acStahnoutExecute(); }); });
    connect(acNacist, &QAction::triggered, this, [this] { framework::guarded([this] { acNacistExecute(); }); });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Runs at each opening of a window that is kept between openings, so it replaces the database, the
// rows and the state of the save action left from the last time.
void TIdZamImport::zobraz(const framework::Firma &firma)
{
    m_mzdy.emplace(firma.agenda(framework::Agenda::Mzdy));
    m_radky = jmhz::nactiIdentifikace(*m_mzdy);
    // Saving stays off until a file has been read.
    acUlozit->setEnabled(false);
    ukaz();
    grid->setCurrentRow(m_radky.empty() ? -1 : 0);
}

// Rebuilds the grid from m_radky. An import changes fields but never the number or order of the
// rows, so the remembered index still points at the same employee afterwards.
void TIdZamImport::ukaz()
{
    // Has to be read before the model is emptied, which loses the current row.
    const int radek = grid->currentRow();
    model->setRowCount(0);
    for (const jmhz::RadekIdentifikace &r : m_radky) {
        QList<QStandardItem *> bunky;
        // The grid shows the description of the activity kind, while r.druh keeps the code that
        // the import matches on.
        for (const QString &t : {QString::number(r.cislo), r.zamestnanec, r.rc,
                                 framework::ciselnik_popis(QStringLiteral("druh_cinnosti"), r.druh.trimmed()), r.idZamestnani, r.oic})
            bunky << new QStandardItem(t);
        model->appendRow(bunky);
    }
    if (radek >= 0)
        grid->setCurrentRow(radek);
}

void TIdZamImport::acStahnoutExecute()
{
    // The ini value replaces only the host part. The path appended below begins with a slash, so
    // the value needs none at its end.
    const QString host = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostCssz"),
                                                 QStringLiteral("https://eportal.cssz.cz"));
    framework::otevri_dokument(host + QStringLiteral("/web/portal/-/sluzby/seznam-zamestnancu"));
}

void TIdZamImport::acNacistExecute()
{
    const QString soubor = vyberSouboru(framework::slozka_stazene(), QStringLiteral("Vybrat CSV soubor ČSSZ"));
    if (!soubor.isEmpty())
        nactiSoubor(soubor);
}

void TIdZamImport::nactiSoubor(const QString &soubor)
{
    const io::Result<QString> text = jmhz::nactiTextCsv(soubor);
    // A file that cannot be read leaves the rows and the save action as they were, including the
    // result of an earlier import.
    if (!text) {
        ui::error(text.error());
        return;
    }
    // Works on the rows as they stand, so a second file adds to the first and overrides it where
    // both match a card.
    jmhz::priradIdentifikace(m_radky, *text);
    ukaz();
    acUlozit->setEnabled(true);
}

void TIdZamImport::acUlozitExecute()
{
    jmhz::ulozIdentifikace(*m_mzdy, m_radky);
    // Reached only when the save returns normally; an exception leaves the dialog open with its
    // rows.
    accept();
}

void registrujNacteniIdentifikaci()
{
    framework::registerWindow(QStringLiteral("acNasteniIdentifikacnichUdaju"), [](QWidget *parent, const framework::Firma &firma) {
        // The pointer turns null if the window is destroyed, for instance together with its
        // parent, so a dead window is never reused.
        static QPointer<TIdZamImport> okno;
        TIdZamImport &o = framework::kept(okno, parent);
        o.zobraz(firma);
        ui::execDialog(o);
    });
}

} // namespace payroll
