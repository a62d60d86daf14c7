#pragma once
// Addresses of the authorities' web pages that the payroll windows open: a host from the
// settings (section Mzdy) and a fixed path.
#include <QString>

namespace payroll {

QString webovaStranka(const QString &klic, const QString &vychoziHost, const QString &cesta);

extern const QString hostCssz;
extern const QString hostMpsv;

// The catalogue of the monthly report's checks.
QString katalogKontrolMh();

} // namespace payroll
