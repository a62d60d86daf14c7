/*
 * Carries the header of a VAT return between the ledger's ini file and the print. The header is
 * read from its ini section, its blanks are filled from the company data and the basic parameters,
 * and the result is written back or turned into template variables. Reading and writing walk the
 * same two key tables, so both sides agree on the key names. Filling has to follow reading,
 * because it respects what is already there while reading returns a fresh header. The months of
 * the last return are kept apart, under the section mfcr.
 */
#include "ledger/vat/return_header.h"

#include "framework/base/globals.h"
#include "ledger/registers/basic_parameters.h"
#include "framework/base/input_checks.h"
#include "platform/io/inifile.h"

#include <QRegularExpression>

namespace ledger::vat {

namespace {
const QString kSekce = QStringLiteral("PriznaniDPH");

// Text keys in the order they are written, after the counts.
struct TextovyKlic {
    const char *klic;
    // The member pointer lets nacti_hlavicku and zapis_hlavicku share one table: a key added here
    // is both read and saved. promenne_tisku has its own list, so a new field needs an entry there
    // to reach the print.
    QString HlavickaPriznani::*pole;
};
// These go out before the two counts; kOstatni follows after them.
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

// Tells a real 0 from a failed conversion, which toInt alone reports as 0 too. Empty text and
// numbers beyond the range of int fail.
bool celeCislo(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

// Splits the address lines without checking them. The third line is tried as town then postcode,
// next as postcode then town, and is otherwise taken whole as the town.
AdresaFirmy adresa_firmy(const framework::FiremniUdaje &f)
{
    AdresaFirmy a;
    a.ulice = framework::ulice_z_adresy(f.Adr2);
    a.cislo = framework::cislo_domu(f.Adr2);
    // The inner space of the postcode is optional, so "Brno 60200" matches as well as "Brno 602
    // 00". The anchors demand that the postcode ends the line here and starts it in the next
    // pattern.
    static const QRegularExpression zaObci(QStringLiteral("^(.*\\S)[\\s,]+(\\d{3} ?\\d{2})$"));
    static const QRegularExpression predObci(QStringLiteral("^(\\d{3} ?\\d{2})[\\s,]+(\\S.*)$"));
    const QString adr3 = f.Adr3.trimmed();
    if (const QRegularExpressionMatch m = zaObci.match(adr3); m.hasMatch()) {
        a.obec = m.captured(1);
        a.psc = m.captured(2);
    } else if (const QRegularExpressionMatch m2 = predObci.match(adr3); m2.hasMatch()) {
        a.psc = m2.captured(1);
        a.obec = m2.captured(2);
    } else {
        a.obec = adr3;
    }
    return a;
}

QString psc_podani(const QString &psc)
{
    return QString(psc).remove(u' ');
}

namespace {

// A field the clerk left empty takes the value.
void dopln(QString &pole, const QString &hodnota)
{
    // A field holding nothing but spaces counts as empty. Text already present is left exactly as
    // typed, while the filled-in value is trimmed.
    if (pole.trimmed().isEmpty())
        pole = hodnota.trimmed();
}

} // namespace

// Splits at the first slash. A non-blank `co` wins over the part after the slash: "154/3" with
// `co` "5" gives 154 and 5. Without a slash the second number is just `co`, possibly empty. Both
// output pointers are written unconditionally and must not be null.
void cislo_domu_podani(const QString &cp, const QString &co, QString *c_pop, QString *c_orient)
{
    const QString c = cp.trimmed();
    const qsizetype lomitko = c.indexOf(u'/');
    QString popisne;
    // Only the leading digits count, so "154a/3" gives 154, and a text that starts with a letter
    // gives an empty number.
    for (const QChar z : lomitko < 0 ? c : c.left(lomitko)) {
        if (z < u'0' || z > u'9')
            break;
        popisne += z;
    }
    *c_pop = popisne;
    *c_orient = !co.trimmed().isEmpty() || lomitko < 0 ? co.trimmed() : c.mid(lomitko + 1).trimmed();
}

// Reads the parameters, lets the other overload do the common part, then adds the tax office and
// the workplace.
void dopln_hlavicku(HlavickaPriznani &h, const framework::FiremniUdaje &firma, const QString &ini)
{
    const NastaveniParametru n = nacti_nastaveni(ini);
    dopln_hlavicku(h, firma, n);
    const io::IniFile parametry(ini);
    // The index c_ufo alone cannot tell whether an office was ever chosen, so the key itself must
    // exist. Without it both office fields stay as they are.
    if (parametry.valueExists(QStringLiteral("mfcr"), QStringLiteral("c_ufo"))) {
        const QStringList &urady = financni_urady();
        // The index comes from a file and may not fit the list. section keeps everything after the
        // first " - ", so "A - B - C" gives "B - C".
        if (n.c_ufo >= 0 && n.c_ufo < urady.size())
            dopln(h.FinancniUrad, urady[n.c_ufo].section(QStringLiteral(" - "), 1));
        dopln(h.UzemniPracoviste, n.c_pracufo);
    }
}

void dopln_hlavicku(HlavickaPriznani &h, const framework::FiremniUdaje &firma, const NastaveniParametru &n)
{
    // A natural person files under its own names, which the company line does not split.
    if (n.typ_ds != 0)
        dopln(h.Pravnicka1, firma.Adr1);
    dopln(h.Ic, firma.ICO);
    // The header holds the number without its country prefix: "CZ123" and "cz123" both become
    // "123". Any other prefix is left in place.
    QString dic = firma.DIC.trimmed();
    if (dic.startsWith(QLatin1String("CZ"), Qt::CaseInsensitive))
        dic = dic.mid(2);
    dopln(h.Dic, dic);
    // The address and the persons as the control statement takes them, split the same way.
    const AdresaFirmy a = adresa_firmy(firma);
    // Town and postcode are filled as a pair. If either one is present neither is touched, so a
    // typed town never gets the postcode of the company's town.
    if (h.Obec.trimmed().isEmpty() && h.Psc.trimmed().isEmpty()) {
        h.Obec = a.obec;
        h.Psc = a.psc;
    }
    // Street and house number are a pair for the same reason; the orientation number is judged
    // separately below.
    if (h.Ulice.trimmed().isEmpty() && h.Cp.trimmed().isEmpty()) {
        h.Ulice = a.ulice;
        // "154/3" on the company line: number and orientation number each in its own field.
        QString cp, co;
        cislo_domu_podani(a.cislo, h.Co, &cp, &co);
        // Without a slash the number is kept whole, so "154a" does not shrink to the digits that
        // cislo_domu_podani returns.
        h.Cp = a.cislo.contains(u'/') ? cp : a.cislo;
        if (h.Co.trimmed().isEmpty())
            h.Co = co;
    }
    // The counterpart of the Pravnicka1 test above: typ_ds 0 fills the personal names, any other
    // value the company line, so one call never fills both.
    if (n.typ_ds == 0) {
        dopln(h.FyzickaJmeno, n.jmeno);
        dopln(h.FyzickaPrijmeni, n.prijmeni);
    }
    dopln(h.ProhlaseniJmeno, n.opr_jmeno);
    dopln(h.ProhlaseniPrijmeni, n.opr_prijmeni);
    dopln(h.ProhlaseniVztah, n.opr_postaveni);
    dopln(h.ProhlaseniSestavilJmeno, n.sest_jmeno);
    dopln(h.ProhlaseniSestavilPrijmeni, n.sest_prijmeni);
    dopln(h.ProhlaseniTelefon, n.sest_telef);
    dopln(h.Email, n.email);
}

// A month counts only while den_od is empty. Next comes the quarter, and last the months cut from
// the two dates: "1.2.2026" and "31.5.2026" give "02-05".
QString soubor_priznani(const ObdobiPriznani &o, int rok)
{
    const auto dve = [](const QString &m) { return m.trimmed().rightJustified(2, u'0'); };
    QString obdobi;
    if (!o.mesic.trimmed().isEmpty() && o.den_od.isEmpty())
        obdobi = dve(o.mesic);
    else if (!o.ctvrtleti.trimmed().isEmpty())
        obdobi = QStringLiteral("Q") + o.ctvrtleti.trimmed();
    else
        obdobi = dve(o.den_od.section(u'.', 1, 1)) + u'-' + dve(o.den_do.section(u'.', 1, 1));
    return QStringLiteral("DPH_%1-%2.xml").arg(rok).arg(obdobi);
}

// Missing keys give empty texts, payer type 0, Trans off, one sheet and no attachments, so a
// ledger without the section still yields a usable header.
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
    // The count is read as a number and turned back into text, because the header keeps what the
    // user types and zapis_hlavicku checks it on saving.
    h.PocetListu = QString::number(framework::cti_ini_cislo(ini, kSekce, QStringLiteral("PocetListu"), 1));
    h.PocetPriloh = QString::number(framework::cti_ini_cislo(ini, kSekce, QStringLiteral("PocetPriloh"), 0));
    return h;
}

// A bad count does not stop the saving. Its key is skipped, all the others are still written, and
// the failure comes back at the end, so a failed status does not mean that nothing was stored.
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

// The limit is exclusive: 2014 still takes the blank template, 2015 the newer one.
QString sablona_priznani(int rok)
{
    return rok > 2014 ? QStringLiteral("uc_priznani_dph_vz19") : QStringLiteral("uc_001_blank");
}

// The keys are the names the print template looks up, so renaming one here breaks its link to the
// template.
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
    // TypPlatce 0 to 2 marks one of Rozliseni1 to Rozliseni3, so 1 sets Rozliseni2. The other two
    // keys are not put in the map at all, and a value out of range marks none.
    if (h.TypPlatce >= 0 && h.TypPlatce <= 2)
        v[QStringLiteral("Rozliseni%1").arg(h.TypPlatce + 1)] = QStringLiteral("X");
    v[QStringLiteral("Rozliseni4")] = h.Rozliseni4;
    v[QStringLiteral("Rozliseni5")] = h.Trans ? QStringLiteral("X") : QString();
    v[QStringLiteral("Rozlisení6")] = h.Rozliseni6;
    // The pointers refer into p.hlavicka, which outlives this local table; the texts are copied
    // when they enter the map.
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
    // The template gets both house numbers as one variable, with four spaces between them.
    v[QStringLiteral("Cp")] = h.Cp + QStringLiteral("    ") + h.Co;
    v[QStringLiteral("ProhlaseniSestavil")] = h.ProhlaseniSestavilJmeno + u' ' + h.ProhlaseniSestavilPrijmeni;
    // The prefix keeps an amount field from overwriting a header variable of the same name.
    for (const auto &[nazev, hodnota] : p.pole)
        v[QStringLiteral("Pole") + nazev] = hodnota;
    return v;
}

namespace {
const QString kSekceObdobi = QStringLiteral("mfcr");
const QString kKlicObdobi = QStringLiteral("posledni_priznani");
} // namespace

// Stores the months unchecked; the reader decides what counts. A span such as 2-5 is written but
// reads back as nothing.
void zapis_obdobi_priznani(const QString &ini, int od, int do_)
{
    framework::zapis_ini_text(ini, kSekceObdobi, kKlicObdobi, QStringLiteral("%1-%2").arg(od).arg(do_));
}

// Accepts one month ("5-5") or a calendar quarter ("4-6"). A missing key gives an empty text,
// whose conversion fails, and so ends as nullopt.
std::optional<std::pair<int, int>> obdobi_posledniho_priznani(const QString &ini)
{
    const QStringList c = framework::cti_ini_text(ini, kSekceObdobi, kKlicObdobi, QString()).split(u'-');
    bool okOd = false, okDo = false;
    const int od = c.value(0).toInt(&okOd);
    // With any other number of parts okDo stays false, which rejects the text below.
    const int do_ = c.size() == 2 ? c.value(1).toInt(&okDo) : 0;
    const bool mesic = od >= 1 && od <= 12 && do_ == od;
    // Quarters start in months 1, 4, 7 and 10: for 4-6, (4 - 1) % 3 is 0 and 6 is 4 + 2, while 2-4
    // fails on the remainder.
    const bool ctvrtleti = od >= 1 && od <= 10 && (od - 1) % 3 == 0 && do_ == od + 2;
    if (!okOd || !okDo || !(mesic || ctvrtleti))
        return std::nullopt;
    return std::pair{od, do_};
}

} // namespace ledger::vat
