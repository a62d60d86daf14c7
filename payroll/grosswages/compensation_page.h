#pragma once
// The page "Náhrady 2011" of the gross-wage entry: a sickness, quarantine, care or maternity period
// of the current employee, its funds from the work calendars and the compensation, written as one
// gross-wage row with its compensation record.
#include "payroll/grosswages/compensation.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;

namespace framework {
class TklEdit;
}

namespace payroll {

class StrankaNahrad : public QWidget {
    Q_OBJECT
public:
    struct Kontext {
        db::Database *mzdy = nullptr;
        int mesic = 1, rok = 0;
        QString dirSablony;
        std::function<std::optional<KartaZadani>()> karta;
        // After a write, with the row's counter: the window marks itself changed and reloads.
        std::function<void(qint64)> poZapisu;
    };

    explicit StrankaNahrad(QWidget *parent = nullptr);

    // A compensation column was chosen: the page starts empty for its kind.
    void nastav(const Kontext &k, const sloupce::RadekRidici &s, int druh);
    void vymaz_nahradu();
    // Another employee: what was computed for the previous one is dropped.
    void pracovnik(int cislo);
    ZadaniNahrady zadani() const;
    // The check and, when it passes, the write (the page's "Zapsat" and F2).
    void acZapsatNahraduExecute();

    void spocitej_fondy();
    void dohledej_prumerny_vydelek();
    void spocitej_redukovany_vydelek();
    void spocitej_hod_nahradu_A();
    void spocitej_hod_nahradu_B();
    void spocitej_nahradu_A();
    void spocitej_nahradu_B();
    void spocitej_celkovou_nahradu();

    framework::TklEdit *edDoklad, *edOd, *edDo, *edFondA, *edFondB, *edFondC, *edPrumer, *edRedukovany, *edHodA,
        *edHodB, *edNahradaA, *edNahradaB, *edCelkem, *edKalendarnich, *edPracovnich;
    QLabel *lbNadpis, *lbPasmoA, *lbPasmoB, *lbPasmoC;
    QWidget *pnVysledek, *pnFondA;
    QAction *acZapsatNahradu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void odchod(QObject *pole);
    SazbyNahrady sazby();

    Kontext m_k;
    sloupce::RadekRidici m_sloupec;
    int m_druh = 0;
    bool m_upraveno = false;
    bool m_varovano = false;
    int m_cislo = 0; // the employee the page was filled for
};

} // namespace payroll
