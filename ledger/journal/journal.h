#pragma once
// The journal Uctovano of the Ucet folder: every accounting entry of the company's year.
// Every agenda that posts appends UcetniZaznam rows through this header.
#include "platform/db/fields.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace ledger {

QString tabulkaUctovano(); // "Uctovano"

// The fields and 11 indexes; amount columns are doubles.
db::TableDef uctovanoDef();

// Creates the empty journal; an existing one is left as it is. Returns true when it was created.
bool zaloz_ucetni_pripady(db::Database &ucet);

// One journal row. Pocitadlo is given by the table on append.
struct UcetniZaznam {
    qint64 Pocitadlo = 0;
    int Mesic_zuctovani = 0;
    int Rok_zuctovani = 0;
    int Davka = 0;
    QDate Datum_Zuctovani;
    qint32 Doklad = 0;
    int Su = 0;
    int Au = 0;
    int St = 0;
    int Vykon = 0;
    double Kcs_MD = 0;
    double Kcs_Dal = 0;
    QString Text;
    double Cfa = 0;
    qint32 Kalk_jed = 0;
    double Nj1 = 0;
    double Nj2 = 0;
    QString Puvod;
    QDateTime Datum_Zapisu;
    QDate Datum_vystaveni;
    QDate Datum_splatnosti;
    qint32 Dod_odb = 0;
    QString A1;
    QString A2;
    QString A3;
    QString A4;
    double Kcs = 0;
    QDate Datum_Zdanitelneho_plneni;
    int DPH22_kod = 0;
    double DPH22_Kcs = 0;
    double DPH22_zaklad = 0;
    int DPH5_kod = 0;
    double DPH5_Kcs = 0;
    double DPH5_zaklad = 0;
    QString DPH_Doklad;
    QString Dic;
    QString Banka;
    int DPH10_kod = 0;
    double DPH10_kcs = 0;
    double DPH10_zaklad = 0;
    QString KH_SEKCE;
    QDate DATUM_PD;
    int KH_PREDMET = 0;
    int KH_REZIM = 0;
    bool KH_POMER = false;
    bool KH_44ZDPH = false;
    int Kontrola = 0;

    // Values by field name, Pocitadlo left out (for binding an insert or setting a cursor's row).
    QVariantMap hodnoty() const;
    // A row read by query or cursor; missing or NULL fields keep their defaults.
    static UcetniZaznam zeZaznamu(const db::Record &r);
    // Puts every field but Pocitadlo into a cursor in Insert or Edit state.
    void doKurzoru(db::Cursor &c) const;
};

// The journal's fields, each with its member of UcetniZaznam: the table layout, the writes and
// the reads all come from this one list.
const db::Fields<UcetniZaznam> &uctovano();

// Appends one row and returns its Pocitadlo. Callers wrap a batch in one db::Transaction.
qint64 pripoj(db::Database &ucet, const UcetniZaznam &z);

// Appends rows through one prepared statement: a document's rows, a transfer of many.
class PripojovaniDoDeniku {
public:
    explicit PripojovaniDoDeniku(db::Database &ucet);
    qint64 pripoj(const UcetniZaznam &z) { return m_vloz.insert(z); }

private:
    db::Inserter<UcetniZaznam> m_vloz;
};

} // namespace ledger
