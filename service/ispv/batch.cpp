/*
 * Builds an XML batch with one employer and the employees of the ISP table, and writes it with a
 * line-numbered text copy. Vytvor_davku_XML drives the work: zkontrolujDavku refuses incomplete
 * input, radkyDavky produces the lines, souborXml and kopieDavky encode them, and zapisVse puts
 * both files in place. The lines are made once and shared, so the two files hold the same content.
 * Nothing is written until the input and the finished XML have passed their checks.
 */
#include "service/ispv/batch.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/schema/schema_check.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace service::ispv {

namespace {

// Decides how a column becomes text and when its element is dropped. Cele, Nuly5, Dve and Ctyri
// are numbers and are dropped on null; Cislo and Tecka are texts dropped when blank; Text is
// written even when empty.
enum class Forma { Cele, Nuly5, Dve, Ctyri, Text, Cislo, Tecka };

// Pairs the element name with the ISP column it is read from. The pointers are not owned and must
// refer to string literals, because the list lives as long as the program.
struct Prvek {
    const char *prvek;
    const char *pole;
    Forma forma;
};

// The child elements of an employee in their order; Cislo is an AA value kept as text that is
// left out when empty, as a number or a date is.
const std::vector<Prvek> &prvkyZamestnance()
{
    // Built on the first call and shared afterwards. The order of the entries is the order of the
    // elements in the output, so a new entry has to go in its proper place.
    static const std::vector<Prvek> p = [] {
        std::vector<Prvek> v{
            {"AA0126", "U3", Forma::Cele},   {"AA0231", "U4", Forma::Cele},   {"AA0211", "U5", Forma::Cele},
            {"AA0223", "U6", Forma::Text},   {"AA0033", "U7", Forma::Text},   {"AA0013", "U9", Forma::Nuly5},
            {"AA0125", "U10", Forma::Cele},  {"AA0130", "U11", Forma::Cele},  {"AA0131", "U12", Forma::Dve},
            {"AA0225", "U13", Forma::Dve},   {"AA0132", "U15", Forma::Dve},   {"AA0133", "U16", Forma::Dve},
            {"AA0134", "U17", Forma::Dve},   {"AA0135", "U18", Forma::Dve},   {"AA0136", "U19", Forma::Ctyri},
            {"AA0137", "U20", Forma::Cele},  {"AA0127", "U21", Forma::Cele},  {"AA0128", "U22", Forma::Cele},
            {"AA0129", "U23", Forma::Cele},  {"AA0138", "U24", Forma::Cele},  {"AA0139", "U25", Forma::Cele},
            {"AA0140", "U26", Forma::Cele},  {"AA0142", "U28", Forma::Cele},  {"AA0144", "U30", Forma::Cele},
            {"AA0145", "U31", Forma::Cele},  {"AA0146", "U32", Forma::Cele},  {"AA0147", "U33", Forma::Cele},
            {"AA0148", "U34", Forma::Cele},  {"AA0162", "U36", Forma::Cele},  {"AA0150", "U37", Forma::Cele},
            {"AA0239", "U38", Forma::Cele},  {"AA0240", "U39", Forma::Cele},  {"AA0151", "U40", Forma::Cele},
            {"AA0153", "U42", Forma::Cele},  {"AA0154", "U43", Forma::Cele},  {"AA0156", "U45", Forma::Cele},
            {"AA0157", "U46", Forma::Cele},  {"AA0163", "U47", Forma::Cele},  {"AA0161", "U48", Forma::Cele},
            {"AA0158", "U51", Forma::Cele},  {"AA0159", "U52", Forma::Cele},  {"AA0165", "U53", Forma::Dve},
            {"AA0091", "U57", Forma::Cele},  {"AA0218", "U59", Forma::Cele},
        };
        // These columns carry the same name as their elements, so one string serves for both.
        for (const char *aa : {"AA0750", "AA0085", "AA0568", "AA1598", "AA1597", "AA1596", "AA1595", "AA1587",
                               "AA1586", "AA0745", "AA1591", "AA1592", "AA1593", "AA1594", "AA0749", "AA0603"})
            v.push_back({aa, aa, Forma::Cislo});
        v.push_back({"AA0744", "AA0744", Forma::Tecka});
        v.push_back({"AA0690", "U61", Forma::Text});
        return v;
    }();
    return p;
}

// Works character by character, so the ampersand of an entity it has just added is not escaped
// again. Quotes can stay as they are because values are placed between tags and not in attributes.
QString xmlText(const QString &s)
{
    QString o;
    o.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': o += QLatin1String("&amp;"); break;
        case '<': o += QLatin1String("&lt;"); break;
        case '>': o += QLatin1String("&gt;"); break;
        default: o += c;
        }
    }
    return o;
}

// Escapes the value but not the name, so jmeno has to be a valid element name already.
QString prvek(int odsazeni, const char *jmeno, const QString &hodnota)
{
    const QLatin1String j(jmeno);
    return QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + j + QLatin1Char('>') + xmlText(hodnota)
           + QLatin1String("</") + j + QLatin1Char('>');
}

// The value of a child element; false when it is left out.
bool hodnota(const QVariant &v, Forma f, QString &out)
{
    // The text forms are settled before the null test, so a null under Forma::Text still yields an
    // empty element. When the result is false, out may have been changed and must not be used.
    switch (f) {
    case Forma::Text:
        out = v.toString();
        return true;
    case Forma::Cislo:
    case Forma::Tecka:
        out = v.toString();
        // The comma becomes a dot for this form alone; Cislo passes the stored text on unchanged.
        if (f == Forma::Tecka)
            out.replace(QLatin1Char(','), QLatin1Char('.'));
        return !out.trimmed().isEmpty();
    default:
        break;
    }
    if (v.isNull())
        return false;
    switch (f) {
    case Forma::Cele: out = QString::number(v.toLongLong()); break;
    case Forma::Nuly5: out = nuly(QString::number(v.toLongLong()), 5); break;
    case Forma::Dve: out = mezerax(0, 2, v.toDouble()); break;
    // Only Ctyri can get here, as the other forms are handled above.
    default: out = mezerax(0, 4, v.toDouble()); break;
    }
    return true;
}

// Without a slash the whole text is returned, whereas zaLomitkem gives an empty text in that case.
// For "123/456" the two return 123 and 456.
QString predLomitkem(const QString &radek2) { return radek2.section(QLatin1Char('/'), 0, 0); }
QString zaLomitkem(const QString &radek2)
{
    const int i = radek2.indexOf(QLatin1Char('/'));
    return i < 0 ? QString() : radek2.mid(i + 1);
}

QString prazdnaTabulka() { return QStringLiteral("Soubor neobsahuje žádného pracovníka - dávku XML nelze vytvořit."); }

} // namespace

// Brings the text to exactly d characters: "42" with d = 5 gives 00042, and "123456" loses its
// front and gives 23456. The cut comes before the padding, so the number of zeros cannot be
// negative. An empty text turns into d zeros.
QString nuly(const QString &text, int d)
{
    QString s = text.trimmed();
    if (s.size() > d)
        s = s.right(d);
    return QString(d - s.size(), QLatin1Char('0')) + s;
}

QString mezerax(int sirka, int desetin, double cislo)
{
    // The suite's rounding on decimal digits; the comma is the only thing to change.
    return framework::cislo_carka(sirka, desetin, cislo).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Takes the time from io::Clock, so a fixed clock makes the output repeatable.
QString Hodiny() { return io::Clock::now().time().toString(QStringLiteral("hh:mm:ss")); }

// Expects eight ASCII digits in the order year, month, day. They are turned round for the calendar
// check, so "20230630" is tested as 300623.
bool Datum_ok(const QString &text)
{
    if (text.size() != 8)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return framework::platne_datum_ddmmrr(text.mid(6, 2) + text.mid(4, 2) + text.mid(2, 2));
}

// Gathers all complaints, one per line, instead of stopping at the first; an empty result means
// the input is complete. QStringList::value returns an empty text beyond the end, so a list that
// is too short is reported as missing entries.
QString test_uplnosti(const UdajeZamestnavatele &u)
{
    const auto prazdne = [](const QString &s) { return s.trimmed().isEmpty(); };
    const QStringList &r = u.radky;
    const QString datum = u.datumSberu;
    QString chyby;
    const auto pridej = [&](bool chyba, const QString &radek) {
        if (chyba)
            chyby += radek + QLatin1Char('\n');
    };
    pridej(prazdne(r.value(1)), QStringLiteral("- nezadali \"Právní formu ekonomického subjektu\""));
    pridej(prazdne(r.value(2)), QStringLiteral(" -nezadali \"Kód NUTS okresu\""));
    // A blank date is left to the next check, so it is reported as missing and not as wrong too.
    pridej(!prazdne(datum) && !Datum_ok(datum), QStringLiteral("- zadali chybně datum sběru dat"));
    pridej(prazdne(datum), QStringLiteral(" -nezadali \"Datum sběru dat\""));
    pridej(prazdne(r.value(3)), QStringLiteral("- nezadali \"Počet zaměstnanců rozpočtovaný\""));
    pridej(prazdne(r.value(4)), QStringLiteral("- nezadali \"Objem prostředků na platy zaměstnanců\""));
    pridej(prazdne(r.value(5)), QStringLiteral("- nezadali \"Průměrný evidenční počet zaměstnanců přepočtený\""));
    pridej(prazdne(r.value(6)), QStringLiteral("- nezadali \"Evidenční počet zaměstnanců fyzických osob\""));
    pridej(prazdne(r.value(7)), QStringLiteral("- nezadali \"Platy zaměstnanců včetně mimorozpočtových zdrojů\""));
    pridej(prazdne(r.value(8)), QStringLiteral("- nezadali \"Mimorozpočtové zdroje na platy celkem\""));
    pridej(prazdne(r.value(9)), QStringLiteral("- nezadali údaj \"Předkladatel\""));
    pridej(prazdne(r.value(10)), QStringLiteral("- nezadali údaj \"Autor\""));
    pridej(prazdne(r.value(11)), QStringLiteral("- nezadali číslo telefonu"));
    pridej(prazdne(r.value(12)), QStringLiteral("- nezadali Váš mail\""));
    pridej(r.value(13).isEmpty(), QStringLiteral("- nevybrali druh kolektivní smlouvy\""));
    return chyby;
}

// Used for the file name and for element AA0017, which keeps the two equal.
QString nazevDavky(const QString &radek2) { return nuly(predLomitkem(radek2), 8); }

// Strips trailing separators of both kinds before adding one, so the folder may be given with or
// without them. A bare "/" shrinks to nothing and gets its slash back.
QString cestaDavky(const QString &slozka, const QString &soubor)
{
    QString s = slozka;
    while (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\')))
        s.chop(1);
    return s + QLatin1Char('/') + soubor;
}

// Returns the first obstacle found, or an empty message when the batch can be made. The second
// value is true when the trouble lies in the target folder and false when it lies in the data.
KontrolaDavky zkontrolujDavku(db::Database &mzdy, const VstupDavky &v)
{
    // The existence test stands first so that rows are counted only in a table that is there.
    if (!mzdy.tableExists(QStringLiteral("ISP")) || mzdy.rowCount(QStringLiteral("ISP")) == 0)
        return {prazdnaTabulka(), false};
    if (const QString chyby = test_uplnosti(v.zamestnavatel); !chyby.isEmpty())
        return {QStringLiteral("Dávku XML nelze vytvořit, neboť při zadávání podkladů\n"
                               "datových údajů za zaměstnavatele (předchozí formulář) jste:\n\n")
                    + chyby + QStringLiteral("\nVýše uvedené chyby nutno opravit."),
                false};
    // Has to come before the test for existence: QDir treats an empty path as the current
    // directory, which would pass.
    if (v.slozka.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste, kam se má uložit dávka XML."), true};
    if (!QDir(v.slozka).exists())
        return {QStringLiteral("Adresář ") + v.slozka + QStringLiteral(" neexistuje."), true};
    return {};
}

// Returns the document line by line without line ends, which the two encoders add. The input is
// expected to have passed zkontrolujDavku, since the date is cut by position: "20230630" becomes
// 2023-06-30, followed by T and the time.
QStringList radkyDavky(db::Database &mzdy, const VstupDavky &v)
{
    const UdajeZamestnavatele &z = v.zamestnavatel;
    const QString &datum = z.datumSberu;
    QStringList r;
    // The encoding named here has to match the one used in souborXml. From radek2, the part after
    // the slash goes to ICOpredkladatele and the part before it to AA0017, each padded to eight
    // digits.
    r << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>") << QStringLiteral("<ISP>")
      << prvek(1, "rok", QString::number(v.rok)) << prvek(1, "AA0226", QStringLiteral("1-") + v.radek1)
      << prvek(1, "ICOpredkladatele", nuly(zaLomitkem(v.radek2), 8)) << prvek(1, "predkladatel", z.radky.value(9))
      << prvek(1, "autor", z.radky.value(10)) << prvek(1, "mail", z.radky.value(12))
      << prvek(1, "telefon", QStringLiteral("TE") + z.radky.value(11))
      << prvek(1, "vytvoreno", datum.left(4) + QLatin1Char('-') + datum.mid(4, 2) + QLatin1Char('-') + datum.mid(6)
                                   + QLatin1Char('T') + Hodiny())
      << QStringLiteral(" <zamestnavatel>") << prvek(2, "AA0017", nazevDavky(v.radek2))
      << prvek(2, "AA0113", z.radky.value(0)) << prvek(2, "AA0019", nuly(z.radky.value(1), 3))
      << prvek(2, "AA0179", nuly(z.radky.value(2).toUpper(), 6)) << prvek(2, "AA0110", datum)
      << prvek(2, "AA0116", z.radky.value(3)) << prvek(2, "AA0123", z.radky.value(4))
      << prvek(2, "AA0114", mezerax(0, 4, framework::na_realne_cislo(z.radky.value(5))))
      << prvek(2, "AA0115", z.radky.value(6)) << prvek(2, "AA0118", z.radky.value(7))
      << prvek(2, "AA0119", z.radky.value(8)) << prvek(2, "AA0676", z.radky.value(13).left(1));

    // The index chosen by the caller sets the order of the employees.
    db::Cursor c(mzdy, QStringLiteral("ISP"), v.index);
    const std::vector<Prvek> &prvky = prvkyZamestnance();
    std::vector<int> sloupce;
    QString h;
    for (c.first(); !c.eof(); c.next()) {
        const db::Record z = c.record();
        // Column positions are looked up on the first record and reused for the rest, which saves
        // searching by name for each employee. Entry i of sloupce belongs to entry i of prvky.
        if (sloupce.empty())
            for (const Prvek &p : prvky)
                sloupce.push_back(z.indexOf(QLatin1String(p.pole)));
        r << QStringLiteral("  <zamestnanec>");
        for (size_t i = 0; i < prvky.size(); ++i)
            if (hodnota(z.value(sloupce[i]), prvky[i].forma, h))
                r << prvek(3, prvky[i].prvek, h);
        r << QStringLiteral("  </zamestnanec>");
    }
    // The employer is closed only here because the employees are nested inside it.
    r << QStringLiteral(" </zamestnavatel>") << QStringLiteral("</ISP>");
    return r;
}

QByteArray souborXml(const QStringList &radky)
{
    QByteArray out;
    for (const QString &r : radky)
        out += io::toCp1250Xml(r) + "\r\n";
    return out;
}

// Puts a number from 1, six places wide, before each line. With these prefixes the copy is meant
// for reading and is no longer XML.
QByteArray kopieDavky(const QStringList &radky)
{
    QByteArray out;
    for (int i = 0; i < radky.size(); ++i)
        out += io::toCp1250Xml(framework::cislo_na_text(6, 0, i + 1) + QStringLiteral(":   ") + radky[i]) + "\r\n";
    return out;
}

// Works in two passes: all data goes into temporary files first, and then each is renamed over its
// target. A failure in the first pass leaves the old files untouched. A failure while renaming
// leaves the files already replaced in their new state.
io::Status zapisVse(const std::vector<SouborKZapisu> &soubory)
{
    QStringList docasne;
    const auto uklid = [&] {
        for (const QString &d : docasne)
            QFile::remove(d);
    };
    for (const SouborKZapisu &s : soubory) {
        // The temporary file sits beside its target, so the rename stays within one folder and
        // needs no copying between volumes.
        const QString docasny = s.cesta + QStringLiteral(".tmp");
        QFile f(docasny);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            uklid();
            return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(s.cesta), f.errorString()));
        }
        // Noted only after a successful open, so the cleanup removes just the files this call has
        // opened. It also keeps docasne in step with soubory for the second pass.
        docasne << docasny;
        // The flush pushes buffered data out, so a full disk shows up here and not unnoticed at
        // closing.
        if (f.write(s.data) != s.data.size() || !f.flush()) {
            // The message is saved before close, which clears it. The file is closed before the
            // cleanup because Windows does not remove an open file.
            const QString chyba = f.errorString();
            f.close();
            uklid();
            return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(s.cesta), chyba));
        }
        f.close();
    }
    for (size_t i = 0; i < soubory.size(); ++i) {
        std::error_code e;
        // Replaces the old file in one step.
        std::filesystem::rename(std::filesystem::path(docasne[qsizetype(i)].toStdU16String()),
                                std::filesystem::path(soubory[i].cesta.toStdU16String()), e);
        if (e) {
            // Starts at i because the temporary files before it have already become the targets.
            for (size_t j = i; j < soubory.size(); ++j)
                QFile::remove(docasne[qsizetype(j)]);
            return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat: %2")
                                           .arg(QDir::toNativeSeparators(soubory[i].cesta), QString::fromLocal8Bit(e.message())));
        }
    }
    return {};
}

// Returns the path of the XML file, or a message that can be shown to the user. The copy gets the
// same name with the ending .txt.
io::Result<QString> Vytvor_davku_XML(db::Database &mzdy, const VstupDavky &v)
{
    if (const KontrolaDavky k = zkontrolujDavku(mzdy, v); !k.zprava.isEmpty())
        return io::Result<QString>::failure(k.zprava);
    const QStringList radky = radkyDavky(mzdy, v);
    const QString nazev = nazevDavky(v.radek2);
    const QString xml = cestaDavky(v.slozka, nazev + QStringLiteral(".xml"));
    // The encoded bytes are checked, not the lines, so what is tested is exactly what gets
    // written. A rejected batch returns before zapisVse and leaves earlier files alone.
    const QByteArray data = souborXml(radky);
    // No schema of the survey is published: the batch is at least XML with no control character.
    if (const io::Status st = framework::over_xml(data, {}); !st)
        return io::Result<QString>::failure(st.error() + QStringLiteral("\nSoubor %1 nebyl uložen.").arg(QDir::toNativeSeparators(xml)));
    // Both files go in one call, so a failure to prepare the copy also keeps the XML from being
    // replaced.
    const io::Status s = zapisVse({{xml, data}, {cestaDavky(v.slozka, nazev + QStringLiteral(".txt")), kopieDavky(radky)}});
    if (!s.ok())
        return io::Result<QString>::failure(s.error());
    return xml;
}

} // namespace service::ispv
