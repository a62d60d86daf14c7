#pragma once
// "Zrušení skladové fakturace" (TForm17): the invoice numbers of a month taken off the issues.
#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace invoicing {

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);
    void otevri(const QString &dirZasoby);
    void Button2Click(); // "Zrušit skladové faktury"

    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button2;
    QProgressBar *ProgressBar1;

private:
    QString m_dirZasoby;
};

} // namespace invoicing
