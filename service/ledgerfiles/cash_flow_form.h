#pragma once
// "Založení základního souboru": writes the cash-flow base file Cash_Flo into the ledger folder
// the main form bound.
#include <QDialog>

class QAction;

namespace service {

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);

    // The company's ledger folder, set by the main form's binding before each show.
    void nastavUcet(const QString &ucetDir) { m_ucet = ucetDir; }

    void FormShow();
    void Button2Click(); // "Založit"
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_ucet;
    QAction *m_zpet;
};

} // namespace service
