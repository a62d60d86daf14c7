#pragma once
// Windows of the payroll data tools: carrying names and optional dimensions back into the month
// tables (TForm41), bank data into fixed items (TForm44), the payslip structure (TForm81).
#include "framework/base/company_context.h"
#include "service/payroll/payroll_tools.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace service {

class TForm41 : public QDialog {
    Q_OBJECT
public:
    TForm41(const framework::Firma &firma, QWidget *parent = nullptr);
    void otevri(const framework::Firma &firma); // each opening of the kept window
    void Button1Click(); // "Dohraj"
    void Button2Click(); // "Přerušit"

private:
    QString m_slozka;
    QProgressBar *m_prubeh;
    QPushButton *m_dohraj;
    QPushButton *m_prerusit;
    bool m_prerus = false;
};

class TForm44 : public QDialog {
    Q_OBJECT
public:
    TForm44(const framework::Firma &firma, QWidget *parent = nullptr);
    void otevri(const framework::Firma &firma);
    void BitBtn1Click(); // "Start"
    void BitBtn3Click(); // "Přerušit"

private:
    QString m_slozka;
    QLineEdit *m_edit[8];
    QRadioButton *m_vsem;
    QRadioButton *m_jenBez;
    QProgressBar *m_prubeh;
    QPushButton *m_start;
    QPushButton *m_prerusit;
    bool m_prerus = false;
};

class TForm81 : public QDialog {
    Q_OBJECT
public:
    TForm81(const framework::Firma &firma, QWidget *parent = nullptr);
    void otevri(const framework::Firma &firma); // reads the record again
    void Button1Click(); // "Uložit"
    framework::TklEdit *pole(int i) const { return m_pole[size_t(i)]; }

private:
    QString m_slozka;
    std::array<framework::TklEdit *, PocetModulu> m_pole{};
};

} // namespace service
