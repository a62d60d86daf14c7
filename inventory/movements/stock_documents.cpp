/*
 * Builds the SQL that lists stock documents and their lines, and does the arithmetic on them. A
 * document is the group of Pohyby rows that share month, number and kind, and a Klic names it.
 * dotaz_dokladu turns a filter into a grouped list; dotaz_radku and dotaz_prevodky take a key and
 * give the statement that radky runs. The loaded lines then feed rekapitulace and adresa, while
 * oprav_adresu writes back to the rows of the key.
 */
#include "inventory/movements/stock_documents.h"

#include "framework/base/numbers.h"
#include "platform/db/db.h"

#include <QtDebug>

#include <cmath>

namespace inventory::doklady {

namespace {

double na2(double x) { return framework::zaokrouhli_na(2, false, x); }

// The typed text as a LIKE pattern that matches only itself.
QString doslovne(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

QVariantMap klic(const Klic &k, bool sDruhem)
{
    QVariantMap p{{QStringLiteral("DOKLAD"), k.doklad}, {QStringLiteral("UCETNI_OBDOBI"), k.mesic}};
    if (sDruhem)
        p.insert(QStringLiteral("POHYB"), k.pohyb);
    return p;
}

} // namespace

Druh druh_dokladu(int pohyb, const RidZas &rid)
{
    // Tested first, because a transfer kind would otherwise fall through to the receipt and issue
    // tests.
    if (pohyb == rid.prevod_plus || pohyb == rid.prevod_minus)
        return Druh::Prevodka;
    if (!rid.je_vydej(pohyb))
        return pohyb != 0 ? Druh::Prijemka : Druh::Zadny;
    return v_rozsahu(pohyb, rid.fakturace[0], rid.fakturace[1]) ? Druh::Prodejka : Druh::Vydejka;
}

Dotaz dotaz_dokladu(const Filtr &f, const RidZas &rid)
{
    Dotaz d;
    QStringList kde;
    if (f.datum) {
        kde << QStringLiteral("datum = :datum");
        d.params.insert(QStringLiteral("datum"), *f.datum);
    }
    // A prefix search on a number works on its text, so 12 finds 12, 120 and 1234. The text is
    // escaped before the closing % is added, which keeps that % the only wildcard.
    const auto zacina = [&](const QString &text, const char *pole, const char *parametr, bool cislo) {
        if (text.isEmpty())
            return;
        const QString p = QString::fromLatin1(parametr);
        kde << (cislo ? QStringLiteral("CAST(%1 AS TEXT) LIKE :%2 ESCAPE '\\'") : QStringLiteral("%1 LIKE :%2 ESCAPE '\\'"))
                   .arg(QString::fromLatin1(pole), p);
        d.params.insert(p, doslovne(text) + QLatin1Char('%'));
    };
    zacina(f.doklad, "doklad", "p_doklad", true);
    zacina(f.pohyb, "pohyb", "p_pohyb", true);
    if (!f.nomenklatura.isEmpty()) {
        // As typed: the prefix compared case-sensitively, not by the engine's case-blind LIKE.
        kde << QStringLiteral("substr(Nomenklatura, 1, length(:p_nomenklatura)) = :p_nomenklatura");
        d.params.insert(QStringLiteral("p_nomenklatura"), f.nomenklatura);
    }
    const auto obsahuje = [&](const QString &text, const char *pole, const char *parametr) {
        if (text.isEmpty())
            return;
        const QString p = QString::fromLatin1(parametr);
        kde << QStringLiteral("UPPER(%1) LIKE :%2 ESCAPE '\\'").arg(QString::fromLatin1(pole), p);
        d.params.insert(p, QLatin1Char('%') + doslovne(db::upperCzech(text)) + QLatin1Char('%'));
    };
    obsahuje(f.nazev, "Nazev", "p_nazev");
    obsahuje(f.odberatel, "adr1", "p_adr1");
    zacina(f.obdobi, "ucetni_obdobi", "p_obdobi", true);

    // Parameters are added only when a condition below names them: each of the four kinds needs
    // the transfer pair, three need the issue limit and two the invoicing range.
    if (f.prijemky || f.vydejky || f.prodejky || f.prevodky) {
        d.params.insert(QStringLiteral("k_plus"), rid.prevod_plus);
        d.params.insert(QStringLiteral("k_minus"), rid.prevod_minus);
    }
    if (f.prijemky || f.vydejky || f.prodejky)
        d.params.insert(QStringLiteral("k_vydej"), rid.vydej_zacina);
    if (f.vydejky || f.prodejky) {
        d.params.insert(QStringLiteral("k_fa_od"), rid.fakturace[0]);
        d.params.insert(QStringLiteral("k_fa_do"), rid.fakturace[1]);
    }
    const QString prevod = QStringLiteral("pohyb IN (:k_plus, :k_minus)");
    const QString faktura = QStringLiteral("pohyb BETWEEN :k_fa_od AND :k_fa_do");
    // The ticked kinds are alternatives, joined with OR inside one pair of parentheses so that the
    // AND with the other conditions applies to all of them. The first three leave transfers out
    // explicitly, since a transfer kind also lies on one side of the issue limit. With nothing
    // ticked, no condition on the kind is added.
    QStringList druhy;
    if (f.prijemky)
        druhy << QStringLiteral("(NOT %1 AND pohyb < :k_vydej)").arg(prevod);
    if (f.vydejky)
        druhy << QStringLiteral("(NOT %1 AND pohyb >= :k_vydej AND NOT %2)").arg(prevod, faktura);
    if (f.prodejky)
        druhy << QStringLiteral("(NOT %1 AND pohyb >= :k_vydej AND %2)").arg(prevod, faktura);
    if (f.prevodky)
        druhy << QStringLiteral("(%1)").arg(prevod);
    if (!druhy.isEmpty())
        kde << QLatin1Char('(') + druhy.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    d.sql = QStringLiteral("SELECT ucetni_obdobi AS UCETNI_OBDOBI, doklad AS DOKLAD, pohyb AS POHYB, "
                           "SUM(celkem_Kc) AS CELKEM FROM Pohyby");
    // WHERE works before the grouping, so CELKEM adds up just the rows that passed: with an item
    // filter it is the sum of the matching items, not of the whole document.
    if (!kde.isEmpty())
        d.sql += QStringLiteral(" WHERE ") + kde.join(QStringLiteral(" AND "));
    d.sql += QStringLiteral(" GROUP BY ucetni_obdobi, doklad, pohyb ORDER BY ucetni_obdobi DESC, doklad DESC, pohyb");
    return d;
}

Dotaz dotaz_radku(const Klic &k)
{
    return {QStringLiteral("SELECT * FROM Pohyby WHERE doklad = :DOKLAD AND pohyb = :POHYB AND "
                           "ucetni_obdobi = :UCETNI_OBDOBI ORDER BY Pocitadlo"),
            klic(k, true)};
}

Dotaz dotaz_prevodky(const Klic &k)
{
    return {QStringLiteral("SELECT * FROM Pohyby WHERE doklad = :DOKLAD AND ucetni_obdobi = :UCETNI_OBDOBI "
                           "ORDER BY Pocitadlo"),
            klic(k, false)};
}

std::vector<Pohyb> radky(db::Database &zasoby, const Dotaz &d)
{
    return pohyby().select(zasoby, d.sql, d.params);
}

Ceny ceny(double cenaBezDph, double procentoDph, double mnozstvi)
{
    Ceny c;
    // The unit price with VAT is rounded before it is multiplied, so the line total agrees with
    // the price shown: 99.99 at 21 % gives 120.99, and three pieces give 362.97, not the 362.96 of
    // an unrounded price.
    c.cal_cena_vcetne = na2(cenaBezDph * procentoDph / 100 + cenaBezDph);
    c.cal_celkem_bez = na2(cenaBezDph * mnozstvi);
    c.cal_celkem_vcetne = na2(c.cal_cena_vcetne * mnozstvi);
    return c;
}

Ceny ceny(const db::Record &r)
{
    return ceny(r.value(QStringLiteral("prodejni_cena_bez_DPH")).toDouble(),
                r.value(QStringLiteral("procento_DPH")).toDouble(), r.value(QStringLiteral("mnozstvi")).toDouble());
}

double zaokrouhli_nahoru(double castka)
{
    // Going through whole haléře first removes floating-point noise; adding 99 then lifts any
    // remainder: 123.01 is 12301, and 12400 / 100 = 124, while 123.00 is 12300, and 12399 / 100
    // stays 123.
    const qint64 halere = std::llround(castka * 100);
    return double((halere + 99) / 100);
}

Rekapitulace rekapitulace(const std::vector<Pohyb> &radky, const std::array<double, 3> &sazby)
{
    Rekapitulace r;
    r.s1 = sazby[0];
    r.s2 = sazby[1];
    r.s3 = sazby[2];
    // Rates are doubles, so they are matched with a tolerance. Two pieces issued at 100 without
    // VAT are stored as -2, sum to -200 and give a base of 200; a 21 % slot adds 42 of tax, 242 in
    // all.
    const auto zaklad = [&radky](double sazba) {
        double s = 0;
        for (const Pohyb &p : radky)
            if (std::fabs(p.procento_DPH - sazba) < 0.005)
                s += p.mnozstvi * p.prodejni_cena_bez_DPH;
        // Issues hold negative quantities: their bases are the positive amounts.
        return na2(-s);
    };
    // A slot of 0 would take the zero-rate lines a second time: they are z0's alone.
    const auto slot = [&](double sazba, double &z, double &dph, double &v) {
        z = std::fabs(sazba) < 0.005 ? 0 : zaklad(sazba);
        dph = na2(z * sazba / 100);
        v = z + dph;
    };
    slot(r.s1, r.z1, r.d1, r.v1);
    slot(r.s2, r.z2, r.d2, r.v2);
    slot(r.s3, r.z3, r.d3, r.v3);
    r.z0 = zaklad(0);
    // The zero-rate base joins the total without tax. Only the total is rounded up; the v fields
    // keep their haléře.
    r.celkem = zaokrouhli_nahoru(r.v1 + r.z0 + r.v2 + r.v3);
    return r;
}

QString adresa(const std::vector<Pohyb> &radky)
{
    if (radky.empty() || radky.front().adr1.trimmed().isEmpty())
        return QStringLiteral("<upravit>");
    return radky.front().adr1;
}

io::Status oprav_adresu(db::Database &zasoby, const Klic &k, const std::array<QString, 4> &a)
{
    try {
        db::Query q = zasoby.query(QStringLiteral("UPDATE Pohyby SET adr1 = :ADR1, adr2 = :ADR2, adr3 = :ADR3, adr4 = :ADR4 "
                                                  "WHERE doklad = :DOKLAD AND pohyb = :POHYB AND ucetni_obdobi = :UCETNI_OBDOBI"));
        QVariantMap p = klic(k, true);
        for (int i = 0; i < 4; ++i)
            p.insert(QStringLiteral("ADR%1").arg(i + 1), a[size_t(i)].left(30));
        q.bindAll(p);
        q.exec();
    } catch (const db::Error &e) {
        qWarning() << "oprava adresy dokladu:" << e.detail();
        return io::Status::failure(e.message());
    }
    return {};
}

} // namespace inventory::doklady
