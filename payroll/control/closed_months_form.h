#pragma once
// "Uzávěrky": the posting date of every month of the payroll year, read from disk at every
// showing, so a month another payroll process has just posted shows too.
#include <QDialog>

#include <array>

class QLabel;

namespace payroll {

class VetaRidiciMzdy;

class TFStavProjektu : public QDialog {
    Q_OBJECT
public:
    explicit TFStavProjektu(QWidget *parent = nullptr);

    // Reads rid_mzdy.idx of the payroll folder into `veta` and shows its dates; a record that
    // cannot be read throws with its message.
    void nacti(const QString &dirMzdy, int rok, VetaRidiciMzdy &veta);

    QLabel *lbRok;
    std::array<QLabel *, 12> lbDatum{};
};

// Registers the window under "acUzaverky".
void registrujOknaRidicichSouboru();

} // namespace payroll
