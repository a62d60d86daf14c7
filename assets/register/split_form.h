#pragma once
// The split of an asset into two parts: inventory numbers of both, the first part's entry price and
// accumulated depreciation typed, the second part's shown as what is left.
#include "assets/register/asset_split.h"

#include <QDialog>

class QLabel;

namespace framework {
class TklEdit;
}

namespace assets {

class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);

    // Prepared for the asset, shown modally; true after the two parts were written.
    bool otevri(const Majetek &m, db::Database &invMaj);
    void priprav(const Majetek &m, db::Database &invMaj);
    void Button2Click();  // Uložit

    // Runs between the append of the second part and the rewrite of the first (tests).
    void nastavPoPripojeni(std::function<void()> f) { m_poPripojeni = std::move(f); }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Edit3Change();
    void Edit4Change();

    Majetek m_puvodni;
    db::Database *m_db = nullptr;
    bool m_cenaZmenena = false, m_opravkyZmeneny = false;
    std::function<void()> m_poPripojeni;
    QLabel *Label9, *Label7, *Label10, *Label13, *Label11, *Label14;
    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4;
};

} // namespace assets
