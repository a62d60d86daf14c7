#include "livestock/corrections/card_correction.h"

#include "assets/odpisy/odpisy.h"
#include "platform/db/db.h"

#include <QRegularExpression>

#include <cmath>

namespace livestock::opravy {

namespace {

double realne(const QString &t) { return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
int cele(const QString &t) { return t.trimmed().toInt(); }

// As the decimal box types it: with the comma.
QString castka(double v)
{
    return std::fabs(v) > 0.001 ? QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) : QString();
}
QString kladne(int v) { return v >= 1 ? QString::number(v) : QString(); }

QString tabulkaKaret(const QString &tabulka)
{
    static const QRegularExpression platne(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!platne.match(tabulka).hasMatch())
        throw db::Error(QStringLiteral("Neplatná pracovní tabulka."), tabulka);
    return tabulka;
}

const char *const kPole[] = {"Vstupni_cena_danova_11", "Povyseni", "Opravky_danove_11", "Danove_procento",
                             "Danova_skupina", "Ktery_rok", "Rok_zvyseni_vstupni_ceny", "Rocni_danovy_odpis"};

} // namespace

DanoveUdaje danove_z_boxu(const DanoveBoxy &b)
{
    DanoveUdaje u;
    u.Vstupni_cena_danova_11 = realne(b.vstupni);
    u.Povyseni = realne(b.povyseni);
    u.Opravky_danove_11 = realne(b.opravky);
    u.Danova_skupina = cele(b.skupina);
    u.Danove_procento = realne(b.procento);
    u.Ktery_rok = cele(b.rok);
    u.Rok_zvyseni_vstupni_ceny = cele(b.rokZvyseni);
    return u;
}

DanoveBoxy boxy_z_danovych(const DanoveUdaje &u)
{
    return {castka(u.Vstupni_cena_danova_11), castka(u.Povyseni),    castka(u.Opravky_danove_11),
            kladne(u.Danova_skupina),         castka(u.Danove_procento), kladne(u.Ktery_rok),
            kladne(u.Rok_zvyseni_vstupni_ceny)};
}

double rocni_danovy_odpis(const DanoveUdaje &u)
{
    namespace o = assets::odpisy;
    const long double a = (long double)u.Vstupni_cena_danova_11 + u.Povyseni;
    const long double c = u.Opravky_danove_11;
    long double y = 0;
    if (std::fabs(a) > 0.001L) {
        if (std::fabs(u.Danove_procento) > 0.001)
            y = o::R(u.Danove_procento * a / 100);
        if (u.Ktery_rok != 0) {
            const o::DanovaSkupina *g =
                u.Danova_skupina >= 1 && u.Danova_skupina <= 6 ? o::danovaSkupina(u.Danova_skupina) : nullptr;
            y = g ? o::zrychlenyOdpis(*g, a, c, u.Ktery_rok, u.Rok_zvyseni_vstupni_ceny != 0) : 0;
        }
    }
    if (y > a - c)
        y = a - c;
    return double(y);
}

QString kontrola_danovych(const DanoveUdaje &u)
{
    if (u.Opravky_danove_11 - u.Vstupni_cena_danova_11 > 0.001)
        return QStringLiteral("Vstupní cena daňová je nižší než daňové oprávky - nepřípustné.");
    return {};
}

DanoveUdaje nacti_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, qint64 *rec_puv)
{
    QStringList pole;
    for (const char *p : kPole)
        pole << QLatin1String(p);
    const std::vector<db::Record> r =
        zvirata.select(QStringLiteral("SELECT rec_puv, ") + pole.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                           + tabulkaKaret(tabulka) + QStringLiteral(" WHERE Pocitadlo = :p"),
                       {{QStringLiteral("p"), radek}});
    if (r.empty())
        throw db::Error(kChybaOpravy());
    if (rec_puv)
        *rec_puv = r[0].value(0).toLongLong();
    DanoveUdaje u;
    u.Vstupni_cena_danova_11 = r[0].value(1).toDouble();
    u.Povyseni = r[0].value(2).toDouble();
    u.Opravky_danove_11 = r[0].value(3).toDouble();
    u.Danove_procento = r[0].value(4).toDouble();
    u.Danova_skupina = r[0].value(5).toInt();
    u.Ktery_rok = r[0].value(6).toInt();
    u.Rok_zvyseni_vstupni_ceny = r[0].value(7).toInt();
    u.Rocni_danovy_odpis = r[0].value(8).toDouble();
    return u;
}

bool uloz_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, const DanoveUdaje &u)
{
    const QString karty = tabulkaKaret(tabulka);
    db::Transaction t(zvirata);
    const QVariant rec = zvirata.scalar(QStringLiteral("SELECT rec_puv FROM ") + karty
                                            + QStringLiteral(" WHERE Pocitadlo = :p"),
                                        {{QStringLiteral("p"), radek}});
    if (rec.isNull()
        || zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_pol WHERE Pocitadlo = :p"),
                          {{QStringLiteral("p"), rec}})
                   .toInt()
               == 0)
        return false;
    const QVariantList hodnoty{u.Vstupni_cena_danova_11, u.Povyseni, u.Opravky_danove_11, u.Danove_procento,
                               u.Danova_skupina,         u.Ktery_rok, u.Rok_zvyseni_vstupni_ceny,
                               u.Rocni_danovy_odpis};
    QStringList sety;
    QVariantMap h;
    for (int i = 0; i < hodnoty.size(); ++i) {
        sety << QStringLiteral("%1 = :v%2").arg(QLatin1String(kPole[i])).arg(i);
        h.insert(QStringLiteral("v%1").arg(i), hodnoty[i]);
    }
    const QString set = QStringLiteral(" SET ") + sety.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Pocitadlo = :p");
    h.insert(QStringLiteral("p"), rec);
    zvirata.exec(QStringLiteral("UPDATE Zvi_pol") + set, h);
    h.insert(QStringLiteral("p"), radek);
    zvirata.exec(QStringLiteral("UPDATE ") + karty + set, h);
    t.commit();
    return true;
}

} // namespace livestock::opravy
