/*
 * Builds a company's chart of accounts from a model chart and works out the values that go into
 * it. dopln_strediska turns the typed cost centres into slots and analytikyDph turns VAT rates
 * into analytic account numbers; the caller passes both results to zalozUctovyRozvrh. That method
 * checks for the model, reads it whole and then fills the new table through nahradTabulku.
 */
#include "service/ledgerfiles/chart_setup.h"

#include "ledger/journal/registers.h"
#include "platform/db/sql.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace service {

// Gaps close up: "", "12", "", "5" gives 12, 5, -1, -1, -1, -1. Text that is not a whole number is
// skipped like an empty box, a repeated number is kept, and numbers beyond the sixth are dropped.
Strediska dopln_strediska(const QStringList &boxes)
{
    Strediska s;
    s.fill(-1);
    std::size_t slot = 0;
    for (const QString &b : boxes) {
        bool ok = false;
        const int n = b.trimmed().toInt(&ok);
        if (ok && slot < s.size())
            s[slot++] = n;
    }
    if (slot == 0)
        s[0] = 0;
    return s;
}

QString chybiVzorovaOsnova(const QString &dirSablony, DruhOsnovy druh)
{
    // The folder is tested first, so the database is opened only where one exists.
    if (db::Database::existsIn(dirSablony) && db::Database(dirSablony).tableExists(tabulkaVzoroveOsnovy(druh)))
        return {};
    const QString popis = druh == DruhOsnovy::Hospodarska
                              ? QStringLiteral("Soubor \"uc_VZOR_HOS.DB\" (vzorová účtová osnova pro hospodářské organizace)")
                              : QStringLiteral("Soubor \"uc_VZOR_PRI.DB\" (vzorová účtová osnova pro příspěvkové organizace)");
    return popis + QStringLiteral("\nnebyl nalezen.\n\nÚčtovou osnovu proto nelze založit.");
}

// Rates 21, 12 and 0 give {21, 12}, and a rate given twice counts once. A rate such as 12.5 rounds
// to 13, misses it by 0.5 and is left out, as it has no whole account number; the tolerance of
// 0.01 only absorbs inexact doubles. Zero is left out because analytic 0 is the account's own row.
std::vector<int> analytikyDph(double dphs1, double dphs2, double dphs3)
{
    std::vector<int> au;
    for (const double sazba : {dphs1, dphs2, dphs3}) {
        const int a = int(std::lround(sazba));
        if (a > 0 && std::abs(sazba - a) < 0.01 && std::find(au.begin(), au.end(), a) == au.end())
            au.push_back(a);
    }
    return au;
}

io::Status zalozUctovyRozvrh(db::Database &ucet, const QString &dirSablony, DruhOsnovy druh,
                             const Strediska &strediska, const PoRadku &poRadku, const std::vector<int> &analytiky)
{
    const QString chybi = chybiVzorovaOsnova(dirSablony, druh);
    if (!chybi.isEmpty())
        return io::Status::failure(chybi);
    db::Database sablony(dirSablony);
    // Read before the swap starts and in rowid order, so the new chart keeps the order of the
    // model.
    const std::vector<db::Record> vzor = sablony.select(
        db::Sql(QStringLiteral("SELECT Su, Nazev, Aktivni, Priznani FROM "))
            .name(tabulkaVzoroveOsnovy(druh))
            .add(QStringLiteral(" ORDER BY rowid"))
            .text());
    return nahradTabulku(ucet, ledger::osnovaDef(), QStringLiteral("UR"), QStringLiteral("OSNOVA.DB"),
                         [&](db::Database &d, const QString &prace) {
        QStringList pole{QStringLiteral("Su"), QStringLiteral("Au"), QStringLiteral("Nazev"), QStringLiteral("Aktivni"),
                         QStringLiteral("Priznani")};
        for (int i = 1; i <= 10; ++i)
            pole << QStringLiteral("St%1").arg(i);
        pole << QStringLiteral("Stod") << QStringLiteral("Stdo");
        QStringList otazniky;
        for (int i = 0; i < pole.size(); ++i)
            otazniky << QStringLiteral("?");
        db::Query q = db::Sql(QStringLiteral("INSERT INTO "))
                          .name(prace)
                          .add(QStringLiteral(" (") + pole.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                               + otazniky.join(QStringLiteral(", ")) + QStringLiteral(")"))
                          .query(d);
        int n = 0;
        // Adds one account row. The 17 parameters follow pole: five account fields, the six cost
        // centres in St1 to St6, then -1 from parameter 12 on for St7 to St10, Stod and Stdo.
        const auto pridej = [&](const db::Record &r, int au, const QString &nazev) {
            int p = 1;
            q.bind(p++, r.value(0));
            q.bind(p++, au);
            q.bind(p++, nazev);
            q.bind(p++, r.value(2));
            q.bind(p++, r.value(3));
            for (int st : strediska)
                q.bind(p++, st);
            while (p <= pole.size())
                q.bind(p++, -1);
            q.exec();
        };
        for (const db::Record &r : vzor) {
            pridej(r, 0, r.value(1).toString());
            // The analytic rows come right after their parent and take over its Aktivni and
            // Priznani; for rate 21 the name gets " 21 %" added and is cut to 40 characters.
            if (r.value(0).toInt() == kUcetDph)
                for (const int au : analytiky)
                    pridej(r, au, (r.value(1).toString() + QStringLiteral(" %1 %").arg(au)).left(40));
            if (poRadku)
                poRadku(++n);
        }
    });
}

} // namespace service
