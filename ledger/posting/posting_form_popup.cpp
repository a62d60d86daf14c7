// The posting form's popup menu with its keys, and the received-invoice book panel.
#include "ledger/posting/posting_form.h"

#include "framework/ui/guard.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace ledger {

namespace {

// Shift+Ins belongs to the form while the VAT panel is shown, as it did before any edit saw it:
// an edit would take it as "paste" and the form's key would never fire.
class KlavesyFormulare : public QObject {
public:
    // The form is the parent, so the filter is deleted with it and m_formular cannot outlive its
    // target. Qt drops a deleted object from the application's filters by itself.
    KlavesyFormulare(QWidget *formular, std::function<bool()> panelDph)
        : QObject(formular), m_formular(formular), m_panelDph(std::move(panelDph))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // ShortcutOverride comes before the key press, and a widget that accepts it claims the key
        // for itself. Everything else passes through untouched.
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        auto *w = qobject_cast<QWidget *>(o);
        // Shift must be the only modifier, so Ctrl+Shift+Ins still reaches the edit. Widgets
        // outside the form keep their own Shift+Ins, and so do the form's edits while the panel is
        // hidden.
        if (k->key() != Qt::Key_Insert || k->modifiers() != Qt::ShiftModifier || !w || !m_formular->isAncestorOf(w)
            || !m_panelDph())
            return false;
        // Both steps are needed: returning true keeps the event from the edit, and leaving it
        // ignored tells Qt that nobody claimed the key, so shortcut matching goes on.
        e->ignore();
        return true;
    }

private:
    QWidget *m_formular;
    std::function<bool()> m_panelDph;
};

} // namespace

// Builds the menu, the extra key actions and the key filter. A second call would add a second set
// of all three, and two actions with the same key make a shortcut ambiguous.
void TForm10::postavPopup()
{
    auto *menu = new QMenu(this);
    // obnovPopup finds the menu by this name, so the two must change together.
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const auto saldo = [this] {
        // isHidden asks about the panel's own flag, so the answer does not depend on the form
        // itself being on screen.
        if (!m_saldo->isHidden())
            m_partner->setFocus();
    };
    const auto dph = [this] {
        if (!m_dph->isHidden())
            m_dokladDph->setFocus();
    };
    // The inner lambda keeps only the pointer. That holds because the names are string literals,
    // which outlive the local table. The button is looked up at each click, so a missing, disabled
    // or hidden one does nothing.
    const auto klikni = [this](const char *tlacitko) {
        return [this, tlacitko] {
            auto *b = findChild<QPushButton *>(QLatin1String(tlacitko));
            if (b && b->isEnabled() && b->isVisibleTo(this))
                b->click();
        };
    };
    const struct {
        const char *jmeno, *text;
        QKeySequence klavesa;
        const char *tlacitko; // the button it presses, or none
    } polozky[] = {
        {"pmOsnova", "osnova", Qt::Key_F5, "btOsnova"},
        {"pmVykony", "výkony", Qt::Key_F6, "btVykony"},
        {"pmProhlizet", "prohlížet", Qt::Key_F7, "btProhlizet"},
        {"pmZapis", "zápis", Qt::Key_F2, "btZapsat"},
        {"pmZrusit", "zrušit", Qt::Key_F11, "btSmazat"},
        {"pmZapisTisk", "zápis+tisk", Qt::Key_F3, "btZapsatDoklad"},
        {"pmUhrady", "úhrady", Qt::Key_F4, "btUhrady"},
        {"pmDoklady", "doklady", Qt::Key_F9, "btCislaDokladu"},
        {"pmKalkulacka", "kalkulacka", Qt::Key_F10, "btKalkulacka"},
        {"pmAdresy", "adresy", Qt::Key_F12, "btAdresy"},
        {"pmSaldo", "saldo", Qt::Key_Insert, nullptr},
        {"pmPanelDph", "panel_dph", QKeySequence(Qt::SHIFT | Qt::Key_Insert), nullptr},
    };
    // The buttons own F2..F11 already; the keys only the popup has get actions of the form.
    const QString pouzeMenu[] = {QStringLiteral("pmAdresy"), QStringLiteral("pmSaldo"), QStringLiteral("pmPanelDph")};
    for (const auto &p : polozky) {
        const QString jmeno = QString::fromLatin1(p.jmeno);
        // The text after the tab is shown in the shortcut column but binds no key, so F5 here does
        // not compete with the key of btOsnova.
        auto *a = menu->addAction(QString::fromUtf8(p.text) + u'\t' + p.klavesa.toString());
        a->setObjectName(jmeno);
        a->setProperty("tlacitko", QString::fromLatin1(p.tlacitko ? p.tlacitko : ""));
        // An item without a button is saldo if it bears that name and otherwise dph, so a third
        // such item would need its own branch. pmAdresy has a button and takes the first one.
        const std::function<void()> akce = p.tlacitko              ? std::function<void()>(klikni(p.tlacitko))
                                           : jmeno == pouzeMenu[1] ? std::function<void()>(saldo)
                                                                   : std::function<void()>(dph);
        connect(a, &QAction::triggered, this, [akce] { framework::guarded(akce); });
        if (std::find(std::begin(pouzeMenu), std::end(pouzeMenu), jmeno) != std::end(pouzeMenu)) {
            auto *k = new QAction(this);
            k->setShortcut(p.klavesa);
            // The key goes through the menu item, so both run the same guarded action and obey the
            // enabled state set by obnovPopup.
            connect(k, &QAction::triggered, a, [a] {
                if (a->isEnabled())
                    a->trigger();
            });
            addAction(k);
        }
    }
    connect(menu, &QMenu::aboutToShow, this, &TForm10::obnovPopup);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &kde) { menu->popup(mapToGlobal(kde)); });
    // Installed on the application because an event goes to the focused edit first; a filter on
    // the form alone would not see it.
    qApp->installEventFilter(new KlavesyFormulare(this, [this] { return !m_dph->isHidden(); }));
    obnovPopup();
}

// The items follow their buttons and panels; the keys of the form ask the same.
void TForm10::obnovPopup()
{
    auto *menu = findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    if (!menu)
        return;
    for (QAction *a : menu->actions()) {
        const QString jmeno = a->objectName();
        bool zapnuto = true;
        // pmAdresy needs two things: this panel shown and, further down, btAdresy enabled.
        if (jmeno == QLatin1String("pmSaldo") || jmeno == QLatin1String("pmAdresy"))
            zapnuto = !m_saldo->isHidden();
        else if (jmeno == QLatin1String("pmPanelDph"))
            zapnuto = !m_dph->isHidden();
        if (const QString tlacitko = a->property("tlacitko").toString(); !tlacitko.isEmpty()) {
            // An item whose button cannot be found is disabled.
            const auto *b = findChild<QPushButton *>(tlacitko);
            zapnuto = zapnuto && b && b->isEnabled();
        }
        a->setEnabled(zapnuto);
    }
}

} // namespace ledger
