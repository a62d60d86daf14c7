#pragma once
// The monthly posting of long-term assets (TForm4) with its prescription grid, and the dialog of
// one prescription row (TForm5).
#include "assets/app/company_opening.h"
#include "assets/posting/asset_posting.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QListWidget;
class QProgressBar;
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

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    // The row to edit; a counter of 0 appends a new one.
    void priprav(db::Database &invMaj, qint64 pocitadlo, const zuctovani::RadekPredpisu &r);
    void Button2Click(); // Uložit
    qint64 pocitadlo() const { return m_pocitadlo; }

private:
    db::Database *m_db = nullptr;
    qint64 m_pocitadlo = 0;
    framework::TklEdit *Edit1;
    std::array<framework::TklEdit *, 8> m_u{};
    QRadioButton *rbPorizovaci, *rbZustatkova;
};

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    void nastavStav(StavMajetku &stav);

    void acUctujExecute();
    void Button2Click(); // Přidat
    void Button3Click(); // Opravit
    void Button4Click(); // Smazat
    void Button7Click(); // Tisk
    TForm5 *predpis();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void proved_kontrolu_zadani();
    void nactiPredpis(qint64 naRadek = 0);
    void butonky_nastavit(bool b);
    void nastavJednotku();
    std::optional<std::pair<qint64, zuctovani::RadekPredpisu>> aktualniRadek() const;

    StavMajetku *m_stav = nullptr;
    std::unique_ptr<db::Database> m_invMaj;
    bool m_preruseno = false;
    framework::TklEdit *Edit1, *Edit2, *Edit3;
    QCheckBox *scUctovat;
    QListWidget *lbKody;
    QProgressBar *m_prubeh;
    QAction *acUctuj;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    TForm5 *m_predpis = nullptr;
};

// Opens the posting from the main window's action "Zúčtování".
void registerPostingWindows();

} // namespace assets
