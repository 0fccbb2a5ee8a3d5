/*
 * Sends errors, questions and notices through three replaceable functions, each starting out as a
 * message box. runGuarded turns an exception from a handler into a showError call, so errors end
 * up in whichever presenter is set. Each setter swaps one function and hands back the previous
 * one, which lets a caller restore it later.
 */
#include "HandlerGuard.h"

#include "MessageBoxes.h"

#include "common/Error.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

void defaultPresenter(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, parent);
    prepareMessageBox(box);
    box.exec();
}

ErrorPresenter &presenter()
{
    // Built on first call, so it is ready however early a setter or showError runs. The reference
    // returned lets the setter assign to it.
    static ErrorPresenter current = defaultPresenter;
    return current;
}

bool defaultQuestion(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), message,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Enter picks No unless the user moves to Yes, and any result but Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    prepareMessageBox(box);
    return box.exec() == QMessageBox::Yes;
}

QuestionPresenter &questionPresenter()
{
    static QuestionPresenter current = defaultQuestion;
    return current;
}

void defaultNotice(QWidget *parent, const QString &message)
{
    // show() returns at once, so the box must live on the heap; it deletes itself when closed.
    auto *box = new QMessageBox(QMessageBox::Information, QApplication::applicationName(), message,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    prepareMessageBox(*box);
    box->show();
}

NoticePresenter &noticePresenter()
{
    static NoticePresenter current = defaultNotice;
    return current;
}

} // namespace

NoticePresenter setNoticePresenter(NoticePresenter replacement)
{
    // The move leaves the stored function in an unspecified state, so the next line must assign it
    // before anything calls it. An empty replacement becomes the default, because calling an empty
    // std::function throws.
    NoticePresenter previous = std::move(noticePresenter());
    noticePresenter() = replacement ? std::move(replacement) : NoticePresenter(defaultNotice);
    return previous;
}

void notify(QWidget *parent, const QString &message)
{
    noticePresenter()(parent, message);
}

void notifyWritten(QWidget *parent, const QString &path)
{
    // A relative path is resolved against the current directory at the time of this call.
    notify(parent, u"บันทึกแฟ้มแล้ว:\n%1"_s.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

QuestionPresenter setQuestionPresenter(QuestionPresenter replacement)
{
    QuestionPresenter previous = std::move(questionPresenter());
    questionPresenter() = replacement ? std::move(replacement) : QuestionPresenter(defaultQuestion);
    return previous;
}

bool confirm(QWidget *parent, const QString &message)
{
    return questionPresenter()(parent, message);
}

ErrorPresenter setErrorPresenter(ErrorPresenter replacement)
{
    ErrorPresenter previous = std::move(presenter());
    presenter() = replacement ? std::move(replacement) : ErrorPresenter(defaultPresenter);
    return previous;
}

void showError(QWidget *parent, const QString &message)
{
    presenter()(parent, message);
}

bool runGuarded(QWidget *parent, const std::function<void()> &handler)
{
    // common::Error is caught first so that its QString message is shown without an 8-bit
    // conversion. Something thrown that is neither type passes through to the caller.
    try {
        handler();
        return true;
    } catch (const common::Error &e) {
        showError(parent, e.message());
    } catch (const std::exception &e) {
        showError(parent, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace gui
