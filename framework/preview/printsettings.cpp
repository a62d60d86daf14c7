/*
 * Reads and writes page settings in ini files and fits a report's bands and items to the chosen
 * paper. Settings come in layers: built-in defaults, then the "Template" section, then the
 * report's own "Saved" section. WriteFactory records the design geometry in the "Factory" section
 * before ResizeReport changes the report. ResizeReport then computes from that record and not from
 * the current sizes, so repeated resizing does not add up. Both find bands and items by number, so
 * they must walk them in the same order.
 */
#include "framework/preview/printsettings.h"

#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/report/report.h"

#include <cmath>

namespace framework {

namespace {

const QString kDateTimeFormat = QStringLiteral("d.M.yyyy H:mm:ss");
const QString sTemplate = QStringLiteral("Template");
const QString sSaved = QStringLiteral("Saved");
const QString sFactory = QStringLiteral("Factory");

// Bands as recorded: declaration order, each band's child bands right after it.
std::vector<report::Band *> allBands(report::Report &r)
{
    // The position in this list becomes the number in the Band_ and Comp_ keys. Bands A and B,
    // where A has the child A1, come out as A, A1, B and get 0, 1, 2.
    std::vector<report::Band *> out;
    for (report::Band *b : r.bands())
        for (report::Band *c = b; c; c = c->childBand())
            out.push_back(c);
    return out;
}

// Turns millimetres into whole pixels, the unit in which the design is recorded. ResizeReport
// converts back.
int px(double mm)
{
    return int(std::lround(mm * report::kPxPerMm));
}

// Falls back key by key: a value missing from the section is taken from d, so a partly filled
// section still gives complete settings.
TiskNastaveni read(const io::IniFile &ini, const QString &section, const TiskNastaveni &d)
{
    TiskNastaveni s;
    s.Width = ini.readInteger(section, QStringLiteral("Width"), d.Width);
    s.Length = ini.readInteger(section, QStringLiteral("Length"), d.Length);
    s.Left = ini.readInteger(section, QStringLiteral("Left"), d.Left);
    s.Right = ini.readInteger(section, QStringLiteral("Right"), d.Right);
    s.Top = ini.readInteger(section, QStringLiteral("Top"), d.Top);
    s.Bottom = ini.readInteger(section, QStringLiteral("Bottom"), d.Bottom);
    // Format is used as an index into the six papers, so a stored 9 becomes 5 and a negative
    // number 0.
    s.Format = std::clamp(ini.readInteger(section, QStringLiteral("Format"), d.Format), 0, 5);
    // Case is ignored, and any text other than poLandscape means portrait.
    s.Landscape = ini.readString(section, QStringLiteral("Orientation"),
                                 d.Landscape ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait"))
                      .compare(QLatin1String("poLandscape"), Qt::CaseInsensitive) == 0;
    s.Copies = ini.readInteger(section, QStringLiteral("Copies"), d.Copies);
    // Stored as text. If it is not a number, toInt() gives 0, the first printer.
    s.Printer = ini.readString(section, QStringLiteral("Printer"), QString::number(d.Printer)).toInt();
    s.Stretch = ini.readBool(section, QStringLiteral("Stretch"), d.Stretch);
    return s;
}

} // namespace

const QString kChybaRozmeru = QStringLiteral(
    "Nesprávně nastavené rozměry:\n\n  minimální tisk 50x50mm\n  maximální délka 500mm\n\nNastavte prosím jiné rozměry.");

// The position of a row is the Format number kept in the ini files and the index in the combo box,
// so reordering the rows would change the meaning of saved settings. The rows with zero sizes take
// Width and Length from the user.
const std::array<PaperFormat, 6> &paperFormats()
{
    static const std::array<PaperFormat, 6> f{{
        {QStringLiteral("A4 volné listy"), 210, 297, false, false},
        {QStringLiteral("A3 volné listy"), 297, 420, false, false},
        {QStringLiteral("Traktor široký"), 340, 305, true, false},
        {QStringLiteral("Traktor úzký"), 210, 305, true, false},
        {QStringLiteral("Volné listy různé"), 0, 0, false, true},
        {QStringLiteral("Traktor různý"), 0, 0, true, true},
    }};
    return f;
}

TiskNastaveni cti_sablonu(const QString &tiskyIni, int defaultPrinter)
{
    TiskNastaveni d;
    d.Printer = defaultPrinter;
    return read(io::IniFile(tiskyIni), sTemplate, d);
}

TiskNastaveni cti_ulozene(const QString &reportIni, const TiskNastaveni &sablona)
{
    return read(io::IniFile(reportIni), sSaved, sablona);
}

// Adds a starting orientation for a report that has no settings of its own yet.
TiskNastaveni cti_ulozene(const QString &reportIni, const TiskNastaveni &sablona, double sirkaNavrhu)
{
    TiskNastaveni s = cti_ulozene(reportIni, sablona);
    // Once the user has saved settings, their orientation stands whatever the design width is.
    if (io::IniFile(reportIni).sectionExists(sSaved))
        return s;
    const PaperFormat &f = paperFormats()[size_t(std::clamp(s.Format, 0, 5))];
    // The paper's width when held upright. A design 297 wide on A4 exceeds 210 and starts in
    // landscape; one 210 wide does not and keeps the template's orientation.
    const int nastojato = f.editable ? s.Width : f.width;
    if (sirkaNavrhu > nastojato)
        s.Landscape = true;
    return s;
}

// The keys and the orientation words must stay the same as those in read(), which loads them back.
void zapis_nastaveni(const QString &path, const QString &section, const TiskNastaveni &s)
{
    io::IniFile ini(path);
    ini.writeInteger(section, QStringLiteral("Width"), s.Width);
    ini.writeInteger(section, QStringLiteral("Length"), s.Length);
    ini.writeInteger(section, QStringLiteral("Left"), s.Left);
    ini.writeInteger(section, QStringLiteral("Right"), s.Right);
    ini.writeInteger(section, QStringLiteral("Top"), s.Top);
    ini.writeInteger(section, QStringLiteral("Bottom"), s.Bottom);
    ini.writeInteger(section, QStringLiteral("Format"), s.Format);
    ini.writeString(section, QStringLiteral("Orientation"),
                    s.Landscape ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait"));
    ini.writeInteger(section, QStringLiteral("Copies"), s.Copies);
    ini.writeString(section, QStringLiteral("Printer"), QString::number(s.Printer));
    ini.writeBool(section, QStringLiteral("Stretch"), s.Stretch);
}

// At least 50 mm must remain in both directions after the margins. A width of 210 with margins 80
// and 85 leaves 45 and is refused.
bool CheckSettings(const TiskNastaveni &s)
{
    return !(s.Width < 50 || s.Length < 50 || s.Length > 500 || s.Left < 0 || s.Right < 0 || s.Top < 0
             || s.Bottom < 0 || s.Width - s.Left - s.Right < 50 || s.Length - s.Top - s.Bottom < 50);
}

Factory WriteFactory(report::Report &r, const QString &reportIni, const QDateTime &created)
{
    io::IniFile ini(reportIni);
    // A missing or unreadable LastShow gives an invalid time, which leads to a new record below.
    const QDateTime lastShow = QDateTime::fromString(ini.readString(sFactory, QStringLiteral("LastShow")), kDateTimeFormat);
    // Written once per run: a later preview starts from this record, not from its own re-layout.
    // Times are kept to the second, so "written during this run" means not before the window's second.
    const QDateTime createdSec = created.addMSecs(-created.time().msec());
    // With a start at 10:00:05.700 cut to 10:00:05, a record stamped 10:00:05 counts as made in
    // this run and is kept. Uncut, it would look older, and the already resized report would be
    // recorded as the design.
    if (!lastShow.isValid() || createdSec > lastShow) {
        // Removes the numbered keys as well, so a design that now has fewer bands or items leaves
        // none of the old ones behind.
        ini.eraseSection(sFactory);
        ini.writeString(sFactory, QStringLiteral("LastShow"), io::Clock::now().toString(kDateTimeFormat));
        const report::PageSetup &p = r.page();
        ini.writeInteger(sFactory, QStringLiteral("Width"), int(std::lround(p.pageWidth())));
        ini.writeInteger(sFactory, QStringLiteral("Length"), int(std::lround(p.pageLength())));
        ini.writeInteger(sFactory, QStringLiteral("Left"), int(std::lround(p.left)));
        ini.writeInteger(sFactory, QStringLiteral("Right"), int(std::lround(p.right)));
        ini.writeInteger(sFactory, QStringLiteral("Top"), int(std::lround(p.top)));
        ini.writeInteger(sFactory, QStringLiteral("Bottom"), int(std::lround(p.bottom)));
        ini.writeString(sFactory, QStringLiteral("Orientation"),
                        p.landscape ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait"));
        ini.writeString(sFactory, QStringLiteral("PaperSize"), QStringLiteral("A4"));
        // Collects the right edge of the text that reaches furthest, leaving out text aligned to
        // the band. ResizeReport uses it to work out the stretch.
        int compWidth = 0;
        const std::vector<report::Band *> bands = allBands(r);
        for (size_t i = 0; i < bands.size(); ++i) {
            ini.writeInteger(sFactory, QStringLiteral("Band_%1").arg(i), px(bands[i]->height()));
            int j = 0;
            for (const report::Item &it : bands[i]->items()) {
                // The order is height, width, left, top, and for text also the font size.
                // ResizeReport picks the values by these positions.
                QString v = QStringLiteral("%1,%2,%3,%4")
                                .arg(px(it.rect.height()))
                                .arg(px(it.rect.width()))
                                .arg(px(it.rect.left()))
                                .arg(px(it.rect.top()));
                if (it.kind == report::ItemKind::Text) {
                    v += QLatin1Char(',') + QString::number(int(std::lround(it.font.size)));
                    if (!it.alignToBand)
                        compWidth = std::max(compWidth, px(it.rect.left()) + px(it.rect.width()));
                }
                // j grows for every item, text or not, to match the counting in ResizeReport.
                ini.writeString(sFactory, QStringLiteral("Comp_%1_%2").arg(i).arg(j++), v);
            }
        }
        ini.writeInteger(sFactory, QStringLiteral("CompWidthPx"), compWidth);
    }
    // Read back from the file in both cases, so a fresh record and one made earlier in the run
    // give the same kind of values, with defaults for missing keys.
    Factory f;
    f.srWidth = ini.readInteger(sFactory, QStringLiteral("Width"), 210);
    f.srLength = ini.readInteger(sFactory, QStringLiteral("Length"), 297);
    f.srLeft = ini.readInteger(sFactory, QStringLiteral("Left"), 10);
    f.srRight = ini.readInteger(sFactory, QStringLiteral("Right"), 10);
    f.srTop = ini.readInteger(sFactory, QStringLiteral("Top"), 10);
    f.srBottom = ini.readInteger(sFactory, QStringLiteral("Bottom"), 10);
    f.srCompWidthPx = ini.readInteger(sFactory, QStringLiteral("CompWidthPx"), 718);
    return f;
}

// The factory record is passed by value because byTag replaces its width below, and the caller's
// copy must keep the recorded one.
void ResizeReport(report::Report &r, const QString &reportIni, Factory factory, const TiskNastaveni &s, bool byTag)
{
    io::IniFile ini(reportIni);
    report::PageSetup &p = r.page();
    const PaperFormat &fmt = paperFormats()[size_t(std::clamp(s.Format, 0, 5))];
    const int width = fmt.editable ? s.Width : fmt.width;
    const int length = fmt.editable ? s.Length : fmt.length;
    p.paperSource = fmt.tractor ? 1 : 0;
    // For the first paper the upright size is kept and the landscape flag turns the page.
    if (s.Format == 0) {
        p.width = width;
        p.length = length;
        p.landscape = s.Landscape;
    } else {
        // Other papers stay portrait; landscape swaps the sizes.
        p.landscape = false;
        p.width = s.Landscape ? length : width;
        p.length = s.Landscape ? width : length;
    }
    if (byTag)
        factory.srWidth = r.widthHint();
    // The width the design had between its margins, for example 210 - 10 - 10 = 190.
    const double designed = factory.srWidth - factory.srLeft - factory.srRight;
    // Makes the furthest text reach the right edge of the designed width. If the text ends at half
    // of that width, the factor is 2.
    const double stretch = s.Stretch && !byTag && factory.srCompWidthPx > 0
        ? designed * report::kPxPerMm / factory.srCompWidthPx
        : 1.0;
    const double pageWidth = s.Landscape ? length : width;
    const double printable = pageWidth - s.Left - s.Right;
    // Sizes are divided by f, so a value below 1 enlarges. A designed width of 190 on landscape A4
    // with margins of 10 gives 190 / 277, about 0.686, and 100 px become 146. Margins that leave
    // no room give 1, meaning no scaling.
    const double f = printable > 0 ? designed / printable / stretch : 1.0;
    p.left = s.Left;
    p.right = s.Right;
    p.top = s.Top;
    p.bottom = s.Bottom;

    // Takes recorded pixels, rounds the scaled value to a whole pixel and returns millimetres, the
    // unit of the report.
    auto scaled = [f](double v) { return std::lround(v / f) / report::kPxPerMm; };
    const std::vector<report::Band *> bands = allBands(r);
    for (size_t i = 0; i < bands.size(); ++i) {
        report::Band &b = *bands[i];
        int j = 0;
        for (report::Item &it : b.items()) {
            // An item without a record gets zeros and so an empty rectangle.
            const QString v = ini.readString(sFactory, QStringLiteral("Comp_%1_%2").arg(i).arg(j++),
                                             QStringLiteral("0,0,0,0,0"));
            const double h = scaled(Vyber(v, 1)), w = scaled(Vyber(v, 2)), l = scaled(Vyber(v, 3)),
                         t = scaled(Vyber(v, 4));
            it.rect = QRectF(l, t, w, h);
            if (it.kind == report::ItemKind::Text) {
                // A size of 0 means none was recorded, and the font then stays as it is.
                const double size = Vyber(v, 5);
                if (size > 0)
                    it.font.size = double(std::lround(size / f));
            }
            // Hides items whose right edge lies past the paper: 215 on a page 210 wide is hidden.
            // The flag is set both ways, so an item can return on wider paper.
            if (byTag)
                it.visible = std::lround((l + w)) <= pageWidth;
        }
        b.setHeight(scaled(ini.readInteger(sFactory, QStringLiteral("Band_%1").arg(i), 0)));
    }
}

// Builds the line shown above the preview, such as "A4 volné listy na výšku normální (210x297) ,
// P1". The sizes come from the settings, not from the paper table.
QString popis_nastaveni(const TiskNastaveni &s, const QString &printerName)
{
    return paperFormats()[size_t(std::clamp(s.Format, 0, 5))].text
        + (s.Landscape ? QStringLiteral(" na šířku") : QStringLiteral(" na výšku"))
        + (s.Stretch ? QStringLiteral(" roztažená") : QStringLiteral(" normální")) + QStringLiteral(" (")
        + QString::number(s.Width) + QLatin1Char('x') + QString::number(s.Length) + QStringLiteral(") ")
        + QStringLiteral(", ") + printerName;
}

// n counts from 1: for "12,34,56,78", n = 2 gives 34. A position outside the list gives 0, as n =
// 5 does here, and so does text that is not a number.
double Vyber(const QString &text, int n)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (n < 1 || n > parts.size())
        return 0;
    const QString item = n == parts.size() ? parts.mid(n - 1).join(QLatin1Char(',')) : parts[n - 1];
    return item.trimmed().toDouble();
}

} // namespace framework
