/*
 * Clears and reads the VAT panel, finds the partner that applies to a general line, and supplies
 * the texts of the three control statement choices. The panel keeps a chosen entry as displayed,
 * and sekceKh, predmetKh and rezimKh cut the code from its start, so the list wording and those
 * cuts have to agree. vymazPoZapisu empties what a written row has used up, while the dates and
 * the tax number stay.
 */
#include "ledger/posting/document.h"

#include "ledger/posting/cell_predicates.h"

#include <algorithm>

namespace ledger {

void PanelDph::vymazSazby()
{
    for (int i = 0; i < 3; ++i) {
        kod[i].clear();
        dan[i] = QStringLiteral("0,00");
        zaklad[i] = QStringLiteral("0,00");
    }
    odpocet = OdpocetDph{};
}

bool OdpocetDph::maKod() const { return je_udaj(kod[0]) || je_udaj(kod[1]) || je_udaj(kod[2]); }

const PartnerRadku *Doklad::partnerRadku(int radek) const
{
    for (int i = std::min(radek, kRadkuDokladu); i >= 1; --i)
        if (partneri[size_t(i)].zadan)
            return &partneri[size_t(i)];
    for (int i = radek + 1; i <= kRadkuDokladu; ++i)
        if (partneri[size_t(i)].zadan)
            return &partneri[size_t(i)];
    return nullptr;
}

void PanelDph::vymazPoZapisu()
{
    vymazSazby();
    doklad.clear();
    banka.clear();
}

bool PanelDph::maKod() const { return je_udaj(kod[0]) || je_udaj(kod[1]) || je_udaj(kod[2]); }
QString PanelDph::sekceKh() const { return sekce.left(4).trimmed(); }
// "03 Dodání nemovité věci" gives 3; an empty choice gives 0, because toInt returns 0 when it
// cannot convert.
int PanelDph::predmetKh() const { return predmet.left(2).trimmed().toInt(); }
int PanelDph::rezimKh() const { return rezim.left(1).toInt(); }

QStringList sekceKh()
{
    // The leading spaces make the prompt's first four characters blank, so PanelDph::sekceKh
    // returns an empty section for it.
    return {QString(18, u' ') + QStringLiteral("<vyberte vhodnou sekci>"),
            QStringLiteral("A.1. Uskutečněná ZP - Přenesená daňová povinnost"),
            QStringLiteral("A.2. Přijijatá ZP - Daň přiznává příjemce"),
            QStringLiteral("A.3. Uskutečněná ZP - Zlato"),
            QStringLiteral("A.4. Uskutečněná ZP - Nad 10 tisíc Kč vč. DPH (§44 vše)"),
            QStringLiteral("A.5. Uskutečněná ZP - Do 10 tisíc Kč vč. DPH"),
            QStringLiteral("B.1. Přijatá ZP - S místem plnění v tuzemsku"),
            QStringLiteral("B.2. Přijatá ZP - Nad 10 tisíc Kč vč. DPH (§44 vše)"),
            QStringLiteral("B.3. Přijatá ZP - Do 10 tisíc Kč vč. DPH")};
}

QStringList predmetyKh()
{
    return {QStringLiteral("00 Žádné z uvedených"),
            QStringLiteral("01 Zlato"),
            QStringLiteral("03 Dodání nemovité věci"),
            QStringLiteral("04 Stavební a montážní práce"),
            QStringLiteral("05 Zboží uvedené v příloze č. 5"),
            QStringLiteral("11 Povolenky na emise skleníkových plynů"),
            QStringLiteral("12 Obiloviny a technické plodiny"),
            QStringLiteral("13 Kovy"),
            QStringLiteral("14 Mobilní telefony"),
            QStringLiteral("15 Integrované obvody"),
            QStringLiteral("16 Přenosná zaříz. pro autom. zprac. dat"),
            QStringLiteral("17 Videoherní konzole"),
            QStringLiteral("18 Certifikáty pro energie"),
            QStringLiteral("19 Elektřina"),
            QStringLiteral("20 Plyn (prodej obchodníkům)"),
            QStringLiteral("21 Telekomunikační služby")};
}

QStringList rezimyKh()
{
    return {QStringLiteral("0 - běžné plnění"), QStringLiteral("1 - § 89 ZDPH (cestovní služba)"),
            QStringLiteral("2 - § 90 ZDPH (použité zboží)")};
}

} // namespace ledger
