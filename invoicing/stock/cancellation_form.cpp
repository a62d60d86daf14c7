/*
 * Takes a month and an invoice number range and passes them to zrus_skladovou_fakturaci, then
 * reports the number of items or the error. The button is enabled only while Edit1 holds a valid
 * month. otevri has to supply the stock folder before the button is used.
 */
#include "invoicing/stock/cancellation_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "invoicing/stock/stock_writeback.h"
#include "framework/ui/messages.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// The field is limited in two ways: delka caps the characters and cislic is handed to the
// whole-number filter.
QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka, int cislic)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

bool platny_mesic(const QString &t)
{
    bool ok = false;
    // An empty text fails the conversion and is no month; "07" is read as 7, and 0 and 13 fall
    // outside the range.
    const int m = t.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 12;
}

} // namespace

TForm17::TForm17(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm17"));
    setWindowTitle(QStringLiteral("Zrušení skladové fakturace"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    Edit1 = pole(this, QStringLiteral("Edit1"), 2, 2);
    Edit2 = pole(this, QStringLiteral("Edit2"), 12, 12);
    Edit3 = pole(this, QStringLiteral("Edit3"), 12, 12);
    Button2 = new QPushButton(QStringLiteral("Zrušit skladové faktury"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { Button2->setEnabled(platny_mesic(t)); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Zrušit položky v měsíci"), Edit1);
    auto *rozsah = new QHBoxLayout;
    rozsah->addWidget(Edit2);
    rozsah->addWidget(new QLabel(QStringLiteral("do"), this));
    rozsah->addWidget(Edit3);
    f->addRow(QStringLiteral("Zrušit faktury číslo od"), rozsah);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(ProgressBar1, 1);
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(f);
    layout->addLayout(tlacitka);
}

void TForm17::otevri(const QString &dirZasoby)
{
    // Only the folder changes; the month and range typed last time stay in the fields of a reused
    // window.
    m_dirZasoby = dirZasoby;
    framework::vzhled(this);
    Edit1->setFocus();
}

void TForm17::Button2Click()
{
    // Repeats the button's own condition, because this method is public and can be called without
    // a click.
    if (!platny_mesic(Edit1->text()))
        return;
    Button2->setEnabled(false);
    ProgressBar1->show();
    // Only the month is converted here. The range bounds go on as typed, so an empty one is left
    // to the called function to interpret.
    const io::Result<int> n = zrus_skladovou_fakturaci(m_dirZasoby, Edit1->text().trimmed().toInt(), Edit2->text(),
                                                       Edit3->text());
    // The bar and button are put back before the result is examined, so both the error and the
    // success message appear over a form ready for use.
    ProgressBar1->hide();
    Button2->setEnabled(true);
    if (!n) {
        ui::error(n.error());
        return;
    }
    ui::information(kolik_polozek(n.value()));
}

} // namespace invoicing
