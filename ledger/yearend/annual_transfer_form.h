#pragma once
// "Roční převod": carries the open year's books into the next year's company folder and prints
// the closing protocol.
#include "framework/base/company_context.h"
#include "ledger/yearend/annual_transfer.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ledger::yearend {

class TForm79 : public QDialog {
    Q_OBJECT
public:
    explicit TForm79(QWidget *parent = nullptr);

    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }
    const framework::Firma &firma() const { return m_firma; }

    void FormShow();
    void btPrevedClick();
    void Button3Click();
    void btPrerusitClick() { m_preruseno = true; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The first line from the protocol table; whether a protocol is there to print.
    bool ukazVysledek();
    ParametryPrevodu parametry() const;
    void radek(int i, const QString &text);
    bool prubehKopie(int hotovo, int celkem, const QString &nazev);

    framework::Firma m_firma;
    bool m_preruseno = false;

    QLabel *lbVysledek;
    QDateEdit *scDatumPoc;
    QListWidget *ListBox1;
    QListWidget *ListBox2;
    QLineEdit *scSlozka;
    QPlainTextEdit *Memo1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox4;
    QPushButton *Button3;
    QPushButton *btPreved;
    QPushButton *btPrerusit;
    QAction *acZpet;
};

} // namespace ledger::yearend
