/*
 * Works out late-payment interest on customer payments booked to account 311.
 * Nahraj_hodnoty_z_ucetnictvi pairs payments in the journal with their invoices and appends the
 * late ones to a work table, without rates. The dosad_ functions and prepni_neuctujeme then change
 * single rows of that table by Pocitadlo. Uprava_souboru_pred_tiskem_faktur comes after them: it
 * lists the payments to block, then deletes rows without interest. That list goes to
 * Zablokuj_puvodni_data, which writes the mark that the next Nahraj_hodnoty_z_ucetnictvi skips.
 * RidUrok carries the defaults between runs as a fixed binary record.
 */
#include "invoicing/interest/late_interest.h"

#include "framework/base/numbers.h"
#include "platform/db/definitions.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cmath>
#include <tuple>
#include <unordered_map>

namespace invoicing {

namespace {

constexpr int kUctoOdberatelu = 311;
// Both sides of the blocking depend on this text: zablokovany_text appends it and the journal walk
// skips payments that contain it. Changing it would make payments blocked earlier come up for
// charging again.
const QString kZnacka = QStringLiteral("@U@");

// Offsets of rid_urok.idx.
constexpr int oSazbaProc = 0, oSazbaKc = 12, oPostovne = 24, oBankaSlovy = 32, oUcet = 63, oKodBanky = 84,
              oKs = 89, oSplatnost = 94, oTypCisla = 97, oZaokrouhleni = 98, oUvodni = 99, oUkoncujici = 454;
// Longest text of one opening or closing line. A slot takes one byte more than its text, so five
// lines need 5 x 71 = 355 bytes: 99 + 355 = 454 is where the closing lines start, and they end at
// 809, inside the 812-byte record.
constexpr int kRadek = 70;

QString cesta(const QString &dirFaktury)
{
    return QDir(dirFaktury).filePath(RidUrok::soubor());
}

// A byte outside 1..3 (a damaged file) is read as the first kind.
int druh(quint8 b)
{
    return b >= 1 && b <= 3 ? b : 1;
}

// Turns a row of the work table into an item. Columns read through cislo give 0 for NULL, so an
// item without a rate has a Celkem_kc of 0 here although the column is empty.
PolozkaUroku zRadku(const db::Record &r)
{
    auto cislo = [&](const char *f) { return r.value(QLatin1String(f)).toDouble(); };
    // The two rate columns keep NULL apart from zero, since the one that is filled tells which
    // kind of rate was applied.
    auto volitelne = [&](const char *f) -> std::optional<double> {
        const QVariant v = r.value(QLatin1String(f));
        if (v.isNull() || !v.isValid())
            return std::nullopt;
        return v.toDouble();
    };
    PolozkaUroku p;
    p.Pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    p.Odberatel = r.value(QStringLiteral("Odberatel")).toInt();
    p.Cfa = cislo("Cfa");
    p.Fakturovano = cislo("Fakturovano");
    p.Zaplaceno = cislo("Zaplaceno");
    p.Datum_splatnosti = r.value(QStringLiteral("Datum_splatnosti")).toDate();
    p.Datum_Zaplaceni = r.value(QStringLiteral("Datum_Zaplaceni")).toDate();
    p.dny_prodleni = r.value(QStringLiteral("dny_prodleni")).toInt();
    p.denni_sazba_proc = volitelne("denni_sazba_proc");
    p.denni_sazba_Kc = volitelne("denni_sazba_Kc");
    p.Kc_za_den = cislo("Kc_za_den");
    p.Celkem_kc = cislo("Celkem_kc");
    p.Neuctujeme = r.value(QStringLiteral("Neuctujeme")).toBool();
    for (int i = 0; i < 4; ++i)
        p.A[size_t(i)] = r.value(QStringLiteral("A%1").arg(i + 1)).toString();
    p.Index_faktury = r.value(QStringLiteral("Index_faktury")).toLongLong();
    p.Puvodni_pocitadlo = r.value(QStringLiteral("Puvodni_pocitadlo")).toLongLong();
    return p;
}

// Maps an index name to an ORDER BY list, ignoring case; an unknown name gets the By_tr1 order.
// Pocitadlo closes each list, so rows with equal keys still come out in a fixed order.
QString razeni(const QString &index)
{
    if (index.compare(QLatin1String("By_tr2"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Odberatel, dny_prodleni, Pocitadlo");
    if (index.compare(QLatin1String("By_tr3"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("dny_prodleni, Pocitadlo");
    return QStringLiteral("Odberatel, Cfa, Pocitadlo");
}

} // namespace

// Must stay the mirror of zeZaznamu: same offsets, same lengths and same number types, otherwise a
// saved record reads back shifted or garbled.
io::BinRecord RidUrok::doZaznamu() const
{
    io::BinRecord r(kVelikost);
    r.setExt80(oSazbaProc, sazba_proc);
    r.setExt80(oSazbaKc, sazba_kc);
    r.setF64(oPostovne, postovne);
    r.setShortString(oBankaSlovy, 30, banka_slovy);
    r.setShortString(oUcet, 20, ucet);
    r.setShortString(oKodBanky, 4, kod_banky);
    r.setShortString(oKs, 4, ks);
    r.setShortString(oSplatnost, 2, splatnost_dni);
    r.setU8(oTypCisla, quint8(typ_cisla));
    r.setU8(oZaokrouhleni, quint8(zaokrouhleni));
    for (int i = 0; i < 5; ++i) {
        r.setShortString(oUvodni + i * (kRadek + 1), kRadek, uvodni[size_t(i)]);
        r.setShortString(oUkoncujici + i * (kRadek + 1), kRadek, ukoncujici[size_t(i)]);
    }
    return r;
}

// The two kinds pass through druh, so a record read from disk yields only 1 to 3 for them, while
// the other fields are taken as stored.
RidUrok RidUrok::zeZaznamu(const io::BinRecord &r)
{
    RidUrok u;
    u.sazba_proc = r.ext80(oSazbaProc);
    u.sazba_kc = r.ext80(oSazbaKc);
    u.postovne = r.f64(oPostovne);
    u.banka_slovy = r.shortString(oBankaSlovy, 30);
    u.ucet = r.shortString(oUcet, 20);
    u.kod_banky = r.shortString(oKodBanky, 4);
    u.ks = r.shortString(oKs, 4);
    u.splatnost_dni = r.shortString(oSplatnost, 2);
    u.typ_cisla = druh(r.u8(oTypCisla));
    u.zaokrouhleni = druh(r.u8(oZaokrouhleni));
    for (int i = 0; i < 5; ++i) {
        u.uvodni[size_t(i)] = r.shortString(oUvodni + i * (kRadek + 1), kRadek);
        u.ukoncujici[size_t(i)] = r.shortString(oUkoncujici + i * (kRadek + 1), kRadek);
    }
    return u;
}

// Besides reading, this can write: on the first run in a folder it saves the default record, and a
// failure of that save is returned as the failure of the read.
io::Result<RidUrok> Cti_ridici_soubor_pro_uroky(const QString &dirFaktury)
{
    const QString path = cesta(dirFaktury);
    if (!QFile::exists(path)) {
        const RidUrok vychozi;
        const io::Status s = vychozi.doZaznamu().save(path);
        if (!s.ok())
            return io::Result<RidUrok>::failure(s.error());
        return vychozi;
    }
    const io::Result<io::BinRecord> r = io::BinRecord::load(path, RidUrok::kVelikost);
    if (!r)
        return io::Result<RidUrok>::failure(r.error());
    return RidUrok::zeZaznamu(r.value());
}

io::Status Zapis_ridici_soubor_pro_uroky(const QString &dirFaktury, const RidUrok &rid)
{
    return rid.doZaznamu().save(cesta(dirFaktury));
}

// Accepts a decimal comma or point: "0,05" gives 0.05. An empty box fails the conversion and so
// returns puvodni. The isfinite test is needed because Qt also converts texts such as "inf" and
// "nan" successfully.
double sazba_z_textu(const QString &text, double puvodni)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : puvodni;
}

// A box that is no whole number counts as blank, just like an empty one. 0 is a real choice,
// selecting payments without a partner.
Odberatele odberatele_z_textu(const std::array<QString, 5> &boxy)
{
    Odberatele o;
    for (size_t i = 0; i < 5; ++i) {
        const QString t = boxy[i].trimmed();
        bool ok = false;
        const int n = t.toInt(&ok);
        o[i] = t.isEmpty() || !ok ? -1 : n;
    }
    return o;
}

// With all five boxes at -1 no filter is set and every customer passes. One filled box is enough
// to switch to the listed customers only: {7, -1, -1, -1, -1} accepts 7 and refuses 8.
bool Chci_toho_odberatele(const Odberatele &vyber, int dodOdb)
{
    bool vsichni = true;
    for (int n : vyber) {
        if (n == -1)
            continue;
        vsichni = false;
        if (n == dodOdb)
            return true;
    }
    return vsichni;
}

// The due date itself is not counted: due 31.1.2025 and paid 12.2.2025 gives 12. A missing payment
// date gives 0 as well, so the result is never negative.
int Dny_prodleni(const QDate &splatnost, const QDate &zaplaceni)
{
    if (!splatnost.isValid() || !zaplaceni.isValid() || zaplaceni <= splatnost)
        return 0;
    return int(splatnost.daysTo(zaplaceni));
}

db::TableDef definice_pracovniho_souboru(const QString &nazev)
{
    using namespace db;
    // Amounts in the suite's money columns.
    return TableDef{nazev,
                    {autoinc("Pocitadlo"), integer("Odberatel"), money("Cfa"), money("Fakturovano"),
                     money("Zaplaceno"), date("Datum_splatnosti"), date("Datum_Zaplaceni"), integer("dny_prodleni"),
                     money("denni_sazba_proc"), money("denni_sazba_Kc"), money("Kc_za_den"), money("Celkem_kc"),
                     logical("Neuctujeme"), alpha("A1", 30), alpha("A2", 30), alpha("A3", 30), alpha("A4", 30),
                     integer("Index_faktury"), integer("Puvodni_pocitadlo")},
                    {index1(), index("By_tr1", "Odberatel;Cfa"), index("By_tr2", "Odberatel;Dny_prodleni"),
                     index("By_tr3", "Dny_prodleni")}};
}

// Only the fields and indexes of the definition are used here; the table is named by WorkTable
// from the prefix "U". The caller owns the result and must hold it as long as the rows are needed.
std::unique_ptr<db::WorkTable> Zaloz_pracovni_soubor_pro_uroky(db::Database &ucet)
{
    const db::TableDef d = definice_pracovniho_souboru(QString());
    return std::make_unique<db::WorkTable>(ucet, QStringLiteral("U"), d.fields, d.indexes);
}

std::vector<PolozkaUroku> nacti_polozky(db::Database &ucet, const QString &tabulka, const QString &index)
{
    std::vector<PolozkaUroku> v;
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabulka, razeni(index))))
        v.push_back(zRadku(r));
    return v;
}

// Works in two passes: the first gathers the invoice rows in memory, the second walks the payments
// and looks each one up there. Rows are appended with the rates and Celkem_kc unset, so an item
// that gets no rate later counts as one without interest.
std::optional<int> Nahraj_hodnoty_z_ucetnictvi(db::Database &ucetnictvi, db::Database &ucet, const QString &tabulka,
                                               const Odberatele &vyber, const KrokCteni &krok)
{
    // The invoice rows of 311 by account, partner and number, each key with how many rows carry
    // it: a payment counts only when exactly one invoice row matches.
    struct Faktura {
        int pocet = 0;
        double Kcs_MD = 0;
        QDate splatnost;
    };
    using Klic = std::tuple<int, int, int, qint64, double>;
    struct HashKlice {
        size_t operator()(const Klic &k) const
        {
            return qHashMulti(0, std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k));
        }
    };
    std::unordered_map<Klic, Faktura, HashKlice> faktury;
    {
        db::Query q = ucetnictvi.query(QStringLiteral(
            "SELECT Au, St, Dod_odb, Cfa, Kcs_MD, Datum_splatnosti FROM Uctovano WHERE Su = ?1 AND Kcs_Dal = 0"));
        q.bindInteger(1, kUctoOdberatelu);
        while (q.next()) {
            // The first row of a key creates the entry with pocet 0. Later rows overwrite amount
            // and due date, which does no harm because these are used only when pocet stays 1. Cfa
            // is compared exactly as a double, without tolerance.
            Faktura &f = faktury[Klic{kUctoOdberatelu, int(q.integer(0)), int(q.integer(1)), q.integer(2), q.number(3)}];
            ++f.pocet;
            f.Kcs_MD = q.number(4);
            f.splatnost = q.date(5);
        }
    }

    const qint64 celkem = ucetnictvi.rowCount(QStringLiteral("Uctovano"));
    db::Query platby = ucetnictvi.query(QStringLiteral(
        "SELECT Pocitadlo, Au, St, Dod_odb, Cfa, Kcs_Dal, Text, Datum_Zuctovani, A1, A2, A3, A4 FROM Uctovano "
        "WHERE Su = ?1 AND Kcs_Dal >= 0.001 ORDER BY Pocitadlo"));
    platby.bindInteger(1, kUctoOdberatelu);
    db::Query vloz = ucet.query(QStringLiteral(
        "INSERT INTO %1 (Odberatel, Cfa, Fakturovano, Zaplaceno, Datum_splatnosti, Datum_Zaplaceni, dny_prodleni, "
        "Neuctujeme, A1, A2, A3, A4, Index_faktury, Puvodni_pocitadlo) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)").arg(tabulka));
    db::Transaction t(ucet);
    int pocet = 0;
    while (platby.next()) {
        // Progress by the payment's journal counter: the walk follows the journal's own order.
        const qint64 pocitadlo = platby.integer(0);
        // Counters can run past the number of rows once rows have been deleted, hence the qMin
        // that keeps progress within celkem. An interruption returns before the commit, so the
        // collected rows are not confirmed.
        if (krok && !krok(qMin(pocitadlo, celkem), celkem))
            return std::nullopt;
        const int dod = int(platby.integer(3));
        // The text is put in upper case before the search, so a mark whose letter was changed to
        // lower case still blocks the payment.
        if (!Chci_toho_odberatele(vyber, dod) || platby.text(6).toUpper().contains(kZnacka))
            continue;
        const auto f = faktury.find(Klic{kUctoOdberatelu, int(platby.integer(1)), int(platby.integer(2)), dod,
                                         platby.number(4)});
        // With two invoice rows under one key it is unclear which due date applies, so such a
        // payment is left out, as is one without an invoice.
        if (f == faktury.end() || f->second.pocet != 1)
            continue;
        const QDate zaplaceno = platby.date(7);
        const int dny = Dny_prodleni(f->second.splatnost, zaplaceno);
        if (dny <= 0)
            continue;
        // Fakturovano comes from the invoice row and Zaplaceno from the payment. Two part payments
        // of one invoice therefore become two items, each with its own days and its own base for
        // interest.
        vloz.bindInteger(1, dod)
            .bindNumber(2, platby.number(4))
            .bindNumber(3, f->second.Kcs_MD)
            .bindNumber(4, platby.number(5))
            .bindDate(5, f->second.splatnost)
            .bindDate(6, zaplaceno)
            .bindInteger(7, dny)
            .bindLogical(8, false)
            .bindText(9, platby.text(8))
            .bindText(10, platby.text(9))
            .bindText(11, platby.text(10))
            .bindText(12, platby.text(11))
            // A payment without a partner makes an invoice of its own.
            .bindInteger(13, dod != 0 ? qint64(dod) : -pocitadlo)
            .bindInteger(14, pocitadlo);
        vloz.exec();
        ++pocet;
    }
    t.commit();
    // A last full step, needed because the last payment's counter may lie below celkem. Its answer
    // is ignored, as the rows are committed by now.
    if (krok)
        krok(celkem, celkem);
    return pocet;
}

// Dividing by 100 turns the per cent into a fraction: 10000 at 0.05 gives 5.00 a day.
double denni_urok_procentem(double zaplaceno, double sazbaProc)
{
    return framework::zaokrouhli_na(2, false, zaplaceno * sazbaProc / 100.0);
}

// The daily amount is rounded before it is multiplied by the days, so the total agrees with the
// daily figure shown. For 1234.56 at 0.05 per cent the day gives 0.61728, stored as 0.62, and 12
// days make 7.44, not 7.41. A Pocitadlo that is not in the table changes nothing.
void dosad_sazbu_procentem(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, double sazba)
{
    const std::vector<db::Record> r =
        ucet.select(QStringLiteral("SELECT Zaplaceno, dny_prodleni FROM %1 WHERE Pocitadlo = :p").arg(tabulka),
                    {{QStringLiteral("p"), pocitadlo}});
    if (r.empty())
        return;
    const double denne = denni_urok_procentem(r[0].value(0).toDouble(), sazba);
    const double celkem = framework::zaokrouhli_na(2, false, r[0].value(1).toInt() * denne);
    // Clearing the crown rate keeps at most one kind of rate on a row, and Neuctujeme = 0 lifts an
    // earlier mark, so giving a rate also puts the item back among the charged ones.
    ucet.exec(QStringLiteral("UPDATE %1 SET denni_sazba_Kc = NULL, denni_sazba_proc = :s, Kc_za_den = :d, "
                             "Celkem_kc = :c, Neuctujeme = 0 WHERE Pocitadlo = :p").arg(tabulka),
              {{QStringLiteral("s"), sazba}, {QStringLiteral("d"), denne}, {QStringLiteral("c"), celkem},
               {QStringLiteral("p"), pocitadlo}});
}

// The crown amount is itself the daily interest, so Zaplaceno plays no part and the amount goes
// unrounded into both daily columns; only the total is rounded. 3 a day for 12 days gives 36.
void dosad_sazbu_kc(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, double kcZaDen)
{
    const std::vector<db::Record> r = ucet.select(
        QStringLiteral("SELECT dny_prodleni FROM %1 WHERE Pocitadlo = :p").arg(tabulka), {{QStringLiteral("p"), pocitadlo}});
    if (r.empty())
        return;
    const double celkem = framework::zaokrouhli_na(2, false, r[0].value(0).toInt() * kcZaDen);
    ucet.exec(QStringLiteral("UPDATE %1 SET denni_sazba_proc = NULL, denni_sazba_Kc = :s, Kc_za_den = :s, "
                             "Celkem_kc = :c, Neuctujeme = 0 WHERE Pocitadlo = :p").arg(tabulka),
              {{QStringLiteral("s"), kcZaDen}, {QStringLiteral("c"), celkem}, {QStringLiteral("p"), pocitadlo}});
}

void prepni_neuctujeme(db::Database &ucet, const QString &tabulka, qint64 pocitadlo)
{
    // Marking clears the rates; unmarking brings none back.
    ucet.exec(QStringLiteral("UPDATE %1 SET denni_sazba_proc = CASE WHEN Neuctujeme THEN denni_sazba_proc END, "
                             "denni_sazba_Kc = CASE WHEN Neuctujeme THEN denni_sazba_Kc END, "
                             "Kc_za_den = CASE WHEN Neuctujeme THEN Kc_za_den END, "
                             "Celkem_kc = CASE WHEN Neuctujeme THEN Celkem_kc END, "
                             "Neuctujeme = NOT COALESCE(Neuctujeme, 0) WHERE Pocitadlo = :p").arg(tabulka),
              {{QStringLiteral("p"), pocitadlo}});
}

// The list has to be built before the DELETE, because marked items have no interest and leave the
// table with the unrated ones. The caller must keep the returned list, since the marked payments
// can't be found in the table afterwards.
QStringList Uprava_souboru_pred_tiskem_faktur(db::Database &ucet, const QString &tabulka)
{
    QStringList blokovat;
    db::Transaction t(ucet);
    for (const PolozkaUroku &p : nacti_polozky(ucet, tabulka)) {
        // An item with neither mark nor interest is not listed, so its payment stays open for a
        // later run.
        if (p.Neuctujeme || std::abs(p.Celkem_kc) > 0.001)
            blokovat << QStringLiteral("%1").arg(p.Puvodni_pocitadlo, 10, 10, QLatin1Char('0'));
    }
    ucet.exec(QStringLiteral("DELETE FROM %1 WHERE ABS(COALESCE(Celkem_kc, 0)) < 0.001").arg(tabulka));
    t.commit();
    return blokovat;
}

// The result has 30 characters, 27 of text and 3 of mark. Longer texts lose their end. Applying it
// to an already marked text gives the same text again.
QString zablokovany_text(const QString &text)
{
    return text.left(27).leftJustified(27, QLatin1Char(' ')) + kZnacka;
}

// Database errors come back as a failed Status instead of an exception. They leave the block
// before the commit, so the marks are confirmed together or not at all.
io::Status Zablokuj_puvodni_data(db::Database &ucetnictvi, const QStringList &pocitadla)
{
    try {
        db::Transaction t(ucetnictvi);
        db::Query cti = ucetnictvi.query(QStringLiteral("SELECT Text FROM Uctovano WHERE Pocitadlo = ?1"));
        db::Query pis = ucetnictvi.query(QStringLiteral("UPDATE Uctovano SET Text = ?1 WHERE Pocitadlo = ?2"));
        for (const QString &p : pocitadla) {
            // The list holds zero-padded texts; the conversion is decimal, so "0000000012" is 12.
            const qint64 n = p.trimmed().toLongLong();
            cti.bindInteger(1, n);
            if (!cti.next())
                continue; // deleted meanwhile by another agenda
            const QString text = cti.text(0);
            // The text is already held in its own QString, so the statement can be reset here and
            // bound again for the next counter.
            cti.reset();
            pis.bindText(1, zablokovany_text(text)).bindInteger(2, n);
            pis.exec();
        }
        t.commit();
        ucetnictvi.touch(QStringLiteral("Uctovano"));
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
    return {};
}

QDate splatnost_faktur_uroku(const QDate &vystaveni, const QString &dni)
{
    return vystaveni.addDays(framework::na_cele_cislo(dni));
}

// Kinds 2 and 3 keep the last 2 or 4 digits as a fixed ending and count in the digits before it.
// Kind 2 takes 100124 to 100224, kind 3 takes 12024 to 22024, and kind 1 takes 100124 to 100125.
qint64 zvysime_cislo_faktury(qint64 cislo, int typCisla)
{
    if (typCisla != 2 && typCisla != 3)
        return cislo + 1;
    const int pripona = typCisla == 2 ? 2 : 4;
    // Padding to 12 digits gives even a short number a part before the ending: 24 with kind 2
    // splits into ten zeros and "24" and becomes 124. The split counts on numbers of at most 12
    // digits.
    const QString text = QString::number(cislo).rightJustified(12, QLatin1Char('0'));
    const qint64 bezici = text.left(12 - pripona).toLongLong() + 1;
    return (QString::number(bezici) + text.right(pripona)).toLongLong();
}

// For 123.44 kind 1 gives 123.4, kind 2 gives 123, and any other value returns the sum untouched.
double zaokrouhli_celkem(double suma, int zaokrouhleni)
{
    switch (zaokrouhleni) {
    case 1: return framework::zaokrouhli_na(1, false, suma);
    case 2: return framework::zaokrouhli_na(0, false, suma);
    default: return suma;
    }
}

// Walks up from the last line and stops at the first one with text. Lines "a", "", "b", "", ""
// become "a", "", "b", "@", "@"; five blank lines all become "@".
std::array<QString, 5> oznac_netistene_radky(std::array<QString, 5> radky)
{
    for (int i = 4; i >= 0 && radky[size_t(i)].trimmed().isEmpty(); --i)
        radky[size_t(i)] = QStringLiteral("@");
    return radky;
}

} // namespace invoicing
