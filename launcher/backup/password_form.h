#pragma once
// "Heslo pro zálohy": the installation's backup password, typed twice with hidden input.
#include <QDialog>

class QLineEdit;

namespace launcher {

class TFHesloZaloh : public QDialog {
    Q_OBJECT
public:
    explicit TFHesloZaloh(QWidget *parent = nullptr);

    QString heslo() const;
    QString znovu() const;

private:
    QLineEdit *m_edHeslo;
    QLineEdit *m_edZnovu;
};

// Asks until a password passes the checks and is kept; empty when the user gives up or it
// cannot be kept (the message is shown here).
QString zeptejSeNaHesloZaloh(QWidget *parent);

} // namespace launcher
