/*
 * Builds a form of fields, hint, lists and panel, records where the fields lie, then fills and
 * hides what can change and compares the places. Emptying it all and showing the panel again must
 * give back the first map exactly.
 */
#include "framework/forms/fixed_places.h"
#include "framework/testing/typist.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// A form whose red list fills and empties, whose hint grows to several lines and whose panel comes
// and goes: none of it moves a field.
TEST(PevnaMista, ChecksHintsAndPanelsMoveNoField)
{
    QWidget form;
    auto *mrizka = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(&form);
        e->setObjectName(QStringLiteral("pole%1").arg(i));
        mrizka->addWidget(new QLabel(QStringLiteral("Pole"), &form), i, 0);
        mrizka->addWidget(e, i, 1);
    }
    auto *procento = new QLabel(&form);
    mrizka->addWidget(procento, 0, 2);
    auto *panel = new QLineEdit(&form);
    panel->setObjectName(QStringLiteral("panel"));
    auto *seznam = new QPlainTextEdit(&form);
    auto *seznam2 = new QListWidget(&form);
    auto *napoveda = new QLabel(&form);
    // The sample text is longer than the "(33,3)" set later, so the label has its room before it
    // holds any text.
    framework::drzMisto(procento, QStringLiteral("(100,00)"));
    framework::drzMisto(panel);
    framework::seznamKontrol(seznam, 3);
    framework::seznamKontrol(seznam2, 3);
    framework::pevnyPopisek(napoveda, 2);
    auto *l = new QVBoxLayout(&form);
    l->addWidget(panel);
    l->addLayout(mrizka);
    l->addWidget(seznam);
    l->addWidget(seznam2);
    l->addWidget(napoveda);
    auto *posledni = new QLineEdit(&form);
    posledni->setObjectName(QStringLiteral("posledni"));
    l->addWidget(posledni);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Read after the window is exposed, since before that the layout may not have placed the
    // fields.
    const QMap<QString, QRect> mista = zt::mistaPoli(form);

    // Five entries against the 3 given to seznamKontrol, so both lists get more than that.
    const QStringList plno{"Chybné číslo dokladu.", "Chybné množství.", "Chybný měsíc.", "Chybný text.", "Další."};
    framework::ukazKontroly(seznam, plno);
    seznam2->addItems(plno);
    // Each of the 400 characters becomes "slovo ", 2400 characters in all, far more than the two
    // lines asked for.
    napoveda->setText(QString(400, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("slovo ")));
    procento->setText(QStringLiteral("(33,3)"));
    panel->hide();
    // Layout changes are posted as events; without this the old places would be read and the
    // comparison would prove nothing.
    QApplication::processEvents();
    const QMap<QString, QRect> plne = zt::mistaPoli(form);
    for (auto it = mista.cbegin(); it != mista.cend(); ++it) {
        // The panel is hidden at this point, so its own place is not compared; the fields around
        // it are.
        if (it.key() == QLatin1String("panel"))
            continue;
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(plne.value(it.key()), it.value());
    }
    framework::ukazKontroly(seznam, {});
    seznam2->clear();
    napoveda->clear();
    procento->hide();
    panel->show();
    QApplication::processEvents();
    // The whole map is compared here, the panel included, as it is shown again.
    EXPECT_EQ(zt::mistaPoli(form), mista);
    // An emptied list stays visible, which is how it goes on holding its place.
    EXPECT_FALSE(seznam->isHidden());
    EXPECT_EQ(seznam->toPlainText(), QString());
}
