/*
 * Builds the set of statutory values for a payroll year and stores the company's part of it. One
 * table of keys drives both directions: radek_legislativy fills the values from the year sections
 * of the template file, borrowing from near years, and cti_legislativu lays Nastaveni.ini over
 * that row, which the caller must fetch first. zapis_klice_legislativy writes the company's keys
 * back. The small functions at the end reshape a row for the shared credit rules or word the
 * message for a year without values.
 */
#include "payroll/legislation/legislation.h"

#include "framework/base/globals.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>
#include <vector>

namespace payroll {

namespace {
// Ties an INI key to the field it fills. The pointer to member is either int or double, and its
// kind decides how the value is parsed and written.
struct Klic {
    const char *nazev;
    std::variant<int Legislativa::*, double Legislativa::*> pole;
    bool vNastaveni; // Legislativa2009 of Nastaveni.ini may override it
};

using L = Legislativa;
// A field missing from this table is neither read nor written through it. The order is also the
// order of writing, apart from limit_vydelku_srazkova, which zapis_klice_legislativy holds back to
// the end.
const Klic klice[] = {
    {"MinimalniMzda", &L::MinimalniMzda, true},
    {"SazbaNemocenskeho_1az3", &L::SazbaNemocenskeho_1az3, true},
    {"SazbaNemocenskeho_4az30", &L::SazbaNemocenskeho_4az30, true},
    {"SazbaNemocenskeho_31az60", &L::SazbaNemocenskeho_31az60, true},
    {"SazbaNemocenskeho_61vice", &L::SazbaNemocenskeho_61vice, true},
    {"SazbaOCR", &L::SazbaOCR, true},
    {"SazbaPPM", &L::SazbaPPM, true},
    {"SlevaNaDani_Mesicni_Zakladni", &L::SlevaNaDani_Mesicni_Zakladni, true},
    {"SlevaNaDani_Mesicni_Manzelka", &L::SlevaNaDani_Mesicni_Manzelka, true},
    {"SlevaNaDani_Mesicni_CastecneInvalidni", &L::SlevaNaDani_Mesicni_CastecneInvalidni, true},
    {"SlevaNaDani_Mesicni_PlneInvalidni", &L::SlevaNaDani_Mesicni_PlneInvalidni, true},
    {"SlevaNaDani_Mesicni_ZTPP", &L::SlevaNaDani_Mesicni_ZTPP, true},
    // Never read from Nastaveni.ini: a value kept there from before 2024 would grant the credit.
    {"SlevaNaDani_Mesicni_Student", &L::SlevaNaDani_Mesicni_Student, false},
    {"BonusMaximalni_Mesicni", &L::BonusMaximalni_Mesicni, true},
    {"RedukcniHranice1", &L::RedukcniHranice1, true},
    {"RedukcniHranice2", &L::RedukcniHranice2, true},
    {"max_vz_soc", &L::max_vz_soc, true},
    {"max_vz_zdr", &L::max_vz_zdr, true},
    {"limit_prijmu_manzela_rocni", &L::limit_prijmu_manzela_rocni, true},
    {"limit_vydelku_srazkova", &L::limit_vydelku_srazkova, true},
    {"proc_soc2", &L::proc_soc2, false},
    {"proc_soc", &L::proc_soc, false},
    {"proc_zdrav", &L::proc_zdrav, false},
    {"proc_zdrav2", &L::proc_zdrav2, false},
    {"limit_pojisteni", &L::limit_pojisteni, false},
    {"limit_dpp", &L::limit_dpp, false},
    {"hranice_23_mesicni", &L::hranice_23_mesicni, false},
    {"hranice_23_rocni", &L::hranice_23_rocni, false},
    {"sazba_dane_1", &L::sazba_dane_1, false},
    {"sazba_dane_2", &L::sazba_dane_2, false},
    {"sleva_na_dite_1", &L::sleva_na_dite_1, false},
    {"sleva_na_dite_2", &L::sleva_na_dite_2, false},
    {"sleva_na_dite_3", &L::sleva_na_dite_3, false},
    {"sleva_na_dite_od_mesice", &L::sleva_na_dite_od_mesice, false},
    {"sleva_na_dite_1_drive", &L::sleva_na_dite_1_drive, false},
    {"sleva_na_dite_2_drive", &L::sleva_na_dite_2_drive, false},
    {"sleva_na_dite_3_drive", &L::sleva_na_dite_3_drive, false},
    {"redukcni_hranice_hod_1", &L::redukcni_hranice_hod_1, false},
    {"redukcni_hranice_hod_2", &L::redukcni_hranice_hod_2, false},
    {"redukcni_hranice_hod_3", &L::redukcni_hranice_hod_3, false},
    {"sazba_nahrady_mzdy", &L::sazba_nahrady_mzdy, false},
    {"nahrada_cekaci_dny", &L::nahrada_cekaci_dny, false},
    {"nahrada_posledni_den", &L::nahrada_posledni_den, false},
    {"nahrada_pasma_od_mesice", &L::nahrada_pasma_od_mesice, false},
    {"nahrada_cekaci_dny_drive", &L::nahrada_cekaci_dny_drive, false},
    {"nahrada_posledni_den_drive", &L::nahrada_posledni_den_drive, false},
    {"limit_srazkova_autori", &L::limit_srazkova_autori, false},
    {"proc_soc_duchodce", &L::proc_soc_duchodce, false},
    {"proc_sleva_zamestnavatel", &L::proc_sleva_zamestnavatel, false},
    {"bonus_minimalni_mesicni", &L::bonus_minimalni_mesicni, false},
    {"proc_prehled_zamestnavatel", &L::proc_prehled_zamestnavatel, false},
    {"proc_prehled_duchodove", &L::proc_prehled_duchodove, false},
};

// Keys only a year whose values changed within it holds; never taken from another year.
bool jenVlastniRok(const Klic &k)
{
    // A borrowed change month would split a year whose values did not change. Without the key the
    // month keeps its default of 1, so the current values hold from January.
    const QLatin1String nazev(k.nazev);
    return nazev == QLatin1String("sleva_na_dite_od_mesice") || nazev == QLatin1String("nahrada_pasma_od_mesice")
           || nazev.endsWith(QLatin1String("_drive"));
}

// The premium overview's rates of the years before 2016: a later row does not miss them.
bool jenStarsiRoky(const Klic &k)
{
    // This matters just for judging whether a row is whole; the rates themselves may still be
    // borrowed from another year.
    return QLatin1String(k.nazev).startsWith(QLatin1String("proc_prehled_"));
}

// A key from a section read with the whole file (keys lower-cased); a missing one keeps the value in `h`.
void ctiKlic(const QHash<QString, QString> &sekce, const Klic &k, Legislativa &h)
{
    const auto v = sekce.constFind(QString::fromLatin1(k.nazev).toLower());
    if (v == sekce.cend())
        return;
    // The present value of the field is also the fallback handed to the conversion.
    if (const auto *i = std::get_if<int L::*>(&k.pole))
        h.*(*i) = io::IniFile::toInteger(*v, h.*(*i));
    else
        h.*std::get<double L::*>(k.pole) = io::IniFile::toFloat(*v, h.*std::get<double L::*>(k.pole));
}

} // namespace

QString souborLegislativy(const QString &dirSablony)
{
    return io::resolvePath(io::joinPath(dirSablony, QStringLiteral("mz_legislativa.ini")));
}

// Fills each key from the nearest year that has it, so one result may mix several years. It fails
// when the file has no section named by a number.
io::Result<RadekLegislativy> radek_legislativy(const QString &soubor, int rok)
{
    // One read of the file: the keys of every year are looked up many times.
    const io::IniFile::Contents obsah = io::IniFile(soubor).readAll();
    std::vector<int> roky;
    for (auto s = obsah.cbegin(); s != obsah.cend(); ++s) {
        bool ok = false;
        const int r = s.key().toInt(&ok);
        if (ok)
            roky.push_back(r);
    }
    if (roky.empty())
        return io::Result<RadekLegislativy>::failure(
            QStringLiteral("V souboru %1 nejsou zákonné hodnoty mezd.").arg(soubor));
    // Nearest first; of two as near, the later year.
    std::sort(roky.begin(), roky.end(), [rok](int a, int b) {
        // Asked for 2024 with 2022, 2023 and 2025 in the file, the order is 2025, 2023, 2022.
        return std::abs(a - rok) != std::abs(b - rok) ? std::abs(a - rok) < std::abs(b - rok) : a > b;
    });
    RadekLegislativy radek;
    radek.rok = roky.front();
    // One mark per key, by its index in klice: the first year holding a key wins, and farther
    // years cannot overwrite it.
    std::vector<bool> nalezen(std::size(klice), false);
    for (int r : roky) {
        const QHash<QString, QString> mame = obsah.value(QString::number(r));
        for (std::size_t i = 0; i < std::size(klice); ++i) {
            // Skips a key already filled, a key bound to its own year when this is another one,
            // and a key this section lacks.
            if (nalezen[i] || (jenVlastniRok(klice[i]) && r != radek.rok)
                || !mame.contains(QString::fromLatin1(klice[i].nazev).toLower()))
                continue;
            nalezen[i] = true;
            ctiKlic(mame, klice[i], radek.hodnoty);
        }
        // The row's own year comes first in the loop, so nalezen now marks just its keys; checked
        // later, borrowed keys would pass as its own. The row is exact when its year is the one
        // asked for and no key is missing but the exempt ones.
        if (r == radek.rok) {
            radek.presny = r == rok;
            for (std::size_t i = 0; i < std::size(klice); ++i)
                if (!nalezen[i] && !jenVlastniRok(klice[i]) && !jenStarsiRoky(klice[i]))
                    radek.presny = false;
        }
    }
    return radek;
}

Legislativa cti_legislativu(const QString &dirMzdy, int rok, const Legislativa &radek, double procSocZRidicihoSouboru)
{
    // One read of the file for its many keys.
    const io::IniFile::Contents obsah =
        io::IniFile(io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini")))).readAll();
    // Starting from a copy of the row means that a missing key or a missing section leaves the
    // year's value in place.
    Legislativa h = radek;
    const QHash<QString, QString> nastaveni = obsah.value(QStringLiteral("legislativa2009"));
    for (const Klic &k : klice)
        if (k.vNastaveni)
            ctiKlic(nastaveni, k, h);
    // The loop above skips proc_soc2, which has its own section and its own fallback.
    const std::optional<QString> ulozene = io::IniFile::value(obsah, QStringLiteral("Legislativa"), QStringLiteral("proc_soc2"));
    const auto procSoc2 = [&](double vychozi) { return ulozene ? io::IniFile::toFloat(*ulozene, vychozi) : vychozi; };
    if (rok < 2019) {
        // The year's row plays no part here: the fallback is the control record's rate, and
        // nothing is rounded.
        h.proc_soc2 = procSoc2(procSocZRidicihoSouboru);
    } else {
        // Rounds half up to one decimal, a stored value as well as the row's: 24.84 becomes 248.9
        // before floor and ends as 24.8, while 24.86 ends as 24.9.
        h.proc_soc2 = std::floor(procSoc2(radek.proc_soc2) * 10 + 0.5) / 10;
    }
    return h;
}

// After this call the stored values win over the table in cti_legislativu, even those that merely
// repeat the year's row; the student credit is the exception.
void zapis_klice_legislativy(const QString &souborNastaveni, const Legislativa &l)
{
    io::IniFile ini(souborNastaveni);
    const QString sekce = QStringLiteral("Legislativa2009");
    const QString posledni = QStringLiteral("limit_vydelku_srazkova");
    const auto zapis = [&](const Klic &k) {
        const QString nazev = QString::fromLatin1(k.nazev);
        if (const auto *i = std::get_if<int L::*>(&k.pole))
            ini.writeInteger(sekce, nazev, l.*(*i));
        else
            ini.writeFloat(sekce, nazev, l.*std::get<double L::*>(k.pole));
    };
    ini.writeFloat(QStringLiteral("Legislativa"), QStringLiteral("proc_soc2"), l.proc_soc2);
    // The student credit is written although its flag is false, so the file shows it but reading
    // ignores it.
    for (const Klic &k : klice)
        if ((k.vNastaveni || QLatin1String(k.nazev) == QLatin1String("SlevaNaDani_Mesicni_Student"))
            && QLatin1String(k.nazev) != posledni)
            zapis(k);
    // A second pass finds the key held back above and writes it after the others.
    for (const Klic &k : klice)
        if (QLatin1String(k.nazev) == posledni)
            zapis(k);
}

framework::SlevyNaDite slevy_na_dite(const Legislativa &l)
{
    // The current credits, the month they start, then the credits of the months before; the order
    // must match the members of SlevyNaDite.
    return {{l.sleva_na_dite_1, l.sleva_na_dite_2, l.sleva_na_dite_3},
            l.sleva_na_dite_od_mesice,
            {l.sleva_na_dite_1_drive, l.sleva_na_dite_2_drive, l.sleva_na_dite_3_drive}};
}

framework::SlevyInvalidita slevy_invalidita(const Legislativa &l)
{
    // The three sources are all int, so a swapped order would still compile.
    return {l.SlevaNaDani_Mesicni_CastecneInvalidni, l.SlevaNaDani_Mesicni_PlneInvalidni, l.SlevaNaDani_Mesicni_ZTPP};
}

int sleva_na_dite(int poradi, int mesic, int rok)
{
    // Reads the table anew on each call and accepts the nearest year without looking at presny.
    // The company's Nastaveni.ini is not consulted.
    const io::Result<RadekLegislativy> r = radek_legislativy(souborLegislativy(framework::globals().DirSablony), rok);
    return r ? framework::sleva_na_dite(poradi, mesic, slevy_na_dite(r->hodnoty)) : 0;
}

QString zprava_chybi_rok(int rok, const QString &soubor)
{
    QString t = QStringLiteral("Pro rok %1 nejsou v programu zákonné hodnoty mezd - zkontrolujte Nastavení mezd.").arg(rok);
    // The path is put in last, so a per cent sign in it is not taken for a marker.
    if (!soubor.isEmpty())
        t += QStringLiteral("\r\nDoplňte oddíl [%1] do souboru %2.").arg(rok).arg(QDir::toNativeSeparators(soubor));
    return t;
}

} // namespace payroll
