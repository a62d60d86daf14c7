#pragma once
// "Evidence docházky" (TForm162): every employee with the attendance of the chosen month; and
// "Zadání docházky" (TForm163), the month of one employee.
#include "payroll/registers/attendance.h"
#include "payroll/registers/register_list.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace payroll {

class TForm163 : public QDialog {
    Q_OBJECT
public:
    explicit TForm163(QWidget *parent = nullptr);
    void load(const DochazkaMesice &d, const QString &pracovnik, int rok);
    DochazkaMesice collect() const; // days the month lacks: 0 hours, no letter
    void acPrepocitejExecute();
    void acUlozitExecute();

    QLabel *lbPracovnik, *lbMesic, *lbLegenda;
    std::array<QLabel *, 31> lbDen, lbTyden;
    std::array<framework::TklEdit *, 31> edHod;
    std::array<QLineEdit *, 31> edTyp;
    QLineEdit *edPoznamka;
    framework::TklEdit *edSumaHod, *edSumaOdprac, *edSumaNeodprac;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_dnu = 31;
    DochazkaMesice m_puvodni;
};

class TForm162 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm162(QWidget *parent = nullptr);
    // The month choice takes the main window's month and the list is loaded.
    void otevri(const QString &dirMzdy, int rokMezd, int mesic);
    TForm163 *editor();
    FiltrDochazky filtr() const;

    void acFiltrovatExecute();
    void acVseExecute();
    void acPrepnoutExecute();
    void acUpravitExecute();
    void acTiskExecute();

    QComboBox *cbMesic;
    framework::TklEdit *edCislo, *edPrijmeni;
    QLabel *lbPoznamka;
    QAction *acFiltrovat, *acVse, *acPrepnout, *acUpravit, *acTisk, *acZpet;
    bool nepritomnost = false; // the day columns show the letters

protected:
    QString dotaz() const override;
    QVariantMap parametry() const override;
    void nastavAkce() override;
    void showEvent(QShowEvent *event) override;

private:
    void nactiSeznam(const QVariant &naCislo = {});
    void nastavSloupce();
    TForm163 *m_editor = nullptr;
    int m_rok = 0;
    FiltrDochazky m_filtr; // as applied by the last load
};

} // namespace payroll
