#pragma once
// Test driver for modal windows: each expected window, by object name, in the order they open,
// with what to do in it. A window nobody expected fails the test instead of hanging it.
#include "platform/ui/modal.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace zt {

class Dialogs {
public:
    Dialogs()
    {
        m_previous = ui::setDialogRunner([this](QDialog &d) {
            if (m_steps.empty()) {
                ADD_FAILURE() << "unexpected window " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            auto step = std::move(m_steps.front());
            m_steps.pop_front();
            EXPECT_EQ(d.objectName(), step.first);
            return step.second(d);
        });
    }
    ~Dialogs() { ui::setDialogRunner(m_previous); }
    Dialogs(const Dialogs &) = delete;
    Dialogs &operator=(const Dialogs &) = delete;

    void then(const QString &window, std::function<int(QDialog &)> step) { m_steps.emplace_back(window, std::move(step)); }
    bool done() const { return m_steps.empty(); }

private:
    std::deque<std::pair<QString, std::function<int(QDialog &)>>> m_steps;
    ui::DialogRunner m_previous;
};

} // namespace zt
