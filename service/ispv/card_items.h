#pragma once
// The survey items kept on the employee card: Udaj_pro_ISP holds eleven items between stars,
// and seventeen fields named after their survey codes.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>

namespace service::ispv {

inline constexpr int kPolozekKarty = 11;

struct PolozkaKarty {
    QString nazev;
    int delka;
    enum Klavesy { Cokoli, Cislice, Desetinne } klavesy;
};
const std::array<PolozkaKarty, kPolozekKarty> &polozkyKarty();

// The 17 code fields in the card's order, with the labels of the card window.
const QStringList &kodovaPole();
const QStringList &popisyKodovychPoli();

// Item k (1 to 11): the text between the k-th and the (k+1)-th star; empty when missing.
QString Udaj_z_karty(const QString &udaj, int k);
// The items the card window shows: all empty unless the value holds exactly 12 stars.
QStringList zobrazenePolozky(const QString &udaj);
// "*" and each item followed by "*".
QString slozUdaj(const QStringList &polozky);

struct UdajeKarty {
    QStringList polozky;  // 11
    QStringList kody;     // 17, as kodovaPole()
};

// Writes the items and code fields of the card row with this Pocitadlo in one bound update;
// false when there is no such row.
io::Result<bool> ulozKartu(db::Database &mzdy, qint64 pocitadlo, const UdajeKarty &udaje);

} // namespace service::ispv
