#pragma once
// Finding the next journal row that matches typed parameters, walking the journal cursor in its
// current order; the cursor ends on the match or back where it stood.
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace ledger {

enum class StranaUctu { MdIDal, JenMd, JenDal };

// The parameters as typed; an empty one matches every row.
struct ParametryHledani {
    enum class Odkud { OdZacatku, OdKurzoru };
    enum class Obdobi { BeznyRok, StavK11, Oboji };

    QString poradi, mesic, davka, doklad, su, au, st, vykon; // whole numbers
    QString kcs, cfa, nj1, nj2;                              // compared within 0.001
    QString text;
    Odkud odkud = Odkud::OdZacatku;
    StranaUctu strana = StranaUctu::MdIDal;
    Obdobi obdobi = Obdobi::BeznyRok;

    // The search button's state: any parameter holds any text, blanks included.
    bool kontrola() const;
};

// The parameters read once, for testing many rows.
class PodminkyHledani {
public:
    PodminkyHledani(const ParametryHledani &p, int otevrenyRok);
    bool polozka_vyhovuje(const UcetniZaznam &z) const;
    // An SQL condition every matching row meets (a few more may): lets the engine pass over the
    // rows that cannot match. Its parameters are numbered from `prvni` and appended to `hodnoty`.
    QString predvyber(int prvni, QVariantList &hodnoty) const;

private:
    ParametryHledani m_p;
    int m_rok;
    QString m_text; // empty: no text condition
    std::array<std::optional<qint64>, 8> m_cela;
    std::array<std::optional<double>, 4> m_desetinna;
};

// Whether `text` contains `hledany` when the letters a to z are taken for their capitals
// (accented letters must match exactly).
bool obsahuje_bez_velikosti_az(const QString &text, const QString &hledany);

// A typed decimal number (decimal comma or point); nothing for text that holds no number.
std::optional<double> desetinne_cislo(const QString &text);

// Walks the rows of the journal cursor (over `ucet`) in its index order from the first row or from the one after the
// current, and leaves the cursor on the first match (true) or on the row it stood on (false).
// `kazdychTisic` is called with the thousands count after every thousand rowids passed.
bool hledej(db::Database &ucet, db::Cursor &kurzor, const ParametryHledani &p, int otevrenyRok,
            const std::function<void(int tisice)> &kazdychTisic = {});

// The journal's statement ordered as the cursor's index orders it (its fields, then rowid),
// reading `sloupce` after the rowid.
QString vyberVPoradiKurzoru(const db::Cursor &kurzor, const QString &sloupce);

} // namespace ledger
