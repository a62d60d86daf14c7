#pragma once
// The universal listing of journal rows: thirteen item ranges, a text filter and a side narrow
// the open year's journal; up to four sort keys order it and up to four subtotal keys sum it.
// The selected rows go into a private work table that the item and summary prints read.
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace ledger::costing {

inline constexpr int kPolozekVystupu = 13;

struct ZadaniVystupu {
    enum class Strana { Vse, MD, DAL };
    std::array<QString, kPolozekVystupu> od, do_; // item i + 1 in cell i
    QString filtr;
    Strana strana = Strana::Vse;
    std::array<QString, 4> trideni; // sort keys 1 to 4
    std::array<QString, 4> soucty;  // subtotal keys 1 to 4
    QString nadpis;
};

// A field of the form a refusal points at: the range "Od" / "Do" of an item or a sort key field.
struct PoleVystupu {
    enum class Druh { Od, Do, Trideni };
    Druh druh = Druh::Od;
    int index = 0; // 0-based
    bool operator==(const PoleVystupu &) const = default;
};
struct OdmitnutiVystupu {
    QString zprava;
    PoleVystupu pole;
};

// The item code a key field gives, 0 for none (empty, or not 1 to 13).
int kod_klice(const QString &pole);

// Duplicate sort keys: the message and the field to go to.
std::optional<OdmitnutiVystupu> proved_kontrolu_zadani(const ZadaniVystupu &z);

// The bounds of a run: whole numbers for most items, the date as yyyymmdd, decimals for the
// amount, the natural units and the invoice.
struct MezeVystupu {
    std::array<qint64, kPolozekVystupu> od{}, do_{};
    std::array<double, kPolozekVystupu> desOd{}, desDo{};
};
// A filled date that is not a real date of eight digits, or a decimal field without a number, is
// refused with the field named.
std::optional<OdmitnutiVystupu> nastav_meze(const ZadaniVystupu &z, MezeVystupu &m);

// Whether a journal row of the open year is selected.
bool chci_tu_vetu(const UcetniZaznam &r, const ZadaniVystupu &z, const MezeVystupu &m, int rok);

// The subtotal value of a key code for a journal row ("" for no key).
QString hodnota_pro_soucet(int kod, const UcetniZaznam &r);
// Caption of a subtotal line and heading of a summary column.
QString za_co_je_soucet(int kod);
QString za_co_soucet_do_zahlavi(int kod);

QString jak_je_to_tridene(const ZadaniVystupu &z);
QString jake_jsou_tu_soucty(const ZadaniVystupu &z);
QString jake_bylo_omezeni(const ZadaniVystupu &z, const MezeVystupu &m);

// The work table "U" of one print: created under a fresh name, filled with the selected rows,
// dropped with the object (after the preview, and on any error on the way).
class PracovniVystup {
public:
    PracovniVystup(db::Database &ucet, const ZadaniVystupu &z);
    ~PracovniVystup();
    // Reads the journal in its order and appends every selected row; returns how many.
    qint64 napln(const MezeVystupu &m, int rok);
    const QString &nazev() const;
    // The rows in sort-key order (By_Tr1), equal keys in the journal's order.
    QString dotazSetridene(const QString &pole = QStringLiteral("*")) const;

private:
    QStringList poradi() const;
    db::Database &m_ucet;
    ZadaniVystupu m_z;
    std::unique_ptr<db::WorkTable> m_tabulka;
};

} // namespace ledger::costing
