/*
 * Validates what the user typed, decides which stock movements are billed and copies those into
 * the run's work table. The account checks share one pattern test, and return texts or flags
 * without touching the form, so the caller decides what to show. The customer fields become a list
 * of numbers inside VyberPohybu, which chci_tu_vetu applies to each movement read by
 * zapis_pohyby_k_fakturaci. The inventory is only read here; the rows go to the invoicing database
 * in one transaction. The functions keep no state between calls.
 */
#include "invoicing/stock/stock_selection.h"

#include "inventory/data/stock_movements.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"

#include <QDateTime>
#include <QtDebug>

#include <cmath>

namespace invoicing {

// Compares the text with the first `delka` characters of the pattern, where 9 stands for a digit
// and anything else for itself. Length 10 thus tests "999/999-99": "311/000-00" passes,
// "311-000-00" fails at the fourth character. Only the digits 0 to 9 count, not other Unicode
// digits.
bool ucet_ve_tvaru(const QString &ucet, int delka)
{
    static const QString vzor = QStringLiteral("999/999-99 999");
    // The length test comes first because the loop indexes both strings up to delka; a length
    // beyond the pattern is refused for the same reason.
    if (ucet.size() != delka || delka > vzor.size())
        return false;
    for (int i = 0; i < delka; ++i) {
        const QChar v = vzor[i];
        if (v == u'9' ? !(ucet[i] >= u'0' && ucet[i] <= u'9') : ucet[i] != v)
            return false;
    }
    return true;
}

// Looks at the account alone. A revenue row whose account is empty but whose groups are filled
// passes here and is caught by chybna_kombinace_pri_zadani before the run.
bool chybny_ucet(int radek, const QString &ucet)
{
    if (radek <= 3 && ucet.isEmpty())
        return false;
    return !ucet_ve_tvaru(ucet, radek == 6 ? 10 : 14);
}

// The fields are tested in a fixed order and the first failure is returned, so the user corrects
// one at a time. The state code may be empty, but once filled it must have exactly 4 characters,
// spaces included.
std::optional<ChybaZadani> Test_zadaneho_bankovniho_uctu(const QString &kod_statu, const QString &kod_banky,
                                                         const QString &ucet, const QString &banka_slovy)
{
    if (!kod_statu.isEmpty() && kod_statu.size() != 4)
        return ChybaZadani{QStringLiteral("Kód státu musí mít 4 znaky: kód země a kontrolní číslice IBAN (např. CZ65)."), QStringLiteral("Edit13")};
    if (kod_banky.trimmed().isEmpty())
        return ChybaZadani{QStringLiteral("Není zadaný kód banky."), QStringLiteral("Edit14")};
    if (ucet.trimmed().isEmpty())
        return ChybaZadani{QStringLiteral("Není zadané číslo bankovního účtu."), QStringLiteral("Edit15")};
    if (banka_slovy.trimmed().isEmpty())
        return ChybaZadani{QStringLiteral("Není zadaná banka slovy."), QStringLiteral("Edit16")};
    return std::nullopt;
}

namespace {

// What an account of the posting rows must look like, said the way the user types it.
QString tvarUctu(int radek)
{
    return radek == 6 ? QStringLiteral("SSS/AAA-st (10 znaků, např. 311/000-00)")
                      : QStringLiteral("SSS/AAA-st výk (14 znaků, např. 604/000-00 000)");
}

QString chybnyTvar(int radek, const QString &ucet)
{
    return QStringLiteral("účet \"%1\" nemá tvar %2").arg(ucet, tvarUctu(radek));
}

// Why a revenue row 1..3 is neither all empty nor complete; empty when it is fine.
QString chybna_kombinace_pri_zadani(int radek, const QString &od, const QString &do_, const QString &ucet)
{
    // The groups are trimmed but the account is not: an account of spaces counts as entered and
    // then fails the pattern test instead of leaving the row empty.
    const bool maOd = !od.trimmed().isEmpty(), maDo = !do_.trimmed().isEmpty(), maUcet = !ucet.isEmpty();
    if (!maOd && !maDo && !maUcet)
        return {};
    // Missing parts are gathered into one clause and a badly shaped account adds a second. With
    // groups "10" and "" and account "604/000", the result names the missing upper group, then
    // after a semicolon the wrong shape.
    QStringList chybi;
    if (!maOd)
        chybi << QStringLiteral("mat. skupina od");
    if (!maDo)
        chybi << QStringLiteral("mat. skupina do");
    if (!maUcet)
        chybi << QStringLiteral("účet tržeb ve tvaru ") + tvarUctu(radek);
    QStringList proc;
    if (!chybi.isEmpty())
        proc << QStringLiteral("chybí ") + chybi.join(QStringLiteral(", "));
    if (maUcet && !ucet_ve_tvaru(ucet, 14))
        proc << chybnyTvar(radek, ucet);
    return proc.join(QStringLiteral("; "));
}

QString radekChyby(int radek, const QString &proc)
{
    // The row's own sentence stays first; the reason follows it.
    return QStringLiteral("Chybné zadání na řádku %1. ").arg(radek) + proc.left(1).toUpper() + proc.mid(1)
           + QLatin1Char('.');
}

} // namespace

// Collects every fault instead of stopping at the first, so one message lists all rows to correct.
// Row numbers are those the user sees, 1 to 6, and an empty result lets the run start.
QStringList test_zadanych_uctu_pred_spustenim(const QString &doklad, const UctyTrzeb &u)
{
    QStringList radky;
    if (doklad.trimmed().isEmpty())
        radky << QStringLiteral("Není zadané číslo účetního dokladu.");
    for (size_t i = 0; i < 3; ++i) {
        const QString proc = chybna_kombinace_pri_zadani(int(i) + 1, u.od[i], u.do_[i], u.ucet[i]);
        if (!proc.isEmpty())
            radky << radekChyby(int(i) + 1, proc);
    }
    // The order must follow rows 4 to 6, since the loop picks the account by r - 4 and row 6, the
    // receivable, is tested with 10 characters instead of 14.
    const QString ucty[3] = {u.ostatni, u.zaokrouhleni, u.pohledavka};
    for (int r = 4; r <= 6; ++r) {
        const QString &ucet = ucty[r - 4];
        if (chybny_ucet(r, ucet))
            radky << radekChyby(r, ucet.isEmpty() ? QStringLiteral("chybí účet ve tvaru ") + tvarUctu(r)
                                                  : chybnyTvar(r, ucet));
    }
    return radky;
}

QString zprava_nelze_spustit(const QStringList &radky)
{
    return QStringLiteral("ZPRACOVÁNÍ NELZA SPUSTIT:\n\n") + radky.join(QLatin1Char('\n'));
}

// Text that is not a whole number is left out just like an empty field. If nothing remains, the
// list is empty and chci_tu_vetu does not filter by customer.
std::vector<int> nastav_meze(const QStringList &pole)
{
    std::vector<int> odberatele;
    for (const QString &p : pole) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        if (ok)
            odberatele.push_back(n);
    }
    return odberatele;
}

// All conditions must hold: the month, no invoice number yet, an allowed customer, the kind of
// movement and a group in either of two ranges.
bool chci_tu_vetu(const VyberPohybu &v, int obdobi, int odberatel, double cis_fa, int pohyb, int mat_sk)
{
    // The invoice number is a floating-point value, so anything within 0.001 of zero counts as not
    // invoiced. dohraj_cisla_faktur uses the same limit when it writes numbers.
    if (obdobi != v.mesic || std::abs(cis_fa) > 0.001)
        return false;
    if (!v.odberatele.empty() && std::find(v.odberatele.begin(), v.odberatele.end(), odberatel) == v.odberatele.end())
        return false;
    const auto &f = v.fakturace;
    // The sign of the kind is dropped before the comparison, so -3 and 3 are treated alike.
    // Positions 0 and 1 bound the kind, 2 and 3 the first group range, 4 and 5 the second.
    return inventory::v_rozsahu(std::abs(pohyb), f[0], f[1])
        && (inventory::v_rozsahu(mat_sk, f[2], f[3]) || inventory::v_rozsahu(mat_sk, f[4], f[5]));
}

// Pocitadlo is the work table's own counter, while Pohyb_pocitadlo keeps the counter of the source
// movement, the key that leads back to Pohyby.
std::vector<db::FieldDef> poleSkladoveFakturace()
{
    return {db::autoinc("Pocitadlo"), db::date("Datum"),          db::integer("Odberatel"),
            db::smallint("Odb_misto"), db::alpha("Nazev", 30),    db::alpha("MJ", 8),
            db::amount("mnozstvi"),   db::amount("cena_bez_DPH"), db::amount("proc_DPH"),
            db::smallint("mat_sk"),   db::integer("Pohyb_pocitadlo")};
}

// The closing Pocitadlo makes the order definite when customer, place, date and name are all
// equal.
std::vector<db::IndexDef> indexySkladoveFakturace()
{
    return {db::index1(), db::index("By_Tr1", {QStringLiteral("Odberatel"), QStringLiteral("Odb_misto"),
                                               QStringLiteral("Datum"), QStringLiteral("Nazev"),
                                               QStringLiteral("Pocitadlo")})};
}

io::Result<std::optional<int>> zapis_pohyby_k_fakturaci(db::Database &zasoby, db::Database &faktury,
                                                        const QString &tabulka, const VyberPohybu &v,
                                                        const std::function<bool(int, int)> &pokracovat)
{
    using R = io::Result<std::optional<int>>;
    try {
        // The count is taken before reading and serves the progress callback only; the loop itself
        // ends with the query.
        const int pocet = int(zasoby.rowCount(inventory::tabulkaPohyby()));
        db::Query q = zasoby.query(QStringLiteral(
            "SELECT Pocitadlo, ucetni_obdobi, odberatel, cis_fa, pohyb, mat_sk, datum, odb_misto, Nazev, MJ, mnozstvi, "
            "prodejni_cena_bez_DPH, procento_DPH FROM Pohyby ORDER BY Pocitadlo"));
        // All inserts share this transaction, and both a stop and a database error leave before
        // the commit.
        db::Transaction t(faktury);
        db::Query vloz = faktury.query(QStringLiteral("INSERT INTO ") + tabulka
                                       + QStringLiteral(" (Datum, Odberatel, Odb_misto, Nazev, MJ, mnozstvi, cena_bez_DPH, "
                                                        "proc_DPH, mat_sk, Pohyb_pocitadlo) VALUES (?1, ?2, ?3, ?4, ?5, "
                                                        "?6, ?7, ?8, ?9, ?10)"));
        int cislo = 0, zapsano = 0;
        while (q.next()) {
            ++cislo;
            // Asked before the selection test, so a long stretch of unsuitable movements can be
            // interrupted too. The stop is a successful result without a value, distinct from a
            // failure.
            if (pokracovat && !pokracovat(cislo, pocet))
                return R(std::optional<int>());
            if (!chci_tu_vetu(v, int(q.integer(1)), int(q.integer(2)), q.number(3), int(q.integer(4)),
                              int(q.integer(5))))
                continue;
            // Insert parameters count from 1 and result columns from 0 in the order of the SELECT.
            // A column added in the middle shifts the indexes here and in the chci_tu_vetu call.
            vloz.bindDate(1, q.date(6));
            vloz.bindInteger(2, q.integer(2));
            vloz.bindInteger(3, q.integer(7));
            vloz.bindText(4, q.text(8));
            vloz.bindText(5, q.text(9));
            vloz.bindNumber(6, -q.number(10)); // issues are stored negative
            vloz.bindNumber(7, q.number(11));
            vloz.bindNumber(8, q.number(12));
            vloz.bindInteger(9, q.integer(5));
            vloz.bindInteger(10, q.integer(0));
            vloz.exec();
            ++zapsano;
        }
        t.commit();
        return R(std::optional<int>(zapsano));
    } catch (const db::Error &e) {
        qWarning() << "skladová fakturace, výběr:" << e.message() << e.detail();
        return R::failure(e.message());
    }
}

// Each part has at least two digits: 5 March 2024 at 9:07 gives "24-03-05 09-07". The time uses a
// hyphen because Windows does not allow a colon in file names. Seconds are left out, so two runs
// in one minute share a name.
QString moment_behu(const QDateTime &kdy)
{
    const auto dve = [](int x) { return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0')); };
    const QDate d = kdy.date();
    const QTime t = kdy.time();
    return dve(d.year() % 1000) + QLatin1Char('-') + dve(d.month()) + QLatin1Char('-') + dve(d.day()) + QLatin1Char(' ')
           + dve(t.hour()) + QLatin1Char('-') + dve(t.minute());
}

} // namespace invoicing
