/*
 * Collects the month, the centres and the rounding, and runs the whole export from one button,
 * which is enabled for months 1 to 12. The click handler loads and checks the code table, builds
 * the records, and then appends them to the data file. Each stage that fails shows a message and
 * returns, so the data file is not touched while a line is faulty or a code is missing. One list
 * serves both for faulty lines and for missing codes, and the dialog closes as accepted only after
 * a successful append.
 */
#include "service/textexports/departmental_report_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"
#include "service/textexports/departmental_report.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace service {

TForm54::TForm54(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form54"));
    setWindowTitle(QStringLiteral("Rezortní výkaz nákladů a výnosů"));
    auto pole = [this](const QString &jmeno) {
        auto *e = new QLineEdit(this);
        e->setObjectName(jmeno);
        e->setMaxLength(3);
        framework::filtrujCelaCisla(e, 3);
        return e;
    };
    m_mesic = pole(QStringLiteral("Edit1"));
    // Numbering goes on from the month's field, so the centres are Edit2 to Edit4.
    for (int i = 0; i < 3; ++i)
        m_strediska[i] = pole(QStringLiteral("Edit%1").arg(i + 2));
    m_zaokrouhleni = new QComboBox(this);
    m_zaokrouhleni->setObjectName(QStringLiteral("scZaokrouhlovani"));
    // The position in this list is passed on as the rounding mode, so the order must match the
    // cases 0 to 4 of zaokrouhliRezortni.
    m_zaokrouhleni->addItems({QStringLiteral("Nezaokrouhlovat"), QStringLiteral("Na celé koruny"), QStringLiteral("Na tisíce"),
                              QStringLiteral("Na tisíce - 1 des. místo"), QStringLiteral("Na tisíce - 2 des. místa")});
    m_chyby = new QListWidget(this);
    m_chyby->setObjectName(QStringLiteral("ListBox1"));
    m_vytvor = new QPushButton(QStringLiteral("Vytvoř"), this);
    m_vytvor->setObjectName(QStringLiteral("Button2"));
    // The month is still empty; Edit1Change enables the button once it is valid.
    m_vytvor->setEnabled(false);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("ProgressBar1"));
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Sestavit ke konci účetního období"), this), 0, 0);
    g->addWidget(m_mesic, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Hlavní činnost na střediscích"), this), 1, 0);
    auto *st = new QHBoxLayout;
    for (QLineEdit *e : m_strediska)
        st->addWidget(e);
    g->addLayout(st, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Zaokrouhlování"), this), 2, 0);
    g->addWidget(m_zaokrouhleni, 2, 1);
    auto *dole = new QHBoxLayout;
    dole->addWidget(m_vytvor);
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Chybné záznamy v souboru MUZO.txt"), this));
    l->addWidget(m_chyby, 1);
    l->addWidget(m_prubeh);
    l->addLayout(dole);
    framework::vzhled(this);
    connect(m_mesic, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(m_vytvor, &QPushButton::clicked, this, [this] { Button2Click(); });
    m_mesic->setFocus();
}

void TForm54::Edit1Change()
{
    // Empty or unreadable text converts to 0 and so keeps the button off.
    const int m = m_mesic->text().toInt();
    m_vytvor->setEnabled(m >= 1 && m <= 12);
}

void TForm54::Button2Click()
{
    framework::guarded([&] {
        const QString ucetSlozka = m_firma.ucet();
        const auto tabulka = nactiKodovouTabulku(ucetSlozka);
        if (!tabulka)
            return ui::information(tabulka.error());
        // Filled by position, so the values must follow the order of the members in
        // ZadaniRezortni. The centres start empty and are added below.
        ZadaniRezortni z{m_firma.rok, m_mesic->text().toInt(), {}, m_zaokrouhleni->currentIndex(), m_firma.udaje.ICO};
        // An empty field is skipped rather than read as 0, while a typed 0 counts as centre 0.
        for (QLineEdit *e : m_strediska)
            if (!e->text().trimmed().isEmpty())
                z.strediska.push_back(e->text().toInt());
        if (z.strediska.empty()) {
            ui::information(QStringLiteral("Nezadali jste středisko, kde je provozována hlavní činnost."));
            m_strediska[0]->setFocus();
            return;
        }
        // Removes the lines and codes of an earlier attempt, since the count below decides whether
        // to go on.
        m_chyby->clear();
        m_chyby->addItems(chybneRadky(*tabulka));
        if (m_chyby->count() > 0)
            return ui::information(QStringLiteral("Textový soubor má chybnou strukturu - nelze pokračovat."));
        // Stays off during the calculation, which processes events along the way.
        m_vytvor->setEnabled(false);
        m_prubeh->reset();
        // The inner function limits the life of the connection: it is closed before the results
        // are shown and the data file is written.
        const auto r = [&] {
            db::Database ucet(ucetSlozka);
            return sestavRezortniVykaz(ucet, z, *tabulka, [this](int hotovo, int celkem) {
                // A journal without matching groups reports a total of 0, and a range from 0 to 0
                // would switch the bar to its endless busy display.
                m_prubeh->setMaximum(std::max(celkem, 1));
                m_prubeh->setValue(hotovo);
                // Lets the bar repaint during the loop. User input is held back, so the dialog
                // cannot be closed or the button pressed in the middle of the calculation.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        }();
        m_vytvor->setEnabled(true);
        if (!r)
            return ui::information(r.error());
        // One missing code blocks the export even when other groups produced records, because a
        // partial report could not be completed by a second run.
        if (!r->chybejici.isEmpty()) {
            m_chyby->addItems(r->chybejici);
            return ui::information(QStringLiteral("Soubor nelze nahrát - doplňte chybějící kódy."));
        }
        // The folder the ledger's statements last wrote the data file into.
        io::IniFile ini(io::resolvePath(io::joinPath(ucetSlozka, QStringLiteral("Firma.ini"))));
        // Falls back to the general output folder when the ini file has no such entry.
        const QString slozka = ini.readString(QStringLiteral("Vykazy"), QStringLiteral("slozka_kraj"), framework::globals().DirVystupy);
        const auto p = pripojKVykazu(slozka, m_firma.udaje.ICO, r->vety);
        ui::information(p ? *p : p.error());
        // After a failure the dialog stays open with its entries, so the user can try again.
        if (p)
            accept();
    });
}

} // namespace service
