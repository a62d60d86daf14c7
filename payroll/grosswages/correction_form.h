#pragma once
// "Oprava údajů hrubých mezd" (TForm19): one gross-wage row corrected; and "Ruční oprava
// sociálních dávek" (TForm90): the day bands of a social-benefit row's text.
#include "payroll/grosswages/gross_browse.h"

#include <QDialog>

#include <array>

class QAction;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace payroll {

class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);

    // Prepares the window for the row's column; false (after the message) when the column is not
    // defined exactly once.
    bool nastav_formular(db::Database &mzdy, int mesic, int rokMezd, const RadekHrubych &r, const SeznamyMezd *seznamy);
    void acUlozitExecute();
    void acPasmaExecute();
    // The employee list for looking a number up; nothing is taken over.
    void acPracovniciExecute();
    void setSlozkaMezd(const QString &dirMzdy) { m_dirMzdy = dirMzdy; }

    framework::TklEdit *edDnyOd, *edDnyNeod, *edHodOd, *edHodNeod, *edHodVedl, *edStredisko, *edVykon, *edStroj, *edKc,
        *edText, *edDatum, *edCislo;
    QAction *acUlozit, *acStorno, *acPasma, *acPracovnici;

private:
    QString m_dirMzdy;
    db::Database *m_db = nullptr;
    int m_mesic = 1, m_rok = 0;
    const SeznamyMezd *m_seznamy = nullptr;
    RadekHrubych m_radek;
};

class TForm90 : public QDialog {
    Q_OBJECT
public:
    explicit TForm90(QWidget *parent = nullptr);
    void nastav(const PasmaDavek &p);
    PasmaDavek pasma() const;
    std::array<framework::TklEdit *, 4> edDny, edKc;
    QAction *acUlozit, *acStorno;
};

} // namespace payroll
