#pragma once
// The one guard every event handler runs inside.
//
// A handler that meets a text that is not a number, a picture that cannot be
// loaded or any other error for the user throws a common::Error (such as
// zodiac::ConversionError or gui::PictureError). The guard catches it (and
// any other standard exception), shows the message in a modal error box with one OK button and
// returns, so the window stays usable with whatever the handler had written
// before it stopped. Tests replace the box with a recorder.

#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace gui {

using ErrorPresenter = std::function<void(QWidget *parent, const QString &message)>;

// Replaces the error box (for tests); returns the previous presenter.
// An empty function restores the default error box.
ErrorPresenter setErrorPresenter(ErrorPresenter presenter);

// Shows an error message through the current presenter.
void showError(QWidget *parent, const QString &message);

// A question with the buttons Yes and No (No is the default); true for Yes.
// Tests replace the box the same way.
using QuestionPresenter = std::function<bool(QWidget *parent, const QString &message)>;
QuestionPresenter setQuestionPresenter(QuestionPresenter presenter);
bool confirm(QWidget *parent, const QString &message);

// A notice the user need not answer: where a file was written. The box
// is not modal (the window goes on at once); tests replace it the same way.
using NoticePresenter = std::function<void(QWidget *parent, const QString &message)>;
NoticePresenter setNoticePresenter(NoticePresenter presenter);
void notify(QWidget *parent, const QString &message);
// "บันทึกแฟ้มแล้ว" with the file's whole path, as the system writes it.
void notifyWritten(QWidget *parent, const QString &path);

// Runs one handler. Returns true when it ran to its end, false when it
// stopped on an error (which has then been shown).
bool runGuarded(QWidget *parent, const std::function<void()> &handler);

// Wraps a handler so it can be connected to a signal directly:
//   connect(button, &QPushButton::clicked, this, guarded(this, [this] { ... }));
template<typename F>
auto guarded(QWidget *parent, F handler)
{
    return [parent, handler = std::move(handler)](auto &&...) {
        runGuarded(parent, handler);
    };
}

} // namespace gui
