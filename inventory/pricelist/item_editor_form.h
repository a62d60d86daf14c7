#pragma once
// "Ceníková položka" (TForm7): one price-list item, its three selling-price levels recomputed
// while typing, and its save.
#include "framework/base/company_context.h"
#include "inventory/pricelist/item_editor.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    // The item of that Pocitadlo, or a new one (0); the rates for the VAT check.
    void otevri(const framework::Firma &firma, qint64 pocitadlo);
    // The saved item after "Uložit".
    std::optional<qint64> ulozena() const { return m_ulozena; }

    void acUlozitExecute();
    void acVynulovatExecute();
    void acCiselnikMJExecute();
    bool nova() const { return m_nova; }

    framework::TklEdit *edSklad, *edSkupina, *edNomenklatura, *edNazev, *edMJ, *edMnozstvi, *edCena, *edCelkem, *edDph;
    // per level A, B, C: markup %, markup Kč, price without VAT, VAT, price with VAT
    std::array<std::array<framework::TklEdit *, 5>, 3> edUroven;
    QLabel *lbSkupina;
    QCheckBox *cbNulovaCena;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Kalkulace kalkulace(bool *ok) const; // the boxes; a box that is no number is reported
    void zobraz(const Kalkulace &k, const QObject *krome = nullptr);
    void prepocitej(QObject *box);
    void urovenPodleProcenta(int uroven);
    framework::TklEdit *boxKalkulace(int uroven, int sloupec) const { return edUroven[std::size_t(uroven)][std::size_t(sloupec)]; }

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    PolozkaCeniku m_polozka;
    Klic m_klic;
    bool m_nova = true;
    double m_sazba1 = 0, m_sazba2 = 0;
    std::optional<qint64> m_ulozena;
};

} // namespace inventory
