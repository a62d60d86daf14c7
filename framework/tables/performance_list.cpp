/*
 * Encodes rows of the Vykony table as fixed-position strings and answers questions from those
 * strings without going back to the database. radek_vykonu sets the layout, and the lookup and the
 * permission test depend on its offsets, so the three must change together.
 */
#include "framework/tables/performance_list.h"

#include "platform/db/db.h"

namespace framework {

QString radek_vykonu(int vykon, const std::array<int, 12> &strediska)
{
    // Number 7 with centres 1, 12 and -1 starts as "0070112..". The widths are minimums, so the
    // offsets hold for numbers up to 999 and centres up to 99.
    QString r = QStringLiteral("%1").arg(vykon, 3, 10, QLatin1Char('0'));
    for (int st : strediska)
        r += st == -1 ? QStringLiteral("..") : QStringLiteral("%1").arg(st, 2, 10, QLatin1Char('0'));
    return r;
}

QStringList nacti_vykony(const QString &ucetFolder)
{
    db::Database ucet(ucetFolder);
    db::Query q = ucet.query(QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo"));
    const QStringList sloupce{QStringLiteral("St1"), QStringLiteral("St2"), QStringLiteral("St3"), QStringLiteral("St4"),
                              QStringLiteral("St5"), QStringLiteral("St6"), QStringLiteral("St7"), QStringLiteral("St8"),
                              QStringLiteral("St9"), QStringLiteral("St10"), QStringLiteral("Stod"), QStringLiteral("Stdo")};
    std::array<int, 12> pozice{};
    for (std::size_t i = 0; i < pozice.size(); ++i)
        pozice[i] = q.column(sloupce[int(i)]);
    const int vykon = q.column(QStringLiteral("Vykon"));
    QStringList radky;
    while (q.next()) {
        std::array<int, 12> st{};
        // A negative column position is treated as an unset centre, giving "..".
        for (std::size_t i = 0; i < st.size(); ++i)
            st[i] = pozice[i] < 0 ? -1 : int(q.integer(pozice[i]));
        radky << radek_vykonu(int(q.integer(vykon)), st);
    }
    return radky;
}

QString najdi_vykon(const QStringList &seznam, int vykon)
{
    // Padded as in the line itself: 7 is searched as "007".
    const QString klic = QStringLiteral("%1").arg(vykon, 3, 10, QLatin1Char('0'));
    for (const QString &r : seznam)
        if (r.left(3) == klic)
            return r;
    return {};
}

bool stredisko_povoleno(const QString &radek, int stredisko)
{
    const QString st = QStringLiteral("%1").arg(stredisko, 2, 10, QLatin1Char('0'));
    // The ten centres start at offsets 3, 5 and so on to 21; the range bounds follow at 23 and 25.
    for (int i = 0; i < 10; ++i)
        if (radek.mid(3 + 2 * i, 2) == st)
            return true;
    bool okOd = false, okDo = false;
    // An unset bound ".." fails toInt, which switches the range off. Bounds 10 and 19 admit 15 and
    // both ends.
    const int od = radek.mid(23, 2).toInt(&okOd), do_ = radek.mid(25, 2).toInt(&okDo);
    return okOd && okDo && od <= stredisko && stredisko <= do_;
}

} // namespace framework
