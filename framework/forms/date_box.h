#pragma once
// The posting form's date box: the calendar and the arrows of a date edit, and dates typed in the
// usual Czech forms (d.m.yyyy, dd.mm.yyyy, d.m.yy, d.m.). An impossible date is refused with a
// message and the focus stays in the box.
#include <QDateEdit>

namespace framework {

class DatumBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DatumBox(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QString textFromDateTime(const QDateTime &dt) const override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool prijmi(); // false: the text is no date and was refused
};

} // namespace framework
