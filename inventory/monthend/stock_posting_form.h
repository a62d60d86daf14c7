#pragma once
// "Zúčtování zásob" (TForm12): the month, the document number and the run of the monthly posting.
#include "framework/base/company_context.h"
#include "inventory/monthend/stock_posting.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
    // informace: the line on where the ledger's files are written, as the main window set it.
    void otevri(const framework::Firma &firma, const QString &informace);

    void Button2Click(); // Start
    void Button3Click(); // Přerušit
    void acZpetExecute();

    framework::TklEdit *Edit1, *Edit2;
    QRadioButton *RadioButton1, *RadioButton2;
    QPushButton *Button2, *Button3;
    QListWidget *lbKody;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void proved_kontrolu_zadani();
    void navrhni_doklad();
    void ukazPrubeh(bool b);

    framework::Firma m_firma;
    RidZas m_ridZas;
    bool m_preruseno = false;
    QString m_navrzenyDoklad; // the common document the window offered last
    QLabel *m_dokladPopis, *m_etapa, *m_majetkove, *m_nakladove, *m_informace;
    QProgressBar *m_prubeh;
    QAction *acZpet;
};

void registerMonthEndWindows();

} // namespace inventory
