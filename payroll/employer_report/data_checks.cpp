/*
 * Checks one monthly report in the database and collects the findings in a vector. It reads the
 * header, then gathers the signed declarations and the relations with children into two lookup
 * tables, and finally walks the relations once against them. A db::Error from any of these reads
 * turns the whole result into a failure, and findings collected so far are dropped.
 */
#include "payroll/employer_report/data_checks.h"

#include <QHash>
#include <QSet>

namespace payroll::hlaseni {

namespace {
const QString MH143 = QStringLiteral("Chyba MH.143");
const QString MH96 = QStringLiteral("Chyba MH.96");
const QString Upozorneni = QStringLiteral("Zorvat upozornění");
} // namespace

io::Result<std::vector<NalezKontroly>> KontrolaDat(db::Database &mzdy, const QString &idPodani)
{
    using Vysledek = io::Result<std::vector<NalezKontroly>>;
    try {
        std::vector<NalezKontroly> nalezy;
        const QVariantMap id{{QStringLiteral("id"), idPodani}};
        const std::vector<db::Record> hlavicka = mzdy.select(QStringLiteral("SELECT A221 FROM Podani WHERE ID = :id"), id);
        // A report without a header row gives an empty symbol, which fails the length check like
        // any other wrong length. Only the length of 10 is tested, not the characters.
        const QString vs = hlavicka.empty() ? QString() : hlavicka.front().value(0).toString();
        if (vs.size() != 10)
            nalezy.push_back({0, MH143, QStringLiteral("Variabilní symbol (10221) nemá správnou délku.")});

        // One pass per table instead of two reads per relation: a report has thousands of them.
        QHash<QString, bool> podepsano;
        // Limits both reads to the relations of this report; the :id inside it must be bound on
        // each query.
        const QString vztahy = QStringLiteral("IDPomery IN (SELECT ID FROM Pomery WHERE IDPodani = :id)");
        db::Query souhrny = mzdy.query(QStringLiteral("SELECT IDPomery, A419 FROM Souhrny WHERE %1 ORDER BY rowid").arg(vztahy));
        souhrny.bind(QStringLiteral("id"), idPodani);
        // The first Souhrny row by rowid decides for a relation: with A419 of 0 and then 1, it
        // stays unsigned.
        while (souhrny.next())
            if (!podepsano.contains(souhrny.text(0)))
                podepsano.insert(souhrny.text(0), souhrny.integer(1) != 0);
        QSet<QString> sDetmi;
        db::Query deti = mzdy.query(QStringLiteral("SELECT DISTINCT IDPomery FROM PDeti WHERE %1").arg(vztahy));
        deti.bind(QStringLiteral("id"), idPodani);
        while (deti.next())
            sDetmi.insert(deti.text(0));

        db::Query pomery =
            mzdy.query(QStringLiteral("SELECT ID, RelCislo, A261, A495 FROM Pomery WHERE IDPodani = :id ORDER BY rowid"));
        pomery.bind(QStringLiteral("id"), idPodani);
        // One relation can yield two findings, the working time first. A null A261 is not
        // reported.
        while (pomery.next()) {
            const int cislo = int(pomery.integer(1));
            // the catalogue requires 10261 >= 0, so zero passes
            if (!pomery.isNull(2) && pomery.number(2) < 0)
                nalezy.push_back({cislo, MH96, QStringLiteral("Stanovená týdenní pracovní doba (10261) musí být kladná hodnota.")});
            // A relation with no Souhrny row is missing from podepsano, so value gives false and
            // it counts as unsigned.
            if (pomery.integer(3) != 0 && sDetmi.contains(pomery.text(0)) && !podepsano.value(pomery.text(0)))
                nalezy.push_back({cislo, Upozorneni, QStringLiteral("Pracovník má děti  ale nemá podepsané prohlášení.")});
        }
        return nalezy;
    } catch (const db::Error &e) {
        return Vysledek::failure(e.message());
    }
}

} // namespace payroll::hlaseni
