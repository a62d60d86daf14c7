#pragma once
// "Nastavení měsíčního hlášení": the payslip columns of each element the recomputation sums.
#include "platform/db/db.h"

#include <QDialog>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll::hlaseni {

class TNastaveniMH : public QDialog {
    Q_OBJECT
public:
    explicit TNastaveniMH(QWidget *parent = nullptr);

    // Creates the missing element rows and loads the list.
    void otevri(const QString &dirMzdy, const QString &dirSablony);

    void NactiSeznam();
    void ZobrazPrvek();      // the current element's values; clears the flags
    void VyberSloupceExecute();
    void acUlozitExecute();
    void acStornoExecute();
    void acZpetExecute();
    void acObnovitExecute();

    ui::DataGrid *DBGrid1;
    QLineEdit *edSloupce;
    QPushButton *btHledat;
    QLineEdit *edPokyny;
    QPlainTextEdit *mmInformace, *scChyby;
    QPushButton *btUlozit;
    QAction *acUlozit, *acStorno, *acZpet, *acObnovit, *acFiltrovat, *acVse;

    bool zmeneno = false, pridavani = false;

protected:
    void reject() override { acZpetExecute(); }

private:
    void nastavZmenu(bool z);
    void posun(int radek);

    std::optional<db::Database> m_mzdy;
    QString m_dirMzdy;
    ui::TableModel *m_model;
    int m_radek = -1;
    bool m_nacitani = false;
};

} // namespace payroll::hlaseni

namespace payroll {
void registrujNastaveniMH();
} // namespace payroll
