#pragma once
// "Pracovní kalendář" (TFRpd): the work calendars of the payroll folder, their editor, the basic
// calendars and the removal of old years; in choice mode it ends with "Vybrat".
#include "payroll/registers/calendars.h"
#include "payroll/registers/register_list.h"

class QCheckBox;
class QPushButton;

namespace payroll {

class TFRpdDet;

class TFRpd : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TFRpd(QWidget *parent = nullptr);

    // Points the list at the payroll folder; with umoznenVyber the list offers "Vybrat" and stands
    // on the calendar naPocitadlo.
    void otevri(const QString &dirMzdy, int rokMezd, bool umoznenVyber, qint64 naPocitadlo = 0);
    db::Record vybrany() const { return aktualni(); }
    TFRpdDet *editor();

    void acPridatExecute();
    void acUpravitExecute();
    void acKopirovatExecute();
    void acSmazatExecute();
    void acTiskExecute();
    void acSmazatStareExecute();
    void acPridatZakladniExecute();

    QAction *acPridat, *acUpravit, *acKopirovat, *acSmazat, *acTisk, *acVybrat, *acZpet;
    QAction *acSmazatStare, *acPridatZakladni;
    QCheckBox *cbAktZaznam;
    QPushButton *btDalsiAkce;
    int posledni_mesic = 1;
    bool umoznen_vyber = false;

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    void showEvent(QShowEvent *event) override;

private:
    // Add and copy append, edit rewrites; after OK the list stands on the stored calendar.
    void uprav(const QString &titulek, const Kalendar &k, int mesic);
    std::optional<Kalendar> aktualniKalendar(); // the current row read afresh; none when gone

    TFRpdDet *m_editor = nullptr;
    int m_rokMezd = 0;
};

} // namespace payroll
