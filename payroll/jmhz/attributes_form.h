#pragma once
// "Atributy": the attribute register of the templates database, filtered, edited and deleted.
#include "payroll/jmhz/attribute_register.h"

#include <QDialog>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

class TAtributy : public QDialog {
    Q_OBJECT
public:
    explicit TAtributy(QWidget *parent = nullptr);
    bool zobraz(const QString &dirSablony); // false when the register is missing (the user has been told)

    void btFiltrovatClick();
    void btVseClick();
    void acPridatExecute();
    void acUlozitExecute();
    void acStornoExecute();
    void acSmazatExecute();
    void acZpetExecute();
    void acNahledExecute();
    // The rows of the current filter as the print's data set `atributy`.
    void pripravNahled(report::TemplateReport &r);
    QString aktualniId() const;

    jmhz::FiltrAtributu filtr() const;
    jmhz::Atribut collect() const;
    void load(const jmhz::Atribut &a);

    QComboBox *cbTrideni;
    QLineEdit *edFAtribut, *edFNazev, *edFFunkce, *edFInformace;
    QCheckBox *cbCiselniky;
    QPushButton *btFiltrovat, *btVse;
    ui::DataGrid *grid;
    ui::TableModel *model;
    QTabWidget *stranky;
    QLineEdit *edAtribut, *edNazev, *edCiselnik, *edPokyny, *edFunkce, *edKorekce, *edParametry;
    QPlainTextEdit *memInformace, *memChyby;
    QWidget *pnUlozit;
    QAction *acPridat, *acUlozit, *acStorno, *acSmazat, *acZpet, *acNahled;
    bool zmeneno = false, pridavani = false, chyby = false;

protected:
    void reject() override;

private:
    void otevri(const QString &naId);
    void nactiRadek();
    void zmena();
    void aktualizuj();
    bool mohuOdejit();

    std::optional<db::Database> m_sablony;
    int m_radek = -1;
    bool m_nacitani = false;
};

void registrujAtributy();

} // namespace payroll
