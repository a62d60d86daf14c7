/*
 * Sends the person forms of a report file to a validation service one at a time and joins the
 * verdicts into one text. ValidujSoubor reads the file twice: prehled counts and measures the
 * forms, then Formulare hands them out as token runs, which zapis turns into XML that stands alone
 * and OdesliValidaci posts. Both readings must pick forms by the same rule and start at the
 * beginning of the file, because the count from the first drives the loop over the second.
 */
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

// Holds copies, because the reader's own strings last only until its next readNext(). An end fills
// just prefix and jmeno, a text just text.
struct Token {
    enum Druh { Zacatek, Konec, Text } druh;
    QString prefix, jmeno, uri;
    QXmlStreamAttributes atributy;
    QString text;
    QString kvalifikovane() const { return prefix.isEmpty() ? jmeno : prefix + QLatin1Char(':') + jmeno; }
};
using Tokeny = std::vector<Token>;

// The file's person forms one at a time, each as its token run: each `formularOsoby` (not nested
// in another), or the root element alone. Only the form being read is held.
class Formulare {
public:
    Formulare(QIODevice &soubor, bool koren) : m_r(&soubor), m_koren(koren) {}

    // The next form's tokens; false at the end of the file or at an error (chyba()).
    bool dalsi(Tokeny &out)
    {
        out.clear();
        // Depth at which the current form started; 0 means outside a form, since real depths begin
        // at 1.
        int zachyceno = 0;
        while (!m_r.atEnd()) {
            const QXmlStreamReader::TokenType t = m_r.readNext();
            if (t == QXmlStreamReader::StartElement) {
                ++m_hloubka;
                if (!zachyceno && (m_koren ? m_hloubka == 1 : m_r.name().compare(u"formularOsoby", Qt::CaseInsensitive) == 0))
                    zachyceno = m_hloubka;
                if (zachyceno)
                    out.push_back({Token::Zacatek, m_r.prefix().toString(), m_r.name().toString(),
                                   m_r.namespaceUri().toString(), m_r.attributes(), {}});
            } else if (t == QXmlStreamReader::EndElement) {
                // Compared before the depth goes down: for a form at depth 2, a child's end at 3
                // does not match and the form's own end at 2 does. The depth is lowered before
                // returning, so the next call continues with the right one.
                const bool konec = zachyceno && m_hloubka == zachyceno;
                if (zachyceno)
                    out.push_back({Token::Konec, m_r.prefix().toString(), m_r.name().toString(), {}, {}, {}});
                --m_hloubka;
                if (konec)
                    return true;
            } else if (t == QXmlStreamReader::Characters && zachyceno && !m_r.isWhitespace()) {
                out.push_back({Token::Text, {}, {}, {}, {}, m_r.text().toString()});
            }
        }
        // A form cut short by an error ends here too, with its first tokens still in out, so the
        // caller must not use them.
        return false;
    }
    bool chyba() const { return m_r.hasError(); }
    QString textChyby() const { return m_r.errorString(); }

private:
    QXmlStreamReader m_r;
    bool m_koren;
    int m_hloubka = 0;
};

// The first reading: the forms counted and measured in the file's characters, without keeping
// any; the file's first fault, or a form or a count beyond the limits.
struct Prehled {
    int pocet = 0;
    QString chyba;
};

// Reads to the end of the file unless a limit stops it, so a syntax fault after the last form is
// also found before anything is sent.
Prehled prehled(QIODevice &soubor, bool koren)
{
    QXmlStreamReader r(&soubor);
    Prehled p;
    int hloubka = 0, zachyceno = 0;
    qint64 od = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++hloubka;
            if (!zachyceno && (koren ? hloubka == 1 : r.name().compare(u"formularOsoby", Qt::CaseInsensitive) == 0)) {
                zachyceno = hloubka;
                // Taken once the start tag has been read, so the measured length runs from there
                // to the end of the closing tag.
                od = r.characterOffset();
                if (++p.pocet > kNejviceFormularu) {
                    p.chyba = QStringLiteral("CHYBA: Soubor obsahuje víc než %1 formulářů osob, hlášení jich podle schématu "
                                             "smí mít nejvýš %1. Nic nebylo odesláno.")
                                  .arg(kNejviceFormularu);
                    return p;
                }
            }
        } else if (t == QXmlStreamReader::EndElement) {
            if (zachyceno && hloubka == zachyceno) {
                zachyceno = 0;
                if (r.characterOffset() - od > kNejdelsiFormular) {
                    p.chyba = QStringLiteral("CHYBA: Formulář osoby č. %1 je delší než %2 MB. Nic nebylo odesláno.")
                                  .arg(p.pocet)
                                  .arg(kNejdelsiFormular / (1024 * 1024));
                    return p;
                }
            }
            --hloubka;
        } else if (zachyceno && r.characterOffset() - od > kNejdelsiFormular) {
            // Also checked inside the form, so an overlong one is refused without reading on to
            // its end. The limit of 1048576 characters is shown as 1 MB.
            p.chyba = QStringLiteral("CHYBA: Formulář osoby č. %1 je delší než %2 MB. Nic nebylo odesláno.")
                          .arg(p.pocet)
                          .arg(kNejdelsiFormular / (1024 * 1024));
            return p;
        }
    }
    if (r.hasError())
        p.chyba = jmhz::chybaZpracovani(r.errorString());
    return p;
}

// A parser would turn a raw tab or line feed in an attribute into a blank, and a raw carriage
// return anywhere into a line feed, so these go out as character references.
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
    // Prefixes with their namespaces in order of first use. A prefix met again with another
    // namespace is left out, as one element can bind it only once.
    QList<QPair<QString, QString>> pouzite;
    auto pouzij = [&](const QString &prefix, const QString &uri) {
        if (prefix.isEmpty() && uri.isEmpty())
            return;
        for (const auto &p : pouzite)
            if (p.first == prefix)
                return;
        pouzite.append({prefix, uri});
    };
    // The reader leaves namespace declarations out of attributes(), so they are rebuilt from the
    // names in use.
    for (const Token &t : tokeny) {
        if (t.druh != Token::Zacatek)
            continue;
        pouzij(t.prefix, t.uri);
        for (const QXmlStreamAttribute &a : t.atributy)
            if (!a.prefix().isEmpty())
                pouzij(a.prefix().toString(), a.namespaceUri().toString());
    }
    QString out;
    // A stack of bindings, one entry per open element above an empty base; back() is what the next
    // element inherits.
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
            // Recording the declarations in rozsah keeps vyzaduj from writing them again on the
            // root or on its descendants.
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
            // A start followed directly by its end becomes an empty tag. The end token is skipped
            // and no scope is pushed, so pushes and pops stay paired. Elements holding only blanks
            // arrive here too, since dalsi() drops such text.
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

// Searches depth first and returns a pointer into the given tree, valid only as long as the tree
// is. A form whose id differs is not skipped: its children are still searched.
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

// verdiktPodani passes this on as a callback. Without ikMpsv only the bracketed part is missing;
// without idPpv the whole text is empty.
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

Verdikt verdiktPodani(const net::HttpClient::Answer &odpoved, const QString &formular)
{
    return jmhz::verdikt(odpoved, formular,
                         {QStringLiteral("Nepodařilo se přečíst strukturu XML odpovědi. SOAP Fault:"), QStringLiteral("Záznam: "),
                          PopisZaznamu});
}

// guid() and cas() are called anew for each request. A failed transfer becomes a verdict with
// odpoved false and a chybaZpracovani text, by which ValidujSoubor knows to stop.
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
    // Read twice, never whole: counted and checked first, then each form sent as it is read.
    bool koren = false;
    Prehled p = prehled(f, false);
    if (p.chyba.isEmpty() && p.pocet == 0) {
        // A readable file without formularOsoby is counted again with its root as the single form,
        // so the loop below serves both cases. Formulare gets the same flag to keep the readings
        // in step.
        koren = true;
        f.seek(0);
        p = prehled(f, true);
    }
    if (!p.chyba.isEmpty())
        return {p.chyba, false};
    if (p.pocet == 0)
        return {QStringLiteral("CHYBA: V souboru nebyl nalezen platný obsah pro e-Podání (chybí formularOsoby)."), false};

    // A new reader starts at the file's current position, which prehled has moved.
    f.seek(0);
    Formulare formulare(f, koren);
    // Starts as passed and can only turn to failed, so one bad form decides the result. Texts are
    // appended with nothing between them.
    VysledekValidace v{QString(), true};
    Tokeny tokeny;
    for (int i = 0; i < p.pocet; ++i) {
        // Stopping before form 3 of 5 keeps the verdicts of forms 1 and 2 and puts the
        // interruption note after them.
        if (prubeh && !prubeh(i + 1, p.pocet)) {
            v.text += preruseno;
            v.vPoradku = false;
            break;
        }
        // The count comes from the earlier reading, so a file that changed or became unreadable
        // since then can run out of forms here.
        if (!formulare.dalsi(tokeny)) {
            v.text += jmhz::chybaZpracovani(formulare.chyba() ? formulare.textChyby() : f.errorString());
            v.vPoradku = false;
            break;
        }
        const Verdikt jeden = hlaseni::OdesliValidaci(s, zapis(tokeny));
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
