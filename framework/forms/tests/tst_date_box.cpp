// The date box: dates typed over a selection, as a user types them, are kept or refused with a
// message naming the box; a refused text never moves the date.
#include "framework/forms/date_box.h"
#include "framework/testing/boxes.h"
#include "platform/io/clock.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DatumBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 1, 20), QTime(9, 0)));
        auto *f = new QFormLayout(&okno);
        box = new framework::DatumBox(&okno);
        dalsi = new QLineEdit(&okno);
        f->addRow(QStringLiteral("Splatno:"), box);
        f->addRow(QStringLiteral("Další"), dalsi);
        box->setDate(QDate(2026, 1, 1));
        okno.show();
        QApplication::setActiveWindow(&okno);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    void TearDown() override { io::Clock::reset(); }

    // Tab into the box (which selects it), type, and Tab or Enter out, as a user does.
    void napis(const QString &text, Qt::Key konec)
    {
        dalsi->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dalsi, Qt::Key_Tab);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, konec);
    }

    QWidget okno;
    framework::DatumBox *box = nullptr;
    QLineEdit *dalsi = nullptr;
    zt::Boxes boxes;
};

TEST_F(DatumBoxTest, TypedOverTheSelectionKeptOrRefusedNamingTheBox)
{
    const struct {
        const char *text;
        QDate kept; // invalid: refused, the date stays
    } t[] = {
        {"15.1.2026", {2026, 1, 15}}, {"09.03.2026", {2026, 3, 9}}, {"7.3.25", {2025, 3, 7}},
        {"5.2.", {2026, 2, 5}},       {"28.2.2027", {2027, 2, 28}},
        {"31.2.2026", {}},            {"32.1.2026", {}}, {"1.13.2026", {}},
        {"15.1.202612", {}},          {"15", {}},        {"7.3.324", {}},
    };
    for (const Qt::Key konec : {Qt::Key_Tab, Qt::Key_Return}) {
        for (const auto &c : t) {
            SCOPED_TRACE(std::string(c.text) + (konec == Qt::Key_Tab ? " Tab" : " Enter"));
            box->setDate(QDate(2026, 1, 1));
            boxes.clear();
            napis(QString::fromLatin1(c.text), konec);
            if (c.kept.isValid()) {
                EXPECT_EQ(box->date(), c.kept);
                EXPECT_EQ(boxes.texts(), QStringList());
                continue;
            }
            EXPECT_EQ(box->date(), QDate(2026, 1, 1));
            EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("„Splatno“: Hodnota ") + QString::fromLatin1(c.text)
                                                 + QStringLiteral(" není platné datum")});
            EXPECT_TRUE(box->hasFocus()) << "the focus stays in the refused box";
        }
    }
}

// The caption comes from the label beside the box in a grid too, or is set by the form.
TEST_F(DatumBoxTest, TheBoxIsNamedByItsLabel)
{
    QWidget w;
    auto *g = new QGridLayout(&w);
    auto *d = new framework::DatumBox(&w);
    g->addWidget(new QLabel(QStringLiteral("Uskuteč. účet. případu"), &w), 1, 0);
    g->addWidget(d, 1, 1);
    EXPECT_EQ(d->nazev(), QStringLiteral("Uskuteč. účet. případu"));
    d->setNazev(QStringLiteral("Datum"));
    EXPECT_EQ(d->nazev(), QStringLiteral("Datum"));
    EXPECT_EQ(box->nazev(), QStringLiteral("Splatno"));
}

} // namespace

namespace {
// The arrows still step the date.
TEST_F(DatumBoxTest, ArrowsStepTheDate)
{
    box->setDate(QDate(2026, 1, 10));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_NE(box->date(), QDate(2026, 1, 10));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->date(), QDate(2026, 1, 10));
}
} // namespace
