#pragma once
// "Počáteční stavy hromadné evidence" (TForm8) and "Pořízení počátečních stavů položkové
// evidence" (TForm9): the opening rows of the year in a grid, a new row typed below it.
#include "livestock/registers/opening_balances.h"
#include "livestock/registers/register_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

class PocatecniStavy : public SeznamZvirat {
    Q_OBJECT
public:
    void acPridatExecute() override {}
    void acOpravitExecute() override {}
    void acTiskExecute() override {}
    void acSmazatExecute() override;
    void acUlozitExecute();
    ZadaniPocatku collect() const;

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5; // category, stable, pieces, kilograms, crowns
    QLabel *lbKategorie, *lbStaj;
    QAction *acUlozit;

protected:
    PocatecniStavy(const QString &jmeno, const QString &titulek, std::vector<ui::TableColumn> sloupce, QWidget *parent);
    void FormShow() override;
    void nastavAkce() override;
    virtual bool polozkove() const = 0;
    virtual QString otazkaSmazani() const = 0;
    virtual QString tabulka() const = 0;
    virtual void vyprazdni();
    void ukazNazvy();
    framework::TklEdit *pole(const char *jmeno, int delka, bool desetinne);
    std::vector<QWidget *> m_pole; // in the order of PolePocatku
    RazitkoZapisu m_razitko;
};

class TForm8 : public PocatecniStavy {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    void spocitejCenu();
    QLabel *lbCena;

protected:
    QString dotaz() const override;
    bool polozkove() const override { return false; }
    QString otazkaSmazani() const override;
    QString tabulka() const override { return QStringLiteral("Zvi_hrom"); }
    void vyprazdni() override;
};

class TForm9 : public PocatecniStavy {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);
    void btDoplnClick();

    framework::TklEdit *Edit6, *Edit7, *Edit8, *Edit9; // accumulated accounting, tax, start month, code
    QPlainTextEdit *Memo1;
    QPushButton *btDopln;

protected:
    QString dotaz() const override;
    bool polozkove() const override { return true; }
    QString otazkaSmazani() const override;
    QString tabulka() const override { return QStringLiteral("Zvi_pol"); }
    void vyprazdni() override;
};

} // namespace livestock
