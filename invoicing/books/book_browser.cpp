/*
 * Builds and runs the SQL behind the browser of one invoice book. Typed filter texts become bound
 * values and a list of conditions joined by AND, and the resulting statement travels with its
 * parameters in a DotazKnihy, so the caller can run it again unchanged. Single rows are read and
 * deleted by Pocitadlo, with a missing row reported as an empty result or a failed status.
 */
#include "invoicing/books/book_browser.h"

namespace invoicing {

QVariant celeCislo(const QString &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

QVariant castkaTextem(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double c = t.toDouble(&ok);
    return ok ? QVariant(c) : QVariant();
}

QString hlaskaSmazano()
{
    return QStringLiteral("Záznam byl pravděpodobně již smazán.");
}

PoradiFaktury najdi_pristi_poradove_cislo(db::Database &faktury, int kniha)
{
    PoradiFaktury p;
    // Numbering goes on from the last row's own year, whatever year is open: a last row 41 of 2025
    // gives 42 and 2025.
    const auto r = faktury.select(QStringLiteral("SELECT Por_cislo, Rok FROM %1 ORDER BY Rok DESC, Por_cislo DESC, "
                                                 "Pocitadlo DESC LIMIT 1")
                                      .arg(tabulkaKnihy(kniha)));
    if (!r.empty()) {
        p.Por_cislo = r[0].value(0).toInt() + 1;
        p.Rok = r[0].value(1).toInt();
    }
    return p;
}

DotazKnihy filtruj_knihu_faktur(int kniha, const FiltrKnihy &f, int rokFaktur)
{
    DotazKnihy d;
    QStringList kde;
    if (!f.poradi.trimmed().isEmpty()) {
        kde << QStringLiteral("Por_cislo = :poradi AND Rok = :rok");
        d.params[QStringLiteral(":poradi")] = celeCislo(f.poradi);
        d.params[QStringLiteral(":rok")] = rokFaktur;
    }
    if (!f.cfa.trimmed().isEmpty()) {
        kde << QStringLiteral("Cfa = :cfa");
        const QVariant c = celeCislo(f.cfa);
        d.params[QStringLiteral(":cfa")] = c.isNull() ? c : QVariant(c.toDouble());
    }
    if (!f.castka.trimmed().isEmpty()) {
        // Amounts are doubles, so they are compared with a tolerance well below one haléř.
        kde << QStringLiteral("abs(Fakturovano - :castka) < 0.001");
        d.params[QStringLiteral(":castka")] = castkaTextem(f.castka);
    }
    if (!f.dodavatel.trimmed().isEmpty()) {
        kde << QStringLiteral("Dodavatel = :dodavatel");
        d.params[QStringLiteral(":dodavatel")] = celeCislo(f.dodavatel);
    }
    if (f.zauctovani == Zauctovani::Nezauctovane)
        kde << QStringLiteral("(Mesic_zuctovani IS NULL OR Mesic_zuctovani = 0)");
    else if (f.zauctovani == Zauctovani::Zauctovane)
        kde << QStringLiteral("Mesic_zuctovani > 0");
    // This condition is joined by AND without parentheses of its own, so an OR at its top level
    // would have to bring them, as the blok test below does.
    const QString nezaplaceno = QString::fromLatin1(kNezaplacenoSql);
    switch (f.platba) {
    case Uhrada::Vsechny:
        break;
    case Uhrada::Nezaplacene:
        kde << nezaplaceno;
        break;
    case Uhrada::NezaplaceneNeblokovane:
        kde << nezaplaceno + QStringLiteral(" AND (blok IS NULL OR blok = 0)");
        break;
    case Uhrada::NezaplaceneBlokovane:
        kde << nezaplaceno + QStringLiteral(" AND blok = 1");
        break;
    case Uhrada::Zaplacene:
        kde << QString::fromLatin1(kZaplacenoSql);
        break;
    }
    // Indexed by Trideni without a range check, so the order and count must follow that enum.
    // Pocitadlo at the end settles ties, which keeps equal rows in the same order on every
    // filtering.
    static const char *const poradi[] = {"Rok, Por_cislo, Pocitadlo", "Cfa, Pocitadlo", "Fakturovano, Pocitadlo",
                                         "Zbyva, Pocitadlo", "Datum_splatnosti, Pocitadlo", "Dodavatel, Pocitadlo",
                                         "Ucet, Pocitadlo"};
    d.sql = QStringLiteral("SELECT * FROM ") + tabulkaKnihy(kniha)
            + (kde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kde.join(QStringLiteral(" AND ")))
            + QStringLiteral(" ORDER BY ") + QString::fromLatin1(poradi[int(f.trideni)]);
    return d;
}

std::optional<db::Record> zaznam_knihy(db::Database &faktury, int kniha, qint64 pocitadlo)
{
    const auto r = faktury.select(QStringLiteral("SELECT * FROM %1 WHERE Pocitadlo = :p").arg(tabulkaKnihy(kniha)),
                                  {{QStringLiteral(":p"), pocitadlo}});
    if (r.empty())
        return std::nullopt;
    return r[0];
}

std::optional<ZaznamKnihy> nacti_radek(db::Database &faktury, int kniha, qint64 pocitadlo)
{
    const std::optional<db::Record> r = zaznam_knihy(faktury, kniha, pocitadlo);
    if (!r)
        return std::nullopt;
    return precti(*r);
}

io::Status smaz_radek(db::Database &faktury, int kniha, qint64 pocitadlo)
{
    db::Transaction t(faktury);
    db::Query q = faktury.query(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo = :p").arg(tabulkaKnihy(kniha)));
    q.bind(QStringLiteral(":p"), pocitadlo);
    q.exec();
    // No changed row means the counter is no longer in the book; the function returns before the
    // commit.
    if (q.changes() == 0)
        return io::Status::failure(hlaskaSmazano());
    t.commit();
    return io::Status{};
}

} // namespace invoicing
