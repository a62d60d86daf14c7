#pragma once
// "Kategorie" (TForm4): the categories and groups with the details of the current one, and the
// dialog "Kategorie" (TForm5) whose error list is recomputed whenever a field is left.
#include "livestock/registers/category_rules.h"
#include "livestock/registers/register_window.h"

class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

// The unit of a category's price: "Kč/ks" kept per piece, "Kč/kg" per kilogram.
QString jednotkaCeny(bool zaKus);

// The category a dialog collects, its texts turned into the stored values.
Kategorie kategorieZeZadani(const ZadaniKategorie &z, int cena, int evidence, bool ue);

class TForm36;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    void load(db::Database &zvirata, qint64 pocitadlo, const Kategorie &k, const Ciselniky &c);
    ZadaniKategorie collect() const;
    void Hledej_chyby();
    void acUlozitExecute();
    void acVykonyExecute(); // "Povolené výkony a účty"
    QString dirUcet;        // the ledger folder the viewer reads

    framework::TklEdit *edCislo, *edNazev, *edSU, *edAU, *edVykon, *edCenaPrichovku, *edCenaPrirustku;
    framework::TklEdit *edUcetniSkupina, *edUcetniOdpisovaSkupina, *edUcetniProcento, *edSkp;
    framework::TklEdit *edDanovaSkupina, *edDanoveProcento, *edKteryRok;
    framework::TklEdit *edA, *edB, *edC, *edD;
    QCheckBox *cbUE;
    QComboBox *rgCena, *rgEvidence;
    QLabel *lbJednotkaPrichovku, *lbJednotkaPrirustku; // the prices' unit by "Cenu sledovat za"
    QGroupBox *Panel1, *Panel2; // the category panel, the fixed-asset panel inside it
    QPlainTextEdit *Memo1;      // the error list
    QAction *acUlozit;

private:
    void cisloOpusteno();
    void evidenceZmenena();
    void ukazJednotkyCen();
    db::Database *m_db = nullptr;
    const Ciselniky *m_ciselniky = nullptr;
    qint64 m_pocitadlo = 0;
    QString m_puvodni;
    TForm36 *m_vykony = nullptr;
};

class TForm4 : public SeznamZvirat {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    void acPridatExecute() override;
    void acOpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    TForm5 *dialog();

    QLabel *lbDetail; // the details of the current row

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    void FormShow() override;

private:
    void ukazDetail();
    void poZmene() override;
    TForm5 *m_dialog = nullptr;
};

// The lines of the details (step of the list window) and of the print for one category.
QStringList detailKategorie(const Kategorie &k, const Ciselniky &c, bool &chybnaPolozka);

} // namespace livestock
