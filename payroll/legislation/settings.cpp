/*
 * Reads, writes and checks a company's payroll settings, kept in Nastaveni.ini of the payroll
 * folder. The cti_ functions return plain structures and the zapis_ functions store them under the
 * same keys. The two prenes_ functions carry values over from older places and leave them alone
 * once that is done, so they can run repeatedly. kontrola_nastaveni works on entered texts and
 * touches no file; it belongs before zapis_legislativu, which itself checks nothing.
 */
#include "payroll/legislation/settings.h"

#include "framework/store/value_store.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

namespace payroll {

namespace {
const QString sekceNejde = QStringLiteral("Nejde_do_pojisteni");

io::IniFile nastaveni(const QString &dirMzdy)
{
    return io::IniFile(io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini"))));
}

// Both numbers count from 1: klic(2, 5) gives hodnota_2_5.
QString klic(int seznam, int n)
{
    return QStringLiteral("hodnota_%1_%2").arg(seznam).arg(n);
}

// Accepts a decimal comma as well as a point, so 13,5 passes. Empty text, inner spaces or a unit
// after the number do not.
bool cislo(const QString &text, double *hodnota = nullptr)
{
    bool ok = false;
    const double d = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (hodnota)
        *hodnota = d;
    return ok;
}

// A filled column outside the module; an empty field is no column.
bool mimoModul(const QString &text, int modul, const VetaRidiciMzdy &rid)
{
    // Text that is not a whole number turns into column 0 and is then judged by the module test
    // like any other.
    return !text.trimmed().isEmpty() && !rid.sloupecVModulu(text.trimmed().toInt(), modul);
}
} // namespace

// The keys count from 1 and the array from 0: hodnota_3_8 lands in nejde[2][7]. A missing key
// gives 0.
NejdeDoPojisteni cti_nejde_do_pojisteni(const QString &dirMzdy)
{
    // One read of the file for its twenty-four keys.
    const io::IniFile::Contents obsah = nastaveni(dirMzdy).readAll();
    NejdeDoPojisteni nejde{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 8; ++j)
            nejde[std::size_t(i - 1)][std::size_t(j - 1)] =
                io::IniFile::toInteger(io::IniFile::value(obsah, sekceNejde, klic(i, j)).value_or(QString()), 0);
    return nejde;
}

void zapis_nejde_do_pojisteni(const QString &dirMzdy, const NejdeDoPojisteni &nejde)
{
    io::IniFile ini = nastaveni(dirMzdy);
    // Zeros are written too, so a cleared column replaces the number stored before.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 8; ++j)
            ini.writeInteger(sekceNejde, klic(i, j), nejde[std::size_t(i - 1)][std::size_t(j - 1)]);
}

// Copies five columns for each of the three lists from the control record, once; columns 6 to 8
// stay as they are in the INI file.
void prenes_nejde_do_pojisteni(const QString &dirMzdy, const VetaRidiciMzdy &rid)
{
    io::IniFile ini = nastaveni(dirMzdy);
    const QString preneseno = QStringLiteral("preneseno_z_vr");
    // Without this mark a later run would put the old columns over what has been set since.
    if (ini.readBool(sekceNejde, preneseno, false))
        return;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            ini.writeInteger(sekceNejde, klic(i, j), rid.nejdeDoPoj(i, j));
    // Set last, so that a copy broken off midway is repeated as a whole.
    ini.writeBool(sekceNejde, preneseno, true);
}

void prenes_mzdovou_ucetni(const QString &dirMzdy, const QString &dirUcet)
{
    io::IniFile ini = nastaveni(dirMzdy);
    const QString sekce = QStringLiteral("mzdova_ucetni");
    // The old key in Nastaveni.ini, then the name the value gets in the store of dirUcet.
    const std::pair<QString, QString> presuny[] = {{QStringLiteral("vyhotovil"), QStringLiteral("mzdova_ucetni_jmeno")},
                                                    {QStringLiteral("telefon"), QStringLiteral("mzdova_ucetni_telefon")}};
    // Read once: every start looks, and the keys are there only until the first move.
    const io::IniFile::Contents stare = ini.readAll();
    for (const auto &[stary, novy] : presuny) {
        const std::optional<QString> hodnota = io::IniFile::value(stare, sekce, stary);
        if (!hodnota)
            continue;
        // Stored under the new name before the old key goes; in the reverse order an interruption
        // between the two would lose the value.
        framework::Hodnoty(dirUcet).zapis(novy, *hodnota);
        ini.deleteKey(sekce, stary);
    }
}

// Missing keys take the defaults given here, among them 1 for KodSazbyPojistneho, 5 for
// tydnu_dovolene and "@" for EmailNotifikace. The statutory values in the same file are read by
// cti_legislativu.
NastaveniFirmy cti_nastaveni_firmy(const QString &dirMzdy)
{
    const io::IniFile ini = nastaveni(dirMzdy);
    NastaveniFirmy f;
    const QString leg = QStringLiteral("Legislativa2009");
    f.NahradaNemocSloupec = ini.readInteger(leg, QStringLiteral("NahradaNemocSloupec"), 0);
    f.NahradaKarantenaSloupec = ini.readInteger(leg, QStringLiteral("NahradaKarantenaSloupec"), 0);
    f.NahradaOCRSloupec = ini.readInteger(leg, QStringLiteral("NahradaOCRSloupec"), 0);
    f.NahradaPPMSloupec = ini.readInteger(leg, QStringLiteral("NahradaPPMSloupec"), 0);
    f.KodSazbyPojistneho = ini.readInteger(leg, QStringLiteral("KodSazbyPojistneho"), 1);
    f.tydnu_dovolene = ini.readInteger(QStringLiteral("dovolena"), QStringLiteral("tydnu_dovolene"), 5);
    f.VstupDoUzavrenychMesicu = ini.readBool(QStringLiteral("System"), QStringLiteral("VstupDoUzavrenychMesicu"), false);
    f.cssz_okres = ini.readString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres"));
    f.cssz_vs = ini.readString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"));
    f.EmailNotifikace = ini.readString(QStringLiteral("CSSZ"), QStringLiteral("EmailNotifikace"), QStringLiteral("@"));
    return f;
}

void zapis_legislativu(const QString &dirMzdy, const Legislativa &l, const NastaveniFirmy &f,
                       const NejdeDoPojisteni &nejde)
{
    io::IniFile ini = nastaveni(dirMzdy);
    const QString leg = QStringLiteral("Legislativa2009");
    ini.writeInteger(leg, QStringLiteral("NahradaNemocSloupec"), f.NahradaNemocSloupec);
    ini.writeInteger(leg, QStringLiteral("NahradaKarantenaSloupec"), f.NahradaKarantenaSloupec);
    ini.writeInteger(leg, QStringLiteral("NahradaOCRSloupec"), f.NahradaOCRSloupec);
    ini.writeInteger(leg, QStringLiteral("NahradaPPMSloupec"), f.NahradaPPMSloupec);
    ini.writeInteger(leg, QStringLiteral("KodSazbyPojistneho"), f.KodSazbyPojistneho);
    ini.writeInteger(QStringLiteral("dovolena"), QStringLiteral("tydnu_dovolene"), f.tydnu_dovolene);
    ini.writeBool(QStringLiteral("System"), QStringLiteral("VstupDoUzavrenychMesicu"), f.VstupDoUzavrenychMesicu);
    // Keeps at most the first three characters; a longer entry is cut.
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres"), f.cssz_okres.left(3));
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("cssz_vs"), f.cssz_vs);
    ini.writeString(QStringLiteral("CSSZ"), QStringLiteral("EmailNotifikace"), f.EmailNotifikace);
    zapis_nejde_do_pojisteni(dirMzdy, nejde);
    // Comes after the column keys, so limit_vydelku_srazkova stays the last key written to
    // Legislativa2009.
    zapis_klice_legislativy(ini.path(), l);
}

// Checks in a fixed order and returns at the first blocking finding, so later ones show after it
// is mended. A finding with false as its fourth member is a warning: the checks go on, and the
// result may hold it alone or before a blocking one. An empty list means nothing was found.
std::vector<NalezNastaveni> kontrola_nastaveni(const VstupNastaveni &v, const VetaRidiciMzdy &rid)
{
    std::vector<NalezNastaveni> n;
    // Adds a blocking finding and returns a copy of the list, with a warning found earlier still
    // in front.
    const auto stop = [&](const QString &stranka, const QString &pole, const QString &zprava) {
        n.push_back({stranka, pole, zprava, true});
        return n;
    };
    // An empty text is no number, so each of these fields must be filled.
    for (const auto &[caption, text] : v.legislativni)
        if (!cislo(text))
            return stop(strankaLegislativa, caption, QStringLiteral("Údaj %1 musí být číslo.").arg(caption));
    if (mimoModul(v.stalyPlat, 1, rid))
        return stop(strankaZakladni, QStringLiteral("Edit1"), QStringLiteral("Sloupec pro stálý plat neodpovídá modulu č. 1."));
    // The fields of these columns have even numbers: OSOH 1 is Edit2, OSOH 5 is Edit10.
    for (int i = 0; i < 5; ++i)
        if (mimoModul(v.osOh[std::size_t(i)], 1, rid))
            return stop(strankaZakladni, QStringLiteral("Edit%1").arg(2 + 2 * i),
                        QStringLiteral("Sloupec pro OSOH %1 neodpovídá modulu č. 1.").arg(i + 1));
    if (v.procSoc.trimmed().isEmpty())
        return stop(strankaLegislativa, QStringLiteral("Edit13"),
                    QStringLiteral("Nezadali jste procento pro sociální pojištění u pracovníka."));
    // The one rate here whose absence lets the checks go on.
    if (v.procSoc2.trimmed().isEmpty())
        n.push_back({strankaLegislativa, QStringLiteral("scProcSoc2"),
                     QStringLiteral("Nezadali jste aktuální procento sociálního pojištění placené zaměstnavatelem."), false});
    if (v.procZdrav.trimmed().isEmpty())
        return stop(strankaLegislativa, QStringLiteral("Edit15"),
                    QStringLiteral("Nezadali jste procento pro zdravotní pojištění u pracovníka."));
    if (v.procZdrav2.trimmed().isEmpty())
        return stop(strankaLegislativa, QStringLiteral("Edit16"),
                    QStringLiteral("Nezadali jste procento pro zdravotní pojištění za organizaci."));
    const bool davky = !v.pfDavky.trimmed().isEmpty(), srazky = !v.pfSrazky.trimmed().isEmpty();
    // The field named is the empty one: with pfDavky filled and pfSrazky empty it is scPenzijni33.
    if (davky != srazky)
        return stop(strankaPojisteni, davky ? QStringLiteral("scPenzijni33") : QStringLiteral("scPenzijni32"),
                    QStringLiteral("U platby pro penzijní fond musíte zadat obě hodnoty nebo žádnou."));
    // When both are empty, this test and the next pass, as mimoModul ignores empty text.
    if (mimoModul(v.pfDavky, 5, rid))
        return stop(strankaPojisteni, QStringLiteral("scPenzijni32"), QStringLiteral("Sloupec v oblasti dávek neodpovídá modulu 5."));
    if (mimoModul(v.pfSrazky, 10, rid))
        return stop(strankaPojisteni, QStringLiteral("scPenzijni33"), QStringLiteral("Sloupec v oblasti srážek neodpovídá modulu 10."));
    // The test runs the other way from mimoModul: in the third list a column inside module 3 is
    // the fault. Empty or non-numeric text becomes 0 and passes.
    for (int j = 0; j < 8; ++j) {
        const int sloupec = v.nejde[2][std::size_t(j)].trimmed().toInt();
        if (sloupec != 0 && rid.sloupecVModulu(sloupec, 3))
            return stop(strankaPojisteni, QStringLiteral("nejde_3_%1").arg(j + 1),
                        QStringLiteral("Sloupec pro naturální mzdu nemůže být vyloučen z daně."));
    }
    return n;
}

} // namespace payroll
