/*
 * Builds small forms and grids in memory, runs the look functions over them and reads back
 * palettes, window titles, read-only flags and grid options. The form tests create, name and tag
 * the children before the call, because object name and Tag decide the result. Later tests edit a
 * comma-separated list of numbers, first directly and then by ticking grid rows whose key goes
 * into that list. The last test hands hand-filled cells to the row painters, which leave their
 * answer in the cell's own style option.
 */
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/forms/tests/printing.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// The form owns the frame, so the tests keep the plain pointer and must not delete it.
QFrame *panel(QWidget *form, const QString &name, int t)
{
    auto *p = new QFrame(form);
    p->setObjectName(name);
    setTag(p, t);
    return p;
}

TEST(Vzhled, FormKindAndRecordCaption)
{
    // Fields are Tag, help context, expected colour and expected title. The rows with contexts 1,
    // 2 and 3 get a new title; those with 0 and 7 keep "Karta".
    const std::tuple<int, int, QColor, QString> cases[] = {
        {0, 0, barvy::zaklad, "Karta"},       {12, 1, barvy::moneyGreen, "Nový záznam"},
        {3, 2, barvy::infoBk, "Kopie záznamu"}, {4, 3, barvy::zaklad, "Oprava záznamu"},
        {5, 7, barvy::zaklad, "Karta"},
    };
    for (const auto &[t, context, colour, caption] : cases) {
        SCOPED_TRACE(t);
        QWidget form;
        // Set before the call, so that "Karta" afterwards means the title was left alone.
        form.setWindowTitle("Karta");
        setTag(&form, t);
        setHelpContext(&form, context);
        vzhled(&form);
        EXPECT_EQ(barvaPozadi(&form), colour);
        EXPECT_EQ(form.windowTitle(), caption);
        EXPECT_EQ(form.style()->name().toLower(), "windows");
    }
}

TEST(Vzhled, PanelsByTagDigitThenByName)
{
    QWidget form;
    const std::tuple<QString, int, QColor> cases[] = {
        {"pnTlacitka", 14, barvy::cervena},       // digit wins, name ignored
        {"pnFiltrT", 0, barvy::filtrT},           // base colour first, then the name
        {"PNUPRAVIT2", 0, barvy::upravit},        // prefix ignoring case
        {"pnHlava", 5, barvy::silver},
        {"Panel1", 0, barvy::zaklad},
        {"pnfiltr", 0, barvy::zaklad},            // exact names are exact
        {"pnInfoX", 20, barvy::infoBk},          // whole Tag 20 is not 0: digit only
    };
    std::vector<QFrame *> panels;
    // The panels are stored in table order, so panels[i] can be checked against cases[i] after one
    // single vzhled call.
    for (const auto &[name, t, colour] : cases)
        panels.push_back(panel(&form, name, t));
    setTag(panels.back(), 20);
    vzhled(&form);
    for (size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(std::get<0>(cases[i]).toStdString());
        // The last row is picked by its position and expects zaklad although its name starts with
        // pnInfo. New rows therefore belong before it.
        const QColor expected = i + 1 == panels.size() ? barvy::zaklad : std::get<2>(cases[i]);
        // Comparing names compares only the #rrggbb text, so alpha and the way the colour was
        // specified play no part.
        EXPECT_EQ(barvaPozadi(panels[i]).name(), expected.name());
    }
}

TEST(Vzhled, MemosEditsAndGrids)
{
    QWidget form;
    auto *chyby = new QPlainTextEdit(&form);
    chyby->setObjectName("SCCHYBY");
    auto *navrhy = new QPlainTextEdit(&form);
    navrhy->setObjectName("scNavrhy");
    auto *ro = new QLineEdit(&form);
    ro->setReadOnly(true);
    auto *rw = new QLineEdit(&form);
    // Read before the call, so the later check shows that a writable edit keeps its base colour
    // whatever the platform palette is.
    const QColor rwBase = rw->palette().color(QPalette::Base);
    auto *editable = new ui::DataGrid(&form);
    // Tag 21 marks the grid that must come out of vzhled editable. The untagged one starts with
    // editable options and has to lose them.
    setTag(editable, 21);
    auto *readOnly = new ui::DataGrid(&form);
    readOnly->setOptions(ui::DataGrid::editableOptions());

    vzhled(&form);
    EXPECT_TRUE(chyby->isReadOnly());
    EXPECT_EQ(chyby->palette().color(QPalette::Text), barvy::cervena);
    EXPECT_EQ(navrhy->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(ro->palette().color(QPalette::Base), barvy::btnFace);
    EXPECT_EQ(rw->palette().color(QPalette::Base), rwBase);
    EXPECT_TRUE(editable->options() & ui::DataGrid::Editing);
    EXPECT_FALSE(readOnly->options() & ui::DataGrid::Editing);
    EXPECT_EQ(editable->palette().color(QPalette::Base), barvy::zaklad);

    // Runs on the same form after the checks above, since here even the grid with Tag 21 is
    // expected to lose Editing.
    VzhledGlobal(&form);
    EXPECT_FALSE(editable->options() & ui::DataGrid::Editing);
}

TEST(Vzhled, DetailLook)
{
    QWidget form;
    auto *edit = panel(&form, "pnUpravitHlavni", 0);
    auto *other = panel(&form, "pnTlacitka", 0);
    auto *holder = new QWidget(&form);
    // A known size for the geometry check: the memo has to be stretched to 0,0,200,80, the whole
    // of its parent.
    holder->resize(200, 80);
    auto *chyby = new QPlainTextEdit(holder);
    chyby->setObjectName("scChyby1");
    auto *grid = new ui::DataGrid(&form);
    grid->setOptions(ui::DataGrid::editableOptions());
    vzhled1(&form);
    EXPECT_EQ(barvaPozadi(edit), barvy::upravitDetail);
    // Says only which colour the panel must not get, not which one it has.
    EXPECT_NE(barvaPozadi(other), barvy::skyBlue);
    EXPECT_TRUE(chyby->isReadOnly());
    EXPECT_EQ(chyby->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(chyby->palette().color(QPalette::Text), barvy::cervena);
    EXPECT_EQ(chyby->geometry(), holder->rect());
    EXPECT_FALSE(grid->options() & ui::DataGrid::Editing);
}

// In the program style a disabled button reads as disabled: its letters drawn clearly lighter.
TEST(Vzhled, DisabledButtonsArePlainlyGreyed)
{
    nastav_styl_programu();
    // Returns the darkest grey in the rendered button, from 0 for black to 255 for white, so a
    // single dark pixel of a letter decides it. Size and text are the same for both calls and only
    // the enabled state differs.
    auto nejtmavsi = [](bool enabled) {
        QPushButton b(QStringLiteral("Zálohování"));
        b.setEnabled(enabled);
        b.resize(140, 30);
        const QImage img = b.grab().toImage();
        int min = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                min = std::min(min, qGray(img.pixel(x, y)));
        return min;
    };
    const int zapnute = nejtmavsi(true), vypnute = nejtmavsi(false);
    // With 0 for the enabled button, a disabled one at 120 passes and one at 60 fails.
    EXPECT_GE(vypnute - zapnute, 80) << "enabled " << zapnute << ", disabled " << vypnute;
}

TEST(Seznam, UpravSeznam)
{
    // Fields are the list, the number and the list afterwards. A positive number is appended
    // unless present, a negative one removes its absolute value and 0 changes nothing. Whole items
    // are compared: -1 leaves "12" as it is.
    const std::tuple<QString, int, QString> cases[] = {
        {"", 5, "5"}, {"1,2", 3, "1,2,3"}, {"1,2,3", 2, "1,2,3"}, {"1,2,3", -2, "1,3"},
        {"1,3", -2, "1,3"}, {"1,3", 0, "1,3"}, {"12", -1, "12"},
    };
    for (const auto &[before, n, after] : cases) {
        SCOPED_TRACE(before.toStdString() + " " + std::to_string(n));
        // uprav_seznam changes its argument in place, so it works on a copy of the constant table
        // entry.
        QString s = before;
        uprav_seznam(s, n);
        EXPECT_EQ(s, after);
    }
    EXPECT_TRUE(jeVSeznamu("1,12,3", "12"));
    EXPECT_FALSE(jeVSeznamu("1,12,3", "2"));
}

std::unique_ptr<QStandardItemModel> keys(const QStringList &values)
{
    auto m = std::make_unique<QStandardItemModel>(0, 2);
    // "Cislo" must match the column name the tick test passes to prepni_zaskrtnuti.
    m->setHorizontalHeaderLabels({"Cislo", "Jmeno"});
    for (const QString &v : values)
        m->appendRow({new QStandardItem(v), new QStandardItem("x")});
    return m;
}

TEST(Zaskrtnuti, ToggleTwiceRestoresAndBadKeysCannotBeTicked)
{
    // Declared before the grid so that it is destroyed after it, as the grid is given only a raw
    // pointer.
    auto model = keys({"7", "0", "abc", "12"});
    ui::DataGrid grid;
    grid.setSourceModel(model.get());
    // Starts with a number that is not in the model, to show that toggling 7 keeps the other
    // entries: "3", "3,7", "3".
    QString list = "3";
    grid.setCurrentRow(0);
    prepni_zaskrtnuti(&grid, 0, list, "Cislo");
    EXPECT_EQ(list, "3,7");
    prepni_zaskrtnuti(&grid, 1, list, "Cislo"); // not the first column
    EXPECT_EQ(list, "3,7");
    prepni_zaskrtnuti(&grid, 0, list, "Cislo");
    EXPECT_EQ(list, "3");
    // These rows hold the keys "0" and "abc". Neither is a positive number, so the list has to
    // stay "3".
    for (int row : {1, 2}) {
        grid.setCurrentRow(row);
        prepni_zaskrtnuti(&grid, 0, list, "Cislo");
        EXPECT_EQ(list, "3");
    }
}

TEST(Kresleni, RowsAndCurrentRow)
{
    auto model = keys({"1", "2", "3"});
    ui::DataGrid grid;
    grid.setSourceModel(model.get());
    grid.setCurrentRow(2);
    std::vector<QColor> backgrounds;
    for (int row = 0; row < 3; ++row) {
        ui::GridCell cell;
        cell.grid = &grid;
        cell.row = row;
        cell.current = row == grid.currentRow();
        kresli_radek_mrizky(cell);
        // A brush that was never set still reports black as its colour. Turning NoBrush into an
        // invalid colour keeps "not painted" apart from "painted black".
        backgrounds.push_back(cell.option.backgroundBrush.style() == Qt::NoBrush ? QColor()
                                                                                  : cell.option.backgroundBrush.color());
    }
    // Rows count from 0: row 0 stays unpainted, row 1 gets the stripe, and row 2, which would be
    // unpainted too, gets the cursor colour because it is current.
    EXPECT_FALSE(backgrounds[0].isValid());
    EXPECT_EQ(backgrounds[1], barvy::sudyRadek);
    EXPECT_EQ(backgrounds[2], barvy::kurzor);

    ui::GridCell selected;
    selected.current = true;
    selected.option.state = QStyle::State_Selected | QStyle::State_Enabled;
    Radek(selected);
    EXPECT_EQ(selected.option.backgroundBrush.color(), barvy::radekVybrany);
    // With the flag left on, Qt's item styles would draw their own selection colour instead of the
    // brush.
    EXPECT_FALSE(selected.option.state & QStyle::State_Selected);
    ui::GridCell plain;
    plain.current = true;
    Radek(plain);
    EXPECT_EQ(plain.option.backgroundBrush.color(), barvy::radekOstatni);
    ui::GridCell other;
    Radek(other);
    EXPECT_EQ(other.option.backgroundBrush.style(), Qt::NoBrush);
}

} // namespace
