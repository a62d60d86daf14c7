#pragma once
// The payroll settings of Nastaveni.ini beside the law of the year: the columns kept out of the
// levies, the one-time moves of older settings, and the checks of "Nastavení mezd" before a save.
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/legislation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace payroll {

// Gross-wage columns that do not enter social insurance [0], health insurance [1], tax [2].
using NejdeDoPojisteni = std::array<std::array<int, 8>, 3>;

NejdeDoPojisteni cti_nejde_do_pojisteni(const QString &dirMzdy);
void zapis_nejde_do_pojisteni(const QString &dirMzdy, const NejdeDoPojisteni &nejde);

// Once per company: the control record's excluded columns move into Nastaveni.ini and
// preneseno_z_vr is set; later changes of the record are never copied again.
void prenes_nejde_do_pojisteni(const QString &dirMzdy, const VetaRidiciMzdy &rid);

// The payroll accountant's name and telephone of older versions move into Hodnoty of the ledger
// folder (mzdova_ucetni_jmeno, mzdova_ucetni_telefon) and leave Nastaveni.ini.
void prenes_mzdovou_ucetni(const QString &dirMzdy, const QString &dirUcet);

// The pages of "Nastavení mezd", named by the checks that send the user to a field.
inline const QString strankaLegislativa = QStringLiteral("  Legislativa  ");
inline const QString strankaZakladni = QStringLiteral("  Základní parametry  ");
inline const QString strankaPojisteni = QStringLiteral("  Pojištění, daně a účtování  ");
inline const QString strankaCssz = QStringLiteral("  ČSSZ  ");

// The company's own keys of Nastaveni.ini that "Nastavení mezd" edits beside the law.
struct NastaveniFirmy {
    int NahradaNemocSloupec = 0, NahradaKarantenaSloupec = 0, NahradaOCRSloupec = 0, NahradaPPMSloupec = 0;
    int KodSazbyPojistneho = 1; // 1 basic, 2 increased
    int tydnu_dovolene = 5;
    bool VstupDoUzavrenychMesicu = false;
    QString cssz_okres, cssz_vs, EmailNotifikace = QStringLiteral("@");
    bool operator==(const NastaveniFirmy &) const = default;
};

NastaveniFirmy cti_nastaveni_firmy(const QString &dirMzdy);

// zapis_legislativu: proc_soc2, every Legislativa2009 key (the student credit too), the company's
// keys, the 24 excluded columns, and limit_vydelku_srazkova last.
void zapis_legislativu(const QString &dirMzdy, const Legislativa &l, const NastaveniFirmy &f,
                       const NejdeDoPojisteni &nejde);

// What "Nastavení mezd" holds before a save, as typed.
struct VstupNastaveni {
    QString stalyPlat;
    std::array<QString, 5> osOh;
    QString procSoc, procSoc2, procZdrav, procZdrav2;
    QString pfDavky, pfSrazky;
    std::array<std::array<QString, 8>, 3> nejde;
    // The legislative fields with their captions, in the window's order.
    std::vector<std::pair<QString, QString>> legislativni;
};

struct NalezNastaveni {
    QString stranka; // the page holding the field
    QString pole;    // the field's name
    QString zprava;
    bool zastavi = true; // false: the save goes on after the message
};

// Every check in the window's order up to the first that stops the save (warnings before it
// included). The legislative fields come first: an empty or non-numeric one stops the save before
// anything is written.
std::vector<NalezNastaveni> kontrola_nastaveni(const VstupNastaveni &v, const VetaRidiciMzdy &rid);

} // namespace payroll
