#include "ledger/vat/return_header.h"

#include "framework/base/globals.h"

namespace ledger::vat {

namespace {
const QString kSekce = QStringLiteral("PriznaniDPH");

// Text keys in the order they are written, after the counts.
struct TextovyKlic {
    const char *klic;
    QString HlavickaPriznani::*pole;
};
const TextovyKlic kPrvni[] = {
    {"FinancniUrad", &HlavickaPriznani::FinancniUrad},
    {"UzemniPracoviste", &HlavickaPriznani::UzemniPracoviste},
    {"Dic", &HlavickaPriznani::Dic},
    {"Ic", &HlavickaPriznani::Ic},
};
const TextovyKlic kOstatni[] = {
    {"Rozliseni4", &HlavickaPriznani::Rozliseni4},
    {"Rozliseni6", &HlavickaPriznani::Rozliseni6},
    {"Pravnicka1", &HlavickaPriznani::Pravnicka1},
    {"Pravnicka2", &HlavickaPriznani::Pravnicka2},
    {"Pravnicka3", &HlavickaPriznani::Pravnicka3},
    {"FyzickaPrijmeni", &HlavickaPriznani::FyzickaPrijmeni},
    {"FyzickaJmeno", &HlavickaPriznani::FyzickaJmeno},
    {"FyzickaTitul", &HlavickaPriznani::FyzickaTitul},
    {"Psc", &HlavickaPriznani::Psc},
    {"Obec", &HlavickaPriznani::Obec},
    {"Ulice", &HlavickaPriznani::Ulice},
    {"Cp", &HlavickaPriznani::Cp},
    {"Co", &HlavickaPriznani::Co},
    {"Stat", &HlavickaPriznani::Stat},
    {"Telefon", &HlavickaPriznani::Telefon},
    {"Email", &HlavickaPriznani::Email},
    {"Cinnost", &HlavickaPriznani::Cinnost},
    {"ProhlaseniPrijmeni", &HlavickaPriznani::ProhlaseniPrijmeni},
    {"ProhlaseniJmeno", &HlavickaPriznani::ProhlaseniJmeno},
    {"ProhlaseniVztah", &HlavickaPriznani::ProhlaseniVztah},
    {"ProhlaseniSestavilJmeno", &HlavickaPriznani::ProhlaseniSestavilJmeno},
    {"ProhlaseniSestavilPrijmeni", &HlavickaPriznani::ProhlaseniSestavilPrijmeni},
    {"ProhlaseniTelefon", &HlavickaPriznani::ProhlaseniTelefon},
};

bool celeCislo(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

HlavickaPriznani nacti_hlavicku(const QString &ini)
{
    HlavickaPriznani h;
    auto text = [&ini](const char *klic) { return framework::cti_ini_text(ini, kSekce, QLatin1String(klic), QString()); };
    for (const TextovyKlic &k : kPrvni)
        h.*k.pole = text(k.klic);
    for (const TextovyKlic &k : kOstatni)
        h.*k.pole = text(k.klic);
    h.Duvody = text("Duvody");
    h.ProhlaseniDatum = text("ProhlaseniDatum");
    h.TypPlatce = framework::cti_ini_cislo(ini, kSekce, QStringLiteral("TypPlatce"), 0);
    h.Trans = framework::cti_ini_bool(ini, kSekce, QStringLiteral("Trans"), false);
    h.PocetListu = QString::number(framework::cti_ini_cislo(ini, kSekce, QStringLiteral("PocetListu"), 1));
    h.PocetPriloh = QString::number(framework::cti_ini_cislo(ini, kSekce, QStringLiteral("PocetPriloh"), 0));
    return h;
}

io::Status zapis_hlavicku(const QString &ini, const HlavickaPriznani &h)
{
    for (const TextovyKlic &k : kPrvni)
        framework::zapis_ini_text(ini, kSekce, QLatin1String(k.klic), h.*k.pole);
    QStringList chyby;
    if (celeCislo(h.PocetListu))
        framework::zapis_ini_cislo(ini, kSekce, QStringLiteral("PocetListu"), h.PocetListu.trimmed().toInt());
    else
        chyby << QStringLiteral("Počet listů „%1“ není celé číslo, zůstává uložená hodnota.").arg(h.PocetListu);
    if (celeCislo(h.PocetPriloh))
        framework::zapis_ini_cislo(ini, kSekce, QStringLiteral("PocetPriloh"), h.PocetPriloh.trimmed().toInt());
    else
        chyby << QStringLiteral("Počet příloh „%1“ není celé číslo, zůstává uložená hodnota.").arg(h.PocetPriloh);
    for (const TextovyKlic &k : kOstatni)
        framework::zapis_ini_text(ini, kSekce, QLatin1String(k.klic), h.*k.pole);
    framework::zapis_ini_cislo(ini, kSekce, QStringLiteral("TypPlatce"), h.TypPlatce);
    framework::zapis_ini_bool(ini, kSekce, QStringLiteral("Trans"), h.Trans);
    if (!chyby.isEmpty())
        return io::Status::failure(chyby.join(u'\n'));
    return {};
}

QString sablona_priznani(int rok)
{
    return rok > 2014 ? QStringLiteral("uc_priznani_dph_vz19") : QStringLiteral("uc_001_blank");
}

QVariantMap promenne_tisku(const PriznaniDph &p)
{
    const HlavickaPriznani &h = p.hlavicka;
    QVariantMap v;
    v[QStringLiteral("FinancniUrad")] = h.FinancniUrad;
    v[QStringLiteral("uzemni_pracoviste")] = h.UzemniPracoviste;
    v[QStringLiteral("PocetListu")] = h.PocetListu;
    v[QStringLiteral("PocetPriloh")] = h.PocetPriloh;
    v[QStringLiteral("Dic")] = h.Dic;
    v[QStringLiteral("Ic")] = h.Ic;
    v[QStringLiteral("Duvody")] = h.Duvody;
    v[QStringLiteral("Radne")] = p.radne;
    v[QStringLiteral("Opravne")] = p.opravne;
    v[QStringLiteral("Dodatecne")] = p.dodatecne;
    v[QStringLiteral("Mesic")] = p.obdobi.mesic;
    v[QStringLiteral("Ctvrtleti")] = p.obdobi.ctvrtleti;
    v[QStringLiteral("Rok")] = p.obdobi.rok;
    v[QStringLiteral("ObdobiOd")] = p.obdobi.den_od;
    v[QStringLiteral("ObdobiDo")] = p.obdobi.den_do;
    if (h.TypPlatce >= 0 && h.TypPlatce <= 2)
        v[QStringLiteral("Rozliseni%1").arg(h.TypPlatce + 1)] = QStringLiteral("X");
    v[QStringLiteral("Rozliseni4")] = h.Rozliseni4;
    v[QStringLiteral("Rozliseni5")] = h.Trans ? QStringLiteral("X") : QString();
    v[QStringLiteral("Rozlisení6")] = h.Rozliseni6;
    const std::pair<const char *, const QString *> texty[] = {
        {"Pravnicka1", &h.Pravnicka1}, {"Pravnicka2", &h.Pravnicka2}, {"Pravnicka3", &h.Pravnicka3},
        {"FyzickaPrijmeni", &h.FyzickaPrijmeni}, {"FyzickaJmeno", &h.FyzickaJmeno}, {"FyzickaTitul", &h.FyzickaTitul},
        {"Obec", &h.Obec}, {"Psc", &h.Psc}, {"Telefon", &h.Telefon}, {"Ulice", &h.Ulice}, {"Email", &h.Email},
        {"Stat", &h.Stat}, {"Cinnost", &h.Cinnost}, {"ProhlaseniPrijmeni", &h.ProhlaseniPrijmeni},
        {"ProhlaseniJmeno", &h.ProhlaseniJmeno}, {"ProhlaseniVztah", &h.ProhlaseniVztah},
        {"ProhlaseniDatum", &h.ProhlaseniDatum}, {"ProhlaseniTelefon", &h.ProhlaseniTelefon},
    };
    for (const auto &[klic, hodnota] : texty)
        v[QLatin1String(klic)] = *hodnota;
    v[QStringLiteral("Cp")] = h.Cp + QStringLiteral("    ") + h.Co;
    v[QStringLiteral("ProhlaseniSestavil")] = h.ProhlaseniSestavilJmeno + u' ' + h.ProhlaseniSestavilPrijmeni;
    for (const auto &[nazev, hodnota] : p.pole)
        v[QStringLiteral("Pole") + nazev] = hodnota;
    return v;
}

} // namespace ledger::vat
