#pragma once
// The book prints: the typed limits of the print selection turned into bounds, the test whether
// a book row is wanted, the limit and sort texts of the reports, and the work table of the wanted
// rows of books 1 to 9 sorted by the chosen keys.
#include "invoicing/data/received_invoice_book.h"
#include "platform/io/result.h"

#include <array>
#include <functional>
#include <memory>

namespace invoicing {

enum class Zahrnout { Vsechny, NezaplaceneVsechny, NezaplaceneNeblokovane, NezaplaceneBlokovane, Zaplacene };

// The numbered items with a lower and an upper bound.
enum MezTisku { MPoradi, MCfa, MDoruceni, MSplatnost, MFakturovano, MZbyva, MMesic, MPlatbaDatum, MPlatbaKcs, PocetMezi };

// What the selection's boxes hold, as typed.
struct ZadaniTiskuKnih {
    QString kniha;                                     // item 1
    QString rok;                                       // item 2
    std::array<std::array<QString, 2>, PocetMezi> meze{}; // from, to
    QString dodavatel, ucet, kodBanky, variabilni, konstantni, specificky; // items 8 to 13
    Zahrnout zahrnout = Zahrnout::Vsechny;
    std::array<QString, 3> trideni{QStringLiteral("1"), QStringLiteral("2"), QString()};
};

// Which box a refused input sends the focus to.
enum class PoleZadani { Trideni1, PoradiOd, PoradiDo, PlatbaDatumOd, Doruceni, Splatnost, PlatbaDatum, DoruceniDo, SplatnostDo, PlatbaDatumDo };

struct ChybaZadani {
    QString zprava;
    PoleZadani pole;
};

// A date box: empty, or six digits DDMMRR of a real day (February 29 when RR divides by 4).
bool platne_datum_boxu(const QString &text);
// "Datum doručení nemá správnou strukturu." and its two siblings, by box.
QString hlaskaDatumu(PoleZadani pole);

// The sort boxes, a sequence bound without a year, one payment date alone, then a date box that
// was never left with a bad date; none when the input is fine.
std::optional<ChybaZadani> proved_kontrolu_zadani(const ZadaniTiskuKnih &z);

struct MezeTiskuKnih {
    bool vsechnyKnihy = true;                          // item 1 empty: books 1 to 9
    int kniha = 0;
    bool bezPoradi = false;                            // no year and no bounds: every row
    std::array<double, PocetMezi> od{}, do_{};
    bool platby = false;                               // any of the four payment boxes filled
    bool datumPlatby = false;                          // both payment dates filled
};
MezeTiskuKnih nastav_meze(const ZadaniTiskuKnih &z);

// Within the bounds, or within 0.001 of either of them.
bool udaj_souhlasi(double hodnota, double dolni, double horni);
// "d.m.yyyy" as yyyymmdd; none when a part is no number.
std::optional<int> datum_platby_cislem(const QString &text);
bool chci_tu_vetu(const ZaznamKnihy &z, const ZadaniTiskuKnih &zadani, const MezeTiskuKnih &m);

// Sort item 1 to 14 of a box; 0 for an empty box or another number.
int polozka_trideni(const QString &box);
QString jak_je_to_tridene(const ZadaniTiskuKnih &z);
QString jake_bylo_omezeni(const ZadaniTiskuKnih &z, const MezeTiskuKnih &m);

// Called after each row read: (row, rows of the book); false stops the run.
using KrokTisku = std::function<bool(int hotovo, int celkem)>;

// A new work table "K…" with the wanted rows of the chosen book or of books 1 to 9 and the index
// By_Tr1 on the sort keys; none when stopped. A missing book is skipped.
std::unique_ptr<db::WorkTable> naplnTiskKnih(db::Database &faktury, const ZadaniTiskuKnih &z, const MezeTiskuKnih &m,
                                             const KrokTisku &krok = {});

} // namespace invoicing
