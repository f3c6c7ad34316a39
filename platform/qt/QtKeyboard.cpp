// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on a form's window: the order its controls' widgets take the focus in, the control
// that has it, and Tab, Enter and Escape answered as DialogKey has them.
#include "QtForms.h"

#include <QApplication>

namespace qt
{

std::vector<QWidget*> FormPeer::FocusChain() const
{
    std::vector<QWidget*> chain;
    const auto ordered = InTabOrder(
        children_, [](ControlPeer* child) -> const TControl& { return child->Control(); });
    for (ControlPeer* child : ordered) {
        // A child gives a list of its own, so one control may add several widgets, kept together
        // at its place in the order, or none.
        const auto widgets = child->FocusChain();
        chain.insert(chain.end(), widgets.begin(), widgets.end());
    }
    return chain;
}

void FormPeer::ArrangeTabOrder()
{
    const auto chain = FocusChain();
    // Links neighbours front to back: A, B, C becomes A to B, then B to C. Starting at 1 leaves an
    // empty or single-widget chain alone.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

ControlPeer* FormPeer::PeerOf(const TControl& control) const
{
    for (ControlPeer* child : children_) {
        if (&child->Control() == &control)
            return child;
    }
    return nullptr;
}

TControl* FormPeer::FocusedControl() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (ControlPeer* child : children_) {
        const QWidget* widget = child->Widget();
        // The focus may sit on a widget inside the control's own; isAncestorOf is false for the
        // widget itself, hence the separate comparison.
        if (focus && widget && (focus == widget || widget->isAncestorOf(focus)))
            return &child->Control();
    }
    return nullptr;
}

bool FormPeer::FocusControl(const TControl& control)
{
    const ControlPeer* peer = PeerOf(control);
    QWidget* entry = peer ? peer->FocusEntry() : nullptr;
    // isVisibleTo disregards whether the form itself is shown, so a control can be given the focus
    // while its window is still hidden.
    if (!entry || !entry->isVisibleTo(Widget()))
        return false;
    entry->setFocus(Qt::TabFocusReason);
    return true;
}

void FormPeer::FocusFirst()
{
    const auto stops = TabStops(form_);
    // Only the first stop is tried; failing that, the form's own widget takes the focus.
    if (stops.empty() || !FocusControl(*stops.front()))
        Widget()->setFocus(Qt::ActiveWindowFocusReason);
}

bool FormPeer::DialogKeyPressed(Word key, unsigned shift, TControl* focused)
{
    const TDialogKey answer = DialogKey(form_, key, shift, focused);
    if (answer.action == TDialogKey::Press)
        answer.target->Click();
    else if (answer.action == TDialogKey::Focus)
        FocusControl(*answer.target);
    // A Focus answer counts as taken even if FocusControl returned false.
    return answer.action != TDialogKey::Pass;
}

} // namespace qt
