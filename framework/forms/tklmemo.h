#pragma once
// The suite's memo: focus colour, Enter and the arrows at the first or last line move the focus
// (on key release, as the caret has moved by then), a change can mark the form changed.
#include "framework/forms/edittypes.h"

#include <QColor>
#include <QPlainTextEdit>

namespace framework {

class TklMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TklMemo(QWidget *parent = nullptr);

    QColor ColorEnter() const { return m_colorEnter; }
    void setColorEnter(const QColor &c) { m_colorEnter = c; }
    TSwitchAmong SwitchAmong() const { return m_switchAmong; }
    void setSwitchAmong(TSwitchAmong s) { m_switchAmong = s; }
    int ParentTagOnChange() const { return m_parentTagOnChange; }
    void setParentTagOnChange(int v) { m_parentTagOnChange = v; }
    int Radek() const { return m_radek; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void changed();
    int caretLine() const;

    QColor m_colorEnter;
    TSwitchAmong m_switchAmong = saEnter;
    int m_parentTagOnChange = 0;
    int m_radek = -1;
    int m_pressedKey = 0; // the release counts only for a key pressed here
    bool m_entered = false;
};

} // namespace framework
