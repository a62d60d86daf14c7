/*
 * Builds the DPHDP3 XML filing from the return's texts and header and has it written to the output
 * folder. vytvor_xml_priznani leads: it names the file, refuses a period that differs from the
 * computed one or is not valid, and only then reads the settings and calls dphdp3. That function
 * lays out the elements in order, VetaD for the filing, VetaP for the payer, then Veta1 to Veta6
 * from the amounts. The small helpers bring single texts into the form the filing uses and mostly
 * pass on what they can't read. No amount is recomputed here, only reformatted.
 */
#include "ledger/vat/vat_return_xml.h"

#include "framework/base/numbers.h"
#include "framework/schema/schema_check.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QRegularExpression>

namespace ledger::vat {

namespace {
// Pairs an XML attribute with the name of the return's field that supplies it.
struct PoleVety {
    const char *atribut, *pole;
};
struct Veta {
    const char *nazev;
    std::vector<PoleVety> pole;
};

// The amount elements in the order they are filed. The field names must match the keys of the
// return's map exactly: dphdp3 treats a missing key as a blank, so a misspelt name would drop the
// amount without an error.
const std::vector<Veta> &vety()
{
    static const std::vector<Veta> v = {
        {"Veta1", {{"obrat23", "1a"}, {"dan23", "1b"}, {"dan5", "2b"}, {"dan_dzb23", "7b"}, {"dan_dzb5", "8b"},
                   {"dan_pdop_nrg", "9b"}, {"dan_psl23_e", "5b"}, {"dan_psl23_z", "12b"}, {"dan_psl5_e", "6b"},
                   {"dan_psl5_z", "13b"}, {"dan_pzb23", "3b"}, {"dan_pzb5", "4b"}, {"dan_rpren23", "10b"},
                   {"dan_rpren5", "11b"}, {"dov_zb23", "7a"}, {"dov_zb5", "8a"}, {"obrat5", "2a"}, {"p_dop_nrg", "9a"},
                   {"p_sl23_e", "5a"}, {"p_sl23_z", "12a"}, {"p_sl5_e", "6a"}, {"p_sl5_z", "13a"}, {"p_zb23", "3a"},
                   {"p_zb5", "4a"}, {"rez_pren23", "10a"}, {"rez_pren5", "11a"}}},
        {"Veta2", {{"dod_dop_nrg", "23"}, {"dod_zb", "20"}, {"pln_ost", "26"}, {"pln_rez_pren", "25"},
                   {"pln_sluzby", "21"}, {"pln_vyvoz", "22"}, {"pln_zaslani", "24"}}},
        {"Veta3", {{"dov_osv", "32"}, {"opr_dluz", "34"}, {"opr_verit", "33"}, {"tri_dozb", "31"}, {"tri_pozb", "30"}}},
        {"Veta4", {{"dov_cu", "42a"}, {"nar_maj", "47a"}, {"nar_zdp23", "43a"}, {"nar_zdp5", "44a"}, {"od_maj", "47b"},
                   {"od_zdp23", "43b"}, {"od_zdp5", "44b"}, {"odkr_maj", "47c"}, {"odkr_zdp23", "43c"},
                   {"odkr_zdp5", "44c"}, {"odp_cu", "42c"}, {"odp_cu_nar", "42b"}, {"odp_rez_nar", "45a"},
                   {"odp_rezim", "45b"}, {"odp_sum_kr", "46b"}, {"odp_sum_nar", "46a"}, {"odp_tuz23", "40c"},
                   {"odp_tuz23_nar", "40b"}, {"odp_tuz5", "41c"}, {"odp_tuz5_nar", "41b"}, {"pln23", "40a"},
                   {"pln5", "41a"}}},
        {"Veta5", {{"koef_p20_nov", "52a"}, {"koef_p20_vypor", "53a"}, {"odp_uprav_kf", "52b"}, {"pln_nkf", "51a"},
                   {"plnosv_kf", "50"}, {"plnosv_nkf", "51b"}, {"vypor_odp", "53b"}}},
        {"Veta6", {{"dan_vrac", "61"}, {"dan_zocelk", "62"}, {"dano", "66"}, {"dano_da", "64"}, {"dano_no", "65"},
                   {"odp_zocelk", "63"}, {"uprav_odp", "60"}}},
    };
    return v;
}

// Two flags make four letters: B for neither, O for opravne alone, D for dodatecne alone, E for
// both.
QString forma(const PriznaniDph &p)
{
    if (p.dodatecne)
        return p.opravne ? QStringLiteral("E") : QStringLiteral("D");
    return p.opravne ? QStringLiteral("O") : QStringLiteral("B");
}

// The form's d.m.yyyy as dd.mm.yyyy; a text that is no date stays, for the check to name it.
QString dvouciferne(const QString &den)
{
    // "1.2.2023" becomes "01.02.2023", while "31.2.2023" is no valid date and stays as typed.
    const QDate d = QDate::fromString(den.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : den.trimmed();
}

// Blank and "0" are left out; the decimal comma becomes a point.
QString castka(const QString &pole)
{
    const QString s = pole.trimmed();
    // Only the exact text "0" is dropped; "0,0" would go on as "0.0".
    return s == QLatin1String("0") ? QString() : QString(s).replace(u',', u'.');
}

// The main activity as the number of its CZ-NACE code: "62.01" is 6201; other text stays for the
// check to refuse.
QString kod_cinnosti(const QString &cinnost)
{
    QString s = cinnost.trimmed();
    s.remove(u'.');
    s.remove(u' ');
    return s;
}

QString bezCZ(const QString &dic)
{
    // "CZ12345678" and "cz12345678" both give "12345678"; a number without the prefix is only
    // trimmed.
    const QString s = dic.trimmed();
    return s.startsWith(QLatin1String("CZ"), Qt::CaseInsensitive) ? s.mid(2) : s;
}

// The workplace the print shows, when it is a workplace code; else the basic parameters' one.
QString pracoviste(const QString &naTiskopisu, const QString &vParametrech)
{
    static const QRegularExpression kod(QStringLiteral("^[0-9]{1,4}$"));
    // Anything but one to four digits, a blank or an office's name for instance, falls back to the
    // parameter.
    const QString t = naTiskopisu.trimmed();
    return kod.match(t).hasMatch() ? t : vParametrech.trimmed();
}
} // namespace

// The form holds the coefficient as a fraction, as prepocti_soucty needs it, and the filing takes
// a percentage: "0,857" is sent as 85.7. Blank and "0" give an empty text, and a text that is no
// number is returned as typed rather than turned into a figure.
QString koeficient_procenta(const QString &pole)
{
    const QString s = pole.trimmed();
    if (s.isEmpty() || s == QLatin1String("0"))
        return {};
    bool ok = false;
    const double v = QString(s).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return s;
    return framework::desetinny_text(framework::zaokrouhli_na(2, false, v * 100)).replace(u',', u'.');
}

Pisemnost dphdp3(const PriznaniDph &p, const NastaveniParametru &mfcr, int rok, const QDate &dnes)
{
    const HlavickaPriznani &h = p.hlavicka;
    Pisemnost x;
    x.formular = QStringLiteral("DPHDP3");
    x.verzePis = QStringLiteral("01.02");
    x.jedenRadek = true;
    static const char *const typy[] = {"P", "I", "S"};
    // The header's type is an index into typy, so it is tested before use; a value outside 0 to 2
    // gives an empty text.
    const QString typPlatce = h.TypPlatce >= 0 && h.TypPlatce <= 2 ? QLatin1String(typy[h.TypPlatce]) : QString();
    Prvek d{QStringLiteral("VetaD"), {}, {}};
    // A set Trans is written as "N", a clear one as "A". The year comes from the rok argument,
    // because the period's own rok may be blank; month and quarter come from page 1 as typed.
    d.a("dapdph_forma", forma(p), text(1, true))
        .a("c_okec", kod_cinnosti(h.Cinnost), cislo(6))
        .a("trans", h.Trans ? QStringLiteral("N") : QStringLiteral("A"), text(1))
        .a("typ_platce", typPlatce, text(1, true))
        .a("dokument", QStringLiteral("DP3"), text(3, true))
        .a("k_uladis", QStringLiteral("DPH"), text(3, true))
        .a("mesic", p.obdobi.mesic.trimmed(), cislo(2))
        .a("rok", QString::number(rok), cislo(4, 0, true))
        .a("ctvrt", p.obdobi.ctvrtleti.trimmed(), cislo(1))
        .a("d_poddp", datum_podani(dnes), datum())
        .a("zdobd_do", dvouciferne(p.obdobi.den_do), datum())
        .a("zdobd_od", dvouciferne(p.obdobi.den_od), datum());
    x.vety.push_back(d);

    // A filled first company name alone decides between "P" and "F". The same field supplies
    // zkrobchjm, which is therefore empty for "F".
    const bool pravnicka = !h.Pravnicka1.trimmed().isEmpty();
    // The address and the persons as the control statement and the summary report state them.
    Podatel a;
    // Must run before VetaP is put together, as most of that element is read from a; only some
    // items, such as the phone, the tax number and the title, come straight from the header.
    adresa_a_osoby(h, a);
    Prvek v{QStringLiteral("VetaP"), {}, {}};
    v.a("typ_ds", pravnicka ? QStringLiteral("P") : QStringLiteral("F"), text(1, true))
        .a("sest_jmeno", a.sest_jmeno, text(20))
        .a("sest_prijmeni", a.sest_prijmeni, text(36))
        .a("sest_telef", a.sest_telef, text(14))
        .a("jmeno", a.jmeno, text(30))
        .a("email", a.email, text(255))
        .a("naz_obce", a.naz_obce, text(48))
        .a("prijmeni", a.prijmeni, text(36))
        .a("c_telef", h.Telefon, text(14))
        .a("dic", bezCZ(h.Dic), cislice(10, true))
        .a("psc", a.psc, text(10))
        .a("c_ufo", kod_ufo(mfcr.c_ufo), cislo(3, 0, true))
        .a("ulice", a.ulice, text(38))
        .a("c_pracufo", pracoviste(h.UzemniPracoviste, mfcr.c_pracufo), cislo(4))
        .a("c_pop", a.c_pop, cislo(6))
        .a("c_orient", a.c_orient, text(4))
        .a("titul", h.FyzickaTitul, text(10))
        .a("stat", h.Stat.toUpper(), text(25))
        .a("opr_jmeno", a.opr_jmeno, text(20))
        .a("opr_prijmeni", a.opr_prijmeni, text(36))
        .a("opr_postaveni", a.opr_postaveni, text(40))
        .a("zkrobchjm", h.Pravnicka1.trimmed(), text(255));
    x.vety.push_back(v);

    // An element is added even when all its fields are blank.
    for (const Veta &veta : vety()) {
        Prvek e{QLatin1String(veta.nazev), {}, {}};
        for (const PoleVety &pv : veta.pole) {
            const auto it = p.pole.find(QLatin1String(pv.pole));
            const QString hodnota = it == p.pole.end() ? QString() : it->second;
            // 52a and 53a are the two coefficients among the amounts: they go out as percentages
            // with two decimals, not as plain numbers.
            const bool koeficient = qstrcmp(pv.pole, "52a") == 0 || qstrcmp(pv.pole, "53a") == 0;
            e.a(pv.atribut, koeficient ? koeficient_procenta(hodnota) : castka(hodnota),
                koeficient ? cislo(6, 2) : cislo(14));
        }
        x.vety.push_back(e);
    }
    return x;
}

namespace {
// With exactly one of month and quarter filled this gives a readable phrase, such as "2. čtvrtletí
// 2023". With both or neither, all three texts are quoted as typed, so the user sees what is
// wrong.
QString popis_obdobi(const ObdobiPriznani &o)
{
    const QString m = o.mesic.trimmed(), c = o.ctvrtleti.trimmed(), r = o.rok.trimmed();
    if (!m.isEmpty() && c.isEmpty())
        return QStringLiteral("měsíc %1/%2").arg(m, r);
    if (!c.isEmpty() && m.isEmpty())
        return QStringLiteral("%1. čtvrtletí %2").arg(c, r);
    return QStringLiteral("měsíc „%1“, čtvrtletí „%2“, rok „%3“").arg(m, c, r);
}

// Compares numbers, so "03" equals "3", and a blank counts as -1 to keep it apart from "0". The
// days are left out on purpose of this test, unlike in the operator ==; kontrola_obdobi_podani
// looks at them.
bool stejneObdobi(const ObdobiPriznani &a, const ObdobiPriznani &b)
{
    const auto cislo = [](const QString &t) { return t.trimmed().isEmpty() ? -1 : t.trimmed().toInt(); };
    return cislo(a.mesic) == cislo(b.mesic) && cislo(a.ctvrtleti) == cislo(b.ctvrtleti) && cislo(a.rok) == cislo(b.rok);
}
} // namespace

io::Result<QString> vytvor_xml_priznani(const PriznaniDph &p, const framework::Firma &firma, const QString &vystupy)
{
    const QString soubor = soubor_priznani(p.obdobi, firma.rok);
    // A refused period's file would still bear this name; a period typed with a separator names none.
    const bool jmeno = !soubor.contains(u'/') && !soubor.contains(u'\\');
    // Every refusal of the period goes through here, so that the file name is handed to
    // odmitni_soubor along with the reason; without a usable name only the reason is returned.
    const auto odmitnuto = [&](const QString &duvod) {
        return io::Result<QString>::failure(
            jmeno ? framework::odmitni_soubor(QDir(vystupy).filePath(soubor), duvod).error() : duvod);
    };
    // Page 1 typed over after the computation would file one period's figures as another's.
    if (p.spoctene && !stejneObdobi(p.obdobi, *p.spoctene))
        return odmitnuto(QStringLiteral("Období na 1. straně přiznání (%1) není období, za které byly údaje přiznání "
                                        "spočteny (%2). Opravte období na 1. straně nebo přiznání spočtěte znovu.")
                             .arg(popis_obdobi(p.obdobi), popis_obdobi(*p.spoctene)));
    // Comes after the comparison above, which is skipped when spoctene is empty; this check runs
    // even then. It measures against the company's year, the same one that goes into the filing.
    if (const io::Status s = kontrola_obdobi_podani(p.obdobi, firma.rok); !s.ok())
        return odmitnuto(s.error());

    const QDate dnes = io::Clock::today();
    // Reached only with an accepted period. The settings are read anew for each filing, and the
    // day of submission is passed in, so dphdp3 itself never asks the clock.
    const Pisemnost x = dphdp3(p, nacti_nastaveni(nastaveniIni(firma.ucet())), firma.rok, dnes);
    return zapis_pisemnost(vystupy, soubor, x);
}

} // namespace ledger::vat
