/*
 * Runs a detail dialog from filling its inputs to saving, and builds the number boxes the dialogs
 * are made of. ukaz() stores the database and counter, lets the subclass load its inputs and then
 * blocks in the modal loop. "Uložit" leads through the subclass's check and the validation window
 * to its save, and only then closes the dialog as accepted. In the number boxes -1 stands for "not
 * given", both when they are filled and when they are read back.
 */
#include "common/registers/register_detail.h"

#include "framework/forms/look.h"
#include "framework/forms/validation_window.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace common {

DetailRegistru::DetailRegistru(const QString &name, const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    auto *ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("btUlozit"));
    ulozit->setDefault(true);
    ulozit->setAutoDefault(true);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("btStorno"));
    storno->setAutoDefault(false);
    auto *radek = new QHBoxLayout;
    radek->addStretch();
    radek->addWidget(ulozit);
    radek->addWidget(storno);
    m_tlacitka = radek;
    connect(ulozit, &QPushButton::clicked, this, [this] { btUlozitClick(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool DetailRegistru::ukaz(db::Database &db, qint64 pocitadlo)
{
    // Both are set before nacti(), because databaze() dereferences m_db and the subclass needs the
    // counter to know which record to load.
    m_db = &db;
    RPocitadlo = pocitadlo;
    nacti();
    framework::vzhled1(this);
    return ui::execDialog(*this) == QDialog::Accepted;
}

void DetailRegistru::btUlozitClick()
{
    // The dialog stays open with its input when the validation window does not let the findings
    // pass. An exception from uloz() also skips accept(), so ukaz() returns true only after a
    // completed save.
    framework::guarded([this] {
        const Kontrola k = zkontroluj();
        if (!framework::TfrmValidaceDat::ZobrazVysledek(k.propustne, k.nepropustne))
            return;
        uloz();
        accept();
    });
}

QLineEdit *cisloveEdit(QWidget *parent, const QString &name, int delka, bool zaporne)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // Room for the minus comes on top of the digits: delka 2 with negatives allowed gives length 3
    // and the pattern -?[0-9]{0,2}, so "-1" and "99" fit but "123" is refused.
    e->setMaxLength(delka + (zaporne ? 1 : 0));
    const QString vzor = zaporne ? QStringLiteral("-?[0-9]{0,%1}") : QStringLiteral("[0-9]{0,%1}");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor.arg(delka)), e));
    e->setMaximumWidth((delka + 1) * 12 + 16);
    auto barva = [e] {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, e->text().trimmed() == QLatin1String("-1") ? Qt::gray : Qt::black);
        e->setPalette(p);
    };
    // The box is its own context object, so the connection ends with it. Recolouring hangs on
    // textChanged, which also fires for setText(), so values filled in by nastav() turn grey too.
    QObject::connect(e, &QLineEdit::textChanged, e, barva);
    return e;
}

void BoxyStredisek::vytvor(QWidget *parent)
{
    skupina = new QGroupBox(QStringLiteral("Povolen pro střediska"), parent);
    auto *l = new QGridLayout(skupina);
    for (int i = 0; i < 10; ++i) {
        st[size_t(i)] = cisloveEdit(skupina, QStringLiteral("scSt%1").arg(i + 1), 2);
        l->addWidget(st[size_t(i)], 0, i);
    }
    od = cisloveEdit(skupina, QStringLiteral("scStOd"), 2);
    doStr = cisloveEdit(skupina, QStringLiteral("scStDo"), 2);
    l->addWidget(new QLabel(QStringLiteral("Nebo intervalem od-do"), skupina), 1, 0, 1, 4);
    l->addWidget(od, 1, 4);
    l->addWidget(doStr, 1, 5);
}

void BoxyStredisek::nastav(const Sloty &sloty, int stod, int stdo)
{
    for (int i = 0; i < 10; ++i)
        st[size_t(i)]->setText(QString::number(sloty[size_t(i)]));
    od->setText(QString::number(stod));
    doStr->setText(QString::number(stdo));
}

Sloty BoxyStredisek::sloty() const
{
    Sloty s;
    // Slots keep their typed order and repeats here; uklidStrediska() is what sorts them.
    for (int i = 0; i < 10; ++i)
        s[size_t(i)] = cisloNeboMinus1(st[size_t(i)]->text());
    return s;
}

int BoxyStredisek::stod() const
{
    return cisloNeboMinus1(od->text());
}

int BoxyStredisek::stdo() const
{
    return cisloNeboMinus1(doStr->text());
}

} // namespace common
