/*
 * Decides whether a ledger can be opened or posted into by looking for its control file and
 * tables, and prepares a posting that may go to a ledger in another folder. The check collects
 * missing names, a second function turns them into the user's message, and the preparation uses
 * both before it copies the remote control record over the local one. Failures come back as
 * results that carry the text to show.
 */
#include "ledger/journal/ledger_files.h"

#include "framework/base/drives.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/control.h"
#include "platform/io/binrecord.h"

#include <QDir>
#include <QFileInfo>

namespace ledger {

namespace {
QString cestaRidUcet(const QString &ucetFolder)
{
    return cestaRidicihoSouboru(ucetFolder, RidUcet::soubor());
}
} // namespace

QStringList chybejici_soubory_uctu(const QString &ucetFolder, bool mistni)
{
    QStringList chybi;
    if (!QFileInfo::exists(cestaRidUcet(ucetFolder)))
        chybi << QStringLiteral("RID_UCET.IDX");
    // One name serves for the lookup and, upper-cased, for the message: "Uctovano" is reported as
    // "UCTOVANO.DB".
    QStringList tabulky{QStringLiteral("Uctovano")};
    if (mistni)
        tabulky << QStringLiteral("Vykony") << QStringLiteral("Adresy");
    for (const QString &t : tabulky)
        if (!maTabulku(ucetFolder, t))
            chybi << t.toUpper() + QStringLiteral(".DB");
    return chybi;
}

QString zprava_chybi_ucetnictvi(const QString &slozka, const QStringList &chybejici)
{
    QString seznam;
    for (const QString &s : chybejici)
        seznam += QStringLiteral("\n- \"") + s + QLatin1Char('"');
    return QStringLiteral("V adresáři \"") + QDir::toNativeSeparators(slozka)
        + QStringLiteral("\" nebyly nalezeny soubory pro účetnictví:\n") + seznam
        + QStringLiteral("\n\nVe zpracování nelze pokračovat.");
}

io::Result<PripravaZuctovani> priprav_ucetnictvi_pro_zuctovani(const QString &dirUcet, const QString &dirUcetnictvi)
{
    using R = io::Result<PripravaZuctovani>;
    PripravaZuctovani p;
    if (framework::jina_slozka(dirUcetnictvi, dirUcet)) {
        const QStringList chybi = chybejici_soubory_uctu(dirUcetnictvi, false);
        if (!chybi.isEmpty())
            return R::failure(zprava_chybi_ucetnictvi(dirUcetnictvi, chybi));
        // The remote record is loaded before anything is saved, so a failed load leaves the local
        // file as it was.
        const io::Result<io::BinRecord> r = io::BinRecord::load(cestaRidUcet(dirUcetnictvi), RidUcet::kVelikost);
        if (!r)
            return R::failure(r.error());
        const io::Status zapsano = r->save(cestaRidUcet(dirUcet));
        if (!zapsano)
            return R::failure(zapsano.error());
        p.informace = QStringLiteral("Účetní soubory se zapisují na ") + QDir::toNativeSeparators(dirUcetnictvi).toUpper()
            + QLatin1Char('.');
    } else {
        p.informace = QStringLiteral("Účetnictví se vede na tomto pocítači.");
    }
    // Read only after the copy, so a remote posting gets the remote ledger's record.
    const io::Result<RidUcet> rid = cti_ridici_soubor(dirUcet);
    if (!rid)
        return R::failure(rid.error());
    p.rid_ucet = rid.value();
    return p;
}

} // namespace ledger
