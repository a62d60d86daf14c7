/*
 * Answers message boxes from a queue in place of a user and records each request. The constructor
 * installs handle() and the destructor puts the former answerer back, so nested objects must end
 * in reverse order of their creation.
 */
#include "framework/testing/boxes.h"

#include <gtest/gtest.h>

namespace zt {

Boxes::Boxes()
{
    m_previous = ui::setBoxAnswerer([this](const ui::BoxRequest &r) { return handle(r); });
}

Boxes::~Boxes()
{
    ui::setBoxAnswerer(m_previous);
}

QStringList Boxes::texts() const
{
    QStringList out;
    for (const auto &r : m_shown)
        out << r.text;
    return out;
}

QString Boxes::last() const
{
    return m_shown.empty() ? QString() : m_shown.back().text;
}

QMessageBox::StandardButton Boxes::handle(const ui::BoxRequest &r)
{
    m_shown.push_back(r);
    if (!m_answers.empty()) {
        auto a = m_answers.front();
        m_answers.pop_front();
        return a == QMessageBox::NoButton ? r.defaultButton : a;
    }
    // Ok alone passes unqueued; Ok with Cancel fails the test, yet the default is still returned
    // so the run goes on.
    if (r.kind == ui::BoxKind::Question || (r.buttons & ~(QMessageBox::Ok | QMessageBox::Close)))
        ADD_FAILURE() << "unanswered question: " << r.text.toStdString();
    return r.defaultButton;
}

} // namespace zt
