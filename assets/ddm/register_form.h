#pragma once
// The small-asset register (TForm14) with its item editor (TForm15).
#include "assets/app/company_opening.h"
#include "assets/ddm/item_editor.h"
#include "assets/ddm/small_assets.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace assets {

class TForm19;
class TForm26;
class TForm27;

class TForm15 : public EditorPolozky {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
    void nacti(const PolozkaDdm &p, bool nova);
    PolozkaDdm polozka() const;

private:
    PolozkaDdm m_p;
};

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);
    ~TForm14() override;
    // The program's state; the order goes back to "inventární číslo", the filters stay.
    void nastavStav(StavMajetku &stav);

    void Filtruj_DKP(qint64 naRadek = 0);
    void Button2Click(); // Zařadit
    void Button3Click(); // Opravit
    void Button4Click(); // Smazat
    void Button8Click(); // Vyřadit
    void Button9Click(); // Prohlížet vyřazené
    void Button10Click(); // Tisknout vyřazené
    void Button7Click(); // Výběry
    TForm15 *editor();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void vsechnyFiltry();
    void DataSource2DataChange();
    std::optional<PolozkaDdm> aktualni() const;
    qint64 aktualniPocitadlo() const;

    StavMajetku *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    std::array<framework::TklEdit *, 5> m_filtr{};
    std::array<QRadioButton *, 6> m_trideni{};
    QLabel *Label3;
    QPushButton *Button2, *Button3, *Button4, *Button7, *Button8, *Button9, *Button10;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QPointer<TForm15> m_editor;
    QPointer<TForm19> m_vybery;
    QPointer<TForm26> m_vyrazeni;
    QPointer<TForm27> m_vyrazene;
};

// "Aktualizace", "Výběry" and "Osoby a skupiny" of the small assets.
void registerSmallAssetWindows();

} // namespace assets
