#pragma once
// The search window: typed parameters of a journal row, searched for on the browse's cursor.
#include "ledger/browse/journal_search.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ledger {

class TForm41 : public QDialog {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    // Opens modally over the browse's cursor; `ovladace` (the browse grid) stops repainting
    // while the search walks the cursor.
    void hledej(db::Database &ucet, db::Cursor &kurzor, int rok, const QString &hlavicka, QWidget *ovladace);

    ParametryHledani collect() const;
    void load(const ParametryHledani &p);

    void FormActivate();
    void kontrola();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    db::Database *m_ucet = nullptr;
    db::Cursor *m_kurzor = nullptr;
    int m_rok = 0;
    QString m_hlavicka;
    QWidget *m_ovladace = nullptr;

    std::array<QLineEdit *, 13> m_pole{}; // in the order of the form, the text last
    QRadioButton *rbOdZacatku, *rbOdKurzoru;
    QRadioButton *rbObe, *rbJenMd, *rbJenDal;
    QRadioButton *rbBezny, *rbStav, *rbStavIBezny;
    QLabel *lbCekejte;
    QPushButton *Button1, *Button2, *Button3;
};

} // namespace ledger
