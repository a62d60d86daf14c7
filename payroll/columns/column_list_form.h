#pragma once
// "Parametry výplatní listiny": the module summary, the columns of Ridici with the entry
// parameters of the current one, and the ways to edit, add or remove a column.
#include "payroll/app/company_opening.h"
#include "payroll/columns/column_model.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace payroll {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(QWidget *parent, StavMezd &stav);
    // The module summary from the control record.
    void Vypln_formular_3();
    // Rereads Ridici, keeping the current row where it can.
    void nactiSloupce();
    void Button2Click(); // Upravit
    void Button3Click(); // Přidat
    void Button4Click(); // Vypustit
    void BitBtn1Click(); // Náhled
    const sloupce::RadekRidici *aktualni() const;

    QTableWidget *grVL;
    QPushButton *Button2, *Button3, *Button4, *BitBtn1;
    QLabel *lbModuly;  // the summary, one line per module
    QLabel *lbDetail;  // the entry parameters of a module-1 or module-3 row
    QGroupBox *gbZnacky; // "Kdekoliv v názvu zadejte": the name markers, for a module-10 row

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void zobrazit_hodnoty_na_panelu();
    StavMezd &m_stav;
    std::vector<sloupce::RadekRidici> m_radky;
};

// "1 až 2", "3" or "není" for each module.
QString souhrn_modulu(const sloupce::Meze &m, int modul);

} // namespace payroll
