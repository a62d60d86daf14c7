#pragma once
// Writing a typed document into the journal: all its rows or none, after the closed-month test.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/document.h"
#include "platform/io/result.h"

#include <array>
#include <functional>
#include <optional>

namespace ledger {

inline QString puvodRucniVstup() { return QStringLiteral("ruční vstup"); }
inline QString hlaskaUzavrenoZapis() { return QStringLiteral("POZOR: tento měsíc je již uzavřený - nelze zapsat !!!"); }

class ZapisDokladu {
public:
    // sazby: the basic, first and second reduced VAT rate (analytic accounts of the VAT rows).
    ZapisDokladu(db::Database &ucet, QString ucetFolder, std::array<double, 3> sazby);

    // Each writes the document in one transaction and returns the highest Pocitadlo before it
    // (the print selects the rows above it). A closed month or a table error writes nothing.
    io::Result<qint64> zapis_vseobecna_data_do_souboru(const Doklad &d);
    io::Result<qint64> zapis_fakturu_do_souboru(const Doklad &d);

    int zapsanoRadku() const { return m_radku; }
    // Counters of the rows the last successful write appended (its document print shows these).
    const QList<qint64> &zapsanaPocitadla() const { return m_pocitadla; }
    // Runs after every appended row (tests fail a write half-way with it).
    void setPoRadku(std::function<void(int)> fn) { m_poRadku = std::move(fn); }

private:
    template <typename F>
    io::Result<qint64> vTransakci(const Doklad &d, F &&zapis);
    void pripojRadek(UcetniZaznam &z, PanelDph &panel);
    UcetniZaznam zaklad(const HlavickaDokladu &h, const PanelDph &panel) const;
    void zapis_vetu_vseobecnou(const Doklad &d, const Mrizka &radky, int radek, int strana, bool dokladSDph,
                               const TridyUctu &tridy, PanelDph &panel);
    void zapis_vetu_o_fakture(const Doklad &d, int krok, const QString &md, const QString &text, const QString &cfa,
                              const QString &nj2, const QString &nj1, const QString &kalk, const QString &vykon,
                              const QString &st, const QString &au, const QString &su, const QString &dal,
                              bool radekDph, const TridyUctu &tridy, PanelDph &panel);

    db::Database &m_ucet;
    RidiciSouborUctu m_ridici;
    TridyUctu m_tridy;
    std::array<double, 3> m_sazby;
    // Statements kept for the next document, made at the first.
    std::optional<PripojovaniDoDeniku> m_pripoj;
    std::optional<db::Query> m_nejvyssi;
    std::function<void(int)> m_poRadku;
    int m_radku = 0;
    QList<qint64> m_pocitadla;
    QDateTime m_zapsano;
};

// VAT and control-statement fields of a row; clears the panel's VAT part after a row that took it.
void zapis_udaje_pro_DPH(UcetniZaznam &z, PanelDph &panel);

} // namespace ledger
