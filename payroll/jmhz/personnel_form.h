#pragma once
// "Personalistika": the employees' personnel data for the employer reporting, stored in `karty`.
#include "framework/base/company_context.h"
#include "payroll/jmhz/personnel.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

class TPersonalistika : public QDialog {
    Q_OBJECT
public:
    explicit TPersonalistika(QWidget *parent = nullptr);
    void zobraz(const framework::Firma &firma);

    void acUlozitExecute();
    void acStornoExecute();
    void acObnovitExecute();
    void acSloupecExecute();
    void acZpetExecute();
    int aktualniCislo() const; // -1 when none

    jmhz::Hodnoty collect() const;
    void load(const jmhz::Hodnoty &h);
    QLineEdit *text(const QString &atribut) const { return m_texty.value(atribut); }
    QCheckBox *zaskrtnuti(const QString &atribut) const { return m_zaskrtnuti.value(atribut); }
    // a code list's key as the picker would set it (with the name of a municipality for its code)
    void nastavKod(const QString &atribut, const QString &klic, const QString &popis = {});

    ui::DataGrid *grid;
    ui::TableModel *model;
    QTabWidget *stranky;
    QWidget *pnUlozit;
    QAction *acUlozit, *acStorno, *acObnovit, *acSloupec, *acZpet;
    bool zmeneno = false, pridavani = false, chyby = false;

protected:
    void reject() override;

private:
    void otevri(int naCislo);
    void nactiZamestnance();
    void zmena();
    void aktualizuj();
    bool mohuOdejit();

    std::optional<db::Database> m_mzdy;
    QHash<QString, QLineEdit *> m_texty;
    QHash<QString, QCheckBox *> m_zaskrtnuti;
    QString m_sloupec; // the free column's element; lasts for the run
    int m_radek = -1;
    int m_cislo = -1; // the employee whose data the fields hold
    bool m_nacitani = false;
};

void registrujPersonalistiku();

} // namespace payroll
