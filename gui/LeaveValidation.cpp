#include "LeaveValidation.h"

#include "HandlerGuard.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

const char kExemptProperty[] = "zuvuruvLeaveExempt";

// Set while a leave handler refused during the current focus change.
bool g_lastLeaveRefused = false;
// Set while a refused control takes its focus back; the control that loses
// the focus then is not validated, so two invalid controls cannot bounce the
// focus between them.
bool g_returningFocus = false;

bool isExempt(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(kExemptProperty).toBool())
            return true;
    }
    return false;
}

// Eats the mouse press (and its release) that caused a refused leave, so the
// control under the mouse never sees a click.
class ClickSwallower : public QObject
{
public:
    static void armFor(QWidget *keep)
    {
        auto *s = new ClickSwallower(keep);
        qApp->installEventFilter(s);
        // A press that never arrives (the focus moved by keyboard or code)
        // must not leave the filter armed.
        QTimer::singleShot(0, s, [s] {
            if (!s->m_sawPress)
                s->deleteLater();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched != m_keep) {
                m_sawPress = true;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_sawPress && watched != m_keep) {
                deleteLater();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit ClickSwallower(QWidget *keep)
        : QObject(qApp)
        , m_keep(keep)
    {
    }
    QPointer<QWidget> m_keep;
    bool m_sawPress = false;
};

class LeaveFilter : public QObject
{
public:
    LeaveFilter(QWidget *control, LeaveHandler handler)
        : QObject(control)
        , m_control(control)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control || event->type() != QEvent::FocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (g_returningFocus || reason == Qt::ActiveWindowFocusReason
            || reason == Qt::PopupFocusReason)
            return false;
        // Only a move to another control of the same window is a leave: the
        // focus cleared (as when a window is being destroyed, its tab's
        // state perhaps gone already) or given to another window is none.
        QWidget *next = QApplication::focusWidget();
        if (!next || next->window() != m_control->window() || m_control->isAncestorOf(next))
            return false;

        bool accepted = false;
        runGuarded(m_control, [&] { accepted = m_handler(); });
        if (accepted || isExempt(next))
            return false;

        g_lastLeaveRefused = true;
        if (reason == Qt::MouseFocusReason)
            ClickSwallower::armFor(m_control);
        QPointer<QWidget> control = m_control;
        QTimer::singleShot(0, m_control, [control] {
            if (control && control->isEnabled() && control->isVisible()) {
                g_returningFocus = true;
                control->setFocus(Qt::OtherFocusReason);
                g_returningFocus = false;
            }
        });
        return false;
    }

private:
    QWidget *m_control;
    LeaveHandler m_handler;
};

// Holds a page control on its page while the control with the focus
// refuses to be left: a click on another tab, or Ctrl+Tab and its kin.
class PageSwitchGuard : public QObject
{
public:
    PageSwitchGuard(QTabWidget *pages)
        : QObject(pages)
        , m_pages(pages)
    {
        pages->installEventFilter(this);
        pages->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QTabBar *bar = m_pages->tabBar();
        if (watched == bar && (event->type() == QEvent::MouseButtonPress
                               || event->type() == QEvent::MouseButtonDblClick)) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const int tab = bar->tabAt(mouse->position().toPoint());
            if (tab >= 0 && tab != bar->currentIndex())
                return !letGo();
        } else if (watched == m_pages && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool switchKey = (key->modifiers() & Qt::ControlModifier)
                                   && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
                                       || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
            if (switchKey)
                return !letGo();
        }
        return false;
    }

private:
    // Asks the control with the focus to let it go, to the tab bar.
    bool letGo()
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !m_pages->currentWidget() || !m_pages->currentWidget()->isAncestorOf(focus))
            return true;
        return moveFocusTo(m_pages->tabBar());
    }

    QTabWidget *m_pages;
};

} // namespace

void guardPageSwitch(QTabWidget *pages)
{
    new PageSwitchGuard(pages);
}

void onLeave(QWidget *control, LeaveHandler handler)
{
    control->installEventFilter(new LeaveFilter(control, std::move(handler)));
}

void setLeaveExempt(QWidget *widget)
{
    widget->setProperty(kExemptProperty, true);
}

bool moveFocusTo(QWidget *target)
{
    g_lastLeaveRefused = false;
    target->setFocus(Qt::OtherFocusReason);
    const bool refused = g_lastLeaveRefused;
    g_lastLeaveRefused = false;
    return !refused;
}

} // namespace gui
