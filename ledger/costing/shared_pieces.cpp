/*
 * Prints the heading block the costing reports have in common and makes the monospaced list for
 * the run windows; neither function keeps any state.
 */
#include "ledger/costing/shared_pieces.h"

#include "platform/report/report.h"

#include <QListWidget>

namespace ledger::costing {

void titulekFirmy(report::Band &t, double sirka, const framework::Firma &firma)
{
    t.text(0, 0, 70, 5, firma.udaje.Adr1).bold();
    t.text(0, 5, 70, 5, firma.udaje.Adr2);
    t.text(0, 10, 70, 5, firma.udaje.Adr3);
    t.text(0, 16, 10, 5, QStringLiteral("IČ"));
    t.text(10, 16, 30, 5, firma.udaje.ICO);
    // The right column is measured back from sirka, so a band 190 wide starts it at 145 and ends
    // it at the edge.
    t.system(sirka - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(firma.rok)).right();
}

QListWidget *pevnySeznam(const QString &name)
{
    // It is made without a parent, so the caller has to place it in a layout or delete it.
    auto *s = new QListWidget;
    s->setObjectName(name);
    QFont f = s->font();
    f.setFamily(QStringLiteral("Monospace"));
    // The hint lets Qt pick another typewriter face where no family is called Monospace, so that
    // columns padded with blanks still line up.
    f.setStyleHint(QFont::TypeWriter);
    s->setFont(f);
    return s;
}

} // namespace ledger::costing
