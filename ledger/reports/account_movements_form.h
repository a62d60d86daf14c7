#pragma once
// "Pohyby na účtu" (Form103): pick an account of the chart, print its movements (Form104) or
// show its monthly turnovers (Form115).
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace ui {
class TableModel;
}

namespace ledger::reports {

class TForm104;
class TForm115;

class TForm103 : public QDialog {
    Q_OBJECT
public:
    explicit TForm103(QWidget *parent = nullptr);
    ~TForm103() override;
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }
    // Caption, chart opened, focus on the grid.
    void FormShow();

    void DataSource1DataChange();
    void Edit1KeyUp();
    void Button3Click();
    void Button2Click();
    void Button4Click();
    void Button1Click();

private:
    framework::Firma m_firma;
    QTableView *DBGrid1;
    ui::TableModel *m_osnova;
    QSortFilterProxyModel *m_filtr;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QButtonGroup *m_strediska, *m_tridit;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    std::unique_ptr<TForm104> m_tisk;
    TForm115 *m_obraty = nullptr;
};

} // namespace ledger::reports
