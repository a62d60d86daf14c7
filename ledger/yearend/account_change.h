#pragma once
// The account-change list of the annual transfer: lines "sss/aaa sss/aaa" that move an old
// year's account to another account in the next year; "*" in the old analytic part matches any digit.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace ledger::yearend {

// The memo's lines as the user sees them: a final line break opens no further line.
QStringList radkyMema(const QString &text);

// Exactly 15 characters: 3 digits, "/", 3 digits or "*", blank, 3 digits, "/", 3 digits.
bool radek_memo_ok(const QString &radek);

class ZmenyUctu {
public:
    ZmenyUctu() = default;
    // Every line (empty ones included) must pass radek_memo_ok; otherwise the message that lists
    // each failing line by its number.
    static io::Result<ZmenyUctu> zRadku(const QStringList &radky);

    bool prazdne() const { return m_radky.isEmpty(); }
    const QStringList &radky() const { return m_radky; }
    // The first line that matches the account moves it; the cost centre never changes.
    void preved(int &su, int &au) const;

private:
    QStringList m_radky;
};

} // namespace ledger::yearend
