/*
 * Carries out the parts of the posting commands that need no window. adresa_partnera finds a
 * partner's address and dosad_adresu copies it into a document, including the accounts that suit
 * the document's kind. For the calculator, prikaz_kalkulacky settles the command and
 * spust_kalkulacku starts it.
 */
#include "ledger/posting/posting_commands.h"

#include "ledger/posting/cell_predicates.h"

#include <QProcess>

namespace ledger {

std::optional<Adresa> adresa_partnera(db::Database &ucet, const QString &cislo)
{
    bool ok = false;
    // Surrounding spaces are tolerated, but "12a" fails the conversion and ends without a query.
    const int n = cislo.trimmed().toInt(&ok);
    if (!ok || !ucet.tableExists(QStringLiteral("Adresy")))
        return std::nullopt;
    // Should several rows share the number, the one with the lowest Pocitadlo is taken.
    const std::vector<Adresa> a =
        nacti(ucet, {QStringLiteral("SELECT * FROM Adresy WHERE Cislo = :cislo ORDER BY Pocitadlo"),
                     {{QStringLiteral(":cislo"), n}}});
    if (a.empty())
        return std::nullopt;
    return a.front();
}

// The kind is read from the document's own header, so it has to be set before the call. An account
// number of 0 means not given and leaves the accounts untouched.
void dosad_adresu(Doklad &d, const Adresa &a)
{
    HlavickaDokladu &h = d.hlavicka;
    h.partner = QString::number(a.Cislo);
    h.adresa = {a.Radek1, a.Radek2, a.Radek3, a.Radek4};
    h.psc = a.Psc;
    d.panel.dic = a.Dic;
    // An address without an account leaves no lone "/0" in the bank field.
    d.panel.banka = a.Bankovni_ucet.trimmed().isEmpty()
                        ? QString()
                        : a.Bankovni_ucet.trimmed() + u'/' + text_kodu_banky(a.Kod_banky);
    const auto cislo = [](int n) { return QString::number(n); };
    switch (h.druh) {
    case DruhDokladu::Vseobecny:
        if (a.Su_do == 0)
            return;
        for (int i = 1; i <= kRadkuDokladu; ++i) {
            Mrizka &r = d.radky;
            // The account is compared as text. With Su_do 321 and Au_do 5, a line with credit 321
            // and nothing more gets AU 5; a line with its own AU or centre is kept.
            if (r(i, sl::DalSu).trimmed() != cislo(a.Su_do) || udaj_zadan(r(i, sl::DalAu))
                || udaj_zadan(r(i, sl::DalSt)))
                continue;
            if (a.Au_do != 0)
                r(i, sl::DalAu) = cislo(a.Au_do);
            if (a.St_do != 0)
                r(i, sl::DalSt) = cislo(a.St_do);
        }
        return;
    case DruhDokladu::Prijata:
    case DruhDokladu::Vydana: {
        const bool prijata = h.druh == DruhDokladu::Prijata;
        const int su = prijata ? a.Su_do : a.Su_od, au = prijata ? a.Au_do : a.Au_od, st = prijata ? a.St_do : a.St_od;
        if (su == 0)
            return;
        d.faktura.su = cislo(su);
        if (au != 0)
            d.faktura.au = cislo(au);
        if (st != 0)
            d.faktura.st = cislo(st);
        return;
    }
    }
}

QString hlaskaChybiKalkJed()
{
    return QStringLiteral("Nebyl nalezen soubor \"KALK_JED.DB\".\nSoubor založíte ve volbě \"KALKULACE\".");
}

QStringList prikaz_kalkulacky(const QString &nastaveni, const std::function<QString(const QString &)> &hledej)
{
    // The setting is split as a command line, so a program path with spaces needs quotes. A path
    // found by hledej becomes a single element unsplit, so spaces in it do no harm.
    if (!nastaveni.trimmed().isEmpty())
        return QProcess::splitCommand(nastaveni.trimmed());
    for (const char *program : {"gnome-calculator", "kcalc", "galculator", "xcalc"})
        if (const QString cesta = hledej(QString::fromLatin1(program)); !cesta.isEmpty())
            return {cesta};
    return {};
}

bool spust_kalkulacku(const QStringList &prikaz)
{
    // front() needs a non-empty list, and an empty one is what prikaz_kalkulacky returns when it
    // finds nothing.
    if (prikaz.isEmpty())
        return false;
    return QProcess::startDetached(prikaz.front(), prikaz.mid(1));
}

} // namespace ledger
