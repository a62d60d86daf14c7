#pragma once
// "Hrubé mzdy" (TForm17): the month's gross-wage entry. Employees on the left, payslip columns on
// the right, below them the page the column asks for; every write appends one row to Hrube<mm>.
// Kept for the run once opened.
#include "payroll/app/company_opening.h"
#include "payroll/grosswages/gross_entry.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class StrankaNahrad;
class TForm50;

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);
    ~TForm17() override;

    // Each opening: the month, the lists and the options of the state. False when there is no
    // employee (the message is shown and the window must not be).
    bool otevri(StavMezd &stav);
    // Whether a row was written since the opening.
    bool zmeneno() const { return m_zmeneno; }
    // A browse or correction window changed the month's rows.
    void oznacZmenu() { m_zmeneno = true; }
    // The options back into the state's rid_pom.
    void ulozVolby(RidPom &rid) const;

    void Udelej_kontrolu_bezneho_tiskopisu();
    void Udelej_kontrolu_prispevku();
    void acZapsatExecute();
    void acZapsatNemazatExecute();
    void acSmazatZadaniExecute();
    void acFiltrovatExecute();
    void acVseExecute();
    void acBlokovaneExecute();
    void acKalkulackaExecute();
    void acVykonyExecute();
    void F11();

    const sloupce::RadekRidici *sloupec() const; // the column under the cursor, or none
    std::optional<KartaZadani> karta();          // the employee under the cursor, or none
    ZadaniHrubych zadani() const;
    double castka() const { return m_castka; }

    framework::TklEdit *edFiltr, *edDny, *edHodiny, *edDatum, *edStredisko, *edVykon, *edStroj, *edText, *edPrispevek;
    std::array<framework::TklEdit *, 4> edHodnota;
    std::array<QLabel *, 4> lbHodnota;
    QWidget *pnDny, *pnHodiny, *pnDatum, *pnStredisko, *pnVykon, *pnStroj, *pnTlacitka;
    std::array<QWidget *, 4> pnHodnota;
    QCheckBox *cbStrediskoZKarty, *cbStrediskoNech, *cbVykonZKarty, *cbVykonNech;
    QComboBox *cbPoradi, *cbPoZapisu;
    QPlainTextEdit *mmChyby, *mmChybyPrispevku;
    QLabel *lbMesic, *lbCelkem;
    QStackedWidget *PageControl1;
    QWidget *tsOstatni, *tsPrispevek, *tsNahrady;
    StrankaNahrad *pgNahrady; // tsNahrady
    ui::DataGrid *gridPracovnici, *gridSloupce;
    QAction *acZapsat, *acZapsatNemazat, *acSmazatZadani, *acBlokovane, *acNahrady, *acProhlizeni, *acSumarizace,
        *acVykony, *acKalkulacka, *acFiltrovat, *acVse, *acZpet, *acF9, *acF10, *acF11;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window's parts in the order the constructor builds them (gross_form_layout.cpp).
    void vytvorAkce();
    QHBoxLayout *horniRadek();
    void mrizky();
    void strankaOstatni();
    void strankaPrispevku();
    void propoj();

    // Re-runs the employee statement and stands on the card of that counter, else on the first.
    void obnovPracovniky(qint64 naPocitadlo);
    void pracovnikZmenen();
    void sloupecZmenen();
    void nastavNahrady(const sloupce::RadekRidici &s);
    void nastav_panely_pro_zadani_bezneho_tiskopisu();
    void proved_vypocet_na_beznem_tiskopisu();
    void vstup(QWidget *pole);
    void odchod(QWidget *pole);
    void zapis(bool nemazat);
    void poZapisu();
    void vyprazdni(bool vse);
    qint64 aktualniPocitadlo() const;
    std::vector<QWidget *> ukazanaPole() const;

    StavMezd *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_pracovnici, *m_sloupce;
    NastaveniFirmy m_nastaveni; // the compensation columns offered
    std::vector<sloupce::RadekRidici> m_radky;
    std::map<std::pair<int, int>, double> m_sumy;
    double m_castka = 0;
    bool m_zmeneno = false;
    bool m_kontroluji = false;
    TForm50 *m_blokovane = nullptr;
};

// Registers "Hrubé mzdy a náhrady" with the main window.
void registrujHrubeMzdy();

} // namespace payroll
