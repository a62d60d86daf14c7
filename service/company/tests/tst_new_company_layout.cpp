#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "service/company/new_company_form.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The data root is read from its start: whole when it fits the screen, else its start in the box
// and the whole path in the tip.
TEST(NovaFirmaVzhled, RootPathReadsFromItsStart)
{
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    tree.startAs(QStringLiteral("Firma"));
    const QString dlouha = tree.dataRoot() + QStringLiteral("/") + QString(200, QLatin1Char('x'));
    for (const QString &root : {tree.dataRoot(), dlouha}) {
        SCOPED_TRACE(root.toStdString());
        framework::globals().DirDataRoot = root;
        service::TForm2 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto *e = form.findChild<QLineEdit *>(QStringLiteral("scDataRoot"));
        EXPECT_EQ(e->text(), root);
        EXPECT_EQ(e->cursorPosition(), 0);
        EXPECT_EQ(e->toolTip(), root);
        if (root.size() < 60) {
            EXPECT_GE(e->contentsRect().width(), e->fontMetrics().horizontalAdvance(root));
        }
    }
}

} // namespace
