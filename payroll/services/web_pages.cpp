/*
 * Web addresses are put together from a host that the ini file can override and a path fixed in
 * the code.
 */
#include "payroll/services/web_pages.h"

#include "framework/base/globals.h"

namespace payroll {

const QString hostCssz = QStringLiteral("https://eportal.cssz.cz");
const QString hostMpsv = QStringLiteral("https://developer.mpsv.cz");

QString webovaStranka(const QString &klic, const QString &vychoziHost, const QString &cesta)
{
    // The path is appended as it is, so it must begin with its own slash.
    return framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), klic, vychoziHost) + cesta;
}

QString katalogKontrolMh()
{
    return webovaStranka(QStringLiteral("HostMpsv"), hostMpsv,
                         QStringLiteral("/api-list/jednotne-mesicni-hlaseni-zamestnavatelu/documentation/katalog-kontrol-mh"));
}

} // namespace payroll
