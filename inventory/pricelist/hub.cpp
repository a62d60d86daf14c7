/*
 * Turns a price-list record into the texts and button states the hub displays, and finds, loads
 * and deletes records by their Pocitadlo. The display half works on values alone and touches no
 * widget or database: udaje_na_displeji combines the small formatting functions into one Displej,
 * and stav_tlacitek decides from the same record what may be done with it. The database half takes
 * an open connection from the caller and reports a failed delete as a status instead of an
 * exception.
 */
#include "inventory/pricelist/hub.h"

#include "framework/base/numbers.h"

#include <QDate>

#include <cmath>

namespace inventory {

QString zobrazit_mnozstvi(double mnozstvi, int *left)
{
    QString t = framework::cislo_na_text(15, 3, mnozstvi);
    int posun = 0;
    // Drops at most the last two of the three decimals. The third is handled separately below
    // because the decimal separator has to go with it.
    for (int i = 0; i < 2; ++i)
        if (t.endsWith(QLatin1Char('0'))) {
            t.chop(1);
            posun += 8;
        }
    // A zero is still last here just when all three decimals were zero, so the two characters
    // removed are that zero and the separator. For 12.000 the loop leaves 12.0 and this leaves 12,
    // with a shift of 8 + 8 + 12 = 28.
    if (t.endsWith(QLatin1Char('0'))) {
        t.chop(2);
        posun += 12;
    }
    if (left)
        *left -= posun;
    return t;
}

QString hodnota_kalkulace(double v)
{
    return std::fabs(v) > 0.001 ? framework::desetinny_text(v) : QStringLiteral("...");
}

bool je_zadan_sloupec(const PolozkaCeniku &p, int uroven)
{
    // A level other than 1 or 2 is read as C. The markup percent is not among the tested values,
    // so a level with nothing but a percent does not count as in use.
    const std::array<double, 4> hodnoty = uroven == 1   ? std::array{p.skladova_prirazka_A, p.prodejni_cena_bez_DPH_A,
                                                                     p.DPH_A, p.prodejni_cena_s_DPH_A}
                                          : uroven == 2 ? std::array{p.skladova_prirazka_B, p.prodejni_cena_bez_DPH_B,
                                                                     p.DPH_B, p.prodejni_cena_s_DPH_B}
                                                        : std::array{p.skladova_prirazka_C, p.prodejni_cena_bez_DPH_C,
                                                                     p.DPH_C, p.prodejni_cena_s_DPH_C};
    for (double v : hodnoty)
        if (std::fabs(v) > 0.001)
            return true;
    return false;
}

Displej udaje_na_displeji(const PolozkaCeniku &p)
{
    Displej d;
    d.mj = p.MJ;
    d.mnozstvi = zobrazit_mnozstvi(p.mnozstvi);
    d.skladova_cena = framework::cislo_na_text(15, 2, p.cena_skladova) + QStringLiteral(" Kč");
    d.celkova_cena = framework::cislo_na_text(15, 2, p.Kcs_celkem) + QStringLiteral(" Kč");
    const auto posledni = [](const QDate &datum, qint32 doklad, qint32 pohyb) -> std::array<QString, 3> {
        // Movement number 0 stands for no movement and gives dots in all three places. With a
        // movement but an invalid date, the date stays blank and the two numbers are still shown.
        if (pohyb == 0)
            return {QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")};
        return {datum.isValid() ? QStringLiteral("%1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year()) : QString(),
                QString::number(doklad), QString::number(pohyb)};
    };
    d.prijem = posledni(p.posl_prijem_datum, p.posl_prijem_doklad, p.posl_prijem_pohyb);
    d.vydej = posledni(p.posl_vydej_datum, p.posl_vydej_doklad, p.posl_vydej_pohyb);
    // The order of these rows must match rows 0 to 4 of Displej::kalkulace, because they are
    // copied by index.
    const double radky[5][3] = {
        {p.proc_skl_prir_A, p.proc_skl_prir_B, p.proc_skl_prir_C},
        {p.skladova_prirazka_A, p.skladova_prirazka_B, p.skladova_prirazka_C},
        {p.prodejni_cena_bez_DPH_A, p.prodejni_cena_bez_DPH_B, p.prodejni_cena_bez_DPH_C},
        {p.DPH_A, p.DPH_B, p.DPH_C},
        {p.prodejni_cena_s_DPH_A, p.prodejni_cena_s_DPH_B, p.prodejni_cena_s_DPH_C}};
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 3; ++s)
            d.kalkulace[std::size_t(r)][std::size_t(s)] = hodnota_kalkulace(radky[r][s]);
    // The item has one VAT percent for all three levels, so it is repeated just under the levels
    // in use. With 21 % and prices filled in for B alone, the row reads "...", 21, "...".
    for (int s = 0; s < 3; ++s)
        d.kalkulace[5][std::size_t(s)] = std::fabs(p.proc_DPH) > 0.001 && je_zadan_sloupec(p, s + 1)
                                             ? framework::desetinny_text(p.proc_DPH)
                                             : QStringLiteral("...");
    return d;
}

StavTlacitek stav_tlacitek(const PolozkaCeniku *p)
{
    if (!p)
        return {};
    // The comparison is exact, without the 0.001 tolerance used for display, so even a remainder
    // of 0.0005 blocks deletion.
    return {true, p->mnozstvi == 0 && p->Kcs_celkem == 0, true};
}

bool cerveny_radek(double mnozstvi)
{
    // For example -0.5 rounds to zero and stays in the normal colour, while -0.6 rounds to -1 and
    // turns red.
    return std::nearbyint(mnozstvi) < 0; // the default rounding mode: halves to even
}

std::optional<qint64> po_smazani(db::Database &zasoby, qint64 pocitadlo)
{
    const QVariantMap p{{QStringLiteral("p"), pocitadlo}};
    // MIN over no rows yields NULL, not an empty result, and that NULL leads to the second query.
    // With keys 5, 8 and 12, deleting 8 leads to 12, and deleting 12 finds nothing higher and
    // falls back to 8. When both are NULL, there is no other item.
    QVariant v = zasoby.scalar(QStringLiteral("SELECT MIN(Pocitadlo) FROM cenik WHERE Pocitadlo > :p"), p);
    if (v.isNull())
        v = zasoby.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM cenik WHERE Pocitadlo < :p"), p);
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

io::Status smaz_polozku(db::Database &zasoby, qint64 pocitadlo)
{
    try {
        db::Transaction t(zasoby);
        zasoby.exec(QStringLiteral("DELETE FROM cenik WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}});
        t.commit();
        return {};
    } catch (const db::Error &e) {
        // The detail goes to the log, and the caller receives the message to show to the user.
        qWarning("cenik: %s", qPrintable(e.detail()));
        return io::Status::failure(e.message());
    }
}

std::optional<PolozkaCeniku> nacti_polozku(db::Database &zasoby, qint64 pocitadlo)
{
    const auto r = cenik().select(zasoby, QStringLiteral("SELECT * FROM cenik WHERE Pocitadlo = :p"),
                                  {{QStringLiteral("p"), pocitadlo}});
    if (r.empty())
        return std::nullopt;
    return r.front();
}

} // namespace inventory
