#pragma once
// "Rezortní výkaz nákladů a výnosů": the records appended to the statement data file in the
// folder where the ledger's statements write it.
#include "framework/base/company_context.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace service {

class TForm54 : public QDialog {
    Q_OBJECT
public:
    TForm54(const framework::Firma &firma, QWidget *parent = nullptr);

    void Edit1Change();
    void Button2Click(); // "Vytvoř"

private:
    framework::Firma m_firma;
    QLineEdit *m_mesic;
    QLineEdit *m_strediska[3];
    QComboBox *m_zaokrouhleni;
    QListWidget *m_chyby;
    QPushButton *m_vytvor;
    QProgressBar *m_prubeh;
};

} // namespace service
