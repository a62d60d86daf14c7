#pragma once
// "Zdravotní pojišťovny a fondy" (TForm26) over Zdr_poj, with its record dialog Tfmz003.
#include "payroll/registers/insurers.h"
#include "payroll/registers/register_list.h"

class QLabel;

namespace framework {
class TklEdit;
class TklComboBox;
} // namespace framework

namespace payroll {

class Tfmz003 : public QDialog {
    Q_OBJECT
public:
    explicit Tfmz003(QWidget *parent = nullptr);
    // A new row (the type chosen) or an existing one (its type fixed by its number).
    void load(const ZadaniPojistovny &z, bool novy);
    ZadaniPojistovny collect() const;
    bool fond() const;
    void scTypChange();
    void scCisloExit();

    framework::TklComboBox *scTyp;
    framework::TklEdit *scCislo, *scNazev, *scUcet, *scKodBanky, *scVariabilni, *scKonstantni, *scSpecificky, *scKodZp;
    QLabel *lbPoznamka;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TForm26 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);
    void otevri(const QString &dirMzdy);
    Tfmz003 *editor();

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();

    QAction *acPridat, *acUpravit, *acSmazat, *acZpet;

protected:
    QString dotaz() const override;
    void nastavAkce() override;

private:
    Tfmz003 *m_editor = nullptr;
    QString m_dir;
};

} // namespace payroll
