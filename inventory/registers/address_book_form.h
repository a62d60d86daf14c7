#pragma once
// "Adresy" (TForm23) over the ledger's address book, for the document form's supplier or customer,
// and "Adresa" (TForm24), the record dialog.
#include "framework/base/company_context.h"
#include "inventory/registers/address_book.h"
#include "ledger/adresar/address_detail_form.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;

namespace framework {
class TklEdit;
}

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);
    void load(const ledger::Adresa &a);
    ledger::Adresa collect() const;
    void btOkClick(); // "Uložit": refuses a number 0 or below

    framework::TklEdit *edCislo, *edRadek1, *edRadek2, *edRadek3, *edRadek4, *edPsc, *edIco, *edDic,
        *edZkraceny, *edSuOd, *edAuOd, *edStOd, *edSuDo, *edAuDo, *edStDo, *edUcet, *edKodBanky;

private:
    ledger::BoxyAdresy boxy() const;
    ledger::Adresa m_adresa;
};

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);
    ~TForm23() override;

    // Points the window at the company's local ledger folder, all addresses by number, the mode.
    void otevri(const framework::Firma &firma, RezimAdres rezim);
    // After "Vybrat" closed the window: what the document form takes over.
    const std::optional<VybranaAdresa> &vysledek() const { return m_vysledek; }

    void Filtruj_adresy();
    void Button6Click(); // "Filtruj"
    void Button7Click(); // "Vše"
    void Button1Click(); // "Přidat"
    void acUpravitExecute();
    void acSmazatExecute();
    void btVybratClick();
    void acZpetExecute();
    TForm24 *detail();

    ui::DataGrid *grid() const { return DBGrid1; }
    QComboBox *scTrideni;
    framework::TklEdit *edAdresa;
    QLabel *lbPocet;
    QAction *acPridat, *acUpravit, *acSmazat, *acVybrat, *acZpet, *acFiltruj, *acVse;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rebuilds the query and stands on the row of that Pocitadlo, else on the first.
    void znovu(const QVariant &naKlic);
    QVariant aktualniKlic() const;
    std::optional<ledger::Adresa> aktualni() const;
    void poZmene(const QVariant &naKlic); // the end of Přidat, Upravit and Smazat
    void DataSource2DataChange();

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    RezimAdres m_rezim = RezimAdres::Dodavatel;
    std::optional<VybranaAdresa> m_vysledek;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    TForm24 *m_detail = nullptr;
};

} // namespace inventory
