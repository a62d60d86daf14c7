/*
 * Declares the machine list, which fills in the base list's hooks for query, detail and print.
 */
#pragma once
// "Stroje": payroll's machines of the chosen company.
#include "common/registers/machines.h"
#include "common/registers/register_list.h"

namespace common {

class TfrmStrojeDet;

class TfrmStroje : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TfrmStroje(QWidget *parent = nullptr);
    TfrmStrojeDet *detailOkno();

protected:
    Dotaz dotaz() const override;
    bool detail(db::Database &db, qint64 pocitadlo) override;
    void tisk(db::Database &db, const Dotaz &dotaz) override;

private:
    // Null until detailOkno first creates the window, so reach it through that method.
    TfrmStrojeDet *m_detail = nullptr;
};

} // namespace common
