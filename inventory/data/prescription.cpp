/*
 * Interprets prescription texts in three separate ways. The editor's check matches the whole text
 * against a pattern, the posting reads it by length and character position and so accepts some
 * texts the editor would refuse, and the print only splits it without judging it. The search over
 * loaded rows picks the posting's reader by the movement kind.
 */
#include "inventory/data/prescription.h"

#include <QRegularExpression>

namespace inventory {

namespace {

// Account parts are numbers: a text of other characters gives no account at all.
std::optional<int> cislo(const QString &text)
{
    // Needs at least one digit, so an empty text is no number either. Callers pass at most three
    // characters, which keeps the conversion within int.
    static const QRegularExpression cislice(QStringLiteral("^[0-9]+$"));
    if (!cislice.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<UcetPredpisu> ucet(const QString &su, const QString &au, QChar jednotka = {})
{
    const std::optional<int> s = cislo(su);
    // A missing second part counts as 0, so 504 alone gives account 504/0, while a part that is
    // present but not numeric rejects the whole text.
    const std::optional<int> a = au.isEmpty() ? std::optional<int>(0) : cislo(au);
    if (!s || !a)
        return std::nullopt;
    // Any other character, including the default one passed when there is no unit, means no unit
    // and does not reject the account.
    const int nj = jednotka == u'1' ? 1 : jednotka == u'2' ? 2 : 0;
    return UcetPredpisu{*s, *a, nj};
}

} // namespace

bool povoleny_tvar(const QString &predpis, bool majetkovySloupec)
{
    // The asset pattern has no unit part: 504/12,1 is accepted for a movement kind but refused in
    // the asset column.
    static const QRegularExpression majetek(QStringLiteral("^[0-9]{3}(/[0-9]{1,3})?$"));
    static const QRegularExpression pohyb(QStringLiteral("^[0-9]{3}(/[0-9]{1,3})?(,[12])?$"));
    return (majetkovySloupec ? majetek : pohyb).match(predpis).hasMatch();
}

std::optional<UcetPredpisu> majetkovy_ucet(const QString &p)
{
    // The length alone selects the reading: 112/01 has six characters and gives 112 and 1. Four
    // characters, such as 112/, give no account.
    switch (p.size()) {
    case 3:
        return ucet(p, {});
    case 5:
    case 6:
    case 7: // the fourth character is not examined
        return ucet(p.left(3), p.mid(4));
    default:
        return std::nullopt;
    }
}

std::optional<UcetPredpisu> protiucet(const QString &p)
{
    // Counts characters from 1, so znak(4) is the separator after the three-digit account. It may
    // be used only where the length is already known to reach that position.
    const auto znak = [&p](int poradi) { return p.at(poradi - 1); };
    switch (p.size()) {
    case 3:
        return ucet(p, {});
    case 5:
        if (znak(4) == u'/')
            return ucet(p.left(3), p.mid(4));
        if (znak(4) == u',')
            return ucet(p.left(3), {}, znak(5));
        return std::nullopt;
    case 6: // the fourth character is not examined
        return ucet(p.left(3), p.mid(4, 2));
    case 7:
        if (znak(4) != u'/')
            return std::nullopt;
        // Seven characters fit two forms, told apart by the sixth: 504/1,2 gives 504, 1 and unit
        // 2, while 504/123 gives 504, 123 and no unit.
        return znak(6) == u',' ? ucet(p.left(3), p.mid(4, 1), znak(7)) : ucet(p.left(3), p.mid(4, 3));
    case 8:
        if (znak(4) != u'/' || znak(7) != u',')
            return std::nullopt;
        return ucet(p.left(3), p.mid(4, 2), znak(8));
    case 9:
        if (znak(4) != u'/' || znak(8) != u',')
            return std::nullopt;
        return ucet(p.left(3), p.mid(4, 3), znak(9));
    default:
        return std::nullopt;
    }
}

std::optional<UcetPredpisu> hledej_predpis(const std::vector<UcetniPredpis> &predpisy, int skupina, int druh)
{
    for (const UcetniPredpis &r : predpisy) {
        if (r.mat_sk != skupina || r.druh_poh != druh)
            continue;
        // An unusable text does not end the search; a later row for the same group and kind can
        // still supply the account.
        if (auto u = druh == 0 ? majetkovy_ucet(r.predpis) : protiucet(r.predpis))
            return u;
    }
    return std::nullopt;
}

PredpisVTisku predpis_v_tisku(const QString &predpis)
{
    const qsizetype n = predpis.size();
    // The length test guards the access to the last but one character in empty and one-character
    // texts. 504/12,1 splits into 504/12 and 1.
    if (n >= 2 && predpis.at(n - 2) == u',')
        return {predpis.left(n - 2), predpis.right(1)};
    return {predpis, QStringLiteral("..")};
}

} // namespace inventory
