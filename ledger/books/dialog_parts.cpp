/*
 * Supplies the digit-only fields, the reading of months and the progress panel. The panel works by
 * polling: krok lets Qt handle waiting events, a click on the button sets m_preruseno, and the
 * same call of krok then returns false to the scan.
 */
#include "ledger/books/dialog_parts.h"

#include "framework/forms/agenda_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::books {

QLineEdit *ciselnePole(QWidget *parent, const QString &name, int cislic)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(cislic);
    framework::filtrujCelaCisla(e, cislic);
    return e;
}

int mesic(const QLineEdit *pole)
{
    return pole->text().trimmed().toInt();
}

bool platnyMesic(const QLineEdit *pole)
{
    const int m = mesic(pole);
    return m >= 1 && m <= 12;
}

PanelPrubehu::PanelPrubehu(QWidget *panel) : m_panel(panel)
{
    auto *l = new QVBoxLayout(panel);
    auto *t = new QLabel(QStringLiteral("Nahrávám údaje - čekejte prosím."), panel);
    t->setObjectName(QStringLiteral("Label9"));
    m_bar = new QProgressBar(panel);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_prerusit = new QPushButton(QStringLiteral("Přerušit"), panel);
    m_prerusit->setObjectName(QStringLiteral("BitBtn1"));
    l->addWidget(t);
    l->addWidget(m_bar);
    l->addWidget(m_prerusit);
    panel->hide();
    // The lambda holds this, so the PanelPrubehu object must live as long as its button can be
    // clicked.
    QObject::connect(m_prerusit, &QPushButton::clicked, panel, [this] {
        m_preruseno = true;
        m_panel->hide();
    });
}

void PanelPrubehu::zacni()
{
    // Without this, one interrupt would also stop the next scan at its first step.
    m_preruseno = false;
    m_bar->setValue(0);
    m_panel->show();
    m_panel->raise();
}

void PanelPrubehu::skonci()
{
    m_panel->hide();
}

bool PanelPrubehu::krok(qint64 pozice, qint64 celkem)
{
    // QProgressBar counts in int, so larger row counts are capped.
    m_bar->setMaximum(int(std::min<qint64>(celkem, INT_MAX)));
    m_bar->setValue(int(std::min<qint64>(pozice, INT_MAX)));
    QCoreApplication::processEvents();
    return !m_preruseno;
}

} // namespace ledger::books
