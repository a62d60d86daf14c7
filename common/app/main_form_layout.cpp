// The eight agenda tabs of the main window: columns of 296 x 50 buttons, one per action.
// Only the actions this program handles are live; the rest are shown disabled.
#include "common/app/main_form.h"

#include "framework/forms/form_actions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace common {

namespace {

using Sloupec = std::vector<const char *>;

// One agenda tab as data. The caption nazev becomes the tab text, and kategorie is stored on each
// button and used in the object names of the disabled ones. Each entry of sloupce becomes one
// scroll area, left to right.
struct Zalozka {
    const char *nazev;
    const char *kategorie;
    std::vector<Sloupec> sloupce;
    // The default lets an entry leave the foot out; here "Mzdy" alone fills it.
    Sloupec pata{}; // at the foot of the last column
};

// The live buttons: caption -> action.
struct Ziva {
    // Must equal the caption in zalozky() character for character, because zivaAkce finds the
    // action by comparing the two; a caption changed in one place only turns its button into a
    // disabled one.
    const char *text;
    // The QAction's object name, as naplnZalozku looks it up among the window's children.
    const char *akce;
};
// The match is by caption alone, not by tab. A caption such as "Roční převod", which stands on
// five tabs, would go live on all of them with the same action if it were added here.
const Ziva kZive[] = {{"Účtová osnova", "acUctovaOsnova"},
                      {"Výkony", "acVykony"},
                      {"Stroje", "acStroje"},
                      {"Nastavení složek", "AcObNastaveniSlozek"},
                      {"Reindexace", "acObReindexaceDatovychSouboru"}};

// The position in this list is the tab index: vytvorZalozky adds the pages in this order and
// naplnZalozku reads the entry back by index. Inserting a tab therefore shifts the ones after it.
const std::vector<Zalozka> &zalozky()
{
    // Built on the first call and kept for the run, so the references handed out stay valid.
    static const std::vector<Zalozka> z{
        {"Program", "", {{"Vzdálená pomoc", "Zálohování", "Nápověda"}}},
        {"Účetnictví", "UC",
         {{"Základní parametry", "Adresář", "Účtová osnova", "Výkony", "Střediska", "Předsazované texty",
           "Souvztažnosti", "Náklady minulého roku", "Výstupy"},
          {"Měsíční účtování", "Prohlížení", "Zápočty", "Úplná kontrola", "Tisk dokladů", "Roční převody",
           "Dohrání účetních položek", "Vstup do saldokonta", "Pohledávky a závazky", "Univerzální výstup",
           "Cizí měna"},
          {"Nedokončená výroba", "Rozpuštění režií", "Kalkulace", "DPH", "Kontrolní hlášení", "Souhrnné hlášení",
           "Peněžní tok", "Podnikové výkazy", "Portál EPO"}}},
        {"Mzdy", "MZ",
         {{"Pracovníci", "Stroje", "Fixní položky", "Externí vstup", "Pojištění a fondy", "Pracovní kalendář",
           "Evidence docházky", "Nastavení mezd", "Parametry výplatní listiny", "Účetní předpis"},
          {"Hrubé mzdy a náhrady", "Výpočet výplat", "Prohlížení mezd", "Zúčtování mezd", "Zúčtování mechanizace",
           "Uzávěrky", "Průměry na náhrady", "Průměry na nemoc", "ePortál pro původní podání", "Roční převod",
           "Složka výstupů"},
          {"Základní měsíční chody", "Položková statistika", "Sumární statistika",
           "Mzdové listy a seznamy pracovníků", "Hromadné oznamení zdrav. poj.", "Zápočtové listy",
           "Sumář podle středisek", "Výpočet daně a daňového zvýhodnění", "Přehled o výši pojistného"},
          {"Atributy", "Načtení identifikačních údajů", "Doregistrace zaměstnavatele", "Nastavení zaměstnavatele",
           "Dotazník zaměstnance", "Personalistika", "Registrace zaměstnance", "Nastavení měsíčního hlášení",
           "Měsíční hlášení"}},
         {"ePortál JMHZ", "Pokyny k vyplnění MH", "Katalog kontrol MH"}},
        {"Majetek", "MA",
         {{"DM Aktualizace", "DM Zúčtování", "DM Tisk", "DDM Místnosti", "DDM Osoby a skupiny", "DDM aktualizace",
           "DDM Tisk", "DDM Výběry"},
          {"Inventurní soupis a místní seznam", "Roční převod", "Převod HIM do DHIM"}}},
        {"Faktury", "FA",
         {{"Adresy", "Vlastní bankovní účty", "Roční převod"},
          {"Fakturace", "Faktura skladová", "Zrušení skladové fakturace", "Odběrná místa", "Archiv faktur",
           "Úroky z prodlení", "Neskladové položky"},
          {"Aktualizace", "Bankovní příkazy", "Tisk", "Servisní chody", "Kontrola na účetnictví"}}},
        {"Zásoby", "ZA",
         {{"Nastavení parametrů", "Materiálové skupiny", "Druhy pohybů", "Ceník a skladové karty",
           "Tisk skladových dokladů", "Prohlížení pohybů", "Zadávání měsíčních pohybů", "Účetní předpis",
           "Zúčtování zásob"},
          {"Tisk ceníku", "Tisk pohybů", "Inventurní soupis", "Dohrání souborů", "Roční převod",
           "Kontrola stavu zásob"}}},
        {"Zivuzid", "ZV",
         {{"Zadávání pohybů", "Prohlížení", "Seznamy dokladů", "Ruční doplnění hodnot", "Dodavatelé a odběratelé",
           "Druhy pohybů", "Stáje", "Kategorie", "Evidence hromadná", "Evidence položková"},
          {"Účetní předpis", "Zúčtování měsíčních pohybů", "Plán odpisů", "Roční daňové odpisy",
           "Změna daňových odpisů", "Změna účetních odpisů", "Roční převod", "Deník zvířat", "Statistika pohybů",
           "Položkové seznamy", "Krmné dny"},
          {"ÚE skotu", "Stájový registr skotu", "ÚE prasat", "Stájový registr prasat", "Nastavení",
           "Smazat záznamy v měsíci"}}},
        {"Obslužné", "OB",
         {{"Nastavení složek", "Reindexace", "Vymazání pracovních souborů", "Export dat", "Založit novou firmu",
           "Založit vzorovou osnovu", "Konsolidace firem", "Export dat do Firebirdu", "Tabulky"},
          {"Založit účtový rozvrh s účty", "Opravit adresu v saldokontu", "Hromadná oprava účetních záznamů",
           "Smazat blok záznamů", "Adresy bez pohybů", "Účty bez obratu", "Výkony bez obratu",
           "Parametry Rozvaha / Výsledovka", "Založení Cash Flow", "Textový soubor obratů účtů",
           "Export účetních případů", "Změnit měsíc zúčtování", "Rezortní výkazy nákladů a výnosů"},
          {"MA Spojit dva dílčí soubory", "MA Textový soubor DM", "MA Zrušit daňové hodnoty", "ZA Zrušit pohyby",
           "MZ Aktualizovat volitelná hlediska", "MZ Tisk základních dokumentů",
           "MZ Dohrání účtů do fixních položek", "MZ Řídící soubor mzdy", "MZ Informační systém o platech"},
          {"Česká pošta"}}},
    };
    return z;
}

// Returns the action name for a live caption, or nullptr, which naplnZalozku takes as the sign to
// make a disabled button.
const char *zivaAkce(const QString &text)
{
    for (const Ziva &z : kZive)
        if (text == QString::fromUtf8(z.text))
            return z.akce;
    return nullptr;
}

} // namespace

// The columns' frames are made at once, so that the window's minimum size is the same before a
// tab is first shown; the buttons, whose sizes cost most of the start, come on the first show.
void TfrmSpolecneHlavni::vytvorZalozky()
{
    for (const Zalozka &z : zalozky()) {
        auto *stranka = new QWidget(pcModuly);
        // The count is read before addTab, so the number in the name is the index the page is
        // about to get: pg0 for the first.
        stranka->setObjectName(QStringLiteral("pg%1").arg(pcModuly->count()));
        auto *radek = new QHBoxLayout(stranka);
        for (size_t s = 0; s < z.sloupce.size(); ++s) {
            auto *svitek = new QScrollArea(stranka);
            svitek->setWidgetResizable(true);
            // The fixed width leaves 40 px beside a 296 px button for margins and a vertical
            // scroll bar. It also keeps the page's minimum width from depending on buttons that
            // are added later.
            svitek->setFixedWidth(296 + 40);
            radek->addWidget(svitek);
        }
        // No page has been added yet on the first pass, so the first tab alone gets the read-only
        // text field, which takes the width left over by its columns.
        if (pcModuly->count() == 0) {
            auto *memo = new QPlainTextEdit(stranka);
            memo->setObjectName(QStringLiteral("mmProgram"));
            memo->setReadOnly(true);
            radek->addWidget(memo, 1);
        } else {
            // Takes up the spare width, so the columns stay at the left.
            radek->addStretch();
        }
        pcModuly->addTab(stranka, QStringLiteral("   %1   ").arg(QString::fromUtf8(z.nazev)));
    }
    // Until here the vector is empty, so a naplnZalozku call made while the pages are being added
    // would return at its range check.
    m_naplnena.assign(zalozky().size(), false);
}

void TfrmSpolecneHlavni::naplnZalozku(int index)
{
    // The range check also covers -1, for no current tab, and the agenda tab, whose index 8 lies
    // past the eight flags. A tab already filled is left as it is.
    if (index < 0 || index >= int(m_naplnena.size()) || m_naplnena[index])
        return;
    // Set before the buttons are made, so a repeated call during the work cannot build them twice.
    m_naplnena[index] = true;
    const Zalozka &z = zalozky()[index];
    const QString kategorie = QString::fromLatin1(z.kategorie);
    // Counts the disabled buttons only, across all columns of the tab. On "Účetnictví" the first
    // two captions become btUC1 and btUC2, "Účtová osnova" and "Výkony" take no number, and
    // "Střediska" is btUC3.
    int cislo = 0;
    auto tlacitko = [&](const char *caption, QWidget *rodic) {
        const QString text = QString::fromUtf8(caption);
        QPushButton *b = nullptr;
        if (const char *akce = zivaAkce(text)) {
            // The window's actions must exist under the names in kZive before the tab is filled,
            // since the object name is read from the result at once.
            QAction *a = findChild<QAction *>(QString::fromLatin1(akce));
            // mid(2) drops the two-letter prefix whatever its case: acStroje gives btStroje and
            // AcObNastaveniSlozek gives btObNastaveniSlozek.
            b = framework::tlacitkoAkce(a, rodic, QStringLiteral("bt") + a->objectName().mid(2));
            b->setText(text);
        } else {
            b = new QPushButton(text, rodic);
            // "Program" has an empty category, so its buttons are named btPR1, btPR2 and so on.
            b->setObjectName(QStringLiteral("bt%1%2").arg(kategorie.isEmpty() ? QStringLiteral("PR") : kategorie).arg(++cislo));
            b->setEnabled(false);
        }
        b->setFixedSize(296, 50);
        b->setProperty("Kategorie", kategorie);
        return b;
    };
    // The scroll areas were created in column order as direct children of the page, so the s-th
    // one belongs to column s. The search stops at direct children to keep anything nested out of
    // that numbering.
    const QList<QScrollArea *> svitky = pcModuly->widget(index)->findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly);
    for (size_t s = 0; s < z.sloupce.size(); ++s) {
        auto *obsah = new QWidget;
        auto *sloupec = new QVBoxLayout(obsah);
        for (const char *caption : z.sloupce[s])
            sloupec->addWidget(tlacitko(caption, obsah));
        // The stretch goes in before the foot, which pushes the column's buttons up and the foot
        // to the bottom.
        sloupec->addStretch();
        if (s + 1 == z.sloupce.size())
            for (const char *caption : z.pata)
                sloupec->addWidget(tlacitko(caption, obsah));
        // Handed over only once the layout is filled, because QScrollArea shows the content at
        // this call and a layout added later could leave it hidden. The scroll area owns the
        // widget from here on.
        svitky[int(s)]->setWidget(obsah);
    }
}

} // namespace common
