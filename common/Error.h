#pragma once
// The one error type that an event handler shows to the user as it is.
//
// Every error that stops a handler with a message for the user (a text that
// is not a number, a picture that cannot be loaded, ...) derives from it, so
// the handler guard catches this one type and a new kind of error needs no
// change there.

#include <QString>

#include <stdexcept>

namespace common {

class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);
    // The text of the error box.
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

} // namespace common
