#pragma once
// "ARES": what the business register answers for an IČO, one box per value to take over.
#include "ledger/adresar/ares_lookup.h"

#include <QDialog>

#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

namespace ledger {

class TFAres : public QDialog {
    Q_OBJECT
public:
    explicit TFAres(QWidget *parent = nullptr);

    // Looks the IČO up and fills the boxes; runs each time the window shows.
    void FormActivate();
    AresVolby volby() const;

    void setNastaveni(const AresNastaveni &n) { m_nastaveni = n; }

    QString ico; // input
    AresUdaje udaje; // nazev, ulice, cp, co, obec, castobce, psc, dic

    QCheckBox *cbNazev, *cbUlice, *cbCp, *cbCo, *cbObec, *cbCastObce, *cbPsc, *cbDic;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<std::pair<QCheckBox *, QString *>> boxy();

    QLabel *Label1;
    QPushButton *btPrenest;
    QAction *acPrenest, *acZpet;
    std::optional<AresNastaveni> m_nastaveni; // tests; the setting otherwise
};

} // namespace ledger
