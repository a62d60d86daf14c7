/*
 * Holds the shared steps of making an electronic submission: collecting the ČSSZ settings,
 * checking values, building XML text, naming the file and storing it with its log rows. Kontrola
 * remembers the message of the first failed check and later checks leave it alone, so a caller can
 * run many in a row and show one message. The XML helpers escape values as they are added, and
 * uloz_podani ties the schema-checked file to the database rows that record it.
 */
#include "payroll/eforms/eform_output.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/input_checks.h"
#include "framework/base/texts.h"
#include "framework/schema/schema_check.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/jmhz/regzec.h"
#include "payroll/legislation/settings.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

namespace payroll::eforms {

// The office code and variable symbol come from the payroll folder's own settings, while the
// e-mail comes from the employer settings in the company folder.
NastaveniCssz nacti_nastaveni_cssz(const QString &dirMzdy, const QString &slozkaFirmy)
{
    const NastaveniFirmy f = cti_nastaveni_firmy(dirMzdy);
    NastaveniCssz n;
    n.okres = f.cssz_okres.trimmed();
    n.vs = f.cssz_vs.trimmed();
    n.email = jmhz::nactiNastaveni(jmhz::dataIni(slozkaFirmy)).a137.trimmed();
    return n;
}

QString popisek_okresu()
{
    return QStringLiteral("Kód OSSZ (Nastavení mezd, záložka „ČSSZ“, pole „Číslo okresu (org. jednotky)“)");
}

QString popisek_vs()
{
    return QStringLiteral("Variabilní symbol (Nastavení mezd, záložka „ČSSZ“, pole „Variabilní symbol“)");
}

// Offers a value only where the payroll setting is blank, so a filled one is not proposed for
// replacement. When the employer settings are blank too, the field stays empty and there is
// nothing to offer.
NabidkaCssz nabidka_nastaveni_cssz(const QString &dirMzdy, const QString &slozkaFirmy)
{
    const NastaveniFirmy vlastni = cti_nastaveni_firmy(dirMzdy);
    const jmhz::NastaveniZamestnavatele zam = jmhz::nactiNastaveni(jmhz::dataIni(slozkaFirmy));
    NabidkaCssz n;
    // The code is cut to its first three characters because Kontrola::okres accepts exactly three
    // digits.
    if (vlastni.cssz_okres.trimmed().isEmpty())
        n.okres = zam.a004.trimmed().left(3);
    if (vlastni.cssz_vs.trimmed().isEmpty())
        n.vs = zam.a221.trimmed();
    return n;
}

// Expects at least one filled field in the offer; with none, both lists in the question would be
// blank.
QString otazka_nabidky(const NabidkaCssz &n)
{
    QStringList chybi, hodnoty;
    if (!n.okres.isEmpty()) {
        chybi << QStringLiteral("kód OSSZ");
        hodnoty << QStringLiteral("kód OSSZ ") + n.okres;
    }
    if (!n.vs.isEmpty()) {
        chybi << QStringLiteral("variabilní symbol");
        hodnoty << QStringLiteral("variabilní symbol ") + n.vs;
    }
    // The two-argument arg fills both places in one pass, so a percent sequence inside a value is
    // not taken for a placeholder.
    return QStringLiteral("V Nastavení mezd na záložce „ČSSZ“, odkud je čtou e-podání, není vyplněn %1.\n"
                          "Převzít z Nastavení zaměstnavatele (%2)?")
        .arg(chybi.join(QStringLiteral(" ani ")), hodnoty.join(QStringLiteral(", ")));
}

// An empty field in the offer means there is nothing to take over, so its key is skipped and not
// blanked. The first failed write ends the function with that error.
io::Status prevezmi_nastaveni_cssz(const QString &dirMzdy, const NabidkaCssz &n)
{
    io::IniFile ini(io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini"))));
    const QString sekce = QStringLiteral("CSSZ");
    if (!n.okres.isEmpty())
        if (io::Status s = ini.writeString(sekce, QStringLiteral("cssz_okres"), n.okres); !s)
            return s;
    if (!n.vs.isEmpty())
        if (io::Status s = ini.writeString(sekce, QStringLiteral("cssz_vs"), n.vs); !s)
            return s;
    return {};
}

// A lone "@" counts as no address, which also lets Kontrola::email pass it without a format check.
QString email_notifikace(const NastaveniCssz &n)
{
    return n.email == QStringLiteral("@") ? QString() : n.email;
}

Vyrobce vyrobceProgramu()
{
    return {jmhz::produktProgramu(), jmhz::verzeProgramu()};
}

QString do_nazvu_souboru(const QString &text)
{
    // Names may hold anything; the file must stay inside the outputs folder under a valid name.
    static const QRegularExpression zakazane(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    return QString(text).remove(zakazane);
}

// The result has no extension; uloz_podani appends .xml to the name it gets. With prefix "ONZ_", 5
// March 2026 14:07:09, Novák, Jan and 12 it gives "ONZ_260305_140709_Novák Jan_12". Only the
// personal names are stripped of forbidden characters, so the prefix must already be valid in a
// file name.
QString nazev_souboru(const QString &prefix, const QDateTime &kdy, const QString &prijmeni, const QString &jmeno,
                      int cislo)
{
    const QString jmena = do_nazvu_souboru(prijmeni.trimmed() + QLatin1Char(' ') + jmeno.trimmed());
    return prefix + kdy.toString(QStringLiteral("yyMMdd_HHmmss")) + QLatin1Char('_') + jmena + QLatin1Char('_')
           + QString::number(cislo);
}

// The kind is compared with case respected, and an unlisted one gives an empty path, which
// uloz_podani hands on as it is.
QString schema_podani(const QString &druh)
{
    static const std::pair<const char *, const char *> schemata[] = {
        {"ELDP", "cssz/eldp09/ELDP09.xsd"},
        {"ONZ", "cssz/onz2022/ONZ2022_20230616.xsd"},
        {"OZUSPOJ23", "cssz/ozuspoj-1.2/OZUSPOJ23.xsd"},
        {"NEMPRI25", "cssz/nempri25-1.0/NEMPRI25.xsd"},
    };
    for (const auto &[d, s] : schemata)
        if (druh == QLatin1String(d))
            return QLatin1String(s);
    return {};
}

io::Result<QString> uloz_podani(const Podani &p, const QString &dirVystupy, db::Database &mzdy)
{
    using R = io::Result<QString>;
    const QString cesta = QDir(dirVystupy).filePath(p.soubor + QStringLiteral(".xml"));
    // The log rows wait in a transaction until the file is in place: a file the log does not know,
    // or a log row without its file, would be taken for what was sent.
    bool zapsan = false;
    try {
        db::Transaction t(mzdy);
        // A submission for several employees gets one row for each number, all naming the same
        // file. Without a list the single cislo is used.
        const std::vector<int> cisla = p.cisla.empty() ? std::vector<int>{p.cislo} : p.cisla;
        for (const int cislo : cisla)
            mzdy.exec(QStringLiteral("INSERT INTO epodani (Cislo_pracovnika, Typ_podani, Odeslano, Platnost_ke_dni, "
                                     "Soubor, Druh_podani) VALUES (:c, :t, :o, :p, :s, :d)"),
                      {{QStringLiteral("c"), cislo},
                       {QStringLiteral("t"), p.typ},
                       {QStringLiteral("o"), p.odeslano},
                       {QStringLiteral("p"), p.platnost},
                       {QStringLiteral("s"), p.soubor},
                       {QStringLiteral("d"), p.druh}});
        if (io::Status st = framework::zapis_overene_xml(cesta, p.data, schema_podani(p.druh)); !st) {
            qWarning().noquote() << "not saved" << cesta << st.error();
            return R::failure(st.error());
        }
        // Tells the handler below which side failed. An exception before this point means the file
        // was not written; one after it comes from the commit, so the file is already in the
        // folder and has to be removed.
        zapsan = true;
        t.commit();
    } catch (const std::exception &e) {
        qWarning().noquote() << "epodani insert failed:" << e.what();
        const QString zaznam = QStringLiteral("Údaje se nepodařilo uložit: záznam o podání nelze zapsat do přehledu podání.");
        if (!zapsan)
            return R::failure(zaznam + QStringLiteral(" Soubor %1 nebyl vytvořen.").arg(QDir::toNativeSeparators(cesta)));
        if (QFile::remove(cesta))
            return R::failure(zaznam + QStringLiteral(" Soubor %1 proto nebyl ponechán.").arg(QDir::toNativeSeparators(cesta)));
        // Neither the rows nor the removal succeeded, so the user must learn that the file is
        // there but is not to be sent.
        return R::failure(zaznam + QStringLiteral(" Soubor %1 zůstal ve složce, ale v přehledu podání není; neodesílejte jej.")
                                       .arg(QDir::toNativeSeparators(cesta)));
    }
    return cesta;
}

RadkyXml &RadkyXml::operator<<(const QString &radek)
{
    m_radky << radek;
    return *this;
}

// The last line gets its line break too, so texts can be joined without adding one.
QString RadkyXml::text() const
{
    QString t;
    for (const QString &r : m_radky)
        t += r + QStringLiteral("\r\n");
    return t;
}

// Expects raw text: an ampersand is escaped wherever it stands, so a value escaped beforehand
// would be escaped twice. The apostrophe can stay as it is because atr encloses values in double
// quotes.
QString xml_text(const QString &hodnota)
{
    QString t;
    t.reserve(hodnota.size());
    for (const QChar c : hodnota) {
        switch (c.unicode()) {
        case '&': t += QStringLiteral("&amp;"); break;
        case '<': t += QStringLiteral("&lt;"); break;
        case '>': t += QStringLiteral("&gt;"); break;
        case '"': t += QStringLiteral("&quot;"); break;
        default: t += c;
        }
    }
    return t;
}

// The leading space lets calls be chained directly after an element name. The attribute name is
// inserted unescaped, so it must be a valid XML name.
QString atr(const char *jmeno, const QString &hodnota)
{
    return QLatin1Char(' ') + QLatin1String(jmeno) + QStringLiteral("=\"") + xml_text(hodnota) + QLatin1Char('"');
}

// An empty value still produces the opening and closing tag, so an optional element has to be left
// out by the caller.
QString prvek(const char *jmeno, const QString &hodnota)
{
    const QLatin1String j(jmeno);
    return QLatin1Char('<') + j + QLatin1Char('>') + xml_text(hodnota) + QStringLiteral("</") + j + QLatin1Char('>');
}

QString logicky(bool ano)
{
    return ano ? QStringLiteral("true") : QStringLiteral("false");
}

// The byte order mark may stand only at the very start, so this is for the finished document and
// not for its pieces.
QByteArray utf8_s_bom(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// The result is the state of the whole object, not of this value: after an earlier failure it is
// false even for a filled field. The other checks that return bool follow the same rule.
bool Kontrola::vyplneno(const QString &hodnota, const QString &popisek)
{
    if (ok() && hodnota.trimmed().isEmpty())
        m_zprava = QStringLiteral("Není vyplněno: ") + popisek + QLatin1Char('.');
    return ok();
}

// The pattern has to cover the whole value, which is not trimmed here, so a stray space fails a
// digits-only pattern. An empty value fails too unless the pattern allows it.
bool Kontrola::vzor(const QString &hodnota, const QString &vzor, const QString &popisek, const QString &pravidlo)
{
    if (ok() && !QRegularExpression(QRegularExpression::anchoredPattern(vzor)).match(hodnota).hasMatch())
        m_zprava = popisek + QStringLiteral(" \"") + hodnota + QStringLiteral("\" ") + pravidlo + QLatin1Char('.');
    return ok();
}

bool Kontrola::kod(const QString &hodnota, const QStringList &kody, const QString &popisek)
{
    if (!vyplneno(hodnota, popisek))
        return false;
    // "0" is refused even if the list contains it. An empty list means there is nothing to compare
    // with, and any other filled code passes.
    if (hodnota.trimmed() == QStringLiteral("0") || (!kody.isEmpty() && !kody.contains(hodnota.trimmed())))
        m_zprava = popisek + QStringLiteral(" \"") + hodnota + QStringLiteral("\" není kód z číselníku.");
    return ok();
}

// The first digit excludes codes such as "099". Blanks are ignored only by the check for a filled
// value, so "110 " is still refused by the pattern.
bool Kontrola::okres(const QString &hodnota, const QString &popisek)
{
    return vyplneno(hodnota, popisek)
           && vzor(hodnota, QStringLiteral("[1-9][0-9]{2}"), popisek, QStringLiteral("musí být číslo od 100 do 999"));
}

// Takes digits alone; a number with a slash fails the pattern. An empty optional number is
// accepted, and the check digit is tested last, once the length and digits are known to be right.
bool Kontrola::rodne_cislo(const QString &cislice, bool povinne, const QString &popisek)
{
    if (!povinne && cislice.isEmpty())
        return ok();
    if (!vyplneno(cislice, popisek)
        || !vzor(cislice, QStringLiteral("[0-9]{9,10}"), popisek, QStringLiteral("musí mít 9 nebo 10 číslic")))
        return false;
    if (!framework::kontrolni_cislice_rc(cislice))
        chyba(popisek + QStringLiteral(" \"") + cislice
              + QStringLiteral("\" nemá platnou kontrolní číslici (desetimístné rodné číslo musí být dělitelné 11)."));
    return ok();
}

// A blank country counts as Czech, so an address without one gets the stricter five-digit postcode
// rule in psc.
bool ceska_adresa(const QString &stat)
{
    const QString s = stat.trimmed();
    return s.isEmpty() || s.compare(QStringLiteral("CZ"), Qt::CaseInsensitive) == 0;
}

// Returns the postcode without spaces, "110 00" as "11000", even when the format check fails, so
// the caller must look at ok() and not at the result. An empty postcode is no error here.
QString Kontrola::psc(const QString &hodnota, const QString &stat, const QString &popisek)
{
    const QString psc = QString(hodnota).remove(QLatin1Char(' ')).trimmed();
    if (psc.isEmpty())
        return psc;
    if (ceska_adresa(stat))
        vzor(psc, QStringLiteral("[0-9]{5}"), popisek, QStringLiteral("musí mít pět číslic"));
    else
        vzor(psc, QStringLiteral("[0-9A-Za-z-]{1,11}"), popisek, QStringLiteral("smí mít nejvýše 11 písmen a číslic"));
    return psc;
}

// Makes the postcode mandatory on top of psc. The two labels differ by purpose: popisek names a
// badly formed value, prazdne a missing one. A format error found first keeps its message.
QString Kontrola::psc_adresy(const QString &hodnota, const QString &stat, const QString &popisek, const QString &prazdne)
{
    const QString p = psc(hodnota, stat, popisek);
    vyplneno(p, prazdne);
    return p;
}

bool Kontrola::email(const NastaveniCssz &n)
{
    const QString e = email_notifikace(n);
    if (ok() && !e.isEmpty() && !framework::platny_email(e))
        m_zprava = QStringLiteral("E-mail pro notifikace \"") + e + QStringLiteral("\" není platná e-mailová adresa.");
    return ok();
}

bool Kontrola::bez_ridicich(const QString &hodnota, const QString &popisek)
{
    // Covers the codes below 0x20, tab and line breaks included, and 0x7F to 0x9F. The test of
    // ok() inside the loop limits the report to the first such character.
    for (const QChar c : hodnota)
        if (ok() && (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))) {
            QString ukazana;
            // Control characters are shown as question marks to keep the message readable: a tab
            // between A and B appears as "A?B" with code 9.
            for (const QChar z : hodnota)
                ukazana += z.unicode() < 0x20 || (z.unicode() >= 0x7F && z.unicode() <= 0x9F) ? QStringLiteral("?") : QString(z);
            m_zprava = popisek + QStringLiteral(" \"") + ukazana + QStringLiteral("\" obsahuje řídicí znak (kód %1).").arg(int(c.unicode()));
        }
    return ok();
}

// A later message does not replace the first one.
void Kontrola::chyba(const QString &zprava)
{
    if (ok())
        m_zprava = zprava;
}

io::Result<QDate> datum_ddmmrr(const QString &text, Stoleti stoleti, int letosniRok)
{
    static const QRegularExpression sest(QStringLiteral("^[0-9]{6}$"));
    QDate d;
    if (sest.match(text).hasMatch()) {
        const int yy = text.mid(4, 2).toInt();
        int rok = 0;
        if (stoleti == Stoleti::Do30) {
            // The split is fixed: 30 becomes 2030 and 31 becomes 1931.
            rok = (yy <= 30 ? 2000 : 1900) + yy;
        } else {
            // Picks the year from the hundred years that begin fifty years before letosniRok. For
            // 2026 the window starts at 1976: 76 gives 1976, while 75 first gives 1975, falls
            // below the start and moves to 2075.
            rok = (letosniRok - 50) / 100 * 100 + yy;
            if (rok < letosniRok - 50)
                rok += 100;
        }
        d = QDate(rok, text.mid(2, 2).toInt(), text.left(2).toInt());
    }
    // Catches both kinds of bad input: text that is not six digits leaves the date null, and an
    // impossible day such as "310226" makes it invalid.
    if (!d.isValid())
        return io::Result<QDate>::failure(QStringLiteral("Hodnota ") + text + QStringLiteral(" není platné datum"));
    return d;
}

} // namespace payroll::eforms
