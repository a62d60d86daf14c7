#pragma once
// A small element tree for the registration documents: built in the order the authority's schema
// wants, pruned of empty elements, written indented in one namespace; read back by local names.
#include "platform/io/result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace payroll::jmhz {

struct Uzel {
    QString jmeno; // local name
    QList<QPair<QString, QString>> atributy;
    QString text;
    std::vector<Uzel> deti;
    qsizetype zacatek = -1, konec = -1; // where a read element stands in its source text

    explicit Uzel(QString j = {}) : jmeno(std::move(j)) {}
    Uzel &pridej(const QString &j);
    void nastav(const QString &atribut, const QString &hodnota);
    QString atribut(const QString &nazev) const; // empty when absent
    bool maAtribut(const QString &nazev) const;
    bool prazdny() const { return atributy.isEmpty() && deti.empty(); }
    // Removes the last child when it holds neither attributes nor elements.
    void OdeberPrazdnyUzel();
};

// "<?xml ...?>" and the tree, two-space indented, every element in `ns`.
QByteArray zapisXml(const Uzel &koren, const QString &ns);
io::Result<Uzel> nactiXml(const QString &text);

// Depth first: the node itself when its local name matches ignoring case, else the first match
// among its children in document order.
const Uzel *NajdiUzel(const Uzel &uzel, const QString &jmeno);

} // namespace payroll::jmhz
