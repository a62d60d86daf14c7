#pragma once
// The suite's date box: the calendar and the arrows of a date edit, and dates typed in the usual
// Czech forms (d.m.yyyy, dd.mm.yyyy, d.m.yy, d.m.) over any selection, as in a plain edit. An
// impossible date is refused with a message naming the box, and the focus stays in it.
#include <QDateEdit>

namespace framework {

class DatumBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DatumBox(QWidget *parent = nullptr);
    DatumBox(const QDate &date, QWidget *parent);

    // The box's caption in its messages ("„Splatno“: Hodnota … není platné datum"); without one
    // set, the label beside the box in its form or grid layout.
    void setNazev(const QString &nazev) { m_nazev = nazev; }
    QString nazev() const;

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QString textFromDateTime(const QDateTime &dt) const override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool prijmi(); // false: the text is no date and was refused

    QString m_nazev;
};

} // namespace framework
