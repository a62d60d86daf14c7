#pragma once
// The suite's one-line edit box: knows the kind of value it holds, filters keys, moves the focus
// on Enter and the arrows, checks and normalises its text when left, and can mark its parent changed.
#include "framework/forms/edittypes.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QPointer>

namespace framework {

class TklEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TklEdit(QWidget *parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    void setAlignment(Qt::Alignment a) { QLineEdit::setAlignment(a); }
    bool Negative() const { return m_negative; }
    void setNegative(bool on) { m_negative = on; }
    QColor ColorEnter() const { return m_colorEnter; }
    void setColorEnter(const QColor &c) { m_colorEnter = c; }
    TEditType EditType() const { return m_editType; }
    void setEditType(TEditType t) { m_editType = t; }
    TSwitchAmong SwitchAmong() const { return m_switchAmong; }
    void setSwitchAmong(TSwitchAmong s) { m_switchAmong = s; }
    bool SwitchOnFinish() const { return m_switchOnFinish; }
    void setSwitchOnFinish(bool on) { m_switchOnFinish = on; }
    int ParentTagOnChange() const { return m_parentTagOnChange; }
    void setParentTagOnChange(int v) { m_parentTagOnChange = v; }
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }
    QString Version() const { return m_version; }
    // Enter clicks the button (when enabled) instead of moving on, as a form's key handler does.
    void setEnterPresses(QAbstractButton *b) { m_enterPresses = b; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void changed();
    bool typeCharacter(QKeyEvent *event);
    bool leave(); // false: the text was refused

    bool m_negative = false;
    QColor m_colorEnter;
    TEditType m_editType = etString;
    TSwitchAmong m_switchAmong = saEnter;
    bool m_switchOnFinish = false;
    int m_parentTagOnChange = 0;
    bool m_autoSelect = true;
    QString m_version = QStringLiteral("1.2");
    bool m_entered = false;
    bool m_selectOnClick = false; // entered by the mouse: the click selects instead of placing the caret
    QPointer<QAbstractButton> m_enterPresses;
};

// A plain line edit that, like TklEdit, holds its whole text selected when entered, by the mouse
// too, so that what is typed replaces it.
void vyberPriVstupu(QLineEdit *pole);

// Some programs use the same box under this name.
using TsEdit = TklEdit;

namespace detail {
// The background the focus colour replaces, and which focus changes enter or leave a box.
QColor background(const QWidget *w);
void paintBackground(QWidget *w, const QColor &c);
bool enterReason(Qt::FocusReason reason);

// The background a box had before the focus colour: one remembered colour per kind of box.
template <class Box>
QColor &rememberedColor()
{
    static QColor c;
    return c;
}
void paintEntered(QWidget *w, const QColor &colorEnter, QColor &remembered);
void paintLeft(QWidget *w, const QColor &remembered);

// Which keys move the focus for a SwitchAmong setting.
bool enterMoves(TSwitchAmong s);
bool arrowsMove(TSwitchAmong s);
bool plainKey(Qt::KeyboardModifiers m); // no Shift, Ctrl or Alt
} // namespace detail

} // namespace framework
