/*
 * Carries one received invoice between its book row and the texts of the editor. A row is read
 * into texts, or a new or copied invoice is started under the next number; the texts are then
 * changed in memory, and the save checks them once more before writing. The supplier functions
 * read the ledger database, but they change only the texts handed to them. Pocitadlo travels
 * through the whole path and decides at the end between an insert (0) and an update of that row.
 */
#include "invoicing/books/invoice_entry.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "invoicing/books/book_browser.h"

namespace invoicing {

namespace {

// A bank code is kept as a number; it is always four digits ("0100", never "100").
QString kodBanky(int kod) { return kod != 0 ? QStringLiteral("%1").arg(kod, 4, 10, QLatin1Char('0')) : QString(); }

bool prazdne(const QString &t) { return t.trimmed().isEmpty(); }

// The column's type picks the format: floating-point values go through desetinny_text, dates come
// out as 5.3.2024, and the rest is plain text. A null is caught first, so it gives an empty text
// and not a formatted zero.
QString text(const db::Record &r, const QString &pole)
{
    const QVariant v = r.value(pole);
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return framework::desetinny_text(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("d.M.yyyy"));
    default:
        return v.toString();
    }
}

// Column name of a payment from its index counted from 0: zapl(0, "Kcs") gives "Zapl1_Kcs".
// Reading and saving both build their names here, so they cannot drift apart.
QString zapl(int i, const char *co)
{
    return QStringLiteral("Zapl%1_").arg(i + 1) + QLatin1String(co);
}

// Used by both the check and the save, so the text that passed the check is the text stored:
// "1,2,2024" becomes "1.2.2024".
QString datumPlatby(const QString &t)
{
    return QString(t).replace(u',', u'.').trimmed();
}

} // namespace

PoleFaktury pole_z_radku(const db::Record &r)
{
    PoleFaktury p;
    p.Pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    p.poradi = text(r, QStringLiteral("Por_cislo"));
    p.rok = text(r, QStringLiteral("Rok"));
    // The number is held as a double; going through qint64 writes out all its digits, where
    // QString::number on a 12-digit double would switch to exponent form.
    p.cfa = r.value(QStringLiteral("Cfa")).isNull() ? QString() : QString::number(qint64(r.value(QStringLiteral("Cfa")).toDouble()));
    p.doruceno = r.value(QStringLiteral("Datum_doruceni")).toDate();
    p.splatno = r.value(QStringLiteral("Datum_splatnosti")).toDate();
    p.castka = text(r, QStringLiteral("Fakturovano"));
    p.zaCo = text(r, QStringLiteral("Za_co"));
    p.dodavatel = text(r, QStringLiteral("Dodavatel"));
    for (int i = 0; i < 4; ++i)
        p.adresa[size_t(i)] = text(r, QStringLiteral("Adr%1").arg(i + 1));
    p.ucet = text(r, QStringLiteral("Ucet"));
    // The leading zeros lost in the numeric column are put back here; a null or zero code gives an
    // empty text.
    p.kodBanky = kodBanky(r.value(QStringLiteral("Kod_banky")).toInt());
    p.vs = text(r, QStringLiteral("Variabilni"));
    p.ks = text(r, QStringLiteral("Konstantni"));
    p.ss = text(r, QStringLiteral("specificky"));
    for (int i = 0; i < kPocetPlateb; ++i)
        p.platby[size_t(i)] = {text(r, zapl(i, "datum")), text(r, zapl(i, "Kcs"))};
    p.mesic = text(r, QStringLiteral("Mesic_zuctovani"));
    p.doklad = text(r, QStringLiteral("Ucetni_doklad"));
    p.su = text(r, QStringLiteral("SU"));
    p.au = text(r, QStringLiteral("AU"));
    p.st = text(r, QStringLiteral("st"));
    p.blok = r.value(QStringLiteral("blok")).toBool();
    return p;
}

// Pocitadlo stays 0, which makes uloz_fakturu append the row. The number is only looked up here;
// this function itself writes nothing.
PoleFaktury nova_faktura(db::Database &faktury, int kniha)
{
    const PoradiFaktury c = najdi_pristi_poradove_cislo(faktury, kniha);
    PoleFaktury p;
    p.poradi = QString::number(c.Por_cislo);
    p.rok = QString::number(c.Rok);
    return p;
}

PoleFaktury kopie_faktury(db::Database &faktury, int kniha, const db::Record &vzor)
{
    PoleFaktury p = nova_faktura(faktury, kniha);
    const PoleFaktury v = pole_z_radku(vzor);
    // The year of the copied row replaces the one nova_faktura suggested, while the sequence
    // number stays the new one.
    p.rok = v.rok;
    p.cfa = v.cfa;
    p.castka = v.castka;
    p.zaCo = v.zaCo;
    // Only a supplier number above zero is taken over; otherwise the field stays empty, though the
    // address and bank below are still copied.
    if (framework::na_cele_cislo(v.dodavatel) > 0)
        p.dodavatel = v.dodavatel;
    p.adresa = v.adresa;
    p.ucet = v.ucet;
    p.kodBanky = v.kodBanky;
    p.vs = v.vs;
    p.ks = v.ks;
    p.ss = v.ss;
    return p;
}

// Normalises the text before judging it: "1,2,2024" becomes "1.2.2024", then "01.02.2024", and is
// tested as a fixed ten-character form. The padding serves the test alone and does not reach the
// caller.
bool dobre_datum(const QString &text, int rokFaktur)
{
    const QString t = datumPlatby(text);
    if (t.isEmpty())
        return true;
    QStringList casti = t.split(u'.');
    // Padding applies only to three parts; anything else goes on unchanged to the length test. A
    // two-digit year fails there too: "1.2.24" becomes "01.02.24", which is 8 characters.
    if (casti.size() == 3)
        for (int i = 0; i < 2; ++i)
            if (casti[i].size() == 1)
                casti[i].prepend(u'0');
    const QString d = casti.join(u'.');
    // The length is tested first because the indexing after it relies on it.
    if (d.size() != 10 || d[2] != u'.' || d[5] != u'.')
        return false;
    bool okD = false, okM = false, okR = false;
    const int den = d.mid(0, 2).toInt(&okD), mesic = d.mid(3, 2).toInt(&okM), rok = d.mid(6, 4).toInt(&okR);
    if (!okD || !okM || !okR)
        return false;
    // The month must be proved to lie in 1 to 12 before it is handed to dni_v_mesici. With
    // invoices of 2024 a payment dated in 2025 still passes, one in 2026 does not.
    if (rok < 1993 || rok > rokFaktur + 1 || mesic < 1 || mesic > 12)
        return false;
    return den >= 1 && den <= framework::dni_v_mesici(mesic, rok);
}

// The numbers in brackets match the form's tabs: (1) the invoice data, (2) the payments. The order
// matters, because uloz_fakturu reports only the first line.
QStringList proved_uplnou_kontrolu(const PoleFaktury &p, int rokFaktur)
{
    QStringList v;
    if (framework::na_cele_cislo(p.poradi) == 0)
        v << QStringLiteral("(1) Není zadané pořadové číslo.");
    if (prazdne(p.rok))
        v << QStringLiteral("(1) Není zadaný rok.");
    else if (const int r = framework::na_cele_cislo(p.rok); r < 1993 || r > rokFaktur)
        v << QStringLiteral("(1) Chybně zadaný rok.");
    if (prazdne(p.cfa))
        v << QStringLiteral("(1) Není zadané číslo faktury.");
    if (prazdne(p.castka))
        v << QStringLiteral("(1) Není zadaná fakturovaná částka.");
    // One filled line of the four is enough.
    if (std::all_of(p.adresa.begin(), p.adresa.end(), prazdne))
        v << QStringLiteral("(1) Není zadaná adresa.");
    if (prazdne(p.ucet))
        v << QStringLiteral("(1) Není zadaný bankovní účet.");
    if (framework::na_cele_cislo(p.kodBanky) == 0)
        v << QStringLiteral("(1) Není zadaný kód banky.");
    if (prazdne(p.vs))
        v << QStringLiteral("(1) Není zadaný variabilní symbol.");
    if (prazdne(p.ks))
        v << QStringLiteral("(1) Není zadaný konstantní symbol.");
    // Each payment finding adds two lines, the fault and the payment it belongs to, so the size of
    // the list is not the number of findings.
    for (int i = 0; i < kPocetPlateb; ++i) {
        const PlatbaTextem &u = p.platby[size_t(i)];
        const QString kde = QStringLiteral("       u úhrady č.%1.").arg(i + 1);
        if (!prazdne(u.datum) && !dobre_datum(u.datum, rokFaktur))
            v << QStringLiteral("(2) Chybně zadané datum") << kde;
        // Unequal emptiness means a date without an amount or an amount without a date; a payment
        // with both blank is fine.
        if (prazdne(u.datum) != prazdne(u.castka))
            v << QStringLiteral("(2) Chybná kombinace \"datum-Kč\"") << kde;
    }
    return v;
}

// The row's own Pocitadlo is excluded, so an edited invoice does not match itself. A blank symbol
// is never a duplicate.
bool je_duplicitni_variabilni(db::Database &faktury, int kniha, const PoleFaktury &p)
{
    const QString vs = p.vs.trimmed();
    if (vs.isEmpty())
        return false;
    // coalesce counts a row with no supplier as supplier 0, so such rows can be matched too.
    const auto r = faktury.select(QStringLiteral("SELECT Variabilni FROM %1 WHERE Pocitadlo <> :p AND "
                                                 "coalesce(Dodavatel, 0) = :d AND Variabilni = :vs LIMIT 1")
                                      .arg(tabulkaKnihy(kniha)),
                                  {{QStringLiteral(":p"), p.Pocitadlo},
                                   {QStringLiteral(":d"), framework::na_cele_cislo(p.dodavatel)},
                                   {QStringLiteral(":vs"), vs}});
    // The found symbol is compared again as trimmed text, so a match that only the database
    // considers equal is not reported.
    return !r.empty() && r[0].value(0).toString().trimmed() == vs;
}

std::optional<ledger::Adresa> hledej_adresu(db::Database &ucet, int cislo)
{
    if (!ucet.tableExists(QStringLiteral("Adresy")))
        return std::nullopt;
    // Should several entries share the number, the one with the lowest Pocitadlo wins.
    const auto r = ucet.select(QStringLiteral("SELECT * FROM Adresy WHERE Cislo = :c ORDER BY Pocitadlo LIMIT 1"),
                               {{QStringLiteral(":c"), cislo}});
    if (r.empty())
        return std::nullopt;
    return ledger::adresy().read(r[0]);
}

ledger::Adresa vlastni_adresa(db::Database &ucet, const framework::FiremniUdaje &firma)
{
    if (std::optional<ledger::Adresa> a = hledej_adresu(ucet, -1))
        return *a;
    ledger::Adresa a;
    a.Cislo = -1;
    a.Radek1 = firma.Adr1;
    a.Radek2 = firma.Adr2;
    a.Radek3 = firma.Adr3;
    a.Ico = firma.ICO;
    a.Dic = firma.DIC;
    return a;
}

void dosad_adresu_podle_cisla(PoleFaktury &p, const std::optional<ledger::Adresa> &a)
{
    if (!a) {
        p.adresa = {};
        p.ucet.clear();
        p.kodBanky.clear();
        return;
    }
    p.adresa = {a->Radek1, a->Radek2, a->Radek3, a->Radek4};
    // The account and its bank code are one unit: a typed account keeps both, a blank one has both
    // replaced, even if a code was already there.
    if (prazdne(p.ucet)) {
        p.ucet = a->Bankovni_ucet;
        p.kodBanky = kodBanky(a->Kod_banky);
    }
}

void dosad_vybranou_adresu(PoleFaktury &p, const ledger::Adresa &a)
{
    p.dodavatel = QString::number(a.Cislo);
    p.adresa = {a.Radek1, a.Radek2, a.Radek3, a.Radek4};
    p.ucet = a.Bankovni_ucet;
    p.kodBanky = kodBanky(a.Kod_banky);
}

io::Result<qint64> uloz_fakturu(db::Database &faktury, int kniha, const PoleFaktury &p, int rokFaktur)
{
    const QStringList chyby = proved_uplnou_kontrolu(p, rokFaktur);
    if (!chyby.isEmpty())
        return io::Result<qint64>::failure(chyby.first());
    QVariantMap h;
    h[QStringLiteral("Por_cislo")] = celeCislo(p.poradi);
    h[QStringLiteral("Rok")] = celeCislo(p.rok);
    const QVariant cfa = celeCislo(p.cfa);
    h[QStringLiteral("Cfa")] = cfa.isNull() ? cfa : QVariant(cfa.toDouble());
    h[QStringLiteral("Datum_doruceni")] = p.doruceno;
    h[QStringLiteral("Datum_splatnosti")] = p.splatno;
    h[QStringLiteral("Fakturovano")] = castkaTextem(p.castka);
    h[QStringLiteral("Za_co")] = p.zaCo;
    h[QStringLiteral("Dodavatel")] = celeCislo(p.dodavatel);
    for (int i = 0; i < 4; ++i)
        h[QStringLiteral("Adr%1").arg(i + 1)] = p.adresa[size_t(i)];
    h[QStringLiteral("Ucet")] = p.ucet;
    h[QStringLiteral("Kod_banky")] = celeCislo(p.kodBanky);
    h[QStringLiteral("Variabilni")] = p.vs;
    h[QStringLiteral("Konstantni")] = celeCislo(p.ks);
    h[QStringLiteral("specificky")] = p.ss;
    // The payments are collected while their columns are filled, so Zbyva is computed from the
    // same texts that are stored.
    std::array<Platba, kPocetPlateb> platby{};
    for (int i = 0; i < kPocetPlateb; ++i) {
        const PlatbaTextem &u = p.platby[size_t(i)];
        h[zapl(i, "datum")] = datumPlatby(u.datum);
        h[zapl(i, "Kcs")] = castkaTextem(u.castka);
        platby[size_t(i)].kcs = castkaTextem(u.castka).toDouble();
    }
    h[QStringLiteral("Zbyva")] = zbyva(castkaTextem(p.castka).toDouble(), platby);
    h[QStringLiteral("Mesic_zuctovani")] = celeCislo(p.mesic);
    h[QStringLiteral("Ucetni_doklad")] = celeCislo(p.doklad);
    h[QStringLiteral("SU")] = celeCislo(p.su);
    h[QStringLiteral("AU")] = celeCislo(p.au);
    h[QStringLiteral("st")] = celeCislo(p.st);
    h[QStringLiteral("blok")] = p.blok;

    const QString tabulka = tabulkaKnihy(kniha);
    // All three lists come from one pass over the map, so each column lines up with its
    // placeholder: "Cfa", ":Cfa" and "Cfa = :Cfa".
    QStringList pole, hodnoty, prirazeni;
    for (auto it = h.cbegin(); it != h.cend(); ++it) {
        pole << it.key();
        hodnoty << QLatin1Char(':') + it.key();
        prirazeni << it.key() + QStringLiteral(" = :") + it.key();
    }
    db::Transaction t(faktury);
    const bool novy = p.Pocitadlo == 0;
    db::Query q = faktury.query(
        novy ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabulka, pole.join(u','), hodnoty.join(u','))
             : QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :Pocitadlo").arg(tabulka, prirazeni.join(u',')));
    for (auto it = h.cbegin(); it != h.cend(); ++it)
        q.bind(QLatin1Char(':') + it.key(), it.value());
    // Only the UPDATE has this placeholder.
    if (!novy)
        q.bind(QStringLiteral(":Pocitadlo"), p.Pocitadlo);
    q.exec();
    // An update that touched no row means the invoice was deleted after it was opened; this return
    // skips the commit.
    if (!novy && q.changes() == 0)
        return io::Result<qint64>::failure(hlaskaSmazano());
    const qint64 id = novy ? q.lastInsertId() : p.Pocitadlo;
    t.commit();
    return id;
}

} // namespace invoicing
