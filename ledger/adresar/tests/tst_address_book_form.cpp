/*
 * Drives the address book's windows as a user would, with nobody at the screen: queued handlers
 * answer the modal windows, zt::Boxes the message boxes and a local HTTP server the business
 * register. AdresarForm opens the list over FIRMA24, while its tests also write to the same data
 * through ucet; after such a write the list has to be reloaded before its model is compared.
 * AresForm works on the detail window alone, with the lookup behind it. The last test needs no
 * database at all.
 */
#include "adresarfixture.h"
#include "framework/base/company_context.h"
#include "framework/preview/report_groups_window.h"
#include "framework/testing/boxes.h"
#include "framework/forms/tkledit.h"
#include "ledger/adresar/address_book_form.h"
#include "ledger/adresar/address_detail_form.h"
#include "ledger/adresar/ares_form.h"
#include "ledger/adresar/invalid_ico_report.h"
#include "platform/io/codepage.h"
#include "platform/net/testing/testserver.h"
#include "platform/report/render.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include <QFocusEvent>

#include <deque>

using namespace ledger;

namespace {

// Answers the forms' modal windows in turn; each handler returns the window's result.
class Dialogy {
public:
    // Replaces the runner behind ui::execDialog and keeps the former one for the destructor. The
    // lambda holds this, so the runner must be put back before the object goes.
    Dialogy()
    {
        m_previous = ui::setDialogRunner([this](QDialog &d) {
            if (m_handlers.empty()) {
                // With nothing queued the window is rejected at once, so an unexpected one fails
                // the test and does not leave it waiting.
                ADD_FAILURE() << "unexpected window " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            // Taken off the queue before it runs, so a handler may open a further window that the
            // next handler answers.
            auto h = std::move(m_handlers.front());
            m_handlers.pop_front();
            return h(d);
        });
    }
    ~Dialogy()
    {
        ui::setDialogRunner(m_previous);
        // A handler left over means its window never came, and the checks inside it never ran;
        // without this line the test could still pass.
        EXPECT_TRUE(m_handlers.empty()) << "windows that never opened";
    }
    // Handlers are used first in, first out: queue them in the order the windows will open, before
    // the action that opens them.
    void pak(std::function<int(QDialog &)> h) { m_handlers.push_back(std::move(h)); }

private:
    std::deque<std::function<int(QDialog &)>> m_handlers;
    ui::DialogRunner m_previous;
};

class AdresarForm : public at::AdresarTest {
protected:
    AdresarForm()
    {
        // otevri gives the form its company first; FormShow is then called by hand, since the
        // window itself is not shown here.
        okno.otevri(framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA24")));
        okno.FormShow();
    }
    // Rows are told apart by their key, as row indexes shift with each delete, filter or new
    // order.
    qint64 klic(int row) const { return okno.model()->value(row, QStringLiteral("Pocitadlo")).toLongLong(); }
    qint64 aktualni() const { return klic(okno.grid()->currentRow()); }
    // Stands for pressing save. The handler's result alone would accept the window even with
    // saving disabled, so the action is checked first, and a failure prints the messages on
    // display.
    static int uloz(TFAdresyDet &d)
    {
        EXPECT_TRUE(d.acUlozit->isEnabled()) << d.scChyby->toPlainText().toStdString();
        return QDialog::Accepted;
    }

    // boxes and dialogy are declared before okno, so they are ready when the form is built and
    // still there when it is destroyed.
    zt::Boxes boxes;
    Dialogy dialogy;
    TFAdresy okno;
};

// Only for handlers that answer the detail window: static_cast does not check the real type.
TFAdresyDet &detail(QDialog &d)
{
    return static_cast<TFAdresyDet &>(d);
}

} // namespace

TEST_F(AdresarForm, NumbersAreProposedAndATakenOneCannotBeSaved)
{
    dialogy.pak([](QDialog &d) {
        EXPECT_EQ(detail(d).edCislo->text(), QStringLiteral("1"));
        EXPECT_EQ(detail(d).edKodBanky->text(), QStringLiteral("0"));
        detail(d).edRadek1->setText(QStringLiteral("První s.r.o."));
        return uloz(detail(d));
    });
    okno.acPridatExecute();
    ASSERT_EQ(okno.model()->rowCount(), 1);

    const auto obsazene = [](QDialog &d) {
        TFAdresyDet &f = detail(d);
        f.edRadek1->setText(QStringLiteral("Druhý s.r.o."));
        f.edCislo->setText(QStringLiteral("1"));
        // The message and the disabled action follow the typing itself, with no attempt to save.
        EXPECT_EQ(f.scChyby->toPlainText(), QStringLiteral("Číslo již existuje"));
        EXPECT_FALSE(f.scChyby->isHidden());
        EXPECT_FALSE(f.acUlozit->isEnabled());
        // A free number takes the message away and enables saving again within the same window.
        f.edCislo->setText(QStringLiteral("2"));
        EXPECT_TRUE(f.scChyby->isHidden());
        return uloz(f);
    };
    dialogy.pak(obsazene);
    okno.acPridatExecute();
    ASSERT_EQ(okno.model()->rowCount(), 2);
    EXPECT_EQ(okno.vybrana().Cislo, 2); // the cursor stands on the new row

    dialogy.pak([](QDialog &d) {
        TFAdresyDet &f = detail(d);
        EXPECT_TRUE(f.acUlozit->isEnabled()); // its own number is no clash
        f.edCislo->setText(QStringLiteral("1"));
        EXPECT_EQ(f.scChyby->toPlainText(), QStringLiteral("Číslo již existuje"));
        EXPECT_FALSE(f.acUlozit->isEnabled());
        return int(QDialog::Rejected);
    });
    okno.acUpravitExecute();
    // Read from the database and not from the list: the rejected edit has left number 2 in place.
    EXPECT_EQ(nacti(ucet, sestav_dotaz({})).back().Cislo, 2);
}

// A bank code typed as "0100" over the proposed "0" is kept with its zeros: in the detail when it
// is opened again and in the list.
TEST_F(AdresarForm, BankCodeKeepsItsLeadingZeros)
{
    // A focus event by Tab comes before the keys, so the field is entered as a user would enter
    // it. The typed 0100 must then replace the proposed 0, not join it.
    const auto napis = [](framework::TklEdit *e, const QString &text) {
        QFocusEvent vstup(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(e, &vstup);
        QTest::keyClicks(e, text);
    };
    dialogy.pak([&](QDialog &d) {
        TFAdresyDet &f = detail(d);
        f.edRadek1->setText(QStringLiteral("Banka s.r.o."));
        f.edUcet->setText(QStringLiteral("123456789"));
        EXPECT_EQ(f.edKodBanky->text(), QStringLiteral("0"));
        napis(f.edKodBanky, QStringLiteral("0100"));
        EXPECT_EQ(f.edKodBanky->text(), QStringLiteral("0100"));
        return uloz(f);
    });
    okno.acPridatExecute();
    ASSERT_EQ(okno.model()->rowCount(), 1);
    // Stored as the number 100; the leading zeros come back only when the code is turned into
    // text.
    EXPECT_EQ(nacti(ucet, sestav_dotaz({})).front().Kod_banky, 100);
    // The bank code is the last column, so its index is taken from the count.
    const int banka = okno.model()->columnCount() - 1;
    EXPECT_EQ(okno.model()->data(okno.model()->index(0, banka)).toString(), QStringLiteral("0100"));

    dialogy.pak([](QDialog &d) {
        EXPECT_EQ(detail(d).edKodBanky->text(), QStringLiteral("0100"));
        return int(QDialog::Rejected);
    });
    okno.acUpravitExecute();

    // Zero stays a single "0", while the other codes are padded to four digits: 20 gives "0020"
    // and 5500 stays as it is.
    for (const auto &[kod, text] : {std::pair{0, "0"}, std::pair{100, "0100"}, std::pair{800, "0800"},
                                    std::pair{5500, "5500"}, std::pair{20, "0020"}})
        EXPECT_EQ(text_kodu_banky(kod), QString::fromLatin1(text));
}

TEST_F(AdresarForm, DeletingAsksAndLeavesTheCursorOnTheRowBefore)
{
    const qint64 a = pridej(1, QStringLiteral("Alfa")), b = pridej(2, QStringLiteral("Beta")),
                 c = pridej(3, QStringLiteral("Gama")), d = pridej(4, QStringLiteral("Delta"));
    // The rows were inserted past the form, so its list has to be read again before the cursor can
    // stand on one.
    okno.sestav_dotaz();
    // The answer is set before the action runs, because the question is asked and answered inside
    // acSmazatExecute.
    boxes.no();
    okno.acSmazatExecute();
    EXPECT_EQ(okno.model()->rowCount(), 4);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat záznam?"));
    // "No" is the default button, so pressing Enter without reading deletes nothing.
    EXPECT_EQ(boxes.shown().back().defaultButton, QMessageBox::No);

    boxes.yes();
    okno.acSmazatExecute(); // the first row
    // There is no row before the first one, so the cursor stays at index 0, where the second entry
    // now stands.
    EXPECT_EQ(okno.grid()->currentRow(), 0);
    EXPECT_EQ(aktualni(), b);

    // b, c and d are left, so index 2 is the last row; deleting it moves the cursor back to c.
    okno.grid()->setCurrentRow(2);
    ASSERT_EQ(aktualni(), d);
    boxes.yes();
    okno.acSmazatExecute();
    EXPECT_EQ(aktualni(), c);
    EXPECT_EQ(okno.model()->rowCount(), 2);
    // rowOf answers -1 for a key that the model no longer holds.
    EXPECT_EQ(okno.model()->rowOf(QStringLiteral("Pocitadlo"), a), -1);
}

TEST_F(AdresarForm, FilterTextsAreLiteralAndANewRowHiddenByThemClearsThem)
{
    pridej(1, QStringLiteral("a%b"));
    pridej(2, QStringLiteral("aXXb"));
    pridej(3, QStringLiteral("ab"));
    // As a pattern this text would match all three rows; taken literally it matches only the
    // first.
    okno.edNazev->setText(QStringLiteral("a%b"));
    okno.acFiltrovat->trigger();
    ASSERT_EQ(okno.model()->rowCount(), 1);
    EXPECT_EQ(okno.vybrana().Radek1, QStringLiteral("a%b"));

    dialogy.pak([](QDialog &d) {
        detail(d).edRadek1->setText(QStringLiteral("Nová firma"));
        return uloz(detail(d));
    });
    okno.acPridatExecute();
    // "Nová firma" does not contain "a%b", so with the filter kept the new row would be missing
    // from the list and could not be selected. Clearing the filter brings back all four rows.
    EXPECT_TRUE(okno.edNazev->text().isEmpty());
    EXPECT_EQ(okno.model()->rowCount(), 4);
    EXPECT_EQ(okno.vybrana().Radek1, QStringLiteral("Nová firma"));
    // The proposal looks at the whole table: from the one row left by the filter it would have
    // been 2.
    EXPECT_EQ(okno.vybrana().Cislo, 4);
}

namespace {
// A small reader of the export, written apart from the writer: ";" between cells, quoted cells
// with doubled quotes, CR LF after each row.
std::vector<QStringList> ctiCsv(const QString &text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    // While this is set, ";" and line ends belong to the cell, so "Žluťoučký kůň; a.s." stays in
    // one piece.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Must be tested before the closing quote: two quotes in a row stand for one character
            // of the text, and the second is skipped.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // The last cell of a row has no ";" after it, so the line end has to store it, empty
            // or not.
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    // A row counts only once its CR LF is read, so an export lacking the final line end would come
    // out one row short.
    return rows;
}
} // namespace

TEST_F(AdresarForm, ExportEqualsTheGoldenFile)
{
    Adresa a = at::adresa(2, QStringLiteral("Pekařství \"U Nádraží\""), QStringLiteral("10000020"), QStringLiteral("Kolín"));
    a.Radek3 = QStringLiteral("Nádražní 12/3");
    a.Psc = QStringLiteral("280 02");
    a.Dic = QStringLiteral("CZ10000020");
    a.Su_od = 311;
    a.Su_do = 321;
    a.Bankovni_ucet = QStringLiteral("19-2000145399");
    a.Kod_banky = 800;
    a.Zkraceny_nazev = QStringLiteral("Pekárna");
    ledger::pridej(ucet, a);
    // Inserted second but expected first in the export, so the file does not simply follow the
    // order of insertion. The ";" in the name forces the writer to quote the cell.
    Adresa b = at::adresa(-1, QStringLiteral("Žluťoučký kůň; a.s."));
    b.Radek2 = QStringLiteral("Ďábelská 1");
    ledger::pridej(ucet, b);
    okno.sestav_dotaz();

    const QString cil = tree.dataRoot() + QStringLiteral("/adresar_export.csv");
    dialogy.pak([&](QDialog &d) {
        // The export's file window goes through the same runner, so it is answered here like the
        // forms' own windows.
        auto &f = static_cast<QFileDialog &>(d);
        EXPECT_EQ(f.selectedFiles().value(0), cil); // proposed in the data root
        return int(QDialog::Accepted);
    });
    okno.acExportExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Export Adresáře proběhl v pořádku."));

    const QByteArray bytes = zt::readFile(cil);
    // Comparing bytes fixes the encoding, the quoting and the line ends; the cells compared below
    // show which column holds what.
    EXPECT_EQ(bytes, zt::readFile(zt::sourcePath(QStringLiteral("ledger/adresar/tests/adresar_export.csv"))));
    const std::vector<QStringList> cells = ctiCsv(io::fromCp1250(bytes));
    // Radek1 is exported as the company name, and Radek2 to Radek4 as Adresa 1 to 3, so the town
    // "Kolín" stands in the third. The bank code 800 is written as 0800, a missing one as 0.
    const std::vector<QStringList> cekane{
        {QStringLiteral("Číslo"), QStringLiteral("Název firmy"), QStringLiteral("Zkrácený název"), QStringLiteral("IČO"),
         QStringLiteral("DIČ"), QStringLiteral("Adresa 1"), QStringLiteral("Adresa 2"), QStringLiteral("Adresa 3"),
         QStringLiteral("PSČ"), QStringLiteral("SU odb."), QStringLiteral("AU odb."), QStringLiteral("Stř. odb."),
         QStringLiteral("SU dod."), QStringLiteral("AU dod."), QStringLiteral("Stř. dod."), QStringLiteral("Bankovní účet"),
         QStringLiteral("Banka")},
        {QStringLiteral("-1"), QStringLiteral("Žluťoučký kůň; a.s."), QString(), QString(), QString(),
         QStringLiteral("Ďábelská 1"), QString(), QString(), QString(), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("0")},
        {QStringLiteral("2"), QStringLiteral("Pekařství \"U Nádraží\""), QStringLiteral("Pekárna"), QStringLiteral("10000020"),
         QStringLiteral("CZ10000020"), QString(), QStringLiteral("Nádražní 12/3"), QStringLiteral("Kolín"),
         QStringLiteral("280 02"), QStringLiteral("311"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("321"),
         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("19-2000145399"), QStringLiteral("0800")},
    };
    EXPECT_EQ(cells, cekane);
}

TEST_F(AdresarForm, InvalidIcoReportPrintsTheInvalidEntriesOfTheFilter)
{
    pridej(1, QStringLiteral("Platná Praha"), QStringLiteral("25596641"));
    pridej(2, QStringLiteral("Chybná Praha"), QStringLiteral("12345678"));
    pridej(3, QStringLiteral("Krátká Praha"), QStringLiteral("1234567"));
    pridej(4, QStringLiteral("Prázdná Praha"));
    pridej(5, QStringLiteral("Chybná Brno"), QStringLiteral("87654321"));
    // Typed in lower case, it still finds the four Praha entries. The Brno entry has an invalid
    // IČO too, so it would show up if the report ignored the filter.
    okno.edNazev->setText(QStringLiteral("praha"));
    okno.acFiltrovat->trigger();
    ASSERT_EQ(okno.model()->rowCount(), 4);

    // "Náhled" docks the report into the group window with the list's query.
    dialogy.pak([](QDialog &d) {
        QWidget *f = static_cast<framework::TFSkupiny &>(d).docked();
        EXPECT_TRUE(f && f->objectName() == QStringLiteral("FNeplatnaIco"));
        return int(QDialog::Rejected);
    });
    okno.acNahledExecute();

    // The window above was only checked and rejected. The report is now prepared a second time,
    // directly from the template and the list's current query, to read what it prints.
    report::TemplateReport r;
    ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/adresy_neplatna_ico.fr3"))).ok());
    pripravNeplatnaIco(r, ucet, okno.dotaz(), 2024);
    const auto doc = r.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("neplatna.pdf"));
    ASSERT_TRUE(report::writePdf(doc.value(), pdf).ok());
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps the printed columns side
    // by side. The test needs the pdftotext program on the machine.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing tool fails here and not in
    // the text checks.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Rok: 2024"))) << text.toStdString();
    // Of the four filtered entries one has a valid IČO and one has none, which leaves two.
    EXPECT_TRUE(text.contains(QStringLiteral("Počet adres: 2"))) << text.toStdString();
    for (const char *t : {"Chybná Praha", "12345678", "Krátká Praha", "1234567"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // The search is case-sensitive, so a word such as "Neplatná" does not count as "Platná".
    for (const char *t : {"Platná", "Prázdná", "Brno", "87654321"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(t))) << t;
}

namespace {

class AresForm : public at::AdresarTest {
protected:
    AresForm()
    {
        AresNastaveni n;
        n.rest = server.url(QStringLiteral("/ekonomicke-subjekty-v-be/rest")).toString();
        // Kept short because one test lets the server hang and has to wait until this time runs
        // out.
        n.timeoutMs = 300;
        d.setAresNastaveni(n);
        d.nastav(&ucet, true);
        Adresa a;
        a.Cislo = 1;
        // Known starting texts: a test can tell by them whether a lookup has changed the lines or
        // left them alone.
        a.Radek1 = QStringLiteral("původní");
        a.Radek3 = QStringLiteral("Stará 1");
        d.load(a);
    }
    void serve(const char *ico, const char *soubor, int status = 200)
    {
        // The path has to equal the one in n.rest followed by /ekonomicke-subjekty/ and the IČO,
        // or the server would not find the prepared answer.
        server.serve(QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/") + QLatin1String(ico),
                     zt::readFile(zt::sourcePath(QStringLiteral("ledger/adresar/tests/ares/") + QLatin1String(soubor))),
                     status);
    }
    // Shows the lookup (it asks on showing), lets `volby` change the boxes and takes over.
    void prenes(const std::function<void(TFAres &)> &volby = {})
    {
        dialogy.pak([&](QDialog &w) {
            // The runner takes the place of exec(), so the window has to be shown by hand. volby
            // reads the boxes straight after this call, so the lookup must be finished by then.
            w.show();
            auto &f = static_cast<TFAres &>(w);
            if (volby)
                volby(f);
            w.hide();
            return int(QDialog::Accepted);
        });
        // trigger() returns only after the whole window has run, so the handler has to be queued
        // before it. The IČO must be valid by now, as a disabled action does nothing.
        d.acAres->trigger();
    }

    // Declared before d, so the server outlives the window that asks it.
    nettest::HttpServer server;
    zt::Boxes boxes;
    Dialogy dialogy;
    TFAdresyDet d;
};

} // namespace

TEST_F(AresForm, AresIsOfferedOnlyForAValidIco)
{
    // The last digit is the check. For 1000002 the weighted sum is 8 + 4 = 12, which leaves 1
    // after division by 11; 11 - 1 gives 10, written as 0, so 10000020 passes. The remaining cases
    // fail by length, a letter or a blank.
    const struct {
        const char *ico;
        bool platne;
    } pripady[] = {{"25596641", true},  {"10000020", true},  {"12345679", true},  {"12345678", false},
                   {"1234567", false},  {"123456789", false}, {"1234567a", false}, {"1234 678", false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.ico);
        // Setting the text is enough to switch the action; no focus change or save is needed.
        d.edIco->setText(QString::fromLatin1(p.ico));
        EXPECT_EQ(d.acAres->isEnabled(), p.platne);
    }
}

TEST_F(AresForm, TakesOverTheRegistersValues)
{
    serve("25596641", "25596641.json");
    d.edIco->setText(QStringLiteral("25596641"));
    prenes([](TFAres &f) {
        EXPECT_TRUE(f.cbNazev->isChecked());
        EXPECT_TRUE(f.cbCastObce->isChecked());
        EXPECT_FALSE(f.cbUlice->isChecked());
        EXPECT_FALSE(f.cbCo->isChecked());
        EXPECT_EQ(f.cbPsc->text(), QStringLiteral("18000"));
        EXPECT_EQ(f.cbCp->text(), QStringLiteral("1234"));
    });
    EXPECT_EQ(d.edRadek1->text(), QStringLiteral("Stavební družstvo Libeň a syno"));
    EXPECT_EQ(d.edRadek2->text(), QStringLiteral("vé spol. s r.o."));
    EXPECT_EQ(d.edRadek3->text(), QStringLiteral("Libeň 1234"));
    EXPECT_EQ(d.edRadek4->text(), QStringLiteral("Praha, Libeň"));
    // The lookup shows 18000; the blank after the third digit is added when the value is taken
    // over.
    EXPECT_EQ(d.edPsc->text(), QStringLiteral("180 00"));
    EXPECT_EQ(d.edDic->text(), QStringLiteral("CZ25596641"));

    serve("10000020", "10000020.json");
    d.edIco->setText(QStringLiteral("10000020"));
    prenes([](TFAres &f) {
        for (QCheckBox *b : {f.cbNazev, f.cbUlice, f.cbCp, f.cbObec, f.cbCastObce, f.cbPsc, f.cbDic})
            b->setChecked(false);
        EXPECT_TRUE(f.cbCo->isChecked());
    });
    EXPECT_EQ(d.edRadek3->text(), QStringLiteral("Nádražní/3"));
    EXPECT_EQ(d.edRadek1->text(), QStringLiteral("Stavební družstvo Libeň a syno"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AresForm, AFailedLookupShowsNothingAndChangesNothing)
{
    // Three ways to fail: an error status, a reply that is valid JSON but a list and not an
    // object, and a server that does not answer before the time limit.
    serve("25596641", "chyba_404.json", 404);
    server.serve(QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/10000020"), "[]");
    server.hang(QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/12345679"));
    for (const char *ico : {"25596641", "10000020", "12345679"}) {
        SCOPED_TRACE(ico);
        d.edIco->setText(QString::fromLatin1(ico));
        // prenes accepts the window even so, which shows that empty, unticked boxes overwrite
        // nothing in the detail.
        prenes([](TFAres &f) {
            for (QCheckBox *b : {f.cbNazev, f.cbUlice, f.cbCp, f.cbCo, f.cbObec, f.cbCastObce, f.cbPsc, f.cbDic}) {
                EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
                EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
            }
        });
        EXPECT_EQ(d.edRadek1->text(), QStringLiteral("původní"));
        EXPECT_EQ(d.edRadek3->text(), QStringLiteral("Stará 1"));
    }
    AresNastaveni zavreny;
    // A port where nothing listens, so the connection itself fails. edIco still holds 12345679
    // from the loop, which keeps the lookup enabled.
    zavreny.rest = QStringLiteral("http://127.0.0.1:%1/rest").arg(nettest::HttpServer::closedPort());
    d.setAresNastaveni(zavreny);
    prenes([](TFAres &f) { EXPECT_TRUE(f.cbNazev->text().isEmpty() && !f.cbNazev->isChecked()); });
    // No failure may raise a message box; the empty boxes are the only sign.
    EXPECT_TRUE(boxes.shown().empty());
}

// "Storno" or Esc over typed data asks first, as the posting form does; "Ne" keeps the detail open
// with what was typed, an untouched one closes without a word.
TEST(AdresaDetail, StornoWithTypedDataAsksFirst)
{
    zt::Boxes boxes;
    TFAdresyDet d;
    Adresa a;
    a.Cislo = 4;
    a.Radek1 = QStringLiteral("Alfa s.r.o.");
    // load sets the state that counts as untouched; what is typed later is measured against it.
    d.load(a);
    d.show();
    d.acStorno->trigger();
    EXPECT_FALSE(d.isVisible()) << "nothing typed: no question";
    EXPECT_TRUE(boxes.texts().isEmpty());

    d.load(a);
    d.show();
    d.edRadek2->setText(QStringLiteral("Dlouhá 5"));
    // The answer must be ready before the trigger, as the question is asked and answered inside
    // it.
    boxes.no();
    d.acStorno->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Zadané údaje adresy nebudou uloženy. Opravdu ukončit?"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.edRadek2->text(), QStringLiteral("Dlouhá 5"));
    boxes.yes();
    // reject() is what QDialog calls for Esc, so the question guards that way out as well; after
    // "Yes" the window closes with the result Rejected.
    d.reject();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
}
