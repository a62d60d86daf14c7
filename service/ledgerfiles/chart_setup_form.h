#pragma once
// "Založení účtového rozvrhu": the company's chart of accounts from a model chart, every account
// with the cost centres of the six boxes.
#include "service/ledgerfiles/chart_setup.h"

#include <QDialog>

class QAction;
class QLineEdit;

namespace service {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    // The company's ledger folder, set by the main form's binding before each show.
    void nastavUcet(const QString &ucetDir) { m_ucet = ucetDir; }

    void FormShow();
    void Button1Click(); // "Hospodářský"
    void Button3Click(); // "Příspěvkový"
    Strediska Dopln_strediska() const;
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pracuj(DruhOsnovy druh);

    QString m_ucet;
    QList<QLineEdit *> m_strediska;
    QAction *m_zpet;
};

} // namespace service
