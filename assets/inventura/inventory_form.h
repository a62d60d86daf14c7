#pragma once
// The stock-taking lists (TForm22) and their report (TForm136).
#include "assets/app/company_opening.h"
#include "assets/inventura/stocktaking.h"
#include "platform/report/report.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace assets {

class TForm136 {
public:
    TForm136(const framework::FiremniUdaje &firma, int rok);
    ~TForm136();
    // The rows of the work table in the list's order, grouped as asked; room names from Mistnost.
    void nactiData(db::Database &invMaj, const QString &tabulka, const inventura::Zadani &z);
    report::Report &QuickRep1() { return *m_report; }

private:
    std::unique_ptr<report::Report> m_report;
    QHash<qint64, QString> m_mistnosti;
    inventura::Trideni m_trideni = inventura::Trideni::MistnostCislo;
    double m_vstupni = 0, m_zustatkova = 0, m_opravky = 0, m_ddm = 0;
};

class TForm22 : public QDialog {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);
    void nastavStav(StavMajetku &stav);
    inventura::Zadani zadani() const;
    void hlavni_blok();

private:
    void CheckBox2Click();
    StavMajetku *m_stav = nullptr;
    bool m_preruseno = false;
    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    framework::TklEdit *scMajUcetSUOd, *scMajUcetSUDo, *scMajUcetAUOd, *scMajUcetAUDo, *scCenaOd, *scCenaDo;
    QComboBox *scTridit;
    QCheckBox *cbDm, *cbDdm, *cbNovyList;
    QRadioButton *rbSoupis, *rbSeznam;
    QWidget *m_cena;
    QAction *acTisk, *acPrerusit, *acZpet;
    QProgressBar *m_prubeh;
};

// "Místnosti" and "Inventurní soupis a místní seznam".
void registerStocktakingWindows();

} // namespace assets
