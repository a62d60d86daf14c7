/*
 * Fills report templates with data: one function for a computed statement, one for the listing of
 * its definitions. Each builds a list source whose column names are declared first and whose rows
 * are then added by position, and hands it to the report along with the heading variables. Nothing
 * is computed or printed here; the amounts arrive finished and the caller runs the report. Texts
 * shared with the definition window come from textUctu and textKorekce.
 */
#include "ledger/statements/statement_print.h"

#include "ledger/statements/statement_definitions.h"
#include "platform/report/template.h"

namespace ledger::statements {

QString nazevSablony(Vykaz vykaz)
{
    return vykaz == Vykaz::Rozvaha ? QStringLiteral("uc_rozvaha_pod") : QStringLiteral("uc_vykaz_zs_pod");
}

namespace {
// Any section other than A and P gets the profit and loss heading, which fits because the sections
// come from the list built in pripravTiskVykazu.
QString nadpisStrany(const QString &sekce)
{
    if (sekce == QLatin1String("A"))
        return QStringLiteral("AKTIVA");
    if (sekce == QLatin1String("P"))
        return QStringLiteral("PASIVA");
    return QStringLiteral("VÝKAZ ZISKU A ZTRÁTY");
}
} // namespace

void pripravTiskVykazu(report::TemplateReport &r, Vykaz vykaz, const std::vector<RadekHodnot> &radky,
                       const VolbyVykazu &volby, const TextyFirmy &texty, const framework::Firma &firma)
{
    // The rows may hold all sections; this list picks those that belong to the printed statement.
    const QStringList sekce = vykaz == Vykaz::Rozvaha ? QStringList{QStringLiteral("A"), QStringLiteral("P")}
                                                      : QStringList{QStringLiteral("Z")};
    // The order of these names is the order of the values in zdroj.add below. A column added or
    // moved in one place must be changed in the other, or values land under wrong names.
    report::ListSource zdroj(QStringList{
        QStringLiteral("Sekce"), QStringLiteral("Strana"), QStringLiteral("Oznaceni"), QStringLiteral("Level"),
        QStringLiteral("Nazev"), QStringLiteral("Radek"), QStringLiteral("Ucty"), QStringLiteral("UctyK"),
        QStringLiteral("Definice"), QStringLiteral("Text"), QStringLiteral("Brutto"), QStringLiteral("Korekce"), QStringLiteral("Netto"),
        QStringLiteral("Brutto_minule"), QStringLiteral("Korekce_minule"), QStringLiteral("Netto_minule"),
        QStringLiteral("Kor"), QStringLiteral("Kor_min"), QStringLiteral("Typ"), QStringLiteral("Zkraceny"),
        QStringLiteral("Upozorneni")});
    // The warning heads the statement as the header of a group over all its lines.
    const QString upozorneni = upozorneniNaRozdily(radky, vykaz, volby.tisice);
    // Without "Zobrazit nuly" a zero amount prints as an empty cell.
    auto castka = [&](double v) { return volby.nuly || v != 0 ? QVariant(v) : QVariant(); };
    // The warning above was built from all the rows, before this selection, so it can name a line
    // that is not printed, such as the balance sheet's A.V. under a profit and loss.
    for (const RadekHodnot &h : radkyTisku(radky, sekce, volby.zkraceny)) {
        QString definice;
        // Sum rows have no account list to show. With Ucty "022" and UctyK "082" the definition
        // reads "022 / 082" and the Text column becomes the name followed by it in brackets;
        // without corrections it is "022" alone.
        if (volby.kontrolniUcty && h.Typ != QLatin1String("S"))
            definice = h.UctyK.trimmed().isEmpty() ? h.Ucty : h.Ucty + QStringLiteral(" / ") + h.UctyK;
        // The warning is repeated in each row so that a group over that column spans the whole
        // statement.
        zdroj.add({h.Sekce, nadpisStrany(h.Sekce), h.Oznaceni, h.Level, h.Nazev, h.Radek, h.Ucty, h.UctyK, definice,
                   definice.isEmpty() ? h.Nazev : h.Nazev + QStringLiteral("  (") + definice + QLatin1Char(')'),
                   castka(h.Brutto), castka(h.Korekce), castka(h.Netto), castka(h.Brutto_minule),
                   castka(h.Korekce_minule), castka(h.Netto_minule), h.Kor, h.Kor_min, h.Typ, h.Zkraceny,
                   upozorneni});
    }
    r.setDataSet(QStringLiteral("Hodnoty"), zdroj);
    // The same warning is also a variable, so it can be read without a row.
    r.setVariable(QStringLiteral("upozorneni"), upozorneni);
    r.setVariable(QStringLiteral("tiskni_kontrolni_ucty"), volby.kontrolniUcty);
    r.setVariable(QStringLiteral("zaokrouhlit"), volby.tisice);
    r.setVariable(QStringLiteral("nuly"), volby.nuly);
    r.setVariable(QStringLiteral("telefon"), texty.telefon);
    r.setVariable(QStringLiteral("pravni_forma"), texty.pravni_forma);
    r.setVariable(QStringLiteral("predmet_podnikani"), texty.predmet_podnikani);
    // An invalid date turns into an empty text.
    r.setVariable(QStringLiteral("odeslano_dne"), texty.odeslano_dne.toString(QStringLiteral("d.M.yyyy")));
    r.setVariable(QStringLiteral("ke_dni"), keDni(firma.rok, volby.mesic));
    // The wording follows the same option that was passed to radkyTisku, so the stated scope
    // matches the selected lines.
    r.setVariable(QStringLiteral("rozsah"),
                  volby.zkraceny ? QStringLiteral("ve zkráceném rozsahu pro malou účetní jednotku, která nemá "
                                                  "povinnost mít účetní závěrku ověřenou auditorem")
                                 : QStringLiteral("v plném rozsahu"));
    r.setVariable(QStringLiteral("jednotka"), volby.tisice ? QStringLiteral("v celých tisících Kč")
                                                           : QStringLiteral("v Kč"));
    r.setVariable(QStringLiteral("firma"), firma.udaje.Adr1);
    // Trimming removes the joining space when either part of the address is empty.
    r.setVariable(QStringLiteral("adresa"), (firma.udaje.Adr2 + QLatin1Char(' ') + firma.udaje.Adr3).trimmed());
    r.setVariable(QStringLiteral("ico"), firma.udaje.ICO);
}

// Takes raw records of VykazyH, in the order given, and typVykazu as the heading text.
void pripravTiskDefinic(report::TemplateReport &r, const std::vector<db::Record> &radky, const QString &typVykazu)
{
    report::ListSource zdroj(QStringList{QStringLiteral("Sekce"), QStringLiteral("Oznaceni"), QStringLiteral("Nazev"),
                                         QStringLiteral("Radek"), QStringLiteral("Ucty"), QStringLiteral("UctyK"),
                                         QStringLiteral("Kor"), QStringLiteral("Kor_min"), QStringLiteral("Typ"),
                                         QStringLiteral("Zkraceny")});
    for (const db::Record &z : radky) {
        auto text = [&](const char *pole) { return z.value(QLatin1String(pole)).toString(); };
        // Trimmed once here, so the printed type carries no padding.
        const QString typ = text("Typ").trimmed();
        // Corrections go in as text, not as numbers, so one that rounds to zero prints as an empty
        // cell; a NULL reads as 0 and is empty too.
        zdroj.add({text("Sekce"), text("Oznaceni"), text("Nazev"), z.value(QStringLiteral("Radek")).toInt(),
                   textUctu(typ, text("Ucty")), textUctu(typ, text("UctyK")),
                   textKorekce(z.value(QStringLiteral("Kor")).toDouble()),
                   textKorekce(z.value(QStringLiteral("Kor_min")).toDouble()), typ,
                   z.value(QStringLiteral("Zkraceny")).toBool() ? QStringLiteral("ANO") : QStringLiteral("...")});
    }
    r.setDataSet(QStringLiteral("VykazyDefinice"), zdroj);
    r.setVariable(QStringLiteral("typ_vykazu"), typVykazu);
}

} // namespace ledger::statements
