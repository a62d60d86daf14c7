#pragma once
// The two read-only state views of the movement entry: by animal groups, and by categories (with or
// without their stables). The entry screen fills the list before showing them.
#include <QDialog>

class QListWidget;

namespace livestock {

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
    void zobraz(const QStringList &radky); // fills the list and shows the window modally
    void FormShow();
    void acZpetExecute() { reject(); }

private:
    QListWidget *ListBox1;
};

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);
    void zobraz(const QStringList &radky);
    void FormShow();
    void acZpetExecute() { reject(); }

private:
    QListWidget *ListBox1;
};

} // namespace livestock
