#pragma once
// "Účtová osnova": the chart of accounts of the chosen company, with its side filter.
#include "common/registers/chart_of_accounts.h"
#include "common/registers/register_list.h"

class QLineEdit;

namespace common {

class TfrmUctovaOsnovaDet;

class TfrmUctovaOsnova : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TfrmUctovaOsnova(QWidget *parent = nullptr);

    void acFiltrovatExecute();
    void acVseExecute();
    FiltrOsnovy filtr() const;
    TfrmUctovaOsnovaDet *detailOkno();

protected:
    Dotaz dotaz() const override;
    bool detail(db::Database &db, qint64 pocitadlo) override;
    void tisk(db::Database &db, const Dotaz &dotaz) override;

private:
    QLineEdit *seSuOd, *seSuDo, *edNazev;
    TfrmUctovaOsnovaDet *m_detail = nullptr;
};

// Columns of the cost-centre slots and the interval: "St1".."St10", "StOd", "StDo".
std::vector<ui::TableColumn> sloupceStredisek();

} // namespace common
