/*
 * Builds the report as a DOM tree from the stored rows, then turns it into files. sestavPodani
 * reads the report and its relations, passes the values through one Kontrola and yields XML bytes
 * only when there are no findings. GenerujPodani drives the rest in a fixed order: build, schema
 * check, setting earlier files aside, XML, zip and envelope page. The path in FXmlSoubor is
 * cleared at the start and set once the new XML is on disk, so a run that fails before that leaves
 * no path behind.
 */
#include "payroll/employer_report/report_xml.h"

#include "framework/base/globals.h"
#include "framework/base/input_checks.h"
#include "framework/schema/schema_check.h"
#include "payroll/employer_report/report_form_xml.h"
#include "payroll/jmhz/regzec.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <optional>

#include <zip.h>

namespace payroll::hlaseni {

namespace {

using namespace payroll::mh;
using namespace payroll::hlaseni::zapis;

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXmlns = QStringLiteral("http://www.w3.org/2000/xmlns/");

QString ns(const char *cesta)
{
    return jmhz::jmennyProstor(jmhz::hostSchemat(), QLatin1String(cesta));
}

// Children land in the order of the calls, so the sequence of calls in sestavPodani is the
// sequence of elements in the file. The returned element is a handle to the node in the tree, so
// adding to it later still changes the document. An empty text gives an empty element.
QDomElement pridej(QDomElement rodic, const QString &nsUri, const QString &jmeno, const QString &text = {})
{
    QDomElement e = rodic.ownerDocument().createElementNS(nsUri, jmeno);
    if (!text.isEmpty())
        e.appendChild(rodic.ownerDocument().createTextNode(text));
    rodic.appendChild(e);
    return e;
}

// Copies the person form's elements, attributes and texts; nothing else.
void kopirujUzel(const QDomNode &zdroj, QDomElement rodic)
{
    if (!zdroj.isElement())
        return;
    const QDomElement z = zdroj.toElement();
    const QString jmeno = z.prefix().isEmpty() ? z.localName() : z.prefix() + QLatin1Char(':') + z.localName();
    // The element is created anew in the target's document, because the source node belongs to the
    // person form's own document.
    QDomElement e = rodic.ownerDocument().createElementNS(z.namespaceURI(), jmeno);
    const QDomNamedNodeMap a = z.attributes();
    for (int i = 0; i < a.count(); ++i) {
        const QDomAttr at = a.item(i).toAttr();
        e.setAttributeNS(at.namespaceURI(), at.name(), at.value());
    }
    // text() gathers the text of all descendants. Without this test a parent would repeat its
    // children's texts in front of them.
    bool deti = false;
    for (QDomNode n = z.firstChild(); !n.isNull(); n = n.nextSibling())
        deti = deti || n.isElement();
    if (!deti && !z.text().isEmpty())
        e.appendChild(rodic.ownerDocument().createTextNode(z.text()));
    // Text nodes among the children return at once from the recursive call, so a leaf's text is
    // not added a second time.
    for (QDomNode n = z.firstChild(); !n.isNull(); n = n.nextSibling())
        kopirujUzel(n, e);
    rodic.appendChild(e);
}

QByteArray crLf(QByteArray text)
{
    // Reducing to LF first keeps an existing CR LF from becoming CR CR LF; text that already has
    // CR LF comes out unchanged.
    text.replace("\r\n", "\n");
    return text.replace("\n", "\r\n");
}

} // namespace

// Goes on after a refused value, so one run collects the findings of the whole report. Two cases
// end it early: an unknown report, and a progress callback that returns false. The XML stays empty
// in both.
SestavaPodani sestavPodani(db::Database &mzdy, const QString &idPodani, const ZdrojPodani &z)
{
    SestavaPodani vysledek;
    // The checker holds a reference to the result's own list, so a finding is in the result as
    // soon as it is made. Its rel stays 0 until the relation loop, which marks findings of the
    // report itself.
    Kontrola k(vysledek.nalezy);
    const std::optional<RadekPodani> podani = nactiPodani(mzdy, idPodani);
    if (!podani) {
        k.chyba(QStringLiteral("Podání neexistuje."));
        return vysledek;
    }
    const std::vector<RadekPomeru> pomery = pomeryPodani(mzdy, idPodani);
    if (int(pomery.size()) > kNejvicePomeru)
        k.chyba(QStringLiteral("Podání má více než %1 poměrů.").arg(kNejvicePomeru));
    const QString email = z.email.trimmed();
    // An empty address is allowed and just leaves the attribute out below; a filled one must be
    // valid.
    if (!email.isEmpty() && !framework::platny_email(email))
        k.chyba(QStringLiteral("E-mail pro odpověď v Nastavení zaměstnavatele není platný."));

    const QString nsN1 = ns("/JMHZ/podani/1.0"), nsBt = ns("/baseTypes/v2"), nsSo = ns("/JMHZ/souhrn/1.0"),
                  nsPv = ns("/JMHZ/PVPOJ/1.0"), nsForm = jmennyProstorFormulare();
    QDomDocument doc;
    QDomElement koren = doc.createElementNS(nsN1, QStringLiteral("n1:jmhz"));
    doc.appendChild(koren);
    koren.setAttributeNS(kXmlns, QStringLiteral("xmlns:n1"), nsN1);
    koren.setAttributeNS(kXmlns, QStringLiteral("xmlns:xs"), kXsi);
    koren.setAttributeNS(kXmlns, QStringLiteral("xmlns:bt"), nsBt);
    koren.setAttributeNS(kXmlns, QStringLiteral("xmlns:so"), nsSo);
    koren.setAttributeNS(kXmlns, QStringLiteral("xmlns:pvpoj"), nsPv);
    koren.setAttributeNS(kXmlns, QStringLiteral("xmlns:form"), nsForm);
    koren.setAttributeNS(kXsi, QStringLiteral("xs:schemaLocation"),
                         QStringList{nsN1, QStringLiteral("jmhzPodani.xsd"), nsSo, QStringLiteral("souhrn.xsd"), nsPv,
                                     QStringLiteral("PVPOJ.xsd"), nsForm, QStringLiteral("form_2.xsd"), nsBt,
                                     QStringLiteral("baseTypes2_2.xsd")}
                             .join(QLatin1Char(' ')));
    QDomElement vendor = pridej(koren, nsN1, QStringLiteral("n1:VENDOR"));
    vendor.setAttribute(QStringLiteral("productName"), jmhz::produktProgramu());
    vendor.setAttribute(QStringLiteral("productVersion"), jmhz::verzeProgramu());
    QDomElement sender = pridej(koren, nsN1, QStringLiteral("n1:SENDER"));
    if (!email.isEmpty())
        sender.setAttribute(QStringLiteral("EmailNotifikace"), email);
    sender.setAttribute(QStringLiteral("ISDSreport"), QStringLiteral("N"));
    sender.setAttribute(QStringLiteral("VerzeProtokolu"), QStringLiteral("1.0"));

    const RadekPodani &h = *podani;
    QDomElement hl = pridej(koren, nsN1, QStringLiteral("n1:hlavicka"));
    // A refused or empty value leaves its element out. The finding made on the way then keeps the
    // XML from being produced, so the gap never reaches a file.
    const auto hlavicka = [&](const Typ &t, const char *sloupec, const char *prvek, const QString &v) {
        if (auto text = k.text(t, sloupec, prvek, v))
            pridej(hl, nsN1, QStringLiteral("n1:") + QLatin1String(prvek), *text);
    };
    hlavicka(kGuid, "A001", "idPodani", bezZavorek(h.A001.trimmed()));
    hlavicka(kTyp, "A007", "typPodani", h.A007.trimmed());
    // Exactly ten digits: nine or eleven are refused.
    hlavicka(cisla(10, 10), "A221", "variabilniSymbol", h.A221.trimmed());
    // A month is written without a leading zero, and 0 or 13 is refused.
    hlavicka(Typ{"([1-9]|1[0-2])"}, "A010", "mesic", QString::number(h.A010));
    // Accepts 2020 to 2100. The alternatives are matched as one group, so "2100" has to be the
    // whole text as well.
    hlavicka(Typ{"20[2-9][0-9]|2100"}, "A011", "rok", QString::number(h.A011));
    // The time is converted to UTC before the "Z" is added. An invalid time gives an empty text,
    // which is reported as not filled in.
    hlavicka(Typ{".+"}, "A005", "datumVyplneni",
             h.A005.isValid() ? h.A005.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z') : QString());
    pridej(hl, nsN1, QStringLiteral("n1:balikPoradi"), QStringLiteral("1"));
    pridej(hl, nsN1, QStringLiteral("n1:balikyPocet"), QStringLiteral("1"));
    // Two more than the number of relations: 3 relations give 5. The report goes out as one
    // package, so the count in the package and the total are the same.
    const QString pocet = QString::number(pomery.size() + 2);
    pridej(hl, nsN1, QStringLiteral("n1:formularePocetVBaliku"), pocet);
    pridej(hl, nsN1, QStringLiteral("n1:formularePocetCelkem"), pocet);

    QDomElement souhrn = pridej(koren, nsSo, QStringLiteral("so:souhrn"));
    souhrn.setAttributeNS(kXmlns, QStringLiteral("xmlns:so"), nsSo);
    QDomElement dm = pridej(souhrn, nsSo, QStringLiteral("so:danUdajeMesic"));
    // Zero is written as "0"; a negative amount does not match the digit pattern and becomes a
    // finding.
    if (auto v = k.cele(kN14, "A034", "danZalohaPoSleve", h.A034))
        pridej(dm, nsSo, QStringLiteral("so:danZalohaPoSleve"), *v);
    if (auto v = k.cele(kN14, "A035", "danBonus", h.A035))
        pridej(dm, nsSo, QStringLiteral("so:danBonus"), *v);
    // The employer's data at 31 December go with December's report, both or neither.
    const QStringList smlouvy = h.A214.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
    if (h.A010 == 12 && (!h.A220.trimmed().isEmpty() || !smlouvy.isEmpty())) {
        QDomElement rok = pridej(souhrn, nsSo, QStringLiteral("so:zamestnavatelUdajeRok"));
        if (auto v = k.text(kJedenZnak, "A220", "formaVlastnictvi", h.A220.trimmed()))
            pridej(rok, nsSo, QStringLiteral("so:formaVlastnictvi"), *v);
        // Called just for the finding: formaVlastnictvi is filled in but no agreement type is, and
        // the type is required here.
        if (smlouvy.isEmpty())
            k.text(kJedenZnak, "A214", "typKolektSmlouvy", QString());
        QDomElement ks = pridej(rok, nsSo, QStringLiteral("so:kolektivniSmlouvy"));
        // A214 may list several types: "1, 2" gives two kolektivniSmlouva elements. The value is
        // checked before its wrapper is created, so a refused type leaves no empty wrapper.
        for (const QString &smlouva : smlouvy)
            if (auto v = k.text(kJedenZnak, "A214", "typKolektSmlouvy", smlouva))
                pridej(pridej(ks, nsSo, QStringLiteral("so:kolektivniSmlouva")), nsSo, QStringLiteral("so:typKolektSmlouvy"), *v);
    }
    // A408 decides about the block. Once it is filled, the date A409 is required; a date without
    // A408 is neither written nor reported.
    if (!h.A408.trimmed().isEmpty()) {
        QDomElement sp = pridej(souhrn, nsSo, QStringLiteral("so:specifickaSkutecnost"));
        if (auto v = k.text(Typ{".{1,2}"}, "A408", "typ", h.A408.trimmed()))
            pridej(sp, nsSo, QStringLiteral("so:typ"), *v);
        if (auto v = k.den("A409", "datum", h.A409))
            pridej(sp, nsSo, QStringLiteral("so:datum"), *v);
    }

    QDomElement pv = pridej(koren, nsPv, QStringLiteral("pvpoj:PVPOJ"));
    QDomElement pj = pridej(pv, nsPv, QStringLiteral("pvpoj:pojistne"));
    const auto pvpoj = [&](QDomElement rodic, const char *sloupec, const char *prvek, int hodnota) {
        if (auto v = k.cele(kN12, sloupec, prvek, hodnota))
            pridej(rodic, nsPv, QStringLiteral("pvpoj:") + QLatin1String(prvek), *v);
    };
    pvpoj(pj, "A023", "zakladZamestnavateleA", h.A023);
    pvpoj(pj, "A024", "pojistneZamestnavateleA", h.A024);
    pvpoj(pj, "A025", "zakladZamestnavateleB", h.A025);
    pvpoj(pj, "A026", "pojistneZamestnavateleB", h.A026);
    pvpoj(pj, "A483", "zakladZamestnavateleC", h.A483);
    pvpoj(pj, "A484", "pojistneZamestnavateleC", h.A484);
    pvpoj(pj, "A027", "pojistneZamestnavateleCelkem", h.A027);
    pvpoj(pj, "A028", "pojistneZamestnance", h.A028);
    pvpoj(pj, "A029", "pojistneCelkem", h.A029);
    // Without the reliefs the authority's check of the premium to pay cannot hold.
    const auto sleva = [&](const char *prvek, const char *a, int va, const char *b, int vb, const char *c, int vc) {
        // The relief is left out only when all three numbers are 0. With 2, 0 and 0 the element is
        // written with three children, zeros included.
        if (va == 0 && vb == 0 && vc == 0)
            return;
        QDomElement e = pridej(pv, nsPv, QStringLiteral("pvpoj:") + QLatin1String(prvek));
        if (auto v = k.cele(kN6, a, "pocetZamestnancu", va))
            pridej(e, nsPv, QStringLiteral("pvpoj:pocetZamestnancu"), *v);
        pvpoj(e, b, "uhrnVymerovacichZakladu", vb);
        pvpoj(e, c, "pojistneSleva", vc);
    };
    sleva("slevaZamestnavatele", "A030", h.A030, "A031", h.A031, "A032", h.A032);
    sleva("slevyZamestnancu", "A485", h.A485, "A486", h.A486, "A487", h.A487);
    sleva("slevyZamestnancuOvoZel", "A543", h.A543, "A544", h.A544, "A545", h.A545);
    pvpoj(pv, "A033", "pojistneUhrada", h.A033);

    // Stays null until the first relation, so a report without relations gets no formulareOsob
    // element.
    QDomElement formulare;
    int hotovo = 0;
    for (const RadekPomeru &p : pomery) {
        // Ties the findings made from here on to this relation; it must be set before the first
        // check of the form.
        k.rel = p.RelCislo;
        if (formulare.isNull())
            formulare = pridej(koren, nsN1, QStringLiteral("n1:formulareOsob"));
        QDomElement fo = pridej(formulare, nsN1, QStringLiteral("n1:formularOsoby"));
        QDomElement fh = pridej(fo, nsN1, QStringLiteral("n1:hlavicka"));
        if (auto v = k.text(kGuid, "A012", "idFormulare", bezZavorek(p.A012.trimmed())))
            pridej(fh, nsN1, QStringLiteral("n1:idFormulare"), *v);
        if (auto v = k.text(kTyp, "A016", "typFormulare", p.A016.trimmed()))
            pridej(fh, nsN1, QStringLiteral("n1:typFormulare"), *v);
        pridej(fh, nsN1, QStringLiteral("n1:primarniPpv"), textLogickeho(p.A495));

        // The form's body is built in a document of its own and copied under formularOsoby once
        // the parts below have filled it.
        TeloFormulare telo(nsForm);
        TXMLBezPriznakuType bp = telo.bezPriznaku();
        identifikace(k, bp.identifikace(), p);
        // Summary data belong to the primary relation alone. If its summary row is missing, that
        // is a finding and the rest of the form is still checked.
        if (p.A495) {
            const std::optional<RadekSouhrnu> s = souhrnPomeru(mzdy, p.ID);
            if (!s)
                k.chyba(QStringLiteral("Primární poměr nemá souhrnná data."));
            else
                souhrnData(k, bp.souhrnDataZec(), p, *s, detiPomeru(mzdy, p.ID), vyzivujiciPomeru(mzdy, p.ID));
        }
        pojisteni(k, bp.pojisteni(), p, eldpyPomeru(mzdy, p.ID));
        zbytek(k, bp, p, h);
        // The copy is a snapshot, so whatever fills the body has to run before this line.
        kopirujUzel(telo.dokument().documentElement(), fo);

        ++hotovo;
        // Asked after each finished relation. On false the findings so far are returned with the
        // XML empty and preruseno set, which tells a stop from a refusal.
        if (z.prubeh && !z.prubeh(hotovo, int(pomery.size()))) {
            vysledek.preruseno = true;
            return vysledek;
        }
    }
    k.rel = 0;
    // The declaration is put in front by hand because the root element alone is serialised. crLf
    // runs over the joined text, so both parts get the same line ends.
    if (vysledek.nalezy.empty())
        vysledek.xml = crLf(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n")
                            + zapisPrvek(koren));
    return vysledek;
}

// Runs the complete build and drops the XML, so it costs as much as a real one and finds the same
// things. The folders stay unset because the build does not read them; with no progress callback
// it cannot be stopped.
std::vector<NalezKontroly> kontrolaZapisu(db::Database &mzdy, const QString &idPodani, const QString &email)
{
    ZdrojPodani z;
    z.email = email;
    return sestavPodani(mzdy, idPodani, z).nalezy;
}

// The month is not padded: year 2026, month 1 and type R give JMHZ_2026_1_Typ_R.xml.
QString souborPodani(db::Database &mzdy, const QString &idPodani, const QString &dirVystupy)
{
    const std::optional<RadekPodani> p = nactiPodani(mzdy, idPodani);
    if (!p)
        return {};
    return QDir(dirVystupy).filePath(QStringLiteral("JMHZ_%1_%2_Typ_%3.xml").arg(p->A011).arg(p->A010).arg(p->A007.trimmed()));
}

namespace {

io::Status zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves an existing file as it was.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
    return {};
}

QString sPriponou(const QString &cesta, const char *pripona)
{
    const QFileInfo fi(cesta);
    // Replaces the last suffix alone and keeps the folder, so the XML, the zip and the envelope
    // share one base name.
    return fi.dir().filePath(fi.completeBaseName() + QLatin1String(pripona));
}

// A killed run's temporary zips, the library's own names under ours ("….zip.tmp.XXXXXX")
// included: whole reports with every employee's data.
void zametDocasneZipy(const QString &docasny)
{
    const QFileInfo fi(docasny);
    QFile::remove(docasny);
    // The name filter treats some characters as wildcards, so the exact prefix is tested again
    // before a file is deleted. A file that cannot be removed is logged and does not stop the new
    // archive.
    for (const QFileInfo &f : fi.dir().entryInfoList({fi.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System))
        if (f.fileName().startsWith(fi.fileName() + QLatin1Char('.')) && !QFile::remove(f.filePath()))
            qWarning("left-over temporary zip not removed: %s", qPrintable(f.filePath()));
}

} // namespace

// The archive is built under a temporary name beside the target and renamed when complete, so a
// half-written zip never carries the final name.
io::Status ZazipujXmlSoubor(const QString &CestaKXml, const QString &CestaKZipu)
{
    const QString docasny = CestaKZipu + QStringLiteral(".tmp");
    zametDocasneZipy(docasny);
    const auto chyba = [&] {
        QFile::remove(docasny);
        return io::Status::failure(QStringLiteral("Archiv %1 nelze vytvořit.").arg(QDir::toNativeSeparators(CestaKZipu)));
    };
    int kod = 0;
    zip_t *archiv = zip_open(QFile::encodeName(docasny).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!archiv)
        return chyba();
    // libzip reads the file when the archive is closed, not here, so the XML must stay in place
    // until zip_close returns. The range 0, -1 means the whole file.
    zip_source_t *zdroj = zip_source_file(archiv, QFile::encodeName(CestaKXml).constData(), 0, -1);
    const QByteArray jmeno = QFileInfo(CestaKXml).fileName().toUtf8();
    const zip_int64_t index = zdroj ? zip_file_add(archiv, jmeno.constData(), zdroj, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A successful zip_file_add hands the source over to the archive. After a failed one it is
        // still ours and has to be freed.
        if (zdroj)
            zip_source_free(zdroj);
        zip_discard(archiv);
        return chyba();
    }
    // zip_close does the actual writing. When it fails the archive handle stays open, so it must
    // be discarded before the temporary file is removed.
    if (zip_set_file_compression(archiv, index, ZIP_CM_DEFLATE, 0) != 0 || zip_close(archiv) != 0) {
        zip_discard(archiv);
        return chyba();
    }
    // QFile::rename does not overwrite, so the earlier archive has to go first.
    QFile::remove(CestaKZipu);
    if (!QFile::rename(docasny, CestaKZipu))
        return chyba();
    return {};
}

namespace {

const QString kSchemaPodani = QStringLiteral("jmhz/jmhz-1.4.3.4/jmhzPodani.xsd");

// The files of an earlier run step aside under ".predchozi", kept for the clerk but taken by nothing.
void odsunPredchozi(const QString &xml)
{
    // An unknown report has no file name and so nothing to set aside.
    if (xml.isEmpty())
        return;
    for (const char *pripona : {".xml", ".zip", ".html"}) {
        const QString f = sPriponou(xml, pripona);
        if (!QFile::exists(f))
            continue;
        const QString stranou = f + QStringLiteral(".predchozi");
        // One earlier generation is kept: the older ".predchozi" makes room, since the rename
        // would fail on an existing file.
        QFile::remove(stranou);
        // A file that cannot be renamed is deleted instead, so that it does not pass for this
        // run's result.
        if (!QFile::rename(f, stranou))
            QFile::remove(f);
    }
}

} // namespace

io::Result<VysledekPodani> GenerujPodani(db::Database &mzdy, const QString &AIDPodani, const ZdrojPodani &z)
{
    using R = io::Result<VysledekPodani>;
    // Until this run's file is in place no earlier one may stand in for it: the online check and
    // the upload take FXmlSoubor, and a clerk the file of the report's name.
    framework::globals().FXmlSoubor.clear();
    // Worked out before the build, because a refused or stopped run needs the name too, to set the
    // earlier files aside.
    const QString xml = souborPodani(mzdy, AIDPodani, z.dirVystupy);
    VysledekPodani vysledek;
    SestavaPodani s = sestavPodani(mzdy, AIDPodani, z);
    vysledek.nalezy = std::move(s.nalezy);
    vysledek.preruseno = s.preruseno;
    // A refusal or a stop is not a failure: the caller gets a result with an empty path and has to
    // look at nalezy and preruseno.
    if (s.preruseno || !vysledek.nalezy.empty()) {
        odsunPredchozi(xml);
        return vysledek;
    }
    // The schema check runs on the bytes in memory, so an invalid document is never saved.
    if (io::Status st = framework::over_xml(s.xml, kSchemaPodani); !st) {
        odsunPredchozi(xml);
        return R::failure(st.error() + QStringLiteral("\nSoubor %1 nebyl uložen.").arg(QDir::toNativeSeparators(xml)));
    }

    if (!QDir().mkpath(QFileInfo(xml).absolutePath()))
        return R::failure(QStringLiteral("Složku %1 nelze vytvořit.").arg(QDir::toNativeSeparators(z.dirVystupy)));
    // The zip and the envelope of an earlier run must not outlive a run that fails after the XML.
    odsunPredchozi(xml);
    if (io::Status st = zapisSoubor(xml, s.xml); !st)
        return R::failure(st.error());
    // From here on a failure of the zip or the envelope leaves the XML and this path in place.
    framework::globals().FXmlSoubor = xml;
    vysledek.xml = xml;
    if (io::Status st = ZazipujXmlSoubor(xml, sPriponou(xml, ".zip")); !st)
        return R::failure(st.error());

    const QString sablona = QDir(z.dirSablony).filePath(kSablonaObalky);
    QFile f(sablona);
    if (!f.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Šablonu obálky %1 nelze přečíst.").arg(QDir::toNativeSeparators(sablona)));
    QByteArray text = f.readAll();
    // The mark is taken off because the page gets one of its own when it is written; otherwise it
    // would carry two.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // The envelope embeds the file as read back from disk, not the bytes in memory.
    QFile ulozene(xml);
    if (!ulozene.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Soubor %1 nelze přečíst.").arg(QDir::toNativeSeparators(xml)));
    QByteArray vlozeny = crLf(ulozene.readAll());
    // The closing line end makes the template text behind the mark start on a new line.
    if (!vlozeny.endsWith("\r\n"))
        vlozeny += "\r\n";
    // Split first, so the inserted report is never searched for the mark.
    QByteArray obalka;
    const QByteArray znacka = "#mh#";
    qsizetype od = 0;
    const QByteArray sablonaText = crLf(text);
    // Each mark is replaced by the report: "A#mh#B" adds "A" and the report here, and "B" after
    // the loop. A template without the mark comes out with no report in it.
    for (qsizetype i; (i = sablonaText.indexOf(znacka, od)) >= 0; od = i + znacka.size())
        obalka += sablonaText.mid(od, i - od) + vlozeny;
    obalka += sablonaText.mid(od);
    if (io::Status st = zapisSoubor(sPriponou(xml, ".html"), QByteArray("\xEF\xBB\xBF") + obalka); !st)
        return R::failure(st.error());
    return vysledek;
}

} // namespace payroll::hlaseni
