#pragma once
// The register of long-term assets: a filtered, sorted grid over Him with the current asset's year
// on three tabs; adding, correcting, deleting and splitting go through here.
#include "assets/app/company_opening.h"
#include "assets/register/register_logic.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
}

namespace assets {

class TForm3;
class TForm32;
class TForm35;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // The program's state: the year, the folders, the control record the card's tax switch changes.
    void nastavStav(StavMajetku &stav);
    // The card and the split dialog, for the caller that drives them (tests, the scenario).
    TForm3 *karta();
    TForm35 *rozdeleni();

    void requery();
    void acVseExecute();
    void Button3Click();  // Přidat
    void Button4Click();  // Opravit
    void Button5Click();  // Smazat
    void BitBtn1Click();  // Rozdělit
    void Button11Click(); // Hledat v ostatních letech

protected:
    void showEvent(QShowEvent *e) override;

private:
    void FormShow();
    void dsHimDataChange();
    void zobrazit_data_na_displeji();
    void naRadek(qint64 pocitadlo);
    std::optional<Majetek> aktualni() const;
    QWidget *zakladniInformace();
    QWidget *podrobnosti();

    StavMajetku *m_stav = nullptr;
    std::unique_ptr<db::Database> m_db;
    qint64 zalozka = 0;

    framework::TklEdit *scfInvCislo;
    QButtonGroup *scZobrazit;
    QComboBox *scTridit;
    QAction *acVse, *acZpet;
    QPushButton *BitBtn2, *Button3, *Button4, *Button5, *BitBtn1, *Button11;
    QLabel *Label81;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QTabWidget *PageControl1;
    QListWidget *ListBox1, *ListBox2;
    QHash<QString, QLabel *> m_hodnoty;  // labels of the first tab by name
    QPointer<TForm3> m_karta;
    QPointer<TForm35> m_rozdeleni;
    QPointer<TForm32> m_hledani;
};

// Opens the register from the main window's action "Aktualizace" of long-term assets.
void registerRegisterWindows();

} // namespace assets
