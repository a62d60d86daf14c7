/*
 * Checks and stores the correction of a single stock movement. kontrola compares the kind the
 * movement had with the newly typed one and answers with a message or an empty string; uloz writes
 * the fields in one UPDATE. Neither calls the other, and uloz does not look at the kind again, so
 * a caller has to ask kontrola first and save only on an empty answer.
 */
#include "inventory/movements/movement_correction.h"

#include "platform/db/db.h"

#include <QtDebug>

namespace inventory::oprava_pohybu {

QString zprava_bez_druhu() { return QStringLiteral("Není zadaný druh pohybu."); }
QString zprava_prijem_na_vydej() { return QStringLiteral("Z příjmu jste udělali po opravě výdej - nepřípustné."); }
QString zprava_vydej_na_prijem() { return QStringLiteral("Z výdeje jste udělali po opravě příjem - nepřípustné."); }

QString kontrola(int puvodniDruh, const QString &novyDruh, const RidZas &rid)
{
    bool ok = false;
    // Blank or non-numeric text fails the conversion: " 12 " gives 12, while "" and "12a" both end
    // in the first message.
    const int novy = novyDruh.trimmed().toInt(&ok);
    if (!ok)
        return zprava_bez_druhu();
    if (rid.je_prijem(puvodniDruh) && rid.je_vydej(novy))
        return zprava_prijem_na_vydej();
    if (rid.je_vydej(puvodniDruh) && rid.je_prijem(novy))
        return zprava_vydej_na_prijem();
    // Only a crossing between receipt and issue is refused; a change within the same side passes.
    return {};
}

io::Status uloz(db::Database &zasoby, const Pohyb &p)
{
    try {
        db::Query q = zasoby.query(QStringLiteral(
            "UPDATE Pohyby SET datum = :datum, doklad = :doklad, pohyb = :pohyb, Text = :text, Stredisko = :stredisko, "
            "Vykon = :vykon, dod_list = :dod_list, odberatel = :odberatel, odb_misto = :odb_misto, adr1 = :adr1, "
            "adr2 = :adr2, adr3 = :adr3, adr4 = :adr4, ind_1 = :ind_1, ind_2 = :ind_2, ind_3 = :ind_3, ind_4 = :ind_4, "
            "prodejni_cena_bez_DPH = :cena, procento_DPH = :procento WHERE Pocitadlo = :pocitadlo"));
        // Text and the four address lines are cut to 30 characters here; the other fields go in as
        // they are.
        q.bindAll({{QStringLiteral("datum"), p.datum},
                   {QStringLiteral("doklad"), p.doklad},
                   {QStringLiteral("pohyb"), p.pohyb},
                   {QStringLiteral("text"), p.Text.left(30)},
                   {QStringLiteral("stredisko"), p.Stredisko},
                   {QStringLiteral("vykon"), p.Vykon},
                   {QStringLiteral("dod_list"), p.dod_list},
                   {QStringLiteral("odberatel"), p.odberatel},
                   {QStringLiteral("odb_misto"), p.odb_misto},
                   {QStringLiteral("adr1"), p.adr1.left(30)},
                   {QStringLiteral("adr2"), p.adr2.left(30)},
                   {QStringLiteral("adr3"), p.adr3.left(30)},
                   {QStringLiteral("adr4"), p.adr4.left(30)},
                   {QStringLiteral("ind_1"), p.ind_1},
                   {QStringLiteral("ind_2"), p.ind_2},
                   {QStringLiteral("ind_3"), p.ind_3},
                   {QStringLiteral("ind_4"), p.ind_4},
                   {QStringLiteral("cena"), p.prodejni_cena_bez_DPH},
                   {QStringLiteral("procento"), p.procento_DPH},
                   {QStringLiteral("pocitadlo"), p.Pocitadlo}});
        q.exec();
        // An UPDATE that finds no row is not an SQL error, so the count is what reveals that the
        // movement was deleted after it had been loaded.
        if (q.changes() != 1)
            return io::Status::failure(QStringLiteral("Pohyb mezitím někdo smazal, oprava se neuložila."));
    } catch (const db::Error &e) {
        qWarning() << "oprava pohybu:" << e.detail();
        return io::Status::failure(e.message());
    }
    return {};
}

} // namespace inventory::oprava_pohybu
