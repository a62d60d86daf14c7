/*
 * Builds the clean-up dialog and runs the sweep from it. Showing the dialog resets it through
 * FormShow and FormActivate; the button then leads through btSmazatClick to hlavni_blok, which
 * calls vymazPracovniSoubory and fills the list and the result line. Each showing allows one run,
 * because the button is enabled again in FormActivate alone.
 */
#include "service/worktables/work_file_cleanup_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "service/worktables/work_file_cleanup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace service {

TForm31::TForm31(QWidget *parent)
    : QDialog(parent)
{
    // The object names are what findChild looks up, so renaming one breaks the code that searches
    // for it.
    setObjectName(QStringLiteral("Form31"));
    setWindowTitle(QStringLiteral("Výmaz pracovních souborů"));

    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("ListBox1"));
    m_vysledek = new QLabel(this);
    m_vysledek->setObjectName(QStringLiteral("lbVysledek"));
    m_smazat = new QPushButton(QStringLiteral("Smazat"), this);
    m_smazat->setObjectName(QStringLiteral("btSmazat"));
    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_smazat);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(m_zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vymazané soubory"), this));
    layout->addWidget(m_seznam);
    layout->addWidget(m_vysledek);
    layout->addLayout(tlacitka);
    resize(640, 420);

    connect(m_smazat, &QPushButton::clicked, this, [this] { btSmazatClick(); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

void TForm31::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not wipe the results.
    if (!event->spontaneous()) {
        FormShow();
        FormActivate();
    }
}

void TForm31::FormShow()
{
    framework::vzhled(this);
}

void TForm31::FormActivate()
{
    m_seznam->clear();
    m_vysledek->hide();
    m_smazat->setEnabled(true);
}

void TForm31::btSmazatClick()
{
    framework::guarded([&] { hlavni_blok(); });
}

void TForm31::hlavni_blok()
{
    // Must precede the sweep, which processes pending events: a second click would otherwise start
    // another run inside this one.
    m_smazat->setEnabled(false);
    m_seznam->clear();
    const framework::Globals &g = framework::globals();
    const VysledekVymazu v = vymazPracovniSoubory(g.DirDataRoot, g.DirProgram);
    m_seznam->addItems(v.smazano);
    m_seznam->addItems(v.nesmazano);
    // Counts deletions only; items that couldn't be deleted appear in the list but not in the
    // number.
    m_vysledek->setText(textVysledkuVymazu(int(v.smazano.size())));
    m_vysledek->show();
}

void TForm31::acZpetExecute()
{
    reject();
}

} // namespace service
