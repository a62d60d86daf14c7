#pragma once
// Received-invoice books Kniha1..Kniha9 of the Faktury folder: one row per received invoice with
// up to five payments. The ledger's posting form, the payroll bank orders and invoicing itself
// all write through this one declaration.
#include "platform/db/fields.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace invoicing {

inline constexpr int kPocetPlateb = 5;

struct Platba {
    QString datum; // "d.m.yyyy" as text
    double kcs = 0;
};

struct ZaznamKnihy {
    qint64 Pocitadlo = 0;
    int Por_cislo = 0;
    int Rok = 0;
    double Cfa = 0;
    QDate Datum_doruceni;
    QDate Datum_splatnosti;
    double Fakturovano = 0;
    QString Za_co;
    int Dodavatel = 0;
    QString Adr1, Adr2, Adr3, Adr4;
    QString Ucet;
    int Kod_banky = 0;
    QString Variabilni;
    int Konstantni = 0;
    QString specificky;
    std::array<Platba, kPocetPlateb> platby;
    double Zbyva = 0;
    int Mesic_zuctovani = 0; // 0: not posted in the ledger
    qint32 Ucetni_doklad = 0;
    int SU = 0, AU = 0, st = 0;
    bool blok = false;
};

inline constexpr int kNejvyssiKniha = 99;

// A book number is 1 to 99 (the main window's box takes two digits); it is checked before a
// table name is built from it.
bool platne_cislo_knihy(int kniha);
// The number of the book box's text: digits only, 1 to 99; none for anything else.
std::optional<int> cislo_knihy(const QString &text);

// "Kniha" + the book number.
QString tabulkaKnihy(int kniha);

// The fields in table order; the table name of the declaration is "Kniha" (insertSql takes the
// book's own name).
const db::Fields<ZaznamKnihy> &kniha();

// The layout of book n: the fields and no index.
db::TableDef knihaDef(int kniha);

// Creates the empty book when it is missing (the invoicing program's creator); true when created.
// A number outside 1 to 99 throws db::Error and creates nothing.
bool zaloz_knihu_faktur(db::Database &faktury, int kniha);

// What is still to pay of x = invoiced minus the payments: x > 0 gives Int((x + 0.001) * 100) / 100,
// otherwise Int((x - 0.001) * 100) / 100, Int cutting toward zero. Every writer of a book sets
// Zbyva through here; an exact payment gives 0, never -0.
double zbyva(double fakturovano, const std::array<Platba, kPocetPlateb> &platby);
double zbyva(const ZaznamKnihy &z);

// Paid or unpaid: row by row a remainder above 0.001 in absolute value is unpaid; queries use 0.005
// (kNezaplacenoSql, kZaplacenoSql). Overpaid rows (negative Zbyva) are unpaid.
bool nezaplacena(double zbyva);
inline constexpr const char *kNezaplacenoSql = "(Zbyva < -0.005 OR Zbyva > 0.005)";
inline constexpr const char *kZaplacenoSql = "(Zbyva IS NULL OR (Zbyva > -0.005 AND Zbyva < 0.005))";

// A row read by query or cursor, payments included.
ZaznamKnihy precti(const db::Record &r);

// Appends a row and returns its Pocitadlo. Zero AU and st stay empty, as a posting without
// analytic account or centre leaves them.
qint64 pripoj(db::Database &faktury, int kniha, const ZaznamKnihy &z);

} // namespace invoicing
