#include "LeaveValidation.h"

#include "HandlerGuard.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

// Runs the leave check of one control. The focus moves inside an active
// window arrive as focus-out events; in a window that is not active (no
// window manager, a kiosk) the focus moves all the same but no focus event
// is sent, so the window's change of focus object is watched too.
class LeaveFilter : public QObject
{
public:
    LeaveFilter(QWidget *control, LeaveHandler handler, LeaveHint hint)
        : QObject(control)
        , m_control(control)
        , m_handler(std::move(handler))
        , m_hintText(std::move(hint))
    {
        watchWindow();
    }

    QWidget *shownHint() const { return m_hint && m_hint->isVisible() ? m_hint.data() : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control)
            return false;
        if (event->type() == QEvent::Show) {
            watchWindow();
            return false;
        }
        if (event->type() != QEvent::FocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        leaveTo(QApplication::focusWidget(), reason);
        return false;
    }

private:
    // Follows the focus object of the control's window (its native window
    // exists once the window is shown).
    void watchWindow()
    {
        QWindow *handle = m_control->window()->windowHandle();
        if (!handle || handle == m_window)
            return;
        if (m_window)
            disconnect(m_connection);
        m_window = handle;
        m_isFocus = m_control->window()->focusWidget() == m_control;
        m_connection = connect(handle, &QWindow::focusObjectChanged, this,
                               [this](QObject *object) { focusObjectChanged(object); });
    }

    void focusObjectChanged(QObject *object)
    {
        const bool wasFocus = m_isFocus;
        m_isFocus = object == m_control;
        // In an active window the focus-out event that follows is the leave.
        if (!wasFocus || m_isFocus || m_control->isActiveWindow())
            return;
        auto *next = qobject_cast<QWidget *>(object);
        leaveTo(next, QGuiApplication::mouseButtons() != Qt::NoButton ? Qt::MouseFocusReason
                                                                      : Qt::OtherFocusReason);
    }

    void leaveTo(QWidget *next, Qt::FocusReason reason)
    {
        if (g_returningFocus)
            return;
        // Only a move to another control of the same window is a leave: the
        // focus cleared (as when a window is being destroyed, its tab's
        // state perhaps gone already) or given to another window is none.
        if (!next || next->window() != m_control->window() || m_control->isAncestorOf(next))
            return;

        bool accepted = false;
        runGuarded(m_control, [&] { accepted = m_handler(); });
        if (accepted) {
            if (m_hint)
                m_hint->hide();
            return;
        }
        showHint();
        if (isExempt(next))
            return;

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
    }

    // The hint beside the control, on its window (above the other
    // controls): to its right where the window has room, else below it.
    void showHint()
    {
        if (!m_hintText)
            return;
        const QString text = m_hintText();
        if (text.isEmpty())
            return;
        QWidget *window = m_control->window();
        if (!m_hint) {
            auto *label = new QLabel(window);
            label->setObjectName(m_control->objectName() + u"Hint"_s);
            label->setWordWrap(true);
            label->setFrameShape(QFrame::Box);
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor(255, 250, 205));
            palette.setColor(QPalette::WindowText, QColor(120, 0, 0));
            label->setPalette(palette);
            label->setMargin(2);
            m_hint = label;
        }
        m_hint->setText(text);
        const QRect box(m_control->mapTo(window, QPoint(0, 0)), m_control->size());
        const int width = qMin(180, window->width() - 8);
        m_hint->setFixedWidth(width);
        m_hint->adjustSize();
        QPoint at(box.right() + 4, box.top());
        if (at.x() + width > window->width() - 2)
            at = QPoint(qMax(2, qMin(box.left(), window->width() - width - 2)), box.bottom() + 2);
        m_hint->move(at);
        m_hint->show();
        m_hint->raise();
    }

    QWidget *m_control;
    LeaveHandler m_handler;
    LeaveHint m_hintText;
    QPointer<QLabel> m_hint;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_connection;
    bool m_isFocus = false;
};

// Holds a page control on its page while the control with the focus
// refuses to be left: a click on another tab, or Ctrl+Tab and its kin.
//
// It watches the page control and its tab bar, and sees their events up to
// their destruction: it looks at the watched object's type only for the
// events it acts on, and lets go of both as soon as the page control starts
// to go, so that it never touches a half-destroyed widget.
class PageSwitchGuard : public QObject
{
public:
    PageSwitchGuard(QTabWidget *pages)
        : QObject(pages)
        , m_pages(pages)
        , m_bar(pages->tabBar())
        , m_pagesObject(pages)
        , m_barObject(pages->tabBar())
    {
        pages->installEventFilter(this);
        m_bar->installEventFilter(this);
        // The tab bar goes with the page control, after the page control's
        // own destructor has run.
        connect(pages, &QObject::destroyed, this, [this] { release(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == m_barObject && m_bar) {
                const auto *mouse = static_cast<QMouseEvent *>(event);
                const int tab = m_bar->tabAt(mouse->position().toPoint());
                if (tab >= 0 && tab != m_bar->currentIndex())
                    return !letGo();
            }
            break;
        case QEvent::KeyPress:
            if (watched == m_pagesObject && m_pages) {
                const auto *key = static_cast<QKeyEvent *>(event);
                const bool switchKey = (key->modifiers() & Qt::ControlModifier)
                                       && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
                                           || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
                if (switchKey)
                    return !letGo();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void release()
    {
        if (m_bar)
            m_bar->removeEventFilter(this);
        m_pages = nullptr;
        m_bar = nullptr;
        m_pagesObject = nullptr;
        m_barObject = nullptr;
    }

    // Asks the control with the focus to let it go, to the tab bar.
    bool letGo()
    {
        QWidget *focus = QApplication::focusWidget();
        if (!m_pages || !m_bar || !focus || !m_pages->currentWidget()
            || !m_pages->currentWidget()->isAncestorOf(focus))
            return true;
        return moveFocusTo(m_bar);
    }

    QPointer<QTabWidget> m_pages;
    QPointer<QTabBar> m_bar;
    // The watched objects as plain objects: compared with what an event is
    // for, never used, so the events of their destruction need no cast.
    const QObject *m_pagesObject;
    const QObject *m_barObject;
};

} // namespace

void guardPageSwitch(QTabWidget *pages)
{
    new PageSwitchGuard(pages);
}

void onLeave(QWidget *control, LeaveHandler handler, LeaveHint hint)
{
    control->installEventFilter(new LeaveFilter(control, std::move(handler), std::move(hint)));
}

QWidget *shownLeaveHint(const QWidget *control)
{
    for (QObject *child : control->children()) {
        if (const auto *filter = dynamic_cast<const LeaveFilter *>(child))
            return filter->shownHint();
    }
    return nullptr;
}

QString listHint(const QComboBox *box)
{
    QStringList items;
    bool blank = false;
    for (int i = 0; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        if (item.isEmpty())
            blank = true;
        else
            items << item;
    }
    if (items.isEmpty())
        return QString();
    static const QRegularExpression year(u"^\\d{4}$"_s);
    const bool years = std::all_of(items.cbegin(), items.cend(), [](const QString &i) { return year.match(i).hasMatch(); });
    if (years)
        return u"ปี พ.ศ. %1 ถึง %2"_s.arg(items.first(), items.last());
    QString hint = u"เลือกจากรายการ เช่น \"%1\""_s.arg(items.first());
    if (blank)
        hint += u" หรือเว้นว่าง"_s;
    return hint;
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
