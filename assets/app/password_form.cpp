/*
 * Builds a dialog that only collects hidden text; whether a password is long enough, repeated
 * correctly or right is decided by the caller after it closes. The nove flag fixes at construction
 * whether a second field exists.
 */
#include "assets/app/password_form.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace assets {

namespace {
QLineEdit *skryte(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}
} // namespace

TFHeslo::TFHeslo(bool nove, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FHeslo"));
    setWindowTitle(QStringLiteral("zadání hesla"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(nove ? QStringLiteral("Zadejte nové heslo (alespoň 6 znaků)") : QStringLiteral("Zadejte heslo"), this));
    edHeslo = skryte(this, QStringLiteral("edHeslo"));
    layout->addWidget(edHeslo);
    // edZnovu stays null when an existing password is asked for, which znovu() relies on.
    if (nove) {
        layout->addWidget(new QLabel(QStringLiteral("Zadejte heslo znovu"), this));
        edZnovu = skryte(this, QStringLiteral("edZnovu"));
        layout->addWidget(edZnovu);
    }
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(tlacitka);
    // OK closes the dialog whatever was typed, even nothing.
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TFHeslo::heslo() const
{
    return edHeslo->text();
}

QString TFHeslo::znovu() const
{
    // With a single field the repeat reads as an empty string.
    return edZnovu ? edZnovu->text() : QString();
}

} // namespace assets
