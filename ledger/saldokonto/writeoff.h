#pragma once
// Write-off of small subledger differences: the entry check, the invoices to clear and their
// posting as one new batch of the journal.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ledger::saldokonto {

// The entries of the form as typed.
struct ZadaniDorovnani {
    QString su, au, maximum, mesic;
    QString uctovatSu, uctovatAu, stredisko, vykon, doklad;
    QDate zuctovano;
};

// The reasons the run cannot start, in the order the form lists them; empty when it can.
QStringList kontrola_zadani(const ZadaniDorovnani &z, const RidUcet &rid);

// One invoice to clear; its key, its balance (debit minus credit, rounded to hundredths) and the
// address of its last row.
struct KandidatDorovnani {
    int Su = 0, Au = 0, St = 0, Dod_odb = 0;
    qint64 Cfa = 0;
    double saldo = 0;
    QString A1, A2, A3, A4;
};

// -1 stands for an empty filter.
bool Chci_dorovnat_tento_ucet(int suFiltr, int auFiltr, int su, int au);
// The invoices of the subledger query whose absolute balance lies above 0.001 and up to `maximum`.
std::vector<KandidatDorovnani> Nacti_polozky(const std::vector<UcetniZaznam> &dotaz, int suFiltr, int auFiltr,
                                             double maximum);

struct VysledekDorovnani {
    int davka = 0;
    int pocet = 0; // rows written, the closing row included
    double md = 0, dal = 0;
};

// Appends the rows of the candidates and the closing row as one batch of the chosen month. The
// batch number and the closed flag are taken inside the one transaction that writes the batch,
// so a failure leaves no row. `poRadku` hears of every row written.
io::Result<VysledekDorovnani> zauctuj_dorovnani(db::Database &ucet, const QString &ucetFolder,
                                                const std::vector<KandidatDorovnani> &kandidati,
                                                const ZadaniDorovnani &z, int rok,
                                                const std::function<void(int)> &poRadku = {});

// "Převedených položek 3\nKontrolní čísla: \nMD: ...\nDAL: ...\n"
QString zprava_dorovnani(const VysledekDorovnani &v);

QString zadnaPolozkaKDorovnani();

} // namespace ledger::saldokonto
