// announcer.cpp: the notification shown again, with its new text, for every utterance.
#include "ui/announcer.h"

#include <QAccessible>

namespace torvelle {

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown, with nothing to say, from the start: a screen reader then knows it before
    // its first utterance.
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    text_ = text;
    // Told as a new name first: a screen reader that keeps what it read (Orca 48) would
    // otherwise say the last utterance again.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    hide();
    show();
}

} // namespace torvelle
