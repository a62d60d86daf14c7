#pragma once
// Main window of the service program: one tab per area, each binding the company
// last chosen by the matching agenda program before a tool opens.
#include "payroll/control/payroll_control_file.h"
#include "service/app/postal_settings.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace service {

class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm20;
class TForm31;
class TForm168;
class TForm150;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    void FormClose();
    void PageControl1Change(int index);
    void ComboBox1Change();

    // Binds the module folder of the current company; false (after telling the user) when the tab has none.
    bool cti_konfiguracni_soubor(const QString &subsystem);
    void cti_ridici_vetu_pro_mzdy();
    double koruny_postovneho(double kcs, int podminka, bool dodejka) const;
    void zaloz_slozenky();

    void scPostaCisloSouboruChange();
    void Button22Click(); // "Upravit"
    void Button36Click(); // "Spojit dílčí soubory" of the postal tab

    void acPrepnoutFirmuExecute();
    void acZalozitNovouFirmuExecute();
    void acVymazaniPracovnichSouboruExecute();
    void acTabulkyExecute();
    void ZalozitVzorovouOsnovuClick();
    void ZalozitUctovyRozvrhClick();
    void ParametryRozvahaClick();
    void ZalozeniCashFlowClick();
    void SpojitDvaDilciSouboryClick();
    void TiskZakladnichDokumentuClick();

    const QString &dir_modulu() const { return m_dirModulu; }
    int rok_firmy() const { return m_rokFirmy; }
    PostovniSazby &posta() { return m_posta; }
    const payroll::VetaRidiciMzdy &ridici_veta_mzdy() const { return m_vetaMzdy; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *zalozka(const QString &title, QVBoxLayout *&left, QVBoxLayout *&right);
    QPushButton *tlacitko(QVBoxLayout *column, const QString &text, const std::function<void()> &handler);
    QPushButton *tlacitko(QVBoxLayout *column, QAction *action);
    QAction *akce(const QString &name, const QString &text, const std::function<void()> &handler);
    // A tool that binds its module, then opens (or says it is not there yet).
    std::function<void()> nastroj(const QString &subsystem, const std::function<void()> &after = {});
    // A registered window of the action, opened with the company after the module's binding.
    std::function<void()> okno(const QString &subsystem, const QString &action);
    void otevri(const QString &action); // the window registered for the action, or "not yet"
    void nedostupne();
    void zapomenFirmu();
    QString dirUcet() const;

    QLabel *m_lbFirma;
    QTabWidget *m_pages;
    QComboBox *m_subsystem;
    QLineEdit *m_cisloSouboru;
    QPushButton *m_upravit;

    QString m_dirModulu;
    int m_rokFirmy = 2000;
    PostovniSazby m_posta;
    payroll::VetaRidiciMzdy m_vetaMzdy;

    TForm2 *m_form2 = nullptr;
    TForm3 *m_form3 = nullptr;
    TForm4 *m_form4 = nullptr;
    TForm6 *m_form6 = nullptr;
    TForm20 *m_form20 = nullptr;
    TForm31 *m_form31 = nullptr;
    TForm168 *m_form168 = nullptr;
    TForm150 *m_form150 = nullptr;
};

} // namespace service
