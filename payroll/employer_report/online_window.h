#pragma once
// "Online kontrola podání": the person forms of the last generated report file tried on the
// authority's test service, the verdict as text; each showing sends the file once.
#include "payroll/employer_report/online_validation.h"

#include <QDialog>

class QAction;
class QPlainTextEdit;

namespace payroll::hlaseni {

class TPodaniOnKontrola : public QDialog {
    Q_OBJECT
public:
    explicit TPodaniOnKontrola(QWidget *parent = nullptr);
    void nastavSpojeni(const jmhz::SpojeniValidace &s) { m_spojeni = s; }

    // Sends `framework::globals().FXmlSoubor` and shows the verdict.
    void spust();
    void acPrerusitExecute() { m_preruseno = true; }

    QPlainTextEdit *scTest;
    QAction *acPrerusit, *acZpet;

protected:
    void showEvent(QShowEvent *e) override;

private:
    jmhz::SpojeniValidace m_spojeni;
    bool m_preruseno = false;
    bool m_bezi = false;
};

} // namespace payroll::hlaseni
