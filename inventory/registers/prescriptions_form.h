#pragma once
// "Účetní předpis" (TForm11): the prescription grid, its error list and the two saves.
#include "framework/base/company_context.h"
#include "inventory/registers/prescriptions.h"

#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace inventory {

class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
    ~TForm11() override;

    // Reads the groups, kinds and prescriptions of the company and builds the grid.
    void otevri(const framework::Firma &firma);
    void udelej_tabulku();
    void udelej_komplexni_kontrolu();
    void dalsi_bunka(); // Enter: right, then the next row, from the last row back to the first
    bool zapis_ucetni_predpisy();
    void Button2Click(); // "Uložit"
    void Button3Click(); // "Uložit a tisk"
    const MrizkaPredpisu &mrizka() const { return m_mrizka; }

    QTableWidget *StringGrid1;
    QListWidget *ListBox1;
    QPushButton *Button2, *Button3, *btStorno;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bunkaZmenena(int radek, int sloupec);

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    MrizkaPredpisu m_mrizka;
    bool m_plnim = false;
};

} // namespace inventory
