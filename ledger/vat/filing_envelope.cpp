/*
 * Holds what the VAT filings share: typed attributes, their checks, the XML text, the filer
 * element and the period items. A filing is built as a Pisemnost of Prvek elements, each attribute
 * carrying its value and its TypAtributu. zapis_pisemnost then checks all values through chyby,
 * and only a filing with no complaints becomes text and goes on to the file. Filer data flows from
 * settings and company data through HlavickaPriznani into Podatel, from which veta_p picks the
 * attributes a form wants. The period functions all rest on one numbering, months before quarters.
 */
#include "ledger/vat/filing_envelope.h"

#include "framework/base/input_checks.h"
#include "framework/schema/schema_check.h"
#include "ledger/vat/return_header.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace ledger::vat {

TypAtributu text(int delka, bool povinny)
{
    return {TypAtributu::Text, delka, 0, 0, povinny};
}
TypAtributu cislo(int cifer, int desetin, bool povinny)
{
    return {TypAtributu::Cislo, 0, cifer, desetin, povinny};
}
TypAtributu datum(bool povinny)
{
    return {TypAtributu::Datum, 0, 0, 0, povinny};
}
TypAtributu cislice(int delka, bool povinny)
{
    return {TypAtributu::Cislice, delka, 0, 0, povinny};
}

// Returns the element itself so that calls can be chained. The order of the calls is the order of
// the attributes in the XML.
Prvek &Prvek::a(const char *n, const QString &hodnota, TypAtributu typ)
{
    atributy.push_back({QString::fromLatin1(n), hodnota, typ});
    return *this;
}

QString nazevSW()
{
    return QStringLiteral(ZORVAT_PRODUCT_NAME);
}

QString verzeSW()
{
    return QStringLiteral(ZORVAT_RELEASE);
}

// Works through the input once, character by character, so an ampersand it has just inserted is
// never escaped again. The apostrophe can stay, since values are written between double quotes.
QString escapuj(const QString &hodnota)
{
    QString s;
    s.reserve(hodnota.size());
    for (QChar c : hodnota) {
        switch (c.unicode()) {
        case '&': s += QLatin1String("&amp;"); break;
        case '<': s += QLatin1String("&lt;"); break;
        case '>': s += QLatin1String("&gt;"); break;
        case '"': s += QLatin1String("&quot;"); break;
        default: s += c;
        }
    }
    return s;
}

namespace {
// An empty text is a valid value even where the attribute is required; numbers, dates and digit
// strings have no empty form.
bool prijimaPrazdnou(const TypAtributu &t)
{
    return t.druh == TypAtributu::Text;
}

// Leaves out only optional attributes that are empty and not text. An empty text is still written,
// as a name with empty quotes.
bool vynechat(const Atribut &a)
{
    return a.hodnota.isEmpty() && !a.typ.povinny && !prijimaPrazdnou(a.typ);
}

// Returns an empty string for a good number, otherwise the reason. Sign, leading zeros and
// trailing decimal zeros don't count: "-0012.50" is measured as 12 and 5, three digits with one
// decimal, and so fits cislo(3, 1) but not cislo(2, 1).
QString chybaCisla(const QString &h, const TypAtributu &t)
{
    // Digits may be missing on one side of the point, so "5." and ".5" pass, but a lone point
    // doesn't.
    static const QRegularExpression vzor(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!vzor.match(h).hasMatch())
        return QStringLiteral("není číslo (desetinná tečka, bez mezer)");
    QString s = h;
    if (s.startsWith(u'+') || s.startsWith(u'-'))
        s.remove(0, 1);
    const qsizetype tecka = s.indexOf(u'.');
    QString cela = tecka < 0 ? s : s.left(tecka);
    QString zlomek = tecka < 0 ? QString() : s.mid(tecka + 1);
    while (cela.startsWith(u'0'))
        cela.remove(0, 1);
    while (zlomek.endsWith(u'0'))
        zlomek.chop(1);
    if (zlomek.size() > t.desetin)
        return t.desetin == 0 ? QStringLiteral("musí být celé číslo")
                              : QStringLiteral("víc než %1 desetinná místa").arg(t.desetin);
    // cifer limits whole and decimal digits together, not the whole part alone.
    if (cela.size() + zlomek.size() > t.cifer)
        return QStringLiteral("víc než %1 číslic").arg(t.cifer);
    return {};
}
} // namespace

// Checks one value against its type; an empty result means it is accepted. Emptiness is settled
// first, so the branches below always have at least one character.
QString chybaHodnoty(const QString &h, const TypAtributu &t)
{
    if (h.isEmpty())
        return prijimaPrazdnou(t) || !t.povinny ? QString() : QStringLiteral("údaj chybí");
    // Line breaks are refused along with other control characters; only the tab is let through.
    for (QChar c : h)
        if (c.unicode() < 0x20 && c != u'\t')
            return QStringLiteral("obsahuje řídicí znak");
    switch (t.druh) {
    case TypAtributu::Text:
        return t.delka > 0 && h.size() > t.delka ? QStringLiteral("delší než %1 znaků").arg(t.delka) : QString();
    case TypAtributu::Cislo:
        return chybaCisla(h, t);
    case TypAtributu::Datum: {
        static const QRegularExpression vzor(QStringLiteral(
            "^(([1-9])|((0[1-9])|([12][0-9]))|(3[0-1]))\\.((0?[1-9])|(1[0-2]))\\.((19[0-9]{2})|(2[0-9]{3}))$"));
        // The pattern checks the form and a year from 1900 to 2999; QDate then refuses days that
        // don't exist, such as 31.2.2024.
        if (!vzor.match(h).hasMatch() || !QDate::fromString(h, QStringLiteral("d.M.yyyy")).isValid())
            return QStringLiteral("není datum ve tvaru d.m.rrrr");
        return {};
    }
    case TypAtributu::Cislice: {
        static const QRegularExpression vzor(QStringLiteral("^[0-9]+$"));
        if (!vzor.match(h).hasMatch() || h.size() > t.delka)
            return QStringLiteral("musí to být 1 až %1 číslic").arg(t.delka);
        return {};
    }
    }
    return {};
}

// Goes through the whole filing instead of stopping at the first problem, so the user gets one
// complete list.
QStringList chyby(const Pisemnost &p)
{
    QStringList seznam;
    for (const Prvek &v : p.vety)
        for (const Atribut &a : v.atributy) {
            const QString duvod = chybaHodnoty(a.hodnota, a.typ);
            if (duvod.isEmpty())
                continue;
            // Passing all three texts in one arg call replaces the markers in a single pass, so a
            // value that itself contains "%1" stays as it is.
            QString radek = QStringLiteral("%1 = \"%2\": %3").arg(a.nazev, a.hodnota, duvod);
            if (!v.puvod.isEmpty())
                radek += QStringLiteral(" (%1)").arg(v.puvod);
            seznam << radek;
        }
    return seznam;
}

// Only values and versions are escaped; element, attribute and form names go in as they stand and
// must be valid XML names. Call it after chyby has found nothing, since it does no checking of its
// own.
QString text_pisemnosti(const Pisemnost &p)
{
    QString s;
    // The return's pieces end with one blank; the other filings' lines with CR LF.
    const QString konec = p.jedenRadek ? QStringLiteral(" ") : QStringLiteral("\r\n");
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + konec;
    s += QStringLiteral("<Pisemnost nazevSW=\"%1\" verzeSW=\"%2\">").arg(escapuj(nazevSW()), escapuj(verzeSW())) + konec;
    s += QStringLiteral("<%1 verzePis=\"%2\">").arg(p.formular, escapuj(p.verzePis)) + konec;
    for (const Prvek &v : p.vety) {
        s += u'<' + v.nazev;
        for (const Atribut &a : v.atributy) {
            if (vynechat(a))
                continue;
            s += p.jedenRadek ? konec : QStringLiteral(" ");
            s += a.nazev + QStringLiteral("=\"") + escapuj(a.hodnota) + u'"';
        }
        s += p.jedenRadek ? konec + QStringLiteral("/>") : QStringLiteral(" />");
        s += konec;
    }
    s += QStringLiteral("</%1>").arg(p.formular) + konec;
    s += QStringLiteral("</Pisemnost>") + konec;
    return s;
}

// Values are checked before the folder is created, so a filing with errors leaves no new folder
// behind. On success the path comes back with the platform's separators, ready to be shown.
io::Result<QString> zapis_pisemnost(const QString &slozka, const QString &soubor, const Pisemnost &p)
{
    const QString cesta = QDir(slozka).filePath(soubor);
    const QStringList seznam = chyby(p);
    if (!seznam.isEmpty())
        return io::Result<QString>::failure(
            framework::odmitni_soubor(cesta, QStringLiteral("XML soubor nelze vytvořit:\n") + seznam.join(u'\n')).error());
    if (!QDir().mkpath(slozka))
        return io::Result<QString>::failure(QStringLiteral("Složku pro výstupy %1 nelze vytvořit.").arg(slozka));
    // The UTF-8 byte order mark goes in front of the XML declaration.
    QByteArray data("\xEF\xBB\xBF");
    data += text_pisemnosti(p).toUtf8();
    // The forms whose schema is delivered; another is at least well-formed with no control character.
    static const QStringList sSchematem{QStringLiteral("DPHDP3"), QStringLiteral("DPHKH1"), QStringLiteral("DPHSHV")};
    // The schema name comes from the form name in lower case: DPHKH1 leads to
    // "epo/dphkh1_epo2.xsd". An empty name is passed for a form not in the list.
    const QString schema =
        sSchematem.contains(p.formular) ? QStringLiteral("epo/%1_epo2.xsd").arg(p.formular.toLower()) : QString();
    if (io::Status st = framework::zapis_overene_xml(cesta, data, schema); !st)
        return io::Result<QString>::failure(st.error());
    return QDir::toNativeSeparators(cesta);
}

QString zprava_vytvoreno(const QString &cesta)
{
    return QStringLiteral("Byl vytvořen soubor ") + cesta + u'.';
}

// An index outside the table gives an empty code, which the required c_ufo attribute then reports
// as missing. The codes are texts because the last one, index 14, begins with a zero.
QString kod_ufo(int index)
{
    static const char *const kody[] = {"451", "452", "453", "454", "455", "456", "457", "458",
                                       "459", "460", "461", "462", "463", "464", "013"};
    return index >= 0 && index < int(std::size(kody)) ? QString::fromLatin1(kody[index]) : QString();
}

// Drops the first two characters whatever they are and keeps at most ten: "CZ12345678" gives
// "12345678". The number must therefore come with its prefix.
QString dic_bez_predpony(const QString &dic)
{
    return dic.mid(2, 10);
}

QString datum_podani(const QDate &d)
{
    return d.toString(QStringLiteral("d.M.yyyy"));
}

// Fills the address and the persons only; type, trade name, tax number and office codes are set by
// podatel.
void adresa_a_osoby(const HlavickaPriznani &h, Podatel &p)
{
    p.ulice = h.Ulice.trimmed();
    cislo_domu_podani(h.Cp, h.Co, &p.c_pop, &p.c_orient);
    p.psc = psc_podani(h.Psc.trimmed());
    p.naz_obce = h.Obec.trimmed();
    p.sest_prijmeni = h.ProhlaseniSestavilPrijmeni;
    p.sest_jmeno = h.ProhlaseniSestavilJmeno;
    p.sest_telef = h.ProhlaseniTelefon;
    p.email = h.Email;
    p.jmeno = h.FyzickaJmeno;
    p.prijmeni = h.FyzickaPrijmeni;
    p.opr_jmeno = h.ProhlaseniJmeno;
    p.opr_prijmeni = h.ProhlaseniPrijmeni;
    p.opr_postaveni = h.ProhlaseniVztah;
}

// The office codes come from the parameters n, not from the header h, even when the header was
// read from saved settings.
Podatel podatel(const HlavickaPriznani &h, const NastaveniParametru &n, const framework::FiremniUdaje &f)
{
    Podatel p;
    p.typ_ds = n.typ_ds == 1 ? QStringLiteral("P") : QStringLiteral("F");
    p.zkrobchjm = n.typ_ds != 0 ? f.Adr1 : QString();
    p.dic = dic_bez_predpony(f.DIC);
    p.c_ufo = kod_ufo(n.c_ufo);
    p.c_pracufo = n.c_pracufo;
    adresa_a_osoby(h, p);
    return p;
}

// For use without a saved header: an empty one is completed from the company data and the
// parameters alone.
Podatel podatel(const NastaveniParametru &n, const framework::FiremniUdaje &f)
{
    HlavickaPriznani h;
    dopln_hlavicku(h, f, n);
    return podatel(h, n, f);
}

Podatel podatel_podani(const QString &ini, const framework::FiremniUdaje &f)
{
    // The offices of the header are the return's own: the filer takes them from the parameters.
    const NastaveniParametru n = nacti_nastaveni(ini);
    // The saved header is read before dopln_hlavicku gets it, so that the completion works on what
    // was stored.
    HlavickaPriznani h = nacti_hlavicku(ini);
    dopln_hlavicku(h, f, n);
    return podatel(h, n, f);
}

// The order of poradi decides the order of the attributes, while the table supplies the source and
// limits of each. A name not found in the table adds nothing.
Prvek veta_p(const Podatel &p, std::initializer_list<const char *> poradi)
{
    struct Pole {
        const char *nazev;
        QString Podatel::*hodnota;
        TypAtributu typ;
    };
    static const QString prazdny;
    // A null member pointer stands for an attribute with no source. Both such attributes are text,
    // so they are written empty and not left out.
    static const Pole pole[] = {
        {"typ_ds", &Podatel::typ_ds, text(1, true)}, {"sest_telef", &Podatel::sest_telef, text(14)},
        {"naz_obce", &Podatel::naz_obce, text(48)}, {"zkrobchjm", &Podatel::zkrobchjm, text(255)},
        {"sest_prijmeni", &Podatel::sest_prijmeni, text(36)}, {"c_ufo", &Podatel::c_ufo, cislo(3, 0, true)},
        {"c_pop", &Podatel::c_pop, cislo(6)}, {"c_orient", &Podatel::c_orient, text(4)},
        {"dic", &Podatel::dic, cislice(10, true)},
        {"ulice", &Podatel::ulice, text(38)}, {"email", &Podatel::email, text(255)}, {"psc", &Podatel::psc, text(10)},
        {"sest_jmeno", &Podatel::sest_jmeno, text(20)}, {"jmeno", &Podatel::jmeno, text(30)},
        {"prijmeni", &Podatel::prijmeni, text(36)}, {"opr_jmeno", &Podatel::opr_jmeno, text(20)},
        {"opr_prijmeni", &Podatel::opr_prijmeni, text(36)}, {"opr_postaveni", &Podatel::opr_postaveni, text(40)},
        {"c_pracufo", &Podatel::c_pracufo, cislo(4)},
        {"c_telef", nullptr, text(14)}, {"stat", nullptr, text(25)}, // always empty
    };
    Prvek v{QStringLiteral("VetaP"), {}, {}};
    for (const char *n : poradi)
        for (const Pole &f : pole)
            if (qstrcmp(f.nazev, n) == 0)
                v.a(n, f.hodnota ? p.*f.hodnota : prazdny, f.typ);
    return v;
}

// The position carries the meaning: 0 to 11 are months, 12 to 15 quarters. The functions below
// calculate with these numbers, and the texts also become part of file names.
const QStringList &polozky_obdobi()
{
    static const QStringList p = {
        QStringLiteral("Leden"), QStringLiteral("Únor"), QStringLiteral("Březen"), QStringLiteral("Duben"),
        QStringLiteral("Květen"), QStringLiteral("Červen"), QStringLiteral("Červenec"), QStringLiteral("Srpen"),
        QStringLiteral("Září"), QStringLiteral("Říjen"), QStringLiteral("Listopad"), QStringLiteral("Prosinec"),
        QStringLiteral("1. čtvrtletí"), QStringLiteral("2. čtvrtletí"), QStringLiteral("3. čtvrtletí"),
        QStringLiteral("4. čtvrtletí")};
    return p;
}

// Offers the previous month: in March, 3 - 2 gives item 1, Únor. January would give -1 and is held
// at item 0, Leden.
int vychozi_obdobi(const QDate &dnes)
{
    return std::max(0, dnes.month() - 2);
}

// Follows the period of the last return if one is stored. Months 5 to 5 give item 4; months 4 to 6
// give 12 + 3 / 3 = 13, the second quarter. Any range of several months is taken as the quarter
// its first month lies in.
int obdobi_podani(const QString &ini, const QDate &dnes)
{
    const std::optional<std::pair<int, int>> p = obdobi_posledniho_priznani(ini);
    if (!p)
        return vychozi_obdobi(dnes);
    const auto [od, do_] = *p;
    return od == do_ ? od - 1 : 12 + (od - 1) / 3;
}

// The reverse of the numbering: item 13 gives months 4 to 6, item 4 gives month 5 twice. The index
// isn't checked, so callers must rule out negative values.
void mesice_obdobi(int polozka, int *od, int *do_)
{
    if (polozka >= 12) {
        *od = (polozka - 12) * 3 + 1;
        *do_ = *od + 2;
    } else {
        *od = *do_ = polozka + 1;
    }
}

// Empty for a quarter, as ctvrtleti_obdobi is for a month, so a filing can write both attributes
// and have the unused one omitted.
QString mesic_obdobi(int polozka)
{
    return polozka >= 0 && polozka < 12 ? QString::number(polozka + 1) : QString();
}

// Item 12 gives "1" and item 15 gives "4"; anything outside the quarters gives an empty text.
QString ctvrtleti_obdobi(int polozka)
{
    return polozka >= 12 && polozka < 16 ? QString::number(polozka - 11) : QString();
}

} // namespace ledger::vat
