/*
 * Keeps the register of attributes and works out their values for an employee. nahrajAtributy
 * fills the table from CSV text and RegistrAtributu::nacti reads it into memory.
 * HodnotyAtributu::HodnotaAtributu then prefers a value stored in karty; failing that, it
 * evaluates the attribute's expression over the employee's card and passes the text through the
 * conversion chosen by Korekce. Expressions go through vyraz_nad_sloupci both when loaded and when
 * used.
 */
#include "payroll/jmhz/attributes.h"

#include "framework/base/input_checks.h"
#include "framework/base/texts.h"
#include "payroll/employees/payroll_functions.h"
#include "payroll/jmhz/regzec.h"
#include "payroll/tables/employee_card.h"
#include "payroll/services/employee_values.h"
#include "platform/db/definitions.h"

#include <QDate>

#include <cmath>

namespace payroll::jmhz {

db::TableDef atributy()
{
    return {QStringLiteral("atributy"),
            {db::alpha("ID", 38), db::alpha("Atribut", 10), db::alpha("Nazev", 200), db::integer("Funkce"),
             db::alpha("Parametry", 200), db::integer("Korekce"), db::alpha("Ciselnik", 50), db::memo("Informace"),
             db::alpha("Pokyny", 200)},
            {db::primaryIndex({QStringLiteral("ID")})}};
}

io::Status nahrajAtributy(db::Database &sablony, const QString &text)
{
    // Lines are split before the fields are parsed, so a field cannot contain a line break, not
    // even in quotes.
    const QStringList radky = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // The commit comes after the last line, and each error returns before reaching it.
    db::Transaction t(sablony);
    sablony.createTable(atributy(), true);
    db::Query q = sablony.query(QStringLiteral("INSERT INTO atributy (ID, Atribut, Nazev, Funkce, Parametry, Korekce, Ciselnik, Pokyny, "
                                               "Informace) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype i = 1; i < radky.size(); ++i) {
        if (radky[i].trimmed().isEmpty())
            continue;
        const QStringList p = poleCsv(radky[i]);
        if (p.size() < 8)
            return io::Status::failure(QStringLiteral("Řádek %1 atributů nemá osm polí.").arg(i + 1));
        // With Funkce 1 the parameters are an expression over card columns. Checking it here
        // reports a bad one at loading, with the attribute's number, rather than at the first
        // employee.
        if (p[3].toInt() == 1 && !p[4].trimmed().isEmpty()) {
            // the card's columns as payroll creates them
            if (const auto s = vyraz_nad_sloupci(p[4], osobniKarty().tableDef()); !s)
                return io::Status::failure(QStringLiteral("Atribut %1: %2").arg(p[1], s.error()));
        }
        // The fields come in the order of the INSERT, with Pokyny before Informace, which is not
        // the order of the table definition. Positions 3 and 5 are the integers Funkce and
        // Korekce; text that is no number becomes 0.
        for (int j = 0; j < 9; ++j) {
            if (j == 3 || j == 5)
                q.bind(j + 1, p[j].trimmed().toInt());
            else
                q.bind(j + 1, p.value(j)); // the ninth, Informace, may be left out
        }
        q.exec();
    }
    t.commit();
    return {};
}

QString DatumNaIso(const QString &text)
{
    // "5.3.2025" gives 2025-03-05; an impossible date such as 30.2.2025 gives an empty text.
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString BezLomitek(const QString &text)
{
    return QString(text).remove(QLatin1Char('/'));
}

QString CeleCislo(const QString &text)
{
    bool ok = false;
    const double v = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return {};
    // Rounds up, not to the nearest: "12,1" gives 13 and "-1,5" gives -1.
    const double c = std::ceil(v);
    return QString::number(c == 0 ? 0.0 : c, 'f', 0); // no "-0"
}

QString AnoNe(const QString &text)
{
    // Anything but "true" in some mix of case is N, an empty text included.
    return text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ? QStringLiteral("A") : QStringLiteral("N");
}

QString DatumDDMMRRNaIso(const QString &text)
{
    if (text.size() != 6)
        return {};
    bool okRok = false, okMesic = false, okDen = false;
    const int rr = text.mid(4, 2).toInt(&okRok);
    const int mm = text.mid(2, 2).toInt(&okMesic);
    const int dd = text.left(2).toInt(&okDen);
    if (!okRok || !okMesic || !okDen)
        return {};
    // Two-digit years from 50 up belong to the 1900s and lower ones to the 2000s: "150350" is
    // 1950-03-15, "150349" is 2049-03-15.
    const QDate d(rr >= 50 ? 1900 + rr : 2000 + rr, mm, dd);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString prevedKorekci(int korekce, const QString &hodnota, db::Database &mzdy)
{
    // Codes outside 1 to 10, zero among them, leave the value as it is.
    switch (korekce) {
    case 1: return DatumNaIso(hodnota);
    case 2: return BezLomitek(hodnota);
    case 3: return CeleCislo(hodnota);
    case 4: return AnoNe(hodnota);
    case 5: return framework::cislo_domu(hodnota);
    case 6: return framework::ulice_z_adresy(hodnota);
    case 7: return DatumDDMMRRNaIso(hodnota);
    // The value is a number to be looked up in the payroll database, so text that is no integer
    // gives an empty result without a query.
    case 8: {
        bool ok = false;
        const int cislo = hodnota.trimmed().toInt(&ok);
        return ok ? zp_kod(mzdy, cislo) : QString();
    }
    case 9: return framework::jen_cislice2(hodnota);
    case 10: return framework::bez_kodu_0345(hodnota);
    default: return hodnota;
    }
}

bool PlatneOIC(const QString &text)
{
    // Ten digits starting with 1. They are compared with '0' and '9' because isDigit() also
    // accepts digits of other scripts.
    if (text.size() != 10 || text[0] != QLatin1Char('1') || !text[9].isDigit() || text[9].unicode() > '9')
        return false;
    for (qsizetype i = 0; i < 9; ++i)
        if (text[i].unicode() < '0' || text[i].unicode() > '9')
            return false;
    const qint64 n = text.left(9).toLongLong();
    // The last digit is the first nine modulo 11, with a remainder of 10 counted as 0: 100000000
    // leaves 1, so 1000000001 passes, and 100000009 leaves 10, so 1000000090 passes.
    return n % 11 % 10 == text[9].unicode() - '0';
}

RegistrAtributu RegistrAtributu::nacti(db::Database &sablony)
{
    RegistrAtributu r;
    // Without the table the register is simply empty, and lookups find nothing.
    if (!sablony.tableExists(QStringLiteral("atributy")))
        return r;
    for (const db::Record &z : sablony.select(QStringLiteral("SELECT * FROM atributy"))) {
        Atribut a;
        a.id = z.value(QStringLiteral("ID")).toString();
        // Trimmed because najdi trims the number it looks for.
        a.atribut = z.value(QStringLiteral("Atribut")).toString().trimmed();
        a.nazev = z.value(QStringLiteral("Nazev")).toString();
        a.funkce = z.value(QStringLiteral("Funkce")).toInt();
        a.parametry = z.value(QStringLiteral("Parametry")).toString();
        a.korekce = z.value(QStringLiteral("Korekce")).toInt();
        a.ciselnik = z.value(QStringLiteral("Ciselnik")).toString();
        a.informace = z.value(QStringLiteral("Informace")).toString();
        a.pokyny = z.value(QStringLiteral("Pokyny")).toString();
        r.pridej(a);
    }
    return r;
}

const Atribut *RegistrAtributu::najdi(const QString &cislo) const
{
    const auto it = m_atributy.constFind(cislo.trimmed());
    // The pointer leads into the map, so it holds only while the register exists and is not
    // changed. An unknown number gives nullptr.
    return it == m_atributy.cend() ? nullptr : &it.value();
}

QString RegistrAtributu::NazevAtributu(const QString &cislo) const
{
    const Atribut *a = najdi(cislo);
    return a ? a->nazev : QString();
}

namespace {
// Card values as text the conversions expect: dates "d.m.yyyy", Booleans "True"/"False".
QString textKarty(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Fifteen significant digits hide the binary remainder: 0.1 + 0.2 comes out as 0.3.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}
} // namespace

io::Result<QString> HodnotaZOsobniKarty(db::Database &mzdy, const QString &vyraz, int cislo)
{
    // The expression becomes part of the statement and cannot be bound as a parameter, so only
    // what this check returns for the table's actual columns is inserted. An employee without a
    // card gives an empty text, not a failure.
    const io::Result<QString> sloupce = vyraz_nad_sloupci(vyraz, mzdy.tableDef(QStringLiteral("Os_karty")));
    if (!sloupce)
        return sloupce;
    const auto radky = mzdy.select(QStringLiteral("SELECT %1 AS Pole FROM Os_karty WHERE Cislo = :Cislo").arg(*sloupce),
                                   {{QStringLiteral("Cislo"), cislo}});
    return radky.empty() ? QString() : textKarty(radky.front().value(0));
}

QString HodnotyAtributu::HodnotaAtributu(int cislo, const QString &atribut)
{
    const auto ulozena = m_mzdy.select(QStringLiteral("SELECT hodnota FROM karty WHERE cislo = :c AND id = :id"),
                                       {{QStringLiteral("c"), cislo}, {QStringLiteral("id"), atribut}});
    // A stored row wins even when its value is empty, and it is returned without the conversion.
    if (!ulozena.empty())
        return ulozena.front().value(0).toString().trimmed();
    const Atribut *a = m_registr.najdi(atribut);
    if (!a || a->funkce != 1)
        return {};
    const io::Result<QString> h = HodnotaZOsobniKarty(m_mzdy, a->parametry, cislo);
    if (!h) {
        const QString nalez = QStringLiteral("Atribut %1: nepřípustný výraz v parametrech.").arg(atribut);
        // The same attribute fails again for each employee, so the finding is noted once and the
        // value stays empty.
        if (!m_nalezy.contains(nalez))
            m_nalezy << nalez;
        return {};
    }
    return prevedKorekci(a->korekce, *h, m_mzdy);
}

} // namespace payroll::jmhz
