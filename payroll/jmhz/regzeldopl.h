#pragma once
// The employer's supplementary registration (REGZELDOPL) from the employer settings.
#include "payroll/jmhz/employer_settings.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

namespace payroll::jmhz {

QByteArray regzeldoplXml(const NastaveniZamestnavatele &n, const QString &jmennyProstor, const QString &produkt,
                         const QString &verze);
QString souborRegzelDopl(const QString &dirVystupy); // regzel_dopl.xml
io::Status ulozRegzelDopl(const QString &soubor, const QByteArray &xml);

} // namespace payroll::jmhz
