#pragma once
// "Výběr sloupců výplatní listiny": a set of columns of one module, as a comma list.
#include <QDialog>

class QLabel;
class QTreeWidget;

namespace payroll {

class TFVybratModulySloupce : public QDialog {
    Q_OBJECT
public:
    TFVybratModulySloupce(QWidget *parent, const QString &dirMzdy, int modul, const QString &vyber);
    // The ticked columns in tree order, "3,5,7".
    QString vybrane() const;
    void acNicExecute();

    QTreeWidget *VST;
    QLabel *lbMS;
};

// The new selection after "Vybrat"; the current one unchanged after "Zpět" or closing.
QString VyberSloupce(QWidget *parent, const QString &dirMzdy, int modul, const QString &vyber);

} // namespace payroll
