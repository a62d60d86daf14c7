#pragma once
// Modal windows of the posting form answered in the test, and its children found by name.
#include "platform/ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace pomoc {

// Runs `fn` on each modal window instead of its own loop; the window's result is what fn left.
class Okna {
public:
    explicit Okna(std::function<void(QDialog &)> fn)
        : m_predchozi(ui::setDialogRunner([fn](QDialog &d) {
              d.setResult(0);
              d.show();
              QApplication::setActiveWindow(&d);
              EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
              fn(d);
              d.hide();
              return d.result();
          }))
    {
    }
    ~Okna() { ui::setDialogRunner(m_predchozi); }

private:
    ui::DialogRunner m_predchozi;
};

template <typename T>
T *dite(QWidget &w, const char *jmeno)
{
    T *c = w.findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_NE(c, nullptr) << jmeno;
    return c;
}

} // namespace pomoc
