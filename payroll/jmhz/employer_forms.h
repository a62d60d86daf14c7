#pragma once
// The employer settings window and the supplementary registration window over the same fields.
#include "framework/base/company_context.h"
#include "payroll/jmhz/employer_settings.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace payroll {

// The ten settings with their pickers and the red error memo.
class PoleZamestnavatele : public QWidget {
    Q_OBJECT
public:
    explicit PoleZamestnavatele(QWidget *parent = nullptr);
    void load(const jmhz::NastaveniZamestnavatele &n);
    jmhz::NastaveniZamestnavatele collect() const;
    // Lists the messages in the memo, shown only when it holds one; true when there is none.
    bool zkontroluj();
    void setEditable(bool upravitelne);

    QLineEdit *edA004, *edA221, *edA137, *edA140, *edA123, *edA411, *edA412;
    QPushButton *btA004, *btA411, *btA412;
    QCheckBox *cbA212, *cbA210, *cbA211;
    QPlainTextEdit *memChyby;

signals:
    void zmeneno();

private:
    bool m_nacitani = false;
};

class TNastaveniZamestnavatele : public QDialog {
    Q_OBJECT
public:
    explicit TNastaveniZamestnavatele(QWidget *parent = nullptr);
    void zobraz(const QString &dataIni); // reads the keys and checks them
    void acUlozitExecute();

    PoleZamestnavatele *pole;
    QAction *acUlozit, *acStorno;

private:
    QString m_dataIni;
};

class TRegzelDopl : public QDialog {
    Q_OBJECT
public:
    explicit TRegzelDopl(QWidget *parent = nullptr);
    void zobraz(const QString &dataIni, const QString &dirVystupy);
    void acGenerovatExecute();

    PoleZamestnavatele *pole;
    QAction *acGenerovat, *acZpet;

private:
    QString m_dirVystupy;
};

void registrujNastaveniZamestnavatele();

} // namespace payroll
