/*
 * Shows the company's performances in a list and supplies the base list with their query, detail
 * window and print. It has no filter of its own, so dotaz returns the same query each time.
 */
#include "common/registers/performances_form.h"

#include "common/registers/chart_of_accounts_form.h"
#include "common/registers/performance_detail_form.h"
#include "common/registers/register_prints.h"

namespace common {

namespace {
std::vector<ui::TableColumn> sloupceVykonu()
{
    std::vector<ui::TableColumn> s{{QStringLiteral("Vykon"), QStringLiteral("Výkon"), 50, {}, Qt::AlignRight | Qt::AlignVCenter},
                                   {QStringLiteral("Text"), QStringLiteral("Název"), 220}};
    // Shared with the chart of accounts; the fields St1 to St10, Stod and Stdo must exist in the
    // rows of both lists.
    for (auto &c : sloupceStredisek())
        s.push_back(c);
    return s;
}
} // namespace

TfrmVykony::TfrmVykony(QWidget *parent)
    : SeznamRegistru(QStringLiteral("frmVykony"), QStringLiteral("Výkony"), framework::Agenda::Ucet,
                     QStringLiteral("Vykony"), sloupceVykonu(), true, parent)
{
}

// Created once and reused; the list is its Qt parent and deletes it.
TfrmVykonyDet *TfrmVykony::detailOkno()
{
    if (!m_detail)
        m_detail = new TfrmVykonyDet(this);
    return m_detail;
}

Dotaz TfrmVykony::dotaz() const
{
    return dotazVykonu();
}

bool TfrmVykony::detail(db::Database &db, qint64 pocitadlo)
{
    return detailOkno()->ukaz(db, pocitadlo);
}

void TfrmVykony::tisk(db::Database &db, const Dotaz &d)
{
    tiskVykonu(db, d)->preview();
}

} // namespace common
