/*
 * Packs the survey items of an employee card into one text value with stars between them, takes
 * them out again, and saves them together with the code fields. For display, zobrazenePolozky
 * accepts only a complete value and picks each item with Udaj_z_karty; for saving, ulozKartu joins
 * the items with slozUdaj. Labels, field names and values to save are matched by position alone,
 * so their lists must keep the same order.
 */
#include "service/ispv/card_items.h"

#include "payroll/tables/tables.h"

namespace service::ispv {

const std::array<PolozkaKarty, kPolozekKarty> &polozkyKarty()
{
    // Entry k - 1 describes item k between the stars, so reordering the entries would put the
    // wrong labels on values already stored.
    static const std::array<PolozkaKarty, kPolozekKarty> p{{
        {QStringLiteral("Nejvyšší dosažené vzdělání"), 2, PolozkaKarty::Cokoli},
        {QStringLiteral("Kód státu"), 3, PolozkaKarty::Cokoli},
        {QStringLiteral("Zaměstnání"), 5, PolozkaKarty::Cislice},
        {QStringLiteral("Zaměstnanec ve státní správě"), 1, PolozkaKarty::Cislice},
        {QStringLiteral("Druh právního vztahu"), 2, PolozkaKarty::Cislice},
        {QStringLiteral("Doba dlouhodobé nepřítomnosti v zam."), 4, PolozkaKarty::Desetinne},
        {QStringLiteral("Platová třída zaměstnance"), 2, PolozkaKarty::Cislice},
        {QStringLiteral("Platový stupeň zaměstnance"), 2, PolozkaKarty::Cislice},
        {QStringLiteral("Druh platového tarifu - kód"), 1, PolozkaKarty::Cokoli},
        {QStringLiteral("Kód postavení v zaměstnání"), 4, PolozkaKarty::Cokoli},
        {QStringLiteral("Místo obvyklého výkonu práce (okres)"), 6, PolozkaKarty::Cokoli},
    }};
    return p;
}

const QStringList &kodovaPole()
{
    // Built once, at the first call; the order is that of the table definition and decides which
    // value goes to which field in ulozKartu.
    static const QStringList k = [] {
        QStringList out;
        for (const db::FieldDef &f : payroll::tabulky::statistika())
            out << f.name;
        return out;
    }();
    return k;
}

const QStringList &popisyKodovychPoli()
{
    // Matched by index with kodovaPole(), and the card window reads one label per field, so both
    // lists need the same length.
    static const QStringList p{
        QStringLiteral("Náhrady platu za nemoc zúčtované k výplatě"),
        QStringLiteral("Stupeň invalidity"),
        QStringLiteral("Datum vynětí z evidenčního stavu"),
        QStringLiteral("Příplatek specializační pedag. prac. přiznaný"),
        QStringLiteral("Příplatek za rozdělenou směnu"),
        QStringLiteral("Přípl. za práci ve ztíž. prac. prostř. zúčt. k výplatě"),
        QStringLiteral("Přípl. za práci ve ztíž. prac. prostř. přiznaný"),
        QStringLiteral("Počet hodin nemoci bez nemocenského"),
        QStringLiteral("Smluvní plat"),
        QStringLiteral("Počet hodin doč. prac. neschop. a karantény"),
        QStringLiteral("Stupeň řízení"),
        QStringLiteral("Přípl. za přímou pedag. činnost zúčt. k výplatě"),
        QStringLiteral("Přípl. spec. pedag. pracovníka zúčt. k výplatě"),
        QStringLiteral("Skup. prací podle míry ztěž. vlivů prac. podm."),
        QStringLiteral("Příplatky ostatní přiznané"),
        QStringLiteral("Přípl. za práci v noční době zúčtovaný k výplatě"),
        QStringLiteral("Počet hodin nepřítomnosti v práci"),
    };
    return p;
}

QString Udaj_z_karty(const QString &udaj, int k)
{
    QString s = udaj;
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    // "*a*b*" splits into "", "a", "b" and "": item 2 is "b", while k = 3 fails 3 + 1 < 4 and
    // gives an empty string.
    const QStringList casti = s.split(QLatin1Char('*'));
    // Part k sits between star k and star k + 1, so a part after the last star is no item.
    return k >= 1 && k + 1 < casti.size() ? casti[k] : QString();
}

QStringList zobrazenePolozky(const QString &udaj)
{
    QString s = udaj;
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    QStringList out;
    // Eleven items need 12 stars. An item that contains a star itself makes 13, and then all items
    // come back empty instead of shifted.
    const bool uplny = s.count(QLatin1Char('*')) == kPolozekKarty + 1;
    for (int k = 1; k <= kPolozekKarty; ++k)
        out << (uplny ? Udaj_z_karty(s, k) : QString());
    return out;
}

QString slozUdaj(const QStringList &polozky)
{
    QString s = QStringLiteral("*");
    // A missing item still gets its closing star, so the result has 12 separators even for an
    // empty list.
    for (int k = 0; k < kPolozekKarty; ++k)
        s += polozky.value(k) + QLatin1Char('*');
    return s;
}

io::Result<bool> ulozKartu(db::Database &mzdy, qint64 pocitadlo, const UdajeKarty &udaje)
{
    try {
        QString sql = QStringLiteral("UPDATE Os_karty SET Udaj_pro_ISP = :udaj");
        // Column names cannot be bound, so they are put into the text from the table definition;
        // arg() replaces both %1, which makes the field name its parameter name too.
        for (const QString &pole : kodovaPole())
            sql += QStringLiteral(", %1 = :%1").arg(pole);
        sql += QStringLiteral(" WHERE Pocitadlo = :pocitadlo");
        db::Query q = mzdy.query(sql);
        q.bind(QStringLiteral("udaj"), slozUdaj(udaje.polozky));
        for (int i = 0; i < kodovaPole().size(); ++i)
            q.bind(kodovaPole()[i], udaje.kody.value(i));
        q.bind(QStringLiteral("pocitadlo"), pocitadlo);
        q.exec();
        // No changed row means that no card has this Pocitadlo, which is reported as false and not
        // as a failure.
        return q.changes() > 0;
    } catch (const db::Error &e) {
        return io::Result<bool>::failure(e.message());
    }
}

} // namespace service::ispv
