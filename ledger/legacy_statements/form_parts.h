#pragma once
// Small pieces the legacy statements' windows share: named children and plain buttons.
#include <QLatin1String>
#include <QPushButton>
#include <QString>

namespace ledger::legacy {

template <class W>
W *pojmenuj(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// A button that Enter does not press by itself.
inline QPushButton *tlacitko(QWidget *rodic, const char *name, const char *text)
{
    auto *b = pojmenuj(new QPushButton(QString::fromUtf8(text), rodic), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace ledger::legacy
