#pragma once
// Small assets by room, person or group (TForm19), and the registers of persons and groups (TForm13).
#include "platform/db/db.h"

#include <QDialog>

class QRadioButton;

namespace ui {
class DataGrid;
class TableModel;
}

namespace assets {

class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
    void otevri(db::Database &invMaj);
    void zmenaVyberu();
    void zmenaRadku();

private:
    std::optional<db::Database> m_db;
    std::array<QRadioButton *, 3> m_vyber{};
    ui::TableModel *m_levy, *m_levyOsoby, *m_pravy;
    ui::DataGrid *DBGrid1, *DBGrid2;
};

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
    ~TForm13() override;
    void otevri(db::Database &invMaj);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Registr;
    std::optional<db::Database> m_db;
    std::array<std::unique_ptr<Registr>, 2> m_registry;
};

} // namespace assets
