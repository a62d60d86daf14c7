#pragma once
// Account classes of the control record and the register lists the posting form looks up by position.
#include "ledger/journal/control.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

namespace ledger {

// Account classes by synthetic account number; a number 0 never matches.
class TridyUctu {
public:
    TridyUctu() = default;
    explicit TridyUctu(const RidUcet &rid) : m_rid(rid) {}
    const RidUcet &rid() const { return m_rid; }

    bool saldokontni(int su) const;                // one of the 20 customer and supplier accounts
    bool odberatel(int su) const;
    bool dodavatel(int su) const;
    bool fakturacni(int su, int strana) const;     // customer on the debit (1), supplier on the credit (2) side
    bool dphVazany(int su) const;                  // VAT account, first three purchase and sales accounts
    bool dph(int su) const;                        // the VAT account itself
    bool pokladna(int su) const;
    bool vykonNutny(int su) const;                 // inside a cost or revenue interval
    // Needs the VAT panel on that side (first five tracked subledger, five VAT, cash).
    bool proPanelDph(int su, int strana) const;

private:
    RidUcet m_rid;
};

// Fixed-width lines of the registers: chart, performances, predefined texts, calculation units.
struct Seznamy {
    QStringList osnova;  // SSSAAA + 24 centre characters + name
    QStringList vykony;  // VVV + 24 centre characters
    QStringList texty;   // 22-character key + text
    QStringList kalk;    // unit as 8 digits

    // Index of the chart entry of the account, -1 when missing.
    int ucet_souhlasi(const QString &su, const QString &au) const;
    int vykon_souhlasi(const QString &vykon) const;
    bool kalkulacni_jednotka_souhlasi(const QString &jednotka) const;
    // The 24 centre characters of a chart or performance entry.
    static QString povolenaStrediska(const QString &radek, int od);
    // Name of the account as the label shows it, empty when the SU is not given or not in the chart.
    QString nazevUctu(const QString &su, const QString &au) const;
    // Text of the first predefined text whose key matches, "*" standing for any character.
    QString predsazenyText(const QString &klic) const;
};

bool stredisko_souhlasi(const QString &stredisko, const QString &povolena);
// What a refused centre finding adds: the line's centre and what the entry allows, e.g.
// " Středisko řádku 3, účet povoluje: 1, 2, 10 až 20." (kdo: "účet", "výkon").
QString popisStrediska(const QString &stredisko, const QString &povolena, const QString &kdo);
// A code that is not given is correct; otherwise one of the 44 permitted codes.
bool kod_dph_spravny(const QString &kod);
const QList<int> &povolene_kody_dph();
bool kombinace_pro_DPH_spravna(const QString &kod, const QString &dan, const QString &zaklad);

// Number padded with leading zeros to at least n digits; -1 gives "..".
QString doplnNulami(qint64 cislo, int n);

// Builds the lists from the registers of a Ucet folder (missing calculation units: empty list).
Seznamy nactiSeznamy(db::Database &ucet);

// Name of a cost centre from Stredisk, empty when there is none.
QString nazev_strediska(db::Database &ucet, int stredisko);

} // namespace ledger
