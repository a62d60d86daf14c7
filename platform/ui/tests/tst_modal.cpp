#include "platform/ui/modal.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each opening shows the dialog, notes where its frame stands, and the user drags it on.
class Uzivatel {
public:
    Uzivatel()
    {
        m_predchozi = ui::setDialogRunner([this](QDialog &o) {
            QTimer::singleShot(0, &o, [this, &o] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&o));
                videno << o.frameGeometry().topLeft();
                const QPoint cil = o.frameGeometry().topLeft() + QPoint(30, 20);
                o.move(cil);
                EXPECT_TRUE(QTest::qWaitFor([&] { return o.frameGeometry().topLeft() == cil; }));
                odtazeno << o.frameGeometry().topLeft();
                o.reject();
            });
            return o.exec();
        });
    }
    ~Uzivatel() { ui::setDialogRunner(m_predchozi); }
    QList<QPoint> videno, odtazeno;

private:
    ui::DialogRunner m_predchozi;
};

} // namespace

// Kept between uses, a dialog opens again where the user left its frame, however often: kept by
// the frame and restored as the client, it would come down by its title bar at each opening.
TEST(ModalDialog, OpensAgainWhereItWasLeft)
{
    Uzivatel u;
    QWidget hlavni;
    hlavni.setGeometry(100, 100, 600, 400);
    hlavni.show();
    QDialog d(&hlavni);
    d.setObjectName(QStringLiteral("Drzeny"));
    d.resize(300, 200);
    for (int i = 0; i < 4; ++i)
        ui::execDialog(d);
    ASSERT_EQ(u.videno.size(), 4);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u.videno[i], u.odtazeno[i - 1]);
    }
    // A window made anew for each opening stands there too: the place is the window's kind's.
    QDialog nove(&hlavni);
    nove.setObjectName(QStringLiteral("Drzeny"));
    nove.resize(300, 200);
    ui::execDialog(nove);
    EXPECT_EQ(u.videno.last(), u.odtazeno[3]);
}
