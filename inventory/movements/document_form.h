#pragma once
// "Podklady pro příjmy a výdaje" (TForm8): one receipt or issue line for the hub's current item,
// its check list rebuilt on every key, the unit sales price calculator, and the save.
#include "framework/base/company_context.h"
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    // Shows the form for the item of that Pocitadlo; the header survives from the last line.
    void otevri(const framework::Firma &firma, qint64 pocitadlo);
    bool ulozeno() const { return m_ulozeno; }

    void nastav_vychozi_udaje();
    void zablokuj_nezadavane_udaje();
    void proved_uplnou_kontrolu();
    void spocitej_konecny_stav(int p);
    void btOkClick();
    void acStornoExecute();
    void Button10Click(); // "Kalkulační jednotky"
    void Button9Click();  // the allowed performances
    void BitBtn1Click();  // "Doklady v měsíci"
    void Button6Click();  // clears the supplier
    void adresa(bool dodavatel); // Button7 / Button8
    void dosad(int uroven);      // Button3 .. Button5

    QDateEdit *edDatum;
    framework::TklEdit *edDoklad, *edPohyb, *edMnozstvi, *edCena, *edCelkem, *edText, *edStredisko, *edVykon,
        *edDodList, *edObdobi;
    std::array<framework::TklEdit *, 4> edInd;
    std::array<QLabel *, 4> lbInd;
    QLabel *lbPohyb, *lbSklad, *lbMatSk, *lbSkupina, *lbNomenklatura, *lbNazev, *lbMJ;
    QLabel *lbVychoziMnozstvi, *lbVychoziCena, *lbVychoziKc, *lbKonecneMnozstvi, *lbKonecnaCena, *lbKonecneKc;
    std::array<std::array<QLabel *, 3>, 6> lbKalkulace;
    QGroupBox *gbKalkulace, *gbDodavatel, *gbFakturace;
    framework::TklEdit *edDodavatel;
    std::array<framework::TklEdit *, 4> edDodAdr;
    framework::TklEdit *edOdberatel, *edOdbMisto, *edPrirazkaProc, *edPrirazkaKc, *edCenaBezDph, *edProcentoDph,
        *edCenaSDph;
    std::array<QLabel *, 4> lbOdbAdr;
    QLabel *lbOdbMisto, *lbDph, *lbCelkemBezDph, *lbCelkemDph, *lbCelkemSDph;
    QPushButton *btOk, *btStorno, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10,
        *BitBtn1;
    QPlainTextEdit *mKontrola;
    QAction *acStorno, *acZapsat;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poKlavese(QObject *box, int klavesa, bool prepocitavaci);
    void kalkulacka(QObject *box);
    void celkemFakturace();
    void hledej_adresu_pro_faktury();
    void hledej_adresu_pro_dodavatele();
    void Hledej_odberni_misto();
    int druh() const;
    void rozmistiBloky();

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db, m_ucet;
    RidZas m_rid;
    QStringList m_vykony;
    std::optional<std::vector<qint64>> m_kalk;
    double m_sazba1 = 0, m_sazba2 = 0, m_dphSkupiny = 0;
    QGridLayout *m_bloky = nullptr;
    PolozkaCeniku m_polozka;
    bool m_ulozeno = false;
};

} // namespace inventory
