/*
 * Cuts stock movements from a given counter onwards and takes their effect back out of the price
 * list. The movements to go are first summed per item, then every item is looked up in the price
 * list, and only when all are found does writing begin. Price list rows are corrected by the sums,
 * and the movement table is rebuilt from the rows that stay. One shared condition picks the rows
 * for both the summing and the rebuilding, so the two cannot drift apart.
 */
#include "service/assets/stock_cut.h"

#include "inventory/data/price_list.h"
#include "inventory/data/rounding.h"
#include "inventory/data/stock_movements.h"

namespace service {

namespace {
// Halves to the even neighbour, as the price list was always kept.
double zaokrouhli(double x, int mist)
{
    // For 3 places the factor is 1000, so 0.0625 is rounded as 62.5 and the whole number is
    // divided back.
    long double nasobek = 1;
    for (int i = 0; i < mist; ++i)
        nasobek *= 10;
    return double(inventory::nejblizsi(static_cast<long double>(x) * nasobek) / nasobek);
}

// Columns that stay empty in the rebuilt file when their value says "none".
QString vyrazKopie(const QString &pole)
{
    // For these columns zero means "none", and NULLIF turns it into NULL.
    static const QStringList nenulove = {QStringLiteral("Stredisko"), QStringLiteral("Vykon"), QStringLiteral("ind_1"),
                                         QStringLiteral("ind_2"),     QStringLiteral("ind_3"), QStringLiteral("ind_4"),
                                         QStringLiteral("odberatel"), QStringLiteral("odb_misto")};
    for (const QString &n : nenulove)
        if (n.compare(pole, Qt::CaseInsensitive) == 0)
            return QStringLiteral("NULLIF(%1,0)").arg(pole);
    // A CASE without ELSE gives NULL, so a value at or below the limit is dropped: with 0.01 a
    // rate of 0 becomes empty and 21 stays.
    auto nad = [&](const char *mez) { return QStringLiteral("CASE WHEN abs(%1) > %2 THEN %1 END").arg(pole, QLatin1String(mez)); };
    if (pole.compare(QLatin1String("dod_list"), Qt::CaseInsensitive) == 0
        || pole.compare(QLatin1String("cis_fa"), Qt::CaseInsensitive) == 0)
        return nad("0.1");
    if (pole.compare(QLatin1String("prodejni_cena_bez_DPH"), Qt::CaseInsensitive) == 0)
        return nad("0.001");
    if (pole.compare(QLatin1String("procento_DPH"), Qt::CaseInsensitive) == 0)
        return nad("0.01");
    return pole;
}

// The movements the run removes; an empty filter field matches any value.
const QString &podminkaUseknuti()
{
    // The outer brackets let the rebuild put NOT before the whole condition. The coalesce calls
    // matter there too: a NULL store would make both the condition and its negation NULL, and the
    // row would be neither summed nor copied.
    static const QString s = QStringLiteral(
        "(Pocitadlo >= :od AND (:sklad IS NULL OR coalesce(sklad,0) = :sklad)"
        " AND (:matsk IS NULL OR coalesce(mat_sk,0) = :matsk)"
        " AND (:nom = '' OR coalesce(Nomenklatura,'') = :nom COLLATE BINARY))");
    return s;
}

// A filter number not given is bound as NULL, which switches its part of the condition off. Zero
// is a real value and matches store 0 or an empty store.
QVariantMap parametry(qint64 od, const FiltrUseknuti &f)
{
    return {{QStringLiteral("od"), od},
            {QStringLiteral("sklad"), f.sklad ? QVariant(*f.sklad) : QVariant()},
            {QStringLiteral("matsk"), f.matSk ? QVariant(*f.matSk) : QVariant()},
            {QStringLiteral("nom"), f.nomenklatura}};
}

// Blank text succeeds and leaves cil unset, " 5 " gives 5, and "x" returns false, so callers can
// tell a missing number from a wrong one.
bool celeCislo(const QString &text, std::optional<int> &cil)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok)
        cil = v;
    return ok;
}
} // namespace

QString tabulkaPohPrac() { return QStringLiteral("poh_$$$"); }

// Store 1, group 5 and "AB" give "0105AB" followed by 13 spaces. Names are padded or cut to 15
// characters, so trailing spaces do not make a different item.
QString klicPolozky(int sklad, int matSk, const QString &nomenklatura)
{
    return QStringLiteral("%1%2").arg(sklad, 2, 10, QLatin1Char('0')).arg(matSk, 2, 10, QLatin1Char('0'))
           + nomenklatura.leftJustified(15, QLatin1Char(' '), true);
}

io::Result<FiltrUseknuti> ctiFiltr(const QString &sklad, const QString &matSk, const QString &nomenklatura)
{
    FiltrUseknuti f;
    if (!celeCislo(sklad, f.sklad))
        return io::Result<FiltrUseknuti>::failure(QStringLiteral("Chybně zadaný sklad."));
    if (!celeCislo(matSk, f.matSk))
        return io::Result<FiltrUseknuti>::failure(QStringLiteral("Chybně zadaná materiálová skupina."));
    f.nomenklatura = nomenklatura;
    return f;
}

QString textKroku(Krok k)
{
    switch (k) {
    case Krok::Cteni: return QStringLiteral("Čtu soubor \"POHYBY.DB\" - čekejte prosím.");
    case Krok::KontrolaCeniku: return QStringLiteral("Provádím kontrolu na ceník - čekejte prosím.");
    case Krok::Navaznost: return QStringLiteral("Kontroluji návaznost - čekejte prosím.");
    case Krok::Cenik: return QStringLiteral("Dosazuji do ceníku původni hodnoty - čekejte prosím.");
    case Krok::NovySoubor: return QStringLiteral("Vytvářím aktuální soubor \"POHYBY.DB\" - čekejte prosím.");
    }
    return {};
}

SeznamUseknuti seznamUseknuti(db::Database &zasoby, qint64 od, const FiltrUseknuti &filtr)
{
    SeznamUseknuti s;
    db::Query q = zasoby.query(QStringLiteral("SELECT coalesce(sklad,0), coalesce(mat_sk,0), coalesce(Nomenklatura,''), "
                                              "coalesce(mnozstvi,0), coalesce(celkem_Kc,0) FROM %1 WHERE %2 ORDER BY Pocitadlo")
                                   .arg(inventory::tabulkaPohyby(), podminkaUseknuti()));
    q.bindAll(parametry(od, filtr));
    while (q.next()) {
        // The first movement of an item creates its entry. Items whose sums end at zero stay in
        // the list, so they are still checked against the price list.
        SoucetUseknuti &e = s[klicPolozky(int(q.integer(0)), int(q.integer(1)), q.text(2))];
        // Rounding after each addition keeps binary errors from piling up over many movements.
        e.mnozstvi = zaokrouhli(e.mnozstvi + q.number(3), 3);
        e.kc = zaokrouhli(e.kc + q.number(4), 2);
    }
    return s;
}

// There are three outcomes: zmeneno set after a cut, a message in zprava when nothing was changed,
// or a failure carrying the database error.
io::Result<VysledekUseknuti> usekniPohyby(db::Database &zasoby, qint64 od, const FiltrUseknuti &filtr,
                                          const std::function<void(Krok)> &stav, const std::function<void()> &poRollbacku)
{
    auto krok = [&](Krok k) {
        if (stav)
            stav(k);
    };
    const QString pohyby = inventory::tabulkaPohyby();
    const QString cenik = inventory::tabulkaCenik();
    try {
        // Locked before the reading: a movement added after it would be cut without its rollback.
        db::ExclusiveLock zamekPohyby(zasoby, pohyby);
        // Held to the end as well, so the rows found by the check are still the same when they are
        // corrected.
        db::ExclusiveLock zamekCenik(zasoby, cenik);
        VysledekUseknuti v;
        krok(Krok::Cteni);
        v.seznam = seznamUseknuti(zasoby, od, filtr);
        if (v.seznam.empty()) {
            v.zprava = QStringLiteral("Nebyla nalezena žádná položka dle Vašich údajů - není co vypouštět.");
            return v;
        }
        krok(Krok::KontrolaCeniku);
        struct Radek {
            qint64 pocitadlo;
            QString klic;
        };
        std::vector<Radek> radky;
        for (const db::Record &r : zasoby.select(QStringLiteral("SELECT Pocitadlo, coalesce(sklad,0) AS s, coalesce(mat_sk,0) AS m, "
                                                                "coalesce(Nomenklatura,'') AS n FROM %1 ORDER BY Pocitadlo").arg(cenik))) {
            // Built by the same function as the keys of the sums, with the same replacements for
            // NULL; otherwise equal items would not meet.
            const QString k = klicPolozky(r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString());
            const auto it = v.seznam.find(k);
            if (it != v.seznam.end()) {
                it->second.vCeniku = true;
                radky.push_back({r.value(0).toLongLong(), k});
            }
        }
        krok(Krok::Navaznost);
        // One missing item stops the whole run, before the transaction begins, so there is nothing
        // to undo.
        for (const auto &[k, e] : v.seznam)
            if (!e.vCeniku) {
                v.zprava = QStringLiteral("V usekávané části jsou věty, které nejsou v ceníku.\n\nData proto nelze useknout.");
                return v;
            }

        // Covers the price list and the rebuilt table together. An error on the way leaves for the
        // catch with t uncommitted.
        db::Transaction t(zasoby);
        krok(Krok::Cenik);
        for (const Radek &r : radky) {
            const SoucetUseknuti &e = v.seznam.at(r.klic);
            // The cut movements cancel out, so the row keeps its amounts, price and document
            // numbers.
            if (std::abs(e.mnozstvi) <= 0.0001 && std::abs(e.kc) <= 0.001)
                continue;
            const db::Record c = zasoby.select(QStringLiteral("SELECT coalesce(mnozstvi,0), coalesce(Kcs_celkem,0), cena_skladova "
                                                              "FROM %1 WHERE Pocitadlo = :p").arg(cenik),
                                               {{QStringLiteral("p"), r.pocitadlo}}).front();
            const double mno = zaokrouhli(c.value(0).toDouble() - e.mnozstvi, 3);
            const double kc = zaokrouhli(c.value(1).toDouble() - e.kc, 2);
            // With 10 pieces for 150.00 and cut sums of 4 and 70.00, there remain 6 for 80.00 and
            // the price is 13.33. When no quantity remains, the old price stays, which also avoids
            // dividing by zero.
            const QVariant cena = std::abs(mno) > 0.0001 ? QVariant(zaokrouhli(kc / mno, 2)) : c.value(2);
            zasoby.exec(QStringLiteral("UPDATE %1 SET mnozstvi = :m, Kcs_celkem = :k, cena_skladova = :c, "
                                       "posl_prijem_doklad = 99999999, posl_vydej_doklad = 99999999 WHERE Pocitadlo = :p").arg(cenik),
                        {{QStringLiteral("m"), mno}, {QStringLiteral("k"), kc}, {QStringLiteral("c"), cena},
                         {QStringLiteral("p"), r.pocitadlo}});
        }
        if (poRollbacku)
            poRollbacku();

        krok(Krok::NovySoubor);
        db::TableDef def = inventory::pohybyDef();
        def.name = tabulkaPohPrac();
        QStringList pole, vyrazy;
        for (const db::FieldDef &f : def.fields) {
            if (f.type == db::FieldType::AutoInc)
                continue; // the rebuilt file counts from 1 in the order of copying
            pole << f.name;
            // Must stay in step with pole, since the INSERT pairs the two lists by position.
            vyrazy << vyrazKopie(f.name);
        }
        zasoby.createTable(def, true);
        // If movements 1 to 10 are cut from 8 and the filter matches only 9, then 8 stays 8 and 10
        // becomes 9.
        zasoby.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE NOT %5 ORDER BY Pocitadlo")
                        .arg(def.name, pole.join(QLatin1Char(',')), vyrazy.join(QLatin1Char(',')), pohyby, podminkaUseknuti()),
                    parametry(od, filtr));
        // The old table has to go first to free its name for the rebuilt one.
        zasoby.dropTable(pohyby);
        zasoby.renameTable(def.name, pohyby);
        t.commit();
        v.zmeneno = true;
        return v;
    } catch (const db::Error &e) {
        return io::Result<VysledekUseknuti>::failure(e.message());
    }
}

} // namespace service
