#pragma once
// "Reindexace": rebuilds the indexes of one company's tables from the built-in list, with a log in
// the outputs folder. Created at start, shown docked in the main window.
#include <QWidget>

class QAction;
class QListWidget;

namespace common {

class TfrmReindexace : public QWidget {
    Q_OBJECT
public:
    explicit TfrmReindexace(QWidget *parent = nullptr);

    void FormShow();
    void nacti_firmy();
    void acStartExecute();
    void acZpetExecute();

    QListWidget *firmy() const { return scFirmy; }

signals:
    // "Zpět" while docked: the main window undocks the form.
    void zpet();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QListWidget *scFirmy;
    QAction *acStart, *acZpet;
};

} // namespace common
