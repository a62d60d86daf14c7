#pragma once
// The progress window of a copy of carried tables and files: item by item, its "Přerušit"
// stopping the copy before the next item.
#include "ledger/yearend/next_year.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace ledger::yearend {

class OknoKopie {
public:
    explicit OknoKopie(QWidget *parent);
    ~OknoKopie();
    OknoKopie(const OknoKopie &) = delete;
    OknoKopie &operator=(const OknoKopie &) = delete;

    // For kopiruj_chybejici: shows the window while there is something to copy.
    PrubehKopie prubeh();
    bool preruseno() const;

private:
    bool krok(int hotovo, int celkem, const QString &nazev);

    QWidget *m_parent;
    QPointer<QProgressDialog> m_okno;
    bool m_preruseno = false;
};

} // namespace ledger::yearend
