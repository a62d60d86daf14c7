#pragma once
// "Hledání jedné položky za více let": the folders in which the register's asset number was found,
// and its inventory card over those years, month by month or one line a year.
#include "assets/app/company_opening.h"
#include "assets/search/asset_search.h"

#include <QDialog>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace assets {

class TForm33;
class TForm34;

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);
    ~TForm32() override;

    // The register's entry: fills the list for the asset, sets the heading "IČ  <number>  -  <name>"
    // and shows the window modally.
    int hledej(const StavMajetku &stav, const QString &invCislo, const QString &nazev);
    // Rebuilds the list over the data root; names the folders that could not be searched.
    void Udelej_obsah_pro_nabidku(const StavMajetku &stav, const QString &invCislo);

    const std::vector<hledani::Nalez> &nalezy() const { return m_nalezy; }

    void Button2Click(); // "Tisk položkový"
    void Button3Click(); // "Tisk sumární"
    void Button4Click(); // "Smazat"
    void acZpetExecute();

private:
    void Butonky(bool zapnout);
    template <typename Tisk, typename Napln>
    void tiskni(std::unique_ptr<Tisk> &tisk, Napln napln);

    QLabel *Label2;
    QListWidget *ListBox1;
    QPushButton *Button2, *Button3, *Button4;
    QCheckBox *CheckBox1;
    QAction *acZpet;
    StavMajetku m_stav;
    std::vector<hledani::Nalez> m_nalezy; // beside the list's lines, in the same order
    std::unique_ptr<TForm33> m_polozkovy;
    std::unique_ptr<TForm34> m_sumarni;
};

} // namespace assets
