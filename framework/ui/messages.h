#pragma once
// Talking to the user: questions, the self-closing message window and the wait window.
#include "platform/ui/modal.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QTimer;

namespace framework {

// Self-closing coloured message window, one per program.
class TFHlaska : public QDialog {
    Q_OBJECT
public:
    explicit TFHlaska(QWidget *parent = nullptr);
    void ukaz(const QString &text, int seconds, const QColor &background, const QColor &foreground);
    QString text() const;
    void Timer1Timer();
    QTimer *timer() const { return m_timer; }

private:
    QLabel *m_panel;
    QTimer *m_timer;
};

// Wait window with one line of text, one per program.
class Tsplashscreen : public QDialog {
    Q_OBJECT
public:
    explicit Tsplashscreen(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_panel;
};

// Shows the message window without waiting; duration 0 arms no countdown.
void hlaska(const QString &aHlaska, int aTrvaniSekund, const QColor &aBarvaPozadi, const QColor &aBarvaPismo);
// Yes/No question, No being the default; true only for Yes.
bool dotaz(const QString &text, const QString &caption = {});
// The same question over `parent` (a preview the question is about stays under it).
bool dotaz(QWidget *parent, const QString &text, const QString &caption = {});
// Leaving a changed record: true when the caller may go on. With errors it asks whether to keep
// editing (Yes stays); without, whether to save (Yes runs `uloz`), drop (No) or stay (Cancel).
// Dropping clears both flags.
bool DotazUlozitZmeny(bool &zmeneno, bool &pridavani, bool chyby, const std::function<void()> &uloz);
void cekej(const QString &aZprava);
void necekej();

TFHlaska *FHlaska();       // nullptr before the first hlaska
Tsplashscreen *splash();   // nullptr before the first cekej

} // namespace framework
