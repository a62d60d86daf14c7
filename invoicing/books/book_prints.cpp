/*
 * Typed print limits are turned into numeric bounds, book rows are tested against them, and the
 * wanted rows are copied into a work table indexed by the chosen sort keys. nastav_meze parses
 * without refusing anything, so proved_kontrolu_zadani has to accept the input first. The bounds
 * and the typed texts travel on together: chci_tu_vetu and jake_bylo_omezeni read both, so the
 * pair must come from the same input. Limits are indexed by MezTisku throughout, and the default
 * tables follow that order. naplnTiskKnih applies the test row by row and hands back the filled
 * table.
 */
#include "invoicing/books/book_prints.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "invoicing/data/bank_names.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace invoicing {

namespace {

// A box holding just blanks counts as not filled in, which is different from a typed 0.
bool prazdny(const QString &t) { return t.trimmed().isEmpty(); }

// Plain 0 to 9 with no sign or blank; an empty text is refused, so callers need no separate test
// for it.
bool cislice(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

double cislo(const QString &t) { return framework::na_realne_cislo(t.trimmed()); }

struct Klic {
    const char *pole, *nazev;
};
// The position is the sort number less one: 3 typed in a box picks kKlice[2], the invoice number.
// The first text names a column of polePracovni, apart from letter case, and the second goes into
// the report heading, so reordering the rows changes what users' numbers mean.
constexpr Klic kKlice[] = {
    {"Pck", "číslo knihy"},
    {"Poradove_cislo_cislem", "pořadové číslo"},
    {"cfa", "číslo faktury"},
    {"datum_doruceni_cislem", "datum doručení"},
    {"datum_splatnosti_cislem", "datum splatnosti"},
    {"fakturovano", "fakturováno"},
    {"Zbyva", "zbývá k úhradě"},
    {"Dodavatel", "dodavatel"},
    {"Ucet", "bankovní účet"},
    {"Kod_banky", "kód banky"},
    {"Variabilni", "variabilní symbol"},
    {"Konstantni", "konstantní symbol"},
    {"Specificky", "specifický symbol"},
    {"Mesic_zuctovani", "měsíc zúčtování"},
};

// Used with both signs, so that negative amounts pass when no limit is typed.
constexpr double kMaxCastka = 999999999999.0;

// Defaults of the bounds: item 2 is set apart.
constexpr std::array<double, PocetMezi> kVychoziOd{1, 0, 0, 0, -kMaxCastka, -kMaxCastka, 0, 0, 0};
// The pair for MPlatbaDatum is 0 and 0 because platba_vyhovuje compares dates only when both boxes
// are filled. The sequence bounds are still without a year here; nastav_meze adds it.
constexpr std::array<double, PocetMezi> kVychoziDo{999999, 999999999999.0, 99999999, 99999999, kMaxCastka, kMaxCastka, 12, 0, kMaxCastka};

// Numbers of this form compare in calendar order: 5 March 2024 gives 20240305. A missing date
// gives 0, which passes an open lower bound but fails a typed one.
int datumCislem(const QDate &d) { return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0; }

// The field padded with blanks to 20 begins with the typed text, case aside.
bool zacina(const QString &pole, const QString &zadano)
{
    // The padding lets typed trailing blanks count: "123 " matches the field "123" but not "1234".
    // Longer fields are not cut.
    return pole.leftJustified(20, u' ').startsWith(zadano, Qt::CaseInsensitive);
}

// Goes through a 64-bit integer because bounds such as 999999999999 exceed an int and would print
// with an exponent as a plain double.
QString celeCislo(double x) { return QString::number(qint64(std::llround(x))); }
QString ctyriCislice(const QString &t) { return QStringLiteral("%1").arg(t.trimmed().toInt(), 4, 10, QLatin1Char('0')); }

bool datumOk(const QString &t) { return prazdny(t) || platne_datum_boxu(t.trimmed()); }

} // namespace

// The text is taken as it stands, so surrounding blanks make it fail; datumOk trims before
// calling.
bool platne_datum_boxu(const QString &text)
{
    if (text.isEmpty())
        return true;
    return text.size() == 6 && cislice(text) && framework::platne_datum_ddmmrr(text);
}

QString hlaskaDatumu(PoleZadani pole)
{
    switch (pole) {
    case PoleZadani::Doruceni:
    case PoleZadani::DoruceniDo: return QStringLiteral("Datum doručení nemá správnou strukturu.");
    case PoleZadani::Splatnost:
    case PoleZadani::SplatnostDo: return QStringLiteral("Datum splatnosti nemá správnou strukturu.");
    default: return QStringLiteral("Datum pro platbu nemá správnou strukturu.");
    }
}

// The checks run in a fixed order and the first failure is returned, so the user sees one message
// and one box to correct at a time.
std::optional<ChybaZadani> proved_kontrolu_zadani(const ZadaniTiskuKnih &z)
{
    // Digits are compared by value, so "1" and "01" collide. Blank boxes never collide, which
    // allows sorting by fewer than three keys.
    const auto stejne = [&](int a, int b) {
        const QString x = z.trideni[size_t(a)].trimmed(), y = z.trideni[size_t(b)].trimmed();
        return !x.isEmpty() && !y.isEmpty() && (x == y || (cislice(x) && cislice(y) && x.toInt() == y.toInt()));
    };
    const std::pair<int, int> dvojice[] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto &[a, b] : dvojice)
        if (stejne(a, b))
            return ChybaZadani{QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\r\npro třídění - nepřípustné.")
                                   .arg(a + 1)
                                   .arg(b + 1),
                               PoleZadani::Trideni1};
    const auto &poradi = z.meze[MPoradi];
    // A sequence number is compared together with its year. Without one, bounds 5 to 9 would
    // become 5 to 9999000009 in nastav_meze and span the years. The focus goes to a filled bound,
    // the lower one first.
    if (prazdny(z.rok) && (!prazdny(poradi[0]) || !prazdny(poradi[1])))
        return ChybaZadani{QStringLiteral("U volby 2 platí: je-li zadané omezení pro pořadové číslo,\r\nmusí být též "
                                          "omezení pro rok - nepřípustná kombinace."),
                           prazdny(poradi[0]) ? PoleZadani::PoradiDo : PoleZadani::PoradiOd};
    const auto &platba = z.meze[MPlatbaDatum];
    if (prazdny(platba[0]) != prazdny(platba[1]))
        return ChybaZadani{QStringLiteral("Pro vymezení platby musíte zadat obě data."), PoleZadani::PlatbaDatumOd};
    // A date typed but never left (a click on the button) is checked here as on leaving its box.
    const std::tuple<MezTisku, PoleZadani, PoleZadani> data[] = {
        {MDoruceni, PoleZadani::Doruceni, PoleZadani::DoruceniDo},
        {MSplatnost, PoleZadani::Splatnost, PoleZadani::SplatnostDo},
        {MPlatbaDatum, PoleZadani::PlatbaDatum, PoleZadani::PlatbaDatumDo}};
    // The message is chosen by the lower box and serves both, while the focus goes to the box that
    // holds the bad date.
    for (const auto &[m, od, do_] : data)
        for (int i = 0; i < 2; ++i)
            if (!datumOk(z.meze[m][size_t(i)]))
                return ChybaZadani{hlaskaDatumu(od), i ? do_ : od};
    return std::nullopt;
}

MezeTiskuKnih nastav_meze(const ZadaniTiskuKnih &z)
{
    MezeTiskuKnih m;
    m.vsechnyKnihy = prazdny(z.kniha);
    // Text that is no number gives book 0, which naplnTiskKnih still puts through
    // platne_cislo_knihy.
    m.kniha = m.vsechnyKnihy ? 0 : z.kniha.trimmed().toInt();
    for (int i = 0; i < PocetMezi; ++i) {
        const QString &od = z.meze[size_t(i)][0], &do_ = z.meze[size_t(i)][1];
        const bool datum = i == MDoruceni || i == MSplatnost || i == MPlatbaDatum;
        // Dates need the same numeric form as datumCislem gives, since chci_tu_vetu compares the
        // two directly.
        const auto hodnota = [&](const QString &t) { return datum ? double(datum_ddmmrr_na_cislo(t.trimmed())) : cislo(t); };
        // Each side falls back on its own, so one filled box gives a range open at the other end.
        m.od[size_t(i)] = prazdny(od) ? kVychoziOd[size_t(i)] : hodnota(od);
        m.do_[size_t(i)] = prazdny(do_) ? kVychoziDo[size_t(i)] : hodnota(do_);
    }
    const auto &poradi = z.meze[MPoradi];
    m.bezPoradi = prazdny(z.rok) && prazdny(poradi[0]) && prazdny(poradi[1]);
    if (!prazdny(z.rok)) {
        // The year is put in front of six digits of sequence number. Year 2024 with bounds 5 and 9
        // gives 2024000005 to 2024000009; with both bounds blank it gives 2024000001 to
        // 2024999999.
        const double rok = z.rok.trimmed().toInt() * 1000000.0;
        m.od[MPoradi] += rok;
        m.do_[MPoradi] += rok;
    } else {
        // For input that passed the check, this branch goes with bezPoradi, and the row test then
        // skips the sequence comparison.
        m.do_[MPoradi] += 9999000000.0;
    }
    // The amount limit works from one side alone, but the date limit needs both dates.
    m.datumPlatby = !prazdny(z.meze[MPlatbaDatum][0]) && !prazdny(z.meze[MPlatbaDatum][1]);
    m.platby = m.datumPlatby || !prazdny(z.meze[MPlatbaKcs][0]) || !prazdny(z.meze[MPlatbaKcs][1]);
    return m;
}

bool udaj_souhlasi(double hodnota, double dolni, double horni)
{
    // The tolerance absorbs the rounding of doubles at the edges: 100.0005 still fits an upper
    // bound of 100. Whole numbers are unaffected, as neighbours differ by 1.
    return (dolni <= hodnota && hodnota <= horni) || std::fabs(hodnota - dolni) < 0.001 || std::fabs(hodnota - horni) < 0.001;
}

std::optional<int> datum_platby_cislem(const QString &text)
{
    const QStringList c = text.trimmed().split(QLatin1Char('.'));
    if (c.size() != 3)
        return std::nullopt;
    bool d = false, mm = false, r = false;
    const int den = c[0].toInt(&d), mesic = c[1].toInt(&mm), rok = c[2].toInt(&r);
    if (!d || !mm || !r)
        return std::nullopt;
    // The parts are not checked against the calendar: "5.3.2024" gives 20240305 and "31.2.2024"
    // gives 20240231, which still orders correctly for a range test.
    return rok * 10000 + mesic * 100 + den;
}

namespace {

bool platba_vyhovuje(const Platba &p, const MezeTiskuKnih &m)
{
    const bool datum = !prazdny(p.datum);
    // A slot with neither date nor amount is unused and must not count as a payment that meets the
    // limits.
    if (!datum && std::fabs(p.kcs) <= 0.001)
        return false;
    if (datum && m.datumPlatby) {
        const std::optional<int> d = datum_platby_cislem(p.datum);
        // A date that does not split into three numbers fails the limit instead of being passed
        // over.
        if (!d || !udaj_souhlasi(*d, m.od[MPlatbaDatum], m.do_[MPlatbaDatum]))
            return false;
    }
    if (std::fabs(p.kcs) > 0.001 && !udaj_souhlasi(p.kcs, m.od[MPlatbaKcs], m.do_[MPlatbaKcs]))
        return false;
    return true;
}

} // namespace

// A row must meet each filled limit; the first one missed ends the test.
bool chci_tu_vetu(const ZaznamKnihy &z, const ZadaniTiskuKnih &zadani, const MezeTiskuKnih &m)
{
    // The sign is ignored, so an overpaid invoice with -50 remaining counts as unpaid too.
    const bool nezaplaceno = std::fabs(z.Zbyva) >= 0.001;
    switch (zadani.zahrnout) {
    case Zahrnout::Vsechny: break;
    case Zahrnout::NezaplaceneVsechny: if (!nezaplaceno) return false; break;
    case Zahrnout::NezaplaceneNeblokovane: if (!nezaplaceno || z.blok) return false; break;
    case Zahrnout::NezaplaceneBlokovane: if (!nezaplaceno || !z.blok) return false; break;
    case Zahrnout::Zaplacene: if (std::fabs(z.Zbyva) > 0.001) return false; break;
    }
    const std::pair<MezTisku, double> hodnoty[] = {
        {MCfa, z.Cfa}, {MDoruceni, datumCislem(z.Datum_doruceni)}, {MSplatnost, datumCislem(z.Datum_splatnosti)},
        {MFakturovano, z.Fakturovano}, {MZbyva, z.Zbyva}, {MMesic, z.Mesic_zuctovani}};
    // Number 17 of 2024 is compared as 2024000017. Skipping the test under bezPoradi keeps rows
    // the defaults would drop, such as year 0 with number 0.
    if (!m.bezPoradi && !udaj_souhlasi(z.Rok * 1000000.0 + z.Por_cislo, m.od[MPoradi], m.do_[MPoradi]))
        return false;
    for (const auto &[mez, x] : hodnoty)
        if (!udaj_souhlasi(x, m.od[mez], m.do_[mez]))
            return false;
    const std::pair<const QString *, int> rovne[] = {
        {&zadani.dodavatel, z.Dodavatel}, {&zadani.kodBanky, z.Kod_banky}, {&zadani.konstantni, z.Konstantni}};
    // Compared as numbers, so a typed "0100" finds the stored 100.
    for (const auto &[zadano, x] : rovne)
        if (!prazdny(*zadano) && zadano->trimmed().toInt() != x)
            return false;
    const std::pair<const QString *, const QString *> zacatky[] = {
        {&zadani.ucet, &z.Ucet}, {&zadani.variabilni, &z.Variabilni}, {&zadani.specificky, &z.specificky}};
    // The typed text goes in untrimmed, because its trailing blanks have a meaning in zacina.
    for (const auto &[zadano, pole] : zacatky)
        if (!prazdny(*zadano) && !zacina(*pole, *zadano))
            return false;
    // Needed before the payment test, which would otherwise drop invoices without any payment.
    if (!m.platby)
        return true;
    // One and the same payment has to meet both the date and the amount limit; two payments
    // meeting one each are not enough.
    return std::any_of(z.platby.begin(), z.platby.end(), [&](const Platba &p) { return platba_vyhovuje(p, m); });
}

int polozka_trideni(const QString &box)
{
    const QString t = box.trimmed();
    // toInt alone would also take a sign, as in "+3". A number too large for int converts to 0 and
    // so falls out below.
    if (!cislice(t))
        return 0;
    const int k = t.toInt();
    return k >= 1 && k <= 14 ? k : 0;
}

QString jak_je_to_tridene(const ZadaniTiskuKnih &z)
{
    QStringList n;
    // Unused boxes are passed over and the rest keep their order: "3", "", "2" name the invoice
    // number first, then the sequence number.
    for (const QString &t : z.trideni)
        if (const int k = polozka_trideni(t))
            n << QString::fromUtf8(kKlice[k - 1].nazev);
    // Boxes holding only numbers outside 1 to 14 sort nothing either.
    return n.isEmpty() ? QStringLiteral("NETŘÍDĚNO") : QStringLiteral("TŘÍDĚNO:  ") + n.join(QStringLiteral("  -  "));
}

QString jake_bylo_omezeni(const ZadaniTiskuKnih &z, const MezeTiskuKnih &m)
{
    QString s;
    // Each piece ends in three characters, a comma and two blanks, and the payment-state texts
    // below end in three blanks; the final chop relies on both.
    const auto pridej = [&](const QString &kus) { s += kus + QStringLiteral(",  "); };
    const auto dano = [&](MezTisku i) { return !prazdny(z.meze[i][0]) || !prazdny(z.meze[i][1]); };
    const auto rozsah = [&](MezTisku i, const char *nazev, bool castka) {
        if (!dano(i))
            return;
        const auto t = [castka](double x) { return castka ? framework::desetinny_text(x) : celeCislo(x); };
        // The effective bounds are printed, defaults included: a lower invoice number of 100 alone
        // reads "č.FA 100 až 999999999999".
        pridej(QString::fromUtf8(nazev) + t(m.od[i]) + QStringLiteral(" až ") + t(m.do_[i]));
    };
    if (!prazdny(z.kniha))
        pridej(QStringLiteral("kniha č. ") + z.kniha.trimmed());
    // A year alone is named as a year; with a sequence bound it already sits inside the printed
    // numbers, such as 2024000005.
    if (!prazdny(z.rok) && !dano(MPoradi))
        pridej(QStringLiteral("poř.č.rok ") + z.rok.trimmed());
    else
        rozsah(MPoradi, "poř.č. ", false);
    rozsah(MCfa, "č.FA ", false);
    rozsah(MDoruceni, "datum doručení ", false);
    rozsah(MSplatnost, "datum splatnosti ", false);
    rozsah(MFakturovano, "fakturováno ", true);
    rozsah(MZbyva, "zbývá uhradit ", true);
    if (!prazdny(z.dodavatel))
        pridej(QStringLiteral("dodavatel ") + z.dodavatel.trimmed());
    if (!prazdny(z.ucet))
        pridej(QStringLiteral("účet začíná ") + z.ucet);
    if (!prazdny(z.kodBanky))
        pridej(QStringLiteral("kód banky ") + ctyriCislice(z.kodBanky));
    if (!prazdny(z.variabilni))
        pridej(QStringLiteral("variabilní symbol začíná ") + z.variabilni);
    if (!prazdny(z.konstantni))
        pridej(QStringLiteral("konstantní symbol ") + ctyriCislice(z.konstantni));
    if (!prazdny(z.specificky))
        pridej(QStringLiteral("specifický symbol začíná ") + z.specificky);
    // An upper posting month given alone limits the rows but is not named.
    if (!prazdny(z.meze[MMesic][0]))
        pridej(QStringLiteral("měsíc zúčt. ") + celeCislo(m.od[MMesic]) + QStringLiteral(" až ") + celeCislo(m.do_[MMesic]));
    // The dates appear as typed, because the bounds hold them as numbers for comparison.
    if (m.datumPlatby)
        pridej(QStringLiteral("datum platby ") + z.meze[MPlatbaDatum][0].trimmed() + QStringLiteral(" až ")
               + z.meze[MPlatbaDatum][1].trimmed());
    rozsah(MPlatbaKcs, "platba ve výši ", true);
    switch (z.zahrnout) {
    case Zahrnout::Vsechny: break;
    case Zahrnout::NezaplaceneVsechny: s += QStringLiteral("jen nezaplacené   "); break;
    case Zahrnout::NezaplaceneNeblokovane: s += QStringLiteral("jen nezaplacené neblokované   "); break;
    case Zahrnout::NezaplaceneBlokovane: s += QStringLiteral("jen nezaplacené blokované   "); break;
    case Zahrnout::Zaplacene: s += QStringLiteral("jen zaplacené   "); break;
    }
    if (s.isEmpty())
        return QStringLiteral("BEZ  OMEZENÍ");
    // Removes the ending of whichever piece came last.
    s.chop(3);
    return QStringLiteral("OMEZENÍ:  ") + s;
}

namespace {

// The order here is a contract with the value list in naplnTiskKnih. Dates are kept twice, as text
// and as a number for sorting, since "10.1.2024" would sort before "9.1.2024" as text.
std::vector<db::FieldDef> polePracovni()
{
    using namespace db;
    std::vector<FieldDef> p = {
        autoinc("Pocitadlo"), smallint("pck"), integer("por_cislo"), smallint("rok"), amount("Poradove_cislo_cislem"),
        amount("Cfa"), alpha("Datum_doruceni", 10), integer("Datum_doruceni_cislem"), alpha("Datum_splatnosti", 10),
        integer("Datum_splatnosti_cislem"), amount("Fakturovano"), amount("Zbyva"), alpha("Za_co", 30),
        integer("Dodavatel"), alpha("Adr1", 30), alpha("Adr2", 30), alpha("Adr3", 30), alpha("Adr4", 30),
        alpha("Ucet", 20), smallint("Kod_banky"), alpha("Variabilni", 10), smallint("Konstantni"),
        alpha("specificky", 10)};
    for (int i = 1; i <= kPocetPlateb; ++i) {
        p.push_back(alpha(QStringLiteral("Zapl%1_datum").arg(i).toLatin1().constData(), 10));
        p.push_back(amount(QStringLiteral("Zapl%1_Kcs").arg(i).toLatin1().constData()));
    }
    for (FieldDef f : {smallint("Mesic_zuctovani"), integer("Ucetni_doklad"), alpha("SU", 10), logical("Blok")})
        p.push_back(f);
    return p;
}

QString datumText(const QDate &d)
{
    return d.isValid() ? QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()) : QString();
}

// Leading zeros keep the parts aligned: 321, 1 and 0 give "321/001 00", exactly the 10 characters
// of the SU column.
QString ucetText(const ZaznamKnihy &z)
{
    return QStringLiteral("%1/%2 %3")
        .arg(z.SU, 3, 10, QLatin1Char('0'))
        .arg(z.AU, 3, 10, QLatin1Char('0'))
        .arg(z.st, 2, 10, QLatin1Char('0'));
}

} // namespace

std::unique_ptr<db::WorkTable> naplnTiskKnih(db::Database &faktury, const ZadaniTiskuKnih &z, const MezeTiskuKnih &m,
                                             const KrokTisku &krok)
{
    QStringList trideni;
    for (const QString &t : z.trideni)
        if (const int k = polozka_trideni(t))
            trideni << QString::fromLatin1(kKlice[k - 1].pole);
    // The counter comes last to settle equal keys by order of insertion, and it leaves the index
    // with a key when no sorting was chosen.
    trideni << QStringLiteral("Pocitadlo");
    const std::vector<db::FieldDef> pole = polePracovni();
    auto tabulka = std::make_unique<db::WorkTable>(faktury, QStringLiteral("K"), pole,
                                                   std::vector<db::IndexDef>{db::index1(), db::index(QStringLiteral("By_Tr1"), trideni)});
    QStringList jmena, mista;
    // Starts at 1 to leave out the automatic Pocitadlo, so placeholder ?1 belongs to pole[1].
    for (size_t i = 1; i < pole.size(); ++i) {
        jmena << pole[i].name;
        mista << QStringLiteral("?%1").arg(i);
    }
    // All inserts share one transaction; a stopped run returns before reaching the commit.
    db::Transaction t(faktury);
    db::Query vloz = faktury.query(
        QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(tabulka->name(), jmena.join(u','), mista.join(u',')));
    // A single chosen book makes both ends equal, so the same loop serves both cases.
    const int prvni = m.vsechnyKnihy ? 1 : m.kniha, posledni = m.vsechnyKnihy ? 9 : m.kniha;
    for (int n = prvni; n <= posledni; ++n) {
        if (!platne_cislo_knihy(n) || !faktury.tableExists(tabulkaKnihy(n)))
            continue;
        const std::vector<db::Record> radky =
            faktury.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(tabulkaKnihy(n)));
        int i = 0;
        for (const db::Record &r : radky) {
            const ZaznamKnihy k = precti(r);
            if (chci_tu_vetu(k, z, m)) {
                // Values must stand in the order of polePracovni from pck on, because they are
                // bound by position. A field added there needs its value at the same place here.
                QVariantList h = {n, k.Por_cislo, k.Rok, k.Rok * 1000000.0 + k.Por_cislo, k.Cfa,
                                  datumText(k.Datum_doruceni), datumCislem(k.Datum_doruceni),
                                  datumText(k.Datum_splatnosti), datumCislem(k.Datum_splatnosti), k.Fakturovano, k.Zbyva,
                                  k.Za_co, k.Dodavatel, k.Adr1, k.Adr2, k.Adr3, k.Adr4, k.Ucet, k.Kod_banky,
                                  k.Variabilni, k.Konstantni, k.specificky};
                // Each payment supplies a date and an amount, matching the paired Zapl columns.
                for (const Platba &p : k.platby)
                    h << p.datum << p.kcs;
                h << k.Mesic_zuctovani << k.Ucetni_doklad << ucetText(k) << k.blok;
                for (int j = 0; j < h.size(); ++j)
                    vloz.bind(j + 1, h[j]);
                vloz.exec();
            }
            // Rows that were not wanted are counted too, so progress reaches the row count of the
            // book; the count starts again with each book.
            if (krok && !krok(++i, int(radky.size())))
                return nullptr;
        }
    }
    t.commit();
    return tabulka;
}

} // namespace invoicing
