/*
 * Holds an XML document as a tree of elements that own their children by value, and turns it into
 * text and back. Writing recurses from the root in child order, so the order of the pridej calls
 * is the order in the output. Reading keeps a stack of open elements and moves each one into its
 * parent when its end tag arrives.
 */
#include "payroll/jmhz/xml_tree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace payroll::jmhz {

Uzel &Uzel::pridej(const QString &j)
{
    // The reference points into the vector, so adding another child to the same node may
    // invalidate it; finish one child before adding the next.
    deti.emplace_back(j);
    return deti.back();
}

void Uzel::nastav(const QString &atribut, const QString &hodnota)
{
    for (auto &a : atributy)
        if (a.first == atribut) {
            a.second = hodnota;
            return;
        }
    atributy.append({atribut, hodnota});
}

QString Uzel::atribut(const QString &nazev) const
{
    for (const auto &a : atributy)
        if (a.first == nazev)
            return a.second;
    return {};
}

bool Uzel::maAtribut(const QString &nazev) const
{
    for (const auto &a : atributy)
        if (a.first == nazev)
            return true;
    return false;
}

void Uzel::OdeberPrazdnyUzel()
{
    // Text counts as content too, so a child with nothing but text stays. Just the last child is
    // looked at, so call this right after filling it.
    if (!deti.empty() && deti.back().prazdny() && deti.back().text.isEmpty())
        deti.pop_back();
}

namespace {
void zapis(QXmlStreamWriter &w, const Uzel &u)
{
    w.writeStartElement(u.jmeno);
    for (const auto &a : u.atributy)
        w.writeAttribute(a.first, a.second);
    if (!u.text.isEmpty())
        w.writeCharacters(u.text);
    for (const Uzel &d : u.deti)
        zapis(w, d);
    w.writeEndElement();
}
} // namespace

QByteArray zapisXml(const Uzel &koren, const QString &ns)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    // Declared before the first element, so the writer puts it on the root and the children
    // inherit it.
    w.writeDefaultNamespace(ns);
    zapis(w, koren);
    w.writeEndDocument();
    return b;
}

io::Result<Uzel> nactiXml(const QString &text)
{
    QXmlStreamReader r(text);
    std::vector<Uzel> zasobnik;
    Uzel koren;
    bool mameKoren = false;
    // characterOffset() stands after the token just read; an element starts at the "<" before it
    qsizetype predchozi = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            Uzel u(r.name().toString());
            // A raw "<" cannot stand inside a tag, so the nearest one backwards opens this
            // element.
            u.zacatek = text.lastIndexOf(QLatin1Char('<'), r.characterOffset() - 1);
            if (u.zacatek < predchozi)
                u.zacatek = predchozi;
            for (const QXmlStreamAttribute &a : r.attributes())
                u.atributy.append({a.name().toString(), a.value().toString()});
            zasobnik.push_back(std::move(u));
        } else if (t == QXmlStreamReader::Characters && !zasobnik.empty()) {
            // Text may come in several pieces, split by child elements or CDATA; it is collected
            // here and trimmed at the end tag.
            zasobnik.back().text += r.text();
        } else if (t == QXmlStreamReader::EndElement) {
            Uzel u = std::move(zasobnik.back());
            zasobnik.pop_back();
            u.konec = r.characterOffset();
            u.text = u.text.trimmed();
            if (zasobnik.empty()) {
                koren = std::move(u);
                mameKoren = true;
            } else {
                zasobnik.back().deti.push_back(std::move(u));
            }
        }
        predchozi = r.characterOffset();
    }
    // The loop also ends on an error, so a complete root followed by broken markup still fails.
    if (r.hasError() || !mameKoren)
        return io::Result<Uzel>::failure(r.hasError() ? r.errorString() : QStringLiteral("Prázdný dokument XML."));
    return koren;
}

const Uzel *NajdiUzel(const Uzel &uzel, const QString &jmeno)
{
    if (uzel.jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
        return &uzel;
    for (const Uzel &d : uzel.deti)
        if (const Uzel *n = NajdiUzel(d, jmeno))
            return n;
    return nullptr;
}

} // namespace payroll::jmhz
