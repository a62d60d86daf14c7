#include "payroll/legislation/legislation.h"

#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <cmath>
#include <cstdlib>
#include <variant>

namespace payroll {

namespace {
struct Klic {
    const char *nazev;
    std::variant<int Legislativa::*, double Legislativa::*> pole;
    bool vNastaveni; // Legislativa2009 of Nastaveni.ini may override it
};

using L = Legislativa;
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
};

// Reads every key of the list from the section, a missing one keeping the value in `h`.
void cti(const io::IniFile &ini, const QString &sekce, Legislativa &h, bool jenNastaveni)
{
    for (const Klic &k : klice) {
        if (jenNastaveni && !k.vNastaveni)
            continue;
        const QString nazev = QString::fromLatin1(k.nazev);
        if (const auto *i = std::get_if<int L::*>(&k.pole))
            h.*(*i) = ini.readInteger(sekce, nazev, h.*(*i));
        else
            h.*std::get<double L::*>(k.pole) = ini.readFloat(sekce, nazev, h.*std::get<double L::*>(k.pole));
    }
}
} // namespace

QString souborLegislativy(const QString &dirSablony)
{
    return io::resolvePath(io::joinPath(dirSablony, QStringLiteral("mz_legislativa.ini")));
}

io::Result<RadekLegislativy> radek_legislativy(const QString &soubor, int rok)
{
    const io::IniFile ini(soubor);
    int nejblizsi = 0;
    for (const QString &s : ini.sections()) {
        bool ok = false;
        const int r = s.toInt(&ok);
        if (ok && (nejblizsi == 0 || std::abs(r - rok) < std::abs(nejblizsi - rok)
                   || (std::abs(r - rok) == std::abs(nejblizsi - rok) && r > nejblizsi)))
            nejblizsi = r;
    }
    if (nejblizsi == 0)
        return io::Result<RadekLegislativy>::failure(
            QStringLiteral("V souboru %1 nejsou zákonné hodnoty mezd.").arg(soubor));
    RadekLegislativy radek;
    radek.rok = nejblizsi;
    radek.presny = nejblizsi == rok;
    cti(ini, QString::number(nejblizsi), radek.hodnoty, false);
    return radek;
}

Legislativa cti_legislativu(const QString &dirMzdy, int rok, const Legislativa &radek, double procSocZRidicihoSouboru)
{
    const io::IniFile ini(io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini"))));
    Legislativa h = radek;
    cti(ini, QStringLiteral("Legislativa2009"), h, true);
    const QString sekce = QStringLiteral("Legislativa"), klic = QStringLiteral("proc_soc2");
    if (rok < 2019) {
        h.proc_soc2 = ini.readFloat(sekce, klic, procSocZRidicihoSouboru);
    } else {
        h.proc_soc2 = std::floor(ini.readFloat(sekce, klic, radek.proc_soc2) * 10 + 0.5) / 10;
    }
    return h;
}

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
    for (const Klic &k : klice)
        if ((k.vNastaveni || QLatin1String(k.nazev) == QLatin1String("SlevaNaDani_Mesicni_Student"))
            && QLatin1String(k.nazev) != posledni)
            zapis(k);
    for (const Klic &k : klice)
        if (QLatin1String(k.nazev) == posledni)
            zapis(k);
}

QString zprava_chybi_rok(int rok)
{
    return QStringLiteral("Pro rok %1 nejsou v programu zákonné hodnoty mezd - zkontrolujte Nastavení mezd.").arg(rok);
}

} // namespace payroll
