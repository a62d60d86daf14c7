#pragma once
// "Založení základních souborů pro rozvahu a výkaz zisku": writes rovy_h_p or rovy_pri
// into the ledger folder the main form bound.
#include "service/ledgerfiles/statement_bases.h"

#include <QDialog>

class QAction;
class QPushButton;

namespace service {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    // The company's ledger folder, set by the main form's binding before each show.
    void nastavUcet(const QString &ucetDir) { m_ucet = ucetDir; }

    void FormShow();
    void Button3Click(); // "Hospodářská"
    void Button2Click(); // "Příspěvková"
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zaloz(DruhZakladu druh);

    QString m_ucet;
    QAction *m_zpet;
};

} // namespace service
