#pragma once
// The posting form and the invoicing program's received-invoice books: a received invoice
// entered into a book as it is posted, or taken from a book into the document.
// Two folders: the journal is committed first, the book row follows (see zapis_doklad_a_knihu).
#include "invoicing/data/received_invoice_book.h"
#include "ledger/journal/control.h"
#include "ledger/posting/document.h"
#include "platform/io/result.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace ledger {

class TridyUctu;
class ZapisDokladu;

// The book entry window's fields as texts (filled by the posting form, completed by the user).
struct PoleKnihy {
    QString kniha;
    QString poradi, rok;
    QString cislo;                // invoice number
    QDate doruceno, splatno;
    QString castka;
    QString zaCo;
    QString dodavatel;
    std::array<QString, 4> adresa;
    QString ucet, kodBanky, vs, ks, ss;
    QString su, au, st;           // the supplier posting, not shown
    bool blok = false;            // "Blokovat pro úhradu"
};

// The first line with a given amount whose credit SU is a supplier account; 0 when none.
int radekProKnihu(const Doklad &d, const TridyUctu &tridy);
// What the posting form hands to the entry window: for a general document from line `radek`,
// for a received invoice from the invoice. The bank comes from the address book (kod 0: empty).
PoleKnihy predvyplneniKnihy(const Doklad &d, int radek, const QString &bankUcet, int kodBanky);

// Sequence number and year for a new row: the last row's + 1 and its year, 1 and 0 for an
// empty book; nothing when the book's table does not exist.
struct PoradiKnihy {
    int poradi = 1;
    int rok = 0;
};
std::optional<PoradiKnihy> najdi_poradove_cislo(const QString &fakturyFolder, int kniha);

// The entry's findings in the window's order; "Zapsat" only when there are none.
QStringList proved_uplnou_kontrolu(const PoleKnihy &p, int rokUcetni);

// Soubor "KNIHA3.DB" v adresáři "<FAKTURY PATH>" nebyl nalezen.
QString hlaskaKnihaNenalezena(const QString &fakturyFolder, int kniha);

// The entry window's hand-back: the prepared row (knihu_zapsal) or nothing.
struct ZapisKnihy {
    bool knihu_zapsal = false;
    int kniha = 0;
    invoicing::ZaznamKnihy radek;
};
// The row "Zapsat" prepares for the document of `mesic` and `doklad`; refused when the book is missing.
io::Result<ZapisKnihy> priprav_zapis_knihy(const QString &fakturyFolder, const PoleKnihy &p, int mesic,
                                           qint32 doklad);

// A row picked from a book: the pick window's hand-back.
struct VyberKnihy {
    bool vybrano = false;
    int kniha = 0;
    invoicing::ZaznamKnihy radek;
    bool poradove = true;         // "pořadové" chosen under "Dosadit číslo faktury:", else "skutečné"
    QString dic;                  // of the address-book row of the supplier
};
QString hlaskaPrazdnyVyber();
// Partner, address, bank, dates and the line or invoice of the document; the row itself is
// marked only when the document is written.
void dosad_z_knihy(Doklad &d, const VyberKnihy &v, const RidUcet &rid);
// Dic of the ledger's address-book row with that number, empty when there is none.
QString dicAdresy(const QString &ucetFolder, int cislo);

// What the invoicing folder gets once the document is in the journal.
struct KnihaPoZapisu {
    QString fakturyFolder;
    std::optional<ZapisKnihy> novy;     // a new row from the entry window
    std::optional<VyberKnihy> vybrany;  // a picked row to mark as posted
};
struct VysledekZapisu {
    qint64 puvodniDelka = 0;            // highest journal Pocitadlo before the write
    QString chybaKnihy;                 // the document is written; the book step failed
};
// The document in one journal transaction, then the book row appended or the picked row marked
// with the document's month and number. A failing journal leaves the book alone; a failing book
// step leaves the journal written and says so. `predKnihou` runs between the two (tests fail it).
io::Result<VysledekZapisu> zapis_doklad_a_knihu(ZapisDokladu &zapis, const Doklad &d, const KnihaPoZapisu &kniha,
                                                const std::function<void()> &predKnihou = {});

// The pick window's list.
enum class Zauctovani { Vsechny, Nezauctovane, Zauctovane };
enum class TrideniKnihy { Poradi, Cfa, Fakturovano, Zbyva, Splatnost, Dodavatel, Ucet };
struct FiltrKnihy {
    Zauctovani zobrazit = Zauctovani::Nezauctovane;
    TrideniKnihy tridit = TrideniKnihy::Poradi;
    QString poradi, cfa, castka, dodavatel; // as typed; empty adds nothing
};
std::vector<invoicing::ZaznamKnihy> nacti_knihu(const QString &fakturyFolder, int kniha, const FiltrKnihy &f,
                                                int rokUcetni);

} // namespace ledger
