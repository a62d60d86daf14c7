/*
 * Builds and reads a person form's body as a DOM tree and writes it as indented UTF-8 XML. The
 * macro-made accessors use TXMLNode to find or create child elements and the conversion functions
 * to turn values into text and back. DOM handles share one tree, so a change through one view
 * shows in the others and in the TeloFormulare holding the document. New children go last, so
 * accessors must be called in schema order. The class list behind the accessors also fills the
 * table that prvkyTridy reads.
 */
#include "payroll/employer_report/person_form.h"

#include "framework/base/numbers.h"
#include "payroll/jmhz/regzec.h"

#include <QDomNamedNodeMap>

#include <algorithm>
#include <cmath>

namespace payroll::mh {

QString textCeleho(int hodnota)
{
    return QString::number(hodnota);
}

// NaN, INF and -INF are the XML Schema spellings, so they bypass the formatter. A decimal comma
// becomes a dot: 1234,5 is written as 1234.5.
QString textDesetinneho(double hodnota)
{
    if (std::isnan(hodnota))
        return QStringLiteral("NaN");
    if (std::isinf(hodnota))
        return hodnota < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return framework::desetinny_text(hodnota).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString textLogickeho(bool hodnota)
{
    return hodnota ? QStringLiteral("true") : QStringLiteral("false");
}

// The whole text must fit an int: 12.5, an empty text and 2147483648 all give 0, the same as a
// real zero.
int celeZTextu(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

namespace {

// Blanks and control characters off both ends.
QStringView oriznuty(QStringView text)
{
    // The result is a view into the caller's characters and must not outlive them. A text of
    // blanks gives an empty view.
    qsizetype od = 0, po = text.size();
    while (od < po && text.at(od).unicode() <= 32)
        ++od;
    while (po > od && text.at(po - 1).unicode() <= 32)
        --po;
    return text.sliced(od, po - od);
}

} // namespace

// Blank text is 0.0, which is what a getter returns for an element it has just created. Only a dot
// is taken as the decimal sign, so 1,5 fails.
io::Result<double> desetinneZTextu(const QString &text)
{
    const QStringView t = oriznuty(text);
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return io::Result<double>::failure(QStringLiteral("'%1' není platné desetinné číslo.").arg(text));
    return d;
}

io::Result<bool> logickeZTextu(const QString &text)
{
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    const QStringView t = oriznuty(text);
    // Blank is false rather than a failure, so reading an absent element gives false.
    if (t.isEmpty())
        return false;
    // What a general conversion still takes: either word in any case, or a number (zero is false).
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    // NaN is ruled out first because NaN != 0 holds and would read as true. 0.0 gives false, 2.5
    // gives true.
    if (ok && !std::isnan(d))
        return d != 0;
    return io::Result<bool>::failure(QStringLiteral("'%1' není platná logická hodnota.").arg(text));
}

// Nodes --------------------------------------------------------------------------------------

QDomElement TXMLNode::najdiPotomka(QLatin1String jmeno) const
{
    if (m_prvek.isNull())
        return {};
    // Only direct children are searched, and the first match wins. localName() is empty on
    // elements made without a namespace, so novyPrvek must use createElementNS.
    const QString ns = m_prvek.namespaceURI();
    for (QDomNode n = m_prvek.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && n.localName() == jmeno && n.namespaceURI() == ns)
            return n.toElement();
    return {};
}

// Takes over the parent's prefix and namespace: under form:bezPriznaku a child x becomes form:x.
// The caller still has to place it.
QDomElement TXMLNode::novyPrvek(QLatin1String jmeno) const
{
    if (m_prvek.isNull())
        return {};
    const QString prefix = m_prvek.prefix();
    const QString nazev = prefix.isEmpty() ? QString(jmeno) : prefix + QLatin1Char(':') + jmeno;
    return m_prvek.ownerDocument().createElementNS(m_prvek.namespaceURI(), nazev);
}

QDomElement TXMLNode::potomek(QLatin1String jmeno) const
{
    QDomElement e = najdiPotomka(jmeno);
    if (e.isNull() && !m_prvek.isNull()) {
        e = novyPrvek(jmeno);
        // The copy is a non-const handle to the same element, so the append changes the real tree
        // from a const method. Asking for b before a leaves b ahead of a, even if b was only read.
        QDomElement(m_prvek).appendChild(e);
    }
    return e;
}

QString TXMLNode::text(QLatin1String jmeno) const
{
    return potomek(jmeno).text();
}

QDomElement TXMLNode::sText(QDomElement prvek, const QString &text)
{
    if (prvek.isNull())
        return prvek;
    // Child elements are removed as well as text. With an empty text nothing is added, and Zapis
    // then writes an empty tag.
    while (!prvek.firstChild().isNull())
        prvek.removeChild(prvek.firstChild());
    if (!text.isEmpty())
        prvek.appendChild(prvek.ownerDocument().createTextNode(text));
    return prvek;
}

void TXMLNode::nastavText(QLatin1String jmeno, const QString &hodnota)
{
    sText(potomek(jmeno), hodnota);
}

namespace {

bool jePolozka(const QDomNode &n, QLatin1String polozka, const QString &ns)
{
    return n.isElement() && n.localName() == polozka && n.namespaceURI() == ns;
}

} // namespace

// Nothing is cached: the children are walked on each call, so items added or removed through
// another view are counted at once.
int TXMLNodeCollection::count() const
{
    int pocet = 0;
    const QString ns = element().namespaceURI();
    for (QDomNode n = element().firstChild(); !n.isNull(); n = n.nextSibling())
        pocet += jePolozka(n, m_polozka, ns);
    return pocet;
}

QDomElement TXMLNodeCollection::polozkaNa(int index) const
{
    if (index < 0)
        return {};
    const QString ns = element().namespaceURI();
    // index goes down only at a matching child. For index 1 among x, item, x, item, the first item
    // lowers it to 0 and the second is returned.
    for (QDomNode n = element().firstChild(); !n.isNull(); n = n.nextSibling())
        if (jePolozka(n, m_polozka, ns) && index-- == 0)
            return n.toElement();
    return {};
}

QDomElement TXMLNodeCollection::pridejPolozku()
{
    QDomElement e = novyPrvek(m_polozka);
    if (!e.isNull())
        QDomElement(element()).appendChild(e);
    return e;
}

QDomElement TXMLNodeCollection::vlozPolozku(int index)
{
    // With items a and b, index 1 puts the new one between them; index 2, a larger or a negative
    // one appends it.
    const QDomElement pred = polozkaNa(index);
    if (pred.isNull())
        return pridejPolozku();
    QDomElement e = novyPrvek(m_polozka);
    QDomElement(element()).insertBefore(e, pred);
    return e;
}

// Writing -------------------------------------------------------------------------------------

namespace {

class Zapis {
public:
    QByteArray vysledek;

    void prvek(const QDomElement &e, int hloubka)
    {
        const qsizetype rozsah = m_vazby.size();
        odsad(hloubka);
        const QString jmeno = e.tagName().contains(QLatin1Char(':')) || e.prefix().isEmpty()
                                  ? e.tagName()
                                  : e.prefix() + QLatin1Char(':') + e.tagName();
        QString radek = QLatin1Char('<') + jmeno;

        // Declarations the document holds as attributes bind first, in name order.
        const QDomNamedNodeMap mapa = e.attributes();
        // The attribute map guarantees no order, so sorting keeps the output repeatable.
        // Declarations come first because false sorts before true.
        std::vector<QDomAttr> atributy;
        for (int i = 0; i < mapa.count(); ++i)
            atributy.push_back(mapa.item(i).toAttr());
        std::sort(atributy.begin(), atributy.end(), [](const QDomAttr &a, const QDomAttr &b) {
            return std::pair(!jeDeklarace(a), a.name()) < std::pair(!jeDeklarace(b), b.name());
        });
        // Bound before deklaruj() runs, so a prefix the element declares itself is not declared a
        // second time on the same tag.
        for (const QDomAttr &a : atributy)
            if (jeDeklarace(a))
                m_vazby.push_back({deklarovany(a), a.value()});
        deklaruj(radek, e.prefix(), e.namespaceURI());
        for (const QDomAttr &a : atributy) {
            if (!jeDeklarace(a) && !a.namespaceURI().isEmpty() && !a.prefix().isEmpty())
                deklaruj(radek, a.prefix(), a.namespaceURI());
            radek += QLatin1Char(' ') + jmenoAtributu(a) + QStringLiteral("=\"") + uniknuty(a.value(), true) + QLatin1Char('"');
        }

        bool deti = false;
        // A value may be split over several text nodes, so the pieces are joined before deciding
        // how to write the element.
        QString text;
        for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isElement())
                deti = true;
            else if (n.isText())
                text += n.nodeValue();
        }
        if (!deti && text.isEmpty()) {
            vysledek += (radek + QStringLiteral("/>\n")).toUtf8();
        } else if (!deti) {
            // Kept on one line with its tags, since any indentation added here would become part
            // of the value.
            vysledek += (radek + QLatin1Char('>') + uniknuty(text, false) + QStringLiteral("</") + jmeno + QStringLiteral(">\n")).toUtf8();
        } else {
            vysledek += (radek + QStringLiteral(">\n")).toUtf8();
            for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
                if (n.isElement()) {
                    prvek(n.toElement(), hloubka + 1);
                } else if (n.isText() && !n.nodeValue().trimmed().isEmpty()) {
                    odsad(hloubka + 1);
                    vysledek += (uniknuty(n.nodeValue(), false) + QLatin1Char('\n')).toUtf8();
                }
            }
            odsad(hloubka);
            vysledek += (QStringLiteral("</") + jmeno + QStringLiteral(">\n")).toUtf8();
        }
        // Drops the bindings pushed for this element, so its following siblings do not rely on
        // them.
        m_vazby.resize(rozsah);
    }

private:
    std::vector<std::pair<QString, QString>> m_vazby; // prefix, namespace; innermost last

    static bool jeDeklarace(const QDomAttr &a)
    {
        const QString n = a.name();
        return n == u"xmlns" || n.startsWith(u"xmlns:") || a.prefix() == u"xmlns";
    }
    // The prefix a declaration binds, empty for the default namespace.
    static QString deklarovany(const QDomAttr &a)
    {
        // A name of xmlns:form without a prefix loses its first six characters and gives form.
        const QString n = a.name();
        return a.prefix() == u"xmlns" ? n : n == u"xmlns" ? QString() : n.mid(6);
    }

    static QString jmenoAtributu(const QDomAttr &a)
    {
        if (jeDeklarace(a))
            return deklarovany(a).isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + deklarovany(a);
        if (a.prefix().isEmpty() || a.name().contains(QLatin1Char(':')))
            return a.name();
        return a.prefix() + QLatin1Char(':') + a.name();
    }

    QString vazba(const QString &prefix) const
    {
        for (auto it = m_vazby.rbegin(); it != m_vazby.rend(); ++it)
            if (it->first == prefix)
                return it->second;
        return {};
    }

    void deklaruj(QString &radek, const QString &prefix, const QString &ns)
    {
        // An element with no prefix and no namespace matches the empty result of vazba() and needs
        // nothing, unless a default namespace is in force; then an empty declaration cancels it.
        if (vazba(prefix) == ns)
            return;
        m_vazby.push_back({prefix, ns});
        radek += (prefix.isEmpty() ? QStringLiteral(" xmlns") : QStringLiteral(" xmlns:") + prefix) + QStringLiteral("=\"") +
                 uniknuty(ns, true) + QLatin1Char('"');
    }

    void odsad(int hloubka) { vysledek.append(2 * hloubka, ' '); }

    // Quotes, line feeds and tabs are escaped only in attributes, where they would end the value
    // or be read back as blanks.
    static QString uniknuty(const QString &s, bool atribut)
    {
        QString r;
        r.reserve(s.size());
        for (const QChar c : s) {
            switch (c.unicode()) {
            case '&': r += QStringLiteral("&amp;"); break;
            case '<': r += QStringLiteral("&lt;"); break;
            case '>': r += QStringLiteral("&gt;"); break;
            case '\r': r += QStringLiteral("&#13;"); break;
            case '"':
                r += atribut ? QStringLiteral("&quot;") : QStringLiteral("\"");
                break;
            case '\n':
            case '\t':
                r += atribut ? QStringLiteral("&#%1;").arg(c.unicode()) : QString(c);
                break;
            default: r += c;
            }
        }
        return r;
    }
};

} // namespace

QByteArray zapisPrvek(const QDomElement &prvek)
{
    // A new Zapis has no bindings, so an element taken from inside a larger document declares its
    // prefixes again. A null element gives no bytes.
    Zapis z;
    if (!prvek.isNull())
        z.prvek(prvek, 0);
    return z.vysledek;
}

// The body document ----------------------------------------------------------------------------

QString jmennyProstorFormulare()
{
    return jmhz::jmennyProstor(jmhz::hostSchemat(), QStringLiteral("/JMHZ/form/1.0"));
}

TeloFormulare::TeloFormulare(const QString &jmennyProstor)
{
    m_dokument.appendChild(m_dokument.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    // The prefix is chosen only here; novyPrvek hands it down from parent to child.
    m_dokument.appendChild(m_dokument.createElementNS(jmennyProstor, QStringLiteral("form:bezPriznaku")));
}

TXMLBezPriznakuType TeloFormulare::bezPriznaku() const
{
    return TXMLBezPriznakuType(m_dokument.documentElement());
}

// The class table ------------------------------------------------------------------------------

const std::vector<PopisTridy> &tridyFormulare()
{
// The list that makes the header's accessors is expanded into table rows here. TRIDA opens a row
// and its element list, KONEC closes both: TRIDA(A, B) TEXT(x, X) KONEC gives class A with base B
// and one text element x.
#define TRIDA(trida, zaklad) {#trida, #zaklad, {
#define KONEC }},
#define TEXT(jmeno, Jmeno) {#jmeno, Druh::Text, ""},
#define CELE(jmeno, Jmeno) {#jmeno, Druh::Cele, ""},
#define DESETINNE(jmeno, Jmeno) {#jmeno, Druh::Desetinne, ""},
#define LOGICKA(jmeno, Jmeno) {#jmeno, Druh::Logicka, ""},
#define UZEL(jmeno, Jmeno, trida) {#jmeno, Druh::Uzel, #trida},
#define SEZNAM(jmeno, Jmeno, trida) {#jmeno, Druh::Seznam, #trida},
#define TEXTY(jmeno, Jmeno, trida) {#jmeno, Druh::Texty, #trida},
#define SEZNAM_UZLU(trida, polozka, tridaPolozky) {#trida, "TXMLNodeCollection", {}, #polozka, #tridaPolozky},
#define SEZNAM_TEXTU(trida, polozka) {#trida, "TXMLNodeCollection", {}, #polozka, ""},
    // Built at the first call and kept until the program ends, so pointers from popisTridy() stay
    // valid.
    static const std::vector<PopisTridy> tridy = {
#include "payroll/employer_report/person_form_classes.inc"
    };
    return tridy;
}

const PopisTridy *popisTridy(const QString &trida)
{
    for (const PopisTridy &t : tridyFormulare())
        if (trida == QLatin1String(t.trida))
            return &t;
    return nullptr;
}

std::vector<PopisPrvku> prvkyTridy(const QString &trida)
{
    const PopisTridy *t = popisTridy(trida);
    if (!t)
        return {};
    // The recursion ends at TXMLNode or TXMLNodeCollection, which have no row in the table. A base
    // with a and b and a class adding c give a, b, c.
    std::vector<PopisPrvku> prvky = prvkyTridy(QLatin1String(t->zaklad));
    prvky.insert(prvky.end(), t->prvky.begin(), t->prvky.end());
    return prvky;
}

} // namespace payroll::mh
