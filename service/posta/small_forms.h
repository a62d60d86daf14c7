#pragma once
// The fee-rate window and the merge window of the postal money orders.
#include "service/app/postal_settings.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace service {

// "Nastavení sazeb České pošty": the rates in memory, taken only when all six are whole numbers.
class TForm196 : public QDialog {
    Q_OBJECT
public:
    TForm196(PostovniSazby &sazby, QWidget *parent = nullptr);
    void acUlozitExecute();

private:
    PostovniSazby &m_sazby;
    QLineEdit *m_pole[6];
};

// "Spojení dílčích souborů pro Českou poštu".
class TForm50 : public QDialog {
    Q_OBJECT
public:
    TForm50(const QString &slozka, QWidget *parent = nullptr);
    void Button1Click();

private:
    QLineEdit *m_slozka, *m_cilovy;
    QPlainTextEdit *m_soubory;
    QPushButton *m_spojit;
};

} // namespace service
