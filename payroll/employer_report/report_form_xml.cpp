/*
 * Fills the parts of one relation's form from rows already read from the database. Nearly every
 * value goes through the shared Kontrola, which returns the text or number to write or an empty
 * optional, and a setter runs only when there is something to write. The functions return nothing
 * and take the form elements by value, so those objects act as handles and the result lives in the
 * document behind them. They pass no data to each other; their only common state is the Kontrola.
 * The conditions around the setters decide which values belong to the month at all.
 */
#include "payroll/employer_report/report_form_xml.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace payroll::hlaseni::zapis {

// Identifies the relation in one of two exclusive ways: by the pair of numbers A051 and A228, or
// by name, birth date, start date and kind of activity. Both numbers must be filled for the first
// way. With A051 filled and A228 blank, the personal data are written and A051 stays out of the
// form.
void identifikace(Kontrola &k, TXMLIdentifikaceType id, const RadekPomeru &p)
{
    if (!p.A051.trimmed().isEmpty() && !p.A228.trimmed().isEmpty()) {
        if (auto v = k.text(cisla(10, 10), "A051", "ikMpsv", p.A051.trimmed()))
            id.setIkMpsv(*v);
        if (auto v = k.text(cisla(1, 22), "A228", "idPpv", p.A228.trimmed()))
            id.setIdPpv(*v);
        // Leaves even if the check gave nothing for one of the numbers, so personal data never
        // stand in for a refused number and the two ways are not mixed.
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

// Writes income, tax, the taxpayer's declaration, net pay with deductions, and health insurance
// from the summary row. The relation row is needed only for its kind of activity. Three values
// steer the rest: A286 opens the details of income, A307 chooses the kind of tax, and A419 opens
// the tax reliefs with the lists of children and other persons.
void souhrnData(Kontrola &k, TXMLSouhrnDataZecBezPriznakuType sd, const RadekPomeru &p, const RadekSouhrnu &s,
                const std::vector<RadekDitete> &deti, const std::vector<RadekVyzivujiciho> &jini)
{
    if (auto v = k.cele(kN14, "A286", "zuctovanoCelkem", s.A286))
        sd.prijmy().setZuctovanoCelkem(*v);
    // The total above is passed to the check even when it is 0, but its parts only when it is
    // positive. With A286 = 0 and A292 = 500, the 500 neither reaches the form nor is checked.
    if (s.A286 > 0) {
        if (s.A289 > 0)
            if (auto v = k.cele(kN14, "A289", "osvobozenoCelkem", s.A289))
                sd.prijmy().setOsvobozenoCelkem(*v);
        // The comparison is exact apart from surrounding blanks: a lower-case "s" does not match.
        if (p.A239.trimmed() == u"S" && s.A416 > 0)
            if (auto v = k.cele(kN8, "A416", "odmenyNerezident", s.A416))
                sd.prijmy().setOdmenyNerezident(*v);
        // Handles one employer contribution. The parent element is requested only after the amount
        // has proved positive and passed the check, so a month without contributions does not
        // touch it here.
        const auto prispevek = [&](int hodnota, const char *sloupec, const char *prvek, auto zapis) {
            if (hodnota > 0)
                if (auto v = k.cele(kN14, sloupec, prvek, hodnota))
                    zapis(sd.prijmy().prispevekZamestnavatele(), *v);
        };
        using PZ = TXMLPrispevekZamestnavateleType;
        // Some setters take a number and others the checked text, so each contribution brings its
        // own small lambda. When adding one, match the setter's parameter type.
        prispevek(s.A417, "A417", "prispevekZelSporeniOsvob", [](PZ z, const QString &v) { z.setPrispevekZelSporeniOsvob(v.toInt()); });
        prispevek(s.A418, "A418", "prispevekZelPojDlPece", [](PZ z, const QString &v) { z.setPrispevekZelPojDlPece(v); });
        prispevek(s.A292, "A292", "prispevekPenzPripoj", [](PZ z, const QString &v) { z.setPrispevekPenzPripoj(v.toInt()); });
        prispevek(s.A293, "A293", "prispevekDoplnPenzPripoj", [](PZ z, const QString &v) { z.setPrispevekDoplnPenzPripoj(v.toInt()); });
        prispevek(s.A294, "A294", "prispevekPenzPoj", [](PZ z, const QString &v) { z.setPrispevekPenzPoj(v.toInt()); });
        prispevek(s.A295, "A295", "prispevekZivotPoj", [](PZ z, const QString &v) { z.setPrispevekZivotPoj(v); });
        prispevek(s.A296, "A296", "prispevekDip", [](PZ z, const QString &v) { z.setPrispevekDip(v); });
    }

    // Either the advance tax or the special rate is written, never both. With A307 = 0 the values
    // A297, A298 and A305 are passed on, zeros included. With A307 = 5000 they are left out
    // whatever they hold, and 5000 becomes the tax base under the special rate.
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
        // The withheld tax also needs a positive total income. With A307 = 5000 and A286 = 0, the
        // base is written without it.
        if (s.A286 > 0 && s.A309 > 0)
            if (auto v = k.cele(kN14, "A309", "srazenaDan", s.A309))
                sd.zvlastniSazbaDane().setSrazenaDan(*v);
    }

    // The flag is written for both answers. Everything inside the block below, including both
    // lists of persons, depends on it being true.
    sd.setProhlaseniPoplatnika(s.A419);
    if (s.A419) {
        TXMLProhlaseniPoplatnikaDaneType pd = sd.prohlaseniPoplatnikaDane();
        if (auto v = k.cele(kN14, "A299", "zakladniSleva", s.A299))
            pd.setZakladniSleva(*v);
        // These three reliefs are tested against 0 rather than for being positive, so a negative
        // amount still reaches the check instead of being dropped silently.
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
        // A non-empty list forces the flag to true, so the form cannot list another supporting
        // person while denying that there is one. With A453 false and one row in jini, true is
        // written.
        zd.setVyzivujeJinaOsoba(s.A453 || !jini.empty());
        for (const RadekVyzivujiciho &j : jini) {
            // The entry is added before its values are checked, so each row yields one entry even
            // when some of its values are refused.
            TXMLOsobaType o = zd.jineOsoby().add();
            if (auto v = k.text(kJmeno, "A441", "jmeno", j.A441.trimmed()))
                o.setJmeno(*v);
            if (auto v = k.text(kJmeno, "A442", "prijmeni", j.A442.trimmed()))
                o.setPrijmeni(*v);
            if (auto v = k.den("A443", "datumNarozeni", j.A443, false))
                o.setDatumNarozeni(*v);
            // The slash is removed before the check, so a number entered as 123456/7890 is checked
            // and written as 1234567890.
            if (auto v = k.text(cisla(9, 10), "A444", "rodneCislo", j.A444.trimmed().remove(QLatin1Char('/')), false))
                o.setRodneCislo(*v);
        }
        for (const RadekDitete &d : deti) {
            // As with the other persons, the entry exists before the checks. The name and number
            // belong to the nested child element, while the card flag and the order belong to the
            // entry itself.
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

    // From here on nothing depends on the declaration: net pay, deductions and health insurance
    // are handled for each summary.
    TXMLMzdaCistaBezPriznakuType mc = sd.mzdaCista();
    if (auto v = k.cele(kN8, "A344", "mzdaCista", s.A344))
        mc.setMzdaCista(*v);
    // The flag only states that deductions are recorded. The three amounts below are checked and
    // written independently of it, zeros included.
    mc.setSrazkyZeMzdyEvidovany(s.A116);
    if (auto v = k.cele(kN14, "A351", "srazkaSkodaZec", s.A351))
        mc.srazky().setSrazkaSkodaZec(*v);
    if (auto v = k.cele(kN14, "A352", "srazkaStrava", s.A352))
        mc.srazky().setSrazkaStrava(*v);
    if (auto v = k.cele(kN14, "A353", "srazkaZavazkyZec", s.A353))
        mc.srazky().setSrazkaZavazkyZec(*v);
    // The same element name occurs under two parents: A482 is the employer's part of health
    // insurance, A371 the employee's. Only the parent tells them apart.
    if (auto v = k.cele(kN12, "A482", "zdravotniPojisteni", s.A482))
        sd.zdravPojZamestnavatel().setZdravotniPojisteni(*v);
    if (auto v = k.cele(kN12, "A371", "zdravotniPojisteni", s.A371))
        sd.zdravPojZamestnanec().setZdravotniPojisteni(*v);
}

// Writes the insurance period, the assessment bases, one entry per pension record, the social
// insurance of both sides and the discounts. Each pension record is handled by one of two
// branches, depending on whether it has a usable code.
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
    // The error is recorded and the function goes on, so the remaining insurance values are still
    // checked in the same run.
    if (eldp.empty())
        k.chyba(QStringLiteral("Poměr nemá záznam ELDP."));
    for (const RadekEldp &e : eldp) {
        TXMLEldp z = po.eldpSeznam().add();
        // Checked before the record's other values, because the code chooses the branch. A code
        // for which the check returns nothing takes the same path as a blank one.
        const std::optional<QString> kod = k.text(kKodEldp, "A240", "kod", e.A240.trimmed(), false);
        if (kod)
            z.setKod(*kod);
        // Without its code a record holds no period, base or excluded days; the schema still
        // wants its days, which may then only be 0.
        if (!kod) {
            // The reason is shared by the messages of this branch, so they name the same cause.
            const QString proc = QStringLiteral("není-li uveden kód ELDP (10240)");
            k.bezHodnoty("A356", "pocetDnu", e.A356, proc);
            // The constant is written whatever the row holds. A row with A356 = 31 and no code has
            // its 31 handed to bezHodnoty above, while the form gets 0.
            z.setPocetDnu(QStringLiteral("0"));
            // The first entry names std::tuple because the element type of the list is deduced
            // from it; the other braces are converted to that type. A value added here must
            // therefore be convertible to double.
            for (const auto &[sloupec, prvek, hodnota] :
                 {std::tuple{"A245", "vymerovaciZaklad", double(e.A245)}, {"A357", "vylouceneDobyCelkem", double(e.A357)},
                  {"A358", "docasNeschopnost", double(e.A358)}, {"A359", "penezitaPomocMaterstvi", double(e.A359)},
                  {"A360", "osetrovaniClenaRodiny", double(e.A360)}})
                k.bezHodnoty(sloupec, prvek, hodnota, proc);
            // One date is enough to raise the error, and a single message covers both.
            if (e.A241.isValid() || e.A242.isValid())
                k.chyba(QStringLiteral("10241 platnostOd, 10242 platnostDo: nesmí být uvedeny, %1.").arg(proc));
        } else {
            if (auto v = k.den("A241", "platnostOd", e.A241, false))
                z.setPlatnostOd(*v);
            if (auto v = k.den("A242", "platnostDo", e.A242, false))
                z.setPlatnostDo(*v);
            if (auto v = k.cele(cisla(1, 0), "A356", "pocetDnu", e.A356))
                z.setPocetDnu(*v);
            if (auto v = k.cele(kN10, "A245", "vymerovaciZaklad", e.A245))
                z.setVymerovaciZaklad(*v);
            // A357 is the total of the excluded days and opens its parts. With A357 = 10 and A358
            // = 10, the total and A358 are written and the zero parts left out. With A357 = 0, a
            // filled A358 is not looked at.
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
        }
        // The days § 18(7) of the sickness insurance act excludes, apart from those of § 16(4).
        if (e.A366 > 0) {
            // This group stands outside the branch on the code, so it is handled for records
            // without a code as well. A366 opens the three parts below in the way A357 opens its
            // own.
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
    // The flags for discounts are written for both answers, the details only when the flag is
    // true. A546 is a flag alone and has no amount here.
    po.slevaZamestnance().setSlevaZamestnanceEvidovana(p.A490);
    if (p.A490)
        if (auto v = k.cele(kN12, "A491", "vyseSlevy", p.A491))
            po.slevaZamestnance().slevaZamestnance().setVyseSlevy(*v);
    po.slevaZamestnance().setSlevaZamestnanceOvoZelEvidovana(p.A546);
    po.slevaZamestnavatele().setSlevaZamestnavateleEvidovana(p.A372);
    if (p.A372) {
        // The shorter working time and the reason for the discount are checked only when A372 is
        // set, so values left over in the row do not matter otherwise.
        if (auto v = k.desetinne("A373", "pracovniDobaKratsi", p.A373, 4, 2))
            po.slevaZamestnavatele().slevaZamestnavateleRozpad().setPracovniDobaKratsi(*v);
        if (auto v = k.text(kJedenZnak, "A374", "duvodUplatneni", p.A374.trimmed()))
            po.slevaZamestnavatele().slevaZamestnavateleRozpad().setDuvodUplatneni(*v);
    }
}

// Writes what remains of the form: the position with its place of work and working time, the days
// and hours of the month, the tax base and the wage with its compensation. The report header
// serves only for the pay date. Totals come before their parts, and a total that is not positive
// usually keeps the parts out.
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
    // The hours worked are passed on even when 0, but their breakdown needs a positive total.
    // Overtime is then checked even at 0, unlike the mining and risk values after it.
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
        // A valid date is itself the sign that there is something to report, so no separate flag
        // is consulted.
        if (p.A272.isValid())
            if (auto v = k.den("A272", "expoziceNpeDosazeniDatum", p.A272))
                pz.odpracovaneHodiny().rozpad().hornictvi().setExpoziceNpeDosazeniDatum(*v);
        if (p.A273 > 0) {
            if (auto v = k.desetinne("A273", "hodinyOdpracovanePocet", p.A273, 8, 3))
                pz.odpracovaneHodiny().rozpad().riziko().setHodinyOdpracovanePocet(*v);
            // Commas, semicolons and blanks separate the categories, and a run of them counts as
            // one separator. "2, 3;4" gives 2, 3 and 4. Empty pieces at the ends are skipped, so a
            // trailing comma adds no category.
            const QStringList kategorie = p.A274.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
            // The loop below does not run for an empty list, so the check is called once with an
            // empty text to let it see that risk hours have no category. Its result is
            // deliberately not written.
            if (kategorie.isEmpty())
                k.text(Typ{".{1,3}"}, "A274", "kategorizaceRizika", QString());
            for (const QString &kat : kategorie)
                if (auto v = k.text(Typ{".{1,3}"}, "A274", "kategorizaceRizika", kat))
                    pz.odpracovaneHodiny().rozpad().riziko().kategorizaceRizika().add(*v);
        }
    }
    // The hours not worked belong to every month's report; their parts and the obstacles only
    // to a month with some.
    if (auto v = k.desetinne("A275", "hodinyNeodpracCelkem", p.A275, 8, 3))
        pz.neodpracovaneHodiny().setHodinyNeodpracCelkem(*v);
    // One row of the table of hours: the column and element for messages, the value, and the
    // setter to call once the value has passed.
    struct Cast {
        const char *sloupec, *prvek;
        double hodnota;
        bool vzdy; // written as 0 too when the month has hours not worked
        // Lambdas have distinct types, so std::function is what lets them share one array. They
        // capture pz by reference and are used only inside this function.
        std::function<void(double)> zapis;
    };
    const Cast casti[] = {
        {"A276", "hodinyNeodpracNahrada", p.A276, false, [&](double v) { pz.neodpracovaneHodiny().setHodinyNeodpracNahrada(v); }},
        {"A277", "hodinyNeodpracBezNahrady", p.A277, false, [&](double v) { pz.neodpracovaneHodiny().setHodinyNeodpracBezNahrady(v); }},
        {"A278", "hodinyNeodpracNeschop", p.A278, false, [&](double v) { pz.neodpracovaneHodiny().setHodinyNeodpracNeschop(v); }},
        {"A279", "hodinyNeodpracDovol", p.A279, true, [&](double v) { pz.neodpracovaneHodiny().setHodinyNeodpracDovol(v); }},
        {"A280", "hodinyNeodpracOcr", p.A280, false, [&](double v) { pz.neodpracovaneHodiny().setHodinyNeodpracOcr(v); }},
        {"A471", "prekazkaZamestnanec", p.A471, true, [&](double v) { pz.prekazkyVPraci().setPrekazkaZamestnanec(v); }},
        {"A472", "prekazkaZamestnavatel", p.A472, true, [&](double v) { pz.prekazkyVPraci().setPrekazkaZamestnavatel(v); }},
    };
    // The limit is half of 0.001, the smallest step at three decimals, so rounding noise counts as
    // zero: 0.0004 is no hours, 0.001 is some. The absolute value makes a negative total count as
    // hours too.
    const bool neodpracovano = std::fabs(p.A275) > 0.0005;
    // Without hours not worked, each part goes to bezHodnoty and none is written. Otherwise a part
    // is written when it is positive or marked vzdy. With A275 = 8 and both A276 and A279 at 0,
    // A279 is written as 0 and A276 is left out.
    for (const Cast &c : casti) {
        if (!neodpracovano)
            k.bezHodnoty(c.sloupec, c.prvek, c.hodnota, QStringLiteral("je-li celkový počet neodpracovaných hodin (10275) 0"));
        else if (c.vzdy || c.hodnota > 0)
            if (auto v = k.desetinne(c.sloupec, c.prvek, c.hodnota, 8, 3))
                c.zapis(*v);
    }

    if (auto v = k.cele(kN14, "A535", "zakladDane", p.A535))
        telo.prijem().dan().setZakladDane(*v);
    // The pay date matters only in the month of the employer's specific legal fact.
    if (!h.A408.trimmed().isEmpty() && h.A410.isValid())
        if (auto v = k.den("A410", "vyplatniTermin", h.A410))
            telo.prijem().specifickaSkutecnost().setVyplatniTermin(*v);

    TXMLMzdaBezPriznakuType m = telo.mzda();
    if (auto v = k.cele(kN8, "A328", "mzdaZuctovana", p.A328))
        m.setMzdaZuctovana(*v);
    // The breakdown exists only beside a positive wage, but then all its items are passed on,
    // zeros included. A new item of the wage belongs in this block.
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
    // Compensation does not depend on the wage above: a month spent wholly on leave can have A328
    // = 0 and still a filled A338.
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
    // The only compensation item left out at 0; the others are passed on at 0 as well. A negative
    // amount still reaches the check.
    if (p.A342 != 0)
        if (auto v = k.cele(kN8, "A342", "docasnaNeschopnost", p.A342))
            n.setDocasnaNeschopnost(*v);
    if (auto v = k.cele(kN8, "A343", "pohotovost", p.A343))
        m.odmeny().setPohotovost(*v);
    if (auto v = k.desetinne("A345", "vydelekPrumernyHod", p.A345, 11, 3))
        m.vydelek().setVydelekPrumernyHod(*v);
}


} // namespace payroll::hlaseni::zapis
