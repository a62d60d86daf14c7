/*
 * Declares the window that owns the state between opening the folder and each change. otevri
 * copies what it needs from StavMezd, so later calls work from the members and not from the
 * caller's object. The actions and buttons call the public handlers, while the protected overrides
 * supply the base list with its query and the enabled state of its actions.
 */
#pragma once
// "Fixní položky" (TForm11): the folder's fixed items with their sums per column and the bulk
// operations; its editor (TForm12) and the amount grid (TForm75) have headers of their own.
#include "payroll/fixed/fixed_amounts_form.h"
#include "payroll/fixed/fixed_item_editors.h"
#include "payroll/fixed/fixed_items.h"
#include "payroll/registers/register_list.h"

#include <functional>
#include <map>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

struct StavMezd;

class TForm11 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
    void otevri(const StavMezd &stav);
    TForm12 *editor();
    TForm75 *opravaKorun();

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acOpravaKorunExecute();
    void acNahledExecute();
    void acKamExecute();
    void btPridejClick();
    void btVynulujClick();
    void btSmazClick();
    void trideniZmeneno(int i);
    void Sumarizace();

    // These pointers have no initial value; the constructor sets them all.
    QAction *acPridat, *acUpravit, *acSmazat, *acOpravaKorun, *acNahled, *acKam, *acZpet;
    QComboBox *cbTrideni;
    framework::TklEdit *edOd, *edDo, *edPridejSloupec, *edProSloupec;
    QPushButton *btPridej, *btVynuluj, *btSmaz;
    QLabel *lbCekejte;
    ui::DataGrid *DBGridSumy;

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    void showEvent(QShowEvent *event) override;

private:
    void naPrvniMisto(const QString &pole);
    void uprav(qint64 pocitadlo, const ZadaniFixni &z, const QString &kdo);
    void poHromadne(const io::Result<int> &r, framework::TklEdit *edit, const std::function<QString(int)> &zprava);
    int m_index = 0; // 0 entry order, 1 By_Sloupec, 2 By_Cislo
    // All bounds are 0, meaning no module defined, until otevri fills them.
    ModulyFixnich m_moduly;
    SeznamyMezd m_sloupce;
    // Employee number to name, a snapshot taken by otevri.
    std::map<int, QString> m_jmena;
    ui::TableModel *m_sumy;
    // Null until editor() or opravaKorun() is first called, so go through those and not the
    // pointers.
    TForm12 *m_editor = nullptr;
    TForm75 *m_oprava = nullptr;
    int m_rok = 0;
    QString m_firma, m_hlavicka, m_dirMzdy;
};

void registrujFixniPolozky();

} // namespace payroll
