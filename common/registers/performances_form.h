/*
 * Plugs the performances register into the shared list window. The base class runs loading,
 * selection and actions, and calls back here for the statement, the detail dialog and the print.
 */
#pragma once
// "Výkony": the performances of the chosen company.
#include "common/registers/performances.h"
#include "common/registers/register_list.h"

namespace common {

class TfrmVykonyDet;

class TfrmVykony : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TfrmVykony(QWidget *parent = nullptr);
    TfrmVykonyDet *detailOkno();

protected:
    Dotaz dotaz() const override;
    bool detail(db::Database &db, qint64 pocitadlo) override;
    void tisk(db::Database &db, const Dotaz &dotaz) override;

private:
    TfrmVykonyDet *m_detail = nullptr;
};

} // namespace common
