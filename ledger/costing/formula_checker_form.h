#pragma once
// TForm67: the checker of the calculation formulas, against each other and against the
// performances of the costing work table, with its print.
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace report {
class Report;
}

namespace ledger {

class TForm67 : public QDialog {
    Q_OBJECT
public:
    explicit TForm67(QWidget *parent = nullptr);
    ~TForm67() override;

    // The next showing checks the formulas over the performances of the work table.
    void priprav(const framework::Firma &firma, const QString &tabulkaKA, bool zastav_na_67);
    void kontroluj();
    bool bezChyb() const;
    void Button1Click(); // "Zpět"
    void Button2Click(); // "Tisk"
    report::Report *tisk() const { return m_tisk.get(); }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    QString m_tabulkaKA;
    bool m_zastav = true;
    std::unique_ptr<report::Report> m_tisk;

    QListWidget *ListBox1, *ListBox2;
    QLabel *lbCekejte;
    QProgressBar *ProgressBar1;
    QPushButton *Button1, *Button2;
};

} // namespace ledger
