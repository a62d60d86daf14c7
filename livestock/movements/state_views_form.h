#pragma once
// The two read-only state views of the movement entry: by animal groups, and by categories (with or
// without their stables). The entry screen fills the list before showing them.
#include <QDialog>

class QLabel;
class QListWidget;

namespace livestock {

// What both views share: a line of column captions over a fixed-pitch list, and "Zpět" on Esc.
class OknoStavu : public QDialog {
    Q_OBJECT
public:
    // Fills the captions and the list and shows the window modally; the captions are in the list's
    // pitch (one window shows the views with and without the stable).
    void zobraz(const QString &hlavicka, const QStringList &radky);
    void FormShow();
    void acZpetExecute() { reject(); }

protected:
    OknoStavu(QWidget *parent, const QString &nazev, const QString &titulek);

private:
    QLabel *lbHlavicka;
    QListWidget *ListBox1;
};

class TForm15 : public OknoStavu {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
};

class TForm16 : public OknoStavu {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);
};

} // namespace livestock
