// Figures the year's script compares, read from what the programs wrote: the journal's turnovers,
// the pay lists' sums and the monthly employer report's totals.
#include "framework/scenario/registry.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <cmath>

namespace {

QString castka(double kc)
{
    return QString::number(std::round(kc * 100) / 100, 'f', 2);
}

QString chyba(const QString &text)
{
    return QStringLiteral("chyba: ") + text;
}

// The sum of one amount field over rows of a table, the conditions fixed here, not by the script.
double soucet(db::Database &d, const QString &sql, const QVariantMap &params)
{
    const auto rows = d.select(sql, params);
    return rows.empty() ? 0 : rows.front().value(0).toDouble();
}

// ledger.turnover <folder> <account>[/<analytic>] md|dal|zustatek [minus <account> md|dal|zustatek]:
// the year's turnover of the journal, less another's.
QString obrat(const QStringList &a)
{
    if (a.size() != 3 && !(a.size() == 6 && a[3] == QLatin1String("minus")))
        return chyba(QStringLiteral("ledger.turnover <folder> <account> md|dal|zustatek [minus <account> md|dal|zustatek]"));
    try {
        db::Database ucet(io::resolvePath(a[0]));
        const auto jeden = [&ucet](const QString &ucetText, const QString &strana) {
            QVariantMap p{{QStringLiteral("su"), ucetText.section(u'/', 0, 0).toInt()}};
            QString kde = QStringLiteral("Su = :su");
            if (ucetText.contains(u'/')) {
                kde += QStringLiteral(" AND Au = :au");
                p.insert(QStringLiteral("au"), ucetText.section(u'/', 1).toInt());
            }
            const double md = soucet(ucet, QStringLiteral("SELECT SUM(Kcs_MD) FROM Uctovano WHERE ") + kde, p);
            const double dal = soucet(ucet, QStringLiteral("SELECT SUM(Kcs_Dal) FROM Uctovano WHERE ") + kde, p);
            return strana == QLatin1String("md") ? md : strana == QLatin1String("dal") ? dal : md - dal;
        };
        double kc = jeden(a[1], a[2]);
        if (a.size() == 6)
            kc -= jeden(a[4], a[5]);
        return castka(kc);
    } catch (const db::Error &e) {
        return chyba(e.message());
    }
}

// ledger.sides <folder>: "SAME" when the journal's debit and credit of the year are equal, else both.
QString strany(const QStringList &a)
{
    try {
        db::Database ucet(io::resolvePath(a.value(0)));
        const QString md = castka(soucet(ucet, QStringLiteral("SELECT SUM(Kcs_MD) FROM Uctovano"), {}));
        const QString dal = castka(soucet(ucet, QStringLiteral("SELECT SUM(Kcs_Dal) FROM Uctovano"), {}));
        return md == dal ? QStringLiteral("SAME") : md + QLatin1Char(' ') + dal;
    } catch (const db::Error &e) {
        return chyba(e.message());
    }
}

// payroll.paylists <folder> <module> [<module> ...]: the twelve months' pay lists summed over the modules.
QString listiny(const QStringList &a)
{
    if (a.size() < 2)
        return chyba(QStringLiteral("payroll.paylists <folder> <module> ..."));
    try {
        db::Database mzdy(io::resolvePath(a[0]));
        double kc = 0;
        for (int m = 1; m <= 12; ++m) {
            const QString t = QStringLiteral("Listin%1").arg(m, 2, 10, QLatin1Char('0'));
            if (!mzdy.tableExists(t))
                continue;
            for (qsizetype i = 1; i < a.size(); ++i)
                kc += soucet(mzdy, QStringLiteral("SELECT SUM(Hodnota) FROM %1 WHERE Modul = :m").arg(t),
                             {{QStringLiteral("m"), a[i].toInt()}});
        }
        return castka(kc);
    } catch (const db::Error &e) {
        return chyba(e.message());
    }
}

// The elements of an XML file with that local name, with whether they lie in the summary part.
QString prvky(const QString &soubor, const QString &jmeno, bool vSouhrnu)
{
    QFile f(soubor);
    QDomDocument d;
    if (!f.open(QIODevice::ReadOnly) || !d.setContent(&f, true))
        return chyba(QStringLiteral("nelze přečíst %1").arg(soubor));
    qint64 suma = 0;
    const auto projdi = [&](const auto &self, const QDomElement &e, bool souhrn) -> void {
        souhrn = souhrn || e.localName() == QLatin1String("souhrn");
        if (e.localName() == jmeno && souhrn == vSouhrnu)
            suma += e.text().trimmed().toLongLong();
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            self(self, c, souhrn);
    };
    projdi(projdi, d.documentElement(), false);
    return QString::number(suma);
}

// vat.returns <folder>: the own tax less the excess deduction over the VAT returns written there.
QString priznani(const QStringList &a)
{
    const QDir slozka(a.value(0));
    const QStringList soubory = slozka.entryList({QStringLiteral("DPH_*.xml")}, QDir::Files, QDir::Name);
    if (soubory.isEmpty())
        return chyba(QStringLiteral("v %1 nejsou přiznání").arg(slozka.path()));
    qint64 dan = 0;
    for (const QString &s : soubory) {
        QFile f(slozka.filePath(s));
        QDomDocument d;
        if (!f.open(QIODevice::ReadOnly) || !d.setContent(&f))
            return chyba(QStringLiteral("nelze přečíst %1").arg(s));
        const QDomElement v = d.elementsByTagName(QStringLiteral("Veta6")).item(0).toElement();
        dan += v.attribute(QStringLiteral("dano_da")).toLongLong() - v.attribute(QStringLiteral("dano_no")).toLongLong();
    }
    return castka(double(dan));
}

// inventory.value <folder>: the price list's stock value.
QString zasoby(const QStringList &a)
{
    try {
        db::Database z(io::resolvePath(a.value(0)));
        return castka(soucet(z, QStringLiteral("SELECT SUM(Kcs_celkem) FROM cenik"), {}));
    } catch (const db::Error &e) {
        return chyba(e.message());
    }
}

// assets.depreciation <folder>: the cards' accounting depreciation of the year's twelve months.
QString odpisy(const QStringList &a)
{
    try {
        db::Database m(io::resolvePath(a.value(0)));
        QStringList mesice;
        for (int i = 1; i <= 12; ++i)
            mesice << QStringLiteral("odpis%1").arg(i);
        return castka(soucet(m, QStringLiteral("SELECT SUM(%1) FROM Him").arg(mesice.join(u'+')), {}));
    } catch (const db::Error &e) {
        return chyba(e.message());
    }
}

// livestock.value <folder>: the herd's value the livestock program holds: the group records'
// opening rows and movements (issues stored negative), and the value of every animal kept by item
// that is still in the herd.
QString stado(const QStringList &a)
{
    try {
        db::Database z(io::resolvePath(a.value(0)));
        // A column never written is NULL: each counts as 0 on its own.
        QStringList sloupce{QStringLiteral("kcs_0"), QStringLiteral("koruny_0")};
        for (int i = 1; i <= 12; ++i)
            sloupce << QStringLiteral("Koruny_%1").arg(i) << QStringLiteral("Koruny_kor_%1").arg(i)
                    << QStringLiteral("kcs_%1").arg(i);
        for (QString &s : sloupce)
            s = QStringLiteral("IFNULL(%1, 0)").arg(s);
        const double hromadne = soucet(z, QStringLiteral("SELECT SUM(Kcsp) FROM Zvi_hrom"), {});
        const double polozkove = soucet(z,
                                        QStringLiteral("SELECT SUM(%1) FROM Zvi_pol "
                                                       "WHERE mesic_zuctovani_vyr IS NULL OR mesic_zuctovani_vyr = 0")
                                            .arg(sloupce.join(QStringLiteral(" + "))),
                                        {});
        return castka(hromadne + polozkove);
    } catch (const db::Error &e) {
        return chyba(e.message());
    }
}

const scenario::FigureRegistrar turnover("ledger.turnover", obrat);
const scenario::FigureRegistrar vatReturns("vat.returns", priznani);
const scenario::FigureRegistrar stockValue("inventory.value", zasoby);
const scenario::FigureRegistrar depreciation("assets.depreciation", odpisy);
const scenario::FigureRegistrar sides("ledger.sides", strany);
const scenario::FigureRegistrar paylists("payroll.paylists", listiny);
// jmhz.summary <file> <element> / jmhz.forms <file> <element>: a whole-number element of the monthly
// report's summary, and the sum of that element over its persons' forms.
const scenario::FigureRegistrar summary("jmhz.summary", [](const QStringList &a) {
    return prvky(a.value(0), a.value(1), true);
});
const scenario::FigureRegistrar forms("jmhz.forms", [](const QStringList &a) {
    return prvky(a.value(0), a.value(1), false);
});
// The livestock account against the herd the livestock program holds.
const scenario::FigureRegistrar herdValue("livestock.value", stado);

} // namespace
