#include "framework/preview/page_exports.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include <xlsxwriter.h>

namespace framework {

namespace {

// Items whose tops lie this close print on one line (mm).
constexpr double kTolerance = 1.0;

QString mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString zarovnani(int align)
{
    if (align & Qt::AlignRight)
        return QStringLiteral("right");
    if (align & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

QString ramecek(int frame, double pero)
{
    QString s;
    const std::pair<int, const char *> strany[] = {{report::FrameLeft, "left"}, {report::FrameTop, "top"},
                                                  {report::FrameRight, "right"}, {report::FrameBottom, "bottom"}};
    for (const auto &[bit, strana] : strany)
        if (frame & bit)
            s += QStringLiteral("border-%1:%2 solid black;").arg(QString::fromLatin1(strana), mm(pero));
    return s;
}

// The item's text for a page of HTML: its marked runs as <b>, <i>, <u> around the escaped text.
QString htmlText(const report::PageItem &it)
{
    const auto escaped = [&it](qsizetype from, qsizetype length) {
        return it.text.mid(from, length).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    };
    QString out;
    qsizetype at = 0;
    for (const report::TextRun &r : it.runs) {
        if (r.start < at || r.start + r.length > it.text.size())
            continue;
        out += escaped(at, r.start - at);
        QString open, close;
        for (const auto &[on, tag] : {std::pair{r.bold, "b"}, std::pair{r.italic, "i"}, std::pair{r.underline, "u"}})
            if (on) {
                open += QStringLiteral("<%1>").arg(QLatin1String(tag));
                close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
            }
        out += open + escaped(r.start, r.length) + close;
        at = r.start + r.length;
    }
    return out + escaped(at, it.text.size() - at);
}

QString polozka(const report::PageItem &it)
{
    const QRectF r = it.rect.normalized();
    QString styl = QStringLiteral("position:absolute;left:%1;top:%2;width:%3;height:%4;")
                       .arg(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()));
    switch (it.kind) {
    case report::ItemKind::Text:
        styl += QStringLiteral("font-family:'%1';font-size:%2pt;text-align:%3;color:%4;%5%6%7%8")
                    .arg(it.font.family.toHtmlEscaped())
                    .arg(it.font.size)
                    .arg(zarovnani(it.align), it.color.name(), it.font.bold ? QStringLiteral("font-weight:bold;") : QString(),
                         it.font.italic ? QStringLiteral("font-style:italic;") : QString(),
                         it.wordWrap ? QString() : QStringLiteral("white-space:pre;"), ramecek(it.frame, it.penWidth));
        return QStringLiteral("<div style=\"%1\">%2</div>\n").arg(styl, htmlText(it));
    case report::ItemKind::Line:
        return QStringLiteral("<div style=\"%1border-top:%2 solid black;\"></div>\n").arg(styl, mm(it.penWidth));
    case report::ItemKind::Box:
        return QStringLiteral("<div style=\"%1border:%2 solid black;\"></div>\n").arg(styl, mm(it.penWidth));
    case report::ItemKind::Picture:
        return {};
    }
    return {};
}

} // namespace

QString htmlStranek(const report::Document &doc)
{
    QString h = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n</head>\n<body>\n")
                    .arg(doc.title.toHtmlEscaped());
    for (const report::Page &p : doc.pages) {
        h += QStringLiteral("<div class=\"page\" style=\"position:relative;width:%1;height:%2;margin-bottom:5mm;"
                            "border:1px solid #ccc;\">\n")
                 .arg(mm(p.size.width()), mm(p.size.height()));
        for (const report::PageItem &it : p.items)
            h += polozka(it);
        h += QStringLiteral("</div>\n");
    }
    return h + QStringLiteral("</body>\n</html>\n");
}

io::Status zapisHtml(const report::Document &doc, const QString &soubor)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(htmlStranek(doc).toUtf8()) < 0 || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor)));
    return {};
}

namespace {

// Where a text stands in its column: the edge or middle its alignment keeps in place.
enum class Kotva { Vpravo, Stred, Vlevo }; // the order of columns meeting at one place

Kotva kotva(const report::PageItem &it)
{
    if (it.align & Qt::AlignRight)
        return Kotva::Vpravo;
    if (it.align & Qt::AlignHCenter)
        return Kotva::Stred;
    return Kotva::Vlevo;
}

double poloha(const report::PageItem &it)
{
    const QRectF r = it.rect.normalized();
    switch (kotva(it)) {
    case Kotva::Vpravo: return r.right();
    case Kotva::Stred: return r.center().x();
    case Kotva::Vlevo: return r.left();
    }
    return r.left();
}

bool jeText(const report::PageItem &it)
{
    return it.kind == report::ItemKind::Text && !it.text.trimmed().isEmpty();
}

// Texts whose anchors of one kind lie this close stand in one column (mm).
constexpr double kSloupec = 1.5;

struct Sloupce {
    // Per kind the anchors that start a column, ascending, and the column of each.
    std::map<Kotva, std::vector<std::pair<double, int>>> zacatky;
    // Left edges of the texts aligned left or right, ascending, with their columns.
    std::vector<std::pair<double, int>> leveHrany;

    // The column of the texts whose rectangles begin where this one begins; -1 when none do.
    int podLevouHranou(double x) const
    {
        auto i = std::lower_bound(leveHrany.begin(), leveHrany.end(), std::pair{x - kSloupec, INT_MIN});
        int s = -1;
        for (; i != leveHrany.end() && i->first <= x + kSloupec; ++i)
            s = s < 0 ? i->second : std::min(s, i->second);
        return s;
    }

    int sloupec(const report::PageItem &it) const
    {
        if (kotva(it) == Kotva::Stred)
            if (const int s = podLevouHranou(it.rect.normalized().left()); s >= 0)
                return s;
        const auto &z = zacatky.at(kotva(it));
        const double x = poloha(it);
        auto i = std::upper_bound(z.begin(), z.end(), x + 1e-9, [](double v, const auto &p) { return v < p.first; });
        return i == z.begin() ? z.front().second : std::prev(i)->second;
    }
};

// The columns of the document: anchors of one kind a step apart at most belong together; the
// columns run left to right, so that a value stands in the column of its heading. A centred text
// (a title over the page, a heading over two columns) goes to the column of the texts whose
// rectangles begin where its own begins, and stands in a column of its own only without them.
Sloupce sloupceDokumentu(const report::Document &doc)
{
    std::map<Kotva, std::vector<double>> polohy;
    std::vector<double> hrany;
    std::vector<const report::PageItem *> nasStredu;
    for (const report::Page &p : doc.pages)
        for (const report::PageItem &it : p.items) {
            if (!jeText(it))
                continue;
            if (kotva(it) == Kotva::Stred) {
                nasStredu.push_back(&it);
                continue;
            }
            polohy[kotva(it)].push_back(poloha(it));
            hrany.push_back(it.rect.normalized().left());
        }
    std::sort(hrany.begin(), hrany.end());
    for (const report::PageItem *it : nasStredu) {
        const double x = it->rect.normalized().left();
        auto i = std::lower_bound(hrany.begin(), hrany.end(), x - kSloupec);
        if (i == hrany.end() || *i > x + kSloupec)
            polohy[Kotva::Stred].push_back(poloha(*it));
    }
    struct Skupina {
        double x;
        Kotva k;
    };
    std::vector<Skupina> skupiny;
    for (auto &[k, v] : polohy) {
        std::sort(v.begin(), v.end());
        for (std::size_t i = 0; i < v.size(); ++i)
            if (i == 0 || v[i] - v[i - 1] > kSloupec)
                skupiny.push_back({v[i], k});
    }
    std::sort(skupiny.begin(), skupiny.end(), [](const Skupina &a, const Skupina &b) {
        return a.x != b.x ? a.x < b.x : a.k < b.k;
    });
    Sloupce s;
    for (std::size_t i = 0; i < skupiny.size(); ++i)
        s.zacatky[skupiny[i].k].push_back({skupiny[i].x, int(i)});
    for (const report::Page &p : doc.pages)
        for (const report::PageItem &it : p.items)
            if (jeText(it) && kotva(it) != Kotva::Stred)
                s.leveHrany.push_back({it.rect.normalized().left(), s.sloupec(it)});
    std::sort(s.leveHrany.begin(), s.leveHrany.end());
    return s;
}

} // namespace

std::vector<QStringList> radkyStranek(const report::Document &doc)
{
    const Sloupce sloupce = sloupceDokumentu(doc);
    std::vector<QStringList> radky;
    for (const report::Page &p : doc.pages) {
        std::vector<const report::PageItem *> texty;
        for (const report::PageItem &it : p.items)
            if (jeText(it))
                texty.push_back(&it);
        std::stable_sort(texty.begin(), texty.end(), [](const report::PageItem *a, const report::PageItem *b) {
            return a->rect.top() < b->rect.top();
        });
        std::size_t i = 0;
        while (i < texty.size()) {
            const double vrch = texty[i]->rect.top();
            std::size_t j = i;
            while (j < texty.size() && texty[j]->rect.top() - vrch <= kTolerance)
                ++j;
            std::vector<const report::PageItem *> radek(texty.begin() + std::ptrdiff_t(i), texty.begin() + std::ptrdiff_t(j));
            std::stable_sort(radek.begin(), radek.end(), [](const report::PageItem *a, const report::PageItem *b) {
                return a->rect.left() < b->rect.left();
            });
            QStringList bunky;
            for (const report::PageItem *it : radek) {
                const int s = sloupce.sloupec(*it);
                while (bunky.size() <= s)
                    bunky << QString();
                // Two texts of a line in one column share the cell rather than lose one.
                bunky[s] = bunky[s].isEmpty() ? it->text : bunky[s] + QLatin1Char(' ') + it->text;
            }
            radky.push_back(bunky);
            i = j;
        }
    }
    return radky;
}

std::optional<CisloTextu> cisloZTextu(const QString &text)
{
    // "1 234,50", "1 234567.89", "-12", "20000.00": groups after blanks (also no-break ones) of
    // three or six digits, a decimal comma or point. A number with a leading zero ("022") is a code.
    static const QRegularExpression re(
        QStringLiteral("^(-?)(\\d+)((?:[ \\x{00A0}\\x{202F}](?:\\d{6}|\\d{3}))*)(?:[.,](\\d+))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString cele = m.captured(2), skupiny = m.captured(3), desetiny = m.captured(4);
    const bool seskupeno = !skupiny.isEmpty();
    if ((cele.size() > 1 && cele.startsWith(QLatin1Char('0'))) || (seskupeno && cele.size() > 3))
        return std::nullopt;
    QString cislice = cele + skupiny;
    cislice.remove(QRegularExpression(QStringLiteral("\\D")));
    // More digits than a double keeps are an identifier, not an amount.
    if (cislice.size() + desetiny.size() > 15)
        return std::nullopt;
    bool ok = false;
    const double v = (m.captured(1) + cislice + QLatin1Char('.') + (desetiny.isEmpty() ? QStringLiteral("0") : desetiny)).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return CisloTextu{v == 0 ? 0.0 : v, int(desetiny.size()), seskupeno};
}

io::Status zapisXlsx(const report::Document &doc, const QString &soubor)
{
    const QString nelze = QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor));
    lxw_workbook *sesit = workbook_new(QFile::encodeName(soubor).constData());
    lxw_worksheet *list = sesit ? workbook_add_worksheet(sesit, "List1") : nullptr;
    if (!list) {
        if (sesit)
            workbook_close(sesit);
        QFile::remove(soubor);
        return io::Status::failure(nelze);
    }
    // A number keeps the look of its text: its decimals and its grouping.
    std::map<std::pair<int, bool>, lxw_format *> formaty;
    auto format = [&](const CisloTextu &c) -> lxw_format * {
        if (c.desetin == 0 && !c.seskupeno)
            return nullptr;
        lxw_format *&f = formaty[{c.desetin, c.seskupeno}];
        if (!f) {
            f = workbook_add_format(sesit);
            QByteArray maska = c.seskupeno ? "#,##0" : "0";
            if (c.desetin > 0)
                maska += '.' + QByteArray(c.desetin, '0');
            format_set_num_format(f, maska.constData());
        }
        return f;
    };
    lxw_error chyba = LXW_NO_ERROR;
    std::vector<int> sirky;
    const std::vector<QStringList> radky = radkyStranek(doc);
    for (std::size_t r = 0; r < radky.size() && chyba == LXW_NO_ERROR; ++r)
        for (int s = 0; s < radky[r].size() && chyba == LXW_NO_ERROR; ++s) {
            const QString &text = radky[r][s];
            if (text.isEmpty())
                continue;
            if (int(sirky.size()) <= s)
                sirky.resize(std::size_t(s) + 1, 0);
            sirky[std::size_t(s)] = std::max(sirky[std::size_t(s)], int(text.trimmed().size()));
            if (const std::optional<CisloTextu> c = cisloZTextu(text)) {
                chyba = worksheet_write_number(list, lxw_row_t(r), lxw_col_t(s), c->hodnota, format(*c));
                continue;
            }
            // A cell holds at most 32767 characters.
            const QByteArray utf8 = text.left(32767).toUtf8();
            chyba = worksheet_write_string(list, lxw_row_t(r), lxw_col_t(s), utf8.constData(), nullptr);
        }
    // Wide enough for the longest text of the column, so that no amount shows as "###".
    for (std::size_t s = 0; s < sirky.size() && chyba == LXW_NO_ERROR; ++s)
        if (sirky[s] > 8)
            chyba = worksheet_set_column(list, lxw_col_t(s), lxw_col_t(s), std::min(sirky[s], 60) + 1, nullptr);
    const lxw_error zavreni = workbook_close(sesit);
    if (chyba != LXW_NO_ERROR || zavreni != LXW_NO_ERROR) {
        qWarning().noquote() << "xlsx of pages failed:" << lxw_strerror(chyba != LXW_NO_ERROR ? chyba : zavreni);
        QFile::remove(soubor);
        return io::Status::failure(nelze);
    }
    return {};
}

} // namespace framework
