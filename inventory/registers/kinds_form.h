#pragma once
// "Druhy pohybů" (TForm2) with its dialog "Pohyb" (TForm4), and "Materiálové skupiny" (TForm43)
// with "Materiálová skupina" (TForm3).
#include "inventory/data/control_record.h"
#include "inventory/data/inventory_registers.h"
#include "ledger/registers/register_list.h"

#include <QDialog>

class QComboBox;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    void load(const DruhPohybu &druh);
    DruhPohybu collect() const;
    void accept() override; // "Uložit": the name is required

    framework::TklEdit *edCislo, *edNazev;
};

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
    void load(const MaterialovaSkupina &skupina, double sazba1, double sazba2);
    MaterialovaSkupina collect() const;
    void accept() override;

    framework::TklEdit *edCislo, *edNazev, *edA, *edB, *edC;
    QComboBox *cbDph;

private:
    double m_sazba1 = 0, m_sazba2 = 0;
};

// Both lists: Insert adds, Enter and double click edit, Delete deletes after "Smazat záznam?".
class SeznamZasob : public ledger::SeznamRegistru {
    Q_OBJECT
public:
    void acSmazatExecute() override;
    void acTiskExecute() override {}

protected:
    SeznamZasob(const Tabulka &t, std::vector<ui::TableColumn> sloupce, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // After "Uložit" of the loaded dialog, writes what it collects over the row (a new one has
    // Pocitadlo 0); a refusal is shown and the grid keeps its row.
    template <class Radek, class Dialog>
    void zapisZDialogu(Dialog &dialog, const Radek &radek, io::Result<qint64> (*zapisRadku)(db::Database &, const Radek &))
    {
        if (!m_db || !potvrzeno(dialog))
            return;
        Radek novy = dialog.collect();
        novy.Pocitadlo = radek.Pocitadlo;
        zapis(zapisRadku(*m_db, novy));
    }
    void zapis(const io::Result<qint64> &zapsano);

private:
    QString m_tabulka;
};

class TForm2 : public SeznamZasob {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    // The company's kinds, and its control record for the derived columns.
    void otevriDruhy(const framework::Firma &firma);
    void acPridatExecute() override;
    void acUpravitExecute() override;
    TForm4 *detail();

private:
    void uprav(const DruhPohybu &druh);
    RidZas m_rid;
    TForm4 *m_detail = nullptr;
};

class TForm43 : public SeznamZasob {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);
    // The company's groups, and its VAT rates for the dialog.
    void otevriSkupiny(const framework::Firma &firma);
    void acPridatExecute() override;
    void acUpravitExecute() override;
    TForm3 *detail();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void uprav(const MaterialovaSkupina &skupina);
    double m_sazba1 = 0, m_sazba2 = 0;
    TForm3 *m_detail = nullptr;
};

} // namespace inventory
