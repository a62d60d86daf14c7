/*
 * Checks XML bytes and writes them to disk only once they pass. over_xml scans the raw bytes for
 * control characters, parses them, then either validates the tree against a schema or, with no
 * schema named, looks for control characters in its values. The first fault found becomes a Czech
 * sentence with the node, its value and mostly a line number, returned as a failed status.
 * zapis_overene_xml runs that check before it opens the target, and its failures also move an
 * earlier file of the name out of the way. Parsed schemas and the default schema folder are kept
 * for the whole process.
 */
#include "framework/schema/schema_check.h"

#include "framework/base/globals.h"
#include "platform/io/codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <map>

namespace framework {

namespace {

// Returned by reference so that nastavVychoziSlozkuSchemat can assign through it; empty until
// then.
QString &vychoziSlozka()
{
    static QString s;
    return s;
}

// An empty root must stay empty: joined with the subfolder it would become the relative path
// "schemata", looked up in the current directory.
QString schemataV(const QString &sablony)
{
    return sablony.isEmpty() ? QString() : QDir(sablony).filePath(QStringLiteral("schemata"));
}

// Swallows the schema parser's messages, which libxml2 would otherwise print to stderr; the caller
// learns of a failure from the null schema.
void potlacChybu(void *, xmlErrorPtr) {}

// Parsed once per process: the schemas are read-only once parsed, so every check shares them.
xmlSchemaPtr schemaSouboru(const QString &cesta)
{
    // The map owns the schemas and frees them when the static is destroyed at process end, so
    // callers must not free what schemaSouboru returns.
    struct Nactena : std::map<QString, xmlSchemaPtr> {
        ~Nactena()
        {
            for (auto &[cesta, schema] : *this)
                xmlSchemaFree(schema);
        }
    };
    static QMutex zamek;
    static Nactena nactena;
    // Held during the parse as well, so two threads asking for the same path do not parse it twice
    // or change the map under each other.
    const QMutexLocker z(&zamek);
    const auto it = nactena.find(cesta);
    if (it != nactena.end())
        return it->second;
    xmlSchemaPtr s = nullptr;
    if (QFileInfo(cesta).isFile()) {
        xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QFile::encodeName(cesta).constData());
        if (pc) {
            xmlSchemaSetParserStructuredErrors(pc, potlacChybu, nullptr);
            s = xmlSchemaParse(pc);
            xmlSchemaFreeParserCtxt(pc);
        }
    }
    // A failure is not remembered, so a schema file that appears later is found by the next call.
    // A parsed one stays: changing the file on disk has no effect until the process restarts.
    if (s)
        nactena.emplace(cesta, s);
    return s;
}

// libxml2 keeps its strings in UTF-8 whatever the file's encoding was. The pointer is only read,
// so freeing it stays with the caller.
QString jmeno(const xmlChar *n)
{
    return n ? QString::fromUtf8(reinterpret_cast<const char *>(n)) : QString();
}

// Covers both control ranges, tab and line breaks included; 0x20 and 0xA0 lie just outside them.
bool ridici(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The value as a message shows it: control characters by their code, long texts cut.
QString ukazHodnotu(const QString &h)
{
    QString t;
    // Two hex digits, zero-padded: code 1 is shown as the four characters \x01.
    for (const QChar c : h)
        t += ridici(c.unicode()) ? QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')) : QString(c);
    // The limit counts the escaped text: 80 characters stay whole, 81 become 77 and three dots, 80
    // again.
    if (t.size() > 80)
        t = t.left(77) + QStringLiteral("...");
    return t;
}

bool maPodprvky(xmlNodePtr n)
{
    for (xmlNodePtr c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

QString obsah(xmlNodePtr n)
{
    // xmlNodeGetContent returns a new string that must be freed here, after jmeno has copied it;
    // for an element it holds the text of all its descendants.
    xmlChar *t = xmlNodeGetContent(n);
    const QString s = jmeno(t);
    xmlFree(t);
    return s;
}

// "prvek „x“ s hodnotou „v“" or "atribut „a“ prvku „x“ s hodnotou „v“".
QString popisUzlu(xmlNodePtr n)
{
    // Also the end of the climb below, when a node has no element above it.
    if (!n)
        return QStringLiteral("dokument");
    if (n->type == XML_ATTRIBUTE_NODE) {
        const QString rodic = n->parent ? jmeno(n->parent->name) : QString();
        const QString h = obsah(n);
        const QString atribut = QStringLiteral("atribut „%1“ prvku „%2“").arg(jmeno(n->name), rodic);
        return h.isEmpty() ? atribut + QStringLiteral(" s prázdnou hodnotou")
                           : atribut + QStringLiteral(" s hodnotou „%1“").arg(ukazHodnotu(h));
    }
    // Text and other nodes are described by the nearest element above them.
    if (n->type != XML_ELEMENT_NODE)
        return popisUzlu(n->parent);
    const QString prvek = QStringLiteral("prvek „%1“").arg(jmeno(n->name));
    // An element with child elements is named without a value, since obsah would run the texts of
    // all its descendants together.
    if (maPodprvky(n))
        return prvek;
    const QString h = obsah(n);
    return h.isEmpty() ? prvek + QStringLiteral(" s prázdnou hodnotou")
                       : prvek + QStringLiteral(" s hodnotou „%1“").arg(ukazHodnotu(h));
}

// Supplies the half of the message after the colon in zachytChybu. Inclusive and exclusive limits
// share a phrase, and a code without a case of its own gets the general one.
QString duvod(int kod)
{
    switch (kod) {
    case XML_SCHEMAV_CVC_PATTERN_VALID: return QStringLiteral("hodnota nemá předepsaný tvar");
    case XML_SCHEMAV_CVC_ENUMERATION_VALID: return QStringLiteral("hodnota není mezi povolenými hodnotami");
    case XML_SCHEMAV_CVC_LENGTH_VALID: return QStringLiteral("hodnota nemá předepsanou délku");
    case XML_SCHEMAV_CVC_MINLENGTH_VALID: return QStringLiteral("hodnota je příliš krátká");
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID: return QStringLiteral("hodnota je příliš dlouhá");
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID: return QStringLiteral("hodnota je menší, než je povoleno");
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID: return QStringLiteral("hodnota je větší, než je povoleno");
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID: return QStringLiteral("hodnota má příliš mnoho číslic");
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID: return QStringLiteral("hodnota má příliš mnoho desetinných míst");
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1: return QStringLiteral("hodnota neodpovídá svému typu");
    // The same code reports an unexpected element and a missing one, so the phrase has to name
    // both.
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
    case XML_SCHEMAV_ELEMENT_CONTENT: return QStringLiteral("prvek zde není očekáván nebo v něm chybí povinný prvek");
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3: return QStringLiteral("prvek nemá obsahovat text");
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4: return QStringLiteral("chybí povinný atribut");
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2: return QStringLiteral("atribut zde není povolen");
    case XML_SCHEMAV_CVC_ELT_1: return QStringLiteral("kořenový prvek schéma nezná");
    default: return QStringLiteral("neodpovídá schématu");
    }
}

// Filled by zachytChybu through a plain pointer, so it must outlive the validation run; `je` tells
// a captured error from none.
struct PrvniChyba {
    bool je = false;
    QString text;
    int radek = 0;
};

// libxml2 calls this for each problem it meets during validation. The first real error is kept;
// warnings and later errors are dropped.
void zachytChybu(void *data, xmlErrorPtr e)
{
    auto *p = static_cast<PrvniChyba *>(data);
    if (p->je || !e || e->level < XML_ERR_ERROR)
        return;
    p->je = true;
    p->radek = e->line;
    auto *uzel = static_cast<xmlNodePtr>(e->node);
    // An attribute's fault comes on its element; the message names the attribute.
    static const QRegularExpression atribut(QStringLiteral("attribute '(?:\\{[^}]*\\})?([^']+)'"));
    // The namespace in braces is matched but not captured: attribute '{urn:zk}verze' gives verze,
    // the local name that at->name holds.
    const QRegularExpressionMatch m = atribut.match(jmeno(reinterpret_cast<const xmlChar *>(e->message)));
    if (uzel && uzel->type == XML_ELEMENT_NODE && m.hasMatch()) {
        const QByteArray a = m.captured(1).toUtf8();
        // If the element has no such attribute, as when a required one is missing, `uzel` stays
        // the element and the message names that.
        for (xmlAttrPtr at = uzel->properties; at; at = at->next)
            if (a == reinterpret_cast<const char *>(at->name)) {
                // libxml2 lays out an attribute with the same leading fields as a node, so
                // popisUzlu can read its type and tell the two apart.
                uzel = reinterpret_cast<xmlNodePtr>(at);
                break;
            }
    }
    p->text = popisUzlu(uzel) + QStringLiteral(": ") + duvod(e->code);
}

// The element whose start tag stands last before `pozice` in raw bytes.
QString prvekPred(const QByteArray &xml, qsizetype pozice)
{
    // lastIndexOf takes a start of -1 as the last byte, so the search has to stop at i == 0 or it
    // would begin again from the end.
    for (qsizetype i = xml.lastIndexOf('<', pozice); i >= 0; i = i > 0 ? xml.lastIndexOf('<', i - 1) : -1) {
        const char c = i + 1 < xml.size() ? xml.at(i + 1) : '\0';
        // End tags, processing instructions, comments and CDATA marks are not start tags; the
        // search goes on to the left.
        if (c == '/' || c == '?' || c == '!')
            continue;
        qsizetype k = i + 1;
        while (k < xml.size() && !QByteArrayView(" \t\r\n/>").contains(xml.at(k)))
            ++k;
        QString n = QString::fromUtf8(xml.mid(i + 1, k - i - 1));
        // Cuts a namespace prefix: "zk:psc" gives "psc". Without a colon indexOf gives -1, so the
        // name is kept from position 0.
        return n.mid(n.indexOf(u':') + 1);
    }
    return {};
}

// The declared encoding decides how a message shows the bytes ("Králové", not mojibake).
QString dekoduj(const QByteArray &xml, const QByteArray &bajty)
{
    // Only the declaration at the very start is searched, so an encoding name elsewhere in the
    // document has no effect. Without one the bytes are read as UTF-8.
    const qsizetype konecDeklarace = xml.startsWith("<?xml") ? xml.indexOf("?>") : -1;
    const QByteArray deklarace = konecDeklarace > 0 ? xml.left(konecDeklarace).toLower() : QByteArray();
    if (deklarace.contains("windows-1250") || deklarace.contains("cp1250"))
        return io::fromCp1250(bajty);
    return QString::fromUtf8(bajty);
}

// A control character the parser would reject, named by its element (or attribute) before it is parsed.
QString ridiciVBajtech(const QByteArray &xml)
{
    for (qsizetype i = 0; i < xml.size(); ++i) {
        const uchar c = uchar(xml.at(i));
        // Works on bytes before decoding, because letters beyond ASCII take bytes of 0x80 and
        // above in both UTF-8 and cp1250. Tab and line breaks pass here, being allowed in XML.
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            continue;
        const int radek = int(xml.left(i).count('\n')) + 1;
        const qsizetype zacatekTagu = xml.lastIndexOf('<', i);
        const qsizetype od = xml.lastIndexOf('>', i) + 1;
        // `od` is the position after the last '>', or 0 if there is none. In `<a><b x="` both
        // values are 3, so the position is inside a tag; in `<a>Ja` they are 0 and 3, so it is in
        // text.
        if (zacatekTagu >= od) {
            // Inside a tag: the character stands in an attribute's value.
            qsizetype uvozovka = i - 1;
            // Walks left from the value to its opening quote, over '=' and blanks to the last
            // letter of the name, then to the blank before the name. For `<b obec="Kr` that leaves
            // `rovnitko` on the c and `jmenoOd` on the o of obec.
            while (uvozovka > zacatekTagu && xml.at(uvozovka) != '"' && xml.at(uvozovka) != '\'')
                --uvozovka;
            qsizetype rovnitko = uvozovka - 1;
            while (rovnitko > zacatekTagu && (xml.at(rovnitko) == ' ' || xml.at(rovnitko) == '='))
                --rovnitko;
            qsizetype jmenoOd = rovnitko;
            while (jmenoOd > zacatekTagu && !QByteArrayView(" \t\r\n").contains(xml.at(jmenoOd - 1)))
                --jmenoOd;
            // The value ends at the next quote of the same kind as the opening one, so the
            // attributes after it stay out of the message. With no closing quote it is cut right
            // after the control character.
            qsizetype hodnotaDo = uvozovka > zacatekTagu ? xml.indexOf(xml.at(uvozovka), i) : -1;
            if (hodnotaDo < 0)
                hodnotaDo = i + 1;
            QString atribut = dekoduj(xml, xml.mid(jmenoOd, rovnitko - jmenoOd + 1));
            atribut = atribut.mid(atribut.indexOf(u':') + 1);
            const QString hodnota = dekoduj(xml, xml.mid(uvozovka + 1, hodnotaDo - uvozovka - 1));
            return QStringLiteral("atribut „%1“ prvku „%2“ s hodnotou „%3“ obsahuje řídicí znak (kód %4), řádek %5")
                .arg(atribut, prvekPred(xml, i), ukazHodnotu(hodnota))
                .arg(int(c))
                .arg(radek);
        }
        // Element text runs from the last '>' to the next '<', or to the end of the data when no
        // tag follows.
        qsizetype doo = xml.indexOf('<', i);
        if (doo < 0)
            doo = xml.size();
        const QString hodnota = dekoduj(xml, xml.mid(od, doo - od));
        return QStringLiteral("prvek „%1“ s hodnotou „%2“ obsahuje řídicí znak (kód %3), řádek %4")
            .arg(prvekPred(xml, i), ukazHodnotu(hodnota))
            .arg(int(c))
            .arg(radek);
    }
    return {};
}

bool jenMezery(const QString &s)
{
    for (const QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

bool maRidici(const QString &s)
{
    for (const QChar c : s)
        if (ridici(c.unicode()))
            return true;
    return false;
}

// Tabs and line breaks are well-formed, yet no value of an authority's file holds them.
QString ridiciVHodnotach(xmlNodePtr n)
{
    // Visits the siblings and descends into their children, so the first hit in document order is
    // returned; an empty result means none.
    for (; n; n = n->next) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            const QString t = jmeno(n->content);
            // Text of blanks alone is taken for the indentation between elements and passes,
            // though it holds line breaks.
            if (!jenMezery(t) && maRidici(t))
                return popisUzlu(n->parent) + QStringLiteral(" obsahuje řídicí znak");
        } else if (n->type == XML_ELEMENT_NODE) {
            // The parser turns a raw tab or line break in an attribute into a space, so what is
            // found here came from a character reference such as &#10;.
            for (xmlAttrPtr a = n->properties; a; a = a->next)
                if (maRidici(obsah(reinterpret_cast<xmlNodePtr>(a))))
                    return popisUzlu(reinterpret_cast<xmlNodePtr>(a)) + QStringLiteral(" obsahuje řídicí znak");
            if (const QString c = ridiciVHodnotach(n->children); !c.isEmpty())
                return c;
        }
    }
    return {};
}

// Owns the parsed tree, so every return of over_xml frees it; xmlFreeDoc accepts null.
struct Dokument {
    xmlDocPtr doc = nullptr;
    ~Dokument() { xmlFreeDoc(doc); }
};

} // namespace

QString slozkaSchemat()
{
    // The program root's folder wins if it exists, then the default folder. A root whose folder is
    // missing is still returned when no default is set, so the load error shows that path; the
    // folder beside the executable is the last resort.
    const QString zKorene = schemataV(globals().DirSablony);
    if (!zKorene.isEmpty() && QFileInfo(zKorene).isDir())
        return zKorene;
    if (!vychoziSlozka().isEmpty())
        return vychoziSlozka();
    if (!zKorene.isEmpty())
        return zKorene;
    return schemataV(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Sablony")));
}

void nastavVychoziSlozkuSchemat(const QString &slozka)
{
    // Takes the schema folder itself, with no "schemata" appended. Schemas are cached by full
    // path, so a new folder does not pick up those of the old one.
    vychoziSlozka() = slozka;
}

io::Status over_xml(const QByteArray &xml, const QString &schema)
{
    // The static makes the library's initialisation happen once, even with several threads, and
    // before the first parser call below.
    static const bool pripraveno = (xmlInitParser(), true);
    (void)pripraveno;
    const QString nazev = schema.isEmpty() ? QString() : QFileInfo(schema).fileName();
    const auto odmitnuti = [&](const QString &co) {
        return io::Status::failure(nazev.isEmpty() ? QStringLiteral("Soubor není platný XML dokument: %1.").arg(co)
                                                   : QStringLiteral("Soubor neodpovídá schématu %1: %2.").arg(nazev, co));
    };
    // Has to come before the parse: the parser would refuse the same byte, but the message would
    // then give a line and no element or value.
    if (const QString r = ridiciVBajtech(xml); !r.isEmpty())
        return odmitnuti(r);

    Dokument d;
    xmlParserCtxtPtr pc = xmlNewParserCtxt();
    if (!pc)
        return io::Status::failure(QStringLiteral("Soubor XML nelze zkontrolovat."));
    // A null encoding leaves the choice to the document's own declaration. Network access is off,
    // and messages are kept from stderr because the error is read from the context below.
    d.doc = xmlCtxtReadMemory(pc, xml.constData(), int(xml.size()), "soubor.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The error belongs to the context, so its line is copied before the context is freed.
    const xmlError *pe = xmlCtxtGetLastError(pc);
    const int radek = pe ? pe->line : 0;
    xmlFreeParserCtxt(pc);
    if (!d.doc)
        return odmitnuti(QStringLiteral("není správně utvořen, řádek %1").arg(radek));

    if (schema.isEmpty()) {
        // Runs without a schema only; where there is one, it decides whether a value may hold a
        // tab or a line break.
        if (const QString r = ridiciVHodnotach(xmlDocGetRootElement(d.doc)); !r.isEmpty())
            return odmitnuti(r);
        return {};
    }

    const QString cesta = QDir(slozkaSchemat()).filePath(schema);
    xmlSchemaPtr s = schemaSouboru(cesta);
    // A schema that cannot be loaded refuses the file, so unchecked data does not count as valid.
    if (!s)
        return io::Status::failure(QStringLiteral("Schéma %1 nelze načíst, soubor proto nelze zkontrolovat ani uložit.")
                                       .arg(QDir::toNativeSeparators(cesta)));
    // The schema is shared between calls, but the state of a validation run is not, so each call
    // makes its own context.
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
    if (!vc)
        return io::Status::failure(QStringLiteral("Soubor XML nelze zkontrolovat."));
    PrvniChyba chyba;
    xmlSchemaSetValidStructuredErrors(vc, zachytChybu, &chyba);
    const int vysledek = xmlSchemaValidateDoc(vc, d.doc);
    xmlSchemaFreeValidCtxt(vc);
    // 0 means valid, a positive result an invalid document and a negative one an internal error,
    // which may come without any captured message.
    if (vysledek == 0)
        return {};
    if (!chyba.je)
        return odmitnuti(QStringLiteral("kontrola selhala"));
    return odmitnuti(chyba.radek > 0 ? chyba.text + QStringLiteral(", řádek %1").arg(chyba.radek) : chyba.text);
}

namespace {

// An earlier file of the name steps aside, so that whoever takes the file of the name takes no stale one.
QString odsunPredchozi(const QString &cesta)
{
    if (!QFileInfo::exists(cesta))
        return {};
    const QString stranou = cesta + QStringLiteral(".predchozi");
    // QFile::rename does not overwrite, so the previous set-aside file must go first; one
    // generation is kept.
    QFile::remove(stranou);
    if (QFile::rename(cesta, stranou))
        return QStringLiteral("\nDřívější soubor téhož jména byl přesunut do %1.").arg(QDir::toNativeSeparators(stranou));
    // If the file cannot be moved, it is deleted rather than left to pass for the new one; if that
    // fails too, the message warns against using it.
    if (QFile::remove(cesta))
        return QStringLiteral("\nDřívější soubor téhož jména byl smazán.");
    return QStringLiteral("\nDřívější soubor %1 nelze odstranit, nepoužívejte jej.").arg(QDir::toNativeSeparators(cesta));
}

} // namespace

// Has an effect on disk besides building the message. With no file at `cesta`, a set-aside copy
// from an earlier refusal is left alone and no sentence about it is added.
io::Status odmitni_soubor(const QString &cesta, const QString &duvod)
{
    return io::Status::failure(duvod + QStringLiteral("\nSoubor %1 nebyl uložen.").arg(QDir::toNativeSeparators(cesta))
                               + odsunPredchozi(cesta));
}

io::Status zapis_overene_xml(const QString &cesta, const QByteArray &xml, const QString &schema)
{
    if (io::Status st = over_xml(xml, schema); !st)
        return odmitni_soubor(cesta, st.error());
    // QSaveFile replaces the target only in commit. A failed or short write therefore leaves the
    // earlier file in place, which is why it is set aside explicitly below.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta))
                                   + odsunPredchozi(cesta));
    return {};
}

} // namespace framework
