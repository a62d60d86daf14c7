/*
 * Offers to take back the last month with movements and does so after a confirmation and a
 * successful backup. The registered action opens the window through otevri, which finds the month
 * and keeps it in m_mesic together with a borrowed pointer to the caller's state.
 * acSmazatZaznamyExecute works from these two members, so it does nothing outside a running
 * otevri. Its order is fixed: question, backup, deletion, messages, close.
 */
#include "livestock/corrections/month_deletion_form.h"

#include "framework/base/calendar.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/upgrade/data_upgrade.h"
#include "livestock/corrections/month_deletion.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

void registrujSmazaniMesice()
{
    registrujOknoZvirat(QStringLiteral("acSmazatZaznamyVMesici"), [](QWidget *parent, PredaniZvirat &predani) {
        if (!predani.stav.maFirmu()) {
            ui::information(QStringLiteral("Nejdříve vyberte firmu."));
            return;
        }
        // The window can live on the stack because it is modal: otevri returns only after it has
        // been closed.
        TSmazatZaznamyVMesici okno(parent);
        okno.otevri(predani.stav);
    });
}

TSmazatZaznamyVMesici::TSmazatZaznamyVMesici(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SmazatZaznamyVMesici"));
    setWindowTitle(QStringLiteral("Smazat záznamy v evidenci zvířat"));
    auto *vysvetleni = new QLabel(QStringLiteral("Zrušit je možné pouze položky posledního zadávaného měsíce, jinak by "
                                                 "byla data po opravě nepoužitelná pro další zpracování."),
                                  this);
    vysvetleni->setWordWrap(true);
    lbMesic = new QLabel(this);
    lbMesic->setObjectName(QStringLiteral("lbMesic"));
    auto *acSmazat =
        framework::pridejAkci(this, QStringLiteral("acSmazatZaznamy"), QStringLiteral("Smazat záznamy"));
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *mesic = new QHBoxLayout;
    mesic->addWidget(new QLabel(QStringLiteral("Budou se mazat záznamy měsíce"), this));
    mesic->addWidget(lbMesic, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(framework::tlacitkoAkce(acSmazat, this, QStringLiteral("BitBtn2")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vysvetleni);
    layout->addLayout(mesic);
    layout->addLayout(tlacitka);
    framework::vzhled(this);
    // The deletion can throw db::Error, so the slot runs through framework::guarded and the
    // exception does not pass straight into Qt's event loop.
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatZaznamyExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TSmazatZaznamyVMesici::otevri(StavZvirat &stav)
{
    m_stav = &stav;
    // Stays -1 when the search throws, so a month from an earlier opening cannot be deleted by
    // mistake.
    m_mesic = -1;
    {
        // The inner block ends this database object before the window is shown, so it is not held
        // open during the question and the backup.
        db::Database zvirata(stav.dir_zvirata);
        m_mesic = mazani::hledej_posledni_mesic(zvirata);
    }
    // With opening states only there is nothing to take back, so the window is not shown at all.
    if (m_mesic == 0) {
        ui::information(mazani::kJenPocatecniStavy());
        m_stav = nullptr;
        return;
    }
    lbMesic->setText(framework::nazev_mesice(m_mesic, stav.firma.rok));
    ui::execDialog(*this);
    // The state belongs to the caller and is used only while the window is open.
    m_stav = nullptr;
}

void TSmazatZaznamyVMesici::acSmazatZaznamyExecute()
{
    if (!m_stav || m_mesic < 1)
        return;
    if (!framework::dotaz(mazani::otazka(m_mesic, m_stav->firma.rok)))
        return;
    // Nothing is taken back without a backup to return to.
    const io::Result<QString> zaloha = framework::dmUpdate().zalohuj(
        {[](const QString &t) { framework::cekej(t); }, [] { framework::necekej(); }});
    // The window stays open after a failed backup, so the user can start the action again.
    if (!zaloha) {
        qWarning("%s", qUtf8Printable(zaloha.error()));
        ui::error(QStringLiteral("Zálohu se nepodařilo vytvořit, nic nebylo smazáno."));
        return;
    }
    // Messages are collected during the deletion and shown after the block, so no message box
    // waits for the user while the transaction is open.
    QStringList zpravy;
    {
        db::Database zvirata(m_stav->dir_zvirata);
        mazani::smaz_mesic(zvirata, m_stav->ciselniky, m_mesic, [&zpravy](const QString &z) { zpravy << z; });
    }
    for (const QString &z : zpravy)
        ui::error(z);
    ui::information(QStringLiteral("Hotovo"));
    // Reached only when smaz_mesic did not throw; after a failure the window stays open.
    accept();
}

} // namespace livestock
