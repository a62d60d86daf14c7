/*
 * Asks for a new backup password and keeps asking until it is accepted or the user cancels. The
 * dialog only collects two texts and closes on OK without judging them. zeptejSeNaHesloZaloh then
 * checks both, shows the reason for a refusal, and stores the password before handing it back.
 */
#include "launcher/backup/password_form.h"

#include "framework/forms/look.h"
#include "launcher/settings/installation.h"
#include "platform/ui/modal.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace launcher {

TFHesloZaloh::TFHesloZaloh(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FHesloZaloh"));
    setWindowTitle(QStringLiteral("Heslo pro zálohy"));

    auto *popis = new QLabel(QStringLiteral("Zálohy se šifrují heslem této instalace. Bez hesla zálohu nelze "
                                            "otevřít, uschovejte si ho. Heslo musí mít alespoň %1 znaků.")
                                 .arg(kNejkratsiHesloZaloh),
                             this);
    popis->setWordWrap(true);
    m_edHeslo = new QLineEdit(this);
    m_edHeslo->setObjectName(QStringLiteral("edHeslo"));
    m_edHeslo->setEchoMode(QLineEdit::Password);
    m_edZnovu = new QLineEdit(this);
    m_edZnovu->setObjectName(QStringLiteral("edZnovu"));
    m_edZnovu->setEchoMode(QLineEdit::Password);
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->setObjectName(QStringLiteral("btTlacitka"));

    auto *pole = new QFormLayout;
    pole->addRow(QStringLiteral("Heslo"), m_edHeslo);
    pole->addRow(QStringLiteral("Heslo znovu"), m_edZnovu);
    auto *l = new QVBoxLayout(this);
    l->addWidget(popis);
    l->addLayout(pole);
    l->addWidget(tlacitka);

    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    framework::vzhled1(this);
}

QString TFHesloZaloh::heslo() const
{
    return m_edHeslo->text();
}

QString TFHesloZaloh::znovu() const
{
    return m_edZnovu->text();
}

QString zeptejSeNaHesloZaloh(QWidget *parent)
{
    for (;;) {
        // Built anew in each round, so both fields are empty again after a refused password.
        TFHesloZaloh dlg(parent);
        if (ui::execDialog(dlg) != QDialog::Accepted)
            return {};
        // The check runs before anything is stored, and it needs both texts to notice a typing
        // mistake.
        const io::Status platne = overNoveHesloZaloh(dlg.heslo(), dlg.znovu());
        if (!platne) {
            ui::error(platne.error());
            continue;
        }
        const io::Status ulozeno = ulozHesloZaloh(dlg.heslo());
        // Unlike a refused password, a failed save ends the loop. The typed text is not returned,
        // so the caller never gets a password that was not kept.
        if (!ulozeno) {
            ui::error(ulozeno.error());
            return {};
        }
        return dlg.heslo();
    }
}

} // namespace launcher
