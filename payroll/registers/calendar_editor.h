#pragma once
// "Pracovní kalendář" (TFRpdDet): the day funds of one calendar, a month at a time, with the
// year and month totals and the Enter fill-forward into the next day.
#include "payroll/registers/calendars.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;

namespace framework {
class TklEdit;
}

namespace payroll {

class TFRpdDet : public QDialog {
    Q_OBJECT
public:
    explicit TFRpdDet(QWidget *parent = nullptr);

    // Caption, calendar and the month the window opens on.
    void load(const QString &titulek, const Kalendar &k, int mesic);
    // The calendar as edited; days a month lacks hold "0:00".
    Kalendar collect() const;
    int mesic_zobrazeny() const { return mesic; }

    void acUlozitExecute();
    void zobraz_mesic();
    void prepocitej_soucty();

    framework::TklEdit *edNazev, *edRok;
    QListWidget *lbMesice;
    std::array<QLabel *, kDnuFondu> lbDen;
    std::array<framework::TklEdit *, kDnuFondu> edFond;
    QLabel *lbRok, *lbMes;
    QCheckBox *cbVkladat, *cbSoboty, *cbVyplnene;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void vloz_do_dalsiho(int den);
    void uloz_den(int den);
    bool je_volno(int den) const; // a Saturday, a Sunday or a public holiday of the shown month
    bool existuje(int den) const;

    std::array<DnyFondu, 12> p_fond;
    int mesic = 1;
    int rok = 0;
    QString posledni_hodnota;
    Kalendar m_kalendar; // what load() brought: Pocitadlo and Typ
};

} // namespace payroll
