#include "payroll/employer_report/report_tables.h"

#include "framework/base/input_checks.h"
#include "platform/db/sql.h"

namespace payroll::hlaseni {

namespace {

// Only the six report tables are reached here, and only by columns they have.
void overTabulku(const QString &tabulka)
{
    for (const QString &t : {Podani, Pomery, Souhrny, PDeti, PEldp, PVyzivuje})
        if (t.compare(tabulka, Qt::CaseInsensitive) == 0)
            return;
    throw db::Error(QStringLiteral("Tabulka %1 nepatří k měsíčnímu hlášení.").arg(tabulka));
}

void overSloupce(db::Database &mzdy, const QString &tabulka, const QVariantMap &sloupce)
{
    const db::TableDef def = mzdy.tableDef(tabulka);
    for (auto it = sloupce.begin(); it != sloupce.end(); ++it)
        if (!def.field(it.key()))
            throw db::Error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(tabulka, it.key()));
}

} // namespace

std::optional<db::Record> radekPodleId(db::Database &mzdy, const QString &tabulka, const QString &id)
{
    overTabulku(tabulka);
    db::Sql s(QStringLiteral("SELECT * FROM "));
    s.name(tabulka).add(QStringLiteral(" WHERE ID = ")).value(id);
    std::vector<db::Record> r = s.select(mzdy);
    if (r.empty())
        return std::nullopt;
    return std::move(r.front());
}

void upravRadek(db::Database &mzdy, const QString &tabulka, const QString &id, const QVariantMap &sloupce)
{
    overTabulku(tabulka);
    if (sloupce.isEmpty())
        return;
    overSloupce(mzdy, tabulka, sloupce);
    db::Sql s(QStringLiteral("UPDATE "));
    s.name(tabulka).add(QStringLiteral(" SET "));
    bool prvni = true;
    for (auto it = sloupce.begin(); it != sloupce.end(); ++it) {
        if (!prvni)
            s.add(QStringLiteral(", "));
        prvni = false;
        s.name(it.key()).add(QStringLiteral(" = ")).value(it.value());
    }
    s.add(QStringLiteral(" WHERE ID = ")).value(id);
    s.exec(mzdy);
}

QString vlozRadek(db::Database &mzdy, const QString &tabulka, QVariantMap sloupce)
{
    overTabulku(tabulka);
    QString id = sloupce.value(QStringLiteral("ID")).toString();
    if (id.isEmpty()) {
        id = framework::nove_guid_registru();
        sloupce.insert(QStringLiteral("ID"), id);
    }
    overSloupce(mzdy, tabulka, sloupce);
    db::Sql s(QStringLiteral("INSERT INTO "));
    s.name(tabulka).add(QStringLiteral(" ("));
    QVariantList hodnoty;
    bool prvni = true;
    for (auto it = sloupce.begin(); it != sloupce.end(); ++it) {
        if (!prvni)
            s.add(QStringLiteral(", "));
        prvni = false;
        s.name(it.key());
        hodnoty << it.value();
    }
    s.add(QStringLiteral(") VALUES ")).values(hodnoty);
    s.exec(mzdy);
    return id;
}

void smazPodani(db::Database &mzdy, const QString &idPodani, const std::function<void(const QString &)> &poTabulce)
{
    db::Transaction tx(mzdy);
    for (const QString &t : {PEldp, PDeti, PVyzivuje, Souhrny, Pomery}) {
        db::Sql s(QStringLiteral("DELETE FROM "));
        s.name(t).add(QStringLiteral(" WHERE IDPodani = ")).value(idPodani);
        s.exec(mzdy);
        if (poTabulce)
            poTabulce(t);
    }
    db::Sql s(QStringLiteral("DELETE FROM "));
    s.name(Podani).add(QStringLiteral(" WHERE ID = ")).value(idPodani);
    s.exec(mzdy);
    if (poTabulce)
        poTabulce(Podani);
    tx.commit();
}

bool potvrzene(const db::Record &podani)
{
    return podani.value(QStringLiteral("StavPodani")).toBool();
}

bool opravne(const db::Record &podani)
{
    return podani.value(QStringLiteral("A007")).toString().trimmed().compare(QStringLiteral("O"), Qt::CaseInsensitive) == 0;
}

bool maOpravne(db::Database &mzdy, const QString &idPodani)
{
    if (idPodani.isEmpty())
        return false;
    return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Podani WHERE IDPodani = :id"), {{QStringLiteral("id"), idPodani}})
               .toInt() > 0;
}

} // namespace payroll::hlaseni
