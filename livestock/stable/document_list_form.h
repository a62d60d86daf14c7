#pragma once
// "Seznam dokladů" (TForm57): the printed list of a month's movements by document (TForm58) and
// the month's document numbers in runs ("Úplný seznam dokladů", TForm59).
#include "livestock/app/windows.h"
#include "livestock/stable/document_list.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace livestock {

// The print of the list over its rows.
std::unique_ptr<report::Report> TForm58(const std::vector<db::Record> &radky, const Ciselniky &c,
                                        const framework::FiremniUdaje &firma, int mesic, int rok, int dokladOd,
                                        int dokladDo);

class TForm59 : public QDialog {
    Q_OBJECT
public:
    explicit TForm59(QWidget *parent = nullptr);
    void ukaz(const QStringList &rozsahy, int mesic, int rok);

    QListWidget *ListBox1;
    QLabel *lbObdobi;
};

class TForm57 : public QDialog {
    Q_OBJECT
public:
    explicit TForm57(QWidget *parent = nullptr);
    void FormShow(const StavZvirat &stav);
    void Button3Click(); // "Tisk"
    void Button4Click(); // "Všechny doklady"
    void Button2Click(); // "Přerušit"
    TForm59 *rozsahy() const { return m_rozsahy; }

    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button2, *Button3, *Button4;
    QProgressBar *ProgressBar1;

private:
    // The run's progress and stop flag around `beh`; the buttons are off meanwhile.
    template <typename F>
    auto behem(F beh);
    bool prerusit_seznam = false;
    const StavZvirat *m_stav = nullptr;
    TForm59 *m_rozsahy = nullptr;
};

void registrujSeznamDokladu();

} // namespace livestock
