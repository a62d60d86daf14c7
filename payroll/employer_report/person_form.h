#pragma once
// The typed binding of a person form's body in the monthly employer report: one class per
// element type of the authority's form schema, each a thin view over one element of a DOM
// document, so the writer names every element through an accessor and fills it in schema order.
// A getter reaches its element and creates it when absent (reading too); `najdi…` only looks.
#include "platform/io/result.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <optional>
#include <vector>

namespace payroll::mh {

// Values to text and back, whatever the user's regional settings.
QString textCeleho(int hodnota);
QString textDesetinneho(double hodnota); // dot, no grouping, at most 15 significant digits, "NaN"
QString textLogickeho(bool hodnota);     // "true" / "false"
int celeZTextu(const QString &text);     // 0 when not a whole number
io::Result<double> desetinneZTextu(const QString &text);
io::Result<bool> logickeZTextu(const QString &text);

// The element indented by two blanks, without an XML declaration; a namespace is declared only
// where its prefix is not yet bound, so a body declares "form" once, on its root.
QByteArray zapisPrvek(const QDomElement &prvek);

// A node over one element. Children are found by local name in the node's namespace, and new
// ones are appended after the existing children under the node's prefix. A null node (an item
// index out of range) reads empty and writes nothing.
class TXMLNode {
public:
    TXMLNode() = default;
    explicit TXMLNode(QDomElement prvek) : m_prvek(std::move(prvek)) {}
    const QDomElement &element() const { return m_prvek; }
    bool isNull() const { return m_prvek.isNull(); }

protected:
    QDomElement potomek(QLatin1String jmeno) const;     // created when absent
    QDomElement najdiPotomka(QLatin1String jmeno) const; // null when absent
    QDomElement novyPrvek(QLatin1String jmeno) const;    // not yet placed; the node's prefix and namespace
    QString text(QLatin1String jmeno) const;             // creates the element, empty
    void nastavText(QLatin1String jmeno, const QString &hodnota);
    static QDomElement sText(QDomElement prvek, const QString &text);

    template <typename T>
    std::optional<T> najdiJako(QLatin1String jmeno) const
    {
        QDomElement e = najdiPotomka(jmeno);
        return e.isNull() ? std::nullopt : std::optional<T>(T(e));
    }

private:
    QDomElement m_prvek;
};

// Items named `itemTag` among the children of the node's element.
class TXMLNodeCollection : public TXMLNode {
public:
    TXMLNodeCollection() = default;
    TXMLNodeCollection(QDomElement prvek, QLatin1String polozka) : TXMLNode(std::move(prvek)), m_polozka(polozka) {}
    QLatin1String itemTag() const { return m_polozka; }
    int count() const;

protected:
    QDomElement polozkaNa(int index) const; // null outside 0 .. count-1
    QDomElement pridejPolozku();            // after all children
    QDomElement vlozPolozku(int index);     // before the present item `index`, else as add

private:
    QLatin1String m_polozka;
};

// Every class of the table with its accessors, each defined in its class.
#define TRIDA(trida, zaklad)                                                                                           \
    class trida : public zaklad {                                                                                      \
    public:                                                                                                            \
        trida() = default;                                                                                             \
        explicit trida(QDomElement prvek) : zaklad(std::move(prvek)) {}
#define KONEC };
#define TEXT(jmeno, Jmeno)                                                                                             \
    QString jmeno() const { return text(QLatin1String(#jmeno)); }                                                      \
    void set##Jmeno(const QString &hodnota) { nastavText(QLatin1String(#jmeno), hodnota); }
#define CELE(jmeno, Jmeno)                                                                                             \
    int jmeno() const { return celeZTextu(text(QLatin1String(#jmeno))); }                                              \
    void set##Jmeno(int hodnota) { nastavText(QLatin1String(#jmeno), textCeleho(hodnota)); }
#define DESETINNE(jmeno, Jmeno)                                                                                        \
    io::Result<double> jmeno() const { return desetinneZTextu(text(QLatin1String(#jmeno))); }                          \
    void set##Jmeno(double hodnota) { nastavText(QLatin1String(#jmeno), textDesetinneho(hodnota)); }
#define LOGICKA(jmeno, Jmeno)                                                                                          \
    io::Result<bool> jmeno() const { return logickeZTextu(text(QLatin1String(#jmeno))); }                              \
    void set##Jmeno(bool hodnota) { nastavText(QLatin1String(#jmeno), textLogickeho(hodnota)); }
#define UZEL(jmeno, Jmeno, trida)                                                                                      \
    trida jmeno() const { return trida(potomek(QLatin1String(#jmeno))); }                                              \
    std::optional<trida> najdi##Jmeno() const { return najdiJako<trida>(QLatin1String(#jmeno)); }
#define SEZNAM(jmeno, Jmeno, trida) UZEL(jmeno, Jmeno, trida)
#define TEXTY(jmeno, Jmeno, trida)                                                                                     \
    trida jmeno() const { return trida(element()); }
#define SEZNAM_UZLU(trida, polozka, tridaPolozky)                                                                      \
    class trida : public TXMLNodeCollection {                                                                          \
    public:                                                                                                            \
        trida() = default;                                                                                             \
        explicit trida(QDomElement prvek) : TXMLNodeCollection(std::move(prvek), QLatin1String(#polozka)) {}           \
        tridaPolozky item(int index) const { return tridaPolozky(polozkaNa(index)); }                                  \
        tridaPolozky add() { return tridaPolozky(pridejPolozku()); }                                                   \
        tridaPolozky insert(int index) { return tridaPolozky(vlozPolozku(index)); }                                    \
    };
// The items are children of the element that holds the list; the list has no element of its own.
#define SEZNAM_TEXTU(trida, polozka)                                                                                   \
    class trida : public TXMLNodeCollection {                                                                          \
    public:                                                                                                            \
        trida() = default;                                                                                             \
        explicit trida(QDomElement drzitel) : TXMLNodeCollection(std::move(drzitel), QLatin1String(#polozka)) {}       \
        QDomElement add(const QString &hodnota) { return sText(pridejPolozku(), hodnota); }                            \
        QDomElement insert(int index, const QString &hodnota) { return sText(vlozPolozku(index), hodnota); }           \
        QString item(int index) const { return polozkaNa(index).text(); }                                              \
    };
#include "payroll/employer_report/person_form_classes.inc"

// The form schema's namespace on the configured schema host.
QString jmennyProstorFormulare();

// One body: a document of its own (XML version "1.0") whose root is "form:bezPriznaku" in the
// form schema's namespace. The report copies the root; the document is never saved alone.
class TeloFormulare {
public:
    explicit TeloFormulare(const QString &jmennyProstor);
    TeloFormulare() : TeloFormulare(jmennyProstorFormulare()) {}
    TXMLBezPriznakuType bezPriznaku() const;
    const QDomDocument &dokument() const { return m_dokument; }
    QByteArray xml() const { return zapisPrvek(m_dokument.documentElement()); }

private:
    QDomDocument m_dokument;
};

// The class table behind the accessors, for checks against the schema.
enum class Druh { Text, Cele, Desetinne, Logicka, Uzel, Seznam, Texty };
struct PopisPrvku {
    const char *jmeno;
    Druh druh;
    const char *trida; // of a node, a list or the texts; empty otherwise
};
struct PopisTridy {
    const char *trida;
    const char *zaklad;        // "TXMLNode", "TXMLNodeCollection" or the extended class
    std::vector<PopisPrvku> prvky; // its own, after the base's
    const char *polozka = "";      // of a list
    const char *tridaPolozky = ""; // of a list of nodes
};
const std::vector<PopisTridy> &tridyFormulare();
const PopisTridy *popisTridy(const QString &trida); // nullptr when unknown
// The elements of a class in order, the base's first.
std::vector<PopisPrvku> prvkyTridy(const QString &trida);

} // namespace payroll::mh
