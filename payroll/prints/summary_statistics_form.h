#pragma once
// "Sumární statistika" (TForm52): the payroll summary of every payslip column and the statistics
// of up to 13 chosen columns by month, by an optional dimension or by worker intervals; and
// "Sumář podle středisek a výkonů" (TForm103).
#include "payroll/app/company_opening.h"
#include "payroll/prints/cost_centre_sums.h"
#include "payroll/prints/report_frame.h"
#include "payroll/prints/summary_statistics.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace payroll {

class TForm52 : public QDialog {
    Q_OBJECT
public:
    explicit TForm52(QWidget *parent = nullptr);

    // Each opening: the column list refilled, the memo cleared, page "Sumář", focus in "Číslo od".
    void otevri(StavMezd &stav);
    void Nastav_hodnoty_na_Form52();

    void ListBox1DblClick(int radek);
    void nicSloupcu();
    void acVseExecute();
    tisky::VybraneMesice mesice() const;

    void hlavni_blok_pro_mzdovy_sumar();
    void hlavni_blok_pro_mesic_vol();
    void hlavni_blok_pro_individualni_vyber();

    short pocet_vybranych_sloupcu = 0;
    bool prerusit = false;

    QLineEdit *Edit3, *Edit4;
    std::array<QLineEdit *, 10> volitelna; // Edit11 .. Edit20
    std::array<QLabel *, 10> nazvyHledisek;
    std::array<QCheckBox *, 12> mesicBox;
    QPushButton *btMesiceVse, *btMesiceNic, *btNic;
    QTabWidget *PageControl1;
    QWidget *pnSloupce;
    QListWidget *ListBox1;
    QLabel *lbVybrano, *lbCekejte;
    QRadioButton *rbMesice, *rbVolitelne;
    QSpinBox *scVolitelne;
    QPlainTextEdit *Memo1;
    QPushButton *Button1, *Button2, *Button3, *btPrerusit;
    QProgressBar *ProgressBar1;
    QAction *acVse, *acZpet;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The filter edits into `meze`; a refused one is told and gives false.
    bool nacti_filtr(tisky::Meze &meze);
    bool je_listina();
    // The filter, the months and the list's columns of a statistics print; a refusal is told and gives false.
    bool zadani_statistiky(tisky::Meze &meze, tisky::VybraneMesice &m, std::array<int, 13> &sloupce);
    // The missing tables' lines and "Pokračovat?"; false on No.
    bool pokracovat(const QStringList &chybi);
    void beh(bool ano);
    tisky::HlavickaTisku hlavicka(const QString &nadpis, const tisky::Meze &m) const;
    QString sloupec_slovy(int s) const;

    StavMezd *m_stav = nullptr;
};

class TForm103 : public QDialog {
    Q_OBJECT
public:
    explicit TForm103(QWidget *parent = nullptr);

    void otevri(StavMezd &stav);
    void NahledClick();
    tisky::NastaveniSumare nastaveni(bool *ok);

    bool prerusit = false;

    QLineEdit *Edit1, *Edit2;
    std::array<QLineEdit *, 10> volitelna;
    std::array<QLabel *, 10> nazvyHledisek;
    std::array<QCheckBox *, 12> mesicBox;
    QRadioButton *rbStrediskoVykon, *rbVykonStredisko;
    QRadioButton *rbStrediskaSamostatne, *rbStrediskaDohromady;
    QRadioButton *rbVykonySamostatne, *rbVykonyDohromady;
    QCheckBox *cbKoruny, *cbHodOd, *cbHodNeod, *cbHodVedl;
    QPushButton *btNahled, *btPrerusit;
    QLabel *lbStav;
    QProgressBar *ProgressBar1;
    QAction *acZpet;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    StavMezd *m_stav = nullptr;
};

// Registers "Sumární statistika" (acSumarniStatistika) and "Sumář podle středisek"
// (acSumarPodleStredisek).
void registrujSumarniStatistiku();

} // namespace payroll
