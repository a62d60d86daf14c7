/*
 * Turns an XML template into a Report ready for layout. TemplateReport gathers the template text,
 * data sets, variables and replacement texts; build() hands them to a Builder, which walks the XML
 * with a stream reader and adds bands and items as it meets them. Texts with [tokens] are compiled
 * into segments and become functions that run during layout. Those functions and the band hooks
 * share one Sums object: the detail hook adds, group headers clear, texts read. Set data and
 * variables before building, and let the TemplateReport outlive the built Report, whose texts
 * point into its data sets.
 */
#include "platform/report/template.h"

#include "platform/io/clock.h"
#include "platform/io/limits.h"
#include "platform/io/paths.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QtDebug>

namespace report {

namespace {

// One piece of a compiled text. Var exists only between compile() and readItem(), which turns it
// into a Literal before the text is stored.
struct Segment {
    enum Kind { Literal, Field, Sum, Count, Page, TotalPages, GroupPage, Date, Time, Line, Var } kind = Literal;
    QString a; // literal text, data set or variable name
    QString b; // field
};

// Running sums of the master rows: one set per group level and one for the whole report.
struct Sums {
    // Indexed by group level, 0 being the outermost; the keys are lower-case field names, in total
    // as well.
    std::vector<QHash<QString, double>> level;
    std::vector<int> levelCount;
    QHash<QString, double> total;
    int totalCount = 0;
    QStringList fields; // summed fields of the master data set
    // Clears the given level and those nested in it, because an inner group starts afresh whenever
    // an outer one does. With three levels reset(1) clears 1 and 2 and leaves 0 and the report
    // total alone.
    void reset(int from)
    {
        for (size_t l = size_t(std::max(0, from)); l < level.size(); ++l) {
            level[l].clear();
            levelCount[l] = 0;
        }
    }
};

// Deeper nesting of groups or child bands than any real report needs: a crafted template
// (the templates folder is writable by users) must not exhaust the stack or the time.
const int kMaxNesting = 64;

// Good for one build: the reader is used up and the finished report is moved out, so each template
// run makes a new Builder.
class Builder {
public:
    Builder(const QHash<QString, RowSet> &sets, std::function<QVariant(const QString &)> variable, QString folder,
            QString name, const QHash<QString, QString> &objectTexts = {})
        : m_sets(sets), m_variable(std::move(variable)), m_folder(std::move(folder)), m_name(std::move(name)),
          m_objectTexts(objectTexts),
          m_sums(std::make_shared<Sums>())
    {
    }

    io::Result<std::unique_ptr<Report>> build(const QString &text);

private:
    bool readReport();
    bool readBand(Band &band, int scope, int depth = 0);
    bool readGroup(int level);
    bool tooDeep(int depth);
    bool readItem(Band &band, int scope);
    double num(const char *name, double def = 0) const;
    bool visibleAttr() const;
    bool flagAttr(const char *name, bool def) const;
    std::vector<Segment> compile(const QString &text);
    QString readMarkedText();
    void fail(const QString &why);

    // Held by reference, and its address goes into the text functions, so the owner of the data
    // sets must live longer than the report.
    const QHash<QString, RowSet> &m_sets;
    std::function<QVariant(const QString &)> m_variable;
    QString m_folder;
    QString m_name;
    QHash<QString, QString> m_objectTexts;
    std::shared_ptr<Sums> m_sums;
    QXmlStreamReader m_xml;
    std::unique_ptr<Report> m_report;
    // Filled by a scan ahead of the real reading; readReport() compares it to tell the master
    // detail from a further list.
    QString m_master; // lower-case name of the detail band's data set
    QString m_error;
};

// Raising the error in the reader makes its reading loops stop, so the nested calls unwind by
// themselves. The first reason is the one kept for the user.
void Builder::fail(const QString &why)
{
    if (m_error.isEmpty())
        m_error = why;
    m_xml.raiseError(why);
}

// Level 64 still passes and 65 fails. Groups and child bands are counted separately, each along
// its own recursion.
bool Builder::tooDeep(int depth)
{
    if (depth <= kMaxNesting)
        return false;
    const QString sablona = m_name.isEmpty() ? QStringLiteral("Šablonu sestavy")
                                             : QStringLiteral("Šablonu sestavy ") + m_name;
    // The number is put into the literal before the name is joined on, so a "%1" in a template's
    // name stays untouched.
    fail(sablona + QStringLiteral(" nelze použít: skupiny nebo pásy jsou vnořeny hlouběji než %1 úrovní.")
                       .arg(kMaxNesting));
    return true;
}

// Takes both "12,5" and "12.5" as 12.5; an absent, empty or unreadable value gives def. It asks
// the element the reader stands on, so call it before reading that element's content.
double Builder::num(const char *name, double def) const
{
    const QStringView v = m_xml.attributes().value(QLatin1String(name));
    if (v.isEmpty())
        return def;
    bool ok = false;
    const double d = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? d : def;
}

// visible="0" hides a band, a text or a picture; visible="[name]" asks the variable, so a form can
// show one or not.
bool Builder::visibleAttr() const
{
    return flagAttr("visible", true);
}

// "0"/"1", or "[name]" asking the variable (an empty text, "0" or "false" is off).
bool Builder::flagAttr(const char *name, bool def) const
{
    const QString v = m_xml.attributes().value(QLatin1String(name)).toString().trimmed();
    if (v.isEmpty())
        return def;
    // "[]" is too short to name a variable and falls through to the last test, which takes
    // anything but "0" as on.
    if (v.size() > 2 && v.startsWith(QLatin1Char('[')) && v.endsWith(QLatin1Char(']'))) {
        const QVariant x = m_variable(v.mid(1, v.size() - 2).trimmed());
        // Strings are handled apart from toBool() for the trimming: " 0 " counts as off here. A
        // variable without a value is an invalid QVariant and ends up off below.
        if (x.typeId() == QMetaType::QString) {
            const QString t = x.toString().trimmed();
            return !t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        }
        return x.toBool();
    }
    return v != QLatin1String("0");
}

// Splits a text at its [tokens]: "Strana [Page] z [TotalPages]" gives Literal "Strana ", Page,
// Literal " z ", TotalPages. "[[" prints one bracket, so "[[a]" comes out as "[a]", and a bracket
// that is never closed is printed with the rest of the text.
std::vector<Segment> Builder::compile(const QString &text)
{
    std::vector<Segment> out;
    QString lit;
    // Empty literals are dropped, so an empty text has no segments and a plain one has exactly
    // one; readItem() relies on that to recognize fixed texts.
    auto flush = [&] {
        if (!lit.isEmpty())
            out.push_back({Segment::Literal, lit, {}});
        lit.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('[')) {
            lit += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('[')) {
            lit += c;
            ++i;
            continue;
        }
        const int end = text.indexOf(QLatin1Char(']'), i + 1);
        if (end < 0) {
            lit += text.mid(i);
            break;
        }
        flush();
        QString tok = text.mid(i + 1, end - i - 1).trimmed();
        // The loop's own step then moves past the closing bracket.
        i = end;
        // A trailing "#" is accepted too, so [Page#] means the same as [Page].
        auto is = [&tok](const char *s) {
            return tok.compare(QLatin1String(s), Qt::CaseInsensitive) == 0
                || tok.compare(QLatin1String(s) + QLatin1Char('#'), Qt::CaseInsensitive) == 0;
        };
        // Splits at the first dot: denik."Kcs" gives a = "denik" and b = "Kcs". It succeeds only
        // for a known data set, but may fill seg even when it returns false.
        auto dsField = [this](QString ref, Segment &seg) {
            ref.remove(QLatin1Char('"'));
            const int dot = ref.indexOf(QLatin1Char('.'));
            if (dot < 0)
                return false;
            seg.a = ref.left(dot).trimmed().toLower();
            seg.b = ref.mid(dot + 1).trimmed();
            return m_sets.contains(seg.a);
        };
        Segment seg;
        // The built-in words are tried before data fields, and variables come last, so a variable
        // called Page cannot be reached from a text.
        if (is("Page"))
            seg.kind = Segment::Page;
        else if (is("TotalPages"))
            seg.kind = Segment::TotalPages;
        else if (is("GroupPage"))
            seg.kind = Segment::GroupPage;
        else if (is("Date"))
            seg.kind = Segment::Date;
        else if (is("Time"))
            seg.kind = Segment::Time;
        else if (is("Line"))
            seg.kind = Segment::Line;
        else if (is("COUNT") || is("COUNT()"))
            seg.kind = Segment::Count;
        else if (tok.startsWith(QLatin1String("SUM("), Qt::CaseInsensitive) && tok.endsWith(QLatin1Char(')'))) {
            seg.kind = Segment::Sum;
            // Cuts off the four characters "SUM(" and the closing bracket: of the 16 characters in
            // SUM(denik."Kcs") the middle 11 remain.
            if (!dsField(tok.mid(4, tok.size() - 5), seg))
                qWarning() << "template: sum over an unknown data set" << tok;
            // Listed once whatever its case: the detail hook adds each listed field under its
            // lower-case key, so "Kcs" beside "KCS" would be added twice. The hook reads this list
            // during layout, so a sum in a band read after the detail is counted as well.
            if (!m_sums->fields.contains(seg.b, Qt::CaseInsensitive))
                m_sums->fields << seg.b;
        } else if (dsField(tok, seg)) {
            seg.kind = Segment::Field;
        } else {
            seg.kind = Segment::Var;
            // Overwrites what a failed dsField() may have left, so a dotted name of an unknown set
            // is asked as a variable under its full name.
            seg.a = tok;
            seg.b.clear();
        }
        out.push_back(seg);
    }
    flush();
    return out;
}

// A rich text's content: <b>, <i>, <u> and <br/> written in the template stay marks of the text.
QString Builder::readMarkedText()
{
    QString out;
    // Counts the marks still open. The end tag met at depth 0 belongs to the text element itself,
    // and there the reader stops, as readElementText() would.
    int depth = 0;
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            out += m_xml.text();
            break;
        case QXmlStreamReader::StartElement: {
            const QString tag = m_xml.name().toString().toLower();
            if (tag != QLatin1String("b") && tag != QLatin1String("i") && tag != QLatin1String("u")
                && tag != QLatin1String("br")) {
                fail(QStringLiteral("Neznámý prvek šablony: ") + tag);
                return out;
            }
            out += QLatin1Char('<') + tag + QLatin1Char('>');
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (depth == 0)
                return out;
            --depth;
            const QString tag = m_xml.name().toString().toLower();
            // A line break has no closing mark: <br/> gives just "<br>", although the reader
            // reports an end for it too.
            if (tag != QLatin1String("br"))
                out += QStringLiteral("</") + tag + QLatin1Char('>');
            break;
        }
        default:
            break;
        }
    }
    // Reached when the reader runs into an error; the caller finds it with hasError().
    return out;
}

// Adds one drawing element to the band. On success the reader is left at the element's end tag,
// which the loop in readBand() needs to go on to the next sibling.
bool Builder::readItem(Band &band, int scope)
{
    const QString tag = m_xml.name().toString().toLower();
    const QXmlStreamAttributes at = m_xml.attributes();
    const double l = num("left"), t = num("top"), w = num("width"), h = num("height");
    if (tag == QLatin1String("line")) {
        band.line(num("x1"), num("y1"), num("x2"), num("y2"), num("pen", 0.2));
        // Without this the next readNextStartElement() would meet the line's own end tag, return
        // false and end the band early.
        m_xml.skipCurrentElement();
        return true;
    }
    if (tag == QLatin1String("box")) {
        band.box(l, t, w, h, num("pen", 0.2));
        m_xml.skipCurrentElement();
        return true;
    }
    if (tag == QLatin1String("picture")) {
        const QString file = at.value(QLatin1String("file")).toString();
        // Only a file beside the template: a template cannot reach elsewhere.
        if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))
            || file.contains(QLatin1String(".."))) {
            fail(QStringLiteral("Obrázek šablony musí ležet ve složce šablon."));
            return false;
        }
        // An unreadable picture is still added as an empty image, so the item keeps a valid index
        // and the rest of the template can be used.
        QImage img(io::resolvePath(io::joinPath(m_folder, file)));
        if (img.isNull())
            qWarning() << "template: picture not readable" << file;
        Item &p = band.picture(l, t, w, h, m_report->addImage(img)).named(at.value(QLatin1String("name")).toString());
        if (!visibleAttr())
            p.hidden();
        m_xml.skipCurrentElement();
        return true;
    }
    if (tag != QLatin1String("text")) {
        fail(QStringLiteral("Neznámý prvek šablony: ") + tag);
        return false;
    }
    QString mask = at.value(QLatin1String("mask")).toString().trimmed();
    // mask="[name]": the form hands the mask as a variable (amounts in thousands or in crowns).
    if (mask.size() > 2 && mask.startsWith(QLatin1Char('[')) && mask.endsWith(QLatin1Char(']')))
        mask = m_variable(mask.mid(1, mask.size() - 2).trimmed()).toString();
    const QString name = at.value(QLatin1String("name")).toString();
    const QString alignText = at.value(QLatin1String("align")).toString().toLower();
    const QString frameText = at.value(QLatin1String("frame")).toString().toLower();
    const QString family = at.value(QLatin1String("font")).toString();
    const bool bold = at.value(QLatin1String("bold")) == QLatin1String("1");
    const bool italic = at.value(QLatin1String("italic")) == QLatin1String("1");
    const bool wrap = at.value(QLatin1String("wrap")) == QLatin1String("1");
    const bool rich = at.value(QLatin1String("rich")) == QLatin1String("1");
    const bool bandAligned = at.value(QLatin1String("bandaligned")) == QLatin1String("1");
    const double size = num("size", 8);
    // Asked before the content is read, because the reader leaves the start tag and its attributes
    // behind after that.
    const bool visible = visibleAttr();
    // Read even when the program has set a text for this object, since the reader must get past
    // the element either way.
    const QString content = rich ? readMarkedText() : m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (m_xml.hasError())
        return false;
    // A text the program set replaces the object's own and is printed as it is.
    const auto set = name.isEmpty() ? m_objectTexts.constEnd() : m_objectTexts.constFind(name.toLower());
    std::vector<Segment> segs = set != m_objectTexts.constEnd() ? std::vector<Segment>{Segment{Segment::Literal, *set, {}}}
                                                                : compile(content);
    Item *item = nullptr;
    // A fixed text stays in Item::text, where a hook can still change it through setText();
    // anything with a token becomes a function.
    if (segs.empty() || (segs.size() == 1 && segs[0].kind == Segment::Literal)) {
        item = &band.text(l, t, w, h, segs.empty() ? QString() : segs[0].a);
    } else {
        // Variables are asked once per layout; their values are printed as given.
        for (Segment &s : segs)
            if (s.kind == Segment::Var) {
                s.kind = Segment::Literal;
                // The value is fixed when the report is built, so laying out the same Report twice
                // prints the same value. Brackets inside it are not compiled again.
                s.a = formatValue(m_variable(s.a), mask);
            }
        // Taken into locals because the function runs during layout, when this Builder is gone;
        // capturing this would leave it dangling. The shared pointer keeps the sums alive.
        const std::shared_ptr<Sums> sums = m_sums;
        const QString master = m_master;
        const QHash<QString, RowSet> *sets = &m_sets;
        item = &band.expr(l, t, w, h, [segs, sums, mask, scope, sets](const Context &ctx) {
            QString out;
            for (const Segment &s : segs) {
                switch (s.kind) {
                case Segment::Literal:
                case Segment::Var:
                    out += s.a;
                    break;
                case Segment::Field: {
                    QVariant v = ctx.row().value(s.b);
                    const Fields *f = ctx.row().fields();
                    const RowSet &set = (*sets)[s.a];
                    // Copies of a RowSet share one fields object, so comparing addresses tells
                    // whether the printed row belongs to the named set. In a detail over "denik" a
                    // text [firma."Nazev"] thus shows the first row of "firma" each time. The same
                    // happens when there is no current row, and an empty set gives an empty value.
                    if (!f || set.fields.get() != f) // another data set: its first row
                        v = set.rows.empty() ? QVariant() : set.rows.front().value(s.b);
                    out += formatValue(v, mask);
                    break;
                }
                case Segment::Sum: {
                    const QString key = s.b.toLower();
                    // scope is the group level for texts in a group footer and -1 elsewhere. With
                    // -1 the text shows the report total as it stands when the band prints.
                    const double v = scope >= 0 && size_t(scope) < sums->level.size()
                        ? sums->level[size_t(scope)].value(key)
                        : sums->total.value(key);
                    out += formatValue(v, mask);
                    break;
                }
                case Segment::Count:
                    out += QString::number(scope >= 0 && size_t(scope) < sums->levelCount.size()
                                               ? sums->levelCount[size_t(scope)]
                                               : sums->totalCount);
                    break;
                case Segment::Page:
                    out += QString::number(ctx.page());
                    break;
                case Segment::TotalPages:
                    // The number of pages is not known yet at this point, so a mark goes into the
                    // text instead.
                    out += Context::totalPagesMark();
                    break;
                case Segment::GroupPage:
                    // Counts within the outermost group, whatever the level of the band.
                    out += QString::number(ctx.groupPage(0));
                    break;
                case Segment::Date:
                    out += formatValue(QVariant(io::Clock::today()));
                    break;
                case Segment::Time:
                    out += io::Clock::now().time().toString(QStringLiteral("H:mm:ss"));
                    break;
                case Segment::Line:
                    out += QString::number(ctx.rowNumber());
                    break;
                }
            }
            return out;
        });
    }
    item->named(name).sized(size).bold(bold).italic(italic).wrapped(wrap).rich(rich).bandAligned(bandAligned);
    if (!visible)
        item->hidden();
    if (!family.isEmpty())
        item->family(family);
    if (alignText == QLatin1String("right"))
        item->right();
    else if (alignText == QLatin1String("center"))
        item->center();
    int frame = FrameNone;
    // Tested first as a whole word: read letter by letter, "all" would give just the left side.
    // Otherwise the letters l, t, r and b combine in any order, so "lt" draws left and top.
    if (frameText == QLatin1String("all"))
        frame = FrameAll;
    else {
        if (frameText.contains(QLatin1Char('l'))) frame |= FrameLeft;
        if (frameText.contains(QLatin1Char('t'))) frame |= FrameTop;
        if (frameText.contains(QLatin1Char('r'))) frame |= FrameRight;
        if (frameText.contains(QLatin1Char('b'))) frame |= FrameBottom;
    }
    if (frame)
        item->framed(frame, num("pen", 0.2));
    return true;
}

// Reads the content of a band up to its end tag. Child bands and list headers get the same scope
// as their parent, so a sum in a footer's child belongs to the same group.
bool Builder::readBand(Band &band, int scope, int depth)
{
    while (m_xml.readNextStartElement()) {
        // A header element is accepted only in a list with rows of its own; in another band it
        // goes to readItem(), which rejects it as unknown.
        if (band.ownRows() && m_xml.name().compare(QLatin1String("header"), Qt::CaseInsensitive) == 0) {
            if (tooDeep(depth + 1))
                return false;
            if (!readBand(band.listHeader(num("height")), scope, depth + 1))
                return false;
        } else if (m_xml.name().compare(QLatin1String("child"), Qt::CaseInsensitive) == 0) {
            if (tooDeep(depth + 1))
                return false;
            Band &c = band.child(num("height"));
            if (!readBand(c, scope, depth + 1))
                return false;
        } else if (!readItem(band, scope)) {
            return false;
        }
    }
    // The loop ends in the same way at the band's end and on an error, so the reader has to be
    // asked which it was.
    return !m_xml.hasError();
}

// Reads a group and, by recursion, the groups inside it. level is the group's place in Sums and
// the scope of the sums in its footer.
bool Builder::readGroup(int level)
{
    if (tooDeep(level + 1))
        return false;
    QString condition = m_xml.attributes().value(QLatin1String("condition")).toString().trimmed();
    // Strips the brackets, quotes and data set name: [denik."Mesic"] becomes the field Mesic.
    if (condition.startsWith(QLatin1Char('[')) && condition.endsWith(QLatin1Char(']')))
        condition = condition.mid(1, condition.size() - 2);
    condition.remove(QLatin1Char('"'));
    const int dot = condition.indexOf(QLatin1Char('.'));
    const QString field = dot < 0 ? condition : condition.mid(dot + 1);
    const bool newPage = flagAttr("newpage", false);
    // Declared before the content is read, so that inner groups follow it; Report nests groups in
    // that order. The reference survives their being added because the groups sit in a deque.
    Group &g = m_report->group(field);
    g.header->newPage(newPage);
    m_sums->level.emplace_back();
    m_sums->levelCount.push_back(0);
    bool headerHidden = false;
    while (m_xml.readNextStartElement()) {
        const QString tag = m_xml.name().toString().toLower();
        const bool visible = visibleAttr();
        if (tag == QLatin1String("header")) {
            g.header->setHeight(num("height"));
            // A hidden header must not be disabled like the footer below: a disabled band's hooks
            // do not run, and this one's hook clears the sums.
            headerHidden = !visible;
            if (!readBand(*g.header, -1))
                return false;
        } else if (tag == QLatin1String("footer")) {
            g.footer->setHeight(num("height"));
            g.footer->enabled(visible);
            if (!readBand(*g.footer, level))
                return false;
        } else if (tag == QLatin1String("group")) {
            if (!readGroup(level + 1))
                return false;
        } else {
            fail(QStringLiteral("Neznámý prvek šablony: ") + tag);
            return false;
        }
    }
    // Set after the content, and also for a group without a header element, whose header band then
    // has height 0. The shared pointer lets the hook outlive the Builder.
    const std::shared_ptr<Sums> sums = m_sums;
    g.header->beforePrint([sums, level, headerHidden](Context &ctx) {
        sums->reset(level);
        if (headerHidden)
            ctx.hide();
    });
    return !m_xml.hasError();
}

bool Builder::readReport()
{
    PageSetup &p = m_report->page();
    // An absent attribute leaves an A4 sheet, portrait unless said otherwise, with 10 mm margins.
    p.width = num("width", 210);
    p.length = num("length", 297);
    p.left = num("left", 10);
    p.right = num("right", 10);
    p.top = num("top", 10);
    p.bottom = num("bottom", 10);
    p.landscape = m_xml.attributes().value(QLatin1String("orientation")).compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0;
    // The fraction is cut off and anything below one becomes one, so "2,7" gives 2 columns and "0"
    // gives 1.
    p.columns = std::max(1, int(num("columns", 1)));
    p.columnSpacing = num("columnspacing", 0);
    m_report->setTitle(m_xml.attributes().value(QLatin1String("title")).toString());
    m_report->setWidthHint(int(num("widthhint", 0)));

    while (m_xml.readNextStartElement()) {
        const QString tag = m_xml.name().toString().toLower();
        // Height and visibility are read here, while the reader still stands on the band's start
        // tag.
        const double h = num("height");
        const bool visible = visibleAttr();
        Band *band = nullptr;
        if (tag == QLatin1String("title"))
            band = &m_report->title(h);
        else if (tag == QLatin1String("pageheader"))
            band = &m_report->pageHeader(h);
        else if (tag == QLatin1String("columnheader"))
            band = &m_report->columnHeader(h);
        else if (tag == QLatin1String("summary"))
            band = &(m_report->summary(h).newPage(m_xml.attributes().value(QLatin1String("newpage")) == QLatin1String("1")));
        else if (tag == QLatin1String("pagefooter"))
            band = &m_report->pageFooter(h);
        else if (tag == QLatin1String("group")) {
            if (!readGroup(0))
                return false;
            // readGroup() has already read the whole element, so the common ending of the loop is
            // skipped.
            continue;
        } else if (tag == QLatin1String("detail")
                   && m_xml.attributes().value(QLatin1String("dataset")).toString().toLower() != m_master) {
            // A further list over its own data set, after the rows of the first detail band.
            const QString set = m_xml.attributes().value(QLatin1String("dataset")).toString().toLower();
            // Checked at once because the rows are copied into the band just below; the master set
            // is checked in build() after reading.
            if (!m_sets.contains(set)) {
                fail(QStringLiteral("Šabloně chybí datová sada ") + set + QLatin1Char('.'));
                return false;
            }
            band = &m_report->detail(h).listRows(m_sets.value(set));
            band->enabled(visible);
            if (!readBand(*band, -1))
                return false;
            continue;
        } else if (tag == QLatin1String("detail")) {
            band = &m_report->detail(h);
            const std::shared_ptr<Sums> sums = m_sums;
            // Each master row is added to the report total and to all group levels; only the group
            // headers clear. With two levels and rows of 100 and 50 in one inner group and 30 in
            // the next, the inner sum ends at 30 while the outer one and the total are 180.
            band->beforePrint([sums, visible](Context &ctx) {
                ++sums->totalCount;
                for (int &c : sums->levelCount)
                    ++c;
                for (const QString &f : std::as_const(sums->fields)) {
                    // An empty or non-numeric value converts to 0 and leaves the sum as it is.
                    const double v = ctx.row().value(f).toDouble();
                    const QString key = f.toLower();
                    sums->total[key] += v;
                    for (auto &lv : sums->level)
                        lv[key] += v;
                }
                // Hidden instead of disabled, so that the rows still count: a template can print
                // sums without listing the rows.
                if (!visible)
                    ctx.hide();
            });
            if (!readBand(*band, -1))
                return false;
            continue;
        } else {
            fail(QStringLiteral("Neznámý prvek šablony: ") + tag);
            return false;
        }
        band->enabled(visible);
        if (!readBand(*band, -1))
            return false;
    }
    return !m_xml.hasError();
}

io::Result<std::unique_ptr<Report>> Builder::build(const QString &text)
{
    using R = io::Result<std::unique_ptr<Report>>;
    m_report = std::make_unique<Report>(QStringLiteral("frxReport1"));
    // The master data set is the detail band's; find it before compiling any text.
    {
        // A separate reader, so the real one still starts from the beginning. Broken XML merely
        // ends this scan; the reading below reports it.
        QXmlStreamReader scan(text);
        while (!scan.atEnd()) {
            if (scan.readNext() == QXmlStreamReader::StartElement
                && scan.name().compare(QLatin1String("detail"), Qt::CaseInsensitive) == 0) {
                m_master = scan.attributes().value(QLatin1String("dataset")).toString().toLower();
                break;
            }
        }
    }
    m_xml.addData(text);
    // An empty text has no first element either and gets the same message.
    if (!m_xml.readNextStartElement() || m_xml.name().compare(QLatin1String("report"), Qt::CaseInsensitive) != 0)
        fail(QStringLiteral("Soubor není šablona sestavy."));
    else
        readReport();
    if (m_xml.hasError()) {
        qWarning() << "template: line" << m_xml.lineNumber() << m_xml.errorString();
        // A reason given through fail() is shown as it is. For a syntax error the reader's own
        // wording goes to the log and the user is told the line.
        const QString msg = m_error.isEmpty()
            ? QStringLiteral("Šablonu nelze načíst: chyba na řádku %1.").arg(m_xml.lineNumber())
            : m_error;
        return R::failure(msg);
    }
    // A template without a detail band, or whose first one names no data set, is valid and simply
    // gets no rows.
    if (!m_master.isEmpty()) {
        if (!m_sets.contains(m_master))
            return R::failure(QStringLiteral("Šabloně chybí datová sada ") + m_master + QLatin1Char('.'));
        m_report->setRows(m_sets.value(m_master));
    }
    const std::shared_ptr<Sums> sums = m_sums;
    // Runs at every layout, so a second one does not add to the sums of the first. The list of
    // summed fields stays, since it was filled while reading the template.
    m_report->onStart([sums] {
        sums->total.clear();
        sums->totalCount = 0;
        sums->reset(0);
    });
    return std::move(m_report);
}

} // namespace

TemplateReport::TemplateReport(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frxReport1"));
}

TemplateReport::~TemplateReport() = default;

void TemplateReport::setDataSet(const QString &name, DataSource &source)
{
    // The lower-case key matches how texts and dataset attributes are looked up. Setting a name
    // again replaces its rows.
    m_dataSets.insert(name.toLower(), RowSet::read(source));
}

void TemplateReport::setDataSet(const QString &name, RowSet rows)
{
    m_dataSets.insert(name.toLower(), std::move(rows));
}

void TemplateReport::setPeriod(int year, int monthFrom, int monthTo)
{
    m_period = Report::periodText(year, monthFrom, monthTo);
}

void TemplateReport::setVariable(const QString &name, const QVariant &value)
{
    m_variables.insert(name.toLower(), value);
}

void TemplateReport::setVariableProvider(std::function<QVariant(const QString &)> provider)
{
    m_provider = std::move(provider);
}

void TemplateReport::setObjectText(const QString &name, const QString &text)
{
    m_objectTexts.insert(name.toLower(), text);
}

// Values set by name win over the provider, which is given the name as the template writes it, not
// in lower case. With neither, the result is an invalid QVariant: a flag is then off.
QVariant TemplateReport::variable(const QString &name) const
{
    const auto it = m_variables.constFind(name.toLower());
    if (it != m_variables.constEnd())
        return *it;
    if (m_provider)
        return m_provider(name);
    qWarning() << "template: no value for variable" << name;
    return {};
}

io::Status TemplateReport::loadFromFile(const QString &path)
{
    const QString real = io::resolvePath(path);
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "template: cannot open" << path << f.errorString();
        return io::Status::failure(QStringLiteral("Šablona sestavy ") + QFileInfo(path).completeBaseName()
                                   + QStringLiteral(" nebyla nalezena."));
    }
    // Reads no more than the limit allows, so an oversized file ends as a failure instead of
    // filling the memory.
    const io::Result<QByteArray> obsah = io::readAllLimited(f, io::kMaxTextFile);
    if (!obsah)
        return io::Status::failure(obsah.error());
    // Stored only after the whole file has been read, so a failed load keeps the previous
    // template. The path also gives the folder for pictures and the name used in messages.
    m_file = real;
    m_text = QString::fromUtf8(*obsah);
    return {};
}

// Succeeds for any text, since nothing is parsed until build(); a broken template is reported
// there.
io::Status TemplateReport::loadFromText(const QString &text)
{
    m_text = text;
    return {};
}

// Starts anew on each call, so changed variables, data and object texts take effect in the next
// report and not in those already built.
io::Result<std::unique_ptr<Report>> TemplateReport::build() const
{
    Builder b(m_dataSets, [this](const QString &n) { return variable(n); },
              m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath(),
              m_file.isEmpty() ? QString() : QFileInfo(m_file).completeBaseName(), m_objectTexts);
    return b.build(m_text);
}

// The built report lives just until its layout is finished, so the data sets it points to are sure
// to be there throughout.
io::Result<Document> TemplateReport::prepare() const
{
    auto built = build();
    if (!built)
        return io::Result<Document>::failure(built.error());
    return built.value()->layout();
}

} // namespace report
