#pragma once
// "Kniha došlých faktur": the print selection over books 1 to 9 with its limits, the include box,
// the three sort boxes and the full and short list.
#include "framework/base/company_context.h"
#include "invoicing/books/book_prints.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QProgressBar;

namespace invoicing {

class TForm28;
class TForm34;

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);
    ~TForm27() override;

    void otevri(const framework::Firma &firma, const QString &dirFaktury);
    ZadaniTiskuKnih zadani() const;

    void acUplnaSestavaExecute();
    void acZkracenaSestavaExecute();
    void acVseExecute();
    void acPrerusitExecute();

    // The last print, for a look at its pages.
    TForm28 *uplna() const { return m_uplna.get(); }
    TForm34 *zkracena() const { return m_zkracena.get(); }

    QLineEdit *scKniha, *scRok, *scDodavatel, *scUcet, *scKodBanky, *scVariabilni, *scKonstantni, *scSpecificky;
    std::array<std::array<QLineEdit *, 2>, PocetMezi> scMeze{};
    std::array<QLineEdit *, 3> scTrideni{};
    QComboBox *scZahrnout;
    QProgressBar *ProgressBar1;
    QAction *acUplnaSestava, *acZkracenaSestava, *acVse, *acPrerusit, *acZpet;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void beh(bool uplna);
    // Leaving a date box with a bad date: the message and the focus back.
    void datumExit(QLineEdit *box);
    QLineEdit *pole(PoleZadani p) const;

    framework::Firma m_firma;
    QString m_dirFaktury;
    bool m_preruseno = false;
    bool m_kontrolaDatumu = false;
    std::unique_ptr<TForm28> m_uplna;
    std::unique_ptr<TForm34> m_zkracena;
};

} // namespace invoicing
