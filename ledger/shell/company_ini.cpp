/*
 * Reads and writes single values of the active company's Firma.ini; the path is built anew on each
 * call, so a change of DirAktivniFirma applies from the next read or write.
 */
#include "ledger/shell/company_ini.h"

#include "framework/base/globals.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

namespace ledger {

QString firmaIni()
{
    return io::resolvePath(io::joinPath(framework::globals().DirAktivniFirma, QStringLiteral("Ucet"),
                                        QStringLiteral("Firma.ini")));
}

QString cti_firma_ini(const QString &sekce, const QString &klic, const QString &vychozi)
{
    return io::IniFile(firmaIni()).readString(sekce, klic, vychozi);
}

void zapis_firma_ini(const QString &sekce, const QString &klic, const QString &hodnota)
{
    io::IniFile(firmaIni()).writeString(sekce, klic, hodnota);
}

} // namespace ledger
