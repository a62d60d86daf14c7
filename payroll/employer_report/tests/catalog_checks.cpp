/*
 * Checks the XML of one employer report against a table of numbered rules and returns the breaches
 * as check number, form number and text. `kontrolujPodani` parses the document, gathers its main
 * blocks and period into a `Podani`, then walks `tabulka` row by row. A row may judge the whole
 * report, reported under form 0, or a single person's form, numbered from 1. The rules reach
 * elements through slash-separated `Uzel` paths, and an empty result means the rule holds.
 */
#include "payroll/employer_report/tests/catalog_checks.h"

#include "payroll/employer_report/tests/catalog_nodes.h"

#include <QDateTime>
#include <QDomDocument>
#include <QHash>
#include <QSet>

namespace payroll::hlaseni::katalog {

namespace {

QStringList pvpojSleva(const Podani &p, const char *prvek, int promile)
{
    const Uzel s = p.pvpoj[QLatin1String(prvek)];
    if (!s.jeTu())
        return {};
    const double zaklad = s.nebo0(QStringLiteral("uhrnVymerovacichZakladu")), sleva = s.nebo0(QStringLiteral("pojistneSleva"));
    const double presne = zaklad * promile / 1000.0;
    // The declared amount may differ from the exact share by 100 or by 1 % of itself, but may not
    // fall below the exact share rounded down. For a base of 10000 at 65 the share is 650: 650 to
    // 750 pass, 649 fails. For a base of 1000000 the 1 % limit takes over and 65656 still passes.
    // Testing for zero first avoids a division by zero.
    const bool tolerance = std::fabs(presne - sleva) <= 100 || (sleva != 0 && std::fabs(1 - presne / sleva) <= 0.01);
    if (!tolerance || sleva < std::floor(presne))
        return {QStringLiteral("%1 %2 neodpovídá úhrnu %3").arg(QLatin1String(prvek)).arg(sleva).arg(zaklad)};
    return {};
}

const std::vector<Radek> &tabulka()
{
    // Built on the first call and shared by later ones. The stored lambdas outlive this builder,
    // so they must capture `pj` and the other locals by value; a reference would dangle.
    static const std::vector<Radek> t = [] {
        std::vector<Radek> r;
        // Leaves the per-form function empty, which makes `kontrolujPodani` run the row once for
        // the whole report.
        const auto P = [&](int c, KontrolaPodani k) { r.push_back({c, std::move(k), {}}); };
        const QString pj = QStringLiteral("pojistne/");

        // The premium overview.
        P(3, [](const Podani &p) {
            const Uzel s = p.pvpoj[QStringLiteral("slevaZamestnavatele")];
            if (!s.jeTu())
                return QStringList();
            const double sleva = s.nebo0(QStringLiteral("pojistneSleva"));
            return rovno(sleva, nahoru(s.nebo0(QStringLiteral("uhrnVymerovacichZakladu")), 50))
                       ? QStringList()
                       : QStringList{QStringLiteral("sleva zaměstnavatele %1 není 5 % úhrnu").arg(sleva)};
        });
        P(4, [](const Podani &p) {
            // The amount due is the total premium less three discounts: a total of 10000 with
            // discounts of 500, 65 and 0 must give 9435.
            const double k = p.pvpoj.nebo0(QStringLiteral("pojistne/pojistneCelkem"))
                             - p.pvpoj.nebo0(QStringLiteral("slevaZamestnavatele/pojistneSleva"))
                             - p.pvpoj.nebo0(QStringLiteral("slevyZamestnancu/pojistneSleva"))
                             - p.pvpoj.nebo0(QStringLiteral("slevyZamestnancuOvoZel/pojistneSleva"));
            const double u = p.pvpoj.nebo0(QStringLiteral("pojistneUhrada"));
            return rovno(k, u) ? QStringList() : QStringList{QStringLiteral("pojistné k úhradě %1, má být %2").arg(u).arg(k)};
        });
        // The rate is a function of the report's year, so one helper serves both the constant 24.8
        // % of group A and the rates that `sazbaB` and `sazbaC` supply.
        const auto sazba = [&](int c, const char *zaklad, const char *pojistne, std::function<int(int)> promile) {
            P(c, [=](const Podani &p) {
                const double z = p.pvpoj.nebo0(pj + QLatin1String(zaklad)), v = p.pvpoj.nebo0(pj + QLatin1String(pojistne));
                return rovno(v, nahoru(z, promile(p.rok)))
                           ? QStringList()
                           : QStringList{QStringLiteral("%1 %2 k základu %3").arg(QLatin1String(pojistne)).arg(v).arg(z)};
            });
        };
        sazba(8, "zakladZamestnavateleA", "pojistneZamestnavateleA", [](int) { return 248; });
        sazba(10, "zakladZamestnavateleB", "pojistneZamestnavateleB", sazbaB);
        sazba(167, "zakladZamestnavateleC", "pojistneZamestnavateleC", sazbaC);
        P(11, [pj](const Podani &p) {
            const double s = p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnavateleA")) +
                             p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnavateleB")) +
                             p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnavateleC"));
            return rovno(s, p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnavateleCelkem")))
                       ? QStringList() : QStringList{QStringLiteral("pojistné zaměstnavatele celkem není součtem")};
        });
        P(13, [pj](const Podani &p) {
            const double s = p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnavateleCelkem")) +
                             p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnance"));
            return rovno(s, p.pvpoj.nebo0(pj + QStringLiteral("pojistneCelkem")))
                       ? QStringList() : QStringList{QStringLiteral("pojistné celkem není součtem")};
        });
        P(162, [pj](const Podani &p) {
            // Stops at the first faulty base, so one report yields at most one message here even
            // when several are missing or negative.
            for (const char *e : {"zakladZamestnavateleA", "zakladZamestnavateleB", "zakladZamestnavateleC"})
                if (!p.pvpoj.ma(pj + QLatin1String(e)) || p.pvpoj.nebo0(pj + QLatin1String(e)) < 0)
                    return QStringList{QStringLiteral("chybí nebo je záporný %1").arg(QLatin1String(e))};
            return QStringList();
        });
        // The catalogue's lower bound "7.171 %" reads as the rate itself: each employee's premium is rounded up.
        P(168, [pj](const Podani &p) {
            const double z = p.pvpoj.nebo0(pj + QStringLiteral("zakladZamestnavateleA")) +
                             p.pvpoj.nebo0(pj + QStringLiteral("zakladZamestnavateleB")) +
                             p.pvpoj.nebo0(pj + QStringLiteral("zakladZamestnavateleC"));
            // Uses the same tolerance as `pvpojSleva`. A base of 10050 gives 713.55, so 713 and
            // 813 pass while 712 and 814 fail.
            const double v = p.pvpoj.nebo0(pj + QStringLiteral("pojistneZamestnance")), presne = z * 0.071;
            const bool tolerance = std::fabs(presne - v) <= 100 || (v != 0 && std::fabs(1 - presne / v) <= 0.01);
            return tolerance && v >= std::floor(presne) ? QStringList()
                                                       : QStringList{QStringLiteral("pojistné zaměstnanců %1 k úhrnu %2").arg(v).arg(z)};
        });
        P(170, [](const Podani &p) { return pvpojSleva(p, "slevyZamestnancu", 65); });
        P(270, [](const Podani &p) { return pvpojSleva(p, "slevyZamestnancuOvoZel", 71); });

        // The header and the summary.
        P(31, [](const Podani &p) {
            // Year and month become one running month number: 12/2025 is 24312 and fails, 1/2026
            // is 24313 and passes. A month of 13 in 2025 would also give 24313; check 129 catches
            // that.
            return p.rok * 12 + p.mesic >= 2026 * 12 + 1 ? QStringList() : QStringList{QStringLiteral("období před 01/2026")};
        });
        P(131, [](const Podani &p) {
            return p.rok * 12 + p.mesic >= 2026 * 12 + 1 ? QStringList() : QStringList{QStringLiteral("období před lednem 2026")};
        });
        P(129, [](const Podani &p) {
            return p.mesic >= 1 && p.mesic <= 12 ? QStringList() : QStringList{QStringLiteral("měsíc %1").arg(p.mesic)};
        });
        P(84, [](const Podani &p) {
            return p.hlavicka.nebo0(QStringLiteral("balikPoradi")) <= p.hlavicka.nebo0(QStringLiteral("balikyPocet"))
                       ? QStringList() : QStringList{QStringLiteral("pořadí balíku nad počtem balíků")};
        });
        P(93, [](const Podani &p) {
            return p.hlavicka.nebo0(QStringLiteral("formularePocetVBaliku")) <= p.hlavicka.nebo0(QStringLiteral("formularePocetCelkem"))
                       ? QStringList() : QStringList{QStringLiteral("formulářů v balíku více než celkem")};
        });
        P(123, [](const Podani &p) {
            const Uzel s = p.souhrn[QStringLiteral("specifickaSkutecnost")];
            return !s.jeTu() || s.ma(QStringLiteral("datum")) ? QStringList() : QStringList{QStringLiteral("chybí datum skutečnosti")};
        });
        P(60, [](const Podani &p) {
            // A date equal to the day of completion is already a breach. No valid date passes
            // here, as check 123 covers the missing one.
            const QDate d = p.souhrn.den(QStringLiteral("specifickaSkutecnost/datum"));
            return !d.isValid() || d < p.vyplneno ? QStringList() : QStringList{QStringLiteral("datum skutečnosti není před vyplněním")};
        });
        P(194, [](const Podani &p) {
            return p.mesic == 12 || !p.souhrn.ma(QStringLiteral("zamestnavatelUdajeRok"))
                       ? QStringList() : QStringList{QStringLiteral("údaje k 31. 12. mimo prosinec")};
        });
        P(251, [](const Podani &p) {
            QStringList chyby;
            QSet<QString> videno;
            for (const Uzel &f : p.koren.vse(QStringLiteral("formulareOsob/formularOsoby"))) {
                const QString id = f.text(QStringLiteral("bezPriznaku/identifikace/idPpv"));
                // Every repeat after the first is reported, so an id used three times gives two
                // messages. Forms without an id are not compared.
                if (!id.isEmpty() && videno.contains(id))
                    chyby << QStringLiteral("ID zaměstnání %1 vícekrát").arg(id);
                videno.insert(id);
            }
            return chyby;
        });
        P(260, [](const Podani &p) {
            QStringList chyby;
            QHash<QString, int> primarni;
            for (const Uzel &f : p.koren.vse(QStringLiteral("formulareOsob/formularOsoby"))) {
                const QString ik = f.text(QStringLiteral("bezPriznaku/identifikace/ikMpsv"));
                // The counter moves only for forms that have a person key and are marked primary.
                // Comparing with exactly 2 reports each person once, however many primary
                // relations follow.
                if (!ik.isEmpty() && f.ano(QStringLiteral("hlavicka/primarniPpv")) && ++primarni[ik] == 2)
                    chyby << QStringLiteral("více primárních vztahů osoby %1").arg(ik);
            }
            return chyby;
        });
        P(82, [](const Podani &p) {
            if (!p.souhrn.ma(QStringLiteral("specifickaSkutecnost/typ")))
                return QStringList();
            QStringList chyby;
            int i = 0;
            for (const Uzel &f : p.koren.vse(QStringLiteral("formulareOsob/formularOsoby"))) {
                // Counts from 1 like the form numbers of the per-form checks. The number goes into
                // the text because this row reports under form 0.
                ++i;
                if (!f.ma(QStringLiteral("bezPriznaku/prijem/specifickaSkutecnost/vyplatniTermin")))
                    chyby << QStringLiteral("formulář %1 bez výplatního termínu").arg(i);
            }
            return chyby;
        });
        // Appended last, and the table's order is also the order of the breaches in the result.
        pridejKontrolyFormulare(r);
        return r;
    }();
    return t;
}

} // namespace

// Follows the path by the first child of each name, without trying later siblings if the rest of
// the path is missing there. After a miss the element stays null through the remaining steps, so
// callers get a null node rather than an error.
Uzel Uzel::operator[](const QString &cesta) const
{
    QDomElement e = m_e;
    for (const QString &jmeno : cesta.split(QLatin1Char('/'))) {
        QDomElement c = e.isNull() ? QDomElement() : e.firstChildElement();
        while (!c.isNull() && c.localName() != jmeno)
            c = c.nextSiblingElement();
        e = c;
    }
    return Uzel(e);
}

// Only the last name of the path collects all matches, in document order; the part before it is
// resolved to a single parent. With no slash the search covers this node's own children, and a
// missing parent gives an empty list.
std::vector<Uzel> Uzel::vse(const QString &cesta) const
{
    const qsizetype lomitko = cesta.lastIndexOf(QLatin1Char('/'));
    const Uzel rodic = lomitko < 0 ? *this : (*this)[cesta.left(lomitko)];
    const QString jmeno = cesta.mid(lomitko + 1);
    std::vector<Uzel> out;
    for (QDomElement e = rodic.m_e.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == jmeno)
            out.emplace_back(e);
    return out;
}

// Accepts digits only, so a number written with a slash fails. Nine-digit numbers have no check
// digit and pass on length alone; whether the digits form a real date is not tested.
bool platneRodneCislo(const QString &rc)
{
    for (const QChar c : rc)
        if (!c.isDigit())
            return false;
    if (rc.size() == 9)
        return true;
    if (rc.size() != 10)
        return false;
    // Divisibility by 11 means the last digit equals the first nine modulo 11: 0000000121 passes,
    // since 12 leaves 1. A remainder of 10 fits no single digit, so 0 is accepted in its place, as
    // in 0000000100.
    return rc.toLongLong() % 11 == 0 || (rc.left(9).toLongLong() % 11 == 10 && rc.at(9) == u'0');
}

QDate narozeniZRodnehoCisla(const QString &rc)
{
    if (rc.size() < 9)
        return {};
    const int rr = rc.left(2).toInt(), dd = rc.mid(4, 2).toInt();
    // Women's months carry 50 extra, and either sex may carry a further 20. So 08, 58, 28 and 78
    // all come out as 8.
    int mm = rc.mid(2, 2).toInt() % 50;
    if (mm > 20)
        mm -= 20;
    // Nine digits mean a year in the 1900s. With ten, 54 and above is 19xx and the rest 20xx, so
    // 04 is 2004. Digits that form no real day give an invalid date.
    return QDate(rc.size() == 9 || rr >= 54 ? 1900 + rr : 2000 + rr, mm, dd);
}

// Lists those of the given paths that are present, after the reason in `proc`. An empty string
// means none is, matching how `kontrolujPodani` reads a form check's result.
QString zadneZ(const Uzel &u, const QStringList &cesty, const QString &proc)
{
    QStringList jsou;
    for (const QString &c : cesty)
        if (u.ma(c))
            jsou << c;
    return jsou.isEmpty() ? QString() : proc + QStringLiteral(": ") + jsou.join(QStringLiteral(", "));
}

std::vector<Poruseni> kontrolujPodani(const QByteArray &xml)
{
    QDomDocument doc;
    // Namespace processing must stay on: `Uzel` compares `localName()`, which is empty for
    // elements parsed without it, so no path would match. An unreadable document yields this
    // single breach and no other check runs.
    if (!doc.setContent(xml, true))
        return {{61, 0, QStringLiteral("dokument nelze přečíst")}};
    Podani p;
    p.koren = Uzel(doc.documentElement());
    p.hlavicka = p.koren[QStringLiteral("hlavicka")];
    p.souhrn = p.koren[QStringLiteral("souhrn")];
    p.pvpoj = p.koren[QStringLiteral("PVPOJ")];
    p.rok = int(p.hlavicka.nebo0(QStringLiteral("rok")));
    p.mesic = int(p.hlavicka.nebo0(QStringLiteral("mesic")));
    p.vyplneno = p.hlavicka.den(QStringLiteral("datumVyplneni"));
    std::vector<Poruseni> out;
    std::vector<Formular> formulare;
    // Document order is kept, because a form's position here plus one is the number reported for
    // it.
    for (const Uzel &f : p.koren.vse(QStringLiteral("formulareOsob/formularOsoby")))
        formulare.push_back({f[QStringLiteral("hlavicka")], f[QStringLiteral("bezPriznaku")]});
    for (const Radek &r : tabulka()) {
        if (r.podani)
            for (const QString &c : r.podani(p))
                out.push_back({r.cislo, 0, c});
        if (r.formular)
            for (size_t i = 0; i < formulare.size(); ++i)
                if (const QString c = r.formular(p, formulare[i]); !c.isEmpty())
                    out.push_back({r.cislo, int(i) + 1, c});
    }
    return out;
}

QString vypis(const std::vector<Poruseni> &p)
{
    QStringList radky;
    // The description is substituted last, so a sequence such as %1 inside text taken from the
    // report is not mistaken for a placeholder.
    for (const Poruseni &x : p)
        radky << (x.formular ? QStringLiteral("%1 formulář %2: %3").arg(x.kontrola).arg(x.formular).arg(x.popis)
                             : QStringLiteral("%1: %2").arg(x.kontrola).arg(x.popis));
    return radky.join(QLatin1Char('\n'));
}

// Reads the very table that `kontrolujPodani` runs, in the same order, so a rule added there
// appears here without a second list to maintain.
std::vector<int> cislaKontrol()
{
    std::vector<int> c;
    for (const Radek &r : tabulka())
        c.push_back(r.cislo);
    return c;
}

} // namespace payroll::hlaseni::katalog
