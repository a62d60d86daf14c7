/*
 * Declares the Banka and Odb_mist registers once as field lists, then derives the table
 * definitions from those lists, so a created table has the same columns as the mapped rows. Both
 * creators go through one helper, which leaves an existing table alone. The entry check stands
 * apart: it looks up a table and column by name in its own list of ranges and lengths, so a change
 * to a field's name or width has to be made in both places.
 */
#include "invoicing/data/invoicing_registers.h"

namespace invoicing {

namespace {
bool zalozChybejici(db::Database &faktury, const db::TableDef &def)
{
    if (faktury.tableExists(def.name))
        return false;
    faktury.createTable(def);
    return true;
}

struct Mez {
    const char *tabulka;
    const char *pole;
    qint64 od, do_;  // a number's range
    int znaku;       // a text's length; 0 for a number
};

constexpr Mez kMeze[] = {
    {"Odb_mist", "Odberatel", 1, 99999, 0},
    {"Odb_mist", "Odb_misto", 0, 999, 0},
    {"Odb_mist", "Slovy", 0, 0, 30},
    {"Banka", "Kod_banky", 0, 9999, 0},
    {"Banka", "Banka", 0, 0, 30},
    {"Banka", "Ucet", 0, 0, 20},
    {"Banka", "Kod_Statu", 0, 0, 4},
};
} // namespace

const db::Fields<BankovniUcet> &bankovniUcty()
{
    using namespace db;
    using B = BankovniUcet;
    static const Fields<B> f(QStringLiteral("Banka"), {
        field(autoinc("Pocitadlo"), &B::Pocitadlo),
        field(alpha("Banka", 30), &B::Banka),
        field(alpha("Ucet", 20), &B::Ucet),
        field(smallint("Kod_banky"), &B::Kod_banky),
        field(alpha("Kod_Statu", 4), &B::Kod_Statu),
    });
    return f;
}

const db::Fields<OdberneMisto> &odberneMista()
{
    using namespace db;
    using O = OdberneMisto;
    static const Fields<O> f(QStringLiteral("Odb_mist"), {
        field(autoinc("Pocitadlo"), &O::Pocitadlo),
        field(integer("Odberatel"), &O::Odberatel),
        field(smallint("Odb_misto"), &O::Odb_misto),
        field(alpha("Slovy", 30), &O::Slovy),
    });
    return f;
}

db::TableDef bankaDef()
{
    // Pocitadlo closes the key, so two rows with the same bank code and account still have
    // different keys.
    return bankovniUcty().tableDef({db::index1(), db::index("By_ucet", "Kod_banky;Ucet;Pocitadlo")});
}

db::TableDef odbMistDef()
{
    return odberneMista().tableDef({db::index1(), db::index("By_tr1", "Odberatel;Odb_misto;Pocitadlo")});
}

bool zaloz_bankovni_ucty(db::Database &faktury)
{
    return zalozChybejici(faktury, bankaDef());
}

bool zaloz_odberni_mista(db::Database &faktury)
{
    return zalozChybejici(faktury, odbMistDef());
}

QString kod_banky_text(int kod)
{
    return QStringLiteral("%1").arg(kod, 4, 10, QLatin1Char('0'));
}

QString chyba_hodnoty(const QString &tabulka, const QString &pole, const QVariant &hodnota)
{
    for (const Mez &m : kMeze) {
        if (tabulka.compare(QLatin1String(m.tabulka), Qt::CaseInsensitive) != 0
            || pole.compare(QLatin1String(m.pole), Qt::CaseInsensitive) != 0)
            continue;
        // The length is measured after trimming, so 30 letters followed by blanks still fit a
        // field of 30.
        const QString text = hodnota.toString().trimmed();
        if (m.znaku > 0)
            return text.size() > m.znaku ? QStringLiteral("Text může mít nejvýše %1 znaků.").arg(m.znaku) : QString();
        // An empty number passes only where the range takes in zero. Odberatel starts at 1, so its
        // empty text goes on to the conversion, fails there and is refused.
        if (text.isEmpty() && m.od <= 0)
            return {};
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        if (!ok || n < m.od || n > m.do_)
            return QStringLiteral("Zadejte celé číslo od %1 do %2.").arg(m.od).arg(m.do_);
        return {};
    }
    return {};
}

} // namespace invoicing
