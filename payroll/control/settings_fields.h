#pragma once
// The fields of rid_mzdy.idx that "Nastavení mezd" edits, read and written together; every other
// byte of the record stays as it was.
#include "payroll/control/payroll_control_file.h"

#include <QString>

#include <array>

namespace payroll {

struct ParametryMezd {
    int staly_plat_sl = 0;
    std::array<int, 5> os_oh_sl{};
    std::array<QString, 5> os_oh_text;
    double proc_soc_prac = 0;                 // the employer's rate is proc_soc2 of Nastaveni.ini
    double proc_zdrav_prac = 0, proc_zdrav_pod = 0;
    int duchodce_neplati = 0;
    std::array<int, 3> sledovany_sloupec{};   // leave in days, in hours, unpaid leave
    std::array<int, 2> prescasy{};            // column, position of the hours
    std::array<int, 2> nocni_prace{};
    int os1_od = 0, os1_do = 0, os2_od = 0, os2_do = 0;
    double sazba_OS1 = 0, sazba_OS2 = 0;
    bool proplacime_soc_davky = false;
    std::array<int, 2> pf_podnik{};           // module-5 column, module-10 column
    std::array<QString, 10> volit_text;

    bool operator==(const ParametryMezd &) const = default;
};

ParametryMezd parametry_mezd(const VetaRidiciMzdy &veta);
void nastav_parametry_mezd(VetaRidiciMzdy &veta, const ParametryMezd &p);

} // namespace payroll
