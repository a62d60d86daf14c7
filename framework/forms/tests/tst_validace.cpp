/*
 * Passes warnings and blocking errors to ZobrazVysledek and checks both its yes or no and what the
 * window showed. A Runner stands in for the dialog runner while it lives: it copies the window's
 * state into seen, then lets the given function press a button and returns that result. Because
 * the copy comes first, seen describes the window as it opened. The Runner must exist before the
 * call under test.
 */
#include "framework/base/globals.h"
#include "framework/forms/tests/printing.h"
#include "framework/forms/validation_window.h"
#include "platform/ui/modal.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using framework::TfrmValidaceDat;

namespace {

// Looks at the window as the user would and presses a button (or closes it).
struct Seen {
    QString caption;
    bool canSave = false;
    QStringList lines;
    // Pairs by index with lines: 0 is a blocking error, 1 a warning.
    QList<int> icons;
    QRect geometry;
};

class Runner {
public:
    explicit Runner(std::function<int(TfrmValidaceDat &)> act)
    {
        // The lambda keeps this object's address, so a Runner must stay where it was created until
        // its destructor restores the previous runner.
        m_prev = ui::setDialogRunner([this, act](QDialog &d) {
            // Unchecked cast: no dialog of another type may open while a Runner lives.
            auto &w = static_cast<TfrmValidaceDat &>(d);
            seen.caption = w.windowTitle();
            seen.canSave = w.btnPokracovat()->isEnabled();
            for (int i = 0; i < w.lvChyby()->topLevelItemCount(); ++i) {
                seen.lines << w.lvChyby()->topLevelItem(i)->text(0);
                seen.icons << w.lvChyby()->topLevelItem(i)->data(0, Qt::UserRole).toInt();
            }
            seen.geometry = QRect(w.pos(), w.size());
            ++shown;
            return act(w);
        });
    }
    ~Runner() { ui::setDialogRunner(m_prev); }
    Seen seen;
    int shown = 0;

private:
    ui::DialogRunner m_prev;
};

int save(TfrmValidaceDat &w)
{
    // A click on a disabled button does nothing in Qt, so with blocking errors the result stays as
    // it was.
    w.btnPokracovat()->click();
    return w.result();
}

TEST(ZobrazVysledek, NothingToShowMeansSave)
{
    Runner r(save);
    EXPECT_TRUE(TfrmValidaceDat::ZobrazVysledek({}, {}));
    EXPECT_EQ(r.shown, 0);
}

TEST(ZobrazVysledek, WarningsOnlyMaySave)
{
    Runner r(save);
    EXPECT_TRUE(TfrmValidaceDat::ZobrazVysledek({"Chybí text.", "Datum v budoucnu."}, {}));
    EXPECT_EQ(r.seen.caption, "Propustné chyby (varování)");
    EXPECT_TRUE(r.seen.canSave);
    EXPECT_EQ(r.seen.icons, (QList<int>{1, 1}));
}

TEST(ZobrazVysledek, BlockingErrorsFirstAndNoSave)
{
    Runner r(save);
    EXPECT_FALSE(TfrmValidaceDat::ZobrazVysledek({"varování"}, {"ř.1 Účet MD - středisko."}));
    EXPECT_EQ(r.seen.caption, "Propustné a nepropustné chyby");
    EXPECT_FALSE(r.seen.canSave);
    EXPECT_EQ(r.seen.lines, (QStringList{"ř.1 Účet MD - středisko.", "varování"}));
    EXPECT_EQ(r.seen.icons, (QList<int>{0, 1}));

    // The call without arguments takes its lists from the globals, which are cleared afterwards so
    // that later tests do not see them.
    framework::globals().FChybyNepropustne = QStringList{"chyba"};
    framework::globals().FChybyPropustne.clear();
    EXPECT_FALSE(TfrmValidaceDat::ZobrazVysledek());
    EXPECT_EQ(r.seen.caption, "Nepropustné chyby");
    framework::globals().FChybyNepropustne.clear();
}

TEST(ZobrazVysledek, BackToEditingAndRememberedPlace)
{
    const QRect moved(40, 50, 520, 240);
    Runner r([&](TfrmValidaceDat &w) {
        w.move(moved.topLeft());
        w.resize(moved.size());
        w.btnOpravit()->click();
        return w.result();
    });
    EXPECT_FALSE(TfrmValidaceDat::ZobrazVysledek({"varování"}, {}));
    // The first call moves the window only after seen was filled. The second one therefore records
    // the place remembered from the first.
    EXPECT_FALSE(TfrmValidaceDat::ZobrazVysledek({"varování"}, {}));
    EXPECT_EQ(r.seen.geometry, moved);
}

} // namespace
