/*
 * Parses a space-separated list of name:kind items into field definitions, keeping their order and
 * aborting the program through qFatal on an unknown kind.
 */
#include "framework/tables/definice.h"

namespace framework {

std::vector<db::FieldDef> pole(const char *list)
{
    std::vector<db::FieldDef> out;
    // Skipping empty parts lets a list contain repeated spaces.
    const auto items = QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const int colon = item.indexOf(QLatin1Char(':'));
        db::FieldDef f;
        // For "Nazev:A40" the name is "Nazev" and t is "A40", which gives an Alpha field of size
        // 40.
        f.name = item.left(colon);
        const QString t = item.mid(colon + 1);
        // A is tested as a prefix because its size follows; the other kinds must match whole,
        // which keeps T and TS apart.
        if (t.startsWith(QLatin1Char('A'))) {
            f.type = db::FieldType::Alpha;
            f.size = t.mid(1).toInt();
        } else if (t == QLatin1String("S")) f.type = db::FieldType::Short;
        else if (t == QLatin1String("L")) f.type = db::FieldType::Long;
        else if (t == QLatin1String("I")) f.type = db::FieldType::AutoInc;
        else if (t == QLatin1String("N")) f.type = db::FieldType::Number;
        else if (t == QLatin1String("M")) f.type = db::FieldType::Money;
        else if (t == QLatin1String("D")) f.type = db::FieldType::Date;
        else if (t == QLatin1String("T")) f.type = db::FieldType::Time;
        else if (t == QLatin1String("TS")) f.type = db::FieldType::Timestamp;
        else if (t == QLatin1String("B")) f.type = db::FieldType::Logical;
        else if (t == QLatin1String("O")) f.type = db::FieldType::Memo;
        else if (t == QLatin1String("X")) f.type = db::FieldType::Blob;
        else qFatal("unknown field kind %s", qPrintable(item));
        out.push_back(f);
    }
    return out;
}

} // namespace framework
