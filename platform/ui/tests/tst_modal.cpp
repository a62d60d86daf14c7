#include "platform/ui/modal.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

// A dialog kept between uses opens again where the user left it, whatever moved it meanwhile (a
// window manager putting a re-shown window below its old place by the title bar).
TEST(ModalDialog, OpensAgainWhereItWasLeft)
{
    QDialog d;
    QPoint videno;
    const ui::DialogRunner predchozi = ui::setDialogRunner([&](QDialog &o) {
        o.show();
        videno = o.pos();
        if (videno != QPoint(140, 120))
            o.move(140, 120); // the user drags it there
        o.hide();
        return 0;
    });
    ui::execDialog(d);
    d.move(140, 140);
    ui::execDialog(d);
    EXPECT_EQ(videno, QPoint(140, 120));
    ui::setDialogRunner(predchozi);
}
