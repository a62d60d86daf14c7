/*
 * Shows the progress of a copy in a window created at the first item to copy and reused after
 * that. The copy calls krok through the callback from prubeh, so this object must outlive the
 * copy. Cancelling sets m_preruseno, and krok returns false from then on.
 */
#include "ledger/yearend/copy_window.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace ledger::yearend {

OknoKopie::OknoKopie(QWidget *parent) : m_parent(parent) {}

OknoKopie::~OknoKopie()
{
    // The QPointer is null if the parent has already deleted the window, and deleting null does
    // nothing.
    delete m_okno.data();
}

PrubehKopie OknoKopie::prubeh()
{
    return [this](int hotovo, int celkem, const QString &nazev) { return krok(hotovo, celkem, nazev); };
}

bool OknoKopie::preruseno() const
{
    return m_preruseno;
}

bool OknoKopie::krok(int hotovo, int celkem, const QString &nazev)
{
    // With nothing to copy, 0 of 0 lands here and no window is made.
    if (hotovo >= celkem) {
        if (m_okno)
            m_okno->hide();
        return !m_preruseno;
    }
    if (!m_okno) {
        m_okno = new QProgressDialog(m_parent);
        m_okno->setObjectName(QStringLiteral("OknoKopie"));
        m_okno->setWindowTitle(QStringLiteral("Kopírování souborů"));
        m_okno->setCancelButtonText(QStringLiteral("Přerušit"));
        m_okno->setWindowModality(Qt::WindowModal);
        m_okno->setMinimumDuration(0);
        m_okno->setAutoReset(false);
        m_okno->setAutoClose(false);
        QObject::connect(m_okno, &QProgressDialog::canceled, m_okno, [this] { m_preruseno = true; });
    }
    m_okno->setRange(0, celkem);
    m_okno->setValue(hotovo);
    m_okno->setLabelText(QStringLiteral("Kopíruji %1 (%2 z %3)").arg(nazev).arg(hotovo + 1).arg(celkem));
    m_okno->show();
    // Delivers a click on cancel before the flag is returned.
    QCoreApplication::processEvents();
    return !m_preruseno;
}

} // namespace ledger::yearend
