#pragma once
// "ZADÁVÁME  POHYBY": the screen on which a month's movements are entered. The user picks a group,
// a category with its stable and a movement; the screen shows the one panel the movement needs,
// prepared with starting values, animal lists and target boxes, and checks it after every change.
// Saving the document plugs in through registrujZapisPohybu.
#include "livestock/app/windows.h"
#include "livestock/movements/entry_checks.h"
#include "livestock/movements/entry_selection.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QStringListModel;
class QTableWidget;

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm14;
class TForm44;
class TForm15;
class TForm16;

// The save of the active panel; the screen has checked it and found nothing wrong.
using UlozeniPohybu = std::function<void(TForm14 &screen)>;
void registrujZapisPohybu(UlozeniPohybu zapis);

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);
    ~TForm14() override;

    // Shows the screen modally over the accepted month.
    void otevri(PredaniZvirat &predani, PrijatyMesic &mesic);

    void FormShow();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void Nastav_panely(bool vychozi);
    void Nastav_panely_pro_zadavani_udaju();
    void Zobrazit_vychozi_hodnoty();
    QString predsazena_cena() const;
    void smazat_udaje(int rezim);
    int Vybrana_staj();
    // Proved_kontrolu_a_vypocty of the active panel, ending in Konecne_hlaseni_o_chybach.
    void Proved_kontrolu_a_vypocty();
    void acZapisExecute();
    void acZpetExecute();
    void acStavyPodleSkupinExecute();
    void acStavyPodleKatExecute();
    void acStavyPodleKatStajiExecute();
    void acDodavateleOdberateleExecute();

    // What the save reads.
    int panel() const { return m_panel; }
    const QString &radek_pohybu() const { return m_radek_pohybu; }
    const QString &radek_kategorie() const { return m_radek_kategorie; }
    int zadavany_mesic() const;
    double kc_pohybu() const { return m_kontrola.kc_pohybu; }
    const VysledekKontroly &kontrola() const { return m_kontrola; }
    VstupKontroly vstup() const; // the active panel's fields as the check reads them
    QStringList seznam_zvirat(int panel) const;
    PredaniZvirat *predani() const { return m_predani; }
    PrijatyMesic *mesic() const { return m_mesic; }
    // After a save: the animal list of the active panel read anew, then the check.
    void obnov_seznam();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Layout (entry_form_layout.cpp).
    void vytvor_levy_panel();
    void vytvor_panely();
    QWidget *panel_skupinovy(int cislo);
    QWidget *panel_seznamu(int cislo);
    QWidget *panel_21();
    framework::TklEdit *edit(const QString &nazev, int delka = 0);
    QLabel *stitek(const QString &nazev, const QString &text = QString());
    QComboBox *kombo(const QString &nazev);
    QTableWidget *tabulka_presunu(const QString &nazev);
    void propoj();
    void ukaz_jednotky_cen(); // the price fields' units, by the chosen category

    // Lists and target boxes.
    void Napln_seznam(int panel);
    void oznac_vse(int panel, bool ano);
    void prepni_znacku(int panel);
    void prepocitej(int panel);
    void hledej(int panel);
    void Napln_combo(QComboBox *box, const QStringList &polozky, bool vybrat_jedinou);
    void ComboBox1Change();
    void Edit23Change();
    void Button4Click();
    void ComboBox5Change();
    void ComboBox8Change();
    void napln_memo();
    void zmena();
    void vstup_do_ceny(framework::TklEdit *cena);
    void prepocti_povyseni();
    void nastav_pole(const QString &nazev, bool povolit);
    void Konecne_hlaseni_o_chybach();
    void presun_fokus();

    PredaniZvirat *m_predani = nullptr;
    PrijatyMesic *m_mesic = nullptr;
    QString m_radek_pohybu, m_radek_kategorie;
    int m_panel = 0;
    int m_staj = 0;
    VychoziHodnoty m_vychozi;
    QString vychozi_datum, vychozi_doklad;
    VysledekKontroly m_kontrola;
    bool m_kontroluje = false;

    QHash<QString, framework::TklEdit *> m_edity;
    QHash<QString, QLabel *> m_stitky;
    QHash<QString, QComboBox *> m_kombo;
    QHash<int, QWidget *> m_stranky;
    QHash<int, QListView *> m_seznamy;
    QHash<int, QStringListModel *> m_modely;
    QHash<int, QGroupBox *> m_skupiny_seznamu;
    QHash<int, QLabel *> m_pocty, m_soucty;
    QHash<int, framework::TklEdit *> m_hledani;
    QHash<int, QPushButton *> m_hledej;
    QHash<int, QTableWidget *> m_tabulky;

    QListWidget *ListBox1, *ListBox2, *ListBox3, *ListBox9;
    QGroupBox *gbSku, *gbKat, *gbPoh, *gbVy1, *gbVy2, *gbKon;
    QLabel *Label1, *Label84, *lbCekejte, *Label99;
    QStackedWidget *pg;
    QPushButton *btZapis;
    QAction *acZapis, *acZpet, *acProhlizet, *acStavyPodleKatStaji, *acStavyPodleKat, *acStavyPodleSkupin;
    QPlainTextEdit *Memo1;
    QPushButton *Button4;
    QTableWidget *StringGrid1;
    TForm15 *m_form15 = nullptr;
    TForm16 *m_form16 = nullptr;
    TForm44 *m_form44 = nullptr;
    QAction *acDodavateleOdberatele;
    QString m_pole_partnera; // the field "..." was pressed for
};

} // namespace livestock
