/*
 * Turns the stored row prescriptions of the earnings survey into one XML file per day. Two
 * catalogues fix the rows of the organisation and of an employee; a row's position links its text
 * in the ini file, its evaluated value and its XML element. text_ispv reads both ini files,
 * evaluates the organisation's rows first and then each employee who has individual rows, and
 * returns the whole text in memory. vytvor_ispv calls it, turns exceptions into failures and
 * writes the file only after the complete text exists.
 */
#include "payroll/ispv/ispv_export.h"

#include "framework/schema/schema_check.h"
#include "payroll/eforms/eform_output.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QtDebug>

namespace payroll::ispv {

const char kJmennyProstor[] = "http://www.ispv.cz/schema/ispv2017";

// The order is part of the stored data: entry i belongs to key RADEK_<i+1>, so inserting or moving
// a row would attach saved prescriptions to the wrong item. text_ispv also relies on ICO being
// first and NAZEV second. ICO has no element because it is written as the attribute ico.
const std::vector<RadekIspv> &radkyOrganizace()
{
    static const std::vector<RadekIspv> r{
        {"ICO", "Identifikační číslo ekonomického objektu", nullptr, false},
        {"NAZEV", "Název ekonomického subjetu", "nazev", false},
        {"ULICECP", "Ulice a číslo popisné", "ulicecp", false},
        {"MISTO", "Místo sídla", "misto", false},
        {"PSC", "Poštovní směrovací číslo", "psc", false},
        {"LAU1", "Okres sídla podle číselníku LAU 1", "lau1", false},
        {"HRMZDYQ", "Hrubé mzdy zúčtované", "hrmzdyq", true},
        {"PONEQ", "Odměny zúčtované", "poneq", true},
        {"ODPRACDQ", "Odpracovaná doba", "odpracdq", true},
        {"PRESCASQ", "Přesčasové hodiny", "prescasq", true},
        {"ABSCELKQ", "Neodpracované hodiny", "abscelkq", true},
        {"ABSPLACQ", "Neodpracované placené hodiny", "absplacq", true},
        {"POCFYZQ", "Průměrný počet zaměstnanců (fyzických osob)", "pocfyzq", true},
        {"POCPREPQ", "Průměrný přepočtený počet zaměstnanců", "pocprepq", true},
        {"OONQ", "Celkové ostatní osobní náklady zúčtované", "oonq", true},
        {"ODMDPCQ", "Odměny z dohod o pracovní činnosti", "odmdpcq", true},
        {"HODDPCQ", "Hodiny odpracované na dohody o pracovní činnosti", "hoddpcq", true},
        {"ODMDPPQ", "Odměny z dohod o provedení práce", "odmdppq", true},
        {"HODDPPQ", "Hodiny odpracované na dohody o provedení práce", "hoddppq", true},
        {"ODMSTATQ", "Odměny členů statutárních orgánů", "odmstatq", true},
        {"ODSTUPQ", "Odchodné a odstupné při skončení pracovního poměru", "odstupq", true},
    };
    return r;
}

// The order matters here too, and TForm193 places its code list buttons by row number: VZDELANI
// must stay row 6 and KONTOPD row 14. ROKNAR and KONECEP carry the number flag so that an empty
// value leaves the element out instead of writing an empty one.
const std::vector<RadekIspv> &radkyPracovnika()
{
    static const std::vector<RadekIspv> r{
        {"ICO", "Identifikační číslo ekonomického objektu", nullptr, false},
        {"IDZAM", "Jednoznačná identifikace zaměstnance v rámci  ES", "idzam", false},
        {"ROKNAR", "Rok narození", "roknar", true},
        {"POHLAVI", "Pohlaví", "pohlavi", false},
        {"STOBC", "Státní občanství", "stobc", false},
        {"VZDELANI", "Stupeň nejvyššího dosaženého vzdělání", "vzdelani", false},
        {"OBORVZD", "Obor nejvyššího dosaženého vzdělání", "oborvzd", false},
        {"INVALD", "Druh invalidního důchodu", "invald", false},
        {"MISTOVP", "Místo obvyklého výkonu práce", "mistovp", false},
        {"CZICSE", "Postavení v zaměstnání", "czicse", false},
        {"CZISCO", "Kód zaměstnání, které zaměstnanec převážně vykonával", "czisco", false},
        {"NAZPOZ", "Název pracovní pozice", "nazpoz", false},
        {"VEDOUCI", "Vedení nebo řízení dalších zaměstnanců", "vedouci", false},
        {"KONTOPD", "Konto pracovní doby", "kontopd", false},
        {"DOBAZAM", "Délka zaměstnání v daném subjektu v letech", "dobazam", true},
        {"EVIDDNY", "Počet kalendářních dnů v evidenčním počtu zaměstnanců", "eviddny", true},
        {"KONECEP", "Poslední den v evidenčním počtu zaměstnanců", "konecep", true},
        {"FONDSTA", "Celkový stanovený fond", "fondsta", true},
        {"FONDSJE", "Celkový sjednaný fond", "fondsje", true},
        {"ODPRACD", "Odpracovaná doba bez svátků", "odpracd", true},
        {"PRESCAS", "Celkový počet přesčasových hodin zaměstnance", "prescas", true},
        {"ABSCELK", "Celkový počet neodpracovaných hodin", "abscelk", true},
        {"ABSPLAC", "Počet neodprac. hod. s náhradou mzdy (kromě prac. nesch.)", "absplac", true},
        {"ABSDOVOL", "Počet neodprac. hodin z důvodů dovolené", "absdovol", true},
        {"ABSNEMOC", "Celk. počet neodprac. hod. z důvodů  prac. neschopnosti", "absnemoc", true},
        {"ABSNEMZ", "Počet neodprac. hod. prac. neschopnosti bez nemoc. dávky", "absnemz", true},
        {"MZDA", "Mzda za práci zúčtovaná", "mzda", true},
        {"POPRAV", "Prémie a odměny pravidelné zúčtované", "poprav", true},
        {"PONEPRAV", "Prémie a odměny nepravidelné zúčtované", "poneprav", true},
        {"PRIPPCAS", "Příplatky za přesčas zúčtované", "prippcas", true},
        {"PRIPLAT", "Další příplatky zúčtované", "priplat", true},
        {"NAHRADY", "Náhrady mzdy zúčtované (bez prac. neschopnosti)", "nahrady", true},
        {"NAHRNEMZ", "Náhrady mzdy za dobu prac. nesch. placené zaměstnavatelem", "nahrnemz", true},
        {"POHOTOV", "Odměny za pracovní pohotovost zúčtované", "pohotov", true},
        {"PRUMVYD", "Průměrný hodinový výdělek", "prumvyd", true},
    };
    return r;
}

QString souborIspvSum(const QString &dirMzdy) { return QDir(dirMzdy).filePath(QStringLiteral("Ispv_sum.ini")); }
QString souborIspvInd(const QString &dirMzdy) { return QDir(dirMzdy).filePath(QStringLiteral("Ispv_ind.ini")); }
QString sekce(int cislo) { return QStringLiteral("CISLO_") + QString::number(cislo); }

// The key number comes from the position in the list, not from a count of the rows kept: "a", "",
// "c" are saved as RADEK_1 and RADEK_3. Gaps are therefore normal, and each text returns to its
// own row when read back.
io::Status uloz_predpis(const QString &souborIni, const QString &sekce, const QStringList &radky)
{
    QList<QPair<QString, QString>> hodnoty;
    for (int i = 0; i < radky.size(); ++i)
        if (!radky[i].trimmed().isEmpty())
            hodnoty.append({QStringLiteral("RADEK_") + QString::number(i + 1), radky[i]});
    io::IniFile ini(souborIni);
    return ini.replaceKeys(sekce, QStringLiteral("RADEK_"), hodnoty);
}

// The name holds the date without a time, so a second export on the same day goes to the same path
// and replaces the first.
QString nazev_souboru_ispv()
{
    return QStringLiteral("ISPV_") + io::Clock::today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".xml");
}

namespace {

using eforms::prvek;

// An empty number or date is left out; an empty text is written empty.
void radekPrvku(eforms::RadkyXml &x, const char *odsazeni, const RadekIspv &r, const QString &hodnota)
{
    if (!r.prvek || (r.cislo && hodnota.isEmpty()))
        return;
    x << QLatin1String(odsazeni) + prvek(r.prvek, hodnota);
}

} // namespace

// Any row that fails to evaluate ends the run with the evaluator's message; no partial text is
// returned. The ini files are read once at the start, so a prescription saved during the run, for
// instance while prubeh is running, does not affect it.
io::Result<QString> text_ispv(const VstupIspv &v)
{
    const io::IniFile::Contents sum = io::IniFile(souborIspvSum(v.dirMzdy)).readAll();
    const io::IniFile::Contents ind = io::IniFile(souborIspvInd(v.dirMzdy)).readAll();
    QString obdobiMi, obdobiMp;
    Ispv_obdobi(v.pololeti, obdobiMi, obdobiMp);

    QStringList organizace = radky_predpisu(sum, QStringLiteral("MI"), kRadkuIspvOrganizace);
    // The period is put in before evaluation, so the evaluator never sees "#ob" in the
    // organisation's rows. Employees have a period text of their own, obdobiMp, which is handed to
    // radky_pracovnika instead.
    for (QString &r : organizace)
        r.replace(QStringLiteral("#ob"), obdobiMi, Qt::CaseInsensitive);
    QStringList mi;
    // Ispv_hodnota_globalni takes the row number from 1 together with the whole list, while the
    // results are stored from 0: row 2, the name, ends up in mi[1].
    for (int i = 1; i <= kRadkuIspvOrganizace; ++i) {
        const io::Result<QString> h = Ispv_hodnota_globalni(organizace, i, v.funkce);
        if (!h)
            return io::Result<QString>::failure(h.error());
        mi << *h;
    }
    const QString zprava = io::Clock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const QString ns = QLatin1String(kJmennyProstor);

    eforms::RadkyXml x;
    // The start tag of the root element spans several lines and closes with the ".xsd" one. The
    // declared windows-1250 must agree with the conversion done in vytvor_ispv, otherwise readers
    // would decode the Czech letters wrongly.
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>")
      << QStringLiteral("<ispv struktura=\"2017\" verze=\"1\" podverze=\"1\"")
      << QStringLiteral("xmlns=\"") + ns + QLatin1Char('"')
      << QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"")
      << QStringLiteral("xsi:schemaLocation=\"") + ns + QLatin1Char(' ') + ns + QStringLiteral(".xsd\">")
      << QStringLiteral("<odesilatel>")
      << QStringLiteral("    ") + prvek("firma", mi[1])
      << QStringLiteral("    <jmeno></jmeno>")
      << QStringLiteral("    <email></email>")
      << QStringLiteral("    <telefon></telefon>")
      << QStringLiteral("    ") + prvek("zprava", zprava)
      << QStringLiteral("  </odesilatel>")
      << QStringLiteral("  <zamestnavatel") + eforms::atr("ico", mi[0]) + QLatin1Char('>')
      << QStringLiteral("    <ekonomickySubjekt>");
    const auto &ro = radkyOrganizace();
    // Starts at 1 because ICO, entry 0, has already gone out as an attribute. The constant must
    // not exceed the size of the catalogue, since ro[i] is not range checked.
    for (int i = 1; i < kRadkuIspvOrganizace; ++i)
        radekPrvku(x, "      ", ro[i], mi[i]);
    x << QStringLiteral("    </ekonomickySubjekt>")
      << QStringLiteral("  </zamestnavatel>")
      << QStringLiteral("  <zamestnanci") + eforms::atr("ico", mi[0]) + QLatin1Char('>');

    // Employees without individual rows are dropped before the loop, so that prubeh gets the final
    // count: five listed with two dropped are reported as 1, 2 and 3 of 3.
    std::vector<int> cisla;
    for (const int c : v.cisla)
        if (Ma_individualni_ispv(ind, c))
            cisla.push_back(c);
    const auto &rp = radkyPracovnika();
    for (size_t p = 0; p < cisla.size(); ++p) {
        const int c = cisla[p];
        const io::Result<QStringList> h = vyhodnot_radky(radky_pracovnika(sum, ind, c, obdobiMp), v.funkce);
        if (!h)
            return io::Result<QString>::failure(h.error());
        x << QString() << QStringLiteral("    <zamestnanec>");
        // value(i) gives an empty text if the list is shorter than the catalogue: a number is then
        // left out and a text is written as an empty element.
        for (int i = 1; i < kRadkuIspv; ++i)
            radekPrvku(x, "      ", rp[i], h->value(i));
        x << QStringLiteral("    </zamestnanec>");
        // The question comes after the employee has been added, so false discards the finished
        // part as well, even after the last employee. The empty message tells the caller that this
        // was a stop and not an error.
        if (v.prubeh && !v.prubeh(c, int(p) + 1, int(cisla.size())))
            return io::Result<QString>::failure(QString());
    }
    x << QStringLiteral("  </zamestnanci>") << QStringLiteral("</ispv>");
    return x.text();
}

io::Result<QString> vytvor_ispv(const VstupIspv &v)
{
    // The lambda lets the result stay const although it comes from either the try or the catch
    // branch. An exception derived from std::exception becomes an ordinary failure with its text;
    // other types pass through.
    const io::Result<QString> text = [&]() -> io::Result<QString> {
        try {
            return text_ispv(v);
        } catch (const std::exception &e) {
            qWarning().noquote() << "ispv: evaluation failed:" << e.what();
            return io::Result<QString>::failure(QString::fromUtf8(e.what()));
        }
    }();
    // A failure or a stop leaves here before the output path is touched.
    if (!text)
        return text;
    const QString cesta = QDir(v.dirVystupy).filePath(nazev_souboru_ispv());
    const QByteArray data = io::toCp1250Xml(*text);
    // No schema of the survey is published: the file is at least XML with no control character.
    if (io::Status st = framework::zapis_overene_xml(cesta, data, {}); !st) {
        qWarning().noquote() << "not saved" << cesta << st.error();
        return io::Result<QString>::failure(st.error());
    }
    return QStringLiteral("Soubor byl uložen do složky ") + QDir::toNativeSeparators(v.dirVystupy);
}

} // namespace payroll::ispv
