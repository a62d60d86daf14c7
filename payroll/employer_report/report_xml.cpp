#include "payroll/employer_report/report_xml.h"

#include "framework/base/globals.h"
#include "framework/base/input_checks.h"
#include "framework/schema/schema_check.h"
#include "payroll/employer_report/person_form.h"
#include "payroll/employer_report/report_rows.h"
#include "payroll/jmhz/regzec.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <optional>

#include <zip.h>

namespace payroll::hlaseni {

namespace {

using namespace payroll::mh;

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXmlns = QStringLiteral("http://www.w3.org/2000/xmlns/");

QString ns(const char *cesta)
{
    return jmhz::jmennyProstor(jmhz::hostSchemat(), QLatin1String(cesta));
}

// A schema type: the pattern its text must match whole and the length range (0: no limit).
struct Typ {
    const char *vzor;
    int min = 0, max = 0;
};

#define JMENO_ZNAKY "A-Za-zŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"
const Typ kJmeno{"[" JMENO_ZNAKY "\\-,\\.']+( +[" JMENO_ZNAKY "\\-,\\.']+)*", 1, 100};
const Typ kObec{"[0-9" JMENO_ZNAKY "\\-,\\.\\+'/\\\\]+( +[0-9" JMENO_ZNAKY "\\-,\\.\\+'/\\\\]+)*", 1, 255};
#undef JMENO_ZNAKY
constexpr Typ cisla(int min, int max) { return Typ{"[0-9]*", min, max}; }
const Typ kGuid{"[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"};
const Typ kKodStatu{"[A-Z][A-Z]"};
const Typ kDruhCinnosti{"([1-9][0-9]?)|[A-Z]{1,2}"};
const Typ kPoradi{"[123N]"};
const Typ kTyp{"[ROS]"};
const Typ kJedenZnak{".", 1, 1};
const Typ kKodEldp{"\\S+", 3, 4};

bool odpovida(const Typ &t, const QString &v)
{
    static QHash<const char *, QRegularExpression> vzory;
    auto it = vzory.find(t.vzor);
    if (it == vzory.end())
        it = vzory.insert(t.vzor, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(t.vzor))));
    if (t.min && v.size() < t.min)
        return false;
    if (t.max && v.size() > t.max)
        return false;
    return it->match(v).hasMatch();
}

QString bezZavorek(const QString &guid)
{
    return guid.startsWith(QLatin1Char('{')) ? guid.mid(1, 36) : guid;
}

QString datum(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Halves to even at the type's fraction digits.
double zaokrouhli(double v, int zlomky)
{
    const double m = std::pow(10.0, zlomky);
    return std::nearbyint(v * m) / m;
}

// Each value is checked as it is written; a refusal is a finding and the value is not written.
class Kontrola {
public:
    explicit Kontrola(std::vector<NalezKontroly> &nalezy) : m_nalezy(nalezy) {}
    int rel = 0;

    void chyba(const QString &popis) { m_nalezy.push_back({rel, kZorvatChyba, popis}); }

    // The text when it may be written; nullopt when empty (a finding when required) or refused.
    std::optional<QString> text(const Typ &t, const char *sloupec, const char *prvek, const QString &v, bool povinne = true)
    {
        if (v.isEmpty()) {
            if (povinne)
                chyba(QStringLiteral("%1 %2: není vyplněno.").arg(cislo(sloupec), QLatin1String(prvek)));
            return std::nullopt;
        }
        if (!odpovida(t, v)) {
            chyba(QStringLiteral("%1 %2: hodnota „%3“ neodpovídá schématu ČSSZ.").arg(cislo(sloupec), QLatin1String(prvek), v));
            return std::nullopt;
        }
        return v;
    }
    std::optional<QString> cele(const Typ &t, const char *sloupec, const char *prvek, qint64 v)
    {
        return text(t, sloupec, prvek, QString::number(v));
    }
    std::optional<QString> den(const char *sloupec, const char *prvek, const QDate &d, bool povinne = true)
    {
        return text(Typ{"[0-9]{4}-[0-9]{2}-[0-9]{2}"}, sloupec, prvek, datum(d), povinne);
    }
    // A decimal of `celkem` digits, `zlomky` of them after the point.
    std::optional<double> desetinne(const char *sloupec, const char *prvek, double v, int celkem, int zlomky)
    {
        const double r = zaokrouhli(v, zlomky);
        const QString t = textDesetinneho(r);
        int cifer = 0;
        for (const QChar c : t)
            cifer += c.isDigit();
        if (!std::isfinite(r) || cifer > celkem) {
            text(Typ{"$^"}, sloupec, prvek, textDesetinneho(v));
            return std::nullopt;
        }
        return r;
    }

private:
    static QString cislo(const char *sloupec)
    {
        return QString::number(10000 + QByteArray(sloupec + 1).toInt());
    }
    std::vector<NalezKontroly> &m_nalezy;
};

const Typ kN14 = cisla(1, 14), kN12 = cisla(1, 12), kN10 = cisla(1, 10), kN8 = cisla(1, 8), kN6 = cisla(1, 6),
          kN3 = cisla(1, 3);

void identifikace(Kontrola &k, TXMLIdentifikaceType id, const RadekPomeru &p)
{
    if (!p.A051.trimmed().isEmpty() && !p.A228.trimmed().isEmpty()) {
        if (auto v = k.text(cisla(10, 10), "A051", "ikMpsv", p.A051.trimmed()))
            id.setIkMpsv(*v);
        if (auto v = k.text(cisla(1, 22), "A228", "idPpv", p.A228.trimmed()))
            id.setIdPpv(*v);
        return;
    }
    // Not yet registered: the person and the relation by their data.
    if (auto v = k.text(kJmeno, "A053", "prijmeni", p.A053.trimmed()))
        id.setPrijmeni(*v);
    if (auto v = k.text(kJmeno, "A054", "jmeno", p.A054.trimmed()))
        id.setJmeno(*v);
    if (auto v = k.den("A056", "datumNarozeni", p.A056))
        id.setDatumNarozeni(*v);
    if (auto v = k.den("A223", "datumNastupu", p.A223))
        id.setDatumNastupu(*v);
    if (auto v = k.text(kDruhCinnosti, "A239", "druhCinnosti", p.A239.trimmed()))
        id.setDruhCinnosti(*v);
}

void souhrnData(Kontrola &k, TXMLSouhrnDataZecBezPriznakuType sd, const RadekPomeru &p, const RadekSouhrnu &s,
                const std::vector<RadekDitete> &deti, const std::vector<RadekVyzivujiciho> &jini)
{
    if (auto v = k.cele(kN14, "A286", "zuctovanoCelkem", s.A286))
        sd.prijmy().setZuctovanoCelkem(*v);
    if (s.A286 > 0) {
        if (s.A289 > 0)
            if (auto v = k.cele(kN14, "A289", "osvobozenoCelkem", s.A289))
                sd.prijmy().setOsvobozenoCelkem(*v);
        if (p.A239.trimmed() == u"S" && s.A416 > 0)
            if (auto v = k.cele(kN8, "A416", "odmenyNerezident", s.A416))
                sd.prijmy().setOdmenyNerezident(*v);
        const auto prispevek = [&](int hodnota, const char *sloupec, const char *prvek, auto zapis) {
            if (hodnota > 0)
                if (auto v = k.cele(kN14, sloupec, prvek, hodnota))
                    zapis(sd.prijmy().prispevekZamestnavatele(), *v);
        };
        using PZ = TXMLPrispevekZamestnavateleType;
        prispevek(s.A417, "A417", "prispevekZelSporeniOsvob", [](PZ z, const QString &v) { z.setPrispevekZelSporeniOsvob(v.toInt()); });
        prispevek(s.A418, "A418", "prispevekZelPojDlPece", [](PZ z, const QString &v) { z.setPrispevekZelPojDlPece(v); });
        prispevek(s.A292, "A292", "prispevekPenzPripoj", [](PZ z, const QString &v) { z.setPrispevekPenzPripoj(v.toInt()); });
        prispevek(s.A293, "A293", "prispevekDoplnPenzPripoj", [](PZ z, const QString &v) { z.setPrispevekDoplnPenzPripoj(v.toInt()); });
        prispevek(s.A294, "A294", "prispevekPenzPoj", [](PZ z, const QString &v) { z.setPrispevekPenzPoj(v.toInt()); });
        prispevek(s.A295, "A295", "prispevekZivotPoj", [](PZ z, const QString &v) { z.setPrispevekZivotPoj(v); });
        prispevek(s.A296, "A296", "prispevekDip", [](PZ z, const QString &v) { z.setPrispevekDip(v); });
    }

    if (s.A307 < 1) {
        if (auto v = k.cele(kN14, "A297", "zakladDane", s.A297))
            sd.zalohaNaDan().setZakladDane(*v);
        if (auto v = k.cele(kN14, "A298", "vypoctenaZaloha", s.A298))
            sd.zalohaNaDan().setVypoctenaZaloha(*v);
        if (auto v = k.cele(kN14, "A305", "danZalohaPoSleve", s.A305))
            sd.zalohaNaDan().setDanZalohaPoSleve(*v);
        if (s.A306 > 0)
            if (auto v = k.cele(kN14, "A306", "danBonus", s.A306))
                sd.zalohaNaDan().setDanBonus(*v);
    } else {
        if (auto v = k.cele(kN14, "A307", "zakladDane", s.A307))
            sd.zvlastniSazbaDane().setZakladDane(*v);
        if (s.A286 > 0 && s.A309 > 0)
            if (auto v = k.cele(kN14, "A309", "srazenaDan", s.A309))
                sd.zvlastniSazbaDane().setSrazenaDan(*v);
    }

    sd.setProhlaseniPoplatnika(s.A419);
    if (s.A419) {
        TXMLProhlaseniPoplatnikaDaneType pd = sd.prohlaseniPoplatnikaDane();
        if (auto v = k.cele(kN14, "A299", "zakladniSleva", s.A299))
            pd.setZakladniSleva(*v);
        if (s.A300 != 0)
            if (auto v = k.cele(kN14, "A300", "zakladniSlevaInvalidita12", s.A300))
                pd.setZakladniSlevaInvalidita12(*v);
        if (s.A301 != 0)
            if (auto v = k.cele(kN14, "A301", "rozsirenaSlevaInvalidita3", s.A301))
                pd.setRozsirenaSlevaInvalidita3(*v);
        if (s.A302 != 0)
            if (auto v = k.cele(kN14, "A302", "slevaZTPP", s.A302))
                pd.setSlevaZTPP(*v);
        if (auto v = k.cele(kN14, "A303", "danoveZvyhodneniDetiMesic", s.A303))
            pd.setDanoveZvyhodneniDetiMesic(*v);
        TXMLZvyhodneniDetiMesic zd = pd.zvyhodneniDetiMesic();
        zd.setVyzivujeJinaOsoba(s.A453 || !jini.empty());
        for (const RadekVyzivujiciho &j : jini) {
            TXMLOsobaType o = zd.jineOsoby().add();
            if (auto v = k.text(kJmeno, "A441", "jmeno", j.A441.trimmed()))
                o.setJmeno(*v);
            if (auto v = k.text(kJmeno, "A442", "prijmeni", j.A442.trimmed()))
                o.setPrijmeni(*v);
            if (auto v = k.den("A443", "datumNarozeni", j.A443, false))
                o.setDatumNarozeni(*v);
            if (auto v = k.text(cisla(9, 10), "A444", "rodneCislo", j.A444.trimmed().remove(QLatin1Char('/')), false))
                o.setRodneCislo(*v);
        }
        for (const RadekDitete &d : deti) {
            TXMLVyzivovaneDite vd = zd.vyzivovaneDeti().add();
            if (auto v = k.text(kJmeno, "A435", "jmeno", d.A435.trimmed()))
                vd.dite().setJmeno(*v);
            if (auto v = k.text(kJmeno, "A436", "prijmeni", d.A436.trimmed()))
                vd.dite().setPrijmeni(*v);
            if (auto v = k.text(cisla(9, 10), "A438", "rodneCislo", d.A438.trimmed().remove(QLatin1Char('/')), false))
                vd.dite().setRodneCislo(*v);
            vd.setPrukazZtpp(d.A439);
            if (auto v = k.text(kPoradi, "A440", "poradi", d.A440.trimmed()))
                vd.setPoradi(*v);
        }
        if (auto v = k.cele(kN14, "A304", "slevaDite", s.A304))
            pd.setSlevaDite(*v);
    }

    TXMLMzdaCistaBezPriznakuType mc = sd.mzdaCista();
    if (auto v = k.cele(kN8, "A344", "mzdaCista", s.A344))
        mc.setMzdaCista(*v);
    mc.setSrazkyZeMzdyEvidovany(s.A116);
    if (auto v = k.cele(kN14, "A351", "srazkaSkodaZec", s.A351))
        mc.srazky().setSrazkaSkodaZec(*v);
    if (auto v = k.cele(kN14, "A352", "srazkaStrava", s.A352))
        mc.srazky().setSrazkaStrava(*v);
    if (auto v = k.cele(kN14, "A353", "srazkaZavazkyZec", s.A353))
        mc.srazky().setSrazkaZavazkyZec(*v);
    if (auto v = k.cele(kN12, "A482", "zdravotniPojisteni", s.A482))
        sd.zdravPojZamestnavatel().setZdravotniPojisteni(*v);
    if (auto v = k.cele(kN12, "A371", "zdravotniPojisteni", s.A371))
        sd.zdravPojZamestnanec().setZdravotniPojisteni(*v);
}

void pojisteni(Kontrola &k, TXMLPojisteniBezPriznakuType po, const RadekPomeru &p, const std::vector<RadekEldp> &eldp)
{
    if (auto v = k.den("A354", "pojisteniOd", p.A354))
        po.trvani().setPojisteniOd(*v);
    if (auto v = k.den("A355", "pojisteniDo", p.A355))
        po.trvani().setPojisteniDo(*v);
    if (auto v = k.cele(kN12, "A477", "castkaOdvodPojistneho", p.A477))
        po.vymerovaciZaklad().setCastkaOdvodPojistneho(*v);
    if (auto v = k.cele(kN12, "A476", "prijemNepojistenaCinnost", p.A476))
        po.vymerovaciZaklad().setPrijemNepojistenaCinnost(*v);
    if (auto v = k.cele(kN12, "A478", "pismenoA", p.A478))
        po.vymerovaciZakladParagraf5().setPismenoA(*v);
    if (eldp.empty())
        k.chyba(QStringLiteral("Poměr nemá záznam ELDP."));
    for (const RadekEldp &e : eldp) {
        TXMLEldp z = po.eldpSeznam().add();
        if (auto v = k.text(kKodEldp, "A240", "kod", e.A240.trimmed(), false))
            z.setKod(*v);
        if (auto v = k.den("A241", "platnostOd", e.A241, false))
            z.setPlatnostOd(*v);
        if (auto v = k.den("A242", "platnostDo", e.A242, false))
            z.setPlatnostDo(*v);
        if (auto v = k.cele(cisla(1, 0), "A356", "pocetDnu", e.A356))
            z.setPocetDnu(*v);
        if (auto v = k.cele(kN10, "A245", "vymerovaciZaklad", e.A245))
            z.setVymerovaciZaklad(*v);
        if (e.A357 > 0) {
            if (auto v = k.cele(kN10, "A357", "vylouceneDobyCelkem", e.A357))
                z.vylouceneDny().setVylouceneDobyCelkem(*v);
            if (e.A358 > 0)
                if (auto v = k.cele(kN8, "A358", "docasNeschopnost", e.A358))
                    z.vylouceneDny().setDocasNeschopnost(*v);
            if (e.A359 > 0)
                if (auto v = k.cele(kN8, "A359", "penezitaPomocMaterstvi", e.A359))
                    z.vylouceneDny().setPenezitaPomocMaterstvi(*v);
            if (e.A360 > 0)
                if (auto v = k.cele(kN8, "A360", "osetrovaniClenaRodiny", e.A360))
                    z.vylouceneDny().setOsetrovaniClenaRodiny(*v);
        }
        // The days § 18(7) of the sickness insurance act excludes, apart from those of § 16(4).
        if (e.A366 > 0) {
            if (auto v = k.cele(kN3, "A366", "vyloucenePar18", e.A366))
                z.vylouceneDny().setVyloucenePar18(*v);
            if (e.A473 > 0)
                if (auto v = k.cele(kN8, "A473", "omluvenaNepritomnost", e.A473))
                    z.vylouceneDny().setOmluvenaNepritomnost(*v);
            if (e.A474 > 0)
                if (auto v = k.cele(kN8, "A474", "pracovniNeschopnost", e.A474))
                    z.vylouceneDny().setPracovniNeschopnost(*v);
            if (e.A475 > 0)
                if (auto v = k.cele(kN8, "A475", "vyplaceniDavek", e.A475))
                    z.vylouceneDny().setVyplaceniDavek(*v);
        }
    }
    if (auto v = k.cele(kN12, "A370", "socialniPojisteni", p.A370))
        po.pojisteniZamestnanec().setSocialniPojisteni(*v);
    if (auto v = k.cele(kN12, "A481", "socialniPojisteni", p.A481))
        po.pojisteniZamestnavatel().setSocialniPojisteni(*v);
    po.slevaZamestnance().setSlevaZamestnanceEvidovana(p.A490);
    if (p.A490)
        if (auto v = k.cele(kN12, "A491", "vyseSlevy", p.A491))
            po.slevaZamestnance().slevaZamestnance().setVyseSlevy(*v);
    po.slevaZamestnance().setSlevaZamestnanceOvoZelEvidovana(p.A546);
    po.slevaZamestnavatele().setSlevaZamestnavateleEvidovana(p.A372);
    if (p.A372) {
        if (auto v = k.desetinne("A373", "pracovniDobaKratsi", p.A373, 4, 2))
            po.slevaZamestnavatele().slevaZamestnavateleRozpad().setPracovniDobaKratsi(*v);
        if (auto v = k.text(kJedenZnak, "A374", "duvodUplatneni", p.A374.trimmed()))
            po.slevaZamestnavatele().slevaZamestnavateleRozpad().setDuvodUplatneni(*v);
    }
}

void zbytek(Kontrola &k, TXMLBezPriznakuType telo, const RadekPomeru &p, const RadekPodani &h)
{
    TXMLVykonavanaPoziceType vp = telo.vykonavanaPozice();
    if (auto v = k.text(kObec, "A229", "obec", p.A229.trimmed()))
        vp.mistoVykonuPrace().setObec(*v);
    if (auto v = k.text(cisla(6, 6), "A230", "kodObce", p.A230.trimmed()))
        vp.mistoVykonuPrace().setKodObce(*v);
    if (auto v = k.text(kKodStatu, "A231", "kodStatu", p.A231.trimmed()))
        vp.mistoVykonuPrace().setKodStatu(*v);
    vp.setUplatnujiPrispevekApz(p.A232);
    vp.setFunkcniPozitky(p.A247);
    vp.setDocasnePrideleniEvidovano(p.A251);
    if (auto v = k.desetinne("A259", "stanovenyFond", p.A259, 7, 3))
        vp.fondPracovniDoby().setStanovenyFond(*v);
    if (auto v = k.desetinne("A260", "sjednanyFond", p.A260, 7, 3))
        vp.fondPracovniDoby().setSjednanyFond(*v);
    if (auto v = k.desetinne("A261", "stanovenaTydenniDoba", p.A261, 7, 2))
        vp.fondPracovniDoby().setStanovenaTydenniDoba(*v);

    TXMLPrubehZamestnaniBezPriznakuType pz = telo.prubehZamestnani();
    if (auto v = k.cele(kN3, "A265", "dnyEvidencniStav", p.A265))
        pz.odpracovaneDny().setDnyEvidencniStav(*v);
    if (auto v = k.desetinne("A268", "pocet", p.A268, 8, 3))
        pz.odpracovaneHodiny().setPocet(*v);
    if (p.A268 > 0) {
        if (auto v = k.desetinne("A269", "prescas", p.A269, 8, 3))
            pz.odpracovaneHodiny().rozpad().setPrescas(*v);
        // Underground mining and risk work, only where the relation has them.
        if (p.A270 > 0)
            if (auto v = k.cele(kN8, "A270", "smenyUran", p.A270))
                pz.odpracovaneHodiny().rozpad().hornictvi().setSmenyUran(*v);
        if (p.A271 > 0)
            if (auto v = k.cele(kN8, "A271", "smenyOstatni", p.A271))
                pz.odpracovaneHodiny().rozpad().hornictvi().setSmenyOstatni(*v);
        if (p.A272.isValid())
            if (auto v = k.den("A272", "expoziceNpeDosazeniDatum", p.A272))
                pz.odpracovaneHodiny().rozpad().hornictvi().setExpoziceNpeDosazeniDatum(*v);
        if (p.A273 > 0) {
            if (auto v = k.desetinne("A273", "hodinyOdpracovanePocet", p.A273, 8, 3))
                pz.odpracovaneHodiny().rozpad().riziko().setHodinyOdpracovanePocet(*v);
            const QStringList kategorie = p.A274.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
            if (kategorie.isEmpty())
                k.text(Typ{".{1,3}"}, "A274", "kategorizaceRizika", QString());
            for (const QString &kat : kategorie)
                if (auto v = k.text(Typ{".{1,3}"}, "A274", "kategorizaceRizika", kat))
                    pz.odpracovaneHodiny().rozpad().riziko().kategorizaceRizika().add(*v);
        }
    }
    // The hours not worked and the obstacles belong to every month's report.
    if (auto v = k.desetinne("A275", "hodinyNeodpracCelkem", p.A275, 8, 3))
        pz.neodpracovaneHodiny().setHodinyNeodpracCelkem(*v);
    const auto neodpracovane = [&](const char *sloupec, const char *prvek, double hodnota, auto zapis) {
        if (hodnota > 0)
            if (auto v = k.desetinne(sloupec, prvek, hodnota, 8, 3))
                zapis(pz.neodpracovaneHodiny(), *v);
    };
    using NH = TXMLNeodpracovaneHodinyType;
    neodpracovane("A276", "hodinyNeodpracNahrada", p.A276, [](NH n, double v) { n.setHodinyNeodpracNahrada(v); });
    neodpracovane("A277", "hodinyNeodpracBezNahrady", p.A277, [](NH n, double v) { n.setHodinyNeodpracBezNahrady(v); });
    neodpracovane("A278", "hodinyNeodpracNeschop", p.A278, [](NH n, double v) { n.setHodinyNeodpracNeschop(v); });
    if (auto v = k.desetinne("A279", "hodinyNeodpracDovol", p.A279, 8, 3))
        pz.neodpracovaneHodiny().setHodinyNeodpracDovol(*v);
    neodpracovane("A280", "hodinyNeodpracOcr", p.A280, [](NH n, double v) { n.setHodinyNeodpracOcr(v); });
    if (auto v = k.desetinne("A471", "prekazkaZamestnanec", p.A471, 8, 3))
        pz.prekazkyVPraci().setPrekazkaZamestnanec(*v);
    if (auto v = k.desetinne("A472", "prekazkaZamestnavatel", p.A472, 8, 3))
        pz.prekazkyVPraci().setPrekazkaZamestnavatel(*v);

    if (auto v = k.cele(kN14, "A535", "zakladDane", p.A535))
        telo.prijem().dan().setZakladDane(*v);
    // The pay date matters only in the month of the employer's specific legal fact.
    if (!h.A408.trimmed().isEmpty() && h.A410.isValid())
        if (auto v = k.den("A410", "vyplatniTermin", h.A410))
            telo.prijem().specifickaSkutecnost().setVyplatniTermin(*v);

    TXMLMzdaBezPriznakuType m = telo.mzda();
    if (auto v = k.cele(kN8, "A328", "mzdaZuctovana", p.A328))
        m.setMzdaZuctovana(*v);
    if (p.A328 > 0) {
        TXMLMzdaRozpadType r = m.mzdaRozpad();
        if (auto v = k.cele(kN8, "A329", "tarif", p.A329))
            r.setTarif(*v);
        if (auto v = k.cele(kN8, "A330", "odmenyPravidelne", p.A330))
            r.setOdmenyPravidelne(*v);
        if (auto v = k.cele(kN8, "A331", "odmenyNepravidelne", p.A331))
            r.setOdmenyNepravidelne(*v);
        if (auto v = k.cele(kN8, "A332", "celkem", p.A332))
            r.priplatky().setCelkem(*v);
        if (auto v = k.cele(kN8, "A333", "prescas", p.A333))
            r.priplatky().setPrescas(*v);
        if (auto v = k.cele(kN8, "A334", "nocni", p.A334))
            r.priplatky().setNocni(*v);
        if (auto v = k.cele(kN8, "A335", "sobotaNedele", p.A335))
            r.priplatky().setSobotaNedele(*v);
        if (auto v = k.cele(kN8, "A336", "svatek", p.A336))
            r.priplatky().setSvatek(*v);
    }
    TXMLNahradyType n = m.nahrady();
    if (auto v = k.cele(kN8, "A337", "mzdyZuctovane", p.A337))
        n.setMzdyZuctovane(*v);
    if (auto v = k.cele(kN8, "A338", "dovolena", p.A338))
        n.setDovolena(*v);
    if (auto v = k.cele(kN8, "A339", "svatky", p.A339))
        n.setSvatky(*v);
    if (auto v = k.cele(kN8, "A340", "prekazkyZamestnavatel", p.A340))
        n.setPrekazkyZamestnavatel(*v);
    if (auto v = k.cele(kN8, "A341", "prekazkyZamestnanec", p.A341))
        n.setPrekazkyZamestnanec(*v);
    if (p.A342 != 0)
        if (auto v = k.cele(kN8, "A342", "docasnaNeschopnost", p.A342))
            n.setDocasnaNeschopnost(*v);
    if (auto v = k.cele(kN8, "A343", "pohotovost", p.A343))
        m.odmeny().setPohotovost(*v);
    if (auto v = k.desetinne("A345", "vydelekPrumernyHod", p.A345, 11, 3))
        m.vydelek().setVydelekPrumernyHod(*v);
}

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
    QDomElement e = rodic.ownerDocument().createElementNS(z.namespaceURI(), jmeno);
    const QDomNamedNodeMap a = z.attributes();
    for (int i = 0; i < a.count(); ++i) {
        const QDomAttr at = a.item(i).toAttr();
        e.setAttributeNS(at.namespaceURI(), at.name(), at.value());
    }
    bool deti = false;
    for (QDomNode n = z.firstChild(); !n.isNull(); n = n.nextSibling())
        deti = deti || n.isElement();
    if (!deti && !z.text().isEmpty())
        e.appendChild(rodic.ownerDocument().createTextNode(z.text()));
    for (QDomNode n = z.firstChild(); !n.isNull(); n = n.nextSibling())
        kopirujUzel(n, e);
    rodic.appendChild(e);
}

QByteArray crLf(QByteArray text)
{
    text.replace("\r\n", "\n");
    return text.replace("\n", "\r\n");
}

} // namespace

SestavaPodani sestavPodani(db::Database &mzdy, const QString &idPodani, const ZdrojPodani &z)
{
    SestavaPodani vysledek;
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
    const auto hlavicka = [&](const Typ &t, const char *sloupec, const char *prvek, const QString &v) {
        if (auto text = k.text(t, sloupec, prvek, v))
            pridej(hl, nsN1, QStringLiteral("n1:") + QLatin1String(prvek), *text);
    };
    hlavicka(kGuid, "A001", "idPodani", bezZavorek(h.A001.trimmed()));
    hlavicka(kTyp, "A007", "typPodani", h.A007.trimmed());
    hlavicka(cisla(10, 10), "A221", "variabilniSymbol", h.A221.trimmed());
    hlavicka(Typ{"([1-9]|1[0-2])"}, "A010", "mesic", QString::number(h.A010));
    hlavicka(Typ{"20[2-9][0-9]|2100"}, "A011", "rok", QString::number(h.A011));
    hlavicka(Typ{".+"}, "A005", "datumVyplneni",
             h.A005.isValid() ? h.A005.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z') : QString());
    pridej(hl, nsN1, QStringLiteral("n1:balikPoradi"), QStringLiteral("1"));
    pridej(hl, nsN1, QStringLiteral("n1:balikyPocet"), QStringLiteral("1"));
    const QString pocet = QString::number(pomery.size() + 2);
    pridej(hl, nsN1, QStringLiteral("n1:formularePocetVBaliku"), pocet);
    pridej(hl, nsN1, QStringLiteral("n1:formularePocetCelkem"), pocet);

    QDomElement souhrn = pridej(koren, nsSo, QStringLiteral("so:souhrn"));
    souhrn.setAttributeNS(kXmlns, QStringLiteral("xmlns:so"), nsSo);
    QDomElement dm = pridej(souhrn, nsSo, QStringLiteral("so:danUdajeMesic"));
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
        if (smlouvy.isEmpty())
            k.text(kJedenZnak, "A214", "typKolektSmlouvy", QString());
        QDomElement ks = pridej(rok, nsSo, QStringLiteral("so:kolektivniSmlouvy"));
        for (const QString &smlouva : smlouvy)
            if (auto v = k.text(kJedenZnak, "A214", "typKolektSmlouvy", smlouva))
                pridej(pridej(ks, nsSo, QStringLiteral("so:kolektivniSmlouva")), nsSo, QStringLiteral("so:typKolektSmlouvy"), *v);
    }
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

    QDomElement formulare;
    int hotovo = 0;
    for (const RadekPomeru &p : pomery) {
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

        TeloFormulare telo(nsForm);
        TXMLBezPriznakuType bp = telo.bezPriznaku();
        identifikace(k, bp.identifikace(), p);
        if (p.A495) {
            const std::optional<RadekSouhrnu> s = souhrnPomeru(mzdy, p.ID);
            if (!s)
                k.chyba(QStringLiteral("Primární poměr nemá souhrnná data."));
            else
                souhrnData(k, bp.souhrnDataZec(), p, *s, detiPomeru(mzdy, p.ID), vyzivujiciPomeru(mzdy, p.ID));
        }
        pojisteni(k, bp.pojisteni(), p, eldpyPomeru(mzdy, p.ID));
        zbytek(k, bp, p, h);
        kopirujUzel(telo.dokument().documentElement(), fo);

        ++hotovo;
        if (z.prubeh && !z.prubeh(hotovo, int(pomery.size()))) {
            vysledek.preruseno = true;
            return vysledek;
        }
    }
    k.rel = 0;
    if (vysledek.nalezy.empty())
        vysledek.xml = crLf(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n")
                            + zapisPrvek(koren));
    return vysledek;
}

std::vector<NalezKontroly> kontrolaZapisu(db::Database &mzdy, const QString &idPodani, const QString &email)
{
    ZdrojPodani z;
    z.email = email;
    return sestavPodani(mzdy, idPodani, z).nalezy;
}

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
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
    return {};
}

QString sPriponou(const QString &cesta, const char *pripona)
{
    const QFileInfo fi(cesta);
    return fi.dir().filePath(fi.completeBaseName() + QLatin1String(pripona));
}

// A killed run's temporary zips, the library's own names under ours ("….zip.tmp.XXXXXX")
// included: whole reports with every employee's data.
void zametDocasneZipy(const QString &docasny)
{
    const QFileInfo fi(docasny);
    QFile::remove(docasny);
    for (const QFileInfo &f : fi.dir().entryInfoList({fi.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System))
        if (f.fileName().startsWith(fi.fileName() + QLatin1Char('.')) && !QFile::remove(f.filePath()))
            qWarning("left-over temporary zip not removed: %s", qPrintable(f.filePath()));
}

} // namespace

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
    zip_source_t *zdroj = zip_source_file(archiv, QFile::encodeName(CestaKXml).constData(), 0, -1);
    const QByteArray jmeno = QFileInfo(CestaKXml).fileName().toUtf8();
    const zip_int64_t index = zdroj ? zip_file_add(archiv, jmeno.constData(), zdroj, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (zdroj)
            zip_source_free(zdroj);
        zip_discard(archiv);
        return chyba();
    }
    if (zip_set_file_compression(archiv, index, ZIP_CM_DEFLATE, 0) != 0 || zip_close(archiv) != 0) {
        zip_discard(archiv);
        return chyba();
    }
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
    if (xml.isEmpty())
        return;
    for (const char *pripona : {".xml", ".zip", ".html"}) {
        const QString f = sPriponou(xml, pripona);
        if (!QFile::exists(f))
            continue;
        const QString stranou = f + QStringLiteral(".predchozi");
        QFile::remove(stranou);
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
    const QString xml = souborPodani(mzdy, AIDPodani, z.dirVystupy);
    VysledekPodani vysledek;
    SestavaPodani s = sestavPodani(mzdy, AIDPodani, z);
    vysledek.nalezy = std::move(s.nalezy);
    vysledek.preruseno = s.preruseno;
    if (s.preruseno || !vysledek.nalezy.empty()) {
        odsunPredchozi(xml);
        return vysledek;
    }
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
    framework::globals().FXmlSoubor = xml;
    vysledek.xml = xml;
    if (io::Status st = ZazipujXmlSoubor(xml, sPriponou(xml, ".zip")); !st)
        return R::failure(st.error());

    const QString sablona = QDir(z.dirSablony).filePath(kSablonaObalky);
    QFile f(sablona);
    if (!f.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Šablonu obálky %1 nelze přečíst.").arg(QDir::toNativeSeparators(sablona)));
    QByteArray text = f.readAll();
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QFile ulozene(xml);
    if (!ulozene.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Soubor %1 nelze přečíst.").arg(QDir::toNativeSeparators(xml)));
    QByteArray vlozeny = crLf(ulozene.readAll());
    if (!vlozeny.endsWith("\r\n"))
        vlozeny += "\r\n";
    // Split first, so the inserted report is never searched for the mark.
    QByteArray obalka;
    const QByteArray znacka = "#mh#";
    qsizetype od = 0;
    const QByteArray sablonaText = crLf(text);
    for (qsizetype i; (i = sablonaText.indexOf(znacka, od)) >= 0; od = i + znacka.size())
        obalka += sablonaText.mid(od, i - od) + vlozeny;
    obalka += sablonaText.mid(od);
    if (io::Status st = zapisSoubor(sPriponou(xml, ".html"), QByteArray("\xEF\xBB\xBF") + obalka); !st)
        return R::failure(st.error());
    return vysledek;
}

} // namespace payroll::hlaseni
