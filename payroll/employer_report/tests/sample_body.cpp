/*
 * Fills one relation's form body with a fixed March 2025, in a primary and a secondary variant
 * chosen by one flag. The entry function writes identification, position, attendance and wage
 * itself and leaves the summary and the insurance to two helpers; the summary is written for the
 * primary relation only. The binding objects are passed by value and nothing is returned, so they
 * act as handles and a setter on a copy reaches the caller's document. Several amounts depend on
 * each other across the parts, so a change to one has to be carried through to the others.
 */
#include "sample_body.h"

using namespace payroll::mh;

namespace mht {

namespace {

void souhrn(TXMLSouhrnDataZecBezPriznakuType s)
{
    // The local objects here are handles too: what is set on them lands in the summary without
    // being assigned back to it.
    TXMLPrijmyBezPriznakuType prijmy = s.prijmy();
    prijmy.setZuctovanoCelkem(QStringLiteral("42000"));
    prijmy.setOsvobozenoCelkem(QStringLiteral("1200"));
    prijmy.prispevekZamestnavatele().setPrispevekZelSporeniOsvob(1000);
    prijmy.prispevekZamestnavatele().setPrispevekPenzPripoj(1500);

    TXMLZalohaNaDanType zaloha = s.zalohaNaDan();
    zaloha.setZakladDane(QStringLiteral("42000"));
    // 6300 is 15 percent of the 42000 tax base set above.
    zaloha.setVypoctenaZaloha(QStringLiteral("6300"));
    zaloha.setDanZalohaPoSleve(QStringLiteral("1730"));

    s.setProhlaseniPoplatnika(true);
    TXMLProhlaseniPoplatnikaDaneType prohlaseni = s.prohlaseniPoplatnikaDane();
    prohlaseni.setZakladniSleva(QStringLiteral("2570"));
    prohlaseni.setDanoveZvyhodneniDetiMesic(QStringLiteral("6085"));
    TXMLZvyhodneniDetiMesic deti = prohlaseni.zvyhodneniDetiMesic();
    deti.setVyzivujeJinaOsoba(true);
    const struct {
        // Birth number and birth date have to agree. For a woman the month is raised by 50:
        // 1988-04-12 gives 885412 and 1960-11-02 gives 606102.
        const char *jmeno, *prijmeni, *narozeni, *rodneCislo;
    } osoby[] = {{"Jana", "Nováková", "1988-04-12", "8854121234"}, {"Marie", "Dvořáková", "1960-11-02", "6061025678"}};
    for (const auto &o : osoby) {
        // Each add appends an element and returns its handle, so the array order is the order in
        // the document.
        TXMLOsobaType osoba = deti.jineOsoby().add();
        // Names hold letters outside ASCII and are decoded as UTF-8; read as Latin-1 they would be
        // garbled. Dates and numbers are plain ASCII.
        osoba.setJmeno(QString::fromUtf8(o.jmeno));
        osoba.setPrijmeni(QString::fromUtf8(o.prijmeni));
        osoba.setDatumNarozeni(QLatin1String(o.narozeni));
        osoba.setRodneCislo(QLatin1String(o.rodneCislo));
    }
    // The second child alone has the ZTPP flag, so both of its values occur in the sample. The
    // orders run 1, 2, 3 with the array.
    const struct {
        const char *jmeno, *rodneCislo;
        bool ztpp;
        const char *poradi;
    } dite[] = {{"Petr", "1503150123", false, "1"}, {"Eva", "1755200456", true, "2"}, {"Tomáš", "2001010789", false, "3"}};
    for (const auto &d : dite) {
        TXMLVyzivovaneDite v = deti.vyzivovaneDeti().add();
        v.dite().setJmeno(QString::fromUtf8(d.jmeno));
        v.dite().setPrijmeni(QString::fromUtf8("Novák"));
        v.dite().setRodneCislo(QLatin1String(d.rodneCislo));
        v.setPrukazZtpp(d.ztpp);
        v.setPoradi(QLatin1String(d.poradi));
    }
    prohlaseni.setSlevaDite(QStringLiteral("0"));

    TXMLMzdaCistaBezPriznakuType cista = s.mzdaCista();
    cista.setMzdaCista(QStringLiteral("33270"));
    cista.setSrazkyZeMzdyEvidovany(false);
    cista.srazky().setSrazkaSkodaZec(QStringLiteral("0"));
    cista.srazky().setSrazkaStrava(QStringLiteral("440"));
    cista.srazky().setSrazkaZavazkyZec(QStringLiteral("0"));
    // The employer's 3780 is 9 percent of 42000 and the employee's 1890 is 4.5 percent.
    s.zdravPojZamestnavatel().setZdravotniPojisteni(QStringLiteral("3780"));
    s.zdravPojZamestnanec().setZdravotniPojisteni(QStringLiteral("1890"));
}

// Runs for both relations. The base is 42000 for the primary and 8000 for the secondary, and the
// same figure is repeated in the pension record below.
void pojisteni(TXMLPojisteniBezPriznakuType p, bool primarni)
{
    p.trvani().setPojisteniOd(QStringLiteral("2025-03-01"));
    p.trvani().setPojisteniDo(QStringLiteral("2025-03-31"));
    p.vymerovaciZaklad().setCastkaOdvodPojistneho(primarni ? QStringLiteral("42000") : QStringLiteral("8000"));
    p.vymerovaciZaklad().setPrijemNepojistenaCinnost(primarni ? QStringLiteral("42000") : QStringLiteral("8000"));
    p.vymerovaciZakladParagraf5().setPismenoA(primarni ? QStringLiteral("42000") : QStringLiteral("8000"));

    TXMLEldp eldp = p.eldpSeznam().add();
    // Three characters: the kind of activity, then two marks. "1A0" splits into kind "1" and marks
    // "A" and "0".
    eldp.setKod(primarni ? QStringLiteral("1A0") : QStringLiteral("1B0"));
    eldp.setPlatnostOd(QStringLiteral("2025-03-01"));
    eldp.setPlatnostDo(QStringLiteral("2025-03-31"));
    // Both end days count, so 1 to 31 March makes 31 days, matching the insurance period above and
    // the attendance days in the body.
    eldp.setPocetDnu(QStringLiteral("31"));
    eldp.setVymerovaciZaklad(primarni ? QStringLiteral("42000") : QStringLiteral("8000"));
    if (primarni) {
        // Sickness is the only excluded period, so the total equals it: 3 and 3.
        eldp.vylouceneDny().setVylouceneDobyCelkem(QStringLiteral("3"));
        eldp.vylouceneDny().setDocasNeschopnost(QStringLiteral("3"));
    }

    p.pojisteniZamestnanec().setSocialniPojisteni(primarni ? QStringLiteral("3010") : QStringLiteral("568"));
    // 24.8 percent of the base: 10416 from 42000 and 1984 from 8000.
    p.pojisteniZamestnavatel().setSocialniPojisteni(primarni ? QStringLiteral("10416") : QStringLiteral("1984"));
    p.slevaZamestnance().setSlevaZamestnanceEvidovana(false);
    p.slevaZamestnance().setSlevaZamestnanceOvoZelEvidovana(false);
    // The flag and the breakdown below hang on the same condition; change them together, or the
    // form would announce a relief without its details or the reverse.
    p.slevaZamestnavatele().setSlevaZamestnavateleEvidovana(primarni);
    if (primarni) {
        p.slevaZamestnavatele().slevaZamestnavateleRozpad().setPracovniDobaKratsi(0.5);
        p.slevaZamestnavatele().slevaZamestnavateleRozpad().setDuvodUplatneni(QStringLiteral("A"));
    }
}

} // namespace

// Expects the body of one person form. Both variants carry the same ikMpsv and differ in idPpv, so
// together they describe one person with two relations.
void naplnVzor(TXMLBezPriznakuType telo, bool primarni)
{
    telo.identifikace().setIkMpsv(QStringLiteral("1234567890"));
    telo.identifikace().setIdPpv(primarni ? QStringLiteral("123456") : QStringLiteral("123457"));
    if (primarni)
        souhrn(telo.souhrnDataZec());
    pojisteni(telo.pojisteni(), primarni);

    TXMLVykonavanaPoziceType pozice = telo.vykonavanaPozice();
    pozice.mistoVykonuPrace().setObec(QStringLiteral("Brno"));
    pozice.mistoVykonuPrace().setKodObce(QStringLiteral("582786"));
    pozice.mistoVykonuPrace().setKodStatu(QStringLiteral("CZ"));
    pozice.setUplatnujiPrispevekApz(false);
    pozice.setFunkcniPozitky(false);
    pozice.setDocasnePrideleniEvidovano(false);
    pozice.fondPracovniDoby().setStanovenyFond(168);
    // The set fund stays 168 in both variants; the agreed fund and the weekly time are what make
    // the secondary relation the shorter one.
    pozice.fondPracovniDoby().setSjednanyFond(primarni ? 168 : 40);
    pozice.fondPracovniDoby().setStanovenaTydenniDoba(primarni ? 37.5 : 10);

    TXMLPrubehZamestnaniBezPriznakuType prubeh = telo.prubehZamestnani();
    prubeh.odpracovaneDny().setDnyEvidencniStav(QStringLiteral("31"));
    prubeh.odpracovaneHodiny().setPocet(primarni ? 152.5 : 0);
    if (primarni)
        prubeh.odpracovaneHodiny().rozpad().setPrescas(4);

    telo.prijem().dan().setZakladDane(primarni ? QStringLiteral("42000") : QStringLiteral("0"));

    TXMLMzdaBezPriznakuType mzda = telo.mzda();
    // Wage and compensation add up to the relation's base: 36000 + 6000 = 42000 for the primary, 0
    // + 8000 = 8000 for the secondary.
    mzda.setMzdaZuctovana(primarni ? QStringLiteral("36000") : QStringLiteral("0"));
    // The secondary relation has a wage of zero, so there is nothing to break down and the element
    // is left out.
    if (primarni) {
        TXMLMzdaRozpadType rozpad = mzda.mzdaRozpad();
        rozpad.setTarif(QStringLiteral("34000"));
        rozpad.setOdmenyPravidelne(QStringLiteral("0"));
        rozpad.setOdmenyNepravidelne(QStringLiteral("1000"));
        rozpad.priplatky().setCelkem(QStringLiteral("500"));
        rozpad.priplatky().setPrescas(QStringLiteral("500"));
        rozpad.priplatky().setNocni(QStringLiteral("0"));
        rozpad.priplatky().setSobotaNedele(QStringLiteral("500"));
        rozpad.priplatky().setSvatek(QStringLiteral("0"));
    }
    TXMLNahradyType nahrady = mzda.nahrady();
    // The parts below make up this total: 4500 holiday and 1500 sickness for the primary, 8000
    // holiday alone for the secondary.
    nahrady.setMzdyZuctovane(primarni ? QStringLiteral("6000") : QStringLiteral("8000"));
    nahrady.setDovolena(primarni ? QStringLiteral("4500") : QStringLiteral("8000"));
    nahrady.setSvatky(QStringLiteral("0"));
    nahrady.setPrekazkyZamestnavatel(QStringLiteral("0"));
    nahrady.setPrekazkyZamestnanec(QStringLiteral("0"));
    // Goes with the three days of sickness in the primary pension record; the secondary one has
    // none.
    if (primarni)
        nahrady.setDocasnaNeschopnost(QStringLiteral("1500"));
    mzda.odmeny().setPohotovost(QStringLiteral("0"));
    mzda.vydelek().setVydelekPrumernyHod(primarni ? 215.37 : 198.4);
}

} // namespace mht
