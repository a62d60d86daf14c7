/*
 * Moves a quantity of goods and its value from one price list card to another, writing both cards
 * and two movements in a single transaction. kontrola_presunu turns the typed input into a list of
 * messages; proved_presun does not call it, so the caller has to run it first. proved_presun asks
 * the user before the transaction, then reads the cards again and decides anew on what it finds.
 * presunuta_hodnota sets the value that leaves the source and reaches the target, so the total
 * over both cards does not change.
 */
#include "inventory/movements/transfer.h"

#include "inventory/data/rounding.h"
#include "inventory/data/stock_rules.h"
#include "inventory/movements/box_text.h"
#include "inventory/movements/stock_update.h"
#include "inventory/pricelist/hub.h"

#include <cmath>

namespace inventory {

namespace {

// Removes spaces at the right end only; trimmed() would also drop leading ones and make different
// codes look equal.
QString bezMezerVpravo(const QString &t)
{
    QString s = t;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Finds the card by its full key, with letter case significant, so a1 and A1 are different cards.
// If several rows share the key, the one with the lowest Pocitadlo is used.
std::optional<PolozkaCeniku> cil_podle_klice(db::Database &zasoby, const VstupPresunu &v)
{
    const auto radky = cenik().select(zasoby,
                                      QStringLiteral("SELECT * FROM cenik WHERE sklad = :s AND mat_sk = :m"
                                                     " AND nomenklatura = :n COLLATE BINARY ORDER BY Pocitadlo"),
                                      {{QStringLiteral("s"), cele_textu(v.sklad)},
                                       {QStringLiteral("m"), cele_textu(v.mat_sk)},
                                       {QStringLiteral("n"), v.nomenklatura}});
    if (radky.empty())
        return std::nullopt;
    return radky.front();
}

// Fills what both halves of a transfer have in common: the goods from the card and the document
// data from the input. Quantity, amount, price and balances are left to the caller because they
// differ in sign and in card.
Pohyb pohyb_presunu(const PolozkaCeniku &p, const VstupPresunu &v, int druh)
{
    Pohyb m;
    m.pohyb = druh;
    m.sklad = p.sklad;
    m.mat_sk = p.mat_sk;
    m.Nomenklatura = p.Nomenklatura;
    m.Nazev = p.Nazev;
    m.MJ = p.MJ;
    m.ucetni_obdobi = cele_textu(v.obdobi);
    m.datum = v.datum;
    m.doklad = cele_textu(v.doklad);
    m.Text = v.text;
    m.ind_1 = cele_textu(v.ind[0]);
    m.ind_2 = cele_textu(v.ind[1]);
    m.ind_3 = cele_textu(v.ind[2]);
    m.ind_4 = cele_textu(v.ind[3]);
    m.polozka_ucetnictvi = 0;
    return m;
}

// The goods keep their VAT rate, markups and selling prices in the other store: a card without
// them would be sold at a price with VAT below the price without, and invoiced with no tax.
void prevezmi_prodejni_ceny(const PolozkaCeniku &z, PolozkaCeniku &c)
{
    c.proc_DPH = z.proc_DPH;
    // These are pointers to members, five for each of the levels A, B and C. Values are copied as
    // stored, so a level with a price but no percent survives. Quantity, value, key and the last
    // receipt and issue are left out because they belong to each card; a new selling price field
    // has to be added here.
    for (auto pole : {&PolozkaCeniku::proc_skl_prir_A, &PolozkaCeniku::skladova_prirazka_A,
                      &PolozkaCeniku::prodejni_cena_bez_DPH_A, &PolozkaCeniku::DPH_A, &PolozkaCeniku::prodejni_cena_s_DPH_A,
                      &PolozkaCeniku::proc_skl_prir_B, &PolozkaCeniku::skladova_prirazka_B,
                      &PolozkaCeniku::prodejni_cena_bez_DPH_B, &PolozkaCeniku::DPH_B, &PolozkaCeniku::prodejni_cena_s_DPH_B,
                      &PolozkaCeniku::proc_skl_prir_C, &PolozkaCeniku::skladova_prirazka_C,
                      &PolozkaCeniku::prodejni_cena_bez_DPH_C, &PolozkaCeniku::DPH_C, &PolozkaCeniku::prodejni_cena_s_DPH_C})
        c.*pole = z.*pole;
}

} // namespace

// Collects the messages in a fixed order instead of stopping at the first one; an empty list means
// the input may be used.
QStringList kontrola_presunu(const RidZas &rid, const PolozkaCeniku &zdroj, const VstupPresunu &v)
{
    QStringList z;
    if (cele_textu(v.sklad) == zdroj.sklad && cele_textu(v.mat_sk) == zdroj.mat_sk
        && zdroj.Nomenklatura == bezMezerVpravo(v.nomenklatura))
        z << QStringLiteral("Nové hodnoty jsou shodné s hodnotami původními.");
    if (prazdne(v.sklad))
        z << QStringLiteral("Není zadaný sklad.");
    if (prazdne(v.mat_sk))
        z << QStringLiteral("Není zadaná materiálová skupina.");
    if (prazdne(v.nomenklatura))
        z << QStringLiteral("Není zadaná nomenklatura.");
    // A lone minus sign can be left behind while typing, and a quantity smaller than kNulaMnozstvi
    // would move nothing, so both count as missing.
    if (prazdne(v.mnozstvi) || v.mnozstvi.trimmed() == QLatin1String("-") || std::fabs(cislo_textu(v.mnozstvi)) < kNulaMnozstvi)
        z << QStringLiteral("Není zadané množství.");
    if (prazdne(v.doklad) || cele_textu(v.doklad) <= 0)
        z << QStringLiteral("Není zadané číslo dokladu.");
    if (prazdne(v.obdobi) || cele_textu(v.obdobi) == 0)
        z << QStringLiteral("Není zadaný měsíc zúčtování.");
    else if (cele_textu(v.obdobi) > 12)
        z << QStringLiteral("Chybně zadaný měsíc zúčtování.");
    // The kind is judged by the control record only once it has been entered, so an empty field
    // yields one message and not two.
    if (prazdne(v.minus) || cele_textu(v.minus) == 0)
        z << QStringLiteral("Není zadaný pohyb pro \"převod mínus\".");
    else if (rid.je_prijem(cele_textu(v.minus)))
        z << QStringLiteral("Pohyb pro \"převod mínus\" není výdej.");
    if (prazdne(v.plus) || cele_textu(v.plus) == 0)
        z << QStringLiteral("Není zadaný pohyb pro \"převod plus\".");
    else if (rid.je_vydej(cele_textu(v.plus)))
        z << QStringLiteral("Pohyb pro \"převod plus\" není příjem.");
    return z;
}

// Values a transfer of q out of Q pieces worth V at price P. When at most 0.001 would remain
// either way, the whole V goes along, so no value is stranded on an emptied card: 5 pieces worth
// 52.37 at 10.47 give 52.37 and not 52.35.
long double presunuta_hodnota(long double Q, long double V, long double P, long double q)
{
    // Quantities carry 3 decimals: 5 − 4.999 is 0.001, not the binary difference just above it.
    return std::fabs(drz3(Q - q)) > 0.001L ? na_halere(P * q) : V;
}

// Builds the picker query from whichever fields are filled in; an empty field adds no condition.
// The exclusion of the source is added regardless, so the WHERE clause always has at least one
// term.
DotazPresunu kandidati_presunu(const PolozkaCeniku &zdroj, const VstupPresunu &v)
{
    DotazPresunu d;
    QStringList kde;
    if (!prazdne(v.sklad)) {
        kde << QStringLiteral("sklad = :s");
        d.params.insert(QStringLiteral("s"), cele_textu(v.sklad));
    }
    if (!prazdne(v.mat_sk)) {
        kde << QStringLiteral("mat_sk = :m");
        d.params.insert(QStringLiteral("m"), cele_textu(v.mat_sk));
    }
    if (!v.nomenklatura.isEmpty()) {
        // Comparing a prefix by substr, unlike LIKE, treats % and _ in the typed text as ordinary
        // characters.
        kde << QStringLiteral("substr(UPPER(nomenklatura), 1, length(:n)) = UPPER(:n)");
        d.params.insert(QStringLiteral("n"), v.nomenklatura);
    }
    kde << QStringLiteral("NOT (sklad = :zs AND mat_sk = :zm AND nomenklatura = :zn COLLATE BINARY)");
    d.params.insert(QStringLiteral("zs"), zdroj.sklad);
    d.params.insert(QStringLiteral("zm"), zdroj.mat_sk);
    d.params.insert(QStringLiteral("zn"), zdroj.Nomenklatura);
    // Only these columns are read, so a card from this list has no VAT rate or selling prices
    // loaded and must be read again before those are used.
    d.sql = QStringLiteral("SELECT Pocitadlo, sklad, mat_sk, nomenklatura, nazev, mj, mnozstvi, cena_skladova, Kcs_celkem"
                           " FROM cenik WHERE ")
          + kde.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY sklad, mat_sk, nomenklatura, Pocitadlo");
    return d;
}

QString otazka_cil_existuje()
{
    return QStringLiteral("Nová položka už v ceníku existuje.\n\nPřidat hodnoty k této položce?\n");
}

// Gives true when the goods were moved, false when the user declined a question, and a failure
// with a message otherwise. poZapisu may be empty; if set, it is called after each of the four
// writes with its number.
io::Result<bool> proved_presun(db::Database &zasoby, const RidZas &rid, qint64 zdroj, const VstupPresunu &v,
                               const OtazkyPresunu &otazky, const std::function<void(int)> &poZapisu)
{
    using R = io::Result<bool>;
    const auto hak = [&](int krok) {
        if (poZapisu)
            poZapisu(krok);
    };
    try {
        const long double q = cislo_textu(v.mnozstvi);
        const auto zbytek = [&](const PolozkaCeniku &z) {
            return static_cast<long double>(z.mnozstvi) - q;
        };
        // The questions come before the write lock; the transaction repeats what they decided on.
        const std::optional<PolozkaCeniku> pred = nacti_polozku(zasoby, zdroj);
        if (!pred)
            return R::failure(zprava_polozka_zmizela());
        bool odsouhlaseno = false;
        switch (zaporny_stav(rid, zbytek(*pred))) {
        case ZapornyStav::Povolen:
            break;
        case ZapornyStav::Zakazan:
            return R::failure(zprava_zaporny_zakazan());
        case ZapornyStav::Dotaz:
            // A missing callback counts as a refusal, so stock does not go negative without
            // consent.
            if (!otazky.zaporny || !otazky.zaporny())
                return false;
            odsouhlaseno = true;
            break;
        }
        // The card found here decides how the target is treated later: its Pocitadlo is used for
        // the second reading, and its absence means a new card is expected.
        const std::optional<PolozkaCeniku> cilPred = cil_podle_klice(zasoby, v);
        if (cilPred && (!otazky.cilExistuje || !otazky.cilExistuje()))
            return false;

        // From here each return or exception before t.commit() leaves the changes uncommitted. The
        // source is read again because another session may have changed it while a question was
        // open.
        db::Transaction t(zasoby);
        std::optional<PolozkaCeniku> src = nacti_polozku(zasoby, zdroj);
        if (!src)
            return R::failure(zprava_polozka_zmizela());
        const long double Q = src->mnozstvi, V = src->Kcs_celkem, P = src->cena_skladova;
        const long double hodnota = presunuta_hodnota(Q, V, P, q);
        // Differences of 3- and 2-decimal figures, kept so: no binary remainder reaches the table.
        const long double Qr = drz3(Q - q), Vr = drz2(V - hodnota);
        const ZapornyStav z = zaporny_stav(rid, Qr);
        if (z == ZapornyStav::Zakazan)
            return R::failure(zprava_zaporny_zakazan());
        // Asking now would hold the lock while the user thinks, so the transfer is refused
        // instead. For example, moving 4 of 5 needs no question, but if another session issues 2
        // in the meantime, the result would be -1.
        if (z == ZapornyStav::Dotaz && !odsouhlaseno)
            return R::failure(QStringLiteral("Stav položky se mezitím změnil a bude záporný - přesun opakujte."));
        std::optional<PolozkaCeniku> cil;
        if (cilPred) {
            cil = nacti_polozku(zasoby, cilPred->Pocitadlo);
            if (!cil)
                return R::failure(QStringLiteral("Cílovou položku ceníku mezitím někdo vymazal - nic nebylo přesunuto."));
        } else if (cil_podle_klice(zasoby, v)) {
            return R::failure(QStringLiteral("Cílová položka mezitím v ceníku vznikla - přesun opakujte."));
        }
        const int minus = cele_textu(v.minus), plus = cele_textu(v.plus);

        // The source's cena_skladova is not touched, so the goods that stay keep their price even
        // when value divided by quantity would now round differently.
        src->mnozstvi = double(Qr);
        src->Kcs_celkem = double(Vr);
        src->posl_vydej_datum = v.datum;
        src->posl_vydej_doklad = cele_textu(v.doklad);
        src->posl_vydej_pohyb = minus;
        if (!prepis_polozku(zasoby, *src))
            return R::failure(zprava_polozka_zmizela());
        hak(1);

        // The outgoing movement has a negative quantity and amount. Its price is the card's, so
        // for a whole stock the amount may differ from price times quantity by the residue.
        Pohyb m = pohyb_presunu(*src, v, minus);
        m.mnozstvi = double(-q);
        m.celkem_Kc = double(-hodnota);
        m.cena = src->cena_skladova;
        m.stav_mno = double(Qr);
        m.stav_Kc = double(Vr);
        pohyby().insert(zasoby, m);
        hak(2);

        long double Qt = q, Vt = hodnota;
        if (cil) {
            Qt = drz3(static_cast<long double>(cil->mnozstvi) + q);
            Vt = drz2(static_cast<long double>(cil->Kcs_celkem) + hodnota);
            cil->mnozstvi = double(Qt);
            cil->Kcs_celkem = double(Vt);
            // The price becomes the average of old and moved goods, such as 31.94 / 3 = 10.65. If
            // the quantities cancel out, the old price stays, as there is nothing to divide by.
            if (std::fabs(Qt) > kNulaMnozstvi)
                cil->cena_skladova = double(na_halere(Vt / Qt));
        } else {
            cil.emplace();
            cil->sklad = cele_textu(v.sklad);
            cil->mat_sk = cele_textu(v.mat_sk);
            cil->Nomenklatura = v.nomenklatura;
            cil->Nazev = src->Nazev;
            cil->MJ = src->MJ;
            prevezmi_prodejni_ceny(*src, *cil);
            cil->mnozstvi = double(q);
            if (std::fabs(q) > kNulaMnozstvi)
                cil->cena_skladova = double(na_halere(hodnota / q));
            cil->Kcs_celkem = double(hodnota);
        }
        cil->posl_prijem_datum = v.datum;
        cil->posl_prijem_doklad = cele_textu(v.doklad);
        cil->posl_prijem_pohyb = plus;
        // Pocitadlo tells the two cases apart: a card read from the table has its number, a card
        // just created still has 0 and receives one from the insert.
        if (cil->Pocitadlo != 0) {
            if (!prepis_polozku(zasoby, *cil))
                return R::failure(QStringLiteral("Cílovou položku ceníku mezitím někdo vymazal - nic nebylo přesunuto."));
        } else {
            cil->Pocitadlo = cenik().insert(zasoby, *cil);
        }
        hak(3);

        Pohyb p = pohyb_presunu(*cil, v, plus);
        p.mnozstvi = double(q);
        p.celkem_Kc = double(hodnota);
        // This is the price of the moved goods and not the target's new average: 20.94 / 2 = 10.47
        // even when the card ends at 10.65.
        p.cena = std::fabs(q) > kNulaMnozstvi ? double(na_halere(hodnota / q)) : 0;
        p.stav_mno = double(Qt);
        p.stav_Kc = double(Vt);
        pohyby().insert(zasoby, p);
        hak(4);
        t.commit();
        return true;
    } catch (const db::Error &e) {
        // The technical detail goes to the log and only the message to the caller. Exceptions
        // other than db::Error pass through.
        qWarning("presun: %s", qPrintable(e.detail()));
        return R::failure(e.message());
    }
}

} // namespace inventory
