#pragma once
// The suite's combo box: focus colour, Enter and the arrows (list closed) move the focus,
// a change can mark the form changed.
#include "framework/forms/edittypes.h"

#include <QColor>
#include <QComboBox>

namespace framework {

class TklComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TklComboBox(QWidget *parent = nullptr);

    QColor ColorEnter() const { return m_colorEnter; }
    void setColorEnter(const QColor &c) { m_colorEnter = c; }
    TSwitchAmong SwitchAmong() const { return m_switchAmong; }
    void setSwitchAmong(TSwitchAmong s) { m_switchAmong = s; }
    int ParentTagOnChange() const { return m_parentTagOnChange; }
    void setParentTagOnChange(int v) { m_parentTagOnChange = v; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void changed();

    QColor m_colorEnter;
    TSwitchAmong m_switchAmong = saEnter;
    int m_parentTagOnChange = 0;
    bool m_entered = false;
};

} // namespace framework
