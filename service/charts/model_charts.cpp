/*
 * Builds the two template tables of model charts from the account lists compiled into the program.
 * Each list is written to a work table, with the account's type and its Priznani flag derived from
 * the account number, and the finished table then takes the place of the former one. The
 * derivation functions use no database and can be called on their own.
 */
#include "service/charts/model_charts.h"

#include "service/charts/model_accounts.h"

#include <QSet>

namespace service {

namespace {
constexpr int DelkaNazvu = 40;

// Shared by the work table and definiceVzoroveOsnovy, so the table that is built and the
// definition that is handed out have the same fields.
std::vector<db::FieldDef> polaOsnovy()
{
    return {
        {QStringLiteral("Pocitadlo"), db::FieldType::AutoInc, 0},
        {QStringLiteral("Su"), db::FieldType::Short, 0},
        {QStringLiteral("Nazev"), db::FieldType::Alpha, DelkaNazvu},
        {QStringLiteral("Aktivni"), db::FieldType::Alpha, 3},
        {QStringLiteral("Priznani"), db::FieldType::Alpha, 3},
    };
}

template <std::size_t N>
void nahraj(db::Database &sablony, const QString &tabulka, const std::array<VzorovyUcet, N> &ucty, DruhOsnovy druh)
{
    db::Cursor c(sablony, tabulka);
    for (const VzorovyUcet &u : ucty) {
        c.append();
        c.setValue(QStringLiteral("Su"), u.su);
        // Cut after decoding, so the limit counts characters and not UTF-8 bytes, and no accented
        // letter is split.
        c.setValue(QStringLiteral("Nazev"), QString::fromUtf8(u.nazev).left(DelkaNazvu));
        c.setValue(QStringLiteral("Aktivni"), jaky_ucet(u.su));
        c.setValue(QStringLiteral("Priznani"), jde_do_priznani(u.su, druh));
        c.post();
    }
}

template <std::size_t N>
void zalozOsnovu(db::Database &sablony, DruhOsnovy druh, const std::array<VzorovyUcet, N> &ucty)
{
    const QString cil = tabulkaVzoroveOsnovy(druh);
    db::WorkTable prace(sablony, QStringLiteral("VZ"), polaOsnovy());
    {
        db::Transaction t(sablony);
        nahraj(sablony, prace.name(), ucty, druh);
        t.commit();
    }
    // Dropping the former table and renaming the new one form one transaction, so a failure
    // between them does not leave the chart missing. The filling was committed before, on the work
    // table alone.
    db::Transaction t(sablony);
    sablony.dropTable(cil);
    sablony.renameTable(prace.name(), cil);
    t.commit();
    prace.release();
}
} // namespace

QString tabulkaVzoroveOsnovy(DruhOsnovy druh)
{
    return druh == DruhOsnovy::Hospodarska ? QStringLiteral("uc_Vzor_hos") : QStringLiteral("uc_Vzor_pri");
}

db::TableDef definiceVzoroveOsnovy(const QString &name)
{
    return db::TableDef{name, polaOsnovy(), {}};
}

QString jaky_ucet(int su)
{
    static const QString akt = QStringLiteral("AKT");
    static const QString pas = QStringLiteral("PAS");
    if (su < 0 || su > 999)
        return {};
    const int trida = su / 100;
    const int skupina = su / 10;
    // Has to come before the switch, where class 3 would make these accounts AKT: 343 / 10 = 34
    // gives ZUS.
    if (skupina == 34)
        return QStringLiteral("ZUS");
    switch (trida) {
    case 0:
        // Account 82 gives PAS and 22 gives AKT; the leading zero of class 0 is not part of the
        // number.
        return (su >= 70 && su <= 89) || su == 98 ? pas : akt;
    case 1:
        return skupina == 19 ? pas : akt;
    case 2:
        return skupina == 29 ? pas : akt;
    case 3: {
        static const QSet<int> pasivni{336, 379, 383, 387, 389, 391};
        const bool p = (su >= 321 && su <= 332) || (su >= 361 && su <= 368) || pasivni.contains(su);
        return p ? pas : akt;
    }
    case 4:
    case 6:
    case 9:
        return pas;
    case 5:
    case 7:
        return akt;
    // Class 8 ends here with an empty type, as do numbers outside 0 to 999 above.
    default:
        return {};
    }
}

QString jde_do_priznani(int su, DruhOsnovy druh)
{
    // The trailing blank brings the text to the three characters of ANO; a comparison has to
    // include it.
    static const QString ne = QStringLiteral("NE ");
    static const QSet<int> vzdy{513, 523, 525, 528, 599, 699};
    static const QSet<int> hospodarske{543, 545, 554, 559, 654, 659};
    // Outside 500 to 699 the answer is the same for both charts. Within it they differ: 543 gives
    // "NE " only for Hospodarska, 546 only for Prispevkova.
    if (su < 500 || su >= 700 || vzdy.contains(su))
        return ne;
    if (druh == DruhOsnovy::Hospodarska && hospodarske.contains(su))
        return ne;
    if (druh == DruhOsnovy::Prispevkova && su == 546)
        return ne;
    return QStringLiteral("ANO");
}

// One of the two tables is enough for true, so this does not show that both are there.
bool vzoroveOsnovyExistuji(db::Database &sablony)
{
    return sablony.tableExists(tabulkaVzoroveOsnovy(DruhOsnovy::Hospodarska))
        || sablony.tableExists(tabulkaVzoroveOsnovy(DruhOsnovy::Prispevkova));
}

void zalozVzoroveOsnovy(db::Database &sablony)
{
    // Each chart is replaced in its own transaction: if the second fails, the first stays
    // replaced.
    zalozOsnovu(sablony, DruhOsnovy::Hospodarska, uctyHospodarske());
    zalozOsnovu(sablony, DruhOsnovy::Prispevkova, uctyPrispevkove());
}

} // namespace service
