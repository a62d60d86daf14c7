/*
 * Holds the rules of typed entry apart from any widget. filtrSloupce gives the limits of a column,
 * filtr_prijme applies them to the text a key would produce, and hlaska_filtru words the refusal.
 * The remaining functions walk and format cells, clear cells that the row's accounts do not call
 * for, copy values from rows above and empty a document after use. They change the Mrizka or
 * Doklad passed in and keep no state; rows and columns count from 1.
 */
#include "ledger/posting/grid_editing.h"

#include "framework/base/numbers.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"

#include <cmath>

namespace ledger {

// Judges the whole text as it would be after inserting c at pos, so a key typed in the middle is
// held to the same limits.
bool filtr_prijme(const Filtr &f, const QString &text, int pos, QChar c)
{
    const QString novy = text.left(pos) + c + text.mid(pos);
    switch (f.druh) {
    case Filtr::Text:
        return novy.size() <= f.delka;
    case Filtr::Cele:
        return c.isDigit() && novy.size() <= f.delka;
    case Filtr::Desetinne: {
        // A minus is accepted only as the first character; it cannot be put before digits already
        // there.
        if (c == u'-')
            return text.isEmpty();
        if (c == u'.')
            c = u',';
        if (c == u',') {
            // Refuses a second comma, and any comma in a column without decimals.
            if (text.contains(u',') || f.desetin == 0)
                return false;
        } else if (!c.isDigit()) {
            return false;
        }
        // The sign does not count towards the length, so a negative amount may have as many digits
        // as a positive one.
        const QString bez = novy.startsWith(u'-') ? novy.mid(1) : novy;
        if (bez.size() > f.delka)
            return false;
        const int carka = bez.indexOf(u',');
        // celych 0 means the whole part has no limit of its own, just the total length.
        if (f.celych > 0 && (carka < 0 ? bez.size() : carka) > f.celych)
            return false;
        // With two decimals allowed, 12,34 refuses a 5 at the end but takes it at the start,
        // giving 512,34.
        return carka < 0 || bez.size() - carka - 1 <= f.desetin;
    }
    }
    return false;
}

// Empty text means the refusal needs no explanation. Words are given for a letter in a
// whole-number column and for a digit that makes the whole part too long.
QString hlaska_filtru(const Filtr &f, const QString &text, int pos, QChar c)
{
    if (f.druh == Filtr::Cele && c.isLetter()) {
        const QString pole = f.nazev ? QStringLiteral("Do pole „%1“").arg(QString::fromUtf8(f.nazev))
                                     : QStringLiteral("Do tohoto pole");
        QString h = pole + QStringLiteral(" lze psát jen číslice, písmeno „%1“ nelze zapsat.").arg(c);
        if (f.cisloFaktury)
            h += QStringLiteral(" Číslo dokladu dodavatele s písmeny zapište do pole „Doklad DPH“.");
        return h;
    }
    if (f.celych == 0 || !c.isDigit() || filtr_prijme(f, text, pos, c))
        return {};
    QString novy = text.left(pos) + c + text.mid(pos);
    if (novy.startsWith(u'-'))
        novy.remove(0, 1);
    const qsizetype carka = novy.indexOf(u',');
    // With thirteen digits before the comma a fourteenth gets the message, while a third decimal
    // returns empty text.
    return (carka < 0 ? novy.size() : carka) > f.celych ? hlaskaRozsahuCastky() : QString();
}

// The sign is ignored, and an amount equal to the limit is already out of range.
bool castka_mimo_rozsah(const QString &castka)
{
    return std::abs(framework::castka_z_textu(castka)) >= framework::kMezCastky;
}

QString hlaskaRozsahuCastky()
{
    return QStringLiteral("Částka musí být menší než 10 000 000 000 000 (nejvýše 13 míst před desetinnou čárkou).");
}

Filtr filtrSloupce(KtereMrizka m, int s)
{
    // Length 16 is 13 whole digits, the comma and 2 decimals.
    const Filtr castka{Filtr::Desetinne, 16, 2, 13};
    switch (m) {
    case KtereMrizka::Vseobecna:
        switch (s) {
        case sl::Castka: return castka;
        case sl::MdSt: case sl::DalSt: return {Filtr::Cele, 3, 0};
        case sl::Text: return {Filtr::Text, 30, 0};
        case sl::Cfa: return {Filtr::Cele, 12, 0, 0, "Číslo faktury", true};
        case sl::KalkJed: return {Filtr::Cele, 6, 0, 0, "Kalk.jed."};
        case sl::Nj1: case sl::Nj2: return {Filtr::Desetinne, 12, 3};
        default: return {Filtr::Cele, 4, 0};
        }
    case KtereMrizka::Zalohy:
        switch (s) {
        case zl::Castka: return castka;
        case zl::St: return {Filtr::Cele, 3, 0};
        case zl::Cfa: return {Filtr::Cele, 13, 0, 0, "Číslo faktury", true};
        default: return {Filtr::Cele, 4, 0};
        }
    case KtereMrizka::Rozpis:
        switch (s) {
        case rz::Castka: return castka;
        case rz::St: return {Filtr::Cele, 3, 0};
        case rz::Text: return {Filtr::Text, 30, 0};
        case rz::KalkJed: return {Filtr::Cele, 6, 0, 0, "Kalk.jed."};
        case rz::Nj1: case rz::Nj2: return {Filtr::Desetinne, 15, 3};
        default: return {Filtr::Cele, 4, 0};
        }
    }
    return {};
}

int pocetSloupcu(KtereMrizka m)
{
    return m == KtereMrizka::Vseobecna ? 14 : m == KtereMrizka::Zalohy ? 5 : 9;
}

int sloupecTextu(KtereMrizka m)
{
    // 0 matches no column, as columns start at 1, so the Zalohy grid has no text column.
    return m == KtereMrizka::Vseobecna ? sl::Text : m == KtereMrizka::Rozpis ? rz::Text : 0;
}

// Goes right, then to the start of the next row; the last cell wraps to 1, 1. With 14 columns, row
// 3 column 14 leads to row 4 column 1.
std::pair<int, int> dalsiBunka(int radek, int sloupec, int radku, int sloupcu)
{
    if (sloupec < sloupcu)
        return {radek, sloupec + 1};
    return {radek < radku ? radek + 1 : 1, 1};
}

// Pads or cuts to two decimals without rounding: 12 gives 12,00, 12,5 gives 12,50 and 12,349 gives
// 12,34. Text that is not a value comes back unchanged.
QString uprav(const QString &castka)
{
    if (!je_udaj(castka))
        return castka;
    const int carka = castka.indexOf(u',');
    if (carka < 0)
        return castka + QStringLiteral(",00");
    const int desetin = int(castka.size()) - carka - 1;
    if (desetin >= 2)
        return castka.left(carka + 3);
    return castka + QString(2 - desetin, u'0');
}

// One matching account, debit or credit, is enough for the row to keep its invoice number.
bool radekSFakturou(const Mrizka &r, int i, const TridyUctu &t)
{
    for (int o : {int(sl::MdSu), int(sl::DalSu)}) {
        const int su = int(framework::na_cele_cislo(r(i, o)));
        if (t.pokladna(su) || t.saldokontni(su) || t.dphVazany(su))
            return true;
    }
    return false;
}

void Uprav_zadani_vseobecneho_dokladu(Mrizka &r, const TridyUctu &t)
{
    for (int i = 1; i <= r.radku(); ++i) {
        for (int o : {int(sl::MdSu), int(sl::DalSu)}) {
            // A side without an account loses all four of its cells.
            if (!je_udaj(r(i, o)))
                for (int c = o; c < o + 4; ++c)
                    r.vymaz(i, c);
            // The fourth cell of a side survives only if its account requires it.
            if (!t.vykonNutny(int(framework::na_cele_cislo(r(i, o)))))
                r.vymaz(i, o + 3);
        }
        // KalkJed is shared by both sides, so it is cleared only when neither account needs it.
        if (!t.vykonNutny(int(framework::na_cele_cislo(r(i, sl::MdSu)))) && !t.vykonNutny(int(framework::na_cele_cislo(r(i, sl::DalSu)))))
            r.vymaz(i, sl::KalkJed);
        if (!radekSFakturou(r, i, t))
            r.vymaz(i, sl::Cfa);
    }
}

// Joins the eight cells from MdSu onwards, debit and then credit, each with its width from sirky.
// The key relies on these columns being adjacent; moving one changes the keys and so the texts
// found.
QString klicTextu(const Mrizka &r, int i)
{
    static const int sirky[8] = {3, 3, 2, 3, 3, 3, 2, 3};
    QString k;
    for (int c = 0; c < 8; ++c)
        k += doplnNulami(framework::na_cele_cislo(r(i, sl::MdSu + c)), sirky[c]);
    return k;
}

// Replaces whatever text the row already has.
void dosad_text(Mrizka &r, int radek, const Seznamy &s)
{
    r(radek, sl::Text) = s.predsazenyText(klicTextu(r, radek));
}

// Takes the nearest filled number above; if there is none, the row stays as it is.
void Dosad_cislo_faktury(Mrizka &r, int radek)
{
    for (int i = radek - 1; i >= 1; --i)
        if (je_udaj(r(i, sl::Cfa))) {
            r(radek, sl::Cfa) = r(i, sl::Cfa);
            return;
        }
}

// The first row has nothing above it, so a slash there stays. True tells the caller that the cell
// changed.
bool kopiruj_text_shora(Mrizka &r, int radek, int sloupec)
{
    if (radek < 2 || r(radek, sloupec) != QLatin1String("/"))
        return false;
    r(radek, sloupec) = r(radek - 1, sloupec);
    return true;
}

// Ten days after issue. 25 January gives day 35, less 31 is 4 February; 25 December moves on to 4
// January of the next year. Ten days are shorter than any month, so one carry is enough. An
// invalid date stays invalid.
QDate splatnost(const QDate &vystaveno)
{
    if (!vystaveno.isValid())
        return {};
    int den = vystaveno.day() + 10;
    int mesic = vystaveno.month();
    int rok = vystaveno.year();
    static const int delky[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int delka = mesic == 2 ? (rok % 4 == 0 ? 29 : 28) : delky[mesic];
    if (den > delka) {
        den -= delka;
        if (++mesic > 12) {
            mesic = 1;
            ++rok;
        }
    }
    return QDate(rok, mesic, den);
}

// Empties a document for the next one. With h.vycistit the grids are cleared whole; without it the
// cells likely to repeat, such as accounts, are kept.
void vycisti_displej(Doklad &d, int rezim)
{
    HlavickaDokladu &h = d.hlavicka;
    // The column counts 14, 5 and 9 in these loops repeat pocetSloupcu and must change together
    // with it.
    for (int i = 1; i <= kRadkuDokladu; ++i)
        for (int c = 1; c <= 14; ++c)
            if (h.vycistit || c == sl::Castka || c >= sl::Cfa)
                d.radky.vymaz(i, c);
    // Partner and address go in both cases, so the next document cannot inherit them.
    h.partner = QStringLiteral("0");
    for (QString &a : h.adresa)
        a.clear();
    h.psc.clear();
    d.partneri.fill(PartnerRadku{});
    d.panel.vymazPoZapisu();
    d.panel.dic.clear();
    Faktura &f = d.faktura;
    f.castka.clear();
    for (QString &t : f.dan)
        t.clear();
    f.cislo.clear();
    if (h.vycistit) {
        f.au.clear();
        f.st.clear();
    }
    for (int i = 1; i <= kRadkuZaloh; ++i)
        for (int c = 1; c <= 5; ++c)
            if (h.vycistit || c == zl::Castka || c == zl::Cfa)
                f.zalohy.vymaz(i, c);
    for (int i = 1; i <= kRadkuDokladu; ++i)
        for (int c = 1; c <= 9; ++c)
            if (h.vycistit || c == rz::Castka || c >= rz::KalkJed)
                f.rozpis.vymaz(i, c);
    // Mode 1 raises the number if zvysovat is set, 127 to 128; leading zeros are not kept. Mode 2
    // resets it to 0, and other modes leave it alone.
    if (rezim == 1 && h.zvysovat)
        h.doklad = QString::number(framework::na_cele_cislo(h.doklad) + 1);
    else if (rezim == 2)
        h.doklad = QStringLiteral("0");
}

} // namespace ledger
