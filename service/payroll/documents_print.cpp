/*
 * Builds four printable employee documents, three contracts and a salary statement, as reports
 * whose whole content sits in one title band. Each builder creates an empty report, then drives a
 * small layout helper that keeps a vertical cursor in millimetres: drawing puts items at the
 * cursor and separate calls move it down. The values come from a map keyed by field name, and each
 * printed value carries that key as its item name. The contracts share their heading, standard
 * clauses and signature block, while the salary statement lays out its own. The helper must close
 * the band last, because the band height is taken from where the cursor ended.
 */
#include "service/payroll/documents_print.h"

namespace service {

namespace {

constexpr double R = 5; // line height, mm

// Places the items of a title band line by line.
class Sazec {
public:
    // Keeps references to the report's band and to the value map, so both must outlive this
    // object. The builders ensure this by declaring the report before it and receiving the map
    // from their caller.
    Sazec(report::Report &r, const HodnotyDokumentu &h)
        : m_band(r.title(10)), m_sirka(r.page().printableWidth()), m_h(h) {}

    double sirka() const { return m_sirka; }
    // Draws at the cursor without moving it, so several calls in a row fill one printed line from
    // left to right until dalsi() is called. The item is returned so that the caller can chain
    // alignment, size or a name.
    report::Item &text(double x, double w, const QString &t) { return m_band.text(x, m_y, w, R, t); }
    report::Item &text(double x, double w, const char *t) { return text(x, w, QString::fromUtf8(t)); }
    // Looks the value up by field name and gives the item that same name, so a value can be traced
    // back to its input. A key absent from the map gives an empty string rather than an error. The
    // suffix za joins the value inside the same item: "100" with " %" prints as "100 %".
    report::Item &pole(double x, double w, const char *jmeno, const QString &za = {})
    {
        const QString n = QString::fromLatin1(jmeno);
        return m_band.text(x, m_y, w, R, m_h.value(n) + za).named(n).bold();
    }
    report::Item &nadpis(const char *t, double pt)
    {
        // The height follows the font size: 14 and 12 pt headings take 8 mm, a 10 pt one takes 6
        // mm. Unlike text(), this call moves the cursor past what it drew.
        const double v = pt > 10 ? 8 : 6;
        report::Item &i = m_band.text(0, m_y, m_sirka, v, QString::fromUtf8(t)).center().bold().sized(pt);
        m_y += v;
        return i;
    }
    void radek(const char *t) { text(0, m_sirka, t); dalsi(); }
    // The strings are already broken into printed lines, and nothing here wraps them again, so a
    // changed text has to be split by hand. Two lines move the cursor by 2 × 5 + 2 = 12 mm, the
    // last 2 mm being the gap after the paragraph.
    void odstavec(std::initializer_list<const char *> radky)
    {
        for (const char *t : radky)
            radek(t);
        dalsi(2);
    }
    // Moves the cursor by one text line unless told otherwise. Callers pass R plus a few
    // millimetres to end a line and leave a gap in one step.
    void dalsi(double o = R) { m_y += o; }
    void cara(double x1, double x2) { m_band.line(x1, m_y, x2, m_y); }
    // Leaves the cursor on the signature line, which lets two signatures stand side by side. The
    // caption reaches from 1 to 6 mm below the line, so the caller has to move R + 1 afterwards to
    // get past it.
    void podpis(double x, double w, const char *kdo)
    {
        m_band.line(x, m_y, x + w, m_y);
        m_band.text(x, m_y + 1, w, R, QString::fromUtf8(kdo)).center();
    }
    // Fixes the band height from the cursor plus a 2 mm margin. Anything placed lower after this
    // call would lie outside the height set here.
    void konec() { m_band.setHeight(m_y + 2); }

private:
    report::Band &m_band;
    double m_sirka;
    const HodnotyDokumentu &m_h;
    double m_y = 0;
};

// The form name is read as Latin-1 and so has to stay plain ASCII, while the title is read as
// UTF-8 because it holds Czech letters.
std::unique_ptr<report::Report> novy(const char *form, const char *titul)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QString::fromLatin1(form));
    r->setTitle(QString::fromUtf8(titul));
    return r;
}

// Title, the parties and the document's name in the accusative.
void hlavicka(Sazec &s, const char *nadpis, const char *podNadpisem, const char *akuzativ)
{
    s.nadpis(nadpis, 14);
    // A null subtitle takes up no space. With one, the heading block ends at 73 mm, without one at
    // 67 mm, and the body simply continues from there.
    if (podNadpisem)
        s.nadpis(podNadpisem, 10);
    s.dalsi(4);
    const std::pair<const char *, const char *> strany[] = {{"Organizace:", "Edit16"}, {"zastoupená:", "Edit17"}};
    for (const auto &[popis, pole] : strany) {
        s.text(0, 35, popis);
        s.pole(35, s.sirka() - 35, pole);
        s.dalsi();
    }
    s.dalsi(2);
    s.radek("a");
    s.dalsi(2);
    s.text(0, 35, "pan / paní");
    s.pole(35, s.sirka() - 35, "Edit11");
    s.dalsi();
    // Three label and value pairs share this line. Each x is the end of the item before it, plus 2
    // mm between pairs: the first pair ends at 50, the next label starts at 52. The last value
    // takes whatever width remains after 149 mm.
    s.text(0, 20, "narozen (a):");
    s.pole(20, 30, "Edit13");
    s.text(52, 20, "rodné číslo:");
    s.pole(72, 30, "Edit14");
    s.text(104, 45, "evidenční číslo obč. průkazu:");
    s.pole(149, s.sirka() - 149, "Edit15");
    s.dalsi();
    s.text(0, 35, "trvalé bydliště:");
    s.pole(35, s.sirka() - 35, "Edit12");
    s.dalsi(R + 2);
    s.radek("uzavírají tuto");
    s.dalsi(2);
    s.nadpis(akuzativ, 12);
    s.dalsi(4);
}

// The place and date line and both signatures.
void zaver(Sazec &s)
{
    s.dalsi(4);
    s.pole(0, s.sirka(), "Edit18");
    // The 20 mm beyond the text line is the room for signing by hand above the two signature
    // lines.
    s.dalsi(R + 20);
    s.podpis(0, 70, "podpis zaměstnance");
    s.podpis(s.sirka() - 70, 70, "podpis zaměstnavatele");
    s.dalsi(R + 1);
    s.konec();
}

// The first sentence runs across a radek() and the paragraph after it, so no gap appears in its
// middle. With ukol set, the second line goes on with the sentence about the agreed deadline,
// hence the different line ending; the clause then takes 17 mm instead of 12.
void povinnosti(Sazec &s, bool ukol)
{
    s.radek("Zaměstnanec se zavazuje vykonávat práce svědomitě, řádně podle sjednaných podmínek a v souladu s předpisy");
    if (!ukol) {
        s.odstavec({"vztahujícími se na jejich výkon, zejména s předpisy k zajištění bezpečnosti a ochrany zdraví při práci."});
        return;
    }
    s.odstavec({"vztahujícími se na jejich výkon, zejména s předpisy k zajištění bezpečnosti a ochrany zdraví při práci. Pracovní",
                "úkol musí být proveden ve sjednané lhůtě, jinak může zaměstnavatel od dohody ustoupit."});
}

void odpovednostAUdaje(Sazec &s)
{
    s.odstavec({"Zaměstnanec odpovídá zaměstnavateli za škody stejně jako zaměstnanec v pracovním poměru. Zaměstnavatel",
                "odpovídá zaměstnanci za škodu stejně jako zaměstnancům v pracovním poměru."});
    s.odstavec({"Zaměstnanec je povinen neprodleně informovat zaměstnavatele o změně osobních údajů, které zaměstnavateli",
                "poskytl. Zaměstnavatel se zavazuje zajistit ochranu těchto údajů před zneužitím."});
}

// The two field names are parameters because each agreement has its own input fields for the same
// clause: Edit36 and Edit37 in one, Edit47 and Edit48 in the other.
void ujednaniAUcet(Sazec &s, const char *ujednani, const char *ucet)
{
    s.text(0, 25, "Další ujednání:");
    s.pole(25, s.sirka() - 25, ujednani);
    s.dalsi();
    s.text(0, 75, "Zaměstnanec žádá o poukazování odměny na účet č.:");
    s.pole(75, s.sirka() - 75, ucet);
    s.dalsi(R + 2);
}

void zaverDohody(Sazec &s)
{
    s.odstavec({"Ostatní práva a povinnosti smluvních stran, vyplývající z této dohody, se řídí ustanoveními zákoníku práce",
                "a dalšími předpisy upravujícími pracovněprávní vztahy."});
    s.odstavec({"Obě smluvní strany potvrzují svým podpisem autentičnost této dohody. Zároveň smluvní strany prohlašují,",
                "že si tuto dohodu přečetly a že nebyla ujednána v tísni ani za jinak jednostranně nevýhodných podmínek."});
}

} // namespace

std::unique_ptr<report::Report> TForm63(const HodnotyDokumentu &h)
{
    auto r = novy("TForm63", "Pracovní smlouva.");
    Sazec s(*r, h);
    hlavicka(s, "PRACOVNÍ  SMLOUVA", "hlavní", "PRACOVNÍ  SMLOUVU");
    const double x = 70;
    const std::pair<const char *, const char *> body[] = {
        {"1.  Zaměstnanec nastoupí do práce dne:", "Edit21"},
        {"2.  Jako (uvede se druh práce, funkce):", "Edit22"},
        {"3.  Pracovní poměr se sjednává na dobu:", "Edit23"},
        {"4.  Zkušební doba:", "Edit24"},
        {"5.  Místo výkonu práce bude:", "Edit25"},
    };
    // Each numbered point takes 7 mm, so the five rows use 35 mm. A new single-line point needs
    // just an entry in the table, but the numbers are part of the texts and the later points would
    // have to be renumbered.
    for (const auto &[popis, pole] : body) {
        s.text(0, x, popis);
        s.pole(x, s.sirka() - x, pole);
        s.dalsi(R + 2);
    }
    s.odstavec({"6.  Před uzavřením pracovní smlouvy zaměstnavatel seznámil zaměstnance s právy a povinnostmi, které pro něho",
                "z pracovní smlouvy vyplývají a s pracovními a mzdovými podmínkami, za nichž má práci konat. Při nástupu do",
                "práce musí být zaměstnanec rádně seznámen s předpisy k zajištění bezpečnosti a ochrany zdraví při práci",
                "a s protipožárními předpisy, jež musí při své práci dodržovat."});
    s.odstavec({"7.  Zaměstnanec je povinen podle pokynů zaměstnavatele konat osobně, svědomitě a řádně práce přidělené podle",
                "pracovní smlouvy ve stanovené pracovní době, řídit se pokyny svých vedoucích a příslušnými předpisy."});
    s.text(0, x, "8.  Další ujednání:");
    s.pole(x, s.sirka() - x, "Edit26");
    s.dalsi();
    // The second line of point 8 has no label and starts at the same x, so both values read as one
    // block.
    s.pole(x, s.sirka() - x, "Edit27");
    s.dalsi(R + 2);
    s.odstavec({"9.  Zaměstnanec souhlasí s vysíláním na pracovní cesty."});
    s.odstavec({"10.  Sjednaný obsah této pracovní smlouvy lze měnit, dohodnou-li se zaměstnavatel a zaměstnanec na jeho změně.",
                "Změna musí být provedena písemně."});
    s.odstavec({"11.  Ostatní práva a povinnosti smluvních stran vyplývající z této pracovní smlouvy se řídí ustanovením zákoníku",
                "práce a dalšími předpisy upravujícími pracovněprávní vztahy."});
    zaver(s);
    return r;
}

std::unique_ptr<report::Report> TForm64(const HodnotyDokumentu &h)
{
    auto r = novy("TForm64", "Dohoda o pracovní činnosti.");
    Sazec s(*r, h);
    hlavicka(s, "DOHODA  O  PRACOVNÍ  ČINNOSTI", nullptr, "DOHODU  O  PRACOVNÍ  ČINNOSTI");
    s.text(0, 57, "Zaměstnanec se zavazuje vykonávat od");
    s.pole(57, 30, "Edit31");
    s.text(89, 8, "do:");
    s.pole(97, 30, "Edit32");
    s.dalsi();
    s.text(0, 20, "tyto práce:");
    s.pole(20, s.sirka() - 20, "Edit33");
    s.dalsi(R + 2);
    s.text(0, 35, "Sjednaný rozsah práce:");
    // The number is right-aligned in a box ending at 60 mm, which keeps it next to its unit at 62
    // mm whatever its length. The amount below works the same way, ending at 35 mm with "Kč" at
    // 37.
    s.pole(35, 25, "Edit34").right();
    s.text(62, 20, "hodin.");
    s.dalsi();
    s.radek("Zaměstnanec bude konat práce osobně a odpracované hodiny bude vykazovat na samostatném výkaze.");
    s.dalsi(2);
    s.radek("Za uvedenou pracovní činnost byla účastníky dohody sjednána odměna ve výši");
    s.pole(0, 35, "Edit35").right();
    s.text(37, 8, "Kč");
    s.text(45, 20, "brutto,");
    s.dalsi();
    s.radek("která je splatná ve výplatním termínu stanoveném zaměstnavatelem.");
    s.dalsi(2);
    povinnosti(s, false);
    odpovednostAUdaje(s);
    ujednaniAUcet(s, "Edit36", "Edit37");
    s.odstavec({"Výkon práce nepřekročí polovinu stanovené týdenní pracovní doby."});
    zaverDohody(s);
    zaver(s);
    return r;
}

std::unique_ptr<report::Report> TForm65(const HodnotyDokumentu &h)
{
    auto r = novy("TForm65", "Dohoda o provedení práce.");
    Sazec s(*r, h);
    hlavicka(s, "DOHODA  O  PROVEDENÍ  PRÁCE", nullptr, "DOHODU  O  PROVEDENÍ  PRÁCE");
    s.text(0, 40, "Vymezení pracovního úkolu:");
    s.pole(45, s.sirka() - 45, "Edit41");
    s.dalsi(R + 2);
    // This line is fully packed: boxes run 0–48, 48–73, 75–83, 83–108, 110–126, 126–146 and
    // 148–168 mm. Widening one means shifting all those to its right.
    s.text(0, 48, "Pracovní úkol bude proveden od:");
    s.pole(48, 25, "Edit42");
    s.text(75, 8, "do:");
    s.pole(83, 25, "Edit43");
    s.text(110, 16, "v rozsahu");
    s.pole(126, 20, "Edit44").right();
    s.text(148, 20, "hodin.");
    s.dalsi(R + 2);
    s.radek("Za řádně provedenou práci odpovídající sjednaným podmínkám obdrží zaměstnanec odměnu ve výši");
    s.pole(0, 35, "Edit45").right();
    s.text(37, 8, "Kč");
    s.text(47, 16, "v termínu");
    s.pole(63, 40, "Edit46");
    s.dalsi(R + 2);
    s.radek("Zaměstnanec bude vykonávat pracovní úkol osobně.");
    s.odstavec({"Počet hodin nepřesáhne 300 hodin v roce a bude vykazován na samostatném výkazu."});
    povinnosti(s, true);
    odpovednostAUdaje(s);
    ujednaniAUcet(s, "Edit47", "Edit48");
    zaverDohody(s);
    zaver(s);
    return r;
}

std::unique_ptr<report::Report> TForm66(const HodnotyDokumentu &h, const std::vector<RadekVymeru> &plat)
{
    auto r = novy("TForm66", "Platový výměr");
    Sazec s(*r, h);
    const double w = s.sirka();
    s.pole(0, w, "Edit16").center().sized(10);
    s.dalsi(R + 1);
    s.cara(0, w);
    s.dalsi(1);
    s.pole(0, w, "Edit11").center().sized(10);
    s.dalsi(R + 8);
    s.nadpis("PLATOVÝ  VÝMĚR", 14);
    s.dalsi(6);
    // The sentence takes 163 mm and the date gets the rest, so the printable width has to stay
    // above 163 mm for this line to work.
    s.text(0, 163, "V souladu s právními předpisy České republiky a s vnitřními předpisy zaměstnavatele Vám s účinností od");
    s.pole(163, w - 163, "Edit51");
    s.dalsi();
    s.radek("stanovím měsíčně:");
    s.dalsi(2);
    const double x = 35;
    s.text(0, x, "v platové třídě");
    s.pole(x, 30, "Edit52");
    s.dalsi();
    s.text(0, x, "v platovém stupni");
    s.pole(x, 30, "Edit53");
    s.dalsi();
    s.text(0, x, "při pracovní úvazku");
    s.pole(x, 20, "Edit54");
    s.text(x + 22, 30, "hodin týdně");
    s.dalsi();
    s.text(0, x, "to je ");
    s.pole(x, 20, "Edit55", QStringLiteral(" %"));
    s.dalsi(R + 4);
    // The statement grows by 5 mm per salary row, and an empty list leaves just the surrounding
    // gaps. Item names count from one, so the first row gives lbNazev1 and lbCastka1.
    for (size_t i = 0; i < plat.size(); ++i) {
        s.text(20, 70, plat[i].nazev).right().named(QStringLiteral("lbNazev%1").arg(i + 1));
        s.text(90, 40, plat[i].castka).right().bold().named(QStringLiteral("lbCastka%1").arg(i + 1));
        s.dalsi();
    }
    s.dalsi(4);
    s.text(0, 40, "Poznámka - bližší rozpis:");
    s.pole(40, w - 40, "Edit57");
    s.dalsi();
    s.pole(40, w - 40, "Edit58");
    s.dalsi(R + 4);
    s.radek("Výše osobního příplatku je stanovena na základě dosažených pracovních výsledků a rozsahu plnění pracovních");
    s.odstavec({"úkolů."});
    s.radek("Organizace si vyhrazuje právo tento platový předpis změnit v případech změny skutečností (platového postupu),");
    s.odstavec({"které vedly k platovému zařazení nebo změny příslušných právních předpisů."});
    s.radek("Postup do vyššího platového stupně Vám může být přiznán za splnění podmínek nařízení vlády č. 564/2006 Sb.");
    s.text(0, 48, "ve znění platných změn, ke dni");
    s.pole(48, 40, "Edit56");
    s.dalsi(R + 20);
    s.text(0, 30, "Převzal:");
    s.podpis(w - 70, 70, "podpis zaměstnavatele");
    // Moving past the caption has to come before konec(); otherwise the band would end 2 mm under
    // the signature line and the caption would not fit in it.
    s.dalsi(R + 1);
    s.konec();
    return r;
}

} // namespace service
