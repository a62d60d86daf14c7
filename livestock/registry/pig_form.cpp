/*
 * Lets the user enter the months, categories, movement kinds and folder for the pig registry, then
 * runs the export and offers its print. Opening the window fills the boxes from the settings
 * handed over by the caller, and closing it writes them back. The pointer to those settings is set
 * only while the window is open, and the export needs it for the data folder, the year and the
 * code lists. The export button follows the two month boxes and is switched off during a run.
 */
#include "livestock/registry/pig_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/registry/pig_print.h"
#include "livestock/registry/pig_registry.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace livestock {

using namespace registr;

TForm50::TForm50(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm50"));
    setWindowTitle(QStringLiteral("Ústřední evidence prasat"));
    // The path is the one box made without the digit filter; the length limit applies to all of
    // them.
    const auto pole = [this](const QString &jmeno, int delka, bool cislice) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(jmeno);
        e->setMaxLength(delka);
        if (cislice)
            framework::filtrujCelaCisla(e, delka);
        return e;
    };
    Edit1 = pole(QStringLiteral("Edit1"), 2, true);
    Edit2 = pole(QStringLiteral("Edit2"), 2, true);
    Edit3 = pole(QStringLiteral("Edit3"), 3, true);
    Edit4 = pole(QStringLiteral("Edit4"), 3, true);
    Edit5 = pole(QStringLiteral("Edit5"), 3, true);
    // Holds the addresses of the members, not their values, because the loop has yet to assign
    // them. The name is 11 + i, so the last box is "Edit15".
    framework::TklEdit **vzdy[] = {&Edit11, &Edit12, &Edit13, &Edit14, &Edit15};
    for (int i = 0; i < 5; ++i)
        *vzdy[i] = pole(QStringLiteral("Edit%1").arg(11 + i), 2, true);
    Edit6 = pole(QStringLiteral("Edit6"), kDelkaCesty, false);
    Button3 = new QPushButton(QStringLiteral("Vytvoř"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Off at first, as the month boxes are still empty; mesiceZmeneny switches it on.
    Button3->setEnabled(false);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Měsíc zúčtování"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    g->addWidget(Edit1, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 3);
    g->addWidget(Edit2, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Kategorie"), this), 1, 0);
    g->addWidget(Edit3, 1, 2);
    g->addWidget(Edit4, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Prasnice se vedou jako kategorie"), this), 2, 0);
    g->addWidget(Edit5, 2, 2);
    auto *popis = new QLabel(QStringLiteral("Do ústřední evidence prasat budou zahrnuty všechny pohyby, kde je uveden údaj "
                                            "\"odkud-kam\", nebo tyto pohyby"),
                             this);
    popis->setWordWrap(true);
    auto *pohyby = new QHBoxLayout;
    for (framework::TklEdit *e : {Edit11, Edit12, Edit13, Edit14, Edit15})
        pohyby->addWidget(e);
    g->addWidget(new QLabel(QStringLiteral("Cesta pro uložení textového souboru"), this), 3, 0);
    g->addWidget(Edit6, 3, 1, 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addWidget(popis);
    layout->addLayout(pohyby);
    layout->addWidget(Button3);

    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // textChanged also fires when the program sets the text, so the button keeps in step with the
    // boxes in that case too.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { mesiceZmeneny(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { mesiceZmeneny(); });
    // Button3Click passes exceptions on, and guarded stands between them and the Qt event loop.
    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
}

// Each box must hold a whole number from 1 to 12, so blank, 0 and 13 all switch the button off.
// The order of the two months is not compared here.
void TForm50::mesiceZmeneny()
{
    const auto mesic = [](const QString &t) {
        bool ok = false;
        const int m = t.trimmed().toInt(&ok);
        return ok && m >= 1 && m <= 12;
    };
    Button3->setEnabled(mesic(Edit1->text()) && mesic(Edit2->text()));
}

// The caller's object must stay alive until this returns, as the window works with it by pointer.
// The months are not among the stored settings; they stay in the boxes because the window itself
// is kept.
void TForm50::otevri(PredaniZvirat &predani)
{
    m_predani = &predani;
    framework::vzhled(this);
    const PoleUEPrasat &p = predani.ue_prasat;
    Edit3->setText(p.kategorie_od);
    Edit4->setText(p.kategorie_do);
    Edit5->setText(p.kategorie_prasnic);
    framework::TklEdit *vzdy[] = {Edit11, Edit12, Edit13, Edit14, Edit15};
    for (int i = 0; i < 5; ++i)
        vzdy[i]->setText(p.pohyby[i]);
    Edit6->setText(p.cesta);
    Edit1->setFocus();
    // Blocks until the window is closed. Its result is not looked at, so the settings are written
    // back however the user leaves.
    ui::execDialog(*this);
    // The values follow the member order of PoleUEPrasat, with the five movement kinds as an inner
    // list.
    predani.ue_prasat = {Edit3->text(), Edit4->text(), Edit5->text(),
                         {Edit11->text(), Edit12->text(), Edit13->text(), Edit14->text(), Edit15->text()},
                         Edit6->text()};
    m_predani = nullptr;
}

// Runs the export in order: check the input, write the files, show the messages, offer the print.
// A failed check ends it before the database is opened.
void TForm50::Button3Click()
{
    // The method is public and can be called without a click, so it tests the button's state and
    // the open window itself.
    if (!Button3->isEnabled() || !m_predani)
        return;
    VyberUEPrasat v;
    const ChybaZadani ch = Proved_kontrolu_zadani(
        {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
         {Edit11->text(), Edit12->text(), Edit13->text(), Edit14->text(), Edit15->text()}, Edit6->text()},
        m_predani->stav.firma.rok, v);
    // The box number counts from 1 and the array from 0: a result of 4 focuses pole[3], which is
    // Edit4.
    if (ch.pole) {
        ui::information(ch.zprava);
        framework::TklEdit *pole[] = {Edit1, nullptr, Edit3, Edit4, Edit5, Edit6};
        pole[ch.pole - 1]->setFocus();
        return;
    }
    // The message boxes below keep events running, so the button stays off to prevent a second run
    // from starting inside the first.
    Button3->setEnabled(false);
    // Works the state out from the month boxes again instead of simply switching the button on.
    const auto konec = [this] { mesiceZmeneny(); };
    try {
        db::Database z(m_predani->stav.dir_zvirata);
        const VysledekUEPrasat r = Vytvor_textovy_soubor(z, v, m_predani->stav.ciselniky, io::Clock::today());
        // These are shown even when the run ended with an error, and before it.
        for (const QString &zprava : r.zpravy)
            ui::information(zprava);
        // After an error no print is offered; otherwise the question comes from the result.
        if (!r.chyba.isEmpty()) {
            ui::error(r.chyba);
        } else if (framework::dotaz(r.otazka, QStringLiteral("Tisk hlášení"))) {
            // The work table goes when the print has been laid out.
            std::unique_ptr<report::Report> tisk;
            {
                const auto tabulka = tabulka_UE_prasat(z, r.soubory);
                tisk = tisk_UE_prasat(*tabulka, v.mesicDo, v.rok);
            }
            tisk->preview();
        }
    } catch (...) {
        konec();
        throw;
    }
    konec();
}

void registrujUEPrasat()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acUEPrasata"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when Qt deletes the window along with its parent, so a dead window
        // is not opened again. A different parent also gets a new window.
        static QPointer<TForm50> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm50(parent);
        okno->otevri(predani);
    });
}

} // namespace livestock
