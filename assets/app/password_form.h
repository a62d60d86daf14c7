#pragma once
// "zadání hesla": the maintenance password of the transfer, typed hidden; the first use asks for
// a new one twice.
#include <QDialog>

class QLineEdit;

namespace assets {

class TFHeslo : public QDialog {
    Q_OBJECT
public:
    // nove: the installation has no password yet, the dialog asks for one twice.
    explicit TFHeslo(bool nove, QWidget *parent = nullptr);

    QString heslo() const;
    QString znovu() const;

private:
    QLineEdit *edHeslo;
    QLineEdit *edZnovu = nullptr;
};

} // namespace assets
