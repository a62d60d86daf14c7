/*
 * Shows one account's monthly turnovers as ready-made text lines in a modal dialog. ukaz stores
 * the company and account, fills the list through FormActivate and then runs the dialog, so the
 * lines are there before the modal loop starts. FormActivate reads the stored members, hence they
 * must be set before it is called.
 */
#include "ledger/reports/monthly_turnovers_window.h"

#include "framework/base/texts.h"
#include "ledger/reports/account_movements.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::reports {

TForm115::TForm115(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form115"));
    auto *nadpis = new QLabel(QStringLiteral("MĚSÍČNÍ  OBRATY  ÚČTU"), this);
    nadpis->setObjectName(QStringLiteral("Label1"));
    lbUcet = new QLabel(this);
    lbUcet->setObjectName(QStringLiteral("Label2"));
    auto *hlavicka = new QLabel(QStringLiteral("období     obrat MÁ DÁTI       obrat DAL        zůstatek"), this);
    hlavicka->setObjectName(QStringLiteral("Label3"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The lines are aligned by spaces, so heading and list need the same fixed-width font for the
    // columns to meet.
    const QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ListBox1->setFont(pevne);
    hlavicka->setFont(pevne);
    Button1 = new QPushButton(QStringLiteral("Zpět"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *l = new QVBoxLayout(this);
    for (QWidget *w : std::initializer_list<QWidget *>{nadpis, lbUcet, hlavicka, ListBox1, Button1})
        l->addWidget(w);
    resize(560, 480);
    auto *zpet = new QAction(this);
    zpet->setShortcut(Qt::Key_Escape);
    addAction(zpet);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm115::ukaz(const framework::Firma &firma, int su, int au, const QString &nazev)
{
    m_firma = firma;
    m_su = su;
    m_au = au;
    setWindowTitle(firma.hlavicka);
    lbUcet->setText(framework::ZeroPad(su, 3) + QStringLiteral(" / ") + framework::ZeroPad(au, 3) + QStringLiteral(" : ") + nazev);
    // Hidden while the list fills; FormActivate shows it again after the last line.
    Button1->hide();
    FormActivate();
    ui::execDialog(*this);
}

void TForm115::FormActivate()
{
    // A repeated call starts from an empty list instead of appending to the previous account.
    ListBox1->clear();
    db::Database ucet(m_firma.ucet());
    for (const QString &radek : mesicniObraty(ucet, m_firma.rok, m_su, m_au)) {
        ListBox1->addItem(radek);
        // Lets pending events such as repaints run between lines.
        QCoreApplication::processEvents();
    }
    Button1->show();
}

} // namespace ledger::reports
