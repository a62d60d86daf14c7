/*
 * Suggests the VAT control statement section for a document from its codes and amount, and checks
 * typed data against the rules of the chosen section. The two entry points are independent: the
 * suggestion is never compared with the choice. In the check, poradiSekce turns the section into
 * an index 0 to 6, and that index picks both the allowed codes in kodySekce and the flag in each
 * rule's Sekce array, so these tables must keep one order.
 */
#include "ledger/shell/control_statement.h"

#include "framework/base/numbers.h"

#include <QSet>

#include <cmath>

namespace ledger {

namespace {
// Which rule applies to which section: A.1. A.2. A.4. A.5. B.1. B.2. B.3.
using Sekce = std::array<bool, 7>;

// Returns -1 for an unknown or empty section; the text must match exactly, final dot included.
int poradiSekce(const QString &s)
{
    static const QStringList sekce{QStringLiteral("A.1."), QStringLiteral("A.2."), QStringLiteral("A.4."),
                                   QStringLiteral("A.5."), QStringLiteral("B.1."), QStringLiteral("B.2."),
                                   QStringLiteral("B.3.")};
    return int(sekce.indexOf(s));
}

struct Kody {
    QSet<int> kody;
    QString zprava;
};

// Takes an index 0 to 6 without checking it, so the caller has to rule out -1 first. A.4. and A.5.
// share one set, as do B.2. and B.3.
const Kody &kodySekce(int i)
{
    static const Kody a1{{25}, QStringLiteral("Platný je pouze kód 25")};
    static const Kody a2{{3, 4, 5, 6, 9, 12, 13, 36, 37}, QStringLiteral("Platné jsou pouze kódy 3,4,36,5,6,37,9,12,13")};
    static const Kody a45{{1, 2, 35}, QStringLiteral("Platné jsou pouze kódy 1,2,35")};
    static const Kody b1{{10, 11, 39}, QStringLiteral("Platné jsou pouze kódy 10,11,39")};
    static const Kody b23{{30, 40, 41, 130, 140, 141}, QStringLiteral("Platné jsou pouze kódy 40,41,30,140,141,130")};
    static const Kody *const t[7] = {&a1, &a2, &a45, &a45, &b1, &b23, &b23};
    return *t[i];
}
} // namespace

QString doporucena_sekce_kh(const QString &kod1, const QString &kod2, const QString &kod3, bool par44,
                            double castka)
{
    int k = 0;
    for (const QString *t : {&kod1, &kod2, &kod3}) {
        if (framework::na_cele_cislo(*t) > 0) {
            k = framework::na_cele_cislo(*t);
            break;
        }
    }
    // The limit itself counts as small and the sign is ignored: -10000 is small, -10001 is not.
    // par44 rules out the small sections whatever the amount.
    const bool maly = !par44 && std::fabs(castka) <= 10000;
    switch (k) {
    case 1: case 2: case 35:
        return maly ? QStringLiteral("A.5.") : QStringLiteral("A.4.");
    case 3: case 4: case 5: case 6: case 9: case 36: case 37:
        return QStringLiteral("A.2.");
    case 10: case 11: case 39:
        return QStringLiteral("B.1.");
    case 25:
        return QStringLiteral("A.1.");
    case 30: case 40: case 41: case 130: case 140: case 141:
        return maly ? QStringLiteral("B.3.") : QStringLiteral("B.2.");
    default:
        return QStringLiteral("???");
    }
}

QStringList kontrola_sekce_kh(const UdajeKh &u)
{
    QStringList nalezy;
    std::array<int, 3> kody{};
    for (int i = 0; i < 3; ++i)
        kody[i] = framework::na_cele_cislo(u.radky[i].kod);
    const bool nejakyKod = kody[0] != 0 || kody[1] != 0 || kody[2] != 0;

    // One of these codes in any row lifts the demand for a section, even beside a code that would
    // need one.
    static const QSet<int> bezSekce{7, 8, 9, 12, 13, 43, 44, 45};
    const bool kodBezSekce = bezSekce.contains(kody[0]) || bezSekce.contains(kody[1]) || bezSekce.contains(kody[2]);
    if (nejakyKod && !kodBezSekce && u.sekce.isEmpty())
        nalezy << QStringLiteral("Není vybrána sekce");

    const int s = poradiSekce(u.sekce);
    // The rules below index their arrays with s, so -1 must not get past here.
    if (s < 0)
        return nalezy;

    auto pravidlo = [&](const Sekce &plati, bool porusene, const QString &zprava) {
        if (plati[s] && porusene && !nalezy.contains(zprava))
            nalezy << zprava;
    };
    const Sekce vsechny{true, true, true, true, true, true, true};
    const Sekce bezA5B3{true, true, true, false, true, true, false};

    pravidlo(bezA5B3, u.dic.trimmed().size() < 10, QStringLiteral("DIČ musí mít alespoň 10 znaků"));
    pravidlo(bezA5B3, u.dokladDph.trimmed().isEmpty(), QStringLiteral("Musí být vyplněn doklad DPH"));
    const Kody &povolene = kodySekce(s);
    bool ciziKod = false;
    for (int k : kody)
        ciziKod = ciziKod || (k != 0 && !povolene.kody.contains(k));
    pravidlo(vsechny, ciziKod, povolene.zprava);
    pravidlo(vsechny, !nejakyKod, QStringLiteral("Musí být vyplněn kód"));

    bool danNenulova = false, danNulova = false, zakladNulovy = false;
    for (int i = 0; i < 3; ++i) {
        // Amounts in a row without a code are not judged.
        if (kody[i] == 0)
            continue;
        const double dan = framework::na_realne_cislo(u.radky[i].dan);
        danNenulova = danNenulova || dan != 0;
        danNulova = danNulova || dan == 0;
        zakladNulovy = zakladNulovy || framework::na_realne_cislo(u.radky[i].zaklad) == 0;
    }
    pravidlo({true, false, false, false, false, false, false}, danNenulova, QStringLiteral("Daň musí být = 0"));
    pravidlo({false, true, true, true, true, true, true}, danNulova, QStringLiteral("Daň nesmí být 0"));
    pravidlo(vsechny, zakladNulovy, QStringLiteral("Základ nesmí být 0"));
    pravidlo({true, false, false, false, true, false, false}, u.predmet == 0,
             QStringLiteral("Předmět plnění musí být vybrán"));
    pravidlo({false, true, true, true, false, true, true}, u.predmet != 0, QStringLiteral("Předmět plnění musí být 00"));
    pravidlo({false, false, true, false, false, false, false}, u.rezim > 2, QStringLiteral("Režim plnění musí být 0 až 2"));
    pravidlo({true, true, false, true, true, true, true}, u.rezim != 0,
             QStringLiteral("Režim plnění musí být 0 (běžné plnění)"));
    // Only B.2. admits the ratio. par44 is admitted in A.4. and B.2., the two sections it forces
    // in doporucena_sekce_kh in place of A.5. and B.3.
    pravidlo({true, true, true, true, true, false, true}, u.pomer, QStringLiteral("Nesmí být použito poměru"));
    pravidlo({true, true, false, true, true, false, true}, u.par44, QStringLiteral("Nesmí být zaškrtnut §44 ZDPH"));
    return nalezy;
}

} // namespace ledger
