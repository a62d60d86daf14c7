/*
 * Turns journal values into the texts the browse shows and decides whether a row may be corrected.
 * textBunky chooses by the type of the stored value and sends plain dates and date-times alike
 * through textData, so both obey the same lower limit. Apart from the constant list of orders,
 * nothing is kept between calls.
 */
#include "ledger/browse/journal_browse.h"

#include "framework/base/numbers.h"
#include "ledger/journal/journal.h"

#include <QLocale>

namespace ledger {

const std::vector<PoradiProhlizeni> &poradiProhlizeni()
{
    static const std::vector<PoradiProhlizeni> p = {
        {QStringLiteral("netřídit"), QStringLiteral("Index1")},
        {QStringLiteral("měs-dávka"), QStringLiteral("By_Tr1")},
        {QStringLiteral("měs-zúčtováno"), QStringLiteral("By_Tr2")},
        {QStringLiteral("měs-doklad"), QStringLiteral("By_Tr3")},
        {QStringLiteral("měs-SU-AU-stř-výk"), QStringLiteral("By_Tr5")},
        {QStringLiteral("SU-AU-stř-měs-dokl"), QStringLiteral("By_Tr4")},
        {QStringLiteral("SU-AU-stř-výk"), QStringLiteral("By_Tr6")},
        {QStringLiteral("měs-SU-AU-Kč"), QStringLiteral("By_Tr7")},
        {QStringLiteral("SU-AU-Kč"), QStringLiteral("By_Tr8")},
        {QStringLiteral("měs-Kč"), QStringLiteral("By_Tr9")},
        {QStringLiteral("Kč"), QStringLiteral("By_Tr10")},
    };
    return p;
}

QString textData(const QDate &datum)
{
    if (!datum.isValid() || datum < QDate(1900, 1, 1))
        return {};
    return datum.toString(QStringLiteral("d.M.yyyy"));
}

QString textBunky(const QVariant &hodnota)
{
    switch (hodnota.metaType().id()) {
    case QMetaType::QDate:
        return textData(hodnota.toDate());
    case QMetaType::QDateTime: {
        const QDateTime t = hodnota.toDateTime();
        // The date part alone decides: 30.12.1899 10:15 reads as empty, time included.
        return textData(t.date()).isEmpty() ? QString() : t.toString(QStringLiteral("d.M.yyyy h:mm:ss"));
    }
    case QMetaType::Bool:
        return hodnota.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
    default:
        return hodnota.toString();
    }
}

QString textPoctuZaznamu(qint64 pocet)
{
    QString cislice = QString::number(pocet < 0 ? -pocet : pocet);
    // Works from the right, so positions still to come are not shifted: in 1234567 a separator
    // goes in at 4 and then at 1. Three digits or fewer get none. The sign is added afterwards, so
    // it cannot be counted as a digit.
    for (qsizetype i = cislice.size() - 3; i > 0; i -= 3)
        cislice.insert(i, framework::oddelovac_tisicu());
    return (pocet < 0 ? QStringLiteral("-") : QString()) + cislice + QStringLiteral(" záznamů");
}

qint64 pocet_zaznamu(db::Database &ucet)
{
    return ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabulkaUctovano()).toLongLong();
}

bool oprava_povolena(int mesic, int rok, int otevrenyRok, const RidUcet &rid)
{
    // With 2024 open, a row of 5/2024 asks the flag of month 5, while 0/2024 and 5/2023 both ask
    // flag 0.
    if (rok == otevrenyRok && mesic != 0)
        return !rid.jeUzavreno(mesic);
    return !rid.jeUzavreno(0);
}

} // namespace ledger
