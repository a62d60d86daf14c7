#pragma once
// Money-order files SLcccccc of the invoicing folder: the register's selection, the entry's
// checks, the fee rates and the merge of several files into a new one.
#include "platform/db/db.h"
#include "platform/io/result.h"
#include "service/app/postal_settings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace service {

struct Slozenka {
    qint64 Pocitadlo = 0;
    QString Adresat, Ulice, Cast_obce, Obec, Domovni_cislo, PSC;
    double Kcs = 0;
    QString Specifikace, Zprava;
    int Podminka = 0;
    QString Datum; // ddmmrr, only for conditions 2 and 3
    bool Dodejka = false;
};

Slozenka slozenkaZeZaznamu(const db::Record &r);

// Sort choices of the register, in the order of its list.
enum class Trideni { Netrideno, Adresat, Ulice, CastObce, Obec, PSC, Kc };
QStringList textyTrideni(); // "Netříděno", "Adresát", ...

struct Vyber {
    QString adresa; // found anywhere in the four address fields, ignoring case
    QString castka; // comma or point as the decimal point
    Trideni trideni = Trideni::Netrideno;
};

std::vector<Slozenka> vyber(db::Database &faktury, const QString &tabulka, const Vyber &v);
void uloz(db::Database &faktury, const QString &tabulka, Slozenka &s); // inserts when Pocitadlo is 0
void smaz(db::Database &faktury, const QString &tabulka, qint64 pocitadlo);

QStringList textyPodminek(); // the entry's list "Výplatní podmínky"
// The two lines of the register's panel and the print for one order's condition.
QString prvniRadekPodminky(const Slozenka &s);
QString druhyRadekPodminky(const Slozenka &s);
QString datumSTeckami(const QString &ddmmrr); // dd.mm.rr

// ddmmrr with rr 01-99 and a leap February when rr is divisible by 4.
bool datumSlozenkyJeOk(const QString &ddmmrr);

// The entry's checks in their order; `pole` names the field the cursor goes to.
struct ChybaZadani {
    QString zprava;
    QString pole; // Adresat, Domovni_cislo, Obec, PSC, Kcs, Datum
};
std::optional<ChybaZadani> zkontrolujSlozenku(const Slozenka &s, const QString &castka, bool datumPovoleno);

// Six texts in the order Do5000, Do50000, ZaNavyseni, DoVlastnichRukou, DoRukouAdresata,
// TerminovanaVyplata; all are checked before any rate is taken.
io::Result<PostovniSazby> noveSazby(const PostovniSazby &puvodni, const QStringList &texty);

struct Spojeni {
    QString slozka;
    QString soubory; // one file number a line
    QString cilovy;
};
// Checks in their order, then creates and fills the new file in one transaction.
// `poPridani` runs after each appended order (tests make it fail).
io::Status spoj(const Spojeni &zadani, const std::function<void()> &poPridani = {});

} // namespace service
