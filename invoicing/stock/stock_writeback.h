#pragma once
// Making a confirmed stock invoicing run permanent, and undoing its numbers. The postings and the
// numbers still to be written into the inventory are committed together in the invoicing folder;
// the numbers then go into Pohyby by the movements' counters, and the pending list is emptied.
// A run broken between the two is finished by the next one, so nothing is posted or numbered
// twice.
#include "invoicing/stock/stock_invoices.h"

namespace invoicing {

// The invoicing folder's list of invoice numbers not yet written into the inventory.
QString tabulkaCislaKDohrani();

struct ZapsanyBeh {
    qint64 puvodni_delka = 0; // provisional rows before the run: the posting print starts after them
    int radku = 0;            // rows appended
    QList<int> bez_cisla;     // customers whose movements keep 0 ("Faktura nenalezena")
};

// Appends the run's postings to the provisional journal and its numbers to the pending list, in
// one transaction. A customer number above 99999 gets no number (the list cannot key it).
io::Result<ZapsanyBeh> zapis_beh(const QString &dirFaktury, const BehFakturace &beh);

struct Dohrani {
    int zapsano = 0; // movements that received their number
};
// Writes the pending numbers into Pohyby (only where cis_fa is still 0), then empties the list.
// Without a pending list it does nothing.
io::Result<Dohrani> dohraj_cisla_faktur(const QString &dirFaktury, const QString &dirZasoby);

// The movements of the month whose invoice number lies in the range (within 0.001 of a bound or
// strictly between); empty bounds are 1 and 999999999999. All reset in one transaction.
io::Result<int> zrus_skladovou_fakturaci(const QString &dirZasoby, int mesic, const QString &od, const QString &do_);
// "Nebyla nalezena žádná položka ke stornování.", "Byla stornována 1 položka." ...
QString kolik_polozek(int n);

} // namespace invoicing
