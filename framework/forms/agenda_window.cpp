#include "framework/forms/agenda_window.h"

#include "framework/base/key_filters.h"
#include "framework/forms/tag.h"
#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace framework {

namespace {
class FiltrCisel : public QObject {
public:
    FiltrCisel(QLineEdit *pole, int cislic) : QObject(pole), m_cislic(cislic) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->text().isEmpty() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QChar key = k->text().at(0);
        auto *pole = static_cast<QLineEdit *>(o);
        // A selected text is replaced by the key, so it does not count against the limit.
        filtr_cislo(key, pole->hasSelectedText() ? QString() : pole->text(), 2, m_cislic);
        return key.isNull();
    }

private:
    int m_cislic;
};
} // namespace

const QString &textBezFirmy()
{
    static const QString s = QStringLiteral("Vyber firmu --->");
    return s;
}

QPushButton *tlacitkoAkce(QAction *action, QBoxLayout *sloupec)
{
    auto *b = new QPushButton(action->text(), sloupec->parentWidget());
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, b, [action, b] {
        b->setVisible(action->isVisible());
        b->setEnabled(action->isEnabled());
    });
    sloupec->addWidget(b);
    return b;
}

bool smiBezetAkce(const QAction *action, bool firmaOtevrena)
{
    if (tag(action) != 1 || firmaOtevrena)
        return true;
    ui::information(QStringLiteral("Nejdříve vyberte firmu."));
    return false;
}

bool otevriRegistrovane(const QString &name, QWidget *parent, const Firma &firma)
{
    const OtevriOkno open = registeredWindow(name);
    if (!open) {
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
        return false;
    }
    open(parent, firma);
    return true;
}

void filtrujCelaCisla(QLineEdit *pole, int cislic)
{
    pole->installEventFilter(new FiltrCisel(pole, cislic));
}

} // namespace framework
