#pragma once
// The subledger form's choices as one plain struct: the run and every print read it.
#include <QDate>
#include <QString>

namespace ledger::saldokonto {

// "Do saldokonta zařadit"
enum class Zarazeni { NevyrovnaneVcetne, JenVyrovnane, Vsechny, NevyrovnaneBez };
// "Rozsah zpracování"
enum class Rozsah { Obe, JenPrijate, JenVydane };
// "Třídění" of the accounting panel
enum class Trideni { SuAuCfa, SuAuDodCfa, SuAuDodAdresaCfa };

// The output buttons; the numbers are the kinds the prints and the removal rules are keyed on.
enum class Vystup {
    AktualniTisk = 1,      // "Tisk"
    AktualniProhlizeni,    // "Prohlížení" of the current panel
    UcetniTisk,            // "sestava Ú"
    UcetniProhlizeni,      // "Prohlížení" of the accounting panel
    ObratovyStav,          // first "sestava Š"
    AktualniSoupis,        // "Aktuální soupis pohledávek a dluhů"
    UcetniSoupis,          // "účetní soupis pohledávek a dluhů"
    AdresniStav,           // second "sestava Š"
};

struct Panel {
    Zarazeni zarazeni = Zarazeni::NevyrovnaneBez;
    bool polozkove = true; // "položkově" / "sumarizovaně"
    Rozsah rozsah = Rozsah::Obe;
};

// "Další omezení", already read with their defaults.
struct Meze {
    double cfaOd = 0, cfaDo = 999999999999.0;
    int dodOd = 0, dodDo = 99999;
    double kcsOd = -999999999999.99, kcsDo = 999999999999.99;
    int su = 0;  // 0: any account
    int au = -1; // -1: any analytic account
    QString filtr;        // sought in the first address line; blank: no filter
    bool filtrJenNula = true; // only partner 0 is filtered (otherwise every partner)
};

struct Volby {
    int rok = 0; // accounting year
    // "Aktuální stav"
    QDate keDni;
    Panel aktualni;
    bool poLhute = false; // "pohledávky po lhůtě splatnosti", whole days overdue from / to
    int poLhuteOd = 0;
    int poLhuteDo = 0;
    // "Účetní stav"
    int mesic = 99; // 1..12; 99 when the month text matches no item
    QString mesicText;
    Panel ucetni;
    Trideni trideni = Trideni::SuAuCfa;
    Meze meze;
};

// The panel whose options apply to an output kind.
inline const Panel &panel(const Volby &v, Vystup druh)
{
    return druh == Vystup::AktualniTisk || druh == Vystup::AktualniProhlizeni || druh == Vystup::AktualniSoupis
        ? v.aktualni
        : v.ucetni;
}

} // namespace ledger::saldokonto
