/*
 * Moves the parameter settings between a struct and an ini file. Text values pass through one
 * shared key list in both directions, while the two positions and the flag are handled one by one.
 * The list of tax offices gives meaning to one of those positions.
 */
#include "ledger/registers/basic_parameters.h"

#include "platform/io/inifile.h"
#include "platform/io/paths.h"

namespace ledger {

namespace {
const QString mfcr = QStringLiteral("mfcr");
const QString doklad = QStringLiteral("ucetni_doklad_podrobnosti");

// One list of the text keys, so reading and writing cannot drift apart.
template <typename N, typename F>
void textoveKlice(N &n, F f)
{
    // N is const when writing and plain when reading, so f gets the member itself by reference and
    // either reads or fills it. Renaming a key here means values stored under the old one are no
    // longer found.
    f(mfcr, QStringLiteral("sest_prijmeni"), n.sest_prijmeni);
    f(mfcr, QStringLiteral("sest_jmeno"), n.sest_jmeno);
    f(mfcr, QStringLiteral("sest_telef"), n.sest_telef);
    f(mfcr, QStringLiteral("c_pracufo"), n.c_pracufo);
    f(mfcr, QStringLiteral("email"), n.email);
    f(mfcr, QStringLiteral("id_dats"), n.id_dats);
    f(mfcr, QStringLiteral("jmeno"), n.jmeno);
    f(mfcr, QStringLiteral("prijmeni"), n.prijmeni);
    f(mfcr, QStringLiteral("opr_jmeno"), n.opr_jmeno);
    f(mfcr, QStringLiteral("opr_prijmeni"), n.opr_prijmeni);
    f(mfcr, QStringLiteral("opr_postaveni"), n.opr_postaveni);
    f(doklad, QStringLiteral("prikazce"), n.prikazce);
    f(doklad, QStringLiteral("spravce"), n.spravce);
    f(doklad, QStringLiteral("prubezna_kontrola"), n.prubezna_kontrola);
    f(doklad, QStringLiteral("nasledna_kontrola"), n.nasledna_kontrola);
}
} // namespace

QString nastaveniIni(const QString &ucetFolder)
{
    return io::resolvePath(io::joinPath(ucetFolder, QStringLiteral("Nastaveni.ini")));
}

const QStringList &financni_urady()
{
    // The position in this list is what gets stored as c_ufo: 0 is Praha, 14 the last entry.
    // Reordering or inserting would give stored settings a different office.
    static const QStringList urady{
        QStringLiteral("451  - Praha"), QStringLiteral("452 - Středočeský kraj"), QStringLiteral("453 - Jihočeský kraj"),
        QStringLiteral("454 - Plzeňský kraj"), QStringLiteral("455 - Karlovarský kraj"), QStringLiteral("456 - Ústecký kraj"),
        QStringLiteral("457 - Liberecký kraj"), QStringLiteral("458 - Královohradecký kraj"),
        QStringLiteral("459 - Pardubický kraj"), QStringLiteral("460 - Kraj Vysočina"),
        QStringLiteral("461 - Jihomoravký kraj"), QStringLiteral("462 - Olomoucký kraj"),
        QStringLiteral("463 - Moravskoslezský kraj"), QStringLiteral("464 - Zlínský kraj"),
        QStringLiteral("013 - Specializovaný úřad")};
    return urady;
}

NastaveniParametru nacti_nastaveni(const QString &iniSoubor)
{
    const io::IniFile ini(iniSoubor);
    NastaveniParametru n;
    textoveKlice(n, [&](const QString &s, const QString &k, QString &v) { v = ini.readString(s, k, QString()); });
    // The numeric defaults repeat those of the struct, so a missing file gives the same values as
    // a fresh NastaveniParametru.
    n.typ_ds = ini.readInteger(mfcr, QStringLiteral("typ_ds"), 1);
    n.c_ufo = ini.readInteger(mfcr, QStringLiteral("c_ufo"), 0);
    n.tisk_informaci = ini.readBool(doklad, QStringLiteral("tisk_informaci"), false);
    return n;
}

void zapis_nastaveni(const QString &iniSoubor, const NastaveniParametru &n)
{
    io::IniFile ini(iniSoubor);
    textoveKlice(n, [&](const QString &s, const QString &k, const QString &v) { ini.writeString(s, k, v); });
    // The positions are written as they come, including -1 for no selection.
    ini.writeInteger(mfcr, QStringLiteral("typ_ds"), n.typ_ds);
    ini.writeInteger(mfcr, QStringLiteral("c_ufo"), n.c_ufo);
    ini.writeBool(doklad, QStringLiteral("tisk_informaci"), n.tisk_informaci);
}

} // namespace ledger
