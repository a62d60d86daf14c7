/*
 * Turns the journal's VAT columns and the user's row rules into the fields of a VAT return, and
 * works out its closing totals. vypocti_priznani reads the period's rows in one query, sums them
 * in hundredths by code, account and document, and only then rounds to whole crowns, into a map
 * keyed by field name. prepocti_soucty works on the field texts instead, so amounts edited by hand
 * count in the totals. The period functions turn month numbers into the period fields and check
 * what is to be filed. Between calls only the constant tables and the cache of old codes live on.
 */
#include "ledger/vat/vat_return.h"

#include "framework/base/numbers.h"
#include "ledger/registers/lookup_lists.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace ledger::vat {

namespace {
// Writes *m even when the text is refused (0 when it is no number), so callers must go by the
// result: "13" leaves 13 in *m and returns false. The quarter check borrows it and adds its own
// limit of 4.
bool mesic(const QString &text, int *m)
{
    bool ok = false;
    *m = text.trimmed().toInt(&ok);
    return ok && !text.trimmed().isEmpty() && *m >= 1 && *m <= 12;
}

// Sums run on integers from here on, so long additions gather no binary fraction error. Rounding
// matters: 0.29 * 100 is slightly under 29 as a double, and a plain cast would lose a haléř.
qint64 halere(double castka)
{
    return std::llround(castka * 100.0);
}

// The old code of a stored code, cached: the lookup is by text.
int staryKod(int kod)
{
    static QHash<int, int> cache;
    const auto it = cache.constFind(kod);
    if (it != cache.constEnd())
        return *it;
    // A code whose lookup gives no number becomes 0 and is cached as such. tabulka_kodu has no
    // code 0, so its sums reach no field.
    const int stary = kod_dph_novy_na_stary(QString::number(kod)).toInt();
    cache.insert(kod, stary);
    return stary;
}

// The part of a document's tax that its asset lines bear: tax × assets / base, to the haléř,
// never more than the whole tax. A tax without a base is the assets' whole.
qint64 podil(qint64 dan, qint64 majetek, qint64 zaklad)
{
    if (dan == 0 || majetek == 0)
        return 0;
    if (zaklad == 0)
        return dan;
    // On a credit note assets and base are both negative, so the ratio stays positive and the
    // share keeps the tax's sign. Opposite signs clamp to 0. A tax of 2,100 on a base of 10,000
    // with 6,000 of assets gives 2,100 × 0.6 = 1,260.
    const double pomer = std::clamp(double(majetek) / double(zaklad), 0.0, 1.0);
    return std::llround(double(dan) * pomer);
}

struct Cislo {
    bool ok = false;
    qint64 hodnota = 0;
};

// A whole number as the user typed it; a blank field is 0.
Cislo celeCislo(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {true, 0};
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // Text such as "12,5" or a number beyond 64 bits gives ok false with hodnota 0.
    // prepocti_soucty acts on ok, varovani_radku_47 just takes the 0.
    return {ok, v};
}

bool desetinne(const QString &text, double *v)
{
    QString t = text.trimmed();
    if (t.isEmpty()) {
        *v = 0;
        return true;
    }
    t.replace(u',', u'.');
    bool ok = false;
    *v = t.toDouble(&ok);
    return ok && std::isfinite(*v);
}
} // namespace

bool obdobi_platne(const QString &od, const QString &do_)
{
    int a = 0, b = 0;
    return mesic(od, &a) && mesic(do_, &b) && b >= a;
}

ObdobiPriznani obdobi_priznani(int od, int do_, int rok)
{
    ObdobiPriznani o;
    o.rok = QString::number(rok);
    if (od == do_) {
        o.mesic = QString::number(od);
    } else if (do_ == od + 2 && (od - 1) % 3 == 0 && od >= 1 && do_ <= 12) {
        // Months 4 to 6 give (4 + 2) / 3 = 2. The year stays set, as it does for a single month.
        o.ctvrtleti = QString::number((od + 2) / 3);
    } else {
        // Any other run is shown by its last month and its days, with the year left blank: 2 to 3
        // of 2023 gives month 3, from 1.2.2023 to 31.3.2023.
        o.mesic = QString::number(do_);
        o.rok.clear();
        const QDate prvni(rok, od, 1);
        const QDate posledni(rok, do_, 1);
        o.den_od = prvni.toString(QStringLiteral("d.M.yyyy"));
        o.den_do = posledni.addDays(posledni.daysInMonth() - 1).toString(QStringLiteral("d.M.yyyy"));
    }
    return o;
}

io::Status kontrola_mesicu_priznani(int od, int do_)
{
    const bool mesic = od == do_ && od >= 1 && od <= 12;
    // No separate upper limit is needed for do_: the latest start is 10, which makes it 12 at
    // most.
    const bool ctvrtleti = do_ == od + 2 && (od == 1 || od == 4 || od == 7 || od == 10);
    if (mesic || ctvrtleti)
        return {};
    return io::Status::failure(QStringLiteral("Přiznání k DPH se podává za jeden měsíc nebo za jedno čtvrtletí "
                                              "(měsíce 1-3, 4-6, 7-9 nebo 10-12). Období %1-%2 takové není, "
                                              "opravte měsíce od a do.")
                                   .arg(od)
                                   .arg(do_));
}

io::Status kontrola_obdobi_podani(const ObdobiPriznani &o, int rok)
{
    int m = 0, q = 0;
    const bool jeMesic = !o.mesic.trimmed().isEmpty(), jeCtvrtleti = !o.ctvrtleti.trimmed().isEmpty();
    // Equal flags mean that both fields are filled or neither is; past this point exactly one of
    // them decides the period.
    if (jeMesic == jeCtvrtleti)
        return io::Status::failure(QStringLiteral("V přiznání vyplňte buď měsíc, nebo čtvrtletí, za které se podává."));
    if (jeMesic && !mesic(o.mesic, &m))
        return io::Status::failure(QStringLiteral("Měsíc přiznání „%1“ není číslo 1 až 12.").arg(o.mesic.trimmed()));
    if (jeCtvrtleti && (!mesic(o.ctvrtleti, &q) || q > 4))
        return io::Status::failure(QStringLiteral("Čtvrtletí přiznání „%1“ není číslo 1 až 4.").arg(o.ctvrtleti.trimmed()));
    // The year comes from the parameter, not from o.rok. Quarter 2 starts in month 3 * 2 - 2 = 4,
    // and three months on less one day is 30 June, so month lengths are left to QDate.
    const QDate prvni = jeMesic ? QDate(rok, m, 1) : QDate(rok, 3 * q - 2, 1);
    const QDate posledni = prvni.addMonths(jeMesic ? 1 : 3).addDays(-1);
    const QDate od = QDate::fromString(o.den_od.trimmed(), QStringLiteral("d.M.yyyy"));
    const QDate do_ = QDate::fromString(o.den_do.trimmed(), QStringLiteral("d.M.yyyy"));
    // A blank day passes, and so does a text that is no date: it is not judged here, and the XML
    // builder hands it on unchanged.
    const auto mimo = [&](const QString &text, const QDate &d) {
        return !text.trimmed().isEmpty() && d.isValid() && (d < prvni || d > posledni);
    };
    if (mimo(o.den_od, od) || mimo(o.den_do, do_) || (od.isValid() && do_.isValid() && do_ < od))
        return io::Status::failure(QStringLiteral("Dny od a do (%1 - %2) musí ležet v období přiznání %3 - %4.")
                                       .arg(o.den_od.trimmed(), o.den_do.trimmed(),
                                            prvni.toString(QStringLiteral("d.M.yyyy")),
                                            posledni.toString(QStringLiteral("d.M.yyyy"))));
    return {};
}

const QStringList &pole_priznani()
{
    // These names are the keys shared with tabulka_kodu, prepocti_soucty and the XML element
    // table. Renaming a field in one place alone would cut its amount off from the others.
    static const QStringList pole = [] {
        QStringList p;
        for (int r = 1; r <= 13; ++r)
            p << QStringLiteral("%1a").arg(r) << QStringLiteral("%1b").arg(r);
        for (const char *r : {"20", "21", "22", "23", "24", "25", "26", "30", "31", "32", "33", "34"})
            p << QLatin1String(r);
        for (int r = 40; r <= 44; ++r)
            p << QStringLiteral("%1a").arg(r) << QStringLiteral("%1b").arg(r) << QStringLiteral("%1c").arg(r);
        for (const char *r : {"45a", "45b", "46a", "46b", "47a", "47b", "47c", "50", "51a", "51b", "52a", "52b", "53a",
                              "53b", "60", "61", "62", "63", "64", "65", "66"})
            p << QLatin1String(r);
        return p;
    }();
    return pole;
}

qint64 na_koruny(qint64 h)
{
    // Integer division cuts towards zero, so negatives are rounded by their absolute value: -150
    // gives -(200 / 100) = -2, where (-150 + 50) / 100 would give -1.
    return h >= 0 ? (h + 50) / 100 : -((-h + 50) / 100);
}

const std::vector<KodPriznani> &tabulka_kodu()
{
    using S = Skupina;
    // A code counts only together with its group: 9, 25, 42 and 142 stand under more than one.
    // Several lines may feed one field, as 41 and 30 both do with 41a. A code and group pair must
    // not be listed twice, because its whole sum is added for each line.
    static const std::vector<KodPriznani> t = {
        {1, S::Zakladni, "1a", "1b"},        {3, S::Zakladni, "3a", "3b"},        {5, S::Zakladni, "5a", "5b"},
        {7, S::Zakladni, "7a", "7b"},        {9, S::Zakladni, "9a", "9b"},        {10, S::Zakladni, "10a", "10b"},
        {12, S::Zakladni, "12a", "12b"},     {25, S::Zakladni, "25", nullptr},    {40, S::Zakladni, "40a", "40b"},
        {42, S::Zakladni, "42a", "42b"},     {43, S::Zakladni, "43a", "43b"},     {140, S::Zakladni, "40a", "40c"},
        {142, S::Zakladni, "42a", "42c"},    {143, S::Zakladni, "43a", "43c"},    {2, S::PrvniSnizena, "2a", "2b"},
        {4, S::PrvniSnizena, "4a", "4b"},    {6, S::PrvniSnizena, "6a", "6b"},    {8, S::PrvniSnizena, "8a", "8b"},
        {9, S::PrvniSnizena, "9a", "9b"},    {11, S::PrvniSnizena, "11a", "11b"}, {13, S::PrvniSnizena, "13a", "13b"},
        {25, S::PrvniSnizena, "25", nullptr}, {41, S::PrvniSnizena, "41a", "41b"}, {42, S::PrvniSnizena, "42a", "42b"},
        {142, S::PrvniSnizena, "42a", "42c"}, {44, S::PrvniSnizena, "44a", "44b"}, {141, S::PrvniSnizena, "41a", "41c"},
        {144, S::PrvniSnizena, "44a", "44c"}, {30, S::DruhaSnizena, "41a", "41b"}, {31, S::DruhaSnizena, "44a", "44b"},
        {130, S::DruhaSnizena, "41a", "41c"}, {131, S::DruhaSnizena, "44a", "44c"}, {25, S::DruhaSnizena, "25", nullptr},
        {35, S::DruhaSnizena, "2a", "2b"},   {36, S::DruhaSnizena, "4a", "4b"},   {37, S::DruhaSnizena, "6a", "6b"},
        {38, S::DruhaSnizena, "8a", "8b"},   {39, S::DruhaSnizena, "11a", "11b"},
    };
    return t;
}

// After the query the fields are filled in three steps: the code table, the row rules, then the
// deduction of row 47. Each adds to what is there, since codes and rules may share a field. An
// interrupted run returns early with dokonceno false and pole empty or only partly filled, so
// callers must test that flag first.
VypocetPriznani vypocti_priznani(db::Database &ucet, int rok, int od, int do_,
                                 const std::vector<PravidloDph> &pravidla, const bool *preruseno)
{
    VypocetPriznani v;
    auto prerusit = [&] { return preruseno && *preruseno; };
    // One pass: base and tax per group and old code, credit minus debit per account.
    struct Soucet {
        qint64 zaklad = 0, dan = 0;
    };
    std::array<QHash<int, Soucet>, 3> kody;
    QHash<int, QHash<int, qint64>> ucty; // SU -> AU -> credit minus debit in hundredths
    // Row 47 takes, beside the assets' value, the share of each document's deduction that falls
    // on its asset lines: a cost line of the same invoice stays out.
    QSet<int> uctyMajetku;
    // Collected before the query because the rows are read only once. This sifts by su alone; the
    // analytic part of a rule is tested later by au_dle_priznani.
    for (const PravidloDph &p : pravidla)
        if (p.radek == 47)
            uctyMajetku.insert(p.su);
    std::array<QHash<int, char>, 3> sloupecOdpoctu; // old code -> 'b' in full, 'c' reduced
    for (const KodPriznani &k : tabulka_kodu())
        if (k.dan && k.dan[0] == '4')
            sloupecOdpoctu[size_t(k.skupina)][k.kod] = k.dan[qstrlen(k.dan) - 1];
    struct Odpocet {
        qint64 zaklad = 0, plny = 0, kraceny = 0;
    };
    QHash<qint64, Odpocet> odpocty; // document -> its deduction and the base it stands on
    // SU -> AU -> document -> the debit of its asset lines, in hundredths. Row 47 is the value of the
    // assets acquired: the credit that puts an asset into use (022/042) the same month takes nothing off.
    QHash<int, QHash<int, QHash<qint64, qint64>>> majetekDokladu;
    QHash<int, QHash<int, qint64>> porizeni; // SU -> AU -> debit of the asset accounts
    // Columns are read by position below, so their order is fixed: 2 debit, 3 credit, 4 to 12
    // code, base and tax of the three groups, 13 to 15 the document's identity.
    db::Query q = ucet.query(QStringLiteral(
        "SELECT Su, Au, Kcs_MD, Kcs_Dal, DPH22_kod, DPH22_zaklad, DPH22_Kcs, DPH5_kod, DPH5_zaklad, DPH5_Kcs, "
        "DPH10_kod, DPH10_zaklad, DPH10_kcs, Mesic_zuctovani, Davka, Doklad FROM Uctovano WHERE Rok_zuctovani = ? "
        "AND Mesic_zuctovani >= ? AND Mesic_zuctovani <= ?"));
    q.bind(1, rok).bind(2, od).bind(3, do_);
    qint64 n = 0;
    while (q.next()) {
        // The flag is looked at once in 4,096 rows, which keeps the check cheap. No field has been
        // filled yet at this point.
        if ((++n & 0xFFF) == 0 && prerusit()) {
            v.dokonceno = false;
            return v;
        }
        // The document key packs the month from bit 48, the low 16 bits of the batch from bit 32
        // and the low 32 bits of the number below. Document 15 of batch 2 thus has different keys
        // in March and in April.
        const int su = int(q.integer(0)), au = int(q.integer(1));
        // A document is its number within the batch and the month.
        const qint64 doklad = (q.integer(13) << 48) + ((q.integer(14) & 0xFFFF) << 32) + (q.integer(15) & 0xFFFFFFFF);
        // Credit counts as positive: 100.00 credited and 30.00 debited leave 7,000 hundredths.
        ucty[su][au] += halere(q.number(3)) - halere(q.number(2));
        if (uctyMajetku.contains(su)) {
            majetekDokladu[su][au][doklad] += halere(q.number(2));
            porizeni[su][au] += halere(q.number(2));
        }
        // The index s follows the order of Skupina and of the column triples, so group 1 reads
        // columns 7, 8 and 9. One row may carry a code in each group.
        for (int s = 0; s < 3; ++s) {
            const int kod = int(q.integer(4 + 3 * s));
            if (kod <= 0)
                continue;
            const int stary = staryKod(kod);
            Soucet &c = kody[size_t(s)][stary];
            const qint64 dan = halere(q.number(6 + 3 * s));
            c.zaklad += halere(q.number(5 + 3 * s));
            c.dan += dan;
            if (const char sloupec = sloupecOdpoctu[size_t(s)].value(stary)) {
                Odpocet &o = odpocty[doklad];
                o.zaklad += halere(q.number(5 + 3 * s));
                (sloupec == 'b' ? o.plny : o.kraceny) += dan;
            }
        }
    }
    for (const KodPriznani &k : tabulka_kodu()) {
        if (prerusit()) {
            v.dokonceno = false;
            return v;
        }
        const Soucet c = kody[size_t(k.skupina)].value(k.kod);
        // Each code's sum is rounded on its own before it is added, so two codes of 1.50 feeding
        // one field give 2 + 2 = 4 crowns, not 3. A code without rows still creates its fields,
        // with 0.
        v.pole[QLatin1String(k.zaklad)] += na_koruny(c.zaklad);
        if (k.dan)
            v.pole[QLatin1String(k.dan)] += na_koruny(c.dan);
    }
    QSet<QPair<int, int>> ucty47; // each account once, however many rules name it
    for (const PravidloDph &p : pravidla) {
        if (prerusit()) {
            v.dokonceno = false;
            return v;
        }
        const QString cil = pole_pravidla(p.radek);
        if (cil.isEmpty())
            continue;
        qint64 suma = 0;
        // Row 47 sums debits only, the other rows credit minus debit. A rule whose account has no
        // movement adds 0.
        const QHash<int, QHash<int, qint64>> &obraty = p.radek == 47 ? porizeni : ucty;
        const auto su = obraty.constFind(p.su);
        if (su != obraty.constEnd())
            for (auto it = su->constBegin(); it != su->constEnd(); ++it)
                if (au_dle_priznani(p.au, it.key())) {
                    suma += it.value();
                    if (p.radek == 47)
                        ucty47.insert({p.su, it.key()});
                }
        v.pole[cil] += na_koruny(suma);
    }
    QHash<qint64, qint64> majetek47; // document -> its asset lines
    // A document's asset lines are joined over all matching accounts first, so that its share is
    // limited once against its whole base.
    for (const auto &[su, au] : std::as_const(ucty47))
        for (const auto &[doklad, castka] : majetekDokladu[su][au].asKeyValueRange())
            majetek47[doklad] += castka;
    if (!majetek47.isEmpty()) {
        qint64 plny = 0, kraceny = 0;
        // Shares are summed in hundredths and rounded once at the end. A document that posts to
        // assets without any deduction finds an empty Odpocet and adds nothing.
        for (const auto &[doklad, majetek] : majetek47.asKeyValueRange()) {
            const Odpocet o = odpocty.value(doklad);
            plny += podil(o.plny, majetek, o.zaklad);
            kraceny += podil(o.kraceny, majetek, o.zaklad);
        }
        v.pole[QStringLiteral("47b")] += na_koruny(plny);
        v.pole[QStringLiteral("47c")] += na_koruny(kraceny);
    }
    return v;
}

QString varovani_radku_47(const std::map<QString, QString> &pole)
{
    // A missing or unreadable field counts as 0 here, as this only decides whether to ask a
    // question.
    const auto cislo = [&pole](const char *nazev) {
        const auto it = pole.find(QLatin1String(nazev));
        return it == pole.end() ? 0 : celeCislo(it->second).hodnota;
    };
    const qint64 odpocet = cislo("47b") + cislo("47c");
    if (odpocet == 0 || cislo("47a") != 0)
        return {};
    return QStringLiteral("Řádek 47 uvádí odpočet daně z dlouhodobého majetku %1 Kč, ale žádnou hodnotu pořízeného "
                          "majetku (47a je 0). Zkontrolujte pravidlo pro řádek 47 v „DPH“. Přesto pokračovat?")
        .arg(odpocet);
}

io::Status prepocti_soucty(std::map<QString, QString> &pole, bool dodatecne)
{
    // Carries the name of the bad field out of the nested lambdas; the catch below turns it into a
    // failed status.
    struct Chyba {
        QString pole;
    };
    auto cislo = [&pole](const QString &nazev) {
        const Cislo c = celeCislo(pole[nazev]);
        if (!c.ok)
            throw Chyba{nazev};
        return c.hodnota;
    };
    auto soucet = [&](std::initializer_list<const char *> nazvy) {
        qint64 s = 0;
        for (const char *n : nazvy)
            s += cislo(QLatin1String(n));
        return s;
    };
    auto zapis = [&pole](const char *nazev, qint64 hodnota) { pole[QLatin1String(nazev)] = QString::number(hodnota); };
    try {
        // The order matters: 46b feeds 52b, both columns of row 46 reach 63, and 62 and 63 feed 64
        // to 66. Each total is written at once, so a failure halfway leaves the earlier ones
        // already replaced.
        zapis("46a", soucet({"40b", "41b", "42b", "43b", "44b", "45a"}));
        zapis("46b", soucet({"40c", "41c", "42c", "43c", "44c", "45b"}));
        double koef = 0;
        if (!desetinne(pole[QStringLiteral("52a")], &koef))
            throw Chyba{QStringLiteral("52a")};
        const qint64 z46b = cislo(QStringLiteral("46b"));
        // 52a is a fraction, not a percentage. With 46b at 1,000 a coefficient of 0.8 gives 800,
        // while 0.95 or more gives the full 1,000. A blank coefficient counts as 0 and so leaves
        // no reduced deduction.
        zapis("52b", koef < 0.95 ? qint64(framework::zaokrouhli_na(0, false, double(z46b) * koef)) : z46b);
        const qint64 z62 = soucet({"1b", "2b", "3b", "4b", "5b", "6b", "7b", "8b", "9b", "10b", "11b", "12b", "13b"})
            - cislo(QStringLiteral("61"));
        zapis("62", z62);
        const qint64 z63 = soucet({"46a", "52b", "53b", "60"});
        zapis("63", z63);
        // With 62 = 5,000 and 63 = 3,000 an ordinary return gets 64 = 2,000; the other way round
        // 65 = 2,000. A supplementary one puts the signed difference into 66 alone, with 64 and 65
        // at 0.
        zapis("64", !dodatecne && z62 - z63 > 0 ? z62 - z63 : 0);
        zapis("65", !dodatecne && z62 < z63 ? z63 - z62 : 0);
        zapis("66", dodatecne ? z62 - z63 : 0);
    } catch (const Chyba &c) {
        return io::Status::failure(QStringLiteral("Chybná hodnota v poli ") + c.pole + u'.');
    }
    return {};
}

} // namespace ledger::vat
