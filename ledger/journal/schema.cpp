/*
 * Creates the ledger tables a folder lacks and writes table definitions out as plain text.
 * Creation walks a fixed list of steps and relies on each creator's return value to know what is
 * new. The dump sorts the table names and joins the text of each table, built from its fields and
 * indexes.
 */
#include "ledger/journal/schema.h"

#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"

#include <algorithm>

namespace ledger {

QStringList zalozChybejiciTabulky(db::Database &ucet)
{
    struct Krok {
        bool (*zaloz)(db::Database &);
        QString nazev;
    };
    // The array order is the creation order. Each creator stands beside the name reported for it,
    // so the two must be changed together.
    const Krok kroky[] = {
        {zaloz_osnovu, osnovaDef().name},
        {zaloz_vykony, vykonyDef().name},
        {zaloz_strediska, strediskaDef().name},
        {Zaloz_texty, textyDef().name},
        {zaloz_souvztaznosti, souvztaznostiDef().name},
        {zaloz_adresy, adresyDef().name},
        {zaloz_ucetni_pripady, tabulkaUctovano()},
    };
    // Stays empty when every table was already there.
    QStringList zalozene;
    for (const Krok &k : kroky)
        if (k.zaloz(ucet))
            zalozene << k.nazev;
    return zalozene;
}

namespace {

QString typ(const db::FieldDef &f)
{
    switch (f.type) {
    case db::FieldType::Alpha: return QStringLiteral("Alpha(%1)").arg(f.size);
    case db::FieldType::Short: return QStringLiteral("Short");
    case db::FieldType::Long: return QStringLiteral("Long");
    case db::FieldType::AutoInc: return QStringLiteral("AutoInc");
    case db::FieldType::Number: return QStringLiteral("Number");
    case db::FieldType::Money: return QStringLiteral("Money");
    case db::FieldType::Date: return QStringLiteral("Date");
    case db::FieldType::Time: return QStringLiteral("Time");
    case db::FieldType::Timestamp: return QStringLiteral("Timestamp");
    case db::FieldType::Logical: return QStringLiteral("Logical");
    case db::FieldType::Memo: return QStringLiteral("Memo");
    case db::FieldType::Blob: return QStringLiteral("Blob");
    }
    // Reached only by a value outside the listed types. Without a default branch the compiler can
    // warn when a new type has no case.
    return QStringLiteral("?");
}

} // namespace

QString vypisTabulku(const db::TableDef &t)
{
    QString out = t.name + QLatin1Char('\n');
    // Both texts go into one arg call, so a percent sign in a name is not taken for a placeholder.
    for (const db::FieldDef &f : t.fields)
        out += QStringLiteral("  %1 %2\n").arg(f.name, typ(f));
    for (const db::IndexDef &i : t.indexes) {
        // Index fields in the spelling of the table's own fields, however the index names them.
        QStringList pole;
        for (const QString &p : i.fields) {
            const db::FieldDef *f = t.field(p);
            // A name that matches no field is printed as the index has it, so it still shows in
            // the dump.
            pole << (f ? f->name : p);
        }
        QString radek = QStringLiteral("  index %1 (%2)").arg(i.name, pole.join(QLatin1Char(';')));
        if (i.primary)
            radek += QStringLiteral(" primary");
        if (i.unique)
            radek += QStringLiteral(" unique");
        // Case matters only for the secondary indexes; the primary one is on a counter.
        if (!i.primary && i.caseInsensitive)
            radek += QStringLiteral(" ci");
        if (i.descending)
            radek += QStringLiteral(" desc");
        out += radek + QLatin1Char('\n');
    }
    return out;
}

QString vypisSchema(const db::Database &database)
{
    QStringList tabulky = database.tables();
    // Ignoring case puts Vykony before VZOREC; a plain comparison would reverse them, as capital
    // letters sort before small ones.
    std::sort(tabulky.begin(), tabulky.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString out;
    for (const QString &t : tabulky)
        out += vypisTabulku(database.tableDef(t));
    return out;
}

} // namespace ledger
