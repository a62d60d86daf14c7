/*
 * Describes the columns of a received-invoice book and builds the read-only grid that shows them.
 * The column list is plain data; a few columns carry a function that computes the shown value from
 * the whole record. The grid gets its model and its rule for red text from the caller, so nothing
 * here reads the database.
 */
#include "invoicing/books/book_grid.h"

#include "framework/forms/grid_painters.h"
#include "invoicing/data/received_invoice_book.h"
#include "platform/ui/datagrid.h"

#include <cmath>

namespace invoicing {

double naHalere(double castka)
{
    // Rounds to the nearest hundredth. For -0.004 the product is -0.4, which rounds to -0.0; that
    // compares equal to 0, so the next line returns a plain 0.0 without the sign.
    const double z = std::round(castka * 100) / 100;
    return z == 0 ? 0.0 : z;
}

std::vector<ui::TableColumn> sloupceKnihy(bool adresyVcelku)
{
    const QString penize = QStringLiteral("#,##0.00");
    const auto adresa = [](int i) {
        return ui::TableColumn{QStringLiteral("Adr%1").arg(i), QStringLiteral("%1. řádek adresy").arg(i)};
    };
    std::vector<ui::TableColumn> s = {
        {QStringLiteral("Por_cislo"), QStringLiteral("poř.č.")},
        {QStringLiteral("Rok"), QStringLiteral("rok")},
        {QStringLiteral("Cfa"), QStringLiteral("číslo faktury"), 0, {}, Qt::AlignRight | Qt::AlignVCenter, false,
         [](const db::Record &r) {
             // A null number stays null, so it does not turn into 0. The rest goes to qint64,
             // because a 12-digit number would overflow an int.
             const QVariant v = r.value(QStringLiteral("Cfa"));
             return v.isNull() ? v : QVariant(qint64(v.toDouble()));
         }},
        {QStringLiteral("Datum_doruceni"), QStringLiteral("doručena")},
        {QStringLiteral("Datum_splatnosti"), QStringLiteral("splatná")},
        {QStringLiteral("Fakturovano"), QStringLiteral("fakturováno Kč"), 0, penize},
        {QStringLiteral("Zbyva"), QStringLiteral("zbývá uhradit"), 0, penize, Qt::AlignRight | Qt::AlignVCenter, false,
         [](const db::Record &r) { return QVariant(naHalere(r.value(QStringLiteral("Zbyva")).toDouble())); }},
        {QStringLiteral("blokovano"), QStringLiteral("blokováno"), 0, {}, {}, false,
         [](const db::Record &r) {
             return QVariant(r.value(QStringLiteral("blok")).toBool() ? QStringLiteral("     ano") : QString());
         }},
        {QStringLiteral("Za_co"), QStringLiteral("za co")},
        {QStringLiteral("Dodavatel"), QStringLiteral("dodav.")},
    };
    // With false the order is Adr1, Adr4, the bank and accounting columns, the payments, then Adr2
    // and Adr3 from the block at the end.
    for (int i : adresyVcelku ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 4})
        s.push_back(adresa(i));
    const char *const dalsi[][2] = {{"Ucet", "bankovní účet"}, {"Kod_banky", "kód banky"},
                                    {"Variabilni", "variabilní s."}, {"Konstantni", "konst."},
                                    {"specificky", "specifický"}, {"Mesic_zuctovani", "měs.zúčt."},
                                    {"Ucetni_doklad", "úč. doklad"}, {"SU", "SU"}, {"AU", "AU"}, {"st", "stř."}};
    for (const auto &d : dalsi)
        s.push_back({QString::fromLatin1(d[0]), QString::fromUtf8(d[1])});
    for (int i = 1; i <= kPocetPlateb; ++i) {
        s.push_back({QStringLiteral("Zapl%1_datum").arg(i), QStringLiteral("PL %1: datum").arg(i)});
        s.push_back({QStringLiteral("Zapl%1_Kcs").arg(i), QStringLiteral("PL %1: Kč").arg(i), 0, penize});
    }
    if (!adresyVcelku) {
        s.push_back(adresa(2));
        s.push_back(adresa(3));
    }
    return s;
}

ui::DataGrid *mrizkaKnihy(QWidget *parent, ui::TableModel *model, std::function<bool(int, const QString &)> cervene)
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setSourceModel(model);
    // The shared painter runs first and the red is set after it, so the row colours cannot
    // overwrite it. The rule is called while cells are painted, so whatever it captures must live
    // as long as the grid.
    g->setCellPainter([cervene = std::move(cervene)](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        if (cervene(cell.row, cell.field))
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });
    return g;
}

} // namespace invoicing
