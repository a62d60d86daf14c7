/*
 * Builds the table rows for the checks that look at one person form, alone or against the report's
 * month, year and fill-in date. Each row pairs a catalogue number with a function that gets the
 * report and one form and returns a description of the breach, or an empty string when the form
 * passes. The rows hold no results and share nothing that changes, so no check relies on another
 * having run; several rules are split over neighbouring checks that cover each other's gaps.
 * Checks on pension records go through one helper that runs a test over each record of the form
 * and joins what it finds.
 */
#include "payroll/employer_report/tests/catalog_nodes.h"

#include <QSet>

namespace payroll::hlaseni::katalog {

namespace {

// Path from the form body to the repeated pension records; kazdeEldp walks it, and the paths
// inside the tests it runs are relative to one such record.
const QString kEldp = QStringLiteral("pojisteni/eldpSeznam/eldp");
// A prefix, not an element: the closing slash lets a child's name be appended directly.
const QString kNeodpr = QStringLiteral("prubehZamestnani/neodpracovaneHodiny/");
// Shared by the checks on children, so that order, age and identification are judged over the same
// list.
const QString kDeti = QStringLiteral("souhrnDataZec/prohlaseniPoplatnikaDane/zvyhodneniDetiMesic/vyzivovaneDeti/vyzivovaneDite");

// Runs k over each pension record of the form and joins the non-empty answers. A form without
// records gives an empty string and so passes; a check that needs a record to exist can't rely on
// this helper. k is called only before the return, so the tests may capture the caller's locals by
// reference.
QString kazdeEldp(const Formular &f, const std::function<QString(const Uzel &)> &k)
{
    QStringList chyby;
    for (const Uzel &e : f.telo.vse(kEldp))
        if (const QString c = k(e); !c.isEmpty())
            chyby << c;
    // Two faulty records still make one description, as in "1. část; 2. část", without saying
    // which record each part came from.
    return chyby.join(QStringLiteral("; "));
}

// Elements whose value is a number of days in the month.
const QStringList kDnyMesice{
    QStringLiteral("vylouceneDny/vylouceneDobyCelkem"), QStringLiteral("vylouceneDny/docasNeschopnost"),
    QStringLiteral("vylouceneDny/penezitaPomocMaterstvi"), QStringLiteral("vylouceneDny/osetrovaniClenaRodiny"),
    QStringLiteral("vylouceneDny/otcovska"), QStringLiteral("vylouceneDny/vyloucenePar16"),
    QStringLiteral("vylouceneDny/vyloucenePar18"), QStringLiteral("vylouceneDny/omluvenaNepritomnost"),
    QStringLiteral("vylouceneDny/pracovniNeschopnost"), QStringLiteral("vylouceneDny/vyplaceniDavek"),
    QStringLiteral("odecitaneDny/odecitaneDobyCelkem"), QStringLiteral("odecitaneDny/pracovniNeschopnost"),
    QStringLiteral("odecitaneDny/materstvi"), QStringLiteral("odecitaneDny/osetrovaniSNarokem"),
    QStringLiteral("odecitaneDny/osetrovaniBezNaroku"), QStringLiteral("odecitaneDny/otcovska"),
    QStringLiteral("odecitaneDny/neplaceneVolno"), QStringLiteral("odecitaneDny/neomluveneAbsence")};

} // namespace

// Appends the form checks to r and leaves the rows already there alone. The number given to F is
// what a breach carries and what the scenario figure compares with its exclusions, so it must stay
// the catalogue's number; the position in the list carries no meaning for the checks themselves.
void pridejKontrolyFormulare(std::vector<Radek> &r)
{
    // The middle member of the row stays empty because these checks work form by form. The
    // function is moved into the table and outlives this call, so a check may capture only by
    // value here, never a local by reference.
    const auto F = [&](int c, KontrolaFormulare k) { r.push_back({c, {}, std::move(k)}); };
    using P = const Podani &;
    using Fo = const Formular &;

    // Hours and the working-time fund.
    F(20, [](P, Fo f) {
        // Overtime is part of the hours worked. The 0.0005 absorbs floating-point noise in hours:
        // against 8 hours, 8.0004 of overtime passes and 8.001 is a breach.
        const Uzel h = f.telo[QStringLiteral("prubehZamestnani/odpracovaneHodiny")];
        return pokud(h.nebo0(QStringLiteral("rozpad/prescas")) > h.nebo0(QStringLiteral("pocet")) + 0.0005,
                     QStringLiteral("přesčas nad odpracovanými hodinami"));
    });
    // Evaluated where both are stated.
    F(23, [](P, Fo f) {
        // Read with cislo, not nebo0, so that an hour count left out stays distinct from a zero. A
        // form that gives holiday hours alone isn't compared with a zero total.
        const auto s = f.telo.cislo(kNeodpr + QStringLiteral("hodinyNeodpracNahrada"));
        const auto d = f.telo.cislo(kNeodpr + QStringLiteral("hodinyNeodpracDovol"));
        return pokud(s && d && *d > *s + 0.0005, QStringLiteral("dovolená nad hodinami s náhradou"));
    });
    // Only the presence of the surcharge element is tested, not its amount; whether the surcharges
    // add up is left to check 29.
    F(36, [](P, Fo f) {
        return pokud(f.telo.nebo0(QStringLiteral("prubehZamestnani/odpracovaneHodiny/rozpad/prescas")) > 0 &&
                         !f.telo.ma(QStringLiteral("mzda/mzdaRozpad/priplatky/prescas")),
                     QStringLiteral("přesčas bez příplatku za přesčas"));
    });
    // Risk hours are held against the hours worked rounded up to a whole hour, so 161 risk hours
    // pass beside 160.5 worked, while 162 do not. No tolerance is added, as the rounding already
    // gives the slack.
    F(57, [](P, Fo f) {
        const Uzel h = f.telo[QStringLiteral("prubehZamestnani/odpracovaneHodiny")];
        return pokud(h.nebo0(QStringLiteral("rozpad/riziko/hodinyOdpracovanePocet")) > std::ceil(h.nebo0(QStringLiteral("pocet"))),
                     QStringLiteral("rizikové hodiny nad odpracovanými"));
    });
    // This and the next two checks refuse negative values only; a zero fund or weekly time passes.
    F(94, [](P, Fo f) { return pokud(f.telo.nebo0(QStringLiteral("vykonavanaPozice/fondPracovniDoby/stanovenyFond")) < 0, QStringLiteral("záporný fond")); });
    F(95, [](P, Fo f) { return pokud(f.telo.nebo0(QStringLiteral("vykonavanaPozice/fondPracovniDoby/sjednanyFond")) < 0, QStringLiteral("záporný fond")); });
    F(96, [](P, Fo f) { return pokud(f.telo.nebo0(QStringLiteral("vykonavanaPozice/fondPracovniDoby/stanovenaTydenniDoba")) < 0, QStringLiteral("záporná doba")); });
    // Two checks with the same rule, one for each kind of obstacle. Each obstacle is compared with
    // the agreed fund on its own, so their sum may exceed it. prvek is captured by value because
    // the check runs long after the loop has ended; the pointer stays valid since it points to a
    // string literal.
    for (const auto &[c, prvek] : {std::pair{144, "prekazkaZamestnanec"}, {145, "prekazkaZamestnavatel"}})
        F(c, [prvek](P, Fo f) {
            return pokud(f.telo.nebo0(QStringLiteral("prubehZamestnani/prekazkyVPraci/") + QLatin1String(prvek)) >
                             f.telo.nebo0(QStringLiteral("vykonavanaPozice/fondPracovniDoby/sjednanyFond")) + 0.0005,
                         QStringLiteral("%1 nad sjednaným fondem").arg(QLatin1String(prvek)));
        });
    // With zero hours worked the breakdown element must be missing as a whole; with other hours
    // nothing is asked here.
    F(282, [](P, Fo f) {
        const Uzel h = f.telo[QStringLiteral("prubehZamestnani/odpracovaneHodiny")];
        return h.nebo0(QStringLiteral("pocet")) != 0 ? QString()
                                                      : zadneZ(h, {QStringLiteral("rozpad")}, QStringLiteral("bez odpracovaných hodin"));
    });
    // The counterpart of 282 for hours not worked: when their total is zero, none of the partial
    // counts may appear. The two obstacle elements live outside the kNeodpr branch but fall under
    // the same rule.
    F(286, [](P, Fo f) {
        if (f.telo.nebo0(kNeodpr + QStringLiteral("hodinyNeodpracCelkem")) != 0)
            return QString();
        return zadneZ(f.telo,
                      {kNeodpr + QStringLiteral("hodinyNeodpracNahrada"), kNeodpr + QStringLiteral("hodinyNeodpracNeschop"),
                       kNeodpr + QStringLiteral("hodinyNeodpracBezNahrady"), kNeodpr + QStringLiteral("hodinyNeodpracDovol"),
                       kNeodpr + QStringLiteral("hodinyNeodpracOcr"), QStringLiteral("prubehZamestnani/prekazkyVPraci/prekazkaZamestnanec"),
                       QStringLiteral("prubehZamestnani/prekazkyVPraci/prekazkaZamestnavatel")},
                      QStringLiteral("bez neodpracovaných hodin"));
    });
    // Compared with the day the report was filled in, not with the end of the month; the fill-in
    // day itself passes.
    F(56, [](P p, Fo f) {
        const QDate d = f.telo.den(QStringLiteral("prubehZamestnani/odpracovaneHodiny/rozpad/hornictvi/expoziceNpeDosazeniDatum"));
        return pokud(d.isValid() && d > p.vyplneno, QStringLiteral("expozice po vyplnění"));
    });
    // One kind of shift is enough to support the exposure date, so a form with only smenyUran or
    // only smenyOstatni passes.
    F(259, [](P, Fo f) {
        const Uzel h = f.telo[QStringLiteral("prubehZamestnani/odpracovaneHodiny/rozpad/hornictvi")];
        return pokud(h.ma(QStringLiteral("expoziceNpeDosazeniDatum")) && !h.ma(QStringLiteral("smenyUran")) &&
                         !h.ma(QStringLiteral("smenyOstatni")),
                     QStringLiteral("expozice bez směn"));
    });

    // The wage.
    F(29, [](P, Fo f) {
        // The total is only bounded from below, because the element also holds surcharges outside
        // this sum, such as the one for overtime. With 100 for nights, 150 for weekends and 80 for
        // holidays, a total of 330 or more passes and 300 is a breach.
        const Uzel pr = f.telo[QStringLiteral("mzda/mzdaRozpad/priplatky")];
        return pokud(pr.jeTu() && pr.nebo0(QStringLiteral("celkem")) + 0.0005 < pr.nebo0(QStringLiteral("nocni")) +
                                                                                      pr.nebo0(QStringLiteral("sobotaNedele")) +
                                                                                      pr.nebo0(QStringLiteral("svatek")),
                     QStringLiteral("příplatky celkem pod součtem"));
    });

    // The insurance period and the pension records.
    F(43, [](P p, Fo f) {
        // Each comparison runs only on valid dates, so an open end leaves just the test against
        // the fill-in date. A start after the end is reported here and again by 44, which tests
        // the same pair from the other side; a scenario that breaks the order on purpose has to
        // exclude both.
        const QDate od = f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniOd")), do_ = f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniDo"));
        return pokud(od.isValid() && ((do_.isValid() && od > do_) || od > p.vyplneno), QStringLiteral("chybné datum od"));
    });
    F(44, [](P p, Fo f) {
        const QDate od = f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniOd")), do_ = f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniDo"));
        return pokud(do_.isValid() && ((od.isValid() && do_ < od) || do_ > p.vyplneno), QStringLiteral("chybné datum do"));
    });
    // Both dates must fall in the reported month, its first and last day included. The loop stops
    // at the first date outside, so when both are wrong only pojisteniOd is named.
    F(299, [](P p, Fo f) {
        for (const QString &c : {QStringLiteral("pojisteni/trvani/pojisteniOd"), QStringLiteral("pojisteni/trvani/pojisteniDo")}) {
            const QDate d = f.telo.den(c);
            if (d.isValid() && (d < p.prvni() || d > p.posledni()))
                return QStringLiteral("%1 mimo měsíc").arg(c);
        }
        return QString();
    });
    // Exactly 30 still passes.
    F(45, [](P, Fo f) {
        return pokud(f.telo.nebo0(QStringLiteral("pojisteni/slevaZamestnavatele/slevaZamestnavateleRozpad/pracovniDobaKratsi")) > 30,
                     QStringLiteral("kratší doba nad 30 hodin"));
    });
    F(50, [](P, Fo f) { return kazdeEldp(f, [](const Uzel &e) { return pokud(e.nebo0(QStringLiteral("vymerovaciZaklad")) < 0, QStringLiteral("záporný základ")); }); });
    // The limit is the real length of the reported month: 31 days pass in a July report and are a
    // breach in a June one.
    F(58, [](P p, Fo f) {
        return kazdeEldp(f, [&](const Uzel &e) {
            return pokud(e.nebo0(QStringLiteral("pocetDnu")) > p.prvni().daysInMonth(), QStringLiteral("dnů nad délkou měsíce"));
        });
    });
    // Unlike the checks that stop at the first fault, this one collects each element over the
    // month's length, so the description names all the offending paths of a record.
    F(98, [](P p, Fo f) {
        return kazdeEldp(f, [&](const Uzel &e) {
            QStringList nad;
            for (const QString &c : kDnyMesice)
                if (e.nebo0(c) > p.prvni().daysInMonth())
                    nad << c;
            return nad.join(QStringLiteral(", "));
        });
    });
    // The parts are tried in order and the first that fails is the one reported, so a record can
    // break several and show one. The order matters for the last part: a code whose second
    // position is neither D nor P, with 0 days, 0 excluded days and a base of 5000, already stops
    // at part 2, since 0 equals 0. Part 5 is reached only when the excluded days differ from zero.
    F(59, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            const QString kod = e.text(QStringLiteral("kod"));
            const QChar druha = druhaPozice(kod);
            // The base is also read as a number here, but part 1 asks for the element itself: a
            // stated base of 0 satisfies it.
            const double dny = e.nebo0(QStringLiteral("pocetDnu")), vz = e.nebo0(QStringLiteral("vymerovaciZaklad"));
            const double vyloucene = e.nebo0(QStringLiteral("vylouceneDny/vylouceneDobyCelkem"));
            if (druha == u'P' && !e.ma(QStringLiteral("vymerovaciZaklad")))
                return QStringLiteral("1. část: chybí základ");
            if (!kod.isEmpty() && rovno(dny, vyloucene) && druha != u'D' && vz != 0)
                return QStringLiteral("2. část: základ při dnech rovných vyloučeným");
            if (druha == u'D' && dny == 0 && rovno(e.nebo0(QStringLiteral("odecitaneDny/odecitaneDobyCelkem")), vyloucene) && vz != 0)
                return QStringLiteral("4. část: základ bez dnů");
            if (!kod.isEmpty() && druha != u'D' && druha != u'P' && dny == 0 && vz != 0)
                return QStringLiteral("5. část: základ bez dnů");
            return QString();
        });
    });
    // The same month bounds as in 299, applied to the validity dates of each pension record.
    F(99, [](P p, Fo f) {
        return kazdeEldp(f, [&](const Uzel &e) {
            for (const QString &c : {QStringLiteral("platnostOd"), QStringLiteral("platnostDo")}) {
                const QDate d = e.den(c);
                if (d.isValid() && (d < p.prvni() || d > p.posledni()))
                    return QStringLiteral("%1 mimo měsíc").arg(c);
            }
            return QString();
        });
    });
    // A record valid for a single day, with both dates equal, passes.
    F(100, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            const QDate od = e.den(QStringLiteral("platnostOd")), do_ = e.den(QStringLiteral("platnostDo"));
            return pokud(od.isValid() && do_.isValid() && od > do_, QStringLiteral("platnost od po platnosti do"));
        });
    });
    // The stated total of excluded days must equal its five parts: 10 passes with 7 and 3, and is
    // a breach with 7 and 2. The comparison runs only for a total above zero. The days under
    // vyloucenePar18 are not among the parts; they have a sum of their own in 165.
    F(121, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            const Uzel v = e[QStringLiteral("vylouceneDny")];
            const double c = v.nebo0(QStringLiteral("vylouceneDobyCelkem"));
            const double s = v.nebo0(QStringLiteral("docasNeschopnost")) + v.nebo0(QStringLiteral("penezitaPomocMaterstvi")) +
                             v.nebo0(QStringLiteral("osetrovaniClenaRodiny")) + v.nebo0(QStringLiteral("otcovska")) +
                             v.nebo0(QStringLiteral("vyloucenePar16"));
            return pokud(c > 0 && !rovno(c, s), QStringLiteral("vyloučené doby %1, části %2").arg(c).arg(s));
        });
    });
    // The same rule as 121 for the separate total in vyloucenePar18, which is made of three parts.
    F(165, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            const Uzel v = e[QStringLiteral("vylouceneDny")];
            const double c = v.nebo0(QStringLiteral("vyloucenePar18"));
            const double s = v.nebo0(QStringLiteral("omluvenaNepritomnost")) + v.nebo0(QStringLiteral("pracovniNeschopnost")) +
                             v.nebo0(QStringLiteral("vyplaceniDavek"));
            return pokud(c > 0 && !rovno(c, s), QStringLiteral("vyloučené dny § 18 %1, části %2").arg(c).arg(s));
        });
    });
    // The interval comes from the insurance dates of the form, so it is worked out once and then
    // held against each record by itself; the days of several records aren't added up.
    F(134, [](P, Fo f) {
        const int interval = dnuIntervalu(f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniOd")),
                                          f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniDo")));
        return kazdeEldp(f, [&](const Uzel &e) {
            return pokud(e.nebo0(QStringLiteral("pocetDnu")) > interval, QStringLiteral("dnů nad trváním pojištění"));
        });
    });
    // What the day count must be depends on the second and third position of the code. V is
    // limited by the insurance interval, P must have no days, and other codes with T in third
    // place must have the interval less the deducted days: 30 days with 4 deducted leave exactly
    // 26. A V record over the interval breaches 134 as well.
    F(135, [](P, Fo f) {
        const int interval = dnuIntervalu(f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniOd")),
                                          f.telo.den(QStringLiteral("pojisteni/trvani/pojisteniDo")));
        return kazdeEldp(f, [&](const Uzel &e) {
            const QString kod = e.text(QStringLiteral("kod"));
            const double dny = e.nebo0(QStringLiteral("pocetDnu"));
            if (druhaPozice(kod) == u'V' && dny > interval)
                return QStringLiteral("1. část");
            if (druhaPozice(kod) == u'P' && dny != 0)
                return QStringLiteral("2. část");
            // The third part needs odecitaneDny to be present; without it there is nothing to
            // subtract and the count is left to 134.
            if (!kod.isEmpty() && druhaPozice(kod) != u'P' && druhaPozice(kod) != u'V' && tretiPozice(kod) == u'T' &&
                e.ma(QStringLiteral("odecitaneDny")) &&
                !rovno(dny, interval - e.nebo0(QStringLiteral("odecitaneDny/odecitaneDobyCelkem"))))
                return QStringLiteral("3. část");
            return QString();
        });
    });
    // A record without a code must not carry the data that a code gives meaning to. The day count
    // is missing from this list because 330 handles it, and there a stated zero is allowed.
    F(307, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            if (e.ma(QStringLiteral("kod")))
                return QString();
            return zadneZ(e, QStringList{QStringLiteral("platnostOd"), QStringLiteral("platnostDo"), QStringLiteral("vymerovaciZaklad"),
                                         QStringLiteral("vylouceneDny/vylouceneDobyCelkem"), QStringLiteral("vylouceneDny/docasNeschopnost"),
                                         QStringLiteral("vylouceneDny/penezitaPomocMaterstvi"), QStringLiteral("vylouceneDny/osetrovaniClenaRodiny"),
                                         QStringLiteral("vylouceneDny/otcovska"), QStringLiteral("vylouceneDny/vyloucenePar16"),
                                         QStringLiteral("odecitaneDny")},
                          QStringLiteral("bez kódu ELDP"));
        });
    });
    F(330, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            return pokud(e.nebo0(QStringLiteral("pocetDnu")) > 0 && !e.ma(QStringLiteral("kod")), QStringLiteral("dny bez kódu ELDP"));
        });
    });
    // Applies only when the element is there and its total is zero; then none of the seven partial
    // counts may be stated.
    F(328, [](P, Fo f) {
        return kazdeEldp(f, [](const Uzel &e) {
            const Uzel o = e[QStringLiteral("odecitaneDny")];
            if (!o.jeTu() || o.nebo0(QStringLiteral("odecitaneDobyCelkem")) != 0)
                return QString();
            return zadneZ(o, {QStringLiteral("pracovniNeschopnost"), QStringLiteral("materstvi"), QStringLiteral("osetrovaniSNarokem"),
                              QStringLiteral("osetrovaniBezNaroku"), QStringLiteral("otcovska"), QStringLiteral("neplaceneVolno"),
                              QStringLiteral("neomluveneAbsence")},
                          QStringLiteral("bez odečtených dnů"));
        });
    });
    // Where the form names the kind of activity (a relation not yet registered); else the register decides.
    F(87, [](P, Fo f) {
        const QString druh = f.telo.text(QStringLiteral("identifikace/druhCinnosti"));
        return druh.isEmpty() ? QString() : kazdeEldp(f, [&](const Uzel &e) {
            const QString kod = e.text(QStringLiteral("kod"));
            return pokud(!kod.isEmpty() && druhZKodu(kod) != druh, QStringLiteral("kód %1 k druhu %2").arg(kod, druh));
        });
    });

    // The premiums of the employee.
    F(118, [](P, Fo f) {
        const auto zaklad = f.telo.cislo(QStringLiteral("pojisteni/vymerovaciZaklad/castkaOdvodPojistneho"));
        const double v = f.telo.nebo0(QStringLiteral("pojisteni/pojisteniZamestnanec/socialniPojisteni"));
        return pokud(zaklad && !rovno(v, nahoru(*zaklad, 71)), QStringLiteral("pojistné %1 k základu %2").arg(v).arg(*zaklad));
    });
    // When at least one of the three parts of the base is stated, each is multiplied out by nahoru
    // on its own and the results are added, with the rates for B and C chosen by the report's
    // year. Adding the bases first could give a different amount wherever nahoru rounds. With no
    // part stated, the whole base is charged at the rate used for part A.
    F(315, [](P p, Fo f) {
        const Uzel z = f.telo[QStringLiteral("pojisteni/vymerovaciZakladParagraf5")];
        const bool casti = z.ma(QStringLiteral("pismenoA")) || z.ma(QStringLiteral("pismenoB")) || z.ma(QStringLiteral("pismenoC"));
        const double ma = casti ? double(nahoru(z.nebo0(QStringLiteral("pismenoA")), 248) + nahoru(z.nebo0(QStringLiteral("pismenoB")), sazbaB(p.rok)) +
                                         nahoru(z.nebo0(QStringLiteral("pismenoC")), sazbaC(p.rok)))
                                : double(nahoru(f.telo.nebo0(QStringLiteral("pojisteni/vymerovaciZaklad/castkaOdvodPojistneho")), 248));
        const double v = f.telo.nebo0(QStringLiteral("pojisteni/pojisteniZamestnavatel/socialniPojisteni"));
        return pokud(!rovno(v, ma), QStringLiteral("pojistné zaměstnavatele %1, má být %2").arg(v).arg(ma));
    });
    F(216, [](P, Fo f) {
        const auto c = f.telo.cislo(QStringLiteral("pojisteni/vymerovaciZaklad/castkaOdvodPojistneho"));
        const Uzel z = f.telo[QStringLiteral("pojisteni/vymerovaciZakladParagraf5")];
        const double s = z.nebo0(QStringLiteral("pismenoA")) + z.nebo0(QStringLiteral("pismenoB")) + z.nebo0(QStringLiteral("pismenoC"));
        return pokud(c && !rovno(*c, s), QStringLiteral("základ %1, části %2").arg(*c).arg(s));
    });
    // Asks only that some part be present when the base isn't zero; whether the parts add up to it
    // is the business of 216.
    F(284, [](P, Fo f) {
        const Uzel z = f.telo[QStringLiteral("pojisteni/vymerovaciZakladParagraf5")];
        return pokud(f.telo.nebo0(QStringLiteral("pojisteni/vymerovaciZaklad/castkaOdvodPojistneho")) != 0 &&
                         !z.ma(QStringLiteral("pismenoA")) && !z.ma(QStringLiteral("pismenoB")) && !z.ma(QStringLiteral("pismenoC")),
                     QStringLiteral("základ bez části podle § 5a"));
    });
    F(137, [](P, Fo f) {
        const Uzel s = f.telo[QStringLiteral("pojisteni/slevaZamestnavatele")];
        return pokud(s.ano(QStringLiteral("slevaZamestnavateleEvidovana")) && !s.ma(QStringLiteral("slevaZamestnavateleRozpad/duvodUplatneni")),
                     QStringLiteral("sleva bez důvodu"));
    });
    // The shorter working time must be stated exactly when the employer's discount is recorded
    // with a reason from A to F, so both a missing and a surplus value are breaches. The length
    // test is needed because strings compare alphabetically: "B1" lies between "A" and "F" and
    // would otherwise count as such a reason.
    F(138, [](P, Fo f) {
        const Uzel s = f.telo[QStringLiteral("pojisteni/slevaZamestnavatele")];
        const QString duvod = s.text(QStringLiteral("slevaZamestnavateleRozpad/duvodUplatneni"));
        const bool maKratsi = s.ma(QStringLiteral("slevaZamestnavateleRozpad/pracovniDobaKratsi"));
        const bool maBytKratsi = s.ano(QStringLiteral("slevaZamestnavateleEvidovana")) && duvod.size() == 1 && duvod >= u"A" && duvod <= u"F";
        return pokud(maKratsi != maBytKratsi, QStringLiteral("kratší doba k důvodu „%1“").arg(duvod));
    });
    // Looks at one direction only: an amount needs its flag, while a flag without an amount passes
    // here.
    F(208, [](P, Fo f) {
        const Uzel s = f.telo[QStringLiteral("pojisteni/slevaZamestnance")];
        return pokud(s.ma(QStringLiteral("slevaZamestnance/vyseSlevy")) && !s.ano(QStringLiteral("slevaZamestnanceEvidovana")),
                     QStringLiteral("výše slevy bez slevy"));
    });
    // The same rule as 208 for the OvoZel discount, which has its own flag and amount under the
    // same element.
    F(272, [](P, Fo f) {
        const Uzel s = f.telo[QStringLiteral("pojisteni/slevaZamestnance")];
        return pokud(s.ma(QStringLiteral("slevaZamestnanceOvoZel/vyseSlevy")) && !s.ano(QStringLiteral("slevaZamestnanceOvoZelEvidovana")),
                     QStringLiteral("výše slevy bez slevy"));
    });
    // This discount covers the whole premium of the employee, so its amount is compared with the
    // premium stated in the form, not with one computed again from the base; that premium is
    // tested by 118.
    F(273, [](P, Fo f) {
        const Uzel s = f.telo[QStringLiteral("pojisteni/slevaZamestnance")];
        return pokud(s.ano(QStringLiteral("slevaZamestnanceOvoZelEvidovana")) &&
                         !rovno(s.nebo0(QStringLiteral("slevaZamestnanceOvoZel/vyseSlevy")),
                                f.telo.nebo0(QStringLiteral("pojisteni/pojisteniZamestnanec/socialniPojisteni"))),
                     QStringLiteral("sleva není pojistné zaměstnance"));
    });
    // The limit depends on the report's year; a base equal to it still qualifies.
    F(271, [](P p, Fo f) {
        return pokud(f.telo.ano(QStringLiteral("pojisteni/slevaZamestnance/slevaZamestnanceOvoZelEvidovana")) &&
                         f.telo.nebo0(QStringLiteral("pojisteni/vymerovaciZaklad/castkaOdvodPojistneho")) > prumernaMzdaOvoZel(p.rok),
                     QStringLiteral("sleva nad průměrnou mzdou"));
    });
    F(275, [](P, Fo f) {
        const Uzel s = f.telo[QStringLiteral("pojisteni/slevaZamestnance")];
        return pokud(s.ano(QStringLiteral("slevaZamestnanceEvidovana")) && s.ano(QStringLiteral("slevaZamestnanceOvoZelEvidovana")),
                     QStringLiteral("obě slevy zaměstnance"));
    });

    // The employee's summary data, only with the primary relation.
    F(332, [](P, Fo f) { return pokud(!f.hlavicka.ma(QStringLiteral("primarniPpv")), QStringLiteral("chybí primární vztah")); });
    F(248, [](P, Fo f) {
        return pokud(!f.hlavicka.ano(QStringLiteral("primarniPpv")) && f.telo.ma(QStringLiteral("souhrnDataZec")),
                     QStringLiteral("souhrnná data u vedlejšího vztahu"));
    });
    F(321, [](P, Fo f) {
        return pokud(f.hlavicka.ano(QStringLiteral("primarniPpv")) && !f.telo.ma(QStringLiteral("souhrnDataZec/prijmy/zuctovanoCelkem")),
                     QStringLiteral("primární vztah bez souhrnných dat"));
    });
    F(72, [](P, Fo f) { return pokud(f.telo.nebo0(QStringLiteral("souhrnDataZec/prijmy/zuctovanoCelkem")) < 0, QStringLiteral("záporný příjem")); });
    F(97, [](P, Fo f) {
        const Uzel pr = f.telo[QStringLiteral("souhrnDataZec/prijmy")];
        return pokud(pr.nebo0(QStringLiteral("osvobozenoCelkem")) > pr.nebo0(QStringLiteral("zuctovanoCelkem")), QStringLiteral("osvobozené nad zúčtovanými"));
    });
    F(109, [](P, Fo f) {
        const Uzel pr = f.telo[QStringLiteral("souhrnDataZec/prijmy")];
        return pokud(pr.nebo0(QStringLiteral("odmenyNerezident")) > pr.nebo0(QStringLiteral("zuctovanoCelkem")), QStringLiteral("odměny nad zúčtovanými"));
    });
    // Runs only for a total that is stated and zero. A missing total is left to 321, a negative
    // one to 72.
    F(283, [](P, Fo f) {
        const Uzel sd = f.telo[QStringLiteral("souhrnDataZec")];
        if (!sd.ma(QStringLiteral("prijmy/zuctovanoCelkem")) || sd.nebo0(QStringLiteral("prijmy/zuctovanoCelkem")) != 0)
            return QString();
        return zadneZ(sd, {QStringLiteral("prijmy/osvobozenoCelkem"), QStringLiteral("prijmy/odmenyNerezident"),
                           QStringLiteral("prijmy/prispevekZamestnavatele"), QStringLiteral("zvlastniSazbaDane/odmenaNerezident"),
                           QStringLiteral("zvlastniSazbaDane/srazenaDan"), QStringLiteral("zvlastniSazbaDane/srazenaDanNerezident")},
                      QStringLiteral("bez zúčtovaného příjmu"));
    });
    // A bonus is either zero or at least 50: 49 is a breach, 50 passes.
    F(74, [](P, Fo f) {
        const double b = f.telo.nebo0(QStringLiteral("souhrnDataZec/zalohaNaDan/danBonus"));
        return pokud(b < 0 || (b > 0 && b < 50), QStringLiteral("bonus %1").arg(b));
    });
    // Without the taxpayer's declaration neither its details nor a bonus may be given. Forms
    // without summary data are skipped, since the flag would have no place there.
    F(244, [](P, Fo f) {
        const Uzel sd = f.telo[QStringLiteral("souhrnDataZec")];
        if (!sd.jeTu() || sd.ano(QStringLiteral("prohlaseniPoplatnika")))
            return QString();
        return zadneZ(sd, {QStringLiteral("prohlaseniPoplatnikaDane"), QStringLiteral("zalohaNaDan/danBonus")},
                      QStringLiteral("bez prohlášení poplatníka"));
    });
    // One fully described child is enough once a child benefit above zero is claimed; an empty
    // list of children is a breach. That the remaining children can be identified is seen to by
    // 114.
    F(128, [](P, Fo f) {
        if (f.telo.nebo0(QStringLiteral("souhrnDataZec/prohlaseniPoplatnikaDane/danoveZvyhodneniDetiMesic")) <= 0)
            return QString();
        for (const Uzel &d : f.telo.vse(kDeti))
            if (d.ma(QStringLiteral("dite/jmeno")) && d.ma(QStringLiteral("dite/prijmeni")) && d.ma(QStringLiteral("poradi")) &&
                d.ma(QStringLiteral("prukazZtpp")) && (d.ma(QStringLiteral("dite/datumNarozeni")) || d.ma(QStringLiteral("dite/rodneCislo"))))
                return QString();
        return QStringLiteral("zvýhodnění bez údajů dítěte");
    });
    F(114, [](P, Fo f) {
        for (const Uzel &d : f.telo.vse(kDeti))
            if (!d.ma(QStringLiteral("dite/datumNarozeni")) && !d.ma(QStringLiteral("dite/rodneCislo")))
                return QStringLiteral("dítě bez rodného čísla i data narození");
        return QString();
    });
    // Each listed person needs a birth number or a date of birth, whatever the flag says; 127
    // asks, the other way round, that a raised flag be backed by at least one complete person.
    F(113, [](P, Fo f) {
        for (const Uzel &o : f.telo.vse(QStringLiteral("souhrnDataZec/prohlaseniPoplatnikaDane/zvyhodneniDetiMesic/jineOsoby/jinaOsoba")))
            if (!o.ma(QStringLiteral("datumNarozeni")) && !o.ma(QStringLiteral("rodneCislo")))
                return QStringLiteral("jiná osoba bez rodného čísla i data narození");
        return QString();
    });
    F(127, [](P, Fo f) {
        const Uzel z = f.telo[QStringLiteral("souhrnDataZec/prohlaseniPoplatnikaDane/zvyhodneniDetiMesic")];
        if (!z.ano(QStringLiteral("vyzivujeJinaOsoba")))
            return QString();
        for (const Uzel &o : z.vse(QStringLiteral("jineOsoby/jinaOsoba")))
            if (o.ma(QStringLiteral("jmeno")) && o.ma(QStringLiteral("prijmeni")) &&
                (o.ma(QStringLiteral("datumNarozeni")) || o.ma(QStringLiteral("rodneCislo"))))
                return QString();
        return QStringLiteral("jiná vyživující osoba bez údajů");
    });
    F(110, [](P, Fo f) {
        // A set shows which orders occur but hides repeats, which is why 229 counts them
        // separately. A lone child with order 2 is a breach; orders N and 2 together pass.
        QSet<QString> poradi;
        for (const Uzel &d : f.telo.vse(kDeti))
            poradi.insert(d.text(QStringLiteral("poradi")));
        // A child not claimed ("N") stands in for a lower order.
        return pokud((poradi.contains(QStringLiteral("2")) && !poradi.contains(QStringLiteral("1")) && !poradi.contains(QStringLiteral("N"))) ||
                         (poradi.contains(QStringLiteral("3")) && !poradi.contains(QStringLiteral("2"))),
                     QStringLiteral("pořadí dětí netvoří řadu"));
    });
    // Only orders 1 and 2 must be unique. Several children may share order 3, and several may be
    // marked N.
    F(229, [](P, Fo f) {
        int jedna = 0, dve = 0;
        for (const Uzel &d : f.telo.vse(kDeti)) {
            jedna += d.text(QStringLiteral("poradi")) == u"1";
            dve += d.text(QStringLiteral("poradi")) == u"2";
        }
        return pokud(jedna > 1 || dve > 1, QStringLiteral("kolize pořadí dětí"));
    });
    // The stated date of birth wins and the birth number is used only when that date isn't valid.
    // The limit is the first day of the month: for May 2026 a child born on 1 May 2000 is a
    // breach, one born on 2 May 2000 passes. Children without an order or without a usable date
    // are skipped, and the first child over the limit ends the search.
    F(215, [](P p, Fo f) {
        for (const Uzel &d : f.telo.vse(kDeti)) {
            QDate narozen = d.den(QStringLiteral("dite/datumNarozeni"));
            if (!narozen.isValid())
                narozen = narozeniZRodnehoCisla(d.text(QStringLiteral("dite/rodneCislo")));
            if (d.ma(QStringLiteral("poradi")) && narozen.isValid() && narozen.addYears(26) <= p.prvni())
                return QStringLiteral("dítě nar. %1 je 1. dne měsíce starší 26 let").arg(narozen.toString(Qt::ISODate));
        }
        return QString();
    });
    // Any one of the four deductions is enough to back the flag.
    F(258, [](P, Fo f) {
        const Uzel m = f.telo[QStringLiteral("souhrnDataZec/mzdaCista")];
        return pokud(m.ano(QStringLiteral("vydelekOZP/mzdaOzpSrazka")) && !m.ma(QStringLiteral("srazky/srazkaPlneniZel")) &&
                         !m.ma(QStringLiteral("srazky/srazkaSkodaZec")) && !m.ma(QStringLiteral("srazky/srazkaStrava")) &&
                         !m.ma(QStringLiteral("srazky/srazkaZavazkyZec")),
                     QStringLiteral("srážky bez částky"));
    });
    F(304, [](P, Fo f) { return pokud(f.telo.nebo0(QStringLiteral("prijem/dan/zakladDane")) < 0, QStringLiteral("záporný základ daně")); });

    // The annual figures belong to the first months, the annual settlement's result only to one made.
    F(191, [](P p, Fo f) {
        return p.mesic <= 3 ? QString()
                            : zadneZ(f.telo, {QStringLiteral("souhrnDataZec/rocniUhrny/rocniZuctovaniProvedeno"),
                                              QStringLiteral("souhrnDataZec/rocniUhrny/vysledekRocnihoZuctovani")},
                                     QStringLiteral("mimo leden až březen"));
    });
    // Stricter than 191: these yearly totals belong to the January report alone.
    F(193, [](P p, Fo f) {
        const QString r = QStringLiteral("souhrnDataZec/rocniUhrny/");
        return p.mesic == 1 ? QString()
                            : zadneZ(f.telo, {r + QStringLiteral("prijemZdanitelnyCelkem"), r + QStringLiteral("zalohaPrijmy"),
                                              r + QStringLiteral("prijemZdanitelnyDoplatek"), r + QStringLiteral("zalohaDoplatky"),
                                              r + QStringLiteral("prijemSrazkDanZvlSazba"), r + QStringLiteral("danSrazenaZvlSazba")},
                                     QStringLiteral("mimo leden"));
    });
    // A result needs the flag that the settlement was made; 79 asks the reverse, that a raised
    // flag come with preplatekRok.
    F(310, [](P, Fo f) {
        const Uzel r = f.telo[QStringLiteral("souhrnDataZec/rocniUhrny")];
        return !r.jeTu() || r.ano(QStringLiteral("rocniZuctovaniProvedeno"))
                   ? QString() : zadneZ(r, {QStringLiteral("vysledekRocnihoZuctovani")}, QStringLiteral("bez ročního zúčtování"));
    });
    F(79, [](P, Fo f) {
        const Uzel r = f.telo[QStringLiteral("souhrnDataZec/rocniUhrny")];
        return pokud(r.ano(QStringLiteral("rocniZuctovaniProvedeno")) && !r.ma(QStringLiteral("vysledekRocnihoZuctovani/preplatekRok")),
                     QStringLiteral("zúčtování bez výsledku"));
    });
    // The overall result is the tax part plus the bonus part, so 1200 and 300 must give 1500.
    // Without a result element nothing is compared.
    F(78, [](P, Fo f) {
        const Uzel v = f.telo[QStringLiteral("souhrnDataZec/rocniUhrny/vysledekRocnihoZuctovani")];
        return pokud(v.jeTu() && !rovno(v.nebo0(QStringLiteral("preplatekRok")),
                                        v.nebo0(QStringLiteral("danPreplatekRok")) + v.nebo0(QStringLiteral("danBonusPreplatekRok"))),
                     QStringLiteral("výsledek není součtem"));
    });

    // A temporary assignment names its user once.
    F(103, [](P, Fo f) {
        if (!f.telo.ano(QStringLiteral("vykonavanaPozice/docasnePrideleniEvidovano")))
            return QString();
        const Uzel u = f.telo[QStringLiteral("vykonavanaPozice/docasnePrideleni/uzivatel")];
        // Each way of naming the user adds one, and the foreign person counts only with state,
        // identification and name together. The sum must be exactly 1, so a user named by both ico
        // and rodneCislo fails like one not named at all, under the same message.
        const int n = u.ma(QStringLiteral("ico")) + u.ma(QStringLiteral("rodneCislo")) +
                      (u.ma(QStringLiteral("zahranicniOsoba/kodStatu")) && u.ma(QStringLiteral("zahranicniOsoba/identifikace")) &&
                       u.ma(QStringLiteral("zahranicniOsoba/nazev")));
        return pokud(n != 1, QStringLiteral("chybí identifikace uživatele"));
    });
    // Runs whether or not the assignment flag is set; an empty birth number passes, as the user
    // may be named in another way.
    F(81, [](P, Fo f) {
        const QString rc = f.telo.text(QStringLiteral("vykonavanaPozice/docasnePrideleni/uzivatel/rodneCislo"));
        return pokud(!rc.isEmpty() && !platneRodneCislo(rc), QStringLiteral("rodné číslo %1").arg(rc));
    });
}

} // namespace payroll::hlaseni::katalog
