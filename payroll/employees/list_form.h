#pragma once
// "Pracovníci" (TForm6): the filtered employee list with the current employee's fixed items,
// children and supporting persons, e-submissions, a read-only survey and the earnings-statistics
// page. Kept for the run once opened; other windows read the current employee from it.
#include "payroll/app/company_opening.h"
#include "payroll/employees/employee_list.h"
#include "payroll/employees/ispv.h"
#include "payroll/fixed/fixed_items.h"

#include <QDialog>

#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TForm7;
class TForm193;
class TForm194;
class TForm9;
class TForm13;
class TVyzivujeDet;

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    // Every showing: the filter reset and applied, the ISPV settings read.
    void otevri(StavMezd &stav);
    TForm7 *karta();

    // The current employee's row of the list (empty when none) and the list's statement.
    db::Record aktualni() const;
    DotazPracovniku dotaz() const { return m_dotaz; }
    const std::vector<int> &oznaceno() const { return m_oznaceno; } // the marked numbers
    FiltrPracovniku filtr() const;

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acFiltrExecute();
    void acVseExecute();
    void acTiskniExecute();
    void acPrepocetDovoleneExecute();
    void acFixniPridatExecute();
    void acFixniUpravitExecute();
    void acFixniSmazatExecute();
    void acDetiPridatExecute();
    void acDetiUpravitExecute();
    void acDetiSmazatExecute();
    void acVyzivujePridatExecute();
    void acVyzivujeUpravitExecute();
    void acVyzivujeSmazatExecute();
    void acEpodPridatExecute();
    void acEPodaniSmazatExecute();
    void acEPortalExecute();
    void acPriruckaIspvExecute();
    void acIspvGlobalniPredpisExecute();
    void acIspvIndividualniPredpisExecute();
    void acIspvPredpisMiExecute();
    void acIspvXmlExecute();
    void acIspvPortalExecute();
    // A click in the mark column of a row.
    void prepniZnacku(int radek);

    framework::TklEdit *scCislo, *scJmeno, *scfKlice, *scVolit1, *scVolit2;
    QComboBox *ComboBox1, *scVolitText1, *scVolitText2, *cbUzavrenePololeti;
    QCheckBox *scMajiDeti, *scMajiEPodani, *scRocniZuctovani, *scAktivni, *scNemaKalendar, *cbTypSlevySoc, *scfDpp,
        *scfDpc, *scfZnacka, *scfNarokNaSlevu;
    QSpinBox *scfNarokNaSlevuMesic;
    QButtonGroup *rgJsem;
    QWidget *pnIspvHlavni;
    QLabel *lbIspvPoznamka;
    ui::DataGrid *DBGrid1, *gridFixni, *gridDeti, *gridVyzivuje, *gridEPodani;
    QTabWidget *PageControl1, *PageControl2;
    QLabel *lbInfoOsobni, *lbInfoPlat, *lbInfoVolitelne, *lbInfoCssz, *lbInfoPrumery, *lbInfoCizozemec;
    QPushButton *btPrepocetDovolene;
    QAction *acPridat, *acUpravit, *acSmazat, *acTiskni, *acPrepocetDovolene, *acFiltr, *acVse, *acZpet;
    QAction *acFixniPridat, *acFixniUpravit, *acFixniSmazat, *acDetiPridat, *acDetiUpravit, *acDetiSmazat;
    QAction *acVyzivujePridat, *acVyzivujeUpravit, *acVyzivujeSmazat, *acEpodPridat, *acEPodaniSmazat, *acEPortal;
    QAction *acIspvVsichni, *acIspvPracovnik, *acIspvSubjekt, *acIspvXml, *acIspvPortal, *acPriruckaIspv;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;

private:
    // The window's parts in the order the constructor builds them (list_form_layout.cpp).
    QGroupBox *panelFiltru();
    void seznamPracovniku();
    void vytvorAkce();
    void strankaFixni(QWidget *tsFixni);
    void strankaDeti(QWidget *tsDeti);
    void strankaEPodani(QWidget *tsEPodani);
    void strankaInfo(QWidget *tsInfo);
    void strankaIspv(QWidget *tsIspv);
    void propoj();

    // The answer of the functions of later work; the outputs and e-submission windows stand in
    // under their names until they land.
    static QString nedostupne();
    static void zastupceTisku(const QString &skupina);
    void Zobraz_ispv_individualni(const QString &mzdy, int cislo);
    // The "@" evaluator of the survey over the open payroll year.
    VyhodnoceniFunkce funkceIspv();
    TForm193 *predpisIspv();

    void resetFiltru();
    // Runs the statement and stands on the row of that Pocitadlo, or on the first row.
    void obnov(qint64 naPocitadlo = 0);
    void radekZmenen();
    void detaily();
    void info(const db::Record &r);
    void vyzivujici();
    void seznamyVolitelnych();
    void viditelnostPrepoctu();
    void otevriKartu(bool nova);
    db::Database &db();
    int cislo() const;
    ModulyFixnich moduly() const;

    StavMezd *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    DotazPracovniku m_dotaz;
    std::vector<int> m_oznaceno;
    ui::TableModel *m_model, *m_fixni, *m_deti, *m_vyzivuje, *m_epodani;
    QTimer *m_casovac;
    TForm7 *m_karta = nullptr;
    TForm9 *m_dite = nullptr;
    TForm13 *m_editorFixni = nullptr;
    TVyzivujeDet *m_vyzivujici = nullptr;
    TForm193 *m_predpisIspv = nullptr;
    TForm194 *m_predpisMi = nullptr;
};

void registrujPracovniky();

} // namespace payroll
