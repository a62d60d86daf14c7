#pragma once
// Report groups: a list of print forms from Skupiny.ini, the chosen one docked on the right.
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QAction;
class QListWidget;
class QStackedLayout;

namespace framework {

// Print forms that report groups may dock, by their object name (registered at program start).
void registerPrintForm(QWidget *form);
QWidget *printForm(const QString &name);

// The line chosen last in any group, kept between openings.
extern int skupiny_index;

class TFSkupiny : public QDialog {
    Q_OBJECT
public:
    explicit TFSkupiny(QWidget *parent = nullptr);
    ~TFSkupiny() override;

    // Shows the group (section of Skupiny.ini) modally under the caption.
    void skupiny(const QString &aSkupina, const QString &aNadpis);

    void FormShow();
    void ListBox1Click();
    QWidget *docked() const { return f; }

    QString skupina, napis;
    QStringList sestavy;

protected:
    void done(int r) override;

private:
    QListWidget *ListBox1;
    QWidget *Panel2;
    QStackedLayout *m_stack;
    QAction *acZpet;
    QPointer<QWidget> f;
};

} // namespace framework
