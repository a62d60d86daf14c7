#pragma once
// A document as the posting form holds it: header, the general grid or the invoice, the VAT panel.
// Cells are the texts the user typed; lines and columns count from 1 as on the screen.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace ledger {

class Mrizka {
public:
    Mrizka(int radku, int sloupcu) : m_radku(radku), m_sloupcu(sloupcu), m_bunky((radku + 1) * (sloupcu + 1)) {}
    int radku() const { return m_radku; }
    int sloupcu() const { return m_sloupcu; }
    QString &operator()(int radek, int sloupec) { return m_bunky[radek * (m_sloupcu + 1) + sloupec]; }
    const QString &operator()(int radek, int sloupec) const { return m_bunky[radek * (m_sloupcu + 1) + sloupec]; }
    void vymaz(int radek, int sloupec) { (*this)(radek, sloupec).clear(); }
    bool operator==(const Mrizka &o) const = default;

private:
    int m_radku;
    int m_sloupcu;
    QVector<QString> m_bunky;
};

// Columns of the general grid.
namespace sl {
enum : int { Castka = 1, MdSu, MdAu, MdSt, MdVykon, DalSu, DalAu, DalSt, DalVykon, Text, Cfa, KalkJed, Nj1, Nj2 };
} // namespace sl
// Columns of the deposit and the distribution grid of an invoice.
namespace zl {
enum : int { Castka = 1, Su, Au, St, Cfa };
} // namespace zl
namespace rz {
enum : int { Castka = 1, Su, Au, St, Vykon, Text, KalkJed, Nj1, Nj2 };
} // namespace rz

inline constexpr int kRadkuDokladu = 30;
inline constexpr int kRadkuZaloh = 3;

enum class DruhDokladu { Vseobecny = 0, Prijata = 1, Vydana = 2 };

struct HlavickaDokladu {
    DruhDokladu druh = DruhDokladu::Vseobecny;
    QString doklad = QStringLiteral("0");
    QDate datumZuctovani;
    int mesic = 99;               // 0..12, 99 when no period is chosen
    int rok = 0;                  // accounting year
    int davka = 0;
    QString partner = QStringLiteral("0");
    std::array<QString, 4> adresa;
    QString psc;
    QDate vystaveno;
    QDate splatno;
    bool vycistit = true;         // "Po zápisu vyčistit tabulku"
    bool zvysovat = true;         // "Po zápisu zvyšovat doklad"
    bool podvojnost = true;       // "Nutno dodržet podvojnost"
};

// A received supply whose tax the recipient declares (codes 3 to 13) is deducted on the same
// document: the lines debiting the VAT account carry the deduction code of each rate.
struct OdpocetDph {
    std::array<QString, 3> kod;
    std::array<QString, 3> dan{QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")};
    std::array<QString, 3> zaklad{QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")};
    bool maKod() const;
    bool operator==(const OdpocetDph &) const = default;
};

struct PanelDph {
    QString doklad;
    std::array<QString, 3> kod;
    std::array<QString, 3> dan{QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")};
    std::array<QString, 3> zaklad{QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")};
    QDate duzp;
    QDate datumPD;
    QString dic;
    QString banka;
    QString sekce;    // chosen entries as shown
    QString predmet;
    QString rezim;
    bool pomer = false;
    bool p44 = false;
    OdpocetDph odpocet;

    void vymazSazby();                    // codes empty, taxes and bases "0,00", no deduction
    void vymazPoZapisu();                 // + VAT document and bank
    bool maKod() const;                   // some code given
    QString sekceKh() const;              // first four characters, trimmed
    int predmetKh() const;
    int rezimKh() const;
};

struct Faktura {
    QString castka;                       // Edit8
    QString su, au, st;                   // Edit25..27
    QString cislo;                        // Edit35
    std::array<QString, 3> dan;           // scFaDan1..3
    Mrizka zalohy{kRadkuZaloh, 5};
    Mrizka rozpis{kRadkuDokladu, 9};
};

// The partner of one general line as the subledger panel showed it while that line was current.
struct PartnerRadku {
    QString cislo;
    std::array<QString, 4> adresa;
    QString psc;
    bool zadan = false;
    bool operator==(const PartnerRadku &) const = default;
};

struct Doklad {
    HlavickaDokladu hlavicka;
    Mrizka radky{kRadkuDokladu, 14};
    Faktura faktura;
    PanelDph panel;
    // Lines of a general document (a bank statement) may each name their own partner; a line
    // without one takes the nearest line's above it, else below it, else the header's.
    std::array<PartnerRadku, kRadkuDokladu + 1> partneri;
    const PartnerRadku *partnerRadku(int radek) const;
};

QStringList sekceKh();      // entries of the section choice
QStringList predmetyKh();
QStringList rezimyKh();

} // namespace ledger
