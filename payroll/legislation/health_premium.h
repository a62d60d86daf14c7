#pragma once
// One employee's health premium of a month (Act 592/1992): the premium is the rate of the base
// rounded up to whole crowns (§ 3); the employee pays a third of it rounded up and the employer the
// rest (§ 8). The result panel of the pay run, the levies, the bank orders and the posting all take
// the employer's share from here, so that they show one figure.
#include <QtGlobal>

#include <optional>
#include <vector>

namespace payroll {

struct PojistneZdravotni {
    qint64 celkem = 0, zamestnanec = 0, zamestnavatel = 0;
    bool operator==(const PojistneZdravotni &) const = default;
};

// The premium of a base at the whole rate in per cent (13.5), rounded up to whole crowns.
qint64 zdravotni_celkem(double zaklad, double sazba);

// The shares of one employee's payslip: the premium of each health base row rounded by itself; the
// employee pays what the payslip deducted (on the minimum base the premium of the difference too),
// and without a deduction on the payslip a third of the premium rounded up; the employer the rest.
// A payslip without a base row owes nothing.
PojistneZdravotni zdravotni_pojistne(const std::vector<double> &zaklady, std::optional<double> zamestnanec, double sazba);

// The employee's deduction on the minimum base: the premium of the minimum base less the employer's
// share, which stays that of the earnings (§ 3(5), § 8(1)).
qint64 zdravotni_zamestnance_na_minimu(double vydelek, double minimalniZaklad, double sazba);

} // namespace payroll
