/*
 * Reads, checks, computes and stores work calendars, each of them one Rpd row with the text fields
 * Fond1 to Fond12 for its months. Rows become Kalendar values through zeZaznamu(), and all saving
 * goes through uloz_kalendar(), where Pocitadlo 0 marks a new row. vypis_vzory() writes the model
 * text in the shape that rozeber_vzory() reads back, and zapis_vzory() puts the parsed calendars
 * into a database. Month and day numbers start at 1, array indexes at 0.
 */
#include "payroll/registers/calendars.h"

#include "framework/base/calendar.h"
#include "payroll/registers/register_writes.h"
#include "payroll/tables/registers.h"

#include <QDate>

namespace payroll {

namespace {

QString pole(int mesic)
{
    return QStringLiteral("Fond%1").arg(mesic);
}

Kalendar zeZaznamu(const db::Record &r)
{
    Kalendar k;
    k.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    k.rok = r.value(QStringLiteral("Rok")).toInt();
    // A NULL Typ stays an unset optional and so remains distinct from Typ 0, which
    // zakladni_kalendar() gives its calendars.
    const QVariant typ = r.value(QStringLiteral("Typ"));
    if (!typ.isNull())
        k.typ = typ.toInt();
    k.nazev = r.value(QStringLiteral("Nazev")).toString();
    for (int m = 1; m <= 12; ++m)
        k.fondy[std::size_t(m - 1)] = rozdel_fond(r.value(pole(m)).toString());
    return k;
}

QString chybiUdaj(const QString &udaj)
{
    return QStringLiteral("Údaj <%1> musí být vyplněn.\n\nOpravte chyby a zkuste údaje uložit znovu.").arg(udaj);
}
} // namespace

int Kalendar::minuty_mesice(int mesic) const
{
    int soucet = 0;
    for (const QString &d : fondy[std::size_t(mesic - 1)])
        soucet += minuty_dne(d);
    return soucet;
}

int Kalendar::minuty_roku() const
{
    int soucet = 0;
    for (int m = 1; m <= 12; ++m)
        soucet += minuty_mesice(m);
    return soucet;
}

// A holiday without a fund of its own borrows that of the same weekday in the same month, nearest
// first and earlier before later. For 8 May 2024, 1 May is a holiday too, so the fund of 15 May is
// used. The first day found that is not a holiday decides, even if its fund is 0. Four weeks are
// enough to get from day 1 to day 29. den must be a valid date, because its day serves as the
// index.
int minuty_dne_se_svatkem(const DnyFondu &mesic, const QDate &den)
{
    const int minuty = minuty_dne(mesic[std::size_t(den.day() - 1)]);
    if (minuty > 0 || !framework::je_svatek(den))
        return minuty;
    for (int tydnu = 1; tydnu <= 4; ++tydnu)
        for (int smer : {-1, 1}) {
            const QDate jiny = den.addDays(7 * tydnu * smer);
            if (jiny.month() == den.month() && !framework::je_svatek(jiny))
                return minuty_dne(mesic[std::size_t(jiny.day() - 1)]);
        }
    return 0;
}

Kalendar novy_kalendar(int rok)
{
    Kalendar k;
    k.rok = rok;
    for (DnyFondu &mesic : k.fondy)
        mesic.fill(QStringLiteral("0:00"));
    return k;
}

Kalendar zakladni_kalendar(int rok, const QString &denniFond)
{
    Kalendar k = novy_kalendar(rok);
    k.typ = 0;
    k.nazev = QStringLiteral("Základní ") + denniFond + QStringLiteral(" hodin");
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= kDnuFondu; ++d) {
            const QDate datum(rok, m, d);
            // Validity is tested first because dayOfWeek() is 0 for an invalid date and would pass
            // as a working day.
            if (datum.isValid() && datum.dayOfWeek() <= 5 && !framework::je_svatek(datum))
                k.fondy[std::size_t(m - 1)][std::size_t(d - 1)] = denniFond;
        }
    }
    return k;
}

void pridej_zakladni_kalendare(db::Database &mzdy, int rok)
{
    db::Transaction t(mzdy);
    // Both calendars have Pocitadlo 0, so each call adds two new rows; the commit follows only
    // once both are written.
    for (const char *fond : {"8:00", "7:30"})
        uloz_kalendar(mzdy, zakladni_kalendar(rok, QString::fromLatin1(fond)));
    t.commit();
}

int smaz_stare_kalendare(db::Database &mzdy, int rokMezd)
{
    db::Query q = mzdy.query(QStringLiteral("DELETE FROM Rpd WHERE Rok < :R"));
    // For payroll year 2025 the limit is 2024: calendars of 2023 and older go, those of 2024 and
    // 2025 stay.
    q.bind(QStringLiteral("R"), rokMezd - 1);
    q.exec();
    return q.changes();
}

QString vypis_vzory(const std::vector<Kalendar> &kalendare)
{
    QString text = QStringLiteral("# Model work calendars: \"Rok;Typ;Nazev\", then the day funds of January to December.\n");
    for (const Kalendar &k : kalendare) {
        text += QStringLiteral("\n%1;%2;%3\n").arg(k.rok).arg(k.typ ? QString::number(*k.typ) : QString(), k.nazev);
        for (const DnyFondu &m : k.fondy)
            text += spoj_fond(m) + QLatin1Char('\n');
    }
    return text;
}

io::Result<std::vector<Kalendar>> rozeber_vzory(const QString &text)
{
    using R = io::Result<std::vector<Kalendar>>;
    std::vector<Kalendar> out;
    QStringList radky;
    for (const QString &r : text.split(QLatin1Char('\n'))) {
        const QString t = r.trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
            radky << t;
    }
    // Without blank and # lines a calendar takes 13 lines, a header and twelve months: 26 lines
    // give two calendars, 27 are refused. An empty text passes and yields an empty list.
    if (radky.size() % 13 != 0)
        return R::failure(QStringLiteral("Vzorové kalendáře nemají po každé hlavičce dvanáct měsíců."));
    for (qsizetype i = 0; i < radky.size(); i += 13) {
        const QStringList hlava = radky[i].split(QLatin1Char(';'));
        bool ok = false;
        Kalendar k;
        k.rok = hlava.value(0).toInt(&ok);
        // A semicolon inside Nazev would make a fourth part, so such a header is refused.
        if (!ok || hlava.size() != 3)
            return R::failure(QStringLiteral("Chybná hlavička vzorového kalendáře: %1").arg(radky[i]));
        if (!hlava[1].isEmpty())
            k.typ = hlava[1].toInt();
        k.nazev = hlava[2];
        for (int m = 0; m < 12; ++m) {
            // 31 day funds have 30 separators between them. Each month carries all 31, February
            // included.
            if (radky[i + 1 + m].count(QLatin1Char(';')) != kDnuFondu - 1)
                return R::failure(QStringLiteral("Měsíc %1 kalendáře %2 nemá 31 dnů.").arg(m + 1).arg(k.nazev));
            k.fondy[std::size_t(m)] = rozdel_fond(radky[i + 1 + m]);
        }
        out.push_back(std::move(k));
    }
    return out;
}

void zapis_vzory(db::Database &sablony, const std::vector<Kalendar> &kalendare)
{
    sablony.createTable(tabulky::rpd(), true);
    db::Transaction t(sablony);
    for (const Kalendar &k : kalendare)
        uloz_kalendar(sablony, k);
    t.commit();
}

io::Result<Kalendar> nacti_kalendar(db::Database &mzdy, qint64 pocitadlo)
{
    const auto r = mzdy.select(QStringLiteral("SELECT * FROM Rpd WHERE Pocitadlo = :P"), {{QStringLiteral("P"), pocitadlo}});
    if (r.empty())
        return io::Result<Kalendar>::failure(QStringLiteral("Kalendář již neexistuje."));
    return zeZaznamu(r.front());
}

std::vector<Kalendar> vsechny_kalendare(db::Database &mzdy)
{
    std::vector<Kalendar> out;
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT * FROM Rpd ORDER BY Rok, Typ, Nazev, Pocitadlo")))
        out.push_back(zeZaznamu(r));
    return out;
}

// Returns the message for the first missing field, or an empty string when both are filled. Text
// made up of spaces counts as missing.
QString kontrola_kalendare(const QString &nazev, const QString &rok)
{
    if (nazev.trimmed().isEmpty())
        return chybiUdaj(QStringLiteral("Název"));
    if (rok.trimmed().isEmpty())
        return chybiUdaj(QStringLiteral("Rok"));
    return {};
}

qint64 uloz_kalendar(db::Database &mzdy, const Kalendar &k)
{
    QVariantMap m{{QStringLiteral("Rok"), k.rok}, {QStringLiteral("Nazev"), k.nazev}};
    for (int mesic = 1; mesic <= 12; ++mesic)
        m.insert(pole(mesic), spoj_fond(k.fondy[std::size_t(mesic - 1)]));
    // Typ is handed over only with a new row. For an existing calendar it is left out of the
    // written fields, so an edit does not set it.
    if (k.pocitadlo == 0 && k.typ)
        m.insert(QStringLiteral("Typ"), *k.typ);
    return zapisPole(mzdy, QStringLiteral("Rpd"), k.pocitadlo, m);
}

} // namespace payroll
