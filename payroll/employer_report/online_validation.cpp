#include "payroll/employer_report/online_validation.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <vector>

namespace payroll::hlaseni {

using jmhz::NajdiUzel;
using jmhz::Uzel;
using jmhz::Verdikt;

namespace {

struct Token {
    enum Druh { Zacatek, Konec, Text } druh;
    QString prefix, jmeno, uri;
    QXmlStreamAttributes atributy;
    QString text;
    QString kvalifikovane() const { return prefix.isEmpty() ? jmeno : prefix + QLatin1Char(':') + jmeno; }
};
using Tokeny = std::vector<Token>;

// The elements of the text as token runs: each `formularOsoby` (not nested in another), or the
// root element alone.
io::Result<std::vector<Tokeny>> vyber(const QString &xml, bool koren)
{
    QXmlStreamReader r(xml);
    std::vector<Tokeny> out;
    int hloubka = 0, zachyceno = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++hloubka;
            if (!zachyceno && (koren ? hloubka == 1 : r.name().compare(u"formularOsoby", Qt::CaseInsensitive) == 0)) {
                zachyceno = hloubka;
                out.emplace_back();
            }
            if (zachyceno)
                out.back().push_back({Token::Zacatek, r.prefix().toString(), r.name().toString(), r.namespaceUri().toString(),
                                      r.attributes(), {}});
        } else if (t == QXmlStreamReader::EndElement) {
            if (zachyceno) {
                out.back().push_back({Token::Konec, r.prefix().toString(), r.name().toString(), {}, {}, {}});
                if (hloubka == zachyceno)
                    zachyceno = 0;
            }
            --hloubka;
        } else if (t == QXmlStreamReader::Characters && zachyceno && !r.isWhitespace()) {
            out.back().push_back({Token::Text, {}, {}, {}, {}, r.text().toString()});
        }
    }
    if (r.hasError())
        return io::Result<std::vector<Tokeny>>::failure(r.errorString());
    return out;
}

QString escapuj(const QString &s, bool atribut)
{
    QString o;
    o.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': o += QStringLiteral("&amp;"); break;
        case '<': o += QStringLiteral("&lt;"); break;
        case '>': o += QStringLiteral("&gt;"); break;
        case '"': o += atribut ? QStringLiteral("&quot;") : QStringLiteral("\""); break;
        case '\t': o += atribut ? QStringLiteral("&#9;") : QStringLiteral("\t"); break;
        case '\n': o += atribut ? QStringLiteral("&#10;") : QStringLiteral("\n"); break;
        case '\r': o += QStringLiteral("&#13;"); break;
        default: o += c;
        }
    }
    return o;
}

QString deklarace(const QString &prefix, const QString &uri)
{
    return (prefix.isEmpty() ? QStringLiteral(" xmlns=\"") : QStringLiteral(" xmlns:") + prefix + QStringLiteral("=\"")) +
           escapuj(uri, true) + QLatin1Char('"');
}

// One line without indentation; the root declares every prefix the element uses, so that it
// reads on its own away from the file's root.
QString zapis(const Tokeny &tokeny)
{
    QList<QPair<QString, QString>> pouzite;
    auto pouzij = [&](const QString &prefix, const QString &uri) {
        if (prefix.isEmpty() && uri.isEmpty())
            return;
        for (const auto &p : pouzite)
            if (p.first == prefix)
                return;
        pouzite.append({prefix, uri});
    };
    for (const Token &t : tokeny) {
        if (t.druh != Token::Zacatek)
            continue;
        pouzij(t.prefix, t.uri);
        for (const QXmlStreamAttribute &a : t.atributy)
            if (!a.prefix().isEmpty())
                pouzij(a.prefix().toString(), a.namespaceUri().toString());
    }
    QString out;
    std::vector<QHash<QString, QString>> rozsahy{{}};
    for (size_t i = 0; i < tokeny.size(); ++i) {
        const Token &t = tokeny[i];
        if (t.druh == Token::Text) {
            out += escapuj(t.text, false);
        } else if (t.druh == Token::Konec) {
            out += QStringLiteral("</") + t.kvalifikovane() + QLatin1Char('>');
            rozsahy.pop_back();
        } else {
            out += QLatin1Char('<') + t.kvalifikovane();
            QHash<QString, QString> rozsah = rozsahy.back();
            if (i == 0)
                for (const auto &p : pouzite) {
                    out += deklarace(p.first, p.second);
                    rozsah.insert(p.first, p.second);
                }
            // a prefix bound otherwise further down keeps its own binding
            auto vyzaduj = [&](const QString &prefix, const QString &uri) {
                if (rozsah.value(prefix) != uri) {
                    out += deklarace(prefix, uri);
                    rozsah.insert(prefix, uri);
                }
            };
            vyzaduj(t.prefix, t.uri);
            for (const QXmlStreamAttribute &a : t.atributy)
                if (!a.prefix().isEmpty())
                    vyzaduj(a.prefix().toString(), a.namespaceUri().toString());
            for (const QXmlStreamAttribute &a : t.atributy)
                out += QLatin1Char(' ') + a.qualifiedName().toString() + QStringLiteral("=\"") + escapuj(a.value().toString(), true) +
                       QLatin1Char('"');
            if (i + 1 < tokeny.size() && tokeny[i + 1].druh == Token::Konec) {
                out += QStringLiteral("/>");
                ++i;
            } else {
                out += QLatin1Char('>');
                rozsahy.push_back(rozsah);
            }
        }
    }
    return out;
}

const QString preruseno = QStringLiteral("Online kontrola byla přerušena.");

} // namespace

const Uzel *NajdiFormularOsoby(const Uzel &uzel, const QString &id)
{
    if (uzel.jmeno.compare(QStringLiteral("formularOsoby"), Qt::CaseInsensitive) == 0) {
        const Uzel *idFormulare = NajdiUzel(uzel, QStringLiteral("idFormulare"));
        if (idFormulare && idFormulare->text.compare(id, Qt::CaseInsensitive) == 0)
            return &uzel;
    }
    for (const Uzel &d : uzel.deti)
        if (const Uzel *n = NajdiFormularOsoby(d, id))
            return n;
    return nullptr;
}

QString PopisZaznamu(const Uzel &koren, const QString &id)
{
    const Uzel *formular = NajdiFormularOsoby(koren, id);
    if (!formular)
        return {};
    const Uzel *idPpv = NajdiUzel(*formular, QStringLiteral("idPpv"));
    const Uzel *ikMpsv = NajdiUzel(*formular, QStringLiteral("ikMpsv"));
    if (!idPpv || idPpv->text.isEmpty())
        return {};
    QString popis = QStringLiteral("ID PPV: ") + idPpv->text;
    if (ikMpsv && !ikMpsv->text.isEmpty())
        popis += QStringLiteral(" (IK MPSV: ") + ikMpsv->text + QLatin1Char(')');
    return popis;
}

io::Result<QStringList> formulareOsob(const QString &xml)
{
    io::Result<std::vector<Tokeny>> vybrane = vyber(xml, false);
    if (vybrane && vybrane->empty())
        vybrane = vyber(xml, true);
    if (!vybrane)
        return io::Result<QStringList>::failure(vybrane.error());
    QStringList out;
    for (const Tokeny &t : *vybrane)
        out << zapis(t);
    return out;
}

Verdikt verdiktPodani(const net::HttpClient::Answer &odpoved, const QString &formular)
{
    return jmhz::verdikt(odpoved, formular,
                         {QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. SOAP Fault:"), QStringLiteral("Záznam: "),
                          PopisZaznamu});
}

Verdikt OdesliValidaci(const jmhz::SpojeniValidace &s, const QString &formular)
{
    const io::Result<net::HttpClient::Answer> odpoved =
        s.posli(s.adresa, jmhz::pozadavekValidace(formular, s.guid(), s.cas()), s.limitMs);
    if (!odpoved)
        return {jmhz::chybaZpracovani(odpoved.error()), false};
    return verdiktPodani(*odpoved, formular);
}

QString VysledekValidace::zobrazeni() const
{
    return vPoradku ? QStringLiteral("Online validace základního schematu proběhla v pořádku.") : text;
}

VysledekValidace ValidujSoubor(const jmhz::SpojeniValidace &s, const QString &soubor, const std::function<bool(int, int)> &prubeh)
{
    if (!QFileInfo::exists(soubor))
        return {QStringLiteral("CHYBA: Soubor nenalezen na cestě: ") + soubor, false};
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {jmhz::chybaZpracovani(f.errorString()), false};
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const io::Result<QStringList> formulare = formulareOsob(text);
    if (!formulare)
        return {jmhz::chybaZpracovani(formulare.error()), false};
    if (formulare->isEmpty())
        return {QStringLiteral("CHYBA: V souboru nebyl nalezen platný obsah pro e-Podání (chybí formularOsoby)."), false};

    VysledekValidace v{QString(), true};
    const int n = int(formulare->size());
    for (int i = 0; i < n; ++i) {
        if (prubeh && !prubeh(i + 1, n)) {
            v.text += preruseno;
            v.vPoradku = false;
            break;
        }
        const Verdikt jeden = hlaseni::OdesliValidaci(s, formulare->at(i));
        v.text += jeden.text;
        if (!jeden.odpoved || !jeden.text.isEmpty())
            v.vPoradku = false;
        // nothing came back that reads as an answer: the other forms would fare no better
        if (!jeden.odpoved && jeden.text.startsWith(jmhz::chybaZpracovani(QString())))
            break;
    }
    return v;
}

} // namespace payroll::hlaseni
