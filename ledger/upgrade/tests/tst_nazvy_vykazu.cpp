// The statement definitions through the upgrade: every row keeps, or gets back, the text the
// delivered definitions give it.
#include "framework/upgrade/data_upgrade.h"
#include "ledger/statements/statement_lines.h"
#include "pomocne.h"

#include <QFile>

namespace {

using namespace zt_upgrade;
using ledger::statements::RadekDefinice;

// Parses the delivered template from the source tree with the ledger's own parser, so the tests
// compare against the real definitions and not a copy. A template that can't be read or parsed
// records a failure here and yields an empty list, which SetUp then stops on.
std::vector<RadekDefinice> dodane()
{
    QFile f(zt::sourcePath(QStringLiteral("templates/vykazy/VykazyH_2016.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    auto r = ledger::statements::rozeberVzor(QString::fromUtf8(f.readAll()));
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : std::vector<RadekDefinice>{};
}

// Section, line and designation joined, such as "Z 7 B.". The same text serves as the map key and
// as the row's name in a failure message.
QString klic(const RadekDefinice &d)
{
    return QStringLiteral("%1 %2 %3").arg(d.Sekce).arg(d.Radek).arg(d.Oznaceni);
}

class NazvyVykazu : public StaraFirma {
protected:
    void SetUp() override
    {
        StaraFirma::SetUp();
        vzor = dodane();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test
        // compares against an empty template.
        ASSERT_FALSE(vzor.empty());
        db::Database u(ucet());
        ledger::statements::zapisDefinici(u, QStringLiteral("VykazyH"), vzor);
    }
    // Addresses the row by section and line, because the designation "B." occurs in more than one
    // section.
    void nazev(const char *sekce, int radek, const QString &text) const
    {
        db::Database(ucet()).exec(QStringLiteral("UPDATE VykazyH SET Nazev = :n WHERE Sekce = :s AND Radek = :r"),
                                  {{QStringLiteral("n"), text}, {QStringLiteral("s"), QString::fromLatin1(sekce)},
                                   {QStringLiteral("r"), radek}});
    }
    // Every row whose text differs from the delivered one, as "section line designation: text".
    std::string odchylky() const
    {
        db::Database u(ucet());
        const std::vector<RadekDefinice> radky = ledger::statements::nactiDefinice(u);
        // The loop below walks only the stored rows, so a row lost from the table would show up in
        // this count alone.
        EXPECT_EQ(radky.size(), vzor.size());
        std::map<QString, QString> ma;
        for (const RadekDefinice &d : vzor)
            ma[klic(d)] = d.Nazev;
        QStringList out;
        for (const RadekDefinice &d : radky)
            if (ma[klic(d)] != d.Nazev)
                out << klic(d) + QStringLiteral(": ") + d.Nazev;
        return out.join(QLatin1Char('\n')).toStdString();
    }
    QString nazevB(const char *sekce) const
    {
        return radky(ucet(), QStringLiteral("SELECT Nazev FROM VykazyH WHERE Oznaceni = 'B.' AND Sekce = '%1'")
                                 .arg(QLatin1String(sekce)))
            .at(0)
            .value(0)
            .toString();
    }

    std::vector<RadekDefinice> vzor;
};

TEST_F(NazvyVykazu, EveryStepLeavesTheDeliveredTexts)
{
    const framework::VysledekAktualizace v = framework::dmUpdate().aktualizuj();
    ASSERT_EQ(v.stav, framework::StavAktualizace::Aktualni) << v.zprava.toStdString();
    EXPECT_EQ(odchylky(), "");
    // Literal texts for the three "B." rows, so the check doesn't rest on the template alone.
    EXPECT_EQ(nazevB("A"), QStringLiteral("Stálá aktiva"));
    EXPECT_EQ(nazevB("P"), QStringLiteral("Rezervy"));
    EXPECT_EQ(nazevB("Z"), QStringLiteral("Změna stavu zásob vlastní činnosti (+/-)"));
}

// A company the earlier step renamed gets both rows back; a text the user typed since stays.
TEST_F(NazvyVykazu, RowsRenamedByTheEarlierStepGetTheirTextsBack)
{
    for (const bool vlastni : {false, true}) {
        SCOPED_TRACE(vlastni ? "renamed by the user" : "renamed by the upgrade");
        // Both passes use the same company; setting the version back to 6 makes the step
        // registered for 6 due again.
        nastavVerzi(6);
        nazev("P", 101, QStringLiteral("Stálá aktiva"));
        nazev("Z", 7, vlastni ? QStringLiteral("Změna stavu zásob") : QStringLiteral("Stálá aktiva"));

        const framework::VysledekAktualizace v = framework::dmUpdate().aktualizuj();
        ASSERT_EQ(v.stav, framework::StavAktualizace::Aktualni) << v.zprava.toStdString();
        EXPECT_EQ(verze(), framework::TdmUpdate::AktualniVerze);
        // The step replaces only the exact text "Stálá aktiva", so in the second pass line Z 7
        // keeps the user's words and is the one deviation listed, while P 101 is repaired in both.
        EXPECT_EQ(odchylky(), vlastni ? "Z 7 B.: Změna stavu zásob" : "");
        // Once done, the step does not run again.
        nazev("P", 101, QStringLiteral("Stálá aktiva"));
        EXPECT_EQ(framework::dmUpdate().aktualizuj().stav, framework::StavAktualizace::Aktualni);
        // The wrong text surviving is the proof: had the step run again, it would have turned this
        // row into "Rezervy".
        EXPECT_EQ(nazevB("P"), QStringLiteral("Stálá aktiva"));
        // Puts the delivered texts back, so the next pass starts from the same table.
        nazev("P", 101, QStringLiteral("Rezervy"));
        nazev("Z", 7, QStringLiteral("Změna stavu zásob vlastní činnosti (+/-)"));
    }
}

} // namespace
