#pragma once
// The employee list's logic: the filter statement, the refusal and the deletion of an employee,
// and the texts of its read-only survey.
#include "payroll/legislation/legislation.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace payroll {

struct FiltrPracovniku {
    bool oznacene = false;
    std::vector<int> oznaceno;   // the marked numbers
    QString klice;
    bool narokNaSlevu = false;
    int narokMesic = 1;
    bool majiDeti = false, majiEPodani = false, rocniZuctovani = false, aktivni = false,
         slevaSoc = false, nemaKalendar = false;
    QString cislo;
    int volit1 = 0, volit2 = 0;  // optional dimension 1-10 of each list, 0: none chosen
    QString hodnota1, hodnota2;
    QString jmeno;
    bool dpp = false, dpc = false;
    int poradi = 0;              // index of poradiPracovniku()
};

struct DotazPracovniku {
    QString sql;
    QVariantMap params;
};

// "Čísla pracovníka", "Příjmení a jména", "Jména a příjmení", "Datumu narození".
const QStringList &poradiPracovniku();
// The statement over Os_karty with the active conditions in order; every typed value is bound.
DotazPracovniku dotaz_pracovniku(db::Database &mzdy, const FiltrPracovniku &f);

// The marked-number list toggled for one number.
void prepni_oznaceni(std::vector<int> &oznaceno, int cislo);

// The lines of the refusal: rows in an existing month's gross wages or payslips. Empty: may go.
QStringList duvody_nesmazani(db::Database &mzdy, int cislo);
QString zprava_nesmazani(int cislo, const QStringList &duvody);
// Rows in Deti and Fixni that go with the employee; empty when none.
QStringList smazane_s_pracovnikem(db::Database &mzdy, int cislo);
QString zprava_pozor(const QStringList &radky);
// Deletes the card with its children and fixed items in one transaction.
io::Status smaz_pracovnika(db::Database &mzdy, qint64 pocitadlo, int cislo);

// The survey's texts.
QString text_invalidity(int kod);
QString text_druhu_cinnosti(const QString &kod);
QString text_socialniho(int kod, double procSoc, const Legislativa &zakon);
QString text_zdravotniho(int kod, double procZdrav, int duchodceNeplati);
QString text_dane(int kod, const Legislativa &zakon);

} // namespace payroll
