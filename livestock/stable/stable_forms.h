#pragma once
// "Stájový registr skotu" (TForm61) and "Stájový registr prasat" (TForm72): the settings of each,
// and the register of the chosen stable or pig stable mark shown through its template.
#include "livestock/app/windows.h"
#include "livestock/stable/stable_registers.h"

#include <QDialog>

class QAction;
class QButtonGroup;
class QComboBox;
class QPlainTextEdit;

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm61 : public QDialog {
    Q_OBJECT
public:
    // slozkaProgramu: where setup_zvirata.ini lies; empty for the running program's folder.
    explicit TForm61(QWidget *parent = nullptr, const QString &slozkaProgramu = {});
    void FormShow(const StavZvirat &stav);
    void acNahledExecute();
    void done(int r) override; // writes the settings back
    bool eventFilter(QObject *o, QEvent *e) override;

    QComboBox *scStaje;
    QButtonGroup *RadioGroup1, *RadioGroup2; // ids: the order of their choices
    framework::TklEdit *scPohlaviJalovice, *scPohlaviByk, *scPrichovky;
    QAction *acNahled;

private:
    void scStajeChange();
    QString m_slozka;
    const StavZvirat *m_stav = nullptr;
    stajove::NastaveniSkotu m_nastaveni;
    std::vector<stajove::StajVyberu> m_staje;
};

class TForm72 : public QDialog {
    Q_OBJECT
public:
    explicit TForm72(QWidget *parent = nullptr, const QString &slozkaProgramu = {});
    ~TForm72() override; // writes the two dates back
    void FormShow(const StavZvirat &stav);
    void acTiskExecute();

    framework::TklEdit *scDatumOd, *scDatumDo;
    QComboBox *scTetovaciZnaky;
    QPlainTextEdit *scStaje;
    QAction *acTisk;

private:
    void scTetovaciZnakyChange();
    void povolTisk();
    QString m_slozka;
    const StavZvirat *m_stav = nullptr;
};

void registrujStajoveRegistry();

} // namespace livestock
