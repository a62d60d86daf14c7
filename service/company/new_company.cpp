#include "service/company/new_company.h"

#include "framework/base/company_context.h"
#include "framework/base/drives.h"
#include "framework/base/globals.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "payroll/app/new_payroll_folder.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <QtDebug>

namespace service {

namespace {
const QString &povoleneZnaky()
{
    static const QString z = QStringLiteral(
        "aäábcčdďeëéěfghiíjklmnňoöópqrřsštťuúüůvwxyýzžAÁÄBCČDĎEËÉĚFGHIÍJKLMNŇOÓÖPQRŘSŠTŤUÜÚŮVWXYÝZŽ0123456789 +-()@&#");
    return z;
}

bool konciRokem(const QString &name)
{
    if (name.size() < 2)
        return false;
    const QChar a = name.at(name.size() - 2);
    const QChar b = name.at(name.size() - 1);
    return a >= QLatin1Char('1') && a <= QLatin1Char('3') && b >= QLatin1Char('0') && b <= QLatin1Char('9');
}

// Removes a half-made folder; the caller reports the original failure.
void uklid(const QString &dir)
{
    if (!QDir(dir).removeRecursively())
        qWarning().noquote() << "could not remove" << dir;
}
} // namespace

bool povoleneZnakySlozky(const QString &name)
{
    for (const QChar c : name)
        if (!povoleneZnaky().contains(c))
            return false;
    return true;
}

QStringList kontrola_zadani(const NovaFirma &z, const QString &dataRoot)
{
    QStringList chyby;
    const QString slozka = z.slozka.trimmed();
    if (z.adr1.trimmed().isEmpty())
        chyby << QStringLiteral("Název firmy musí být vyplněn.");
    if (z.adr3.trimmed().isEmpty())
        chyby << QStringLiteral("Adresa firmy musí být vyplněna.");
    if (z.ico.trimmed().isEmpty())
        chyby << QStringLiteral("IČO firmy musí být vyplněno.");
    const bool znaky = povoleneZnakySlozky(slozka);
    if (!znaky)
        chyby << QStringLiteral("Složka firmy obsahuje nepovolené znaky.");
    if (slozka.size() < 3)
        chyby << QStringLiteral("Složka firmy mít alespoň 3 znaky.");
    if (!slozka.isEmpty() && !konciRokem(slozka))
        chyby << QStringLiteral("Složka firmy musí končit rokem ve formátu RR.");
    // No path is built from a name that failed its characters (no separators, no "..").
    if (!slozka.isEmpty() && znaky && !dataRoot.isEmpty() && io::existsNoCase(io::joinPath(dataRoot, slozka)))
        chyby << QStringLiteral("Složka firmy %1 již existuje.").arg(slozka);
    if (dataRoot.isEmpty() || !QFileInfo(dataRoot).isDir())
        chyby << QStringLiteral("Kořenová složka neexistuje.");
    return chyby;
}

namespace {
// Without the law of the year in the templates the payroll's own opening says what is missing.
void pripravMzdy(const QString &dirMzdy, int rok)
{
    const io::Result<payroll::RadekLegislativy> zakon =
        payroll::radek_legislativy(payroll::souborLegislativy(framework::globals().DirSablony), rok);
    if (zakon)
        payroll::priprav_novou_slozku_mezd(dirMzdy, rok, zakon->hodnoty, framework::mistni_jednotka());
}
} // namespace

QString zalozFirmu(const NovaFirma &z, const QString &dataRoot)
{
    const QStringList chyby = kontrola_zadani(z, dataRoot);
    if (!chyby.isEmpty())
        throw db::Error(chyby.first());
    const QString slozka = z.slozka.trimmed();
    const QString cil = io::joinPath(dataRoot, slozka);

    // Hidden, not a company name (no final year digits), so no company list ever shows it.
    const QString docasna =
        io::joinPath(dataRoot, QStringLiteral(".zakladani-%1-x").arg(QUuid::createUuid().toString(QUuid::Id128)));
    if (!QDir().mkdir(docasna))
        throw db::Error(QStringLiteral("Složku firmy %1 nelze vytvořit.").arg(slozka), docasna);
    try {
        for (const QString &a : framework::agendoveSlozky())
            if (!QDir().mkdir(io::joinPath(docasna, a)))
                throw db::Error(QStringLiteral("Složku firmy %1 nelze vytvořit.").arg(slozka), a);
        {
            db::Database ucet(io::joinPath(docasna, QStringLiteral("Ucet")));
            ledger::zaloz_firmu(ucet);
            ledger::zapisFiremniUdaje(ucet, {z.adr1, z.adr2, z.adr3, z.ico, z.dic.toUpper()});
            // The ledger's files the other agendas look for before they open the company; the chart
            // stays missing, so the chart from the model is not taken for an existing one.
            ledger::zaloz_vykony(ucet);
            ledger::zaloz_adresy(ucet);
            ledger::zaloz_ucetni_pripady(ucet);
            // Wages of an employee without a performance of their own need one allowed in every centre.
            ucet.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text, St1, St2, St3, St4, St5, St6, St7, St8, St9, "
                                     "St10, Stod, Stdo) VALUES (0, 'Bez výkonu', -1, -1, -1, -1, -1, -1, -1, -1, -1, "
                                     "-1, 0, 99)"));
        }
        const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(io::joinPath(docasna, QStringLiteral("Ucet")));
        if (!rid)
            throw db::Error(rid.error());
        pripravMzdy(io::joinPath(docasna, QStringLiteral("Mzdy")), framework::rok_firmy(slozka));
        // Another program may have made the name meanwhile; rename must not merge into it.
        if (io::existsNoCase(cil))
            throw db::Error(QStringLiteral("Složka firmy %1 již existuje.").arg(slozka));
        if (!QDir().rename(docasna, cil))
            throw db::Error(QStringLiteral("Složku firmy %1 nelze vytvořit.").arg(slozka), cil);
    } catch (...) {
        uklid(docasna);
        throw;
    }
    return cil;
}

} // namespace service
