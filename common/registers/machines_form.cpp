/*
 * Shows payroll's machines in a list and supplies the base list with their query, detail window
 * and print. The detail window is created on first use, kept, and given the current company each
 * time it is asked for.
 */
#include "common/registers/machines_form.h"

#include "common/registers/machine_detail_form.h"
#include "common/registers/register_prints.h"
#include "framework/forms/tag.h"

namespace common {

namespace {
std::vector<ui::TableColumn> sloupceStroju()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // The rate is shown with two decimals though four are stored, so rates that differ only in the
    // third or fourth decimal can look alike here.
    return {{QStringLiteral("Stroj"), QStringLiteral("Stroj"), 70, {}, vpravo},
            {QStringLiteral("Su"), QStringLiteral("SU"), 40, {}, vpravo},
            {QStringLiteral("Au"), QStringLiteral("AU"), 40, {}, vpravo},
            {QStringLiteral("St"), QStringLiteral("St"), 40, {}, vpravo},
            {QStringLiteral("Vykon"), QStringLiteral("Výkon"), 50, {}, vpravo},
            {QStringLiteral("Sazba"), QStringLiteral("Sazba"), 90, QStringLiteral("#,##0.00"), vpravo}};
}
} // namespace

TfrmStroje::TfrmStroje(QWidget *parent)
    : SeznamRegistru(QStringLiteral("frmStroje"), QStringLiteral("Stroje"), framework::Agenda::Mzdy,
                     QStringLiteral("Stroje"), sloupceStroju(), false, parent)
{
    framework::setHelpFile(this, QStringLiteral("mz_stroje"));
}

TfrmStrojeDet *TfrmStroje::detailOkno()
{
    if (!m_detail)
        m_detail = new TfrmStrojeDet(this);
    // Set on every call, not just at creation: the window outlives a single use, and its picker
    // must offer the performances of the list's present company.
    m_detail->setFirma(firma());
    return m_detail;
}

Dotaz TfrmStroje::dotaz() const
{
    return dotazStroju();
}

bool TfrmStroje::detail(db::Database &db, qint64 pocitadlo)
{
    return detailOkno()->ukaz(db, pocitadlo);
}

void TfrmStroje::tisk(db::Database &db, const Dotaz &d)
{
    tiskStroju(db, d)->preview();
}

} // namespace common
