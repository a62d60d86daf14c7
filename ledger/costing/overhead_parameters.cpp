/*
 * Decides which overhead parameters are acceptable, while they are typed and before a run, and
 * loads and saves them. The tests rest on je_udaj, so a field of zeros counts as empty throughout.
 * leve_okno and prave_okno each give one flag, lzeZpracovat joins them with the two SU fields, and
 * kontrolyPredZpracovanim then looks for conflicts between fields. Apart from the load and save
 * functions at the end, the code works only on the values passed in.
 */
#include "ledger/costing/overhead_parameters.h"

#include <QFile>

namespace ledger::costing {

bool je_udaj(const QString &text)
{
    // One other character is enough: "100" is given at its first character, while an empty text
    // never enters the loop and is not given.
    for (const QChar ch : text)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('0'))
            return true;
    return false;
}

int cisloUdaje(const QString &text)
{
    return je_udaj(text) ? text.trimmed().toInt() : 0;
}

std::optional<QString> zadej_ano_ne(const QString &text, QChar key)
{
    // Only the next letter of ANO or NE is accepted, in either case: after "A" only N, after "AN"
    // only O. A finished "ANO" or "NE" takes no further key.
    const QChar k = key.toUpper();
    const bool prijato = (text.isEmpty() && (k == QLatin1Char('A') || k == QLatin1Char('N')))
                         || (text == QLatin1String("A") && k == QLatin1Char('N'))
                         || (text == QLatin1String("N") && k == QLatin1Char('E'))
                         || (text == QLatin1String("AN") && k == QLatin1Char('O'));
    if (!prijato)
        return std::nullopt;
    return text + k;
}

QString doplnAnoNe(const QString &text)
{
    if (text == QLatin1String("A") || text == QLatin1String("AN"))
        return QStringLiteral("ANO");
    if (text == QLatin1String("N"))
        return QStringLiteral("NE");
    // Finished answers and an empty cell pass unchanged, so a repeated call does no harm.
    return text;
}

std::optional<QChar> zadej_druh(QChar key)
{
    const QChar k = key.toUpper();
    if (k == QLatin1Char('N') || k == QLatin1Char('P'))
        return k;
    return std::nullopt;
}

bool spravna_struktura(const QString &radek)
{
    // The fixed part "02-140-10-" takes 10 characters, which leaves 1 to 6 digits for the last
    // number. The example 02-140-10-1280 has 14 characters.
    if (radek.size() < 11 || radek.size() > 16)
        return false;
    for (int i = 0; i < radek.size(); ++i) {
        const bool pomlcka = i == 2 || i == 6 || i == 9;
        if (pomlcka ? radek.at(i) != QLatin1Char('-') : !radek.at(i).isDigit())
            return false;
    }
    return true;
}

void uprav_zadani(RidRez1 &rid)
{
    for (int r = 0; r < RidRez1::kRadku; ++r) {
        // The name itself is left alone, even when it is only "0" and so counts as missing.
        if (je_udaj(rid.nazev_rezie[r]))
            continue;
        for (auto *sloupec : {&rid.vykon_rezie, &rid.rozpustit_od, &rid.rozpustit_do, &rid.podle_strediska,
                              &rid.au_rezie, &rid.druh_zakladny})
            (*sloupec)[r].clear();
    }
}

bool leve_okno(const RidRez1 &rid)
{
    for (int r = 0; r < RidRez1::kRadku; ++r) {
        // Unnamed rows are skipped, so a grid with no names passes. In a named row a single "000"
        // is enough to fail.
        if (!je_udaj(rid.nazev_rezie[r]))
            continue;
        for (const auto *sloupec : {&rid.vykon_rezie, &rid.rozpustit_od, &rid.rozpustit_do, &rid.podle_strediska,
                                    &rid.au_rezie, &rid.druh_zakladny})
            if (!je_udaj((*sloupec)[r]))
                return false;
    }
    return true;
}

bool prave_okno(const QStringList &radky)
{
    // No lines at all pass, but a blank line between or after others fails on its length.
    for (const QString &r : radky)
        if (!spravna_struktura(r))
            return false;
    return true;
}

bool lzeZpracovat(const RidRez1 &rid, bool leve, bool prave)
{
    return leve && prave && je_udaj(rid.su_vnitropodnikovych_nakladu) && je_udaj(rid.su_vnitropodnikovych_vynosu);
}

namespace {

bool nejakyUdaj(const std::array<QString, 10> &ucty)
{
    for (const QString &u : ucty)
        if (je_udaj(u))
            return true;
    return false;
}

} // namespace

QStringList kontrolyPredZpracovanim(const RidRez1 &rid, const QStringList &radky)
{
    // The checks run in three stages, and a later stage is reached only when the earlier ones
    // found nothing.
    QStringList hlasky;
    for (int i = 0; i < RidRez1::kRadku; ++i)
        for (int j = i + 1; j < RidRez1::kRadku; ++j)
            if (je_udaj(rid.vykon_rezie[i]) && je_udaj(rid.vykon_rezie[j])
                && cisloUdaje(rid.vykon_rezie[i]) == cisloUdaje(rid.vykon_rezie[j]))
                hlasky << QStringLiteral("Na řádku %1 a %2 je uveden stejný výkon pro režii.\r\n"
                                         "Nepřípustné - nelze pokračovat.")
                              .arg(i + 1)
                              .arg(j + 1);
    if (!hlasky.isEmpty())
        return hlasky;
    if (nejakyUdaj(rid.ucty_zahrnout) && nejakyUdaj(rid.ucty_nezahrnovat))
        return {QStringLiteral("Nelze současně zadat \"ÚČTY ZAHRNOVANÉ\" a \"ÚČTY NEZAHRNOVANÉ\".\r\n"
                               "Opravte zadání, jinak nelze pokračovat.")};
    for (int r = 0; r < RidRez1::kRadku; ++r) {
        if (rid.druh_zakladny[r] != QLatin1String("P"))
            continue;
        bool ma = false;
        // A ratio line belongs to the row named by its first two digits: "02-140-10-1280" serves r
        // = 1, shown to the user as number 2.
        for (const QString &radek : radky)
            ma = ma || radek.left(2).toInt() == r + 1;
        if (!ma)
            hlasky << QStringLiteral("Není zadaná základna pro režii č. %1.\r\nNelze pokračovat.").arg(r + 1);
    }
    return hlasky;
}

io::Status ulozParametry(const QString &ucetFolder, const RidRez1 &rid, const QStringList &radky)
{
    // The first file is rewritten in place, so it has to exist before the write. The first failure
    // ends the save; if only the second file fails, the first already holds the new values.
    if (!QFile::exists(cestaRidicihoSouboru(ucetFolder, RidRez1::soubor())))
        if (io::Status s = zaloz_ridici_soubor_pro_rezie_1(ucetFolder); !s)
            return s;
    if (io::Status s = zapis_ridici_soubor_pro_rezie_1(ucetFolder, rid); !s)
        return s;
    return zapis_ridici_soubor_pro_rezie_2(ucetFolder, radky);
}

io::Result<ParametryRezii> nactiParametry(const QString &ucetFolder)
{
    if (!QFile::exists(cestaRidicihoSouboru(ucetFolder, RidRez1::soubor())))
        if (io::Status s = zaloz_ridici_soubor_pro_rezie_1(ucetFolder); !s)
            return io::Result<ParametryRezii>::failure(s.error());
    io::Result<RidRez1> rid = precti_ridici_soubor_pro_rezie_1(ucetFolder);
    if (!rid)
        return io::Result<ParametryRezii>::failure(rid.error());
    io::Result<QStringList> radky = precti_ridici_soubor_pro_rezie_2(ucetFolder);
    if (!radky)
        return io::Result<ParametryRezii>::failure(radky.error());
    // Returned only when both files were read, so a caller never gets half of the parameters.
    return ParametryRezii{rid.value(), radky.value()};
}

} // namespace ledger::costing
