/*
 * Edits one machine in a dialog and converts its rate between text and number. RPocitadlo steers
 * the flow: nacti proposes a new machine when it is 0 and otherwise reads the stored one, load
 * fills the inputs, and collect turns them back into a Stroj for both zkontroluj and uloz. The
 * company has to be set with setFirma before the picker is opened, because the picker lists that
 * company's performances.
 */
#include "common/registers/machine_detail_form.h"

#include "common/registers/performance_picker.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace common {

double sazbaZTextu(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

// Writes no digit grouping, so the text fits the input's validator and sazbaZTextu reads it back:
// 12.5 gives "12,5000".
QString textSazby(double sazba)
{
    return QString::number(sazba, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

TfrmStrojeDet::TfrmStrojeDet(QWidget *parent)
    : DetailRegistru(QStringLiteral("frmStrojeDet"), QStringLiteral("Stroj"), parent)
{
    framework::setHelpFile(this, QStringLiteral("mz_stroje"));
    scStroj = cisloveEdit(this, QStringLiteral("scStroj"), 6, false);
    scSuau = cisloveEdit(this, QStringLiteral("scSuau"), 6, false);
    scSt = cisloveEdit(this, QStringLiteral("scSt"), 2, false);
    scVykon = cisloveEdit(this, QStringLiteral("scVykon"), 3, false);
    scSazba = new QLineEdit(this);
    scSazba->setObjectName(QStringLiteral("scSazba"));
    scSazba->setAlignment(Qt::AlignRight);
    // Allows up to twelve digits or blanks, then optionally a comma or point with at most four
    // decimals, the precision that ulozStroj keeps. A minus sign cannot be typed.
    scSazba->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9 ]{0,12}([.,][0-9]{0,4})?")), scSazba));
    auto *hledej = new QPushButton(QStringLiteral("..."), this);
    hledej->setObjectName(QStringLiteral("btVykon"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then open
    // the picker.
    hledej->setAutoDefault(false);

    auto *vykon = new QHBoxLayout;
    vykon->addWidget(scVykon);
    vykon->addWidget(hledej);
    vykon->addStretch();
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo stroje"), scStroj);
    formular->addRow(QStringLiteral("SUAU"), scSuau);
    formular->addRow(QStringLiteral("Středisko"), scSt);
    formular->addRow(QStringLiteral("Výkon"), vykon);
    formular->addRow(QStringLiteral("Sazba"), scSazba);
    auto *vysvetleni = new QLabel(textStrediska99(), this);
    vysvetleni->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(vysvetleni);
    layout->addLayout(tlacitka());

    connect(hledej, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVykonClick(); }); });
}

void TfrmStrojeDet::load(const Stroj &s)
{
    scStroj->setText(QString::number(s.stroj));
    scSuau->setText(s.suau);
    scSt->setText(s.st);
    scVykon->setText(s.vykon);
    scSazba->setText(textSazby(s.sazba));
}

// The counter comes from RPocitadlo, as no input shows it. An empty machine number becomes 0,
// which the check refuses. Centre and performance stay texts, so that an empty input can be told
// from a typed 0.
Stroj TfrmStrojeDet::collect() const
{
    Stroj s;
    s.pocitadlo = RPocitadlo;
    s.stroj = scStroj->text().toInt();
    s.suau = scSuau->text();
    s.st = scSt->text().trimmed();
    s.vykon = scVykon->text().trimmed();
    s.sazba = sazbaZTextu(scSazba->text());
    return s;
}

// Needs no test for a cancelled picker: it then returns the text it was given, and the input stays
// as it was.
void TfrmStrojeDet::btVykonClick()
{
    scVykon->setText(TfrmVykonyVyber::VyberVykon(m_firma, scVykon->text(), this));
}

// A failed read throws before load, so the inputs are not overwritten with a half-read machine.
void TfrmStrojeDet::nacti()
{
    const io::Result<Stroj> s = RPocitadlo == 0 ? novyStroj(databaze()) : nactiStroj(databaze(), RPocitadlo);
    if (!s)
        throw db::Error(s.error());
    load(s.value());
    scStroj->setFocus();
}

Kontrola TfrmStrojeDet::zkontroluj()
{
    return kontrolaStroje(databaze(), collect());
}

// Collects the inputs again, so the machine saved is the one in the dialog now, not a copy kept
// from zkontroluj.
void TfrmStrojeDet::uloz()
{
    ulozStroj(databaze(), collect());
}

} // namespace common
