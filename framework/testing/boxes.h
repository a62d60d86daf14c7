#pragma once
// Test answerer for message boxes and questions: answers queued in advance, every box recorded.
// A question that nobody queued an answer for fails the test instead of hanging it.
#include "platform/ui/modal.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace zt {

class Boxes {
public:
    Boxes();   // installs itself
    ~Boxes();  // restores the previous answerer
    Boxes(const Boxes &) = delete;
    Boxes &operator=(const Boxes &) = delete;

    void answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    void yes() { answer(QMessageBox::Yes); }
    void no() { answer(QMessageBox::No); }
    // Pressing Enter: the box's default button.
    void enter() { answer(QMessageBox::NoButton); }

    const std::vector<ui::BoxRequest> &shown() const { return m_shown; }
    QStringList texts() const;
    QString last() const;
    bool saw(const QString &text) const { return texts().contains(text); }
    void clear() { m_shown.clear(); }
    int pendingAnswers() const { return int(m_answers.size()); }

private:
    QMessageBox::StandardButton handle(const ui::BoxRequest &r);
    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<ui::BoxRequest> m_shown;
    ui::BoxAnswerer m_previous;
};

} // namespace zt
