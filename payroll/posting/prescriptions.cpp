/*
 * Moves the posting setup between its two stores, the control record and Nastaveni.ini, and a
 * plain struct of typed values, without touching a widget. nacti fills the struct, kontrola looks
 * for missing entries, and uloz writes the record first and the INI file second. kontrola belongs
 * before uloz, because uloz converts text to numbers and does not look for blanks itself. The
 * remaining functions check one grid cell and build texts for labels and the print.
 */
#include "payroll/posting/prescriptions.h"

#include "platform/io/inifile.h"
#include "platform/io/paths.h"

namespace payroll::predpisy {

namespace {

namespace P = veta_ridici_mzdy;

// Start of each prescription in the record. Its accounts follow as 16-bit values, so account i of
// prescription p lies at kPredpisy[p] + 2 * i and belongs to ucty[p * 4 + i]. Reordering this list
// would swap the prescriptions on screen and on disk alike.
constexpr int kPredpisy[4] = {P::soc_prac, P::soc_pod, P::zdrav_prac, P::zdrav_pod};

io::IniFile nastaveni(const QString &dirMzdy)
{
    return io::IniFile(io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini"))));
}

} // namespace

Vstup nacti(const VetaRidiciMzdy &veta, const QString &dirMzdy)
{
    Vstup v;
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 4; ++i)
            v.ucty[p * 4 + i] = QString::number(veta.zaznam().i16(kPredpisy[p] + 2 * i));
    v.naklPodleSt = veta.zaznam().boolean(P::nakl_u_podle_st);
    v.rozvahPodleSt = veta.zaznam().boolean(P::rozvah_u_podle_st);
    v.auDlePojistovny = veta.zaznam().boolean(P::au_zdrav_poj_modifikovat);
    v.srazkovaOddelene = veta.zaznam().boolean(P::srazkova_dan_oddelene);
    v.sachta = veta.kdeJeUcetnictvi();
    const io::IniFile ini = nastaveni(dirMzdy);
    // The INI keys count from 1 and the array from 0, so pilir[0] is SocPilir1; uloz uses the same
    // shift.
    for (int i = 0; i < 4; ++i)
        v.pilir[i] = ini.readString(QStringLiteral("DruhyPilir"), QStringLiteral("SocPilir%1").arg(i + 1));
    return v;
}

Nalez kontrola(const Vstup &v)
{
    // The step of two visits the synthetic accounts at 0, 2, up to 14. A blank analytic account
    // passes, and uloz stores it as 0 because toInt gives 0 for empty text.
    for (int i = 0; i < 16; i += 2)
        if (v.ucty[i].trimmed().isEmpty())
            return {QStringLiteral("Nejsou zadané všechny syntetické účty - doplňte."), QStringLiteral("Edit1")};
    if (v.sachta.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste šachtu, kde je účetnictví."), QStringLiteral("scSachta")};
    return {};
}

io::Result<VetaRidiciMzdy> uloz(const QString &dirMzdy, const VetaRidiciMzdy &veta, const Vstup &v)
{
    // The changes are made on the record handed to the lambda, not on veta, so the caller must go
    // on with the returned record.
    const io::Result<VetaRidiciMzdy> r = zmen_ridici_soubor_mzdy(dirMzdy, veta, [&v](VetaRidiciMzdy &z) {
        io::BinRecord &b = z.zaznam();
        // One character is kept: " D:" is stored as "D".
        b.setShortString(P::kde_je_ucetnictvi, 1, v.sachta.trimmed().left(1));
        b.setBoolean(P::nakl_u_podle_st, v.naklPodleSt);
        b.setBoolean(P::rozvah_u_podle_st, v.rozvahPodleSt);
        b.setBoolean(P::au_zdrav_poj_modifikovat, v.auDlePojistovny);
        b.setBoolean(P::srazkova_dan_oddelene, v.srazkovaOddelene);
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < 4; ++i)
                b.setI16(kPredpisy[p] + 2 * i, qint16(v.ucty[p * 4 + i].trimmed().toInt()));
    });
    // A failed record write returns before the INI file is touched.
    if (!r)
        return r;
    io::IniFile ini = nastaveni(dirMzdy);
    for (int i = 0; i < 4; ++i)
        if (const io::Status s = ini.writeString(QStringLiteral("DruhyPilir"), QStringLiteral("SocPilir%1").arg(i + 1), v.pilir[i]); !s)
            return io::Result<VetaRidiciMzdy>::failure(s.error());
    return r;
}

QString kontrola_bunky(const QString &pole, int hodnota, bool ciste)
{
    const QString p = pole.toUpper();
    // Fields of the gross table: U1z..U4c hold SU and AU only; of the net table U3/U7 are centres.
    const bool stredisko = ciste && (p == QLatin1String("U3") || p == QLatin1String("U7"));
    const bool muzeVlastni = ciste && (stredisko || p == QLatin1String("U2") || p == QLatin1String("U6"));
    // The -1 must be let through before the range test, which refuses negative numbers. In the net
    // table U2 = -1 passes, while U3 = 120 fails because a centre ends at 99.
    if (hodnota == -1 && muzeVlastni)
        return {};
    if (hodnota < 0 || hodnota > (stredisko ? 99 : 999))
        return stredisko ? QStringLiteral("Středisko má nejvýše dvě číslice.") : QStringLiteral("Účet a výkon mají nejvýše tři číslice.");
    return {};
}

std::vector<std::pair<QString, QString>> popisky_rozsahu(const VetaRidiciMzdy &v)
{
    // Bounds in record order: 1a, 1b, 2, 3a, 3b, 4, 5a, 5b, 6, 7, 8, 9, 10a, 10b, 11, 12, 13, 14.
    auto m = [&v](int i) { return QString::number(v.modul(i)); };
    // A range counts as unused when both bounds are zero; 0 and 5 would still be shown as a range.
    auto nic = [&v](int a, int b) { return v.modul(a) == 0 && v.modul(b) == 0; };
    return {
        {QStringLiteral("Label32"), QStringLiteral("hrubé mzdy:  sloupce ") + m(0) + QStringLiteral(" - ") + m(1)},
        {QStringLiteral("Label60"), nic(3, 4) ? QStringLiteral("naturální mzda není")
                                              : QStringLiteral("naturální mzda:  sl.  ") + m(3) + QStringLiteral("  -  ") + m(4)},
        {QStringLiteral("Label50"), QStringLiteral("-  sociální dávky, sl. ") + m(5)},
        {QStringLiteral("Label51"), nic(6, 7) ? QStringLiteral("-  jiné dávky nejsou")
                                              : QStringLiteral("-  jiné dávky, sl.  ") + m(6) + QStringLiteral("  -  ") + m(7)},
        {QStringLiteral("Label52"), QStringLiteral("-  daň  z  příjmu, sl. ") + m(11)},
        {QStringLiteral("Label53"), nic(12, 13) ? QStringLiteral("-  ostatní  srážky nejsou")
                                                : QStringLiteral("-  ostatní  srážky, sl.  ") + m(12) + QStringLiteral("  -  ") + m(13)},
        {QStringLiteral("Label55"), v.modul(14) == 0 ? QStringLiteral("-  příspěvek  OS není") : QStringLiteral("-  příspěvek  OS, sl. ") + m(14)},
        {QStringLiteral("Label57"), v.modul(16) == 0 ? QStringLiteral("-  záloha není") : QStringLiteral("-  záloha, sl. ") + m(16)},
        {QStringLiteral("Label58"), QStringLiteral("-  k výplatě, sl. ") + m(17)},
    };
}

QString cast_uctu(int hodnota, int sirka)
{
    // With width 3, 0 gives "..." and 7 gives "007". The width is a minimum, so a longer number is
    // not cut.
    return hodnota == 0 ? QString(sirka, QLatin1Char('.')) : QStringLiteral("%1").arg(hodnota, sirka, 10, QLatin1Char('0'));
}

} // namespace payroll::predpisy
