#pragma once
// The validation-result window: blocking errors and warnings of a check before a save;
// saving anyway is offered only when there are warnings alone.
#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;

namespace framework {

class TfrmValidaceDat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmValidaceDat(QWidget *parent = nullptr);

    // True when the record may be saved. Shows nothing when both lists are empty.
    static bool ZobrazVysledek(const QStringList &APropustne, const QStringList &ANepropustne);
    // Over the program's lists FChybyPropustne and FChybyNepropustne.
    static bool ZobrazVysledek();

    QTreeWidget *lvChyby() const { return m_lvChyby; }
    QPushButton *btnPokracovat() const { return m_btnPokracovat; }
    QPushButton *btnOpravit() const { return m_btnOpravit; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void lvChybyResize();
    void naplnit(const QStringList &propustne, const QStringList &nepropustne);

    QTreeWidget *m_lvChyby;
    QPushButton *m_btnPokracovat;
    QPushButton *m_btnOpravit;
};

} // namespace framework
