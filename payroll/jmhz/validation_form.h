#pragma once
// "Validace souborů XML": the offline duty check, the optional online test at the authority and
// the saving of the generated REGZEC document under its final name.
#include "payroll/jmhz/validation.h"

#include <QDialog>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace payroll {

class TValidaceXml : public QDialog {
    Q_OBJECT
public:
    explicit TValidaceXml(QWidget *parent = nullptr);

    // What the registration window hands over before showing it.
    void priprav(const QString &cil, const QString &dirMzdy, const QString &dirVystupy, const QString &offline,
                 const QString &xml);
    void nastavSpojeni(const jmhz::SpojeniValidace &s) { m_spojeni = s; }
    bool ulozitPovoleno() const;

    void acSpustitTestExecute();
    void acUlozitXmlExecute();

    QTabWidget *stranky;
    QWidget *tsOffline, *tsOnline, *tsXml;
    QPlainTextEdit *memOffline, *memOnline, *memXml;
    QLabel *lbInformace;
    QAction *acSpustitTest, *acUlozitXml, *acZpet;

private:
    void aktualizuj();
    QString m_cil, m_dirMzdy, m_dirVystupy;
    bool m_testProbehl = false;
    jmhz::SpojeniValidace m_spojeni;
};

} // namespace payroll
