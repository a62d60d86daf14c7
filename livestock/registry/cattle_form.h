#pragma once
// "Ústřední evidence skotu" (TForm43): panel A selects the month's movements into the work table,
// which "Zobrazit" (TForm46) corrects and "Náhled" prints; panel B writes UEskot.txt and
// archives it; panel C cancels one day's report.
#include "livestock/app/windows.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QRadioButton;

namespace db {
class Cursor;
class Database;
}
namespace ui {
class DataGrid;
class TableModel;
}
namespace framework {
class TklEdit;
}

namespace livestock {

class TForm46 : public QDialog {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);
    ~TForm46() override;
    // Shows the work table in the order of By_tr1; the table is let go when the viewer closes.
    void otevri(const QString &dirZvirata);
    void trid(int poradi); // 0..3: By_tr1..By_tr4

    ui::DataGrid *DBGrid1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;

private:
    void zavri();
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
};

class TForm43 : public QDialog {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);

    void otevri(PredaniZvirat &predani);

    void Button3Click(); // Vytvořit (work table)
    void Button4Click(); // Zobrazit
    void Button5Click(); // Náhled
    void Button6Click(); // Vytvořit (final file)
    void Button7Click(); // Zrušit

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QPushButton *Button3, *Button4, *Button5, *Button6, *Button7;
    TForm46 *Form46 = nullptr;

private:
    void Hlaseni_o_souboru();
    QString slozka() const;

    PredaniZvirat *m_predani = nullptr;
};

void registrujUESkotu();

} // namespace livestock
