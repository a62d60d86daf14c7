#pragma once
// The payment list of the bank orders: entries keyed by their bank data (the 48-character key),
// equal keys merged, kept in key order; and the placeholders of the symbols.
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace payroll {

struct Platba {
    QString kodBanky;   // 4
    QString ucet;       // 20
    QString variabilni; // 10
    QString konstantni; // 4
    QString specificky; // 10
    double castka = 0;

    // Each text padded with spaces or cut to its width.
    static Platba z(const QString &ucet, const QString &kodBanky, const QString &variabilni,
                    const QString &konstantni, const QString &specificky, double castka);
    QString klic() const;
    bool operator==(const Platba &) const = default;
};

// Two decimals with a decimal comma, right-aligned in 15 characters ("        1951,00").
QString mezera15(double castka);

class SeznamPlateb {
public:
    // Merges into the entry of the same key; an amount below 0.001 is not added.
    void pridej(const Platba &p);
    // Appended after every entry whose key is smaller or equal, never merged.
    void pridejPolozkove(const Platba &p);
    // Ascending by the amount text; equal texts keep their order.
    void seradCastkou();
    void vyprazdni() { m_polozky.clear(); }

    const std::vector<Platba> &polozky() const { return m_polozky; }
    std::vector<Platba> &polozky() { return m_polozky; }
    bool prazdny() const { return m_polozky.empty(); }
    double celkem() const;

private:
    std::vector<Platba> m_polozky;
};

struct ParametrySymbolu {
    QString ico;
    QDate dnes;
    int mesic = 1; // the processed month
    int rok = 0;   // the payroll year
};

// "IČO" anywhere makes the whole symbol the company's number; otherwise "DD" (any case), "mm",
// "MM" (next month), "RRRR" or else "RR" (any case) are replaced, each its first occurrence.
QString dosad_symbol(const QString &symbol, const ParametrySymbolu &p);

// A number as 4 digits ("800" -> "0800"), as the tables keep bank codes and constant symbols;
// none (no number, or -1) is "0000".
QString ctyri_cislice(const QVariant &cislo);

} // namespace payroll
