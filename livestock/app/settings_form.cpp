/*
 * A modal dialog that edits three values of the open company's control record and stores them only
 * after they pass a check. otevri borrows the caller's state in m_stav for as long as the dialog
 * runs, FormShow fills the fields from it, and acUlozitExecute checks, saves and closes. Outside
 * otevri m_stav is null, so FormShow and acUlozitExecute must not be called on their own.
 */
#include "livestock/app/settings_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "livestock/app/company_opening.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace livestock {

TForm33::TForm33(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(QStringLiteral("Nastavení"));

    const auto pole = [this](const char *name, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(delka);
        return e;
    };
    Edit1 = pole("Edit1", 2);
    Edit2 = pole("Edit2", 2);
    Edit3 = pole("Edit3", 1);
    framework::filtrujCelaCisla(Edit1, 3);
    framework::filtrujCelaCisla(Edit2, 3);
    framework::filtrujKlavesy(Edit3, [](QChar &key, const QString &) { key = key.toUpper(); });

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo pohybu pro účtování přírustku"), Edit1);
    formular->addRow(QStringLiteral("Číslo pohybu pro účtování povýšené hodnoty"), Edit2);
    formular->addRow(QStringLiteral("Účetnictví se vede na jednotce"), Edit3);

    auto *acUlozit = new QAction(QStringLiteral("Uložit"), this);
    acUlozit->setObjectName(QStringLiteral("acUlozit"));
    acUlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QAction *a : {acUlozit, acZpet}) {
        // Qt handles an action's shortcut only when the action is added to a widget; being its
        // parent is not enough. Without this line Ctrl+S and Escape would not reach the actions.
        addAction(a);
        auto *b = new QPushButton(a->text(), this);
        // Dropping the two letters "ac" turns acUlozit into btUlozit, the same naming as on the
        // main window.
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        // Buttons in a QDialog are auto-default, so Enter in a field would otherwise press one of
        // them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        tlacitka->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);

    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &TForm33::acZpetExecute);
}

bool TForm33::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    FormShow();
    const bool ulozeno = ui::execDialog(*this) == QDialog::Accepted;
    m_stav = nullptr;
    return ulozeno;
}

void TForm33::FormShow()
{
    framework::vzhled(this);
    // A movement number that was not set is 0 in the record and appears as "0", not as a blank
    // field.
    Edit1->setText(QString::number(m_stav->rid_zvir.pohyb_prirustku));
    Edit2->setText(QString::number(m_stav->rid_zvir.pohyb_povyseni));
    Edit3->setText(m_stav->rid_zvir.disk_ucetnictvi);
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm33::acUlozitExecute()
{
    const Nastaveni n{Edit1->text(), Edit2->text(), Edit3->text()};
    const ChybaNastaveni chyba = zkontroluj_nastaveni(n);
    if (!chyba.zprava.isEmpty()) {
        ui::error(chyba.zprava);
        const std::array<framework::TklEdit *, 3> pole{Edit1, Edit2, Edit3};
        // pole counts the fields from 0 in the order of this array, so an empty second field gives
        // 1 and the cursor goes to Edit2. Reordering either side would send the user to the wrong
        // field.
        pole[std::size_t(chyba.pole)]->setFocus();
        return;
    }
    // A failed write leaves the dialog open with the typed values, so saving can be tried again.
    // accept comes only after a successful write, which is what makes otevri return true.
    const io::Status s = uloz_nastaveni(*m_stav, n);
    if (!s) {
        ui::error(s.error());
        return;
    }
    accept();
}

void TForm33::acZpetExecute()
{
    reject();
}

} // namespace livestock
