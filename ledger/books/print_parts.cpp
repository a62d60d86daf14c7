#include "ledger/books/print_parts.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "ledger/books/account_sides.h"

namespace ledger::books {

QString tri(int cislo)
{
    return QStringLiteral("%1").arg(cislo, 3, 10, QLatin1Char('0'));
}

QString dve(int cislo)
{
    return QStringLiteral("%1").arg(cislo, 2, 10, QLatin1Char('0'));
}

QString tecky(long double castka, int mezer)
{
    if (castka == 0)
        return QStringLiteral("...") + QString(mezer, QLatin1Char(' '));
    return framework::cislo_na_text(15, 2, double(castka));
}

QString castka(long double c)
{
    return framework::cislo_na_text(15, 2, double(c));
}

QString datumKonce(const QString &mesicDo, int rok)
{
    return QStringLiteral("%1.%2.%3:").arg(framework::dni_v_mesici(mesicDo.trimmed().toInt(), rok)).arg(mesicDo.trimmed()).arg(rok);
}

QString obdobiNadpis(int od, int do_, int rok)
{
    if (od == do_)
        return QStringLiteral("za účetní období %1 %2").arg(obdobi_slovy(od)).arg(rok, 4, 10, QLatin1Char('0'));
    return QStringLiteral("za účetní období %1 - %2 %3").arg(obdobi_slovy(od), obdobi_slovy(do_)).arg(rok);
}

void titulniPas(report::Report &r, double sirka, const FiremniUdaje &firma, const QString &nadpis,
                const QString &obdobi, int rok)
{
    report::Band &t = r.title(26);
    t.text(0, 0, 70, 5, firma.Adr1).bold();
    t.text(0, 5, 70, 5, firma.Adr2);
    t.text(0, 10, 70, 5, firma.Adr3);
    t.text(0, 16, 10, 5, QStringLiteral("IČ"));
    t.text(10, 16, 30, 5, firma.ICO);
    t.text(sirka / 2 - 50, 0, 100, 8, nadpis).center().bold().sized(12);
    t.text(sirka / 2 - 50, 9, 100, 5, obdobi).center();
    t.system(sirka - 45, 0, 45, 5, report::System::Date, QStringLiteral("Datum: ")).right();
    t.system(sirka - 45, 5, 45, 5, report::System::Time, QStringLiteral("Čas: ")).right();
    t.text(sirka - 45, 10, 45, 5, QStringLiteral("Rok: %1").arg(rok)).right();
}

void patickaStranky(report::Report &r, double sirka, const QString &popis)
{
    r.pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, popis).right();
}

report::RowSet radky(db::Database &ucet, const QString &sql)
{
    db::Query q = ucet.query(sql);
    QStringList pole;
    for (int i = 0; i < q.columnCount(); ++i)
        pole << q.columnName(i);
    report::ListSource zdroj(pole);
    QVariantList hodnoty;
    while (q.next()) {
        hodnoty.clear();
        for (int i = 0; i < pole.size(); ++i)
            hodnoty << q.value(i);
        zdroj.add(hodnoty);
    }
    return report::RowSet::read(zdroj);
}

void ukazPolozky(report::Band &band, const QStringList &ukazat, const QStringList &skryt)
{
    for (const QString &n : ukazat)
        if (report::Item *it = band.item(n))
            it->visible = true;
    for (const QString &n : skryt)
        if (report::Item *it = band.item(n))
            it->visible = false;
}

} // namespace ledger::books
