/*
 * Collects a posting month and a range of document numbers and previews the matching journal rows
 * as printed documents. The preview button follows the month text through nahled_povolen. A click
 * turns the three texts into a VyberDokladu, queries the journal with it and hands the rows to a
 * TForm121, which is made on the first click and kept for later ones.
 */
#include "ledger/browse/document_print_dialog.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/browse/document_print.h"
#include "ledger/browse/document_print_report.h"
#include "ledger/browse/number_boxes.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TForm48::TForm48(const framework::Firma &firma, QWidget *parent) : QDialog(parent), m_firma(firma)
{
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QStringLiteral("Tisk dokladů"));
    auto pole = [this](const char *name, int cislic) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(cislic);
        filtrujCislice(e, cislic);
        return e;
    };
    Edit1 = pole("Edit1", 2);
    Edit2 = pole("Edit2", 9);
    Edit3 = pole("Edit3", 9);
    Button2 = new QPushButton(QStringLiteral("Náhled"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Měsíc zúčtování"), this), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Číslo od-do"), this), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(Edit3, 1, 2);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addWidget(Button2, 0, Qt::AlignRight);

    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm48::Edit1Change);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    Edit3->installEventFilter(this);
    // Edit1 is still empty and textChanged has not fired, so this call gives the button its first
    // state: disabled, as a blank month is not offered.
    Edit1Change();
}

TForm48::~TForm48() = default;

void TForm48::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

bool TForm48::eventFilter(QObject *o, QEvent *e)
{
    if (o == Edit3 && e->type() == QEvent::FocusIn)
        Edit3Enter();
    return QDialog::eventFilter(o, e);
}

void TForm48::FormShow()
{
    framework::vzhled(this);
    // Each showing puts the current month back, and the change signal then sets the button again.
    Edit1->setText(QString::number(io::Clock::today().month()));
    Edit1->setFocus();
}

void TForm48::Edit1Change()
{
    Button2->setEnabled(nahled_povolen(Edit1->text()));
}

void TForm48::Edit3Enter()
{
    // Entering an empty end box copies the start number, so typing 25 and tabbing on selects
    // document 25 alone. An end box that is never entered stays empty and means 999999999.
    if (Edit3->text().isEmpty())
        Edit3->setText(Edit2->text());
    Edit3->selectAll();
}

void TForm48::Button2Click()
{
    const io::Result<VyberDokladu> v = vyber_dokladu(Edit1->text(), Edit2->text(), Edit3->text());
    if (!v) {
        ui::information(v.error());
        Edit2->setFocus();
        return;
    }
    const QString ini = nastaveniIni(m_firma.ucet());
    // The lambda holds its own copy of the path and reads the settings file at each call, so a
    // kept report form still sees later changes.
    if (!m_tisk)
        m_tisk = std::make_unique<TForm121>(m_firma.udaje, m_firma.rok, [ini] { return nacti_nastaveni(ini); });
    db::Database ucet(m_firma.ucet());
    db::Query q = dotaz_dokladu(ucet, m_firma.rok, *v);
    report::QuerySource radky(q);
    m_tisk->priprav(radky);
    m_tisk->QuickRep1Preview();
}

} // namespace ledger
